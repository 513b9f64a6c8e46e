#pragma once
// The company-and-till record (utenti, codutente 1) and the device rows 1 to
// 3 of comunicazioni as the settings screen ute01 reads and stores them, and
// the two lists it offers (porte, anni).
//
//   const auto salvate = settings::leggiImpostazioni(*db, 1);
//   ... the screen shows them, the operator changes them ...
//   const bool conSocieta = settings::salvaImpostazioni(db, 1, nuove);
//
// Every function throws db::Errore when the database fails.

#include "core/db/database.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace orvella::settings {

// The company-and-till record, field by field as the screen shows it (a Null
// text reads empty).
struct DatiUtente {
    QString dscutente;
    QString ragsoc2;
    QString codfis;
    QString piva;
    QString indirizzo;
    QString cap;
    QString localita;
    QString pr;
    QString attivita; // the company's e-mail address
    QString note;
    QString telefono1;
    QString telefono2;
    QString fax;
    QString tipoporta; // "1" .. "4" as stored; anything else chooses no type
    int nrcassa = 0;
    bool backup = false;  // codneg 1: receipts backed up on the till
    QString nomedbrete;   // the server's name, empty for none
    bool tastiere = true; // tastVirt is not "N": the on-screen keyboards are on
    QString tessera;      // the shop's loyalty-card prefix
};

// comunicazioni rows 1 to 3.
struct Periferiche {
    std::optional<int> portaStampante; // row 1 param2; none without the row
    bool scannerSeriale = false;       // row 2 param1 "S"
    std::optional<int> portaScanner;   // row 3 param2; none without the row
};

struct ImpostazioniSalvate {
    std::optional<DatiUtente> utente; // none without the record
    Periferiche periferiche;
};

ImpostazioniSalvate leggiImpostazioni(db::Database& db, int codutente);

// A serial port of the two port lists: the number stored, the text shown.
struct Porta {
    int codPorta = 0;
    QString descPorta;
};
// In the table's own order.
std::vector<Porta> leggiPorte(db::Database& db);
// The accounting years offered, in rising order.
std::vector<int> leggiAnni(db::Database& db);

// What CONFERMA stores.
struct ImpostazioniDaSalvare {
    DatiUtente utente;
    QString tipo; // utenti.tipo as the home screen loaded it: written back
    int portaStampante = 0;
    bool scannerSeriale = false;
    int portaScanner = 0; // taken only with a serial scanner
};

// In one transaction: the record `codutente`, when it exists, gets every
// field of the screen (texts cut to their fields' widths: the names to 50,
// the telephone numbers to 16; the server name without leading and trailing
// blanks; codneg 1 only with a server name and the back-up ticked; tastVirt
// "S" or "N"), the other fields (codlis, the bank's, the till's state) keep
// theirs; rows 1 to 3 of comunicazioni are written, each added with its
// description when missing (row 3 holds 0 for a USB scanner). True when the
// record existed and was written; false when only the device rows were.
bool salvaImpostazioni(const std::shared_ptr<db::Database>& db, int codutente,
                       const ImpostazioniDaSalvare& nuove);

} // namespace orvella::settings
