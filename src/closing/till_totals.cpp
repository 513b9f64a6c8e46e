// The till totals on the sales screen: cal_saldo, VISUALIZZA TOTALI and
// Chiudi of the totals frame.

#include "closing/till_totals.h"

#include "sales/sales_screen.h"

namespace orvella {

void ven02c::cal_saldo() {
    // Not built yet: the till totals recomputed from the journal into the
    // `totali` row of this till (ImpostazioniCassa.nrcassa) and into the
    // boxes of totax. For now nothing is recomputed.
}

void ven02c::totale_Click() {
    // The totals are recomputed (and stored) before the right is asked for.
    cal_saldo();
    if (!permessoOFocus(vendite::Permesso::visualizzaTotali))
        return;
    mostraTotali();
}

void ven02c::Command1_Click() {
    chiudiRiquadro();
}

} // namespace orvella
