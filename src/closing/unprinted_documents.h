#pragma once
// The documents closed and not yet sent whole to the printer
// (printing/print_state.h), printed by the trouble panel's Ristampa fiscale
// one at a time, oldest first: a fiscal receipt with the receipt writer of
// the printer type (printing/receipt_journal.h), a withdrawal, deposit or
// float with its drawer document writer (drawer_closing.h), never one as the
// other. Each is printed as its close would have printed it: from its journal
// lines, with the points its close posted and the name of the operator who
// closed it (the operator of the moment when that operator is gone).
//
// A fiscal closing moves the closed documents, printed or not, into the
// journal of earlier closings (venmo): a marked document is then read from
// there (receipt numbers are never given twice in a year, so its number
// still names it alone).
//
// Before its send a document is marked as being sent, so that a till that
// stops during it knows at its next start that the paper must be checked;
// a send that goes through whole clears its mark, any other leaves it.
//
//   const auto documenti = printing::documentiDaStampare(*db, codutente);
//   for (const auto& d : documenti) {
//       const printing::Esito esito = closing::stampaDocumentoSegnato(*db, stampante, d, chi);
//       if (!esito.riuscito()) break; // the rest waits: the order is kept
//   }

#include "core/db/database.h"
#include "printing/outcome.h"
#include "printing/print_state.h"
#include "printing/printer_setup.h"
#include "printing/shop_header.h"

#include <QString>
#include <optional>
#include <vector>

namespace orvella::closing {

// The marks whose documents are in neither journal any more (their lines
// deleted) go, and are returned: there is nothing left to print.
std::vector<printing::DocumentoDaStampare> togliScomparsi(db::Database& db, int codutente);

// The till that prints, and the operator of the moment.
struct ChiStampa {
    int codutente = 0;
    int nrcassa = 0;
    QString operatore; // the name as stored (30 characters)
    std::optional<printing::DatiAzienda> azienda;
};

// The name (as stored, 30 characters) of the operator of receipt (bannoc,
// bnumer)'s lines; none when they name no operator of commessi.
std::optional<QString> operatoreDelDocumento(db::Database& db, int bannoc, int bnumer);

// Prints the marked document `d` on `stampante` and records what became of
// it. Throws db::Errore when the send cannot be marked as begun (nothing is
// then sent).
printing::Esito stampaDocumentoSegnato(db::Database& db, const printing::Stampante& stampante,
                                       const printing::DocumentoDaStampare& d,
                                       const ChiStampa& chi);

} // namespace orvella::closing
