#pragma once
// The end of a drawer document (a withdrawal, a deposit or the opening float)
// as the sales screen's PRELIEVO, VERSAMENTO and FONDO CASSA make it on their
// second press. A drawer document is a recorded cash movement: its lines
// count in the till totals from the moment they are written, and once the
// operator ends it, it is over whatever the printer does. So, in this order:
//
//   1. ONE transaction: every line of the document closed (bflag3 "S"), the
//      till record's receipt state "C" and the document marked "not yet
//      printed" (printing/print_state.h); the amounts of its lines (their
//      prezzo, in line order) read inside it
//   2. the print on the printer of the till (printing/drawer_documents.h):
//      nothing is sent for type "2", which still closes its lines; a send
//      that went through whole clears the mark, any other leaves it, so that
//      the trouble panel prints the document again (closing/unprinted_documents.h)
//   3. the outcome handed back, for the screen to tell a print that failed
//
// A failure before the commit keeps nothing: the document stays open, as it
// was. A program stopped at any moment leaves the document wholly open (its
// lines pending, to be taken up again as the same drawer document) or wholly
// closed; its lines never become a sale receipt, and no sale ever gets its
// number (documentoCassettoPendente says what a pending receipt is).

#include "closing/postings.h"
#include "core/db/database.h"
#include "printing/drawer_documents.h"
#include "printing/printer_setup.h"
#include "printing/shop_header.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvella::closing {

// The document of a drawer line's kind (19 withdrawal, 20 deposit, 22
// float); none for any other kind.
std::optional<printing::GenereCassetto> genereDelTipo(int tiporecord);
// The kind of the lines of a document of `genere`.
int tipoDelGenere(printing::GenereCassetto genere);

// Receipt `s` is a pending drawer document: it has lines, every one pending
// and of one drawer kind. None for an empty receipt, a sale receipt, a
// closed one, and a receipt whose lines mix kinds (those are receipts).
std::optional<printing::GenereCassetto> documentoCassettoPendente(db::Database& db,
                                                                  const Scontrino& s);

// What the end of a drawer document needs besides its lines.
struct DatiDocumentoCassetto {
    Scontrino scontrino;                          // its year and number
    int codutente = 0;                            // the till record (its receipt state)
    printing::GenereCassetto genere{};            // which document
    QString operatore;                            // the operator's name as stored (30)
    int nrcassa = 0;                              // the till
    std::optional<printing::DatiAzienda> azienda; // the shop header; none when missing
};

struct EsitoDocumentoCassetto {
    std::vector<std::int64_t> importi; // the lines closed; empty: no document, nothing printed
    printing::Esito stampa;            // the print's outcome (success when nothing was printed)
};

// Step 1 alone: closes the document's lines, saves the state "C" and marks
// the document in one transaction; returns their amounts in line order
// (none: no document, nothing marked). Throws db::Errore, having kept
// nothing.
std::vector<std::int64_t> chiudiDocumentoCassetto(db::Database& db, const DatiDocumentoCassetto& d);

// The amounts of the lines of receipt `s` (their prezzo), in line order:
// from the journal, or from the journal of earlier closings once a fiscal
// closing has moved the document there.
std::vector<std::int64_t> importiDocumento(db::Database& db, const Scontrino& s);

// Step 2 alone: the document of `importi` printed on `stampante`, and what
// became of it in its mark (a failure to record it is written to the log).
printing::Esito inviaDocumentoCassetto(db::Database& db, const DatiDocumentoCassetto& d,
                                       const std::vector<std::int64_t>& importi,
                                       const printing::Stampante& stampante);

// Steps 1 to 3 on `stampante` (its largScontrino is the document's width).
EsitoDocumentoCassetto chiudiEStampaDocumentoCassetto(db::Database& db,
                                                      const DatiDocumentoCassetto& d,
                                                      const printing::Stampante& stampante);

} // namespace orvella::closing
