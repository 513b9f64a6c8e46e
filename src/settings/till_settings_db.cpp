/*
 * Moves the settings screen's data between the database and plain structs. Loading fills defaults
 * first and overwrites them with what the rows hold, so absent rows show as empty optionals or
 * false. Saving runs in one transaction that edits the utenti record if it is there and then
 * writes three comunicazioni rows through a shared edit-or-add helper. utenteDi and scriviUtente
 * mirror each other: a field added to one needs its counterpart in the other.
 */
#include "settings/till_settings_db.h"

#include "core/db/query.h"
#include "core/db/recordset.h"
#include "core/db/schema_names.h"
#include "core/db/transazione.h"

namespace orvella::settings {
namespace {

namespace ut = db::utenti;
namespace co = db::comunicazioni;

// The query must already stand on a row; the caller has called next() and seen it succeed.
DatiUtente utenteDi(const db::Query& r) {
    DatiUtente u;
    u.dscutente = r.campo(ut::dscutente).testo();
    u.ragsoc2 = r.campo(ut::ragsoc2).testo();
    u.codfis = r.campo(ut::codfis).testo();
    u.piva = r.campo(ut::piva).testo();
    u.indirizzo = r.campo(ut::indirizzo).testo();
    u.cap = r.campo(ut::cap).testo();
    u.localita = r.campo(ut::localita).testo();
    u.pr = r.campo(ut::pr).testo();
    u.attivita = r.campo(ut::attivita).testo();
    u.note = r.campo(ut::note).testo();
    u.telefono1 = r.campo(ut::telefono1).testo();
    u.telefono2 = r.campo(ut::telefono2).testo();
    u.fax = r.campo(ut::fax).testo();
    u.tipoporta = r.campo(ut::tipoporta).testo();
    u.nrcassa = static_cast<int>(r.campo(ut::nrcassa).intero());
    // Just the number 1 turns the back-up on; 0, 2 or any other value reads as off.
    u.backup = r.campo(ut::codneg).intero() == 1;
    u.nomedbrete = r.campo(ut::nomedbrete).testo();
    // The test is against "N", so an empty or unknown text leaves the keyboards on, in line with
    // the default in DatiUtente.
    u.tastiere = r.campo(ut::tastVirt).testo() != u"N";
    u.tessera = r.campo(ut::tessera).testo();
    return u;
}

// Fills the fields without opening or closing the edit: the caller calls edit() before and
// update() after, or the values are not stored.
void scriviUtente(db::Recordset& r, const ImpostazioniDaSalvare& n) {
    const DatiUtente& u = n.utente;
    // Trimmed once, so that the text stored and the text that decides codneg are the same. A name
    // of three blanks is stored as "" and gives codneg 0 even with backup ticked.
    const QString server = u.nomedbrete.trimmed();
    r.setCampo(ut::dscutente, u.dscutente.left(50));
    r.setCampo(ut::ragsoc2, u.ragsoc2.left(50));
    r.setCampo(ut::codfis, u.codfis);
    r.setCampo(ut::piva, u.piva);
    r.setCampo(ut::indirizzo, u.indirizzo);
    r.setCampo(ut::cap, u.cap);
    r.setCampo(ut::localita, u.localita);
    r.setCampo(ut::pr, u.pr);
    r.setCampo(ut::attivita, u.attivita);
    r.setCampo(ut::note, u.note);
    // tipo is taken from the outer struct because utenteDi does not read it into DatiUtente.
    r.setCampo(ut::tipo, n.tipo);
    r.setCampo(ut::telefono1, u.telefono1.left(16));
    r.setCampo(ut::telefono2, u.telefono2.left(16));
    r.setCampo(ut::fax, u.fax.left(16));
    r.setCampo(ut::tipoporta, u.tipoporta);
    r.setCampo(ut::nrcassa, u.nrcassa);
    r.setCampo(ut::codneg, !server.isEmpty() && u.backup ? 1 : 0);
    r.setCampo(ut::nomedbrete, server);
    r.setCampo(ut::tastVirt, u.tastiere ? "S" : "N");
    r.setCampo(ut::tessera, u.tessera);
}

// Row `codCom` of comunicazioni, added with `descom` when missing, with
// param1 or param2 set.
void scriviRiga(const std::shared_ptr<db::Database>& db, int codCom, const char* descom,
                const char* campo, const db::Valore& valore) {
    // The caller passes the column in campo; on an existing row the other parameter and the
    // description keep their values.
    db::Recordset riga(db, {.nome = co::tabella, .dove = "codCom = ?", .parametri = {codCom}});
    if (riga.eof()) {
        riga.addNew();
        riga.setCampo(co::codCom, codCom);
        riga.setCampo(co::descom, descom);
    } else {
        riga.edit();
    }
    riga.setCampo(campo, valore);
    riga.update();
}

} // namespace

ImpostazioniSalvate leggiImpostazioni(db::Database& db, int codutente) {
    ImpostazioniSalvate s;
    db::Query utente(db, "SELECT * FROM utenti WHERE codutente = ?", {codutente});
    if (utente.next())
        s.utente = utenteDi(utente);
    // The range matches the cases of the switch below; a further device row needs both changed.
    db::Query righe(db, "SELECT codCom, param1, param2 FROM comunicazioni WHERE codCom BETWEEN 1 "
                        "AND 3 ORDER BY codCom");
    while (righe.next()) {
        // Read for each row, though row 2 uses param1 and leaves this value aside.
        const int param2 = static_cast<int>(righe.campo(co::param2).intero());
        switch (righe.campo(co::codCom).intero()) {
        case 1:
            s.periferiche.portaStampante = param2;
            break;
        case 2:
            s.periferiche.scannerSeriale = righe.campo(co::param1).testo() == u"S";
            break;
        case 3:
            s.periferiche.portaScanner = param2;
            break;
        }
    }
    return s;
}

// Columns are read by position, 0 for the number and 1 for the text, so the order in the SELECT
// matters.
std::vector<Porta> leggiPorte(db::Database& db) {
    std::vector<Porta> porte;
    db::Query q(db, "SELECT codPorta, descPorta FROM porte ORDER BY rowid");
    while (q.next())
        porte.push_back({static_cast<int>(q.valore(0).intero()), q.valore(1).testo()});
    return porte;
}

std::vector<int> leggiAnni(db::Database& db) {
    std::vector<int> anni;
    db::Query q(db, "SELECT anno FROM anni ORDER BY anno");
    while (q.next())
        anni.push_back(static_cast<int>(q.valore(0).intero()));
    return anni;
}

bool salvaImpostazioni(const std::shared_ptr<db::Database>& db, int codutente,
                       const ImpostazioniDaSalvare& nuove) {
    db::Transazione t(*db);
    db::Recordset utente(db,
                         {.nome = ut::tabella, .dove = "codutente = ?", .parametri = {codutente}});
    // Kept in a variable because the answer is returned after the commit, when the record set has
    // already been edited.
    const bool trovato = !utente.eof();
    if (trovato) {
        utente.edit();
        scriviUtente(utente, nuove);
        utente.update();
    }
    scriviRiga(db, 1, "porta seriale stampante", co::param2, nuove.portaStampante);
    scriviRiga(db, 2, "flag seriale scanner", co::param1, nuove.scannerSeriale ? "S" : "N");
    // With scannerSeriale false, a portaScanner of 4 is stored as 0, so the earlier choice of port
    // is not kept.
    scriviRiga(db, 3, "porta seriale scanner", co::param2,
               nuove.scannerSeriale ? nuove.portaScanner : 0);
    t.commit();
    return trovato;
}

} // namespace orvella::settings
