// The drawer documents of the sales screen: PRELIEVO, VERSAMENTO and FONDO
// CASSA (modes whose amounts Invio turns into journal lines), the withdrawal
// description box prelw, and APRI CASSETTO.
//
// Rights (sales::Permesso): prelievo, versamento, fondoCassa only when the
// mode begins, after the refusal with a receipt open (refused: the key
// released); apriCassetto first (refused: focus to the code box).

#include "screens/sales/sales_screen.h"
#include "screens/shared/keyboard.h"

namespace orvella {

void ven02c::prelievo_Click() {
    // Not built yet: the withdrawal mode begins or ends.
}

void ven02c::versamento_Click() {
    // Not built yet: the deposit mode begins or ends.
}

void ven02c::fondo_Click() {
    // Not built yet: the float mode begins or ends.
}

void ven02c::apri_Click() {
    if (!permessoOFocus(sales::Permesso::apriCassetto))
        return;
    // Not built yet: the drawer opened through the printer (types "1", "3").
    focusCodice();
}

void ven02c::prelw_Click() {
    // The full on-screen keyboard types the description (slot 7).
    apriTastiera(7, this);
}

void ven02c::prelw_KeyDown(int& KeyCode, int Shift) {
    // Not built yet: Enter writes the withdrawal line with the typed text,
    // Esc drops it; both close the frame.
    (void)KeyCode;
    (void)Shift;
}

} // namespace orvella
