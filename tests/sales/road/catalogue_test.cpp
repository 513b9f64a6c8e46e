// The catalogue screens the sales screen opens: an article created in the
// article detail is sold at once by the code box; the price lookup opens the
// detail over the sales screen, which its save comes back to; CONSULTAZIONE
// ARTICOLI opens the article sales consultation over it.

#include "road_fixture.h"
#include "screens/catalogue/article_detail_screen.h"
#include "screens/catalogue/article_sales_screen.h"
#include "screens/catalogue/article_search_screen.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

class CatalogoDallaCassa : public Strada {
protected:
    void SetUp() override {
        Strada::SetUp();
        // The cashier may manage the articles here.
        database()->exec("UPDATE commessi SET articoli_gestione = 1 WHERE codcommesso = 2");
    }

    // Presses `tasto`, answering each dialog with OK; the texts they showed.
    static QStringList premiOk(QAbstractButton* tasto, int dialoghi) {
        ModalHelper m;
        for (int i = 0; i < dialoghi; ++i)
            m.press("OK");
        tasto->click();
        m.verify();
        QStringList testi;
        for (const testing::DialogSeen& d : m.seen())
            testi << d.texts.value(0);
        return testi;
    }
};

TEST_F(CatalogoDallaCassa, AnArticleCreatedInTheDetailIsSoldAtOnce) {
    ven02c& s = apri();
    digita(s, "17"); // the sales screen has read its articles
    art15& d = art15::apri(QString(), QStringLiteral("N"), &s);
    d.eanw->setText("4711");
    d.desarw->setText("GRISSINI TORINESI");
    d.przpuw->setText("1,35");
    d.DBCombo6->setBoundText("3");
    d.DBCombo4->setBoundText("04");
    EXPECT_EQ(premiOk(d.Command1, 1), QStringList({"Operazione eseguita con successo ..."}));
    EXPECT_FALSE(forms::formCaricato<art15>());

    ModalHelper nessunDialogo;
    digita(s, "2X4711");
    nessunDialogo.verify();
    const auto r = righe();
    ASSERT_EQ(r.size(), 2u);
    confronta(r.back(), {records::TipoRecord::rigaArticolo, "0000000004711", "GRISSINI TORINESI", 2,
                         135, 270});
    EXPECT_EQ(r.back().at("codrep").intero(), 3);
}

TEST_F(CatalogoDallaCassa, ThePriceLookupOpensTheDetailAndItsSaveComesBackHere) {
    ven02c& s = apri();
    s.mostraFunzioni();
    s.articolo->click();
    s.riceanw->setText("8001234000011");
    {
        ModalHelper nessunDialogo;
        s.Command3->click();
    }
    ASSERT_TRUE(forms::formCaricato<art15>());
    art15& d = forms::schermo<art15>();
    EXPECT_EQ(d.caption(), "Modifica articolo");
    EXPECT_EQ(d.przpuw->text(), "0,99");
    EXPECT_EQ(d.chiamante(), &s);
    d.przpuw->setText("1,09");
    premiOk(d.Command1, 1);
    EXPECT_FALSE(forms::formCaricato<art15>());
    EXPECT_FALSE(forms::formCaricato<lis01>()) << "no search over the sales screen";
    EXPECT_TRUE(s.isVisible());
    digita(s, "8001234000011");
    EXPECT_EQ(righe().back().at("prezzo").centesimi(), 109) << "the new price is sold";
}

TEST_F(CatalogoDallaCassa, ConsultazioneArticoliOpensOverTheSalesScreen) {
    ven02c& s = apri();
    digita(s, "3X31");
    s.mostraFunzioni();
    s.MyButton5->click();
    ASSERT_TRUE(forms::formCaricato<art07>());
    art07& c = forms::schermo<art07>();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(c.imptotw->text(), "4,50") << "the receipt being rung up counts";
    EXPECT_EQ(c.impmedw->text(), "3");
    c.findChild<QAbstractButton*>("Command2")->click();
    EXPECT_FALSE(forms::formCaricato<art07>());
    EXPECT_TRUE(s.isVisible());
}

} // namespace
} // namespace orvella::test
