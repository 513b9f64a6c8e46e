/*
 * Decides what an offer does to an article line and keeps the piece counts this needs.
 * leggiOfferta supplies the offer, the two rules test it against one instant, and prezzoOfferta
 * and calcolaRigaOfferta work out the price and the extra line without touching the database. The
 * count goes round through pezziOfferta, calcolaRigaOfferta and salvaPezziOfferta, while
 * liberaPezziOfferte clears what is no longer needed.
 */
#include "sales/offers.h"

#include "core/format/rounding.h"
#include "core/records/journal_flags.h"
#include "customers/offers_db.h"

#include <cmath>

namespace orvella::sales {

namespace {

const QTime inizioGiorno(0, 0, 0);
const QTime fineGiorno(23, 59, 59);

bool nelleDate(const Offerta& offerta, const QDate& oggi) {
    return offerta.dataInizio.isValid() && offerta.dataFine.isValid() &&
           oggi >= offerta.dataInizio && oggi <= offerta.dataFine;
}

} // namespace

std::optional<Offerta> leggiOfferta(db::Database& db, int numero) {
    // The row as the offer editor reads it, so that both read every field alike.
    const auto riga = customers::leggiOfferta(db, numero);
    if (!riga)
        return std::nullopt;
    Offerta offerta;
    offerta.offerta = numero;
    offerta.descrizione = riga->descrizione;
    offerta.dataInizio = riga->dataInizio;
    offerta.dataFine = riga->dataFine;
    offerta.oraInizio = riga->oraInizio.isValid() ? riga->oraInizio : inizioGiorno;
    offerta.oraFine = riga->oraFine.isValid() ? riga->oraFine : fineGiorno;
    offerta.prezzo = riga->prezzo;
    offerta.soglia = riga->soglia;
    offerta.omaggio = riga->omaggio;
    offerta.sconto = riga->sconto;
    offerta.scoval = riga->scoval;
    return offerta;
}

// The times cut only the first and the last day. With 09:00 to 13:00 over three days, 15:00 on the
// second day passes here but fails in regolaGiornaliera.
bool regolaPeriodo(const Offerta& offerta, const QDateTime& adesso) {
    const QDate oggi = adesso.date();
    const QTime ora = adesso.time();
    return nelleDate(offerta, oggi) && !(oggi == offerta.dataInizio && ora < offerta.oraInizio) &&
           !(oggi == offerta.dataFine && ora > offerta.oraFine);
}

bool regolaGiornaliera(const Offerta& offerta, const QDateTime& adesso) {
    const QTime ora = adesso.time();
    return nelleDate(offerta, adesso.date()) && ora >= offerta.oraInizio && ora <= offerta.oraFine;
}

std::optional<std::int64_t> prezzoOfferta(const Offerta& offerta, const QDateTime& adesso) {
    // A bundle price (threshold, no gift) leaves the pieces at their own price.
    if (offerta.soglia > 0 && offerta.omaggio == 0)
        return std::nullopt;
    if (!regolaPeriodo(offerta, adesso))
        return std::nullopt;
    return offerta.prezzo;
}

std::int64_t arrotondaPari(double centesimi) {
    // The binary noise of the product goes first (0,1 cent of 10 % is 0.1).
    const double pulito = std::round(centesimi * 1e6) / 1e6;
    // Relies on the default floating-point rounding mode: 12.5 becomes 12 and 13.5 becomes 14.
    return static_cast<std::int64_t>(std::nearbyint(pulito)); // ties to even
}

EsitoOfferta calcolaRigaOfferta(const Offerta& offerta, double pezzi, double quantita,
                                std::int64_t prezzo) {
    EsitoOfferta esito;
    // A threshold takes precedence: this branch returns before sconto and scoval are looked at.
    if (offerta.soglia > 0) {
        const double n = std::nearbyint(pezzi + quantita); // halves to the even number
        if (n >= offerta.soglia) {
            // Threshold 3, 2 pieces counted and 5 sold at 200 cents: n is 7 and k is 2. With 1
            // piece free the line is 2 at -200; with a bundle price of 500 it is 2 at 500 - 600 =
            // -100. One piece stays counted.
            const double k = std::floor(n / offerta.soglia);
            if (offerta.omaggio > 0)
                esito.riga = RigaOfferta{offerta.descrizione, -prezzo, offerta.omaggio * k};
            else
                esito.riga = RigaOfferta{
                    offerta.descrizione,
                    offerta.prezzo - format::arrotondaCentesimi(offerta.soglia * prezzo), k};
            esito.pezzi = n - offerta.soglia * k;
        } else {
            // Kept unrounded, so that fractions add up over several lines.
            esito.pezzi = pezzi + quantita;
        }
        return esito;
    }
    // The percentage comes before scoval. 10 per cent of 125 cents is 12.5, so each piece gets
    // -12. The count stays unset in both cases.
    if (offerta.sconto > 0)
        esito.riga = RigaOfferta{offerta.descrizione,
                                 -arrotondaPari(prezzo * offerta.sconto / 100.0), quantita};
    else if (offerta.scoval != 0)
        esito.riga = RigaOfferta{offerta.descrizione, -offerta.scoval, quantita};
    return esito;
}

double pezziOfferta(db::Database& db, int bannoc, int bnumer, int offerta) {
    return db
        .valore("SELECT pezzi_app FROM offerte_scontrino"
                " WHERE bannoc = ? AND bnumer = ? AND offerta = ?",
                {bannoc, bnumer, offerta})
        .reale();
}

// Replaces the stored count, not adds to it, so the caller passes the full new count. The conflict
// clause needs a unique key on the three columns.
void salvaPezziOfferta(db::Database& db, int bannoc, int bnumer, int offerta, double pezzi) {
    db.exec("INSERT INTO offerte_scontrino (bannoc, bnumer, offerta, pezzi_app)"
            " VALUES (?, ?, ?, ?)"
            " ON CONFLICT (bannoc, bnumer, offerta) DO UPDATE SET pezzi_app = excluded.pezzi_app",
            {bannoc, bnumer, offerta, pezzi});
}

// The named receipt loses its counts even if it has pending lines; any other keeps them as long as
// one of its lines is pending.
void liberaPezziOfferte(db::Database& db, int bannoc, int bnumer) {
    db.exec("DELETE FROM offerte_scontrino WHERE (bannoc = ? AND bnumer = ?)"
            " OR NOT EXISTS (SELECT 1 FROM movimenti m WHERE m.bannoc = offerte_scontrino.bannoc"
            " AND m.bnumer = offerte_scontrino.bnumer AND m.bflag3 = ?)",
            {bannoc, bnumer, records::FlagMovimenti::bflag3Pendente});
}

} // namespace orvella::sales
