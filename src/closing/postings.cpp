#include "closing/postings.h"

#include "core/db/query.h"
#include "core/records/journal_flags.h"
#include "core/records/line_kinds.h"
#include "customers/card_holder.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace orvella::closing {

namespace {

// The nearest whole number, a half to the even one, on the decimal value the
// computation meant (15 significant digits: 1,15 x 10 is 11,5).
std::int64_t arrotondaPari(double valore) {
    if (!std::isfinite(valore) || std::fabs(valore) >= 4.0e18)
        return 0;
    char testo[32];
    const auto scritto =
        std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::general, 15);
    double pulito = valore;
    std::from_chars(testo, scritto.ptr, pulito);
    return static_cast<std::int64_t>(std::nearbyint(pulito));
}

// An article's points per unit: valore_app to a whole number, without sign.
std::int64_t puntiArticolo(double valoreApp) {
    return std::llabs(arrotondaPari(valoreApp));
}

} // namespace

PuntiDelleRighe puntiDelleRighe(db::Database& db, const Scontrino& s) {
    // One read of the receipt's lines with their article serves both sums:
    // the lines of an article with negative points (earned) and those of a
    // gift (spent), in line order; a line can be both.
    PuntiDelleRighe punti;
    db::Query righe(db,
                    "SELECT m.quantita, c.valore_app, c.valore_app < 0, c.tipart = 2"
                    " FROM movimenti m JOIN codean c ON c.eanare = m.eanrig"
                    " WHERE m.bnumer = ? AND m.bannoc = ? AND (c.valore_app < 0 OR c.tipart = 2)"
                    " ORDER BY m.bns",
                    {s.bnumer, s.bannoc});
    while (righe.next()) {
        const double perRiga =
            righe.valore(0).reale() * static_cast<double>(puntiArticolo(righe.valore(1).reale()));
        if (righe.valore(2).intero() != 0)
            punti.guadagnati = arrotondaPari(static_cast<double>(punti.guadagnati) + perRiga);
        if (righe.valore(3).intero() != 0)
            punti.usati += arrotondaPari(perRiga);
    }
    return punti;
}

std::int64_t puntiGuadagnati(const PuntiDelleRighe& righe, std::int64_t totale,
                             const RegolaPunti& regola) {
    std::int64_t punti = righe.guadagnati;
    if (regola.sogliaPunti != 0)
        punti += totale / (static_cast<std::int64_t>(regola.sogliaPunti) * 100);
    if (regola.puntiDoppi)
        punti *= 2;
    return punti;
}

std::int64_t puntiGuadagnati(db::Database& db, const Scontrino& s, std::int64_t totale,
                             const RegolaPunti& regola) {
    return puntiGuadagnati(puntiDelleRighe(db, s), totale, regola);
}

std::int64_t puntiUsati(db::Database& db, const Scontrino& s) {
    return puntiDelleRighe(db, s).usati;
}

std::optional<PuntiScontrino> aggiornaPunti(db::Database& db, const Scontrino& s,
                                            const QString& tessera, std::int64_t totale,
                                            const RegolaPunti& regola) {
    const auto titolare = customers::titolareTessera(db, tessera);
    if (!titolare)
        return std::nullopt;
    double punticalc = titolare->punticalc, puntiutil = titolare->puntiutil;
    const PuntiDelleRighe righe = puntiDelleRighe(db, s);
    PuntiScontrino punti;
    punti.guadagnati = puntiGuadagnati(righe, totale, regola);
    punti.usati = righe.usati;
    punticalc += static_cast<double>(punti.guadagnati);
    puntiutil += static_cast<double>(punti.usati);
    punti.saldo = titolare->puntiaccum - puntiutil + punticalc;
    db.exec("UPDATE clienti SET punticalc = ?, puntiutil = ?, puntisal = ? WHERE codcliente = ?",
            {punticalc, puntiutil, punti.saldo, titolare->codcliente});
    return punti;
}

void aggiornaReparti(db::Database& db, const Scontrino& s) {
    struct Vendita {
        std::int64_t codrep = 0;
        QString desrep;
        std::int64_t importo = 0;
    };
    struct Incasso {
        std::int64_t importo = 0;
        double quantita = 0;
    };
    std::vector<Vendita> vendite;
    std::map<std::int64_t, Incasso> reparti;
    {
        db::Query righe(db,
                        "SELECT codrep, desrep, totrig, quantita FROM movimenti"
                        " WHERE bnumer = ? AND bannoc = ? AND tiporecord IN (?, ?) ORDER BY bns",
                        {s.bnumer, s.bannoc, records::TipoRecord::rigaReparto,
                         records::TipoRecord::rigaArticolo});
        while (righe.next()) {
            const Vendita v{righe.valore(0).intero(), righe.valore(1).testo(),
                            righe.valore(2).centesimi()};
            Incasso& incasso = reparti[v.codrep];
            incasso.importo += v.importo;
            incasso.quantita += righe.valore(3).reale();
            vendite.push_back(v);
        }
    }
    // One update per department; a department that does not exist changes
    // no row and takes no part below. The amounts stay cent values.
    std::map<std::int64_t, bool> esiste;
    for (const auto& [codrep, incasso] : reparti)
        esiste[codrep] =
            db.exec("UPDATE reparti SET incasso = round(coalesce(incasso, 0) + ?, 2),"
                    " \"quantità\" = coalesce(\"quantità\", 0) + ? WHERE reparto = ?",
                    {db::Valore::daCentesimi(incasso.importo), incasso.quantita, codrep}) > 0;
    // The discount lines go with the largest sale (the first of equal ones).
    Vendita massima;
    for (const Vendita& v : vendite)
        if (esiste[v.codrep] && v.importo > massima.importo)
            massima = v;
    db.exec("UPDATE movimenti SET codrep = ?, desrep = ?"
            " WHERE bnumer = ? AND bannoc = ? AND tiporecord IN (?, ?)",
            {massima.codrep, massima.desrep, s.bnumer, s.bannoc,
             records::TipoRecord::rigaScontoPerc, records::TipoRecord::rigaScontoValore});
}

void aggiornaCommesso(db::Database& db, const Scontrino& s, int codcommesso) {
    // One receipt and its amount for each total line; a receipt of total 0
    // has none and changes nothing. The takings stay cent values.
    std::int64_t scontrini = 0, incasso = 0;
    {
        db::Query totali(db,
                         "SELECT totrig FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                         " AND tiporecord = ?",
                         {s.bnumer, s.bannoc, records::TipoRecord::rigaTotale});
        while (totali.next()) {
            ++scontrini;
            incasso += totali.valore(0).centesimi();
        }
    }
    if (scontrini == 0)
        return;
    db.exec("UPDATE commessi SET tot_scontrini = coalesce(tot_scontrini, 0) + ?,"
            " tot_incasso = round(coalesce(tot_incasso, 0) + ?, 2) WHERE codcommesso = ?",
            {scontrini, db::Valore::daCentesimi(incasso), codcommesso});
}

void segnaStampato(db::Database& db, const Scontrino& s) {
    db.exec("UPDATE movimenti SET bflag3 = ? WHERE bnumer = ? AND bannoc = ?",
            {records::FlagMovimenti::bflag3Chiuso, s.bnumer, s.bannoc});
}

} // namespace orvella::closing
