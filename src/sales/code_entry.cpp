// Code entry on the sales screen: the code box eanw, the keypad cx, Invio
// (ci), the serial scanner MSComm2, the amount check and the N X P product.
//
// Not built yet: every handler below is empty and waits for the code entry.

#include "sales/sales_screen.h"

namespace orvella {

void ven02c::eanw_KeyPress(int& KeyAscii) {
    // Not built yet: the box trimmed at every key; Enter turns its text into a
    // card attached to the receipt or an article sold (quantity before an X,
    // the code padded to 13 characters, looked up, carica).
    (void)KeyAscii;
}

void ven02c::eanw_Click() {
    // Not built yet: a tap empties the box.
}

void ven02c::eanw_GotFocus() {
    // Not built yet: the caret after the last character.
}

void ven02c::cx_Click(int Index) {
    // Not built yet: the keypad appends X, a digit, 00 or "," to the box;
    // canc empties it.
    (void)Index;
}

void ven02c::ci_Click() {
    // Not built yet: Invio: the amounts of the drawer modes, the N X P
    // product, otherwise Enter in the code box.
}

void ven02c::MSComm2_OnComm() {
    // Not built yet: a read of the serial scanner (a code ended by CR) goes to
    // the card frame, the price frame or the code box.
}

void ven02c::controllaImporto(bool centesimi) {
    // Not built yet: the amount check of the code box (the cents rule when
    // `centesimi`); on return the box holds an amount above 0 or is empty.
    (void)centesimi;
}

void ven02c::M_X() {
    // Not built yet: the N X P product left in the code box.
}

} // namespace orvella
