// The price lookup: VISUALIZZA PREZZO opens the frame visualizza; a code
// found opens the article screen art15 on it.

#include "sales/sales_screen.h"

namespace orvella {

void ven02c::articolo_Click() {
    if (!permesso(vendite::Permesso::articoli))
        return;
    mostraPrezzo();
}

void ven02c::riceanw_KeyPress(int& KeyAscii) {
    // Not built yet: Enter runs the lookup as "Ricerca" does.
    (void)KeyAscii;
}

void ven02c::Command3_Click() {
    // Not built yet: the lookup of the code in riceanw among the articles.
}

void ven02c::Command4_Click() {
    chiudiRiquadro();
}

} // namespace orvella
