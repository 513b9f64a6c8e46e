// As a new user meets the sales screen: the demo cashier logs in on the demo
// installation, VENDITA opens the sales screen over the whole window with its
// department keys, PLU keys, grid, keypad and total; ESCI brings the home
// screen back.

#include "sales_fixture.h"
#include "shell/home_screen.h"
#include "shell/login_screen.h"
#include "support/modal_helper.h"

#include <QDir>
#include <QTest>

namespace orvella::test {
namespace {

class NuovoUtente : public SalesTest {
protected:
    void SetUp() override {
        SalesTest::SetUp();
        cartellaPrima_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(installazione_->cartella())); // the till's "drive"
        azzeraRecord();
    }
    void TearDown() override {
        SalesTest::TearDown();
        QDir::setCurrent(cartellaPrima_);
    }
    QString cartellaPrima_;
};

TEST_F(NuovoUtente, VenditaOpensTheSalesScreenAndEsciGoesBackHome) {
    com02& login = forms::schermo<com02>();
    login.show();
    login.DBCombo1->setBoundText(QStringLiteral("2"));
    QTest::keyClicks(login.passw, QStringLiteral("1111"));
    login.Command4->click();
    ASSERT_TRUE(forms::formCaricato<main>()) << "the demo cashier logs in";
    main& home = forms::schermo<main>();

    home.vendita->click();
    ASSERT_TRUE(forms::formCaricato<ven02c>());
    ven02c& s = forms::schermo<ven02c>();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.size(), QSize(800, 600));
    EXPECT_EQ(s.caption(), "Gestione Vendite - Numero 1 del 14/03/2026 - Operatore: CASSIERE");
    for (QWidget* f : {static_cast<QWidget*>(s.rep1), static_cast<QWidget*>(s.Frame2),
                       static_cast<QWidget*>(s.Frame1), static_cast<QWidget*>(s.numeri),
                       static_cast<QWidget*>(s.home)})
        EXPECT_TRUE(f->isVisible() && f->isEnabled()) << f->objectName().toStdString();
    EXPECT_EQ(s.rep.count(), 6);
    EXPECT_EQ(s.plu.count(), 32);
    EXPECT_EQ(s.totcow->text(), "0,00");

    testing::ModalHelper nessunDialogo;
    s.uscita->click();
    EXPECT_FALSE(forms::formCaricato<ven02c>());
    EXPECT_TRUE(home.isVisible());
}

} // namespace
} // namespace orvella::test
