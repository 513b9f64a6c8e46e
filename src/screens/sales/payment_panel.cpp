// The payment panel of the sales screen and the quick tender keys: CONTANTI,
// TICKET, ALTRI PAGAMENTI on the home panel; the tender keys, Torna Indietro
// and ANNULLA PAGAMENTI. (Stampa Scontrino, the close: receipt_closing.cpp.)
//
// The payment lives in the captions of tot2w, bancow, cartew, ticketw,
// riticketw, contaw and restow: azzeraScontrino empties them for each new
// receipt, caltot writes the total into tot2w (and totcow, the total every
// key here reads). restow shows the change as tenders.h defines it (what the
// close will record), below 0 what is still to pay; rw on the home panel
// copies it.

#include "closing/tenders.h"
#include "core/format/format.h"
#include "printing/customer_display.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"
#include "shell/till.h"

namespace orvella {

namespace {

const QString msgFormatoTicket =
    QStringLiteral("ATTENZIONE!!! Inserire prima l'importo nel formato NUMEROxVALORE...");
const QString msgAnnullaPagamenti =
    QStringLiteral("Sei sicuro di voler annullare tutti i pagamenti?");

// An amount as a caption or box shows it; an empty (or unreadable) text is 0.
std::int64_t importo(const QString& testo) {
    return format::importoItaliano(testo).value_or(0);
}

} // namespace

// ------------------------------------------------------------- the amounts

closing::Pagamento ven02c::leggiPagamento() {
    closing::Pagamento p;
    p.totale = importo(totcow->text());
    p.bancomat = importo(bancow->caption());
    p.carte = importo(cartew->caption());
    p.tickets = importo(ticketw->caption());
    p.rientroTicket = importo(riticketw->caption());
    p.contanti = importo(contaw->caption());
    return p;
}

void ven02c::zeroNeiVuoti() {
    for (forms::MyCommandButton* k : {bancow, cartew, ticketw, riticketw, contaw})
        if (k->caption().isEmpty())
            k->setCaption(QStringLiteral("0"));
}

bool ven02c::totaleNullo() {
    if (importo(totcow->text()) != 0)
        return false;
    ShowMsg(closing::msgTotaleNullo, vbCritical, this);
    eanw->clear();
    focusCodice();
    return true;
}

bool ven02c::pagaCon(forms::MyCommandButton* caption) {
    const bool biglietti = caption == ticketw || caption == riticketw;
    const QString testo = eanw->text().trimmed();
    std::int64_t nuovo = 0;
    if (testo.isEmpty() && biglietti) {
        // Tickets never pay the rest by themselves.
        ShowMsg(msgFormatoTicket, vbCritical, this);
        focusCodice();
        return false;
    }
    if (testo.isEmpty()) {
        // The key takes over what is still due; not when that is 0 or less.
        zeroNeiVuoti();
        const closing::Pagamento p = leggiPagamento();
        const auto delResto = closing::importoDelResto(importo(caption->caption()), p);
        for (forms::MyCommandButton* k : {bancow, cartew, ticketw, riticketw, contaw})
            k->setCaption(format::testoImporto(importo(k->caption())));
        if (!delResto) {
            eanw->clear();
            focusCodice();
            return false;
        }
        nuovo = *delResto;
    } else {
        // One ticket of the typed value unless NUMEROxVALORE was typed.
        if (biglietti && !testo.contains(QLatin1Char('X'), Qt::CaseInsensitive))
            eanw->setText(QStringLiteral("1X") + testo);
        controllaImporto(true);
        const auto letto = format::importoItaliano(eanw->text());
        if (eanw->text().isEmpty() || !letto || *letto <= 0) {
            eanw->clear();
            focusCodice();
            return false;
        }
        nuovo = *letto;
    }

    // The common update: the new amount replaces the key's earlier one.
    if (totcow->text().isEmpty())
        totcow->setText(QStringLiteral("0"));
    zeroNeiVuoti();
    caption->setCaption(format::testoImporto(nuovo));
    const closing::Pagamento p = leggiPagamento();
    records::ScontrinoCorrente.pagContanti = p.contanti;
    records::ScontrinoCorrente.pagBancomat = p.bancomat;
    records::ScontrinoCorrente.pagCarte = p.carte;
    records::ScontrinoCorrente.pagTickets = p.tickets;
    restow->setCaption(format::testoImporto(closing::resto(p)));
    rw->setText(restow->caption());
    eanw->clear();
    focusCodice();
    return true;
}

// ------------------------------------------------------- the home panel

void ven02c::contw_Click() {
    if (totaleNullo())
        return;
    pagaEChiudi(statoPagamento());
}

void ven02c::tickw_Click() {
    if (totaleNullo())
        return;
    const StatoPagamento prima = statoPagamento();
    // A ticket amount refused (or not typed) stops here: the receipt is not
    // closed in notes and coins instead.
    if (!pagaCon(ticketw))
        return;
    // Notes and coins for what the tickets leave due; nothing when they cover it.
    pagaCon(contaw);
    pagaEChiudi(prima);
}

void ven02c::pagam_Click() {
    if (totaleNullo())
        return;
    mostraPagamento();
    focusCodice();
    ci->setEnabled(false);
    printing::aggiornaDisplay(shell::stampanteCassa(), QStringLiteral("T O T A L E"),
                              importo(totcow->text()));
}

// ------------------------------------------------------ the payment panel

void ven02c::pagBan_Click() {
    pagaCon(bancow);
}

void ven02c::pagCar_Click() {
    pagaCon(cartew);
}

void ven02c::pagTic_Click() {
    pagaCon(ticketw);
}

void ven02c::pagRitick_Click() {
    pagaCon(riticketw);
}

void ven02c::pagCon_Click() {
    pagaCon(contaw);
}

void ven02c::Command2_Click() {
    // The amounts stay for the next ALTRI PAGAMENTI.
    mostraHome();
    ci->setEnabled(true);
    focusCodice();
}

void ven02c::annPag_Click() {
    if (ShowMsg(msgAnnullaPagamenti, vbYesNo + vbQuestion + vbDefaultButton2, this) == vbYes) {
        const std::int64_t totale = importo(tot2w->caption());
        tot2w->setCaption(format::testoImporto(totale));
        for (forms::MyCommandButton* k : {bancow, cartew, ticketw, riticketw, contaw})
            k->setCaption(format::testoImporto(0));
        restow->setCaption(format::testoImporto(-totale));
    }
    eanw->clear();
    focusCodice();
}

} // namespace orvella
