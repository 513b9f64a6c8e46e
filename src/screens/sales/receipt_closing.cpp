// The close of a receipt: "Stampa Scontrino" (stampa) of the payment panel,
// also run by CONTANTI and TICKET.
//
// One press takes the receipt from open to closed. The payment is checked
// first (a refusal writes nothing). Then, in ONE transaction: the close itself
// (closing/receipt_closing.h: the total and tender lines, the card, the
// points, the stock, the takings, the counters, the closed mark), the till
// totals and the start of the next receipt. Only once that is committed is
// the receipt printed. So a failure
// before the commit (or the program stopped at any moment) leaves the receipt
// open exactly as it was, to be closed again later (the screen is put back as
// it was before the key without writing anything: the failure may be a lock
// that another program holds); and a committed receipt
// is never taken up again, so nothing is ever posted twice. A print that
// could not be sent is told to the operator with its cause and what to do;
// the receipt stays closed and Ristampa fiscale of GESTIONE PROBLEMI prints
// it. The close marks the receipt "not yet printed" in its transaction and
// only a send that goes through whole clears the mark
// (printing/print_state.h): whatever receipts follow, it is told after each
// close, and a till stopped between the two says so at its next start
// (printer_trouble.cpp).

#include "closing/receipt_closing.h"

#include "core/db/transazione.h"
#include "core/format/format.h"
#include "platform/system/clock.h"
#include "printing/receipt_journal.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"
#include "shell/till.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace orvella {

namespace {

const QString msgTotaleNegativo =
    QStringLiteral("ATTENZIONE!!! Il totale dello scontrino non può essere inferiore a 0...");
const QString msgPagamentoInsufficiente =
    QStringLiteral("ATTENZIONE!!! Il totale pagamento è inferiore al totale scontrino...");

// The screen member keeps an int; a receipt's points never come near its limits.
int entroInt(std::int64_t valore) {
    return static_cast<int>(std::clamp<std::int64_t>(valore, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

void ven02c::stampa_Click() {
    pagaEChiudi(statoPagamento());
}

ven02c::StatoPagamento ven02c::statoPagamento() const {
    StatoPagamento stato;
    for (forms::MyCommandButton* k : {tot2w, bancow, cartew, ticketw, riticketw, contaw, restow})
        stato.captions.emplace_back(k, k->caption());
    stato.resto = rw->text();
    return stato;
}

void ven02c::pagaEChiudi(const StatoPagamento& prima) {
    // At most two presses of the Contanti key: a typed amount it refuses is
    // cleared, so the second pays what is due.
    for (int pressioni = 0;; ++pressioni) {
        zeroNeiVuoti();
        const closing::Pagamento p = leggiPagamento();
        tot2w->setCaption(format::testoImporto(p.totale));
        bancow->setCaption(format::testoImporto(p.bancomat));
        cartew->setCaption(format::testoImporto(p.carte));
        ticketw->setCaption(format::testoImporto(p.tickets));
        riticketw->setCaption(format::testoImporto(p.rientroTicket));
        contaw->setCaption(format::testoImporto(p.contanti));
        restow->setCaption(format::testoImporto(closing::resto(p)));

        const QString* rifiuto = nullptr;
        if (p.totale < 0) {
            rifiuto = &msgTotaleNegativo;
        } else if (p.versato() == 0) {
            if (p.totale == 0) {
                rifiuto = &closing::msgTotaleNullo;
            } else if (pressioni < 2) {
                // Nothing tendered: notes and coins, typed or what is due.
                pagCon_Click();
                continue;
            } else {
                focusCodice();
                return;
            }
        } else if (closing::resto(p) < 0) {
            rifiuto = &msgPagamentoInsufficiente;
        }
        if (rifiuto) {
            ShowMsg(*rifiuto, vbCritical, this);
            focusCodice();
            return;
        }
        chiudiScontrino(p, prima);
        return;
    }
}

void ven02c::chiudiScontrino(const closing::Pagamento& p, const StatoPagamento& prima) {
    const closing::DatiChiusura dati{
        .scontrino = {records::ScontrinoCorrente.bannoc, records::ScontrinoCorrente.bnumer},
        .progressivo = records::ScontrinoCorrente.progressivo,
        .codutente = records::ImpostazioniCassa.codutente,
        .operatore = records::OperatoreCorrente.codcommesso,
        .tessera = inCorso.tesseraScontrino.testo(),
        .regola = {records::ScontrinoCorrente.sogliaPunti, puntiDoppi},
        .pagamento = p,
        .adesso = system::adesso()};

    // What a failure before the commit puts back: the screen exactly as it
    // was before the key, restored without writing anything (the database may
    // be the very thing that failed, e.g. locked by another program).
    const records::DatiRigaCorrente rigaPrima = records::RigaCorrente;
    const records::DatiScontrinoCorrente scontrinoPrima = records::ScontrinoCorrente;
    const int clientePrima = records::SelezioneCorrente.codcliente;
    const ScontrinoInCorso inCorsoPrima = inCorso;
    const bool scontabilePrima = rigaScontabile;
    const bool suPagamento = pagamento->isVisible();
    const bool invioPrima = ci->isEnabled();
    struct StatoTasto {
        forms::MyCommandButton* tasto;
        bool premuto, abilitato;
    };
    std::vector<StatoTasto> tasti;
    for (forms::MyCommandButton* k :
         {ultSco, fondo, versamento, prelievo, scontoPerc1, scontoVal1, scontoPerc2, scontoVal2})
        tasti.push_back({k, k->isLatched(), k->isEnabled()});

    closing::EsitoChiusura esito;
    try {
        db::Transazione transazione(*db_);
        esito = closing::chiudiScontrino(db_, dati);
        records::ScontrinoCorrente.bns = esito.bns;
        records::ScontrinoCorrente.ultimoScontrino = dati.scontrino.bnumer;
        records::RigaCorrente.codrep = 0;
        rw->setText(esito.resto > 0 ? format::testoImporto(esito.resto) : QString());
        // The next receipt; its start recomputes the till totals (cal_saldo)
        // from the lines just closed. The screen is laid out once, for it.
        nuovoScontrino();
        transazione.commit();
    } catch (const db::Errore&) {
        // Nothing of the close was kept: the receipt is open as it was.
        records::RigaCorrente = rigaPrima;
        records::ScontrinoCorrente = scontrinoPrima;
        records::SelezioneCorrente.codcliente = clientePrima;
        inCorso = inCorsoPrima;
        rigaScontabile = scontabilePrima;
        forms::proteggi(this, [this] { mostraScontrino(); });
        records::ScontrinoCorrente = scontrinoPrima;
        aggiornaCaption();
        for (const StatoTasto& t : tasti) {
            t.tasto->setLatched(t.premuto);
            t.tasto->setEnabled(t.abilitato);
        }
        for (const auto& [k, testo] : prima.captions)
            k->setCaption(testo);
        rw->setText(prima.resto);
        if (suPagamento)
            mostraPagamento();
        else
            mostraHome();
        ci->setEnabled(invioPrima);
        throw; // the handler's guard tells the operator why, once
    }

    if (esito.punti)
        inCorso.puntiScontrino = entroInt(esito.punti->guadagnati);
    // The print shows the points as they were posted.
    const printing::Esito stampato = printing::stampaScontrinoDaGiornale(
        *db_, shell::stampanteCassa(),
        {.bannoc = dati.scontrino.bannoc,
         .bnumer = dati.scontrino.bnumer,
         .tessera = dati.tessera,
         .puntiScontrino = inCorso.puntiScontrino,
         .puntiRegalo = esito.punti ? entroInt(esito.punti->usati) : inCorso.puntiRegalo,
         .operatore = records::OperatoreCorrente.dsccommesso.riempito(),
         .nrcassa = records::ImpostazioniCassa.nrcassa,
         .codutente = dati.codutente});
    avvisaDopoChiusura({.bannoc = dati.scontrino.bannoc, .bnumer = dati.scontrino.bnumer},
                       stampato);
    focusCodice();
}

} // namespace orvella
