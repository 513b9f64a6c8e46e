// The sale engine of the sales screen: carica turns the entry left in
// RigaCorrente into lines of the open receipt through movim.

#include "sales/sales_screen.h"

namespace orvella {

void ven02c::carica() {
    // Not built yet: the article or department of the entry completes
    // RigaCorrente (description, department, price, weighed price, gift,
    // voucher, offer price); movim writes the line, the offer line follows;
    // then the code box is emptied, RigaCorrente.eanrig blanked and caltot
    // runs.
}

} // namespace orvella
