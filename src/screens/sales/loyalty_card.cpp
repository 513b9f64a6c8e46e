// The loyalty card on the receipt: attaching a card (associaTessera), the
// card frame Frame3 (VISUALIZZA CLIENTI, Ricerca, Annulla).
//
// The card's customer comes from the customer list the screen read when it
// opened (clienti, by surname and name): a customer added meanwhile is
// attached without name, print flag or discount until the screen opens again.

#include "closing/discounts.h"
#include "core/db/schema_names.h"
#include "core/format/format.h"
#include "platform/forms/form.h"
#include "sales/journal.h"
#include "screens/customers/customer_detail_screen.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

namespace c = db::clienti;

const QString msgTesseraVuota =
    QStringLiteral("Qui devi inserire il codice Tessera del cliente...");
const QString msgNessunCliente = QStringLiteral("ATTENZIONE!!! Nessun cliente trovato...");
const QString msgClienteNonTrovato = QStringLiteral("ATTENZIONE!!! Cliente non trovato...");

} // namespace

void ven02c::associaTessera(const QString& tessera) {
    inCorso.tesseraScontrino = tessera;
    // The card goes into the lines the receipt already has (the lines to come
    // get it from movim): a reload takes it back from any line, so a card
    // attached after the first line is not lost. The stored lines of a closed
    // receipt on view are never changed.
    if (!inCorso.vistaUltimo && !inCorso.tesseraScontrino.vuoto())
        sales::scriviTessera(*db_, records::ScontrinoCorrente.bnumer,
                             records::ScontrinoCorrente.bannoc, inCorso.tesseraScontrino.testo());
    inCorso.parteCliente.clear();
    if (inCorso.tesseraScontrino.vuoto()) {
        aggiornaCaption();
        return;
    }

    const bool trovato = clienti->findFirst("tessera = ?", {inCorso.tesseraScontrino.testo()});
    if (trovato)
        inCorso.stampaNomeCliente = clienti->testo(c::sel) == QLatin1String("S");
    const double sconto = trovato ? clienti->reale(c::sconto) : 0;
    if (!inCorso.vistaUltimo) {
        if (sconto > 0) {
            inCorso.percentualeSconto = sconto;
            if (esisteScontoPerc())
                ricalcolaScontoPerc();
            else
                scontoPercTotale(closing::descrizioneScontoCliente, closing::codiceScontoCliente);
            inCorso.scontoPercTotaleAttivo = true;
            tot2w->setCaption(totcow->text());
            scontoPerc2->setEnabled(false);
        } else {
            // A card whose customer brings no discount: the receipt does not
            // keep the discount of the customer of an earlier card.
            togliScontoCliente();
        }
    }
    if (trovato)
        inCorso.parteCliente = QStringLiteral(" - Cliente: ") + clienti->testo(c::cognome) +
                               QStringLiteral(" ") + clienti->testo(c::nome);
    aggiornaCaption();
}

bool ven02c::esisteScontoPerc() {
    return rigaScontoTotale().has_value();
}

void ven02c::togliScontoCliente() {
    if (closing::togliScontoCliente(*db_, records::ScontrinoCorrente.bnumer,
                                    records::ScontrinoCorrente.bannoc) == 0)
        return;
    rinumeraRighe();
    if (records::ScontrinoCorrente.bns == 0) {
        // The customer's line was the receipt's only line.
        records::ScontrinoCorrente.statoscontrino = "C";
        salvaStatoScontrino();
    }
    aggiornaGriglia();
    caltot();
    if (!esisteScontoPerc()) {
        inCorso.scontoPercTotaleAttivo = false;
        inCorso.percentualeSconto = 0;
        scontoPerc2->setEnabled(true);
    }
}

void ven02c::cliente_Click() {
    if (!permesso(sales::Permesso::clienti))
        return;
    mostraTessera();
}

void ven02c::Command5_Click() {
    cercaTessera(false);
}

void ven02c::tessw_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13)
        return;
    KeyAscii = 0;
    cercaTessera(true);
}

void ven02c::cercaTessera(bool daInvio) {
    QString testo = tessw->text().trimmed();
    testo.replace(u'A', u'0');
    tessw->setText(testo);
    if (testo.isEmpty() || testo.size() > 13) {
        ShowMsg(msgTesseraVuota, vbInformation, this);
        return;
    }
    // The first customer, by surname and name, whose card holds the text
    // anywhere; the text matches as typed ("*" and "?" are those characters).
    if (!clienti->findFirst("instr(tessera, ?) > 0", {testo})) {
        ShowMsg(daInvio ? msgClienteNonTrovato : msgNessunCliente, vbCritical, this);
        return;
    }
    records::SelezioneCorrente.codcliente = static_cast<int>(clienti->intero(c::codcliente));
    tessw->clear();
    mostraFunzioni();
    focusCodice();
    // The customer screen opens on that customer, not modal, and comes back
    // here. The card is not attached to the receipt.
    cli01& schedaCliente = forms::schermo<cli01>();
    schedaCliente.setChiamante(this);
    schedaCliente.show();
}

void ven02c::Command6_Click() {
    chiudiRiquadro();
}

} // namespace orvella
