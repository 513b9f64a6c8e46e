// The sales screen's life (load, activate, unload), its panels and the keys
// that only move between them or leave the screen.

#include "screens/sales/sales_screen.h"

#include "core/db/schema_names.h"
#include "core/format/format.h"
#include "platform/system/clock.h"
#include "sales/receipt_control.h"
#include "sales/sales_rules.h"
#include "screens/catalogue/article_sales_screen.h"
#include "screens/catalogue/department_list_screen.h"
#include "screens/closing/receipt_archive_screen.h"
#include "screens/shared/authorization_dialog.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"

#include <QTimer>

namespace orvella {

namespace {

const QString msgScontrinoSospeso =
    QStringLiteral("ATTENZIONE!!! C'è uno scontrino sospeso. Chiudere prima il conto...");

// A frame of a panel: shown or hidden, enabled or not (unset: left as it is),
// and where (left < 0: left where it is).
struct Posto {
    QWidget* frame;
    bool visibile;
    std::optional<bool> abilitato = {};
    int left = -1, top = -1;
};

void disponi(std::initializer_list<Posto> posti) {
    for (const Posto& p : posti) {
        if (p.left >= 0)
            forms::place(p.frame, p.left, p.top);
        if (p.abilitato)
            p.frame->setEnabled(*p.abilitato);
        p.frame->setVisible(p.visibile);
    }
}

} // namespace

// ------------------------------------------------------------------- life

void ven02c::Form_Load() {
    const bool caricato = forms::proteggi(this, [this] {
        for (int i = 1; i <= 50; ++i)
            records::SelezioneCorrente.chiamante[static_cast<std::size_t>(i)] = " ";
        records::SelezioneCorrente.chiamante[4] = "S";

        db_ = db::Database::apri(records::PercorsiCassa.dbDati);
        leggiPermessi();

        statosc.emplace(db_, db::Tabella{.nome = db::utenti::tabella,
                                         .dove = "codutente = ?",
                                         .parametri = {records::ImpostazioniCassa.codutente},
                                         .colonne = "statoscontrino"});
        // The customers, departments and articles as they are now: one added
        // while the screen is open is not in these sets (the article set is
        // read again by the price lookup).
        clienti.emplace(db_, db::Tabella{.nome = db::clienti::tabella,
                                         .ordine = "cognome, nome",
                                         .soloRigheEsistenti = true});
        reparti2.emplace(db_, db::Tabella{.nome = db::reparti::tabella,
                                          .ordine = "reparto",
                                          .soloRigheEsistenti = true});
        codean.emplace(db_, db::Tabella{.nome = db::codean::tabella,
                                        .ordine = "eanare",
                                        .soloRigheEsistenti = true});

        // A receipt suspended before the program stopped (also in an earlier
        // year) still waits for its recall: SOSPENDI starts in that role,
        // shown pressed, and ESCI is refused until it is recalled.
        scontrinoSospeso = sales::scontrinoInSospeso(*db_, records::ImpostazioniCassa.bannoc);
        sosSco->setLatched(scontrinoSospeso);
        ricominciaScontrino();

        leggiRegole();
        rigaScontabile = false;
        abilitaScontiArticolo();
        setto_reparti();
        mostraHome();
        riprendiDocumentoCassetto();
        apriScanner();
        avvisaNonStampato();
        // Once the screen is up, before the first code: the look-ups of the
        // code road prepared and their first pages read.
        QTimer::singleShot(0, this, [this] { preparaLettureCodice(); });
    });
    if (!caricato) {
        // Without its database the screen cannot work: it goes at once (the
        // message has told why), the home screen stays.
        unload();
    }
}

void ven02c::leggiPermessi() {
    permessi = sales::leggiPermessi(*db_, records::OperatoreCorrente.codcommesso);
}

void ven02c::leggiRegole() {
    const auto punti = sales::leggiRegolaPunti(*db_, system::adesso());
    records::ScontrinoCorrente.sogliaPunti = punti.sogliaPunti;
    puntiDoppi = punti.puntiDoppi;
    promoScontoPerc = sales::promozioneValida(*db_, 4, system::oggi());
    promoScontoVal = sales::promozioneValida(*db_, 5, system::oggi());
}

void ven02c::apriScanner() {
    if (!records::ImpostazioniCassa.scannerSeriale)
        return;
    if (!MSComm2.portOpen() && (!MSComm2.setCommPort(records::ImpostazioniCassa.portaScanner) ||
                                !MSComm2.setPortOpen(true))) {
        // The screen works on without the scanner; the operator is told why.
        ShowMsg(QStringLiteral("ATTENZIONE!!! Lo scanner non è disponibile: %1")
                    .arg(MSComm2.lastError()),
                vbCritical, this);
    }
}

void ven02c::Form_Activate() {
    forms::place(this, 0, 0);
    focusCodice();
}

void ven02c::Form_Unload(bool& cancel) {
    (void)cancel;
    if (MSComm2.portOpen())
        MSComm2.setPortOpen(false);
    scaricaTastiere();
}

void ven02c::Form_KeyPress(int& KeyAscii) {
    // A key that reaches the screen with no box to take it (the focus was
    // taken from the code box by a frame that disabled it): a character or
    // the Enter of a scanner goes to the code box; when the box cannot take
    // it, the error tone at the code's Enter says that it was not read.
    const int tasto = std::exchange(KeyAscii, 0);
    if (tasto != tastoInvio && tasto < ' ')
        return;
    if (!codicePuoEntrare()) {
        if (tasto == tastoInvio)
            beepErrore();
        return;
    }
    focusCodice();
    forms::proteggi(this, [&] {
        int carattere = tasto;
        eanw_KeyPress(carattere);
        if (carattere >= ' ')
            eanw->setText(eanw->text() + QChar(carattere));
    });
}

bool ven02c::codicePuoEntrare() const {
    return eanw->isVisibleTo(this) && eanw->isEnabledTo(this) && isVisible();
}

void ven02c::focusCodice() {
    // Nothing happens when the box cannot take the focus (its frame hidden or
    // disabled).
    if (codicePuoEntrare())
        eanw->setFocus();
}

bool ven02c::permesso(sales::Permesso diritto) {
    return verificaPermesso(permessi, diritto, this);
}

bool ven02c::permessoOFocus(sales::Permesso diritto) {
    if (permesso(diritto))
        return true;
    focusCodice();
    return false;
}

void ven02c::aggiornaCaption() {
    setCaption(QStringLiteral("Gestione Vendite - Numero %1 del %2 - Operatore: %3%4")
                   .arg(records::ScontrinoCorrente.bnumer)
                   .arg(format::testoData(system::oggi()),
                        records::OperatoreCorrente.dsccommesso.testo(), inCorso.parteCliente));
}

// ----------------------------------------------------------------- panels

void ven02c::mostraHome() {
    disponi({{rep1, true, true, 0, 0},
             {Frame2, true, true, 0, 1000},
             {Frame1, true, true, 0, 3900},
             {numeri, true, true, 7500, 3900},
             {home, true, true, 0, 6400},
             {funzioni2, false, false},
             {pagamento, false, false},
             {Frame4, false}});
    nascondiRiquadri();
    funz->setVisible(true);
    indietro->setVisible(false);
    focusCodice();
}

void ven02c::mostraFunzioni() {
    disponi({{rep1, false, false},
             {Frame2, false, true},
             {Frame1, true, true, 0, 3900},
             {numeri, true, true, 7500, 3900},
             {home, true, true, 0, 6400},
             {funzioni2, true, true, 0, 0},
             {pagamento, false, false},
             {Frame4, false}});
    nascondiRiquadri();
    funz->setVisible(false);
    indietro->setVisible(true);
    focusCodice();
}

void ven02c::mostraPagamento() {
    disponi({{rep1, false, false},
             {Frame2, false, false},
             {Frame1, false, false},
             {numeri, true, true, 7500, 0},
             {home, false, false},
             {funzioni2, false, false},
             {pagamento, true, true, 0, 0},
             {Frame4, true, true, 7500, 4500}});
    nascondiRiquadri();
    focusCodice();
}

void ven02c::nascondiRiquadri() {
    disponi({{totax, false, false},
             {Frame3, false, false},
             {visualizza, false, false},
             {infoFr, false, false},
             {descPrelievo, false}});
}

void ven02c::chiudiRiquadro() {
    mostraFunzioni();
    focusCodice();
}

void ven02c::toggleFunzioni(bool valore) {
    for (QWidget* f : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(numeri),
                       static_cast<QWidget*>(Frame2), static_cast<QWidget*>(funzioni2)})
        f->setEnabled(valore);
}

void ven02c::mostraSopra(forms::Frame* frame, int left, int top) {
    mostraFunzioni();
    forms::place(frame, left, top);
    frame->setVisible(true);
    frame->raise();
    toggleFunzioni(false);
    frame->setEnabled(true);
}

void ven02c::mostraTotali() {
    mostraSopra(totax, 0, 0);
}

void ven02c::mostraTessera() {
    mostraSopra(Frame3, 2250, 1500);
    tessw->setFocus();
}

void ven02c::mostraPrezzo() {
    mostraSopra(visualizza, 2250, 1500);
}

void ven02c::mostraInfo() {
    mostraSopra(infoFr, 0, 0);
}

void ven02c::mostraDescPrelievo() {
    forms::place(descPrelievo, 2000, 3500);
    descPrelievo->setVisible(true);
    descPrelievo->raise();
    numeri->setEnabled(false);
    // The document cannot end with its last amount still being described.
    prelievo->setEnabled(false);
    prelw->setFocus();
}

// ------------------------------------------------------------ key enabling

void ven02c::abilitaTasti(bool abilita, forms::MyCommandButton* premuto) {
    for (forms::MyCommandButton* k : {contw, tickw, pagam, indietro, funz, apri})
        k->setEnabled(abilita);
    uscita->setEnabled(true);
    // The end of a mode never enables the article discounts: the next sale
    // line or the next receipt does (abilitaScontiArticolo).
    for (forms::MyCommandButton* k : {scontoPerc1, scontoVal1})
        k->setEnabled(k->isEnabled() && abilita);
    for (forms::MyCommandButton* k :
         {ultSco, annSco, sosSco, prelievo, versamento, fondo, totale, cliente, articolo, info,
          forza, ripUlt, MyButton3, MyButton4, MyButton5, MyButton6})
        k->setEnabled(k == premuto || abilita);
}

void ven02c::abilitaScontiArticolo() {
    scontoPerc1->setEnabled(promoScontoPerc && rigaScontabile);
    scontoVal1->setEnabled(promoScontoVal && rigaScontabile);
}

// ------------------------------------------------------------------- keys

void ven02c::uscita_Click() {
    if (records::ScontrinoCorrente.statoscontrino == "A") {
        ShowMsg(msgScontrinoAperto, vbCritical, this);
        return;
    }
    if (scontrinoSospeso) {
        ShowMsg(msgScontrinoSospeso, vbCritical, this);
        return;
    }
    if (!unload())
        return;
    // The screen that opened this one (the home screen) comes back.
    tornaAlChiamante();
}

void ven02c::funz_Click() {
    chiudiRiquadro();
}

void ven02c::indietro_Click() {
    mostraHome();
    focusCodice();
}

void ven02c::forza_Click() {
    if (!permessoOFocus(sales::Permesso::ristampaScontrino))
        return;
    // The receipt archive, over the sales screen, without waiting.
    ristampa01& archivio = forms::schermo<ristampa01>();
    archivio.setChiamante(this);
    archivio.show();
}

void ven02c::MyButton3_Click() {
    // The department list with takings, over the sales screen, which stays
    // open beneath.
    ali04& reparti = forms::schermo<ali04>();
    reparti.setChiamante(this);
    reparti.show();
}

void ven02c::MyButton5_Click() {
    art07& consultazione = forms::schermo<art07>();
    consultazione.setChiamante(this);
    consultazione.show();
}

} // namespace orvella
