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
#include "platform/system/clock.h"
#include "printing/receipt_journal.h"
#include "sales/journal.h"
#include "sales/sales_screen.h"
#include "core/db/transazione.h"
#include "core/format/format.h"
#include "shell/message_box.h"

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
        const chiusura::Pagamento p = leggiPagamento();
        tot2w->setCaption(formato::testoImporto(p.totale));
        bancow->setCaption(formato::testoImporto(p.bancomat));
        cartew->setCaption(formato::testoImporto(p.carte));
        ticketw->setCaption(formato::testoImporto(p.tickets));
        riticketw->setCaption(formato::testoImporto(p.rientroTicket));
        contaw->setCaption(formato::testoImporto(p.contanti));
        restow->setCaption(formato::testoImporto(chiusura::resto(p)));

        const QString* rifiuto = nullptr;
        if (p.totale < 0) {
            rifiuto = &msgTotaleNegativo;
        } else if (p.versato() == 0) {
            if (p.totale == 0) {
                rifiuto = &chiusura::msgTotaleNullo;
            } else if (pressioni < 2) {
                // Nothing tendered: notes and coins, typed or what is due.
                pagCon_Click();
                continue;
            } else {
                focusCodice();
                return;
            }
        } else if (chiusura::resto(p) < 0) {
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

void ven02c::chiudiScontrino(const chiusura::Pagamento& p) {
    const chiusura::Scontrino scontrino{ImpostazioniCassa.bannoc, ScontrinoCorrente.bnumer};
    const int progressivo = ScontrinoCorrente.progressivo;
    const QString tessera = tesseraScontrino.testo();
    const std::vector<chiusura::RigaChiusura> righe = chiusura::righeChiusura(p);

    // What a failure before the commit puts back.
    const DatiRigaCorrente rigaPrima = RigaCorrente;
    const int ultimoPrima = ScontrinoCorrente.ultimoScontrino;
    const bool suPagamento = pagamento->isVisible();
    const std::pair<forms::MyCommandButton*, QString> captions[] = {
        {tot2w, tot2w->caption()},         {bancow, bancow->caption()},
        {cartew, cartew->caption()},       {ticketw, ticketw->caption()},
        {riticketw, riticketw->caption()}, {contaw, contaw->caption()},
        {restow, restow->caption()}};
    const QString restoPrima = rw->text();

    std::optional<chiusura::PuntiScontrino> punti;
    try {
        db::Transazione transazione(*db_);
        // The closing lines go straight to the journal's append, as movim
        // would write them (department 0, quantity 1, the receipt's card);
        // the screen is laid out once, for the next receipt.
        const vendite::ContestoRiga contesto{.tessera = tessera,
                                             .desrep = QStringLiteral(" "),
                                             .bannoc = scontrino.bannoc,
                                             .bnumer = scontrino.bnumer,
                                             .progressivo = progressivo,
                                             .codutente = ImpostazioniCassa.codutente,
                                             .operatore = OperatoreCorrente.codcommesso,
                                             .adesso = orologio::adesso()};
        RigaCorrente.codrep = 0;
        RigaCorrente.quantitaRiga = 1;
        rw->clear();
        for (const chiusura::RigaChiusura& r : righe) {
            RigaCorrente.tiporecord = r.etichetta.tiporecord;
            RigaCorrente.eanrig = QString::fromUtf8(r.etichetta.eanrig);
            RigaCorrente.descrizioneRiga = QString::fromUtf8(r.etichetta.descrizione);
            RigaCorrente.prezzoRiga = r.importo;
            vendite::RigaMovimento riga = vendite::componiRiga(RigaCorrente, contesto);
            ScontrinoCorrente.bns = vendite::appendiRiga(db_, riga);
            if (r.etichetta.tiporecord == TipoRecord::rigaResto)
                rw->setText(formato::testoImporto(r.importo));
        }
        ScontrinoCorrente.ultimoScontrino = scontrino.bnumer;

        vendite::scriviTessera(*db_, scontrino.bnumer, scontrino.bannoc, tessera);
        punti = chiusura::aggiornaPunti(*db_, scontrino, tessera, p.totale,
                                        {ScontrinoCorrente.sogliaPunti, puntiDoppi});
        aggiornaGiacenze();
        chiusura::aggiornaReparti(*db_, scontrino);
        chiusura::aggiornaCommesso(*db_, scontrino, OperatoreCorrente.codcommesso);
        chiusura::segnaStampato(*db_, scontrino);
        // The next receipt; its start recomputes the till totals (cal_saldo)
        // from the lines just closed.
        nuovoScontrino();
        transazione.commit();
    } catch (const db::Errore&) {
        // Nothing of the close was kept: the receipt is open as it was.
        RigaCorrente = rigaPrima;
        ScontrinoCorrente.bnumer = scontrino.bnumer;
        ScontrinoCorrente.progressivo = progressivo;
        ScontrinoCorrente.ultimoScontrino = ultimoPrima;
        protetto([this] { leggo_scontrino(); });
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
    const stampa::Esito esito = stampa::stampaScontrinoDaGiornale(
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
