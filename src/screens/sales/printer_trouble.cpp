// The printer-trouble frame infoFr of the sales screen: GESTIONE PROBLEMI
// opens it, CHIUDI closes it; the force-close of a stuck receipt, the retry
// and the fiscal reprint.

#include "screens/sales/sales_screen.h"

namespace orvella {

void ven02c::info_Click() {
    mostraInfo();
}

void ven02c::Command7_Click() {
    chiudiRiquadro();
}

void ven02c::ristampa_Click() {
    if (!permessoOFocus(sales::Permesso::ristampaScontrino))
        return;
    // Not built yet: the question "Sei sicuro di voler ristampare FISCALMENTE
    // l'ultimo scontrino?", then ultSco_Click, the receipt writer of the
    // printer type and ultSco_Click again.
}

void ven02c::MyButton1_Click() {
    // Not built yet: the force-close of a receipt left open in the printer.
}

void ven02c::MyButton2_Click() {
    // Not built yet: the retry of a receipt not printed.
}

} // namespace orvella
