// Discounts on the sales screen: the article discount keys of the home panel
// (scontoPerc1, scontoVal1: right sconto_articoli), the subtotal discount keys
// of Frame4 (scontoPerc2, scontoVal2: right sconto_totale), and the subtotal
// percent discount that movim recomputes after every line.
//
// Each key checks its right only when it gives a discount (taking it back
// needs none); refused: the key released, the code box emptied, the focus to
// the code box.

#include "sales/sales_screen.h"

namespace orvella {

void ven02c::scontoPerc1_Click() {
    // Not built yet: the percent discount on the last article.
}

void ven02c::scontoVal1_Click() {
    // Not built yet: the value discount on the last article.
}

void ven02c::scontoPerc2_Click() {
    // Not built yet: the percent discount on the subtotal.
}

void ven02c::scontoVal2_Click() {
    // Not built yet: the value discount on the subtotal.
}

void ven02c::ricalcolaScontoPerc() {
    // Not built yet: the receipt's subtotal percent discount line recomputed
    // from its sale lines and percentualeSconto; then caltot and vedo.
}

void ven02c::scontoPercTotale(const QString& descrizione, const QString& codice) {
    // Not built yet: a percent discount line on the subtotal with this
    // description and code, written through movim.
    (void)descrizione;
    (void)codice;
}

} // namespace orvella
