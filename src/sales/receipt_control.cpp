// Receipt control: ULTIMO SCONTRINO, ANNULLA SCONTRINO, SOSPENDI SCONTRINO,
// RIPETI ULTIMO and the deletion of a line by a click on the grid.
//
// Rights (vendite::Permesso) and where each check comes: annulla_scontrino
// after the refusal with no receipt open and before the question;
// sospendi_scontrino only when the key suspends, after the refusal with no
// receipt open (refused: the key released); cancella_riga after the test of
// the last-receipt view, before the test that a line was clicked (refused:
// focus to the code box).

#include "sales/sales_screen.h"

namespace orvella {

void ven02c::ultSco_Click() {
    // Not built yet: the last receipt of the year on view, and back.
}

void ven02c::annSco_Click() {
    // Not built yet: the annulment of the open receipt.
}

void ven02c::sosSco_Click() {
    // Not built yet: suspending the open receipt, and recalling it.
}

void ven02c::ripUlt_Click() {
    // Not built yet: the last article or department line once more.
}

void ven02c::flex1_Click(int row) {
    // Not built yet: deleting the line clicked (its bns is grid column 9).
    (void)row;
}

} // namespace orvella
