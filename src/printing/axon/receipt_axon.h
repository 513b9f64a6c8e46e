#pragma once
// The fiscal receipt in the AXON command file (documentoAXON, the receipt
// writer of printer type "3", sent through receipt_printer.h),
// as its records in order:
//   W/
//   the sale pass (receipt_lines.h): 3/S/ sales, 3/V/ voids, 3/R/ returns and
//     line discounts 4/<amount>/<text>//4/0/1
//   every kind-4 discount, then every kind-5 one: 4/<amount>/<text>//4/1/1
//   j/OPERATORE: <20>/CASSA NUM. <till>/RIFERIMENTO NUM. <number>///////0
//   with a card whose customer is known: 32 dashes, surname and name (when
//     the customer wants them), TESSERA, PUNTI AD OGGI, PUNTI SCONTRINO and
//     SALDO PUNTI, each a printed line 7/1/1/
//   the first line of each tender: 5/5/ meal tickets, 5/4/ credit card,
//     5/3/ debit card, 5/1/ notes and coins, each <amount>////

#include "printing/axon/axon_records.h"
#include "printing/receipt_snapshot.h"

#include <QList>

namespace orvella::printing {

QList<axon::Record> documentoAXON(const IstantaneaScontrino& scontrino);

} // namespace orvella::printing
