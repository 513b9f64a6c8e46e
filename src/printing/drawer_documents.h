#pragma once
// The drawer documents of the sales screen, a withdrawal (PRELIEVO), a deposit
// (VERSAMENTO) or the opening float (FONDO CASSA), each made of the amounts of
// its journal lines, and the drawer opening (APRI CASSETTO), by printer type.
//
// Type "1" (XON/XOFF CUSTOM): a non-fiscal document on the receipt width W,
// each line one command string:
//   j
//   the shop header on W (shop_header.h)
//   "PRELIEVO CONTANTI", "VERSAMENTO CONTANTI" or "FONDO CASSA"
//   per line "CONTANTI", blanks and the amount, W characters in all:
//     "CONTANTI                   25,50"@ on 32 columns
//   32 dashes, whatever W
//   "OPERATORE: " and the operator's name as stored, 30 characters with its
//     blanks
//   "CASSA NUM. " and the till, "RIFERIMENTO NUM. " and the document's number
//   32 dashes
//   "T O T A L E", blanks and the total, W characters in all
//   J
// Type "4" (plain XON/XOFF): one command string, 11M for a withdrawal and 10M
//   for a deposit or a float, then <cents>H1T per line, then "=":
//   10M2550H1T1050H1T=
// Type "3" (AXON): 6/1 for a withdrawal and 6/0 for a deposit or a float;
//   5/1/<amount>//// per line (25.5, 50); j/Operatore: <the first 20
//   characters of the stored name>/Cassa num. <till>/////0; 5/1/0////
// The drawer opening: "a" on type "1", the single record q/2 on type "3".
//
// The typed description of a withdrawal is printed on none of them. Amounts
// are whole cents; the total is their exact sum. A document without lines is
// nothing to send. A W too small for an amount line or the total line (8 or 11
// characters and the amount) is not printed cut or shifted: the document is
// not built, nothing is sent, and the outcome (RigaTroppoLarga) says which
// width the line needs.
//
// Nothing here touches the journal: the caller marks the document's lines
// closed (bflag3 "S") in one transaction before it prints, whatever the
// outcome, so that a document never comes back as the open receipt.
//
//   printing::DocumentoCassetto d{.importi = {2550, 1050},
//                               .operatore = OperatoreCorrente.dsccommesso.riempito(),
//                               .nrcassa = ImpostazioniCassa.nrcassa, .bnumer = numero,
//                               .largScontrino = ImpostazioniCassa.largScontrino,
//                               .azienda = azienda};
//   const printing::Esito esito = printing::stampaDocumentoCassetto(
//       stampante, printing::GenereCassetto::Versamento, d);

#include "printing/axon/axon_records.h"
#include "printing/outcome.h"
#include "printing/printer_dispatch.h"
#include "printing/printer_setup.h"
#include "printing/shop_header.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvella::printing {

enum class GenereCassetto { Prelievo, Versamento, FondoCassa };

struct DocumentoCassetto {
    std::vector<std::int64_t> importi;  // each line's amount (prezzo), in line order
    QString operatore;                  // the operator's name as stored (30 characters)
    int nrcassa = 0;                    // the till
    int bnumer = 0;                     // the document's number
    int largScontrino = 0;              // characters of a printed line (type "1")
    std::optional<DatiAzienda> azienda; // the shop header's company (type "1"); none when missing
};

// The type "1" document, or, when a line does not fit W, no commands and the
// outcome that says so.
ComandiSeriali documentoCassettoXONXOFFc(GenereCassetto genere, const DocumentoCassetto& d);
QList<QByteArray> documentoCassettoXONXOFF(GenereCassetto genere, const DocumentoCassetto& d);
QList<axon::Record> documentoCassettoAXON(GenereCassetto genere, const DocumentoCassetto& d);

QList<QByteArray> comandiApriCassettoXONXOFFc();
QList<axon::Record> recordApriCassettoAXON();

// The document of `genere` on `stampante`, built for its type ("1", "3", "4")
// and sent by the printer dispatch (printer_dispatch.h); type "2" (EPSON FP81)
// sends nothing and succeeds; any other value sends nothing and is
// DocumentoNonPrevisto.
Esito stampaDocumentoCassetto(const Stampante& stampante, GenereCassetto genere,
                              const DocumentoCassetto& d);
// The drawer opening on `stampante`, by its type ("1", "3"); every other type, "2" and "4"
// among them, sends nothing and is DocumentoNonPrevisto.
Esito apriCassetto(const Stampante& stampante);

} // namespace orvella::printing
