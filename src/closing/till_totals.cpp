/*
 * Computes a till's totals from the journal lines of one year and till record, and stores them in
 * the table totali. Sums already kept by the database are used when present; otherwise the
 * connection keeps its own in temporary tables, moved by temporary triggers and rebuilt when
 * another connection has written. Whichever source is read, leggiSomme passes its rows of kind and
 * cents to somma, which assigns them to the fields of TotaliCassa. conta and centesimi hold the
 * counting rule shared by the triggers, the rebuild and the direct read, so a change there reaches
 * all three.
 */
#include "closing/till_totals.h"

#include "core/db/query.h"
#include "core/db/schema_check.h"
#include "core/db/transazione.h"
#include "core/records/line_kinds.h"

#include <string>

namespace orvella::closing {

namespace {

// The condition of a line that counts in the totals, and its amount in cents
// (amounts are stored to the cent), for the row `r` of movimenti.
std::string conta(const std::string& r) {
    // IS NOT 'A' also lets a null bflag1 through, where <> would yield null and drop the line. The
    // null test on totrig keeps nulls out of the centesimi column, which refuses them.
    return r + ".tiporecord > 10 AND " + r + ".totrig IS NOT NULL AND " + r + ".bflag1 IS NOT 'A'";
}
std::string centesimi(const std::string& r) {
    return "CAST(round(" + r + ".totrig * 100) AS INTEGER)";
}

// The connection's kept sums by year, till record and kind, and the data
// version of the database they were read at.
constexpr const char* sqlSomme =
    "CREATE TEMP TABLE IF NOT EXISTS orvella_somme_giornale (bannoc INTEGER,"
    " codutente INTEGER, tiporecord INTEGER, centesimi INTEGER NOT NULL,"
    " PRIMARY KEY (bannoc, codutente, tiporecord))";
constexpr const char* sqlStato =
    "CREATE TEMP TABLE IF NOT EXISTS orvella_somme_stato (versione INTEGER)";

// A trigger of the connection that adds (segno "") or takes away (segno "-")
// the line `r` ("NEW" or "OLD") when it counts.
std::string trigger(const char* nome, const char* evento, const std::string& r, const char* segno) {
    // The upsert creates the row of a key on its first line and adds to it afterwards. Deleting a
    // line of 12.50 offers -1250, which excluded.centesimi then adds to the kept sum.
    return std::string("CREATE TEMP TRIGGER IF NOT EXISTS ") + nome + " AFTER " + evento +
           " ON main.movimenti WHEN " + conta(r) +
           " BEGIN INSERT INTO orvella_somme_giornale VALUES (" + r + ".bannoc, " + r +
           ".codutente, " + r + ".tiporecord, " + segno + centesimi(r) +
           ") ON CONFLICT (bannoc, codutente, tiporecord)"
           " DO UPDATE SET centesimi = centesimi + excluded.centesimi; END";
}

void creaSomme(db::Database& db) {
    db.exec(sqlSomme);
    db.exec(sqlStato);
    // Only the fields the sums read wake the update triggers (not the marks).
    const char* campi = "UPDATE OF bannoc, codutente, tiporecord, totrig, bflag1";
    db.exec(trigger("orvella_somme_inserita", "INSERT", "NEW", ""));
    db.exec(trigger("orvella_somme_tolta", "DELETE", "OLD", "-"));
    // An update is a removal of the old line and an addition of the new one, each with its own
    // condition. Going from 10.00 to 12.00 moves the sum by -1000 and +1200; setting bflag1 to 'A'
    // runs the removal alone.
    db.exec(trigger("orvella_somme_prima", campi, "OLD", "-"));
    db.exec(trigger("orvella_somme_dopo", campi, "NEW", ""));
}

// Brings the connection's kept sums up to date (inside a transaction).
void aggiornaSomme(db::Database& db) {
    const bool presenti =
        !db.valore("SELECT name FROM temp.sqlite_master WHERE name = 'orvella_somme_stato'")
             .isNull();
    if (!presenti)
        creaSomme(db);
    // SQLite changes this number when another connection commits, but not for this connection's
    // own writes. Those are already followed by the triggers, so an equal number means the sums
    // are current.
    const std::int64_t versione = db.valore("PRAGMA data_version").intero();
    const db::Valore letta = db.valore("SELECT versione FROM temp.orvella_somme_stato");
    if (presenti && !letta.isNull() && letta.intero() == versione)
        return;
    // First time on this connection, or another program wrote meanwhile.
    db.exec("DELETE FROM temp.orvella_somme_giornale");
    db.exec("INSERT INTO temp.orvella_somme_giornale SELECT m.bannoc, m.codutente, m.tiporecord,"
            " sum(" +
            centesimi("m") + ") FROM main.movimenti m WHERE " + conta("m") +
            " GROUP BY m.bannoc, m.codutente, m.tiporecord");
    // The old row goes first, so the table holds a single version, the one read before the
    // rebuild.
    db.exec("DELETE FROM temp.orvella_somme_stato");
    db.exec("INSERT INTO temp.orvella_somme_stato VALUES (?)", {versione});
}

void somma(TotaliCassa& t, std::int64_t tipo, std::int64_t centesimi) {
    namespace k = records::TipoRecord;
    switch (tipo) {
    case k::rigaContanti:
        t.contanti += centesimi;
        break;
    // Change leaves the drawer, so it lowers the cash: a cash line of 20.00 and a change line of
    // 7.00 give contanti 1300.
    case k::rigaResto:
        t.contanti -= centesimi;
        break;
    case k::rigaBancomat:
        t.bancomat += centesimi;
        break;
    case k::rigaCartaCredito:
        t.carte += centesimi;
        break;
    case k::rigaTickets:
        t.tickets += centesimi;
        break;
    case k::rigaPrelievo:
        t.prelievi += centesimi;
        break;
    case k::rigaVersamento:
        t.versamenti += centesimi;
        break;
    case k::rigaAcconto:
        t.acconti += centesimi;
        break;
    case k::rigaFondoCassa:
        t.apertura += centesimi;
        break;
    case k::rigaRestoTicket:
        t.restoTicket += centesimi;
        break;
    case k::rigaRientroTicket:
        t.rientroTicket += centesimi;
        break;
    default: // the total line and any other kind count nowhere
        break;
    }
}

// The select must give kind and cents in that order and take year, then till record. No rows leave
// the totals at their initial values.
TotaliCassa leggiSomme(db::Database& db, std::string_view sql, int bannoc, int codutente) {
    TotaliCassa t;
    db::Query somme(db, sql, {bannoc, codutente});
    while (somme.next())
        somma(t, somme.valore(0).intero(), somme.valore(1).intero());
    return t;
}

} // namespace

// The transaction holds the choice of source, any refresh and the read together, so no other
// program's write falls between them.
TotaliCassa calcolaTotali(db::Database& db, int bannoc, int codutente) {
    db::Transazione transazione(db);
    TotaliCassa t;
    if (db::sommeTenute(db, "somme_giornale", "movimenti")) {
        t = leggiSomme(db,
                       "SELECT tiporecord, centesimi FROM main.somme_giornale"
                       " WHERE bannoc = ? AND codutente = ?",
                       bannoc, codutente);
    } else {
        aggiornaSomme(db);
        t = leggiSomme(db,
                       "SELECT tiporecord, centesimi FROM temp.orvella_somme_giornale"
                       " WHERE bannoc = ? AND codutente = ?",
                       bannoc, codutente);
    }
    transazione.commit();
    return t;
}

// Sums the lines directly, without reading or creating kept sums, under the same counting rule as
// calcolaTotali.
TotaliCassa calcolaTotaliDalGiornale(db::Database& db, int bannoc, int codutente) {
    return leggiSomme(db,
                      "SELECT m.tiporecord, sum(" + centesimi("m") +
                          ") FROM main.movimenti m WHERE m.bannoc = ? AND m.codutente = ? AND " +
                          conta("m") + " GROUP BY m.tiporecord",
                      bannoc, codutente);
}

void scriviTotali(db::Database& db, int nrcassa, const TotaliCassa& t) {
    // One list serves both statements: nrcassa comes last because it is the WHERE value of the
    // UPDATE and the last column of the INSERT.
    const db::Parametri valori = {
        db::Valore::daCentesimi(t.contanti),      db::Valore::daCentesimi(t.bancomat),
        db::Valore::daCentesimi(t.carte),         db::Valore::daCentesimi(t.tickets),
        db::Valore::daCentesimi(t.saldo()),       db::Valore::daCentesimi(t.prelievi),
        db::Valore::daCentesimi(t.acconti),       db::Valore::daCentesimi(t.versamenti),
        db::Valore::daCentesimi(t.apertura),      db::Valore::daCentesimi(t.restoTicket),
        db::Valore::daCentesimi(t.rientroTicket), nrcassa};
    db::Transazione transazione(db);
    // SQLite counts matched rows even when their values stay the same, so 0 means the till has no
    // row yet and one is inserted.
    const std::int64_t cambiate =
        db.exec("UPDATE totali SET contanti = ?, bancomat = ?, carte = ?, tickets = ?, saldo = ?,"
                " prelievi = ?, acconti = ?, versamenti = ?, apertura = ?, restoTicket = ?,"
                " rientroTicket = ? WHERE nrcassa = ?",
                valori);
    if (cambiate == 0)
        db.exec("INSERT INTO totali (contanti, bancomat, carte, tickets, saldo, prelievi, acconti,"
                " versamenti, apertura, restoTicket, rientroTicket, nrcassa)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                valori);
    transazione.commit();
}

// codutente selects the journal lines and nrcassa the row of totali to write. The outer
// transaction joins the reading and the writing into one step.
TotaliCassa ricalcolaTotali(db::Database& db, int bannoc, int codutente, int nrcassa) {
    db::Transazione transazione(db);
    const TotaliCassa t = calcolaTotali(db, bannoc, codutente);
    scriviTotali(db, nrcassa, t);
    transazione.commit();
    return t;
}

// Gives the balance as last stored by scriviTotali; journal lines written since then do not show
// until the totals are recalculated.
std::int64_t saldoCassa(db::Database& db, int nrcassa) {
    return db.valore("SELECT saldo FROM totali WHERE nrcassa = ?", {nrcassa}).centesimi();
}

} // namespace orvella::closing
