// As a new user meets the sales screen: the demo cashier logs in on the demo
// installation, VENDITA opens the sales screen over the whole window with its
// department keys, PLU keys, grid, keypad and total; ESCI brings the home
// screen back.

#include "sales_fixture.h"
#include "support/modal_helper.h"

namespace orvella::test {
namespace {

class NuovoUtente : public AvvioCassa<> {};

TEST_F(NuovoUtente, VenditaOpensTheSalesScreenAndEsciGoesBackHome) {
    ven02c* vendita = entraInVendita(QStringLiteral("2"), QStringLiteral("1111"));
    ASSERT_TRUE(vendita) << "the demo cashier logs in and VENDITA opens the sales screen";
    main& home = forms::schermo<main>();
    ven02c& s = *vendita;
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
