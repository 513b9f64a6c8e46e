#pragma once
// The till record of utenti (codutente 1) and the device rows of
// comunicazioni as the home screen and the archives menu use them: the till
// configuration (ImpostazioniCassa), the company data shown in the left
// panel, the till's state ("A" open, "C" closed) and the operator's rights.
//
//   auto db = db::Database::apri(PercorsiCassa.dbDati);
//   const auto societa = shell::caricaImpostazioni(*db);   // utenti
//   shell::leggiComunicazioni(*db);                        // comunicazioni
//   shell::apriCassa(*db);                                 // statocassa "A"
//
// Every function throws db::Errore when the database fails.

#include "core/records/operator_rights.h"
#include "printing/printer_setup.h"
#include "printing/shop_header.h"

#include <QString>
#include <optional>

namespace orvella::db {
class Database;
}

namespace orvella::shell {

// The company data of the till record, as the left panel shows them.
struct DatiSocieta {
    QString dscutente;
    QString indirizzo;
    QString cap;
    QString localita;
    QString piva;
};

// The home screen's load of the till record: ImpostazioniCassa.codutente := 1
// and portaStampante := 0; from the record (when there is one) tipo, codneg,
// nrcassa, tastVirt, statocassa (unless Null), tipoporta (Null reads "1"),
// dscutente, and PercorsiCassa.dbRete from nomedbrete (unless Null: the
// mailbox of shell/mailbox.h, empty for a blank name or one that is not a
// plain host name). Returns the company data, nothing without a till record.
std::optional<DatiSocieta> caricaImpostazioni(db::Database& db);

// comunicazioni rows 1 to 5 into ImpostazioniCassa; a missing row leaves its
// member as it was.
void leggiComunicazioni(db::Database& db);

// The company data of the till record ImpostazioniCassa.codutente.
std::optional<DatiSocieta> leggiSocieta(db::Database& db);

// The company record (utenti codutente 1) as the printed documents' shop
// header takes it; none without the record.
std::optional<printing::DatiAzienda> leggiAzienda(db::Database& db);

// utenti.tipoporta of the till record 1 into ImpostazioniCassa.tipoporta
// (records::tipoPortaDaCampo: Null reads "1"); without the record the member
// stays.
void leggiTipoPorta(db::Database& db);

// Marks the till open: utenti.statocassa "A" and utenti.codcommesso the
// current operator, when the record exists; then ImpostazioniCassa.statocassa
// "A" (also without the record; not when the write failed).
void apriCassa(db::Database& db);

// Marks the till closed: utenti.statocassa "C" when the record exists.
// ImpostazioniCassa.statocassa is left as it is.
void chiudiCassa(db::Database& db);

// The rights of operator `codcommesso` from its commessi row; without a row
// every right is denied.
records::DatiDirittiOperatore leggiDiritti(db::Database& db, int codcommesso);

// The printer as the till is set up now (ImpostazioniCassa, and the command
// file of PercorsiCassa, the installation folder's axon/scontrino.tx before
// the home screen has set it): what every printed document is handed.
printing::Stampante stampanteCassa();

} // namespace orvella::shell
