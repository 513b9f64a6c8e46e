// The loyalty card on the receipt: attaching a card (associaTessera), the
// card frame Frame3 (VISUALIZZA CLIENTI, Ricerca, Annulla).

#include "sales/journal.h"
#include "sales/sales_screen.h"

namespace orvella {

void ven02c::associaTessera(const QString& tessera) {
    tesseraScontrino = tessera;
    // The card goes into the lines the receipt already has (the lines to come
    // get it from movim): a reload takes it back from any line, so a card
    // attached after the first line is not lost. The stored lines of a closed
    // receipt on view are never changed.
    if (!vistaUltimo && !tesseraScontrino.vuoto())
        vendite::scriviTessera(*db_, ScontrinoCorrente.bnumer, ImpostazioniCassa.bannoc,
                               tesseraScontrino.testo());
    // Not built yet: the card's customer in `clienti`: stampaNomeCliente, the
    // customer's percent discount on the subtotal, and parteCliente
    // (" - Cliente: " + cognome + " " + nome).
    aggiornaCaption();
}

void ven02c::cliente_Click() {
    if (!permesso(vendite::Permesso::clienti))
        return;
    mostraTessera();
}

void ven02c::Command5_Click() {
    // Not built yet: the card search ("Ricerca") over the customer list, which
    // opens the customer screen cli01 on the customer found.
}

void ven02c::tessw_KeyPress(int& KeyAscii) {
    // Not built yet: Enter runs the card search as "Ricerca" does.
    (void)KeyAscii;
}

void ven02c::Command6_Click() {
    chiudiRiquadro();
}

} // namespace orvella
