// The login and the sales screen by touch alone on the real X server: a
// cashier who mistypes the password logs in at the next try, an operator
// made meanwhile is in the list when the login screen comes back, and a
// withdrawal begun by mistake is left without recording anything.

#include "closing/closing_fixture.h"
#include "screens/sales/sales_screen.h"
#include "screens/shell/login_screen.h"
#include "touch_fixture.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

class Cassa : public Tocchi {};

// After the wrong password's message the keyboard lies under the login
// screen; the next touch of the password box brings it back on top.
TEST_F(Cassa, AfterAWrongPasswordTheNextTouchBringsTheKeyboardBack) {
    com02& login = forms::schermo<com02>();
    login.show();
    ASSERT_TRUE(scegli(login.DBCombo1, QStringLiteral("CASSIERE")));
    EXPECT_TRUE(toccaCasella(login.passw));
    ASSERT_TRUE(inCima(completa()));
    EXPECT_TRUE(digita(completa(), QStringLiteral("1112")));
    {
        ModalHelper dialoghi;
        dialoghi.then(toccaTasto(QStringLiteral("OK")));
        EXPECT_TRUE(premi(completa(), QStringLiteral("invio")));
        dialoghi.verify();
        EXPECT_EQ(dialoghi.seen().value(0).texts.value(0),
                  "ATTENZIONE!!! La Password inserita non è corretta...");
    }
    EXPECT_FALSE(inVista(&completa().tasto[0])) << "the login screen is in front again";
    EXPECT_TRUE(toccaCasella(login.passw));
    ASSERT_TRUE(inCima(completa())) << "the next touch of the box brings the keyboard back";
    EXPECT_TRUE(premi(completa(), QStringLiteral("canc")));
    EXPECT_TRUE(digita(completa(), QStringLiteral("1")));
    EXPECT_TRUE(premi(completa(), QStringLiteral("invio")));
    EXPECT_TRUE(forms::formCaricato<main>()) << "the cashier is in";
    EXPECT_EQ(records::OperatoreCorrente.codcommesso, 2);
}

// An operator written while the home screen is open (as ope02 writes it) is
// in the list once the home screen closes and the login screen is in front.
TEST_F(Cassa, AnOperatorMadeDuringAShiftIsInTheListAtTheNext) {
    com02& login = forms::schermo<com02>();
    login.show();
    ASSERT_EQ(login.DBCombo1->findText(QStringLiteral("BANCONE")), -1);
    comeOperatore(1, "SUPERVISORE");
    main& home = forms::schermo<main>();
    home.show();
    db_->exec("INSERT INTO commessi (codcommesso, dsccommesso) VALUES (9, 'BANCONE')");
    home.unload();
    EXPECT_TRUE(attendiFinche([&] { return inVista(login.DBCombo1); }));
    EXPECT_GE(login.DBCombo1->findText(QStringLiteral("BANCONE")), 0);
    EXPECT_TRUE(scegli(login.DBCombo1, QStringLiteral("BANCONE")));
}

// PRELIEVO, an amount, Invio: the description frame opens; its full
// keyboard's Esc, on the alt layer, closes it without a withdrawal, and
// PRELIEVO again ends the document, which has no line and prints nothing.
TEST_F(Cassa, AWithdrawalBegunByMistakeIsLeftByTouch) {
    TestPrinter stampante;
    ASSERT_TRUE(stampante.pronta()) << stampante.errore().toStdString();
    stampante.installaComePorta(1);
    mainA& m = menu();
    m.unload();
    rigaGiornale(*db_, 1, records::TipoRecord::rigaFondoCassa, QStringLiteral("FONDO CASSA"), 5000);
    db_->exec("UPDATE movimenti SET bflag3 = 'S'");
    ven02c* vendita = apre<ven02c>(forms::schermo<main>().vendita);
    ASSERT_TRUE(vendita);
    ven02c& s = *vendita;
    const auto righe = [&] {
        return valore("SELECT count(*) FROM movimenti WHERE tiporecord = ?",
                      {records::TipoRecord::rigaPrelievo});
    };
    EXPECT_EQ(tocca(s.funz), s.funz); // ALTRE FUNZIONI
    EXPECT_EQ(tocca(s.prelievo), s.prelievo);
    ASSERT_TRUE(s.prelievo->isLatched());
    for (const char* k : {"5", "0", "0"}) {
        for (int i = s.cx.lbound(); i <= s.cx.ubound(); ++i) {
            if (s.cx[i].caption() == QLatin1String(k)) {
                EXPECT_EQ(tocca(&s.cx[i]), &s.cx[i]);
            }
        }
    }
    EXPECT_EQ(s.eanw->text(), "500");
    EXPECT_EQ(tocca(s.ci), s.ci);
    ASSERT_TRUE(s.descPrelievo->isVisible());

    EXPECT_TRUE(toccaCasella(s.prelw));
    ASSERT_TRUE(inCima(completa()));
    EXPECT_TRUE(digita(completa(), QStringLiteral("spesa")));
    EXPECT_TRUE(premi(completa(), QStringLiteral("alt")));
    EXPECT_TRUE(premi(completa(), QStringLiteral("Esc")));
    EXPECT_FALSE(s.descPrelievo->isVisible()) << "Esc closes the frame";
    EXPECT_FALSE(completa().isVisible());
    EXPECT_EQ(s.prelw->text(), "");
    EXPECT_EQ(righe(), "0") << "nothing recorded";
    EXPECT_TRUE(s.numeri->isEnabled());

    stampante.svuota();
    {
        ModalHelper nessunDialogo;
        EXPECT_EQ(tocca(s.prelievo), s.prelievo); // the document ends
    }
    EXPECT_FALSE(s.prelievo->isLatched());
    EXPECT_TRUE(s.forza->isEnabled()) << "the till is back to its functions";
    EXPECT_EQ(righe(), "0");
    EXPECT_TRUE(stampante.ricevuti().isEmpty()) << stampante.ricevuti().toStdString();
}

} // namespace
} // namespace orvella::test
