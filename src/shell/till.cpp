#include "shell/till.h"

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/db/schema_names.h"
#include "core/records/records.h"

#include <QVariantMap>

namespace orvella::cassa {
namespace {

namespace ut = db::utenti;
namespace co = db::comunicazioni;

// The numbers of the records are 16-bit in the till's own forms; the fields
// hold whole numbers and are taken as they are.
int numero(const db::Valore& v) {
    return static_cast<int>(v.intero());
}

DatiSocieta societaDi(const db::Query& riga) {
    return {riga.campo(ut::dscutente).testo(), riga.campo(ut::indirizzo).testo(),
            riga.campo(ut::cap).testo(), riga.campo(ut::localita).testo(),
            riga.campo(ut::piva).testo()};
}

const char* const selezioneUtente = "SELECT * FROM utenti WHERE codutente = ?";

void impostaStato(db::Database& db, const char* stato, bool conOperatore) {
    if (conOperatore) {
        db.exec("UPDATE utenti SET statocassa = ?, codcommesso = ? WHERE codutente = ?",
                {stato, OperatoreCorrente.codcommesso, ImpostazioniCassa.codutente});
    } else {
        db.exec("UPDATE utenti SET statocassa = ? WHERE codutente = ?",
                {stato, ImpostazioniCassa.codutente});
    }
}

} // namespace

std::optional<DatiSocieta> caricaImpostazioni(db::Database& db) {
    ImpostazioniCassa.codutente = 1;
    ImpostazioniCassa.portaStampante = 0;
    db::Query utente(db, selezioneUtente, {ImpostazioniCassa.codutente});
    if (!utente.next()) {
        return std::nullopt;
    }
    ImpostazioniCassa.tipo = utente.campo(ut::tipo).testo();
    ImpostazioniCassa.codneg = numero(utente.campo(ut::codneg));
    ImpostazioniCassa.nrcassa = numero(utente.campo(ut::nrcassa));
    ImpostazioniCassa.tastVirt = utente.campo(ut::tastVirt).testo() == u"S";
    if (const db::Valore stato = utente.campo(ut::statocassa); !stato.isNull()) {
        ImpostazioniCassa.statocassa = stato.testo();
    }
    ImpostazioniCassa.tipoporta = TipoPorta::daCampo(utente.campo(ut::tipoporta).variant());
    ImpostazioniCassa.dscutente = utente.campo(ut::dscutente).testo();
    if (const db::Valore server = utente.campo(ut::nomedbrete); !server.isNull()) {
        PercorsiCassa.dbRete = server.testo() + QStringLiteral("/cassa") +
                               QString::number(ImpostazioniCassa.nrcassa) +
                               QStringLiteral("/caselle.mdb");
    }
    return societaDi(utente);
}

void leggiComunicazioni(db::Database& db) {
    db::Query righe(db, "SELECT codCom, param1, param2 FROM comunicazioni WHERE codCom BETWEEN 1 "
                        "AND 5 ORDER BY codCom");
    while (righe.next()) {
        const int param2 = numero(righe.campo(co::param2));
        switch (righe.campo(co::codCom).intero()) {
        case 1:
            ImpostazioniCassa.portaStampante = param2;
            break;
        case 2:
            ImpostazioniCassa.scannerSeriale = righe.campo(co::param1).testo() == u"S";
            break;
        case 3:
            ImpostazioniCassa.portaScanner = param2;
            break;
        case 4:
            ImpostazioniCassa.largDisplay = param2;
            break;
        case 5:
            ImpostazioniCassa.largScontrino = param2;
            break;
        }
    }
}

std::optional<DatiSocieta> leggiSocieta(db::Database& db) {
    db::Query utente(db, selezioneUtente, {ImpostazioniCassa.codutente});
    if (!utente.next()) {
        return std::nullopt;
    }
    return societaDi(utente);
}

void leggiTipoPorta(db::Database& db) {
    db::Query utente(db, "SELECT tipoporta FROM utenti WHERE codutente = 1");
    if (utente.next()) {
        ImpostazioniCassa.tipoporta = TipoPorta::daCampo(utente.valore(0).variant());
    }
}

void apriCassa(db::Database& db) {
    impostaStato(db, "A", true);
    ImpostazioniCassa.statocassa = "A";
}

void chiudiCassa(db::Database& db) {
    impostaStato(db, "C", false);
}

DatiDirittiOperatore leggiDiritti(db::Database& db, int codcommesso) {
    DatiDirittiOperatore diritti;
    db::Query riga(db, "SELECT * FROM commessi WHERE codcommesso = ?", {codcommesso});
    if (riga.next()) {
        QVariantMap campi;
        for (int i = 0; i < riga.numeroCampi(); ++i) {
            campi.insert(riga.nomeCampo(i), riga.valore(i).variant());
        }
        diritti.carica(campi);
    }
    return diritti;
}

} // namespace orvella::cassa
