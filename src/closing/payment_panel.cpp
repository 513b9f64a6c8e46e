// The payment panel of the sales screen and the quick tender keys: CONTANTI,
// TICKET, ALTRI PAGAMENTI on the home panel; the tender keys, Torna Indietro,
// ANNULLA PAGAMENTI and Stampa Scontrino (the closing of a receipt).
//
// The payment lives in the captions of tot2w, bancow, cartew, ticketw,
// riticketw, contaw and restow; azzeraScontrino empties them for each new
// receipt, caltot writes the total into tot2w.

#include "sales/sales_screen.h"

namespace orvella {

void ven02c::contw_Click() {
    // Not built yet: the total test, then the closing in notes and coins.
}

void ven02c::tickw_Click() {
    // Not built yet: the total test, meal tickets, the rest in notes and
    // coins, the closing.
}

void ven02c::pagam_Click() {
    // Not built yet: the total test, then mostraPagamento, Invio disabled and
    // "T O T A L E" on the customer display.
}

void ven02c::pagBan_Click() {
    // Not built yet: the debit-card amount.
}

void ven02c::pagCar_Click() {
    // Not built yet: the credit-card amount.
}

void ven02c::pagTic_Click() {
    // Not built yet: the meal-ticket amount (NUMEROxVALORE).
}

void ven02c::pagRitick_Click() {
    // Not built yet: the returned-ticket amount.
}

void ven02c::pagCon_Click() {
    // Not built yet: the notes-and-coins amount.
}

void ven02c::Command2_Click() {
    // Not built yet: back to the home panel (mostraHome), Invio enabled.
}

void ven02c::annPag_Click() {
    // Not built yet: every tender amount back to 0,00 after the question.
}

void ven02c::stampa_Click() {
    // Not built yet: the closing of the receipt: the total and tender lines
    // through movim, the postings, the print, the lines closed, cal_saldo and
    // nuovoScontrino, in one transaction before the print.
}

} // namespace orvella
