#include "closing/postings.h"

#include "shell/db/query.h"
#include "shell/records/journal_flags.h"
#include "shell/records/line_kinds.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace orvella::chiusura {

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

std::int64_t puntiGuadagnati(db::Database& db, const Scontrino& s, std::int64_t totale,
                             const RegolaPunti& regola) {
    std::int64_t punti = 0;
    db::Query righe(db,
                    "SELECT m.quantita, c.valore_app FROM movimenti m"
                    " JOIN codean c ON c.eanare = m.eanrig"
                    " WHERE m.bnumer = ? AND m.bannoc = ? AND c.valore_app < 0 ORDER BY m.bns",
                    {s.bnumer, s.bannoc});
    while (righe.next()) {
        const double perRiga =
            righe.valore(0).reale() * static_cast<double>(puntiArticolo(righe.valore(1).reale()));
        punti = arrotondaPari(static_cast<double>(punti) + perRiga);
    }
    if (regola.sogliaPunti != 0)
        punti += totale / (static_cast<std::int64_t>(regola.sogliaPunti) * 100);
    if (regola.puntiDoppi)
        punti *= 2;
    return punti;
}

std::int64_t puntiUsati(db::Database& db, const Scontrino& s) {
    std::int64_t punti = 0;
    db::Query righe(db,
                    "SELECT m.quantita, c.valore_app FROM movimenti m"
                    " JOIN codean c ON c.eanare = m.eanrig"
                    " WHERE m.bnumer = ? AND m.bannoc = ? AND c.tipart = 2 ORDER BY m.bns",
                    {s.bnumer, s.bannoc});
    while (righe.next())
        punti += arrotondaPari(righe.valore(0).reale() *
                               static_cast<double>(puntiArticolo(righe.valore(1).reale())));
    return punti;
}

std::optional<PuntiScontrino> aggiornaPunti(db::Database& db, const Scontrino& s,
                                            const QString& tessera, std::int64_t totale,
                                            const RegolaPunti& regola) {
    const QString carta = tessera.trimmed();
    if (carta.isEmpty())
        return std::nullopt;
    std::int64_t codcliente = 0;
    double punticalc = 0, puntiutil = 0, puntiaccum = 0;
    {
        // The stored card may keep its trailing blanks.
        db::Query cliente(db,
                          "SELECT codcliente, punticalc, puntiutil, puntiaccum FROM clienti"
                          " WHERE tessera IN (?, ?) ORDER BY cognome, nome LIMIT 1",
                          {carta, carta.leftJustified(13, u' ')});
        if (!cliente.next())
            return std::nullopt;
        codcliente = cliente.valore(0).intero();
        punticalc = cliente.valore(1).reale();
        puntiutil = cliente.valore(2).reale();
        puntiaccum = cliente.valore(3).reale();
    }
    PuntiScontrino punti;
    punti.guadagnati = puntiGuadagnati(db, s, totale, regola);
    punti.usati = puntiUsati(db, s);
    punticalc += static_cast<double>(punti.guadagnati);
    puntiutil += static_cast<double>(punti.usati);
    db.exec("UPDATE clienti SET punticalc = ?, puntiutil = ?, puntisal = ? WHERE codcliente = ?",
            {punticalc, puntiutil, puntiaccum - puntiutil + punticalc, codcliente});
    return punti;
}

void aggiornaReparti(db::Database& db, const Scontrino& s) {
    struct Incasso {
        bool esiste = false;
        std::int64_t importo = 0;
        double quantita = 0;
    };
    std::map<std::int64_t, Incasso> reparti;
    std::int64_t massimo = 0;
    std::int64_t repartoMassimo = 0;
    QString nomeMassimo;
    {
        db::Query righe(db,
                        "SELECT codrep, desrep, totrig, quantita FROM movimenti"
                        " WHERE bnumer = ? AND bannoc = ? AND tiporecord IN (?, ?) ORDER BY bns",
                        {s.bnumer, s.bannoc, TipoRecord::rigaReparto, TipoRecord::rigaArticolo});
        while (righe.next()) {
            const std::int64_t codrep = righe.valore(0).intero();
            auto [voce, nuova] = reparti.try_emplace(codrep);
            if (nuova)
                voce->second.esiste =
                    !db.valore("SELECT reparto FROM reparti WHERE reparto = ?", {codrep}).isNull();
            if (!voce->second.esiste)
                continue;
            const std::int64_t importo = righe.valore(2).centesimi();
            voce->second.importo += importo;
            voce->second.quantita += righe.valore(3).reale();
            if (importo > massimo) {
                massimo = importo;
                repartoMassimo = codrep;
                nomeMassimo = righe.valore(1).testo();
            }
        }
    }
    for (const auto& [codrep, incasso] : reparti) {
        if (!incasso.esiste)
            continue;
        std::int64_t importo = 0;
        double quantita = 0;
        {
            db::Query attuale(db, "SELECT incasso, \"quantità\" FROM reparti WHERE reparto = ?",
                              {codrep});
            if (attuale.next()) {
                importo = attuale.valore(0).centesimi();
                quantita = attuale.valore(1).reale();
            }
        }
        db.exec("UPDATE reparti SET incasso = ?, \"quantità\" = ? WHERE reparto = ?",
                {db::Valore::daCentesimi(importo + incasso.importo), quantita + incasso.quantita,
                 codrep});
    }
    db.exec("UPDATE movimenti SET codrep = ?, desrep = ?"
            " WHERE bnumer = ? AND bannoc = ? AND tiporecord IN (?, ?)",
            {repartoMassimo, nomeMassimo, s.bnumer, s.bannoc, TipoRecord::rigaScontoPerc,
             TipoRecord::rigaScontoValore});
}

void aggiornaCommesso(db::Database& db, const Scontrino& s, int codcommesso) {
    std::int64_t scontrini = 0, incasso = 0;
    {
        db::Query totali(db,
                         "SELECT totrig FROM movimenti WHERE bnumer = ? AND bannoc = ?"
                         " AND tiporecord = ?",
                         {s.bnumer, s.bannoc, TipoRecord::rigaTotale});
        while (totali.next()) {
            ++scontrini;
            incasso += totali.valore(0).centesimi();
        }
    }
    if (scontrini == 0)
        return;
    std::int64_t prima = 0, incassoPrima = 0;
    {
        db::Query operatore(db,
                            "SELECT tot_scontrini, tot_incasso FROM commessi WHERE codcommesso = ?",
                            {codcommesso});
        if (!operatore.next())
            return;
        prima = operatore.valore(0).intero();
        incassoPrima = operatore.valore(1).centesimi();
    }
    db.exec("UPDATE commessi SET tot_scontrini = ?, tot_incasso = ? WHERE codcommesso = ?",
            {prima + scontrini, db::Valore::daCentesimi(incassoPrima + incasso), codcommesso});
}

void segnaStampato(db::Database& db, const Scontrino& s) {
    db.exec("UPDATE movimenti SET bflag3 = ? WHERE bnumer = ? AND bannoc = ?",
            {FlagMovimenti::bflag3Chiuso, s.bnumer, s.bannoc});
}

} // namespace orvella::chiusura
