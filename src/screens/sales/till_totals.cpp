// The till totals (till_totals.h), and on the sales screen: cal_saldo,
// VISUALIZZA TOTALI and Chiudi of the totals frame.

#include "closing/till_totals.h"

#include "core/format/format.h"
#include "screens/sales/sales_screen.h"

#include <string>

namespace orvella {

// ------------------------------------------------------------ the screen

void ven02c::cal_saldo() {
    const closing::TotaliCassa t = closing::ricalcolaTotali(*db_, records::ImpostazioniCassa.bannoc,
                                                            records::ImpostazioniCassa.codutente,
                                                            records::ImpostazioniCassa.nrcassa);
    const std::pair<forms::TextBox*, std::int64_t> caselle[] = {
        {apw, t.apertura},       {accontow, t.acconti}, {versamentow, t.versamenti},
        {prw, t.prelievi},       {caw, t.carte},        {baw, t.bancomat},
        {cow, t.contanti},       {tiw, t.tickets},      {retw, t.restoTicket},
        {ritw, t.rientroTicket}, {saw, t.saldo()}};
    // Most totals stay as they were after a sale: a box is written only
    // when its text changes.
    for (const auto& [casella, importo] : caselle) {
        const QString testo = format::testoImporto(importo);
        if (casella->text() != testo)
            casella->setText(testo);
    }
}

void ven02c::totale_Click() {
    // The totals are recomputed (and stored) before the right is asked for.
    cal_saldo();
    if (!permessoOFocus(sales::Permesso::visualizzaTotali))
        return;
    mostraTotali();
}

void ven02c::Command1_Click() {
    chiudiRiquadro();
}

} // namespace orvella
