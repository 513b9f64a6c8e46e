#pragma once
// The close of a paid receipt, as the sales screen's "Stampa Scontrino" (and
// CONTANTI, TICKET) makes it, in ONE transaction (inside the caller's when
// there is one, so the caller may add the next receipt's start to it):
//
//   1. the total line and one line per tender (closing_lines.h), appended to
//      the journal as every line is (department 0, quantity 1, the receipt's
//      card)
//   2. the card written into every line of the receipt
//   3. the card holder's points (postings.h)
//   4. the stock (sales/stock_update.h)
//   5. the departments' takings and the operator's counters (postings.h)
//   6. the closed mark on every line
//   7. what its print needs and the till's print state (printing/print_state.h):
//      the points posted, kept with the receipt (none without a card holder),
//      and, for a receipt with a total line, the mark "closed, not yet printed"
//
// Nothing is printed here: the caller prints once the transaction is
// committed (printing/receipt_journal.h), so a failure before the commit
// leaves the receipt open exactly as it was, and a committed receipt is never
// closed again. The send clears the mark when it goes out whole; a till that
// stops between the commit and the send finds the mark at its next start.

#include "closing/postings.h"
#include "closing/tenders.h"
#include "core/db/database.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace orvella::closing {

// What the close of a receipt needs.
struct DatiChiusura {
    Scontrino scontrino; // year and number
    int progressivo = 0; // the receipt's number in the day
    int codutente = 0;   // the till record
    int operatore = 0;   // the operator closing it (codcommesso)
    QString tessera;     // the loyalty card attached; blank for none
    RegolaPunti regola;  // the points rule of the day
    Pagamento pagamento; // the total and the tenders, covering it
    QDateTime adesso;    // when it is closed
};

struct EsitoChiusura {
    int bns = 0;                         // the last line written
    std::int64_t resto = 0;              // the change recorded (0: no change line)
    std::optional<PuntiScontrino> punti; // none without a card or its holder
};

// The close; throws db::Errore (having kept nothing) when the database fails.
EsitoChiusura chiudiScontrino(const std::shared_ptr<db::Database>& db, const DatiChiusura& dati);

} // namespace orvella::closing
