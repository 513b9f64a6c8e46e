// The stock update after a closed sale: called once by the closing of a
// receipt, with `movimenti` holding every line of the receipt.

#include "sales/stock_update.h"

#include "screens/sales/sales_screen.h"

#include <vector>

namespace orvella {

void ven02c::aggiornaGiacenze() {
    movimenti->requery();
    sales::aggiornaGiacenze(*db_, *movimenti);
}

} // namespace orvella
