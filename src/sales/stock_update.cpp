// The stock update after a closed sale: called once by the closing of a
// receipt, with `movimenti` holding every line of the receipt.

#include "sales/sales_screen.h"

namespace orvella {

void ven02c::aggiornaGiacenze() {
    // Not built yet: every article line adds its quantity to the article's
    // qtaUscita and recomputes giacenza; every redeemed deposit voucher's
    // article row is deleted. It takes part in the closing's transaction.
}

} // namespace orvella
