#pragma once
// The lines that close a receipt: the total, then one line per means of
// payment, then the change, in this order (each only when it applies):
//
//   13 TOTALE        the receipt total, when it is not 0
//   14 TICKETS       the meal tickets; the total only, when they pay more than
//   23 RESTICK         it without notes and coins, their excess as ticket change
//   24 RIETICK       the returned tickets, with a meal-ticket line of the same
//   14 TICKETS         amount (or, paying more than the total without notes and
//   23 RESTICK         coins, the ticket change and a meal-ticket line of the total)
//   15 CARTA CRED.   the credit card
//   16 BANCOMAT      the debit card
//   17 CONTANTI      the notes and coins
//   18 RESTO         the change, as tenders.h defines it, when it is above 0
//
// Every amount is whole cents; the change line is the change the panel shows.

#include "closing/tenders.h"
#include "core/records/line_kinds.h"

#include <vector>

namespace orvella::closing {

struct RigaChiusura {
    records::TipoRecord::Etichetta etichetta; // kind, code and text of the line
    std::int64_t importo = 0;                 // cents
};

// The closing lines of a receipt paid with `p` (the total covered).
std::vector<RigaChiusura> righeChiusura(const Pagamento& p);

} // namespace orvella::closing
