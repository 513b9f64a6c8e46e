/*
 * Moves the till's setup between the database and the shared records ImpostazioniCassa and
 * PercorsiCassa, which the rest of the program reads. caricaImpostazioni comes first: it sets the
 * codutente that leggiSocieta, apriCassa and chiudiCassa use in their queries, and clears the
 * printer port that leggiComunicazioni then fills. stampanteCassa reads the same records without
 * touching the database, so it reflects whatever was loaded last.
 */
#include "shell/till.h"

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/db/schema_names.h"
#include "core/records/records.h"
#include "printing/axon/axon_file.h"
#include "shell/mailbox.h"

#include <QVariantMap>

namespace orvella::shell {
namespace {

namespace ut = db::utenti;
namespace co = db::comunicazioni;

// The numbers of the records are 16-bit in the till's own forms; the fields
// hold whole numbers and are taken as they are.
int numero(const db::Valore& v) {
    return static_cast<int>(v.intero());
}

// Reads fields by name from the current row, so `riga` must stand on a record: callers come here
// after next() has returned true.
DatiSocieta societaDi(const db::Query& riga) {
    return {riga.campo(ut::dscutente).testo(), riga.campo(ut::indirizzo).testo(),
            riga.campo(ut::cap).testo(), riga.campo(ut::localita).testo(),
            riga.campo(ut::piva).testo()};
}

const char* const selezioneUtente = "SELECT * FROM utenti WHERE codutente = ?";

// Writes the state of the till named by ImpostazioniCassa.codutente. With `conOperatore` the
// current operator goes into the same UPDATE, so state and operator change together; without it
// the stored codcommesso stays. An UPDATE that matches no record changes nothing and is no error
// here.
void impostaStato(db::Database& db, const char* stato, bool conOperatore) {
    if (conOperatore) {
        db.exec(
            "UPDATE utenti SET statocassa = ?, codcommesso = ? WHERE codutente = ?",
            {stato, records::OperatoreCorrente.codcommesso, records::ImpostazioniCassa.codutente});
    } else {
        db.exec("UPDATE utenti SET statocassa = ? WHERE codutente = ?",
                {stato, records::ImpostazioniCassa.codutente});
    }
}

} // namespace

std::optional<DatiSocieta> caricaImpostazioni(db::Database& db) {
    records::ImpostazioniCassa.codutente = 1;
    // Cleared before the query, so it is 0 even when there is no record. Calling this after
    // leggiComunicazioni would lose the port read from row 1.
    records::ImpostazioniCassa.portaStampante = 0;
    db::Query utente(db, selezioneUtente, {records::ImpostazioniCassa.codutente});
    if (!utente.next()) {
        return std::nullopt;
    }
    records::ImpostazioniCassa.tipo = utente.campo(ut::tipo).testo();
    records::ImpostazioniCassa.codneg = numero(utente.campo(ut::codneg));
    records::ImpostazioniCassa.nrcassa = numero(utente.campo(ut::nrcassa));
    // Just the exact text "S" turns the virtual keyboard on; a lower-case "s" leaves it off.
    records::ImpostazioniCassa.tastVirt = utente.campo(ut::tastVirt).testo() == u"S";
    if (const db::Valore stato = utente.campo(ut::statocassa); !stato.isNull()) {
        records::ImpostazioniCassa.statocassa = stato.testo();
    }
    records::ImpostazioniCassa.tipoporta =
        records::tipoPortaDaCampo(utente.campo(ut::tipoporta).variant());
    records::ImpostazioniCassa.dscutente = utente.campo(ut::dscutente).testo();
    // A Null name leaves the path as it was; a blank one, or one that is not
    // a plain host name, is no server.
    if (const db::Valore server = utente.campo(ut::nomedbrete); !server.isNull()) {
        // Needs nrcassa, set from the same record above: the mailbox path is built from the
        // server's name and the till's number, so this step must stay after that one.
        records::PercorsiCassa.dbRete =
            percorsoCaselle(server.testo(), records::ImpostazioniCassa.nrcassa);
    }
    return societaDi(utente);
}

void leggiComunicazioni(db::Database& db) {
    db::Query righe(db, "SELECT codCom, param1, param2 FROM comunicazioni WHERE codCom BETWEEN 1 "
                        "AND 5 ORDER BY codCom");
    while (righe.next()) {
        // Read for each row, but row 2 is a yes/no setting held as text in param1 and leaves this
        // number aside.
        const int param2 = numero(righe.campo(co::param2));
        switch (righe.campo(co::codCom).intero()) {
        case 1:
            records::ImpostazioniCassa.portaStampante = param2;
            break;
        case 2:
            records::ImpostazioniCassa.scannerSeriale = righe.campo(co::param1).testo() == u"S";
            break;
        case 3:
            records::ImpostazioniCassa.portaScanner = param2;
            break;
        case 4:
            records::ImpostazioniCassa.largDisplay = param2;
            break;
        case 5:
            records::ImpostazioniCassa.largScontrino = param2;
            break;
        }
    }
}

// Runs the query again instead of reusing what caricaImpostazioni returned, so it shows the record
// as it is in the database now. It changes no shared record.
std::optional<DatiSocieta> leggiSocieta(db::Database& db) {
    db::Query utente(db, selezioneUtente, {records::ImpostazioniCassa.codutente});
    if (!utente.next()) {
        return std::nullopt;
    }
    return societaDi(utente);
}

// Bound to codutente 1 in the query itself, so it works before caricaImpostazioni has set the
// shared number.
std::optional<printing::DatiAzienda> leggiAzienda(db::Database& db) {
    db::Query utente(db, "SELECT dscutente, indirizzo, telefono1, \"località\", pr, piva"
                         " FROM utenti WHERE codutente = 1");
    if (!utente.next()) {
        return std::nullopt;
    }
    // Taken by position: the order of the columns in the SELECT must match the order of the
    // members of DatiAzienda. Changing one without the other would print, say, the phone number
    // where the town belongs.
    return printing::DatiAzienda{utente.valore(0).testo(), utente.valore(1).testo(),
                                 utente.valore(2).testo(), utente.valore(3).testo(),
                                 utente.valore(4).testo(), utente.valore(5).testo()};
}

void leggiTipoPorta(db::Database& db) {
    db::Query utente(db, "SELECT tipoporta FROM utenti WHERE codutente = 1");
    if (utente.next()) {
        records::ImpostazioniCassa.tipoporta =
            records::tipoPortaDaCampo(utente.valore(0).variant());
    }
}

// Expects OperatoreCorrente to hold the operator already, since its codcommesso is written with
// the state.
void apriCassa(db::Database& db) {
    impostaStato(db, "A", true);
    records::ImpostazioniCassa.statocassa = "A";
}

void chiudiCassa(db::Database& db) {
    impostaStato(db, "C", false);
}

records::DatiDirittiOperatore leggiDiritti(db::Database& db, int codcommesso) {
    records::DatiDirittiOperatore diritti;
    db::Query riga(db, "SELECT * FROM commessi WHERE codcommesso = ?", {codcommesso});
    if (riga.next()) {
        QVariantMap campi;
        // The whole row is handed over as a map from column name to value, so carica finds the
        // rights by name and the order of the columns in commessi does not matter.
        for (int i = 0; i < riga.numeroCampi(); ++i) {
            campi.insert(riga.nomeCampo(i), riga.valore(i).variant());
        }
        diritti.carica(campi);
    }
    return diritti;
}

printing::Stampante stampanteCassa() {
    const auto& impostazioni = records::ImpostazioniCassa;
    const auto& percorsi = records::PercorsiCassa;
    return {.tipoporta = impostazioni.tipoporta,
            .porta = impostazioni.portaStampante,
            .fileAxon = percorsi.fileAxon.isEmpty()
                            ? printing::axon::percorsoFile(percorsi.dirCassa)
                            : percorsi.fileAxon,
            .largDisplay = impostazioni.largDisplay,
            .largScontrino = impostazioni.largScontrino};
}

} // namespace orvella::shell
