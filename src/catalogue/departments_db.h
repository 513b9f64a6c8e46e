#pragma once
// The departments, table reparti (key reparto, a whole number 1 to 32767), as
// the department list and detail use them, and their takings over a period.
//
//   auto reparto = catalogue::leggiReparto(db, 3);
//   auto codice = catalogue::codiceReparto(codw->text());   // refused: nullopt
//   catalogue::salvaReparto(db, reparto, nuovo);
//   auto incassi = catalogue::incassiPeriodo(db, dal, al);
//
// A new department whose code exists already is refused (ChiaveEsistente);
// saving a department never touches its cumulated takings and quantity (a new
// one starts at 0). A department that an article carries (codean.codrep) is
// not deleted. Every function throws db::Errore when the database fails.

#include "catalogue/write_outcome.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace orvella::db {
class Database;
}

namespace orvella::catalogue {

// A row of reparti as the detail edits it; a Null text reads empty.
struct Reparto {
    int reparto = 0;
    QString descrizione;
    QString iva;                        // a codali, empty for none
    std::optional<std::int64_t> prezzo; // cents
    QString fmarg;                      // "S" fixed margin, "N" none
    std::optional<double> marg;
    QString note;
};

// The highest department code a department can have.
inline constexpr int codiceRepartoMassimo = 32767;

// A department code typed in the detail: a whole number 1 to 32767 (blanks
// around it aside); anything else is refused.
std::optional<int> codiceReparto(const QString& testo);

std::optional<Reparto> leggiReparto(db::Database& db, int codice);
// The code proposed for a new department: the highest + 1, 1 for none (and
// none beyond the highest code: then nothing is proposed).
std::optional<int> prossimoReparto(db::Database& db);
EsitoScrittura salvaReparto(db::Database& db, const Reparto& reparto, bool nuovo);
Cancellazione cancellaReparto(db::Database& db, int codice);

// The takings of the departments over the days dal to al (both included),
// from the journal of the current period (movimenti) and of earlier closings
// (venmo): the lines of kind 10 or below (sales and discounts) not annulled.
// Each line's amount counts in whole cents, its quantity rounded to a whole
// number (an exact half away from zero). Only departments that exist are
// kept; the lines of any other code are left out, and the totals are those of
// the departments kept.
struct IncassiReparti {
    std::map<int, std::int64_t> incasso;  // cents, by department code
    std::map<int, std::int64_t> quantita; // by department code
    std::int64_t totaleIncasso = 0;
    std::int64_t totaleQuantita = 0;
};
IncassiReparti incassiPeriodo(db::Database& db, const QDate& dal, const QDate& al);

// Every department as (reparto, descrizione), by description: the department
// choice of the article screens.
std::vector<std::pair<int, QString>> repartiPerDescrizione(db::Database& db);

// The average price of a department's takings over a quantity, to the cent;
// none for a quantity of 0.
std::optional<std::int64_t> mediaReparto(std::int64_t incasso, std::int64_t quantita);

// Every department by code with its stored totals, for the register report.
struct TotaliReparto {
    int reparto = 0;
    QString descrizione;
    QString iva;
    std::optional<std::int64_t> incasso; // cents; none when Null
    std::optional<double> quantita;
};
std::vector<TotaliReparto> totaliReparti(db::Database& db);

} // namespace orvella::catalogue
