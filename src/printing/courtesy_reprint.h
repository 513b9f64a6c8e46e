#pragma once
// The non-fiscal copy of a stored receipt (the receipt viewer's RISTAMPA), on
// printer types "1" and "3"; the other types have none. It is laid out on 32
// columns whatever the receipt width, carries no fiscal command, date, card
// or drawer opening, and changes nothing: the same receipt prints the same
// copy any number of times.
//
// Type "1" (documentoRistampaXONXOFFc), each line one command string:
//   j
//   the shop header on 32 columns (shop_header.h), "EURO" included
//   per line of a sale or discount kind (below 10), in the receipt's order:
//     with a quantity above 1 a quantity line "3  X      1,20" (the quantity,
//       two blanks, X, six blanks, the unit price)
//     the description's first 20 characters, blanks and the line's amount
//       ending in column 32: "ACQUA NATURALE              3,60"
//   32 dashes
//   "OPERATORE: " and the operator's name (trimmed, 21 characters; "--------"
//   when no operator has the line's code), "CASSA NUM. " and numcassa,
//   "RIFERIMENTO NUM. " and bnumer, all from the receipt's first line
//   32 dashes
//   the first line of each kind the receipt has, in this order: 13
//   "T O T A L E", 14 "TICKET", 15 "CARTA", 16 "BANCOMAT", 17 "CONTANTI",
//   18 "RESTO", with blanks and its amount ending in column 32
//   "N. PEZZI " and the pieces
//   J
// Type "3" (documentoRistampaAXON), one printed-line record each:
//   7/1/2/ the company name, 7/1/1/ the address, 7/1/1/ the town and province
//   (the header's texts on 32 columns: no telephone), 7/1/1/    PARTITA IVA
//   ..., the dotted line 7/1/1/-- - - - - - - -- - - - - - - --, 7/1/1/ 28
//   blanks and EURO
//   per item: 7/1/1/ a blank and the quantity line; 7/1/1/ the description line
//   the dotted line
//   7/1/2/T O T A L E, blanks, "€ " and the amount ending in column 32; the
//   tenders and the change as 7/1/1/ lines
//   7/1/1/NUMERO PEZZI and the pieces
//   7/1/3/ and eight "- " (16 characters, a blank at the end)
//   7/1/1/ANNOTAZIONE RICEVUTA, then the operator, CASSA NUM. and
//   RIFERIMENTO NUM. lines, these from the last total or tender line printed
//   (the first line when there is none)
//   7/1/3/ and the eight "- " again
//   m/
//
// Amounts "#,###,##0.00" (a discount -1,50); an amount too wide for its line
// follows its text without a blank. The pieces start at 0 and each item adds
// its quantity, the sum taken to a whole number after each addition with an
// exact half going to the even neighbour (0,5 gives 0, 2,5 gives 2; two lines
// of 1,5 give 2, then 4). Quantity, till and number print as stored (2, 1,5),
// nothing when empty. Every text goes through the encoder of its protocol: a
// double quote prints as a blank on the serial printer and stays in the
// command file, where a "/" is a blank. A receipt without lines is nothing
// to send.

#include "printing/axon/axon_records.h"
#include "printing/outcome.h"
#include "printing/printer_setup.h"
#include "printing/shop_header.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvella::printing {

// One stored line of the receipt (movimenti or venmo).
struct RigaRistampa {
    int tiporecord = 0;
    double quantita = 0;
    std::int64_t prezzo = 0; // unit price; the amount of a total or tender line
    std::int64_t totrig = 0; // the line's amount
    QString descrizione;     // as stored
    // The name (commessi.dsccommesso) of the line's operator; none when no
    // operator has its code.
    std::optional<QString> operatore;
    std::optional<double> numcassa; // none when empty
    std::optional<double> bnumer;
};

struct RistampaScontrino {
    std::vector<RigaRistampa> righe;    // in the receipt's order
    std::optional<DatiAzienda> azienda; // none when utenti has no row 1
};

QList<QByteArray> documentoRistampaXONXOFFc(const RistampaScontrino& ristampa);
QList<axon::Record> documentoRistampaAXON(const RistampaScontrino& ristampa);

// The copy on `stampante`, built for its type ("1", "3") and sent by the
// printer dispatch (printer_dispatch.h); every other type sends nothing and is
// DocumentoNonPrevisto.
Esito ristampaCortesia(const Stampante& stampante, const RistampaScontrino& ristampa);

} // namespace orvella::printing
