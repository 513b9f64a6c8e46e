#pragma once
// The rules of funzioni that the general-data screen edits (the sales screen
// reads them: sales/sales_rules.h):
//
//   codice 1  "SOGLIA PUNTI"   euro of receipt total per loyalty point, the
//                              days of collection and the double-points weekdays
//   codice 2  "SCONTO TOT. %"  the subtotal key's percentage (0: typed)
//   codice 3  "SCONTO TOT. €"  the subtotal key's amount in euro (0: typed)
//   codice 4  "SCONTO ART. %"  the article key's percentage, in force between
//                              its days
//   codice 5  "SCONTO ART. €"  the article key's amount, in force between its days
//
// The days are stored as dates without a time ("YYYY-MM-DD"): a rule is in
// force through the whole of its last day.
//
// Every function throws db::Errore when the database fails.

#include "core/db/database.h"

#include <QDate>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace orvella::settings {

struct Regola {
    double soglia = 0;
    QDate inizio; // data_in; invalid when empty or unreadable
    QDate fine;   // data_fi
    // lun .. dom hold "P": a receipt's points count double on that weekday,
    // Monday first. Row 1 only.
    std::array<bool, 7> giorniDoppi{};
};

// The description a rule's row is created with.
QString descrizioneRegola(int codice);

// Row `codice`; none when it is missing.
std::optional<Regola> leggiRegola(db::Database& db, int codice);

// Stores the rules in one transaction: each row edited, or added with its
// codice and description when missing; row 1 also gets its weekdays ("P" or
// the empty text), the others never. On any failure no row changes.
void salvaRegole(const std::shared_ptr<db::Database>& db,
                 const std::vector<std::pair<int, Regola>>& regole);

} // namespace orvella::settings
