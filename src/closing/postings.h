#pragma once
// The postings of a receipt's close, over its stored lines (the receipt is
// its bannoc and bnumer), once the total and tender lines are written. The
// closing runs them in this order inside its one transaction: the card into
// every line (sales::scriviTessera), the card holder's points, the stock
// (the sales screen's aggiornaGiacenze), the departments' takings, the
// operator's counters; then the closed mark.
//
// Amounts are whole cents, summed exactly; points and counts are 64-bit.
// A card, department or operator that does not exist is passed over.

#include "core/db/database.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace orvella::closing {

struct Scontrino {
    int bannoc = 0;
    int bnumer = 0;
};

// The points rule of the day (ScontrinoCorrente.sogliaPunti, puntiDoppi).
struct RegolaPunti {
    int sogliaPunti = 0; // euros of receipt total that earn one point; 0 none
    bool puntiDoppi = false;
};

// What the receipt's lines bring, from one read of them with their articles:
// the points its articles earn (before the receipt's total and the day's
// rule) and those its gifts spend, as the two functions below count them.
struct PuntiDelleRighe {
    std::int64_t guadagnati = 0;
    std::int64_t usati = 0;
};
PuntiDelleRighe puntiDelleRighe(db::Database& db, const Scontrino& s);

// The points a receipt earns: for each line whose code is an article with a
// negative valore_app, its quantity times the article's points per unit (the
// value rounded to a whole number, a half to the even one, taken without its
// sign), the running sum rounded so after each line; then one point for each
// whole sogliaPunti euros of `totale`; all doubled on a double-points day.
std::int64_t puntiGuadagnati(db::Database& db, const Scontrino& s, std::int64_t totale,
                             const RegolaPunti& regola);
// The same from the lines already read.
std::int64_t puntiGuadagnati(const PuntiDelleRighe& righe, std::int64_t totale,
                             const RegolaPunti& regola);

// The points a receipt spends on gifts (articles of tipart 2): each gift
// line's points (valore_app rounded as above, without its sign) times its
// quantity, as the sale engine counts them.
std::int64_t puntiUsati(db::Database& db, const Scontrino& s);

// The card holder's points after a close: the customer is the first holder
// of `tessera` in surname and name order. punticalc grows by the points
// earned, puntiutil by those spent, and puntisal becomes puntiaccum -
// puntiutil + punticalc. None (and nothing computed) without a card or a
// holder.
struct PuntiScontrino {
    std::int64_t guadagnati = 0;
    std::int64_t usati = 0;
    double saldo = 0; // the puntisal written
};
std::optional<PuntiScontrino> aggiornaPunti(db::Database& db, const Scontrino& s,
                                            const QString& tessera, std::int64_t totale,
                                            const RegolaPunti& regola);

// Each department's takings grow by the amounts and quantities of its sale
// lines (kinds 2 and 3); the discount lines (kinds 4 and 5) take the
// department and name of the sale line of the highest amount (above 0; the
// first of equal ones) whose department exists, else department 0 and an
// empty name.
void aggiornaReparti(db::Database& db, const Scontrino& s);

// The operator's counters: for each total line one receipt more and its
// amount in the takings. A receipt of total 0 has no total line.
void aggiornaCommesso(db::Database& db, const Scontrino& s, int codcommesso);

// Every line of the receipt closed (bflag3 "S").
void segnaStampato(db::Database& db, const Scontrino& s);

} // namespace orvella::closing
