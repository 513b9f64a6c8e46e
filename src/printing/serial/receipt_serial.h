#pragma once
// The fiscal receipt on the serial printers, as the list of command strings
// that go out, each one write:
//
// documentoXONXOFFc, the receipt writer of type "1" (XON/XOFF CUSTOM):
//   1. the sale pass (receipt_lines.h)
//   2. every percent discount on the subtotal (kind 4), then every value
//      discount (kind 5): =<amount>H4M
//   3. five comment lines: 32 dashes, "OPERATORE: " and the first 20
//      characters of the operator's stored name, "CASSA NUM. " and the till,
//      "RIFERIMENTO NUM. " and the receipt number, 32 dashes
//   4. with a card whose customer is known: surname and name (when the
//      customer wants them), "TESSERA: " and the card, "PUNTI AD OGGI: ",
//      "PUNTI SCONTRINO: ", "SALDO PUNTI: ", 32 dashes
//   5. the first line of each tender: meal tickets H4T, credit card H3T,
//      debit card H1T, notes and coins H1T
//   6. with a ticket-change line (kind 23): a non-fiscal document "j" ... "J"
//      with "Resto Ticket" and its amount on the receipt width
// documentoXONXOFF, the receipt writer of type "4" (plain XON/XOFF): steps 1, 2 and 5, every tender
//   with H1T.
//
// A receipt without lines is no commands at all. The change (kind 18) and the
// total (kind 13) send nothing. The receipt goes out through the printer
// dispatch (receipt_printer.h).

#include "printing/receipt_snapshot.h"

#include <QByteArray>
#include <QList>

namespace orvella::printing {

QList<QByteArray> documentoXONXOFFc(const IstantaneaScontrino& scontrino);
QList<QByteArray> documentoXONXOFF(const IstantaneaScontrino& scontrino);

} // namespace orvella::printing
