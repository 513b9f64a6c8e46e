#pragma once
// Offers on the receipt. An article belongs to at most one offer
// (codean.numpro = offerte.offerta). When it is sold, the sale engine asks
// two things of its offer, both at the one instant the engine took:
//   - the offer price of the article line (applicaPrezzoOfferta), under the
//     period rule: from ora_inizio of the first day, without a break, to
//     ora_fine of the last day;
//   - the offer line that follows it (scriviRigaOfferta), under the daily
//     rule: on every day of the period, between the two times only.
// Both rules include their ends; an offer whose dates are empty or unreadable
// never applies, and an empty time stands for the start (ora_inizio) or the
// end (ora_fine) of the day.
//
// The engine knows no kind of offer; it goes by the values:
//   soglia > 0, omaggio > 0   every soglia pieces give omaggio pieces free
//   soglia > 0, omaggio = 0   every soglia pieces cost `prezzo` together
//                             (this kind leaves the article's own price)
//   soglia = 0, sconto > 0    sconto per cent off every piece
//   soglia = 0, scoval != 0   scoval off every piece
//   none of these             only the offer price
//
// The pieces counted toward a threshold belong to one receipt: they are kept
// per receipt (bannoc, bnumer) in offerte_scontrino, so a suspended receipt
// keeps its own count and another receipt neither sees nor resets it.
// Deleting a line does not lower the count. The counts of a receipt are
// dropped when its first line is about to be written (a number used again
// after the journal was archived starts from 0), together with those of every
// receipt that has no pending line any more (closed or annulled).
//
// Amounts are whole cents; a percent of a piece is brought to the cent, a
// half cent to the even cent.

#include "core/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <optional>

namespace orvella::sales {

struct Offerta {
    int offerta = 0;
    QString descrizione;
    QDate dataInizio, dataFine;
    QTime oraInizio, oraFine;
    std::int64_t prezzo = 0; // cents
    double soglia = 0;
    double omaggio = 0;
    double sconto = 0;       // per cent
    std::int64_t scoval = 0; // cents
};

// The offer row `numero`; none when there is no such row.
std::optional<Offerta> leggiOfferta(db::Database& db, int numero);

bool regolaPeriodo(const Offerta& offerta, const QDateTime& adesso);
bool regolaGiornaliera(const Offerta& offerta, const QDateTime& adesso);

// The price the article line takes from the offer, none when it keeps its own.
std::optional<std::int64_t> prezzoOfferta(const Offerta& offerta, const QDateTime& adesso);

// What the offer makes of an article line of `quantita` pieces at `prezzo`
// (cents, the offer price included), with `pezzi` counted before it.
struct RigaOfferta {
    QString descrizione;
    std::int64_t prezzo = 0; // unit price of the offer line, cents (negative: a discount)
    double quantita = 0;
};
struct EsitoOfferta {
    std::optional<RigaOfferta> riga;
    std::optional<double> pezzi; // the new count; none: the count is not touched
};
EsitoOfferta calcolaRigaOfferta(const Offerta& offerta, double pezzi, double quantita,
                                std::int64_t prezzo);

// The pieces of offer `offerta` counted in receipt (bannoc, bnumer); 0 for none.
double pezziOfferta(db::Database& db, int bannoc, int bnumer, int offerta);
void salvaPezziOfferta(db::Database& db, int bannoc, int bnumer, int offerta, double pezzi);
// Drops the counts of receipt (bannoc, bnumer) and of every receipt without a
// pending line.
void liberaPezziOfferte(db::Database& db, int bannoc, int bnumer);

// A value in cents brought to the cent, an exact half to the even cent.
std::int64_t arrotondaPari(double centesimi);

} // namespace orvella::sales
