// The close of a receipt: "Stampa Scontrino" (stampa) of the payment panel,
// also run by CONTANTI and TICKET.
//
// One press takes the receipt from open to closed. The payment is checked
// first (a refusal writes nothing). Then, in ONE transaction: the total line
// and one line per tender (through the journal's append, as movim writes
// lines), the card into every line, the
// points, the stock, the departments' takings, the operator's counters, the
// closed mark on every line, the till totals and the start of the next
// receipt. Only once that is committed is the receipt printed. So a failure
// before the commit (or the program stopped at any moment) leaves the receipt
// open exactly as it was, to be closed again later; and a committed receipt
// is never taken up again, so nothing is ever posted twice. A print that
// could not be sent is told to the operator with its cause; the receipt stays
// closed and GESTIONE PROBLEMI reprints it.

#include "closing/closing_lines.h"
#include "closing/postings.h"
#include "core/db/transazione.h"
#include "core/format/format.h"
#include "platform/system/clock.h"
#include "printing/receipt_journal.h"
#include "sales/journal.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"

#include <algorithm>
#include <limits>

namespace orvella {

namespace {

const QString msgTotaleNegativo =
    QStringLiteral("ATTENZIONE!!! Il totale dello scontrino non può essere inferiore a 0...");
const QString msgPagamentoInsufficiente =
    QStringLiteral("ATTENZIONE!!! Il totale pagamento è inferiore al totale scontrino...");

QString msgNonStampato(int bnumer, const QString& causa) {
    return QStringLiteral("ATTENZIONE!!! Lo scontrino numero %1 è chiuso e registrato, ma non è "
                          "stato stampato: %2. Per stamparlo usare GESTIONE PROBLEMI...")
        .arg(bnumer)
        .arg(causa);
}

// The screen member keeps an int; a receipt's points never come near its limits.
int entroInt(std::int64_t valore) {
    return static_cast<int>(std::clamp<std::int64_t>(valore, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

void ven02c::stampa_Click() {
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
        chiudiScontrino(p);
        return;
    }
}

void ven02c::chiudiScontrino(const closing::Pagamento& p) {
    const closing::Scontrino scontrino{records::ImpostazioniCassa.bannoc,
                                       records::ScontrinoCorrente.bnumer};
    const int progressivo = records::ScontrinoCorrente.progressivo;
    const QString tessera = tesseraScontrino.testo();
    const std::vector<closing::RigaChiusura> righe = closing::righeChiusura(p);

    // What a failure before the commit puts back.
    const records::DatiRigaCorrente rigaPrima = records::RigaCorrente;
    const int ultimoPrima = records::ScontrinoCorrente.ultimoScontrino;
    const bool suPagamento = pagamento->isVisible();
    const std::pair<forms::MyCommandButton*, QString> captions[] = {
        {tot2w, tot2w->caption()},         {bancow, bancow->caption()},
        {cartew, cartew->caption()},       {ticketw, ticketw->caption()},
        {riticketw, riticketw->caption()}, {contaw, contaw->caption()},
        {restow, restow->caption()}};
    const QString restoPrima = rw->text();

    std::optional<closing::PuntiScontrino> punti;
    try {
        db::Transazione transazione(*db_);
        // The closing lines go straight to the journal's append, as movim
        // would write them (department 0, quantity 1, the receipt's card);
        // the screen is laid out once, for the next receipt.
        const sales::ContestoRiga contesto{.tessera = tessera,
                                           .desrep = QStringLiteral(" "),
                                           .bannoc = scontrino.bannoc,
                                           .bnumer = scontrino.bnumer,
                                           .progressivo = progressivo,
                                           .codutente = records::ImpostazioniCassa.codutente,
                                           .operatore = records::OperatoreCorrente.codcommesso,
                                           .adesso = system::adesso()};
        records::RigaCorrente.codrep = 0;
        records::RigaCorrente.quantitaRiga = 1;
        rw->clear();
        for (const closing::RigaChiusura& r : righe) {
            records::RigaCorrente.tiporecord = r.etichetta.tiporecord;
            records::RigaCorrente.eanrig = QString::fromUtf8(r.etichetta.eanrig);
            records::RigaCorrente.descrizioneRiga = QString::fromUtf8(r.etichetta.descrizione);
            records::RigaCorrente.prezzoRiga = r.importo;
            sales::RigaMovimento riga = sales::componiRiga(records::RigaCorrente, contesto);
            records::ScontrinoCorrente.bns = sales::appendiRiga(db_, riga);
            if (r.etichetta.tiporecord == records::TipoRecord::rigaResto)
                rw->setText(format::testoImporto(r.importo));
        }
        records::ScontrinoCorrente.ultimoScontrino = scontrino.bnumer;

        sales::scriviTessera(*db_, scontrino.bnumer, scontrino.bannoc, tessera);
        punti = closing::aggiornaPunti(*db_, scontrino, tessera, p.totale,
                                       {records::ScontrinoCorrente.sogliaPunti, puntiDoppi});
        aggiornaGiacenze();
        closing::aggiornaReparti(*db_, scontrino);
        closing::aggiornaCommesso(*db_, scontrino, records::OperatoreCorrente.codcommesso);
        closing::segnaStampato(*db_, scontrino);
        // The next receipt; its start recomputes the till totals (cal_saldo)
        // from the lines just closed.
        nuovoScontrino();
        transazione.commit();
    } catch (const db::Errore&) {
        // Nothing of the close was kept: the receipt is open as it was.
        records::RigaCorrente = rigaPrima;
        records::ScontrinoCorrente.bnumer = scontrino.bnumer;
        records::ScontrinoCorrente.progressivo = progressivo;
        records::ScontrinoCorrente.ultimoScontrino = ultimoPrima;
        forms::proteggi(this, [this] { leggo_scontrino(); });
        for (const auto& [k, testo] : captions)
            k->setCaption(testo);
        rw->setText(restoPrima);
        if (suPagamento) {
            mostraPagamento();
            ci->setEnabled(false);
        }
        throw; // the handler's guard tells the operator why
    }

    if (punti)
        puntiScontrino = entroInt(punti->guadagnati);
    // The print shows the points as they were posted.
    const printing::Esito esito = printing::stampaScontrinoDaGiornale(
        *db_, {.bannoc = scontrino.bannoc,
               .bnumer = scontrino.bnumer,
               .tessera = tessera,
               .puntiScontrino = puntiScontrino,
               .puntiRegalo = punti ? entroInt(punti->usati) : puntiRegalo});
    if (!esito.riuscito())
        ShowMsg(msgNonStampato(scontrino.bnumer, esito.messaggio), vbCritical, this);
    focusCodice();
}

} // namespace orvella
