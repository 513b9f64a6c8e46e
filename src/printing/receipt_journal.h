#pragma once
// The receipt as the journal holds it, for the closing of a receipt (once its
// lines, postings and marks are committed) and for the fiscal reprint: the
// lines of `movimenti` of the receipt (number and accounting year) in line
// order (of `venmo`, the journal of earlier closings, for a receipt a fiscal
// closing has moved there before it was printed), the customer of its loyalty card from `clienti`,
// the points its close posted (print_state.h), and what the caller hands over: the operator and the
// till that print on it.
//
//   printing::Esito esito = printing::stampaScontrinoDaGiornale(*db, stampante, {
//       .bannoc = bannoc, .bnumer = bnumer, .tessera = tessera,
//       .puntiScontrino = puntiScontrino, .puntiRegalo = puntiRegalo,
//       .operatore = nomeOperatore, .nrcassa = nrcassa, .codutente = 1});
//   if (!esito.riuscito()) { ... show esito.messaggio ... }
//
// The card is the one given, or, when that is blank, the one written in the
// receipt's lines. It matches a customer's card with or without its trailing
// blanks; the customer's `sel` "S" prints the name. The points and the card's
// balance are those stored with the receipt by its close; the request's
// points only stand in for them on a database without that table.
//
// After the send, what became of it goes into the till's print state
// (print_state.h: the receipt's "not yet printed" mark cleared when it went
// out whole, the printer left holding a part of it otherwise); a failure to
// record that is written to the log and leaves the outcome of the send as it
// is.

#include "core/db/database.h"
#include "printing/outcome.h"
#include "printing/printer_setup.h"
#include "printing/receipt_snapshot.h"

namespace orvella::printing {

struct RichiestaScontrino {
    int bannoc = 0;
    int bnumer = 0;
    QString tessera;        // the card attached on the sales screen; blank for the lines' own
    int puntiScontrino = 0; // the points earned, when the journal keeps none for the receipt
    int puntiRegalo = 0;    // the points spent on gifts, likewise
    QString operatore;      // the operator's name (30 characters, as stored)
    int nrcassa = 0;        // the till
    int codutente = 0;      // the till record, whose print state the send moves
};

// Throws db::Errore when the journal cannot be read.
IstantaneaScontrino leggiScontrino(db::Database& db, const RichiestaScontrino& richiesta);

// Reads the receipt and prints it on `stampante` (stampaScontrino, at its
// width); a journal that cannot be read is a failure with its cause.
Esito stampaScontrinoDaGiornale(db::Database& db, const Stampante& stampante,
                                const RichiestaScontrino& richiesta);

} // namespace orvella::printing
