// The sales screen's window and panels: the load (caption, size, home panel),
// each mostra... state (frames shown, enabled, placed, in front), the key
// enabling of the modes, activation, ESCI, and the serial scanner's port.

#include "platform/serial/mscomm.h"
#include "platform/system/config.h"
#include "sales_fixture.h"
#include "screens/catalogue/department_list_screen.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"
#include "support/modal_helper.h"
#include "support/test_printer.h"

#include <QApplication>
#include <QTest>

namespace orvella::test {
namespace {

using testing::ModalHelper;

// Drives the loaded sales screen through its mostra... methods and its keys, then reads back what
// the widgets show. The tests that change the installation's records do so before the screen is
// shown, because the load reads them. Frame states are written as tables of Cornice that controlla
// compares with the screen, while davanti tells which frame covers another. Where a message box is
// expected, its answer is queued on a ModalHelper before the call that opens it, since that call
// returns only once the box is closed.
class Schermo : public SalesTest {};

// One frame in one state: hidden, or shown at a place; enabled or not
// (-1: not looked at).
struct Cornice {
    // A pointer to member, so a table names the frame and controlla finds it in whichever screen
    // it is given.
    forms::Frame* ven02c::*frame;
    bool visibile;
    // In twips. A negative left skips the whole comparison of the place, so a top given without a
    // left is not looked at.
    int left = -1, top = -1;
    int abilitato = -1;
};

// Qt counts a widget as visible or enabled only if its parents are too, so the screen must already
// be shown when this is called.
void controlla(ven02c& s, const QList<Cornice>& attese) {
    for (const Cornice& c : attese) {
        forms::Frame* f = s.*c.frame;
        SCOPED_TRACE(f->objectName().toStdString());
        EXPECT_EQ(f->isVisible(), c.visibile);
        if (c.left >= 0) {
            // The expected place goes to pixels and back before the comparison. A pixel is 15
            // twips (12000 twips are 800 pixels), so a value such as 1000 falls between two pixels
            // and would not compare equal as written.
            EXPECT_EQ(forms::leftOf(f), forms::inTwips(forms::twips(c.left)));
            EXPECT_EQ(forms::topOf(f), forms::inTwips(forms::twips(c.top)));
        }
        if (c.abilitato >= 0) {
            EXPECT_EQ(f->isEnabled(), c.abilitato == 1);
        }
    }
}

// The frame in front at the centre of `sotto` (a frame it covers).
forms::Frame* davanti(ven02c& s, QWidget* sotto) {
    // childAt takes coordinates of the screen and geometry() gives those of the parent, so `sotto`
    // must lie directly on the screen. The result is the innermost widget at that point, often a
    // key or a label inside a frame.
    QWidget* w = s.childAt(sotto->geometry().center());
    while (w && !qobject_cast<forms::Frame*>(w))
        w = w->parentWidget();
    // A frame may sit inside another: climb to the one lying directly on the screen, which is what
    // the callers compare. A point outside every frame ends in nullptr.
    while (w && w->parentWidget() != &s)
        w = w->parentWidget();
    return qobject_cast<forms::Frame*>(w);
}

TEST_F(Schermo, TheLoadFillsTheWindowWithTheHomePanel) {
    ven02c& s = apri();
    EXPECT_EQ(s.size(), QSize(800, 600)) << "12000 x 9000 twips";
    // The date in the caption comes from the till's clock, which the fixture fixes before the
    // load, and the operator's name from the session's records.
    EXPECT_EQ(s.caption(), "Gestione Vendite - Numero 1 del 14/03/2026 - Operatore: CASSIERE");
    controlla(s, {{&ven02c::rep1, true, 0, 0, 1},
                  {&ven02c::Frame2, true, 0, 1000, 1},
                  {&ven02c::Frame1, true, 0, 3900, 1},
                  {&ven02c::numeri, true, 7500, 3900, 1},
                  {&ven02c::home, true, 0, 6400, 1}});
    EXPECT_EQ(records::SelezioneCorrente.chiamante[4], "S");
    EXPECT_EQ(records::SelezioneCorrente.chiamante[3], "");
    EXPECT_EQ(records::ScontrinoCorrente.sogliaPunti, 10) << "the demo's points rule";
    EXPECT_TRUE(s.puntiDoppi) << "a Saturday";
    EXPECT_TRUE(s.promoScontoPerc && s.promoScontoVal);
    EXPECT_EQ(s.tot2w->caption(), "0,00");
}

TEST_F(Schermo, EachPanelShowsHidesAndPlacesItsFrames) {
    ven02c& s = apri();
    using V = ven02c;
    // These must be gone whichever of the three main panels is shown. For descPrelievo only the
    // visibility is looked at.
    const QList<Cornice> nascosteLaterali = {{&V::totax, false, -1, -1, 0},
                                             {&V::Frame3, false, -1, -1, 0},
                                             {&V::visualizza, false, -1, -1, 0},
                                             {&V::infoFr, false, -1, -1, 0},
                                             {&V::descPrelievo, false}};
    struct Caso {
        const char* nome;
        std::function<void()> mostra;
        QList<Cornice> cornici;
        int funz; // 1 ALTRE FUNZIONI shown and VENDITA hidden, 0 the other way
    };
    // Hidden does not always mean disabled: the functions panel hides Frame2 but leaves it
    // enabled, while the payment panel disables the frames it hides. The payment panel also moves
    // the keypad from 3900 up to 0 and puts Frame4 under it at 4500.
    const QList<Caso> casi = {
        {"mostraHome",
         [&] { s.mostraHome(); },
         {{&V::rep1, true, 0, 0, 1},
          {&V::Frame2, true, 0, 1000, 1},
          {&V::Frame1, true, 0, 3900, 1},
          {&V::numeri, true, 7500, 3900, 1},
          {&V::home, true, 0, 6400, 1},
          {&V::funzioni2, false, -1, -1, 0},
          {&V::pagamento, false, -1, -1, 0},
          {&V::Frame4, false}},
         1},
        {"mostraFunzioni",
         [&] { s.mostraFunzioni(); },
         {{&V::rep1, false, -1, -1, 0},
          {&V::Frame2, false, -1, -1, 1},
          {&V::Frame1, true, 0, 3900, 1},
          {&V::numeri, true, 7500, 3900, 1},
          {&V::home, true, 0, 6400, 1},
          {&V::funzioni2, true, 0, 0, 1},
          {&V::pagamento, false, -1, -1, 0},
          {&V::Frame4, false}},
         0},
        {"mostraPagamento",
         [&] { s.mostraPagamento(); },
         {{&V::rep1, false, -1, -1, 0},
          {&V::Frame2, false, -1, -1, 0},
          {&V::Frame1, false, -1, -1, 0},
          {&V::numeri, true, 7500, 0, 1},
          {&V::home, false, -1, -1, 0},
          {&V::funzioni2, false, -1, -1, 0},
          {&V::pagamento, true, 0, 0, 1},
          {&V::Frame4, true, 7500, 4500, 1}},
         -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        s.mostraTotali(); // from a side frame, with everything disabled
        c.mostra();
        controlla(s, c.cornici);
        controlla(s, nascosteLaterali);
        // The payment case carries -1, so neither key is looked at there.
        if (c.funz >= 0) {
            EXPECT_EQ(s.funz->isVisible(), c.funz == 1);
            EXPECT_EQ(s.indietro->isVisible(), c.funz == 0);
        }
    }
}

TEST_F(Schermo, EachSideFrameStandsInFrontOfTheFunctionsPanel) {
    ven02c& s = apri();
    // Qt reports a focus widget for the application only while one of its windows is active, so
    // the focus checks below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    using V = ven02c;
    struct Caso {
        const char* nome;
        void (ven02c::*mostra)();
        forms::Frame* ven02c::*frame;
        int left, top;
        // Whether the frame hides the centre of the home panel. The two placed at 0, 0 do; the two
        // at 2250, 1500 leave it in view.
        bool copreHome;
        // The box that must receive the focus; nullptr when the focus is not looked at.
        QWidget* fuoco;
    };
    const Caso casi[] = {
        {"mostraTotali", &V::mostraTotali, &V::totax, 0, 0, true, nullptr},
        {"mostraTessera", &V::mostraTessera, &V::Frame3, 2250, 1500, false, s.tessw},
        {"mostraPrezzo", &V::mostraPrezzo, &V::visualizza, 2250, 1500, false, nullptr},
        {"mostraInfo", &V::mostraInfo, &V::infoFr, 0, 0, true, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Every case starts from the home panel, so what is found afterwards is the work of this
        // one method and not left from the case before.
        s.mostraHome();
        (s.*c.mostra)();
        forms::Frame* f = s.*c.frame;
        controlla(s, {{c.frame, true, c.left, c.top, 1},
                      {&V::funzioni2, true, 0, 0, 0},
                      {&V::Frame1, true, 0, 3900, 0},
                      {&V::numeri, true, 7500, 3900, 0},
                      {&V::Frame2, false, -1, -1, 0},
                      {&V::home, true, 0, 6400, 1},
                      {&V::rep1, false}});
        EXPECT_EQ(davanti(s, f), f) << "in front";
        // Checked both ways: a small frame that grew over the home panel fails just as a large one
        // that no longer reaches it.
        EXPECT_EQ(davanti(s, s.home) == f, c.copreHome);
        if (c.fuoco) {
            EXPECT_EQ(QApplication::focusWidget(), c.fuoco);
        }
        // Counts the other side frames still visible; opening one must leave no second one
        // showing.
        int altri = 0;
        for (forms::Frame* laterale : {s.totax, s.Frame3, s.visualizza, s.infoFr})
            altri += laterale != f && laterale->isVisible();
        EXPECT_EQ(altri, 0);
    }
}

TEST_F(Schermo, TheWithdrawalDescriptionStandsOverTheKeypad) {
    ven02c& s = apri();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    s.mostraFunzioni();
    s.mostraDescPrelievo();
    // Only the keypad is blocked while the description is asked for; the functions panel around it
    // stays enabled.
    controlla(s, {{&ven02c::descPrelievo, true, 2000, 3500, 1},
                  {&ven02c::numeri, true, 7500, 3900, 0},
                  {&ven02c::funzioni2, true, 0, 0, 1}});
    EXPECT_EQ(davanti(s, s.descPrelievo), s.descPrelievo);
    EXPECT_EQ(QApplication::focusWidget(), s.prelw);
    // Showing the functions panel again is enough to take the description frame away.
    s.mostraFunzioni();
    EXPECT_FALSE(s.descPrelievo->isVisible());
}

TEST_F(Schermo, VenditaLeavesTheCardAndPriceFramesForTheHomePanel) {
    ven02c& s = apri();
    // The functions panel comes first in each round, because VENDITA is shown there and hidden on
    // the home panel.
    for (void (ven02c::*mostra)() : {&ven02c::mostraTessera, &ven02c::mostraPrezzo}) {
        s.mostraFunzioni();
        (s.*mostra)();
        EXPECT_TRUE(s.home->isEnabled()) << "the home keys stay usable";
        s.indietro->click();
        EXPECT_TRUE(s.rep1->isVisible());
        EXPECT_FALSE(s.Frame3->isVisible() || s.visualizza->isVisible());
        EXPECT_TRUE(s.funz->isVisible());
    }
    // The last round ended on the home panel, so this takes the way back: ALTRE FUNZIONI shows the
    // functions and VENDITA takes its place.
    s.funz->click();
    EXPECT_TRUE(s.funzioni2->isVisible());
    EXPECT_TRUE(s.indietro->isVisible());
}

TEST_F(Schermo, AModeLeavesOnlyItsKeyAndEsciAndNeverEnablesTheArticleDiscounts) {
    ven02c& s = apri();
    s.mostraFunzioni();     // the mode keys are on the functions panel
    scrivi(s, articolo(1)); // a discountable line: both discount keys enabled
    // Without this the checks that both discount keys are off would pass even if the mode had
    // never touched them.
    ASSERT_TRUE(s.scontoPerc1->isEnabled() && s.scontoVal1->isEnabled());
    QList<forms::MyCommandButton*> home = {s.contw, s.tickw, s.pagam, s.indietro, s.funz, s.apri};
    QList<forms::MyCommandButton*> funzioni = {s.ultSco,     s.annSco,    s.sosSco,    s.prelievo,
                                               s.versamento, s.fondo,     s.totale,    s.cliente,
                                               s.articolo,   s.info,      s.forza,     s.ripUlt,
                                               s.MyButton3,  s.MyButton4, s.MyButton5, s.MyButton6};

    s.abilitaTasti(false, s.prelievo); // the withdrawal mode begins
    for (auto* k : home)
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    // One comparison covers both sides: the mode's own key must stay enabled and all the others in
    // the list must not.
    for (auto* k : funzioni)
        EXPECT_EQ(k->isEnabled(), k == s.prelievo) << k->objectName().toStdString();
    EXPECT_TRUE(s.uscita->isEnabled());
    EXPECT_FALSE(s.scontoPerc1->isEnabled() || s.scontoVal1->isEnabled());

    s.abilitaTasti(true, s.prelievo); // and ends
    for (auto* k : home + funzioni)
        EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_TRUE(s.uscita->isEnabled());
    // The end of a mode does not bring these two back with the rest, although the last line still
    // takes a discount.
    EXPECT_FALSE(s.scontoPerc1->isEnabled() || s.scontoVal1->isEnabled())
        << "until the next line that takes a discount";
    scrivi(s, articolo(2));
    EXPECT_TRUE(s.scontoPerc1->isEnabled() && s.scontoVal1->isEnabled());
}

TEST_F(Schermo, TheArticleDiscountKeysFollowTheirRuleAndTheLastLine) {
    ven02c& s = apri();
    for (const bool promo : {false, true})
        for (const bool scontabile : {false, true}) {
            s.promoScontoPerc = promo;
            // The two promotions are kept opposite, so a key that followed the other one's flag
            // would fail. With promo and scontabile both true, the percentage key is enabled and
            // the value key is not.
            s.promoScontoVal = !promo;
            s.rigaScontabile = scontabile;
            s.abilitaScontiArticolo();
            EXPECT_EQ(s.scontoPerc1->isEnabled(), promo && scontabile);
            EXPECT_EQ(s.scontoVal1->isEnabled(), !promo && scontabile);
        }
}

TEST_F(Schermo, ActivationPutsTheWindowAtTheCornerAndTheFocusInTheCodeBox) {
    ven02c& s = apri();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    // Moved 100 pixels away from the corner, and the focus put in another box, so that the return
    // of both can be seen.
    forms::place(&s, 1500, 1500);
    s.mostraPagamento();
    s.tot2w->setFocus();
    ModalHelper dialoghi; // a message over the screen, then the screen is active again
    dialoghi.press("OK");
    ShowMsg(QStringLiteral("prova"), vbOKOnly, &s);
    EXPECT_EQ(forms::leftOf(&s), 0);
    EXPECT_EQ(forms::topOf(&s), 0);
    // Asks the screen for its own focus widget, which does not depend on the window being active
    // at that instant.
    EXPECT_EQ(s.focusWidget(), s.eanw);
    s.mostraTotali(); // the code box cannot take the focus: nothing happens
    dialoghi.press("OK");
    ShowMsg(QStringLiteral("prova"), vbOKOnly, &s);
    EXPECT_FALSE(s.eanw->hasFocus());
}

TEST_F(Schermo, EsciLeavesOnlyWithNoReceiptOpenAndNoneSuspended) {
    const QString aperto =
        QStringLiteral("ATTENZIONE!!! Scontrino aperto. Chiudere prima il conto...");
    const QString sospeso =
        QStringLiteral("ATTENZIONE!!! C'è uno scontrino sospeso. Chiudere prima il conto...");
    // With a receipt both open and suspended the open one is told, so the order of the two checks
    // matters. Viewing the last receipt does not count as open.
    const struct {
        const char* caso;
        bool aperto, sospeso, vistaUltimo, modo;
        QString messaggio; // empty: the screen goes
    } casi[] = {
        {"a receipt open", true, false, false, false, aperto},
        {"a receipt open and another suspended", true, true, false, false, aperto},
        {"a receipt suspended", false, true, false, false, sospeso},
        {"a drawer mode marks the receipt open", true, false, false, true, aperto},
        {"the last-receipt view", false, false, true, false, {}},
        {"nothing open", false, false, false, false, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = apri();
        // One line in the journal is what makes the receipt open; the other states are set
        // directly on the screen.
        if (c.aperto)
            scrivi(s, articolo(1));
        s.scontrinoSospeso = c.sospeso;
        s.inCorso.vistaUltimo = c.vistaUltimo;
        s.inCorso.modoCassetto =
            c.modo ? ven02c::ModoCassetto::prelievo : ven02c::ModoCassetto::nessuno;
        ModalHelper dialoghi;
        if (!c.messaggio.isEmpty())
            dialoghi.press("OK");
        s.uscita->click();
        // After a successful ESCI `s` may refer to a screen that is gone, so from here on only
        // forms::formCaricato is asked.
        if (c.messaggio.isEmpty()) {
            EXPECT_FALSE(forms::formCaricato<ven02c>());
        } else {
            EXPECT_EQ(dialoghi.seen().value(0).texts, QStringList{c.messaggio});
            EXPECT_TRUE(forms::formCaricato<ven02c>());
        }
        // Also needed when ESCI has already unloaded the screen: it carries out the pending
        // deletion, so the next round loads a new one.
        chiudi();
        // The line rung up would otherwise stay in the journal as an open receipt, and the next
        // round's screen would resume it.
        database()->exec("DELETE FROM movimenti");
    }
}

TEST_F(Schermo, TheSerialScannerPortIsOpenWhileTheScreenIsLoaded) {
    TestPrinter scanner;
    ASSERT_TRUE(scanner.pronta()) << scanner.errore().toStdString();
    // The port and both records must be in place before apri(), because the load is what opens the
    // scanner.
    scanner.installaComePorta(3);
    records::ImpostazioniCassa.scannerSeriale = true;
    records::ImpostazioniCassa.portaScanner = 3;
    {
        ModalHelper nessunDialogo;
        ven02c& s = apri();
        EXPECT_TRUE(s.MSComm2.portOpen());
        EXPECT_EQ(s.MSComm2.settings(), "2400,n,8,1");
        // Read from the device's end of the line, so the speed is known to have reached the port
        // and not just the settings text.
        const termios linea = scanner.impostazioni();
        EXPECT_EQ(cfgetispeed(&linea), speed_t(B2400));
    }
    chiudi();
    serial::MSComm dopo;
    dopo.setCommPort(3);
    EXPECT_TRUE(dopo.setPortOpen(true))
        << "closed by the unload: " << dopo.lastError().toStdString();
}

TEST_F(Schermo, AScannerPortThatCannotOpenIsToldAndTheScreenWorksOn) {
    // COM4 is mapped to a path where there is no device, so opening it fails.
    system::scriviConf(QStringLiteral("serial/COM4"),
                       installazione_->cartella() + "/nessuna-porta");
    records::ImpostazioniCassa.scannerSeriale = true;
    records::ImpostazioniCassa.portaScanner = 4;
    ModalHelper dialoghi;
    dialoghi.press("OK");
    ven02c& s = apri();
    // An assertion, as the next check indexes the first dialog.
    ASSERT_EQ(dialoghi.seen().size(), 1);
    EXPECT_TRUE(dialoghi.seen()[0].texts.value(0).startsWith(
        "ATTENZIONE!!! Lo scanner non è disponibile: "));
    EXPECT_TRUE(forms::formCaricato<ven02c>());
    scrivi(s, articolo(1));
    // The first line reaches the journal as number 1, so the failed port stops neither the load
    // nor the sale.
    EXPECT_EQ(records::ScontrinoCorrente.bns, 1);
}

TEST_F(Schermo, WithTheScannerOnTheKeyboardThePortIsLeftAlone) {
    TestPrinter scanner;
    scanner.installaComePorta(3);
    // A usable port is installed under this very number, so it stays closed only because the flag
    // is off.
    records::ImpostazioniCassa.portaScanner = 3; // scannerSeriale false
    ven02c& s = apri();
    EXPECT_FALSE(s.MSComm2.portOpen());
}

TEST_F(Schermo, TheWithdrawalBoxOpensTheFullKeyboardAndTheUnloadUnloadsTheKeyboards) {
    records::ImpostazioniCassa.tastVirt = true;
    ven02c& s = apri();
    s.mostraFunzioni();
    s.mostraDescPrelievo();
    QTest::mouseClick(s.prelw, Qt::LeftButton);
    EXPECT_TRUE(forms::formCaricato<tastiera>());
    EXPECT_EQ(records::AggancioTastiera.flagTastiera[7], "S");
    // Opened by hand, so that the unload has both keyboards to take away.
    forms::schermo<tastieraNum>().show();
    chiudi();
    EXPECT_FALSE(forms::formCaricato<tastiera>());
    EXPECT_FALSE(forms::formCaricato<tastieraNum>());
}

TEST_F(Schermo, WithoutItsDatabaseTheScreenSaysWhyAndGoes) {
    records::PercorsiCassa.dbDati = installazione_->dirCassa() + QStringLiteral("manca.mdb");
    ModalHelper dialoghi;
    dialoghi.press("OK");
    // Not through apri(), which would hand back a reference to a screen that has unloaded itself
    // by the time show() returns.
    forms::schermo<ven02c>().show();
    ASSERT_EQ(dialoghi.seen().size(), 1);
    EXPECT_TRUE(
        dialoghi.seen()[0].texts.value(0).startsWith("ATTENZIONE!!! Errore nell'archivio: "))
        << dialoghi.seen()[0].texts.value(0).toStdString();
    EXPECT_FALSE(forms::formCaricato<ven02c>());
}

TEST_F(Schermo, ConsultazioneRepartiOpensTheDepartmentListOverTheSalesScreen) {
    ven02c& s = apri();
    s.funz->click(); // ALTRE FUNZIONI
    s.MyButton3->click();
    // Must come before forms::schermo, which creates the form when it is not loaded and would hide
    // a key that did nothing.
    ASSERT_TRUE(forms::formCaricato<ali04>());
    ali04& reparti = forms::schermo<ali04>();
    EXPECT_TRUE(reparti.isVisible());
    EXPECT_EQ(reparti.chiamante(), &s);
    EXPECT_TRUE(s.isVisible()) << "the sales screen stays open beneath";
    // This unloads the list, so `reparti` is not used after it.
    reparti.tasto("Command2")->click(); // ESCI
    EXPECT_FALSE(forms::formCaricato<ali04>());
    EXPECT_TRUE(forms::formCaricato<ven02c>());
    EXPECT_TRUE(s.isVisible());
}

} // namespace
} // namespace orvella::test
