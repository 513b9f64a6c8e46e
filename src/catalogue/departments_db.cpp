/*
 * Keeps the rows of reparti and sums the journal's takings under them. Reads turn a Null price,
 * margin or stored total into an empty optional, while a save writes 0 for a missing price or
 * margin, so that difference ends with the first save. Saving tries an update before an insert,
 * with one parameter list for both. The takings of a period start from the departments that exist,
 * and righeIncasso then feeds its lines into that fixed set.
 */
#include "catalogue/departments_db.h"

#include "catalogue/journal_takings.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/format/number_parse.h"
#include "core/format/rounding.h"

#include <set>

namespace orvella::catalogue {

namespace {

db::Valore importo(const std::optional<std::int64_t>& centesimi) {
    return db::Valore::daCentesimi(centesimi.value_or(0));
}

} // namespace

std::optional<int> codiceReparto(const QString& testo) {
    return format::codiceIntero(testo, 1, codiceRepartoMassimo);
}

std::optional<Reparto> leggiReparto(db::Database& db, int codice) {
    db::Query q(db,
                "SELECT reparto, descrizione, iva, prezzo, fmarg, marg, note FROM reparti"
                " WHERE reparto = ?",
                {codice});
    if (!q.next()) {
        return std::nullopt;
    }
    Reparto r;
    r.reparto = static_cast<int>(q.valore(0).intero());
    r.descrizione = q.valore(1).testo();
    r.iva = q.valore(2).testo();
    if (!q.valore(3).isNull()) {
        r.prezzo = q.valore(3).centesimi();
    }
    r.fmarg = q.valore(4).testo();
    if (!q.valore(5).isNull()) {
        r.marg = q.valore(5).reale();
    }
    r.note = q.valore(6).testo();
    return r;
}

std::optional<int> prossimoReparto(db::Database& db) {
    // max over an empty table still gives one row, holding Null, hence code 1. Gaps are not
    // filled: with 1, 2 and 7 in use the proposal is 8, and with 32767 in use there is none, even
    // when lower codes are free.
    const db::Valore massimo = db.valore("SELECT max(reparto) FROM reparti");
    const std::int64_t prossimo = massimo.isNull() ? 1 : massimo.intero() + 1;
    if (prossimo < 1 || prossimo > codiceRepartoMassimo) {
        return std::nullopt;
    }
    return static_cast<int>(prossimo);
}

EsitoScrittura salvaReparto(db::Database& db, const Reparto& r, bool nuovo) {
    // Both statements below bind this list by position: reparto stands last because it is the
    // UPDATE's WHERE value and the INSERT's seventh column. A field added to one statement has to
    // be added to the other at the same place.
    const db::Parametri campi = {r.descrizione,
                                 r.iva,
                                 importo(r.prezzo),
                                 r.fmarg,
                                 r.marg ? db::Valore(*r.marg) : db::Valore(0.0),
                                 r.note,
                                 r.reparto};
    if (!nuovo && db.exec("UPDATE reparti SET descrizione = ?, iva = ?, prezzo = ?, fmarg = ?,"
                          " marg = ?, note = ? WHERE reparto = ?",
                          campi) > 0) {
        return EsitoScrittura::Scritta;
    }
    // A new department, or one that went while its detail was open.
    try {
        db.exec("INSERT INTO reparti (descrizione, iva, prezzo, fmarg, marg, note, reparto,"
                " incasso, \"quantità\") VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)",
                campi);
    } catch (const db::ChiaveDuplicata&) {
        // Also reached for a changed department, when its code is added again between the UPDATE
        // that found no row and this INSERT.
        return EsitoScrittura::ChiaveEsistente;
    }
    return EsitoScrittura::Scritta;
}

Cancellazione cancellaReparto(db::Database& db, int codice) {
    Cancellazione c;
    c.articoli = db.valore("SELECT count(*) FROM codean WHERE codrep = ?", {codice}).intero();
    if (c.articoli > 0) {
        c.esito = Cancellazione::Esito::InUso;
        return c;
    }
    c.esito = db.exec("DELETE FROM reparti WHERE reparto = ?", {codice}) > 0
                  ? Cancellazione::Esito::Cancellata
                  : Cancellazione::Esito::NonTrovata;
    return c;
}

IncassiReparti incassiPeriodo(db::Database& db, const QDate& dal, const QDate& al) {
    std::set<int> reparti;
    {
        db::Query q(db, "SELECT reparto FROM reparti");
        while (q.next()) {
            reparti.insert(static_cast<int>(q.valore(0).intero()));
        }
    }
    IncassiReparti incassi;
    // Each department starts at 0, so one without lines in the period still has its entry in both
    // maps.
    for (const int d : reparti) {
        incassi.incasso[d] = 0;
        incassi.quantita[d] = 0;
    }
    righeIncasso(db, CampoIncasso::reparto, dal, al,
                 [&](const db::Valore& codrep, std::int64_t centesimi, std::int64_t quantita) {
                     // The Null test comes before the code is read as a number. With departments 1
                     // and 2, lines of 500 and -100 cents for 1 and 300 for 9 give 400 for 1, 0
                     // for 2 and a total of 400.
                     if (codrep.isNull() || !reparti.contains(static_cast<int>(codrep.intero()))) {
                         return; // a line of no department of the list
                     }
                     const int d = static_cast<int>(codrep.intero());
                     incassi.incasso[d] += centesimi;
                     incassi.quantita[d] += quantita;
                 });
    for (const auto& [d, centesimi] : incassi.incasso) {
        incassi.totaleIncasso += centesimi;
    }
    for (const auto& [d, pezzi] : incassi.quantita) {
        incassi.totaleQuantita += pezzi;
    }
    return incassi;
}

std::vector<std::pair<int, QString>> repartiPerDescrizione(db::Database& db) {
    std::vector<std::pair<int, QString>> reparti;
    db::Query q(db, "SELECT reparto, descrizione FROM reparti ORDER BY descrizione, reparto");
    while (q.next()) {
        reparti.emplace_back(static_cast<int>(q.valore(0).intero()), q.valore(1).testo());
    }
    return reparti;
}

std::optional<std::int64_t> mediaReparto(std::int64_t incasso, std::int64_t quantita) {
    if (quantita == 0) {
        return std::nullopt;
    }
    // Divided as double to keep the fraction for the rounding: 200 cents over 3 pieces is 66.67,
    // where whole numbers would give 66 at once.
    return format::arrotondaCentesimi(static_cast<double>(incasso) / static_cast<double>(quantita));
}

std::vector<TotaliReparto> totaliReparti(db::Database& db) {
    std::vector<TotaliReparto> righe;
    db::Query q(db, "SELECT reparto, descrizione, iva, incasso, \"quantità\" FROM reparti"
                    " ORDER BY reparto");
    while (q.next()) {
        // Made anew for each row, so a Null total stays none and does not keep the previous row's
        // value.
        TotaliReparto t;
        t.reparto = static_cast<int>(q.valore(0).intero());
        t.descrizione = q.valore(1).testo();
        t.iva = q.valore(2).testo();
        if (!q.valore(3).isNull()) {
            t.incasso = q.valore(3).centesimi();
        }
        if (!q.valore(4).isNull()) {
            t.quantita = q.valore(4).reale();
        }
        righe.push_back(std::move(t));
    }
    return righe;
}

} // namespace orvella::catalogue
