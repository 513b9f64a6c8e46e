#pragma once
// The sale pass that both serial receipts and the command-file receipt share:
// each line of a sale kind (department sale 2, article sale 3, article
// discounts 6 and 7) becomes one sale, void, return or line discount, by its
// price and quantity:
//
//   price >= 0 and quantity > 0          a sale
//   otherwise, price > 0                 a void of an article that the
//                                        receipt sold before it, or else a
//                                        return of one that it did not
//   otherwise                            a line discount (offers, price 0)
//
// The void check works in whole cents over the receipt's own lines: a line
// is a void only when earlier sale lines of the same kind, code and price
// still hold the quantity it takes back (what earlier voids took is no longer
// there); every other such line is a return. A printer refuses a void of an
// article it has not sold, which would leave the receipt stuck.
//
// A redeemed deposit voucher (kind 21) counts in the receipt's total, so it
// goes to the printer in the same pass, in its place among the lines: a
// voucher that lowers the total is a line discount of its amount with its
// text, one that raises it is a sale of its amount; the printer's sum then
// equals the receipt's total and its tenders.

#include "printing/receipt_snapshot.h"

#include <vector>

namespace orvella::printing {

enum class FormaRiga { Vendita, Storno, Reso, Sconto };

struct RigaVendita {
    const RigaScontrino* riga = nullptr;
    FormaRiga forma = FormaRiga::Vendita;
    std::int64_t importo = 0; // sale, void, return: the unit price; discount: its amount (>= 0)
    double quantita = 0;      // the line's quantity (a voucher's sale: 1)
};

std::vector<RigaVendita> passaggioVendite(const IstantaneaScontrino& scontrino);

// Whether a line of this kind is sent in the sale pass.
bool tipoDiVendita(int tiporecord);

} // namespace orvella::printing
