#include "printing/print_state.h"

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/db/schema_check.h"

namespace orvella::printing {

namespace {

constexpr const char* punti = "punti_scontrino";
constexpr const char* stato = "stato_stampa";

void segnaTroncato(db::Database& db, int codutente) {
    db.exec("INSERT INTO stato_stampa (codutente, troncato) VALUES (?, 1)"
            " ON CONFLICT (codutente) DO UPDATE SET troncato = 1",
            {codutente});
}

} // namespace

void registraPunti(db::Database& db, int bannoc, int bnumer,
                   const std::optional<PuntiRegistrati>& p) {
    if (!db::haTabella(db, punti))
        return;
    if (!p) {
        db.exec("DELETE FROM punti_scontrino WHERE bannoc = ? AND bnumer = ?", {bannoc, bnumer});
        return;
    }
    db.exec(
        "INSERT INTO punti_scontrino (bannoc, bnumer, guadagnati, usati, saldo)"
        " VALUES (?, ?, ?, ?, ?) ON CONFLICT (bannoc, bnumer) DO UPDATE SET"
        " guadagnati = excluded.guadagnati, usati = excluded.usati, saldo = excluded.saldo",
        {bannoc, bnumer, p->guadagnati, p->usati, p->saldo ? db::Valore(*p->saldo) : db::Valore()});
}

std::optional<PuntiRegistrati> puntiRegistrati(db::Database& db, int bannoc, int bnumer) {
    if (!db::haTabella(db, punti))
        return std::nullopt;
    db::Query q(db,
                "SELECT guadagnati, usati, saldo FROM punti_scontrino WHERE bannoc = ? AND "
                "bnumer = ?",
                {bannoc, bnumer});
    if (!q.next())
        return std::nullopt;
    PuntiRegistrati r{q.valore(0).intero(), q.valore(1).intero(), std::nullopt};
    if (!q.valore(2).isNull())
        r.saldo = q.valore(2).reale();
    return r;
}

StatoStampa leggiStatoStampa(db::Database& db, int codutente) {
    StatoStampa s;
    if (!db::haTabella(db, stato))
        return s;
    db::Query q(db, "SELECT bannoc, bnumer, troncato FROM stato_stampa WHERE codutente = ?",
                {codutente});
    if (!q.next())
        return s;
    if (!q.valore(0).isNull() && !q.valore(1).isNull())
        s.daStampare = ScontrinoDaStampare{static_cast<int>(q.valore(0).intero()),
                                           static_cast<int>(q.valore(1).intero())};
    s.troncato = q.valore(2).intero() != 0;
    return s;
}

void segnaDaStampare(db::Database& db, int codutente, int bannoc, int bnumer) {
    if (!db::haTabella(db, stato))
        return;
    db.exec("INSERT INTO stato_stampa (codutente, bannoc, bnumer) VALUES (?, ?, ?)"
            " ON CONFLICT (codutente) DO UPDATE SET bannoc = excluded.bannoc,"
            " bnumer = excluded.bnumer",
            {codutente, bannoc, bnumer});
}

void registraScontrinoInviato(db::Database& db, int codutente, int bannoc, int bnumer,
                              const Esito& esito) {
    if (!db::haTabella(db, stato))
        return;
    if (esito.riuscito()) {
        // Every expression reads the row as it was.
        db.exec("UPDATE stato_stampa SET troncato = 0,"
                " bannoc = CASE WHEN bannoc = ?2 AND bnumer = ?3 THEN NULL ELSE bannoc END,"
                " bnumer = CASE WHEN bannoc = ?2 AND bnumer = ?3 THEN NULL ELSE bnumer END"
                " WHERE codutente = ?1",
                {codutente, bannoc, bnumer});
    } else if (esito.troncato) {
        segnaTroncato(db, codutente);
    }
}

void registraSblocco(db::Database& db, int codutente, const Esito& esito) {
    if (!db::haTabella(db, stato) || !esito.riuscito())
        return;
    db.exec("UPDATE stato_stampa SET troncato = 0 WHERE codutente = ?", {codutente});
}

} // namespace orvella::printing
