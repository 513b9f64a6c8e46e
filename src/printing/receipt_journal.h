#pragma once
// The receipt as the journal holds it, for the closing of a receipt (once its
// lines, postings and marks are committed) and for the fiscal reprint: the
// lines of `movimenti` of the receipt (number and accounting year) in line
// order, the customer of its loyalty card from `clienti`, and what the caller
// hands over: the operator and the till that print on it.
//
//   printing::Esito esito = printing::stampaScontrinoDaGiornale(*db, stampante, {
//       .bannoc = bannoc, .bnumer = bnumer, .tessera = tessera,
//       .puntiScontrino = puntiScontrino, .puntiRegalo = puntiRegalo,
//       .operatore = nomeOperatore, .nrcassa = nrcassa});
//   if (!esito.riuscito()) { ... show esito.messaggio ... }
//
// The card is the one given, or, when that is blank, the one written in the
// receipt's lines. It matches a customer's card with or without its trailing
// blanks; the customer's `sel` "S" prints the name.

#include "core/db/database.h"
#include "printing/outcome.h"
#include "printing/printer_setup.h"
#include "printing/receipt_snapshot.h"

namespace orvella::printing {

struct RichiestaScontrino {
    int bannoc = 0;
    int bnumer = 0;
    QString tessera;        // the card attached on the sales screen; blank for the lines' own
    int puntiScontrino = 0; // the points the closing computed
    int puntiRegalo = 0;    // the points spent on gifts
    QString operatore;      // the operator's name (30 characters, as stored)
    int nrcassa = 0;        // the till
};

// Throws db::Errore when the journal cannot be read.
IstantaneaScontrino leggiScontrino(db::Database& db, const RichiestaScontrino& richiesta);

// Reads the receipt and prints it on `stampante` (stampaScontrino, at its
// width); a journal that cannot be read is a failure with its cause.
Esito stampaScontrinoDaGiornale(db::Database& db, const Stampante& stampante,
                                const RichiestaScontrino& richiesta);

} // namespace orvella::printing
