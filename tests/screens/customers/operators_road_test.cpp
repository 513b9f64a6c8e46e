// The operators' screens with the rest of the till: a new cashier made on the
// operator screen logs in with the password typed there (its first 10 digits),
// and a right taken away there makes the key it gates on the sales screen ask
// for the supervisor, who can grant that one press.

#include "operators_fixture.h"
#include "screens/sales/sales_screen.h"
#include "screens/shell/login_screen.h"
#include "support/supervisor_answers.h"

namespace orvella::test {
namespace {

class PercorsoOperatoriTest : public OperatoriTest {
protected:
    void SetUp() override {
        OperatoriTest::SetUp();
        // A printer type that sends nothing: the sales screen talks to no port.
        db_->exec("UPDATE utenti SET tipoporta = '2'");
    }

    static void chiudiTutto() {
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // LOGIN on the login screen with the operator `codice`; true when the
    // shift started (the home screen is loaded).
    static bool accedi(int codice, const QString& password) {
        chiudiTutto();
        com02& login = forms::schermo<com02>();
        login.show();
        login.DBCombo1->setBoundText(QString::number(codice));
        QTest::keyClicks(login.passw, password);
        testing::ModalHelper dialoghi(2000);
        if (codice == 7 && password.size() < 10)
            dialoghi.press("OK"); // "ATTENZIONE!!! La Password inserita non è corretta..."
        login.Command4->click();
        return forms::formCaricato<main>();
    }
};

TEST_F(PercorsoOperatoriTest, ANewCashierLogsInWithTheTypedPasswordAndLosesARightToTheSupervisor) {
    // The supervisor makes cashier 7 with the sales and the two look-up rights.
    ope01& l = lista();
    ope02& d = nuovo(l);
    d.codw->setText("7");
    d.descw->setText("ANNA");
    d.passwordw->setText("123456789012");
    for (const char* c : {"vendita", "archivi", "articoli", "clienti"})
        tocca(d, c);
    EXPECT_TRUE(schedaMostrata(d, records::SchedaDiritti::Vendita));
    premi(d.Command1, {"Yes"});
    ASSERT_EQ(valore("SELECT dsccommesso FROM commessi WHERE codcommesso = 7"), "ANNA");

    EXPECT_FALSE(accedi(7, "123456789")) << "nine digits are not enough";
    ASSERT_TRUE(accedi(7, "1234567890")) << "the first ten digits log in";
    EXPECT_EQ(records::OperatoreCorrente.codcommesso, 7);
    EXPECT_EQ(records::OperatoreCorrente.dsccommesso, "ANNA");
    main& home = forms::schermo<main>();
    EXPECT_TRUE(home.vendita->isEnabled());
    EXPECT_FALSE(home.test->isEnabled());

    // The supervisor takes "Clienti" away (its box lives in "Archivi di base").
    ASSERT_TRUE(accedi(1, "1234"));
    ope01& l2 = lista();
    ope02& d2 = vedi(l2, 3);
    ASSERT_EQ(d2.descw->text(), "ANNA");
    EXPECT_TRUE(spuntata(d2, "clienti"));
    tocca(d2, "clienti");
    premi(d2.Command1, {"Yes"});
    EXPECT_EQ(valore("SELECT clienti || articoli FROM commessi WHERE codcommesso = 7"), "01");

    // The cashier's VISUALIZZA CLIENTI now asks for the supervisor; the price
    // look-up, still allowed, does not.
    ASSERT_TRUE(accedi(7, "12345678901"));
    forms::schermo<main>().vendita->click();
    ASSERT_TRUE(forms::formCaricato<ven02c>());
    ven02c& s = forms::schermo<ven02c>();
    s.mostraFunzioni();
    testing::ModalHelper dialoghi;
    rifiuta(dialoghi);
    s.cliente->click();
    EXPECT_EQ(dialoghi.seen().size(), 1);
    EXPECT_FALSE(s.Frame3->isVisible()) << "refused";
    concedi(dialoghi);
    s.cliente->click();
    EXPECT_EQ(dialoghi.seen().size(), 2);
    EXPECT_TRUE(s.Frame3->isVisible()) << "granted by the supervisor";
    s.Command6->click();
    s.articolo->click();
    EXPECT_EQ(dialoghi.seen().size(), 2) << "a right the cashier has asks nothing";
    EXPECT_TRUE(s.visualizza->isVisible());
}

} // namespace
} // namespace orvella::test
