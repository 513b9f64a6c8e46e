// An offer made in the offer editor applies at the next sale: each kind is
// typed into off02 as the operator types it, its article put in through the
// article picker, the offer saved, and the article rung up on the real sales
// screen at the clock's set times.

#include "sales/road/road_fixture.h"
#include "screens/catalogue/offer_article_picker_screen.h"
#include "screens/customers/offer_detail_screen.h"
#include "screens/customers/offer_list_screen.h"

#include <QTest>

namespace orvella::test {
namespace {

using testing::ModalHelper;

// The price beside each code is the article's own, which a sale shows when no offer sets another:
// succo at 1,30 gives the 130 cents of the line outside the offer's period.
const QString birra = QStringLiteral("8001234000127");     // 1,80
const QString vino = QStringLiteral("8001234000141");      // 6,50
const QString cola = QStringLiteral("8001234000110");      // 1,20
const QString succo = QStringLiteral("8001234000134");     // 1,30
const QString aranciata = QStringLiteral("8001234000103"); // 1,20
const QString acqua = QStringLiteral("8001234000080");     // 0,50

// Runs the whole path from the offer editor to the till: SetUp empties the offers, nuovaOfferta
// makes one through the screens, and vendi rings it up.
class OffertaInVendita : public Strada {
protected:
    void SetUp() override {
        Strada::SetUp();
        // With offerte emptied and numpro back to 0 on the article codes, the discount lines can
        // come just from what the test itself types.
        database()->exec("DELETE FROM offerte");
        database()->exec("UPDATE codean SET numpro = 0");
        // The supervisor makes the offers and rings them up.
        records::OperatoreCorrente.codcommesso = 1;
        records::OperatoreCorrente.dsccommesso = "SUPERVISORE";
    }

    // The pointer to member picks the option button of the kind, and the texts follow in field
    // order. {&off02::pfw, "10", "2", {}, {}, {}, "50"} means price 10, threshold 2, points 50; an
    // empty text leaves its box untouched.
    struct Importi {
        forms::OptionButton* off02::*tipo;
        QString prezzo, soglia, omaggio, percentuale, valore, punti;
    };

    // NUOVO in the offer list, the article put in with AGGIUNGI ARTICOLO,
    // the boxes typed, CONFERMA answered.
    int nuovaOfferta(const QString& descrizione, const Importi& i, const QString& articolo) {
        off01& lista = forms::schermo<off01>();
        lista.show();
        lista.tasto("Command1")->click();
        off02& e = forms::schermo<off02>();
        // Read before CONFERMA, because the editor is expected to be unloaded after it and the
        // reference e must not be used then.
        const int numero = e.codw->text().toInt();
        e.Command3->click();
        art06b& picker = forms::schermo<art06b>();
        forms::TextBox* codice = picker.casella(QStringLiteral("eanw"));
        codice->setText(articolo);
        // Enter in the code box runs the picker's search; the article is then expected on row 1,
        // which is clicked to choose it.
        QTest::keyClick(codice, Qt::Key_Return);
        EXPECT_EQ(picker.flex1->textMatrix(1, 1), articolo);
        picker.flex1->onClick(1);
        picker.tasto("Command1")->click();
        EXPECT_EQ(e.flex1->textMatrix(1, 1), articolo) << "in the offer's grid at once";
        (e.*i.tipo)->setValue(true);
        e.descw->setText(descrizione);
        e.dat1w->setText("01/03/2026");
        e.h1w->setText("8:00");
        e.dat2w->setText("31/03/2026");
        e.h2w->setText("20:00");
        // Pairs each box with its text, so boxes that play no part in the chosen kind keep what
        // the editor put there.
        const std::pair<forms::TextBox*, QString> importi[] = {
            {e.przw, i.prezzo},       {e.sogliaw, i.soglia}, {e.omaggiow, i.omaggio},
            {e.percw, i.percentuale}, {e.valw, i.valore},    {e.puntifw, i.punti}};
        for (const auto& [box, testo] : importi)
            if (!testo.isEmpty())
                box->setText(testo);
        // The answers are queued before the click because both dialogs come up while it is still
        // running.
        ModalHelper dialoghi;
        dialoghi.press("Yes").press("OK");
        e.Command1->click();
        dialoghi.verify();
        EXPECT_FALSE(forms::formCaricato<off02>()) << descrizione.toStdString();
        lista.unload();
        return numero;
    }
};

// One offer for each article, so a sale meets a single kind. The offers are all made before the
// sales screen is opened.
TEST_F(OffertaInVendita, EachKindMadeInTheEditorAppliesAtTheNextSale) {
    nuovaOfferta("BIRRA 3X2", {&off02::sow, "1,80", "3", "1"}, birra);
    nuovaOfferta("VINO 2 A 10 EURO E PUNTI", {&off02::pfw, "10", "2", {}, {}, {}, "50"}, vino);
    nuovaOfferta("COLA 3 A 3 EURO", {&off02::smow, "3", "3"}, cola);
    nuovaOfferta("SUCCO -10%", {&off02::spw, "2", {}, {}, "10"}, succo);
    nuovaOfferta("ARANCIATA -0,50", {&off02::svw, "1,20", {}, {}, {}, "0,50"}, aranciata);
    nuovaOfferta("ACQUA A 0,35", {&off02::tagliow, "0,35"}, acqua);

    // nuove holds just the lines added by this entry, each ending in quantity, unit price and
    // amount in cents. The cases share one receipt, so their order matters: after three beers, two
    // more make five and give nothing, and the sixth earns the second gift. For the wine, 2 x 650
    // is 1300, and 300 comes off to reach the typed 10,00.
    struct Caso {
        const char* caso;
        QString digitato;
        QList<RigaAttesa> nuove;
    } casi[] = {
        {"threshold and gift: the third beer free",
         "3X" + birra,
         {{3, birra, "BIRRA BIONDA 33CL", 3, 180, 540}, {3, birra, "BIRRA 3X2", 0, -180, -180}}},
        {"the threshold counts the pieces of the receipt: two beers give nothing yet",
         "2X" + birra,
         {{3, birra, "BIRRA BIONDA 33CL", 2, 180, 360}}},
        {"and the third of them is free",
         birra,
         {{3, birra, "BIRRA BIONDA 33CL", 1, 180, 180}, {3, birra, "BIRRA 3X2", 0, -180, -180}}},
        {"points: sold as a bundle of two at 10,00",
         "2X" + vino,
         {{3, vino, "VINO ROSSO 75CL", 2, 650, 1300},
          {3, vino, "VINO 2 A 10 EURO E PUNTI", 0, -300, -300}}},
        {"threshold without gift: three colas cost 3,00",
         "3X" + cola,
         {{3, cola, "COLA LATTINA 33CL", 3, 120, 360}, {3, cola, "COLA 3 A 3 EURO", 0, -60, -60}}},
        {"percent: 10 % off the offer price",
         "3X" + succo,
         {{3, succo, "SUCCO DI FRUTTA ALLA PESCA", 3, 200, 600},
          {3, succo, "SUCCO -10%", 0, -60, -60}}},
        {"value: 0,50 off each piece",
         "2X" + aranciata,
         {{3, aranciata, "ARANCIATA LATTINA 33CL", 2, 120, 240},
          {3, aranciata, "ARANCIATA -0,50", 0, -100, -100}}},
        {"price cut: no line", acqua, {{3, acqua, "ACQUA NATURALE 0,5L", 1, 35, 35}}},
    };
    // Inside both the typed dates and the typed hours, so every offer is in force.
    system::impostaOrologio({QDate(2026, 3, 14), QTime(10, 30)});
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        vendi(s, c.digitato, c.nuove);
    }
}

// The four date and hour boxes act in two ways. The price holds from 1 March 8:00 to 31 March
// 20:00 without a break, while the discount line also needs an hour between 8:00 and 20:00 on the
// day of the sale.
TEST_F(OffertaInVendita, TheTypedPeriodGivesThePriceAndTheTypedHoursTheLine) {
    nuovaOfferta("SUCCO -10%", {&off02::spw, "2", {}, {}, "10"}, succo);
    // At the offer price 3 x 200 is 600 and its 10 % is the 60 of sconto; at the article's own
    // price 3 x 130 is 390.
    const RigaAttesa offerta{3, succo, "SUCCO DI FRUTTA ALLA PESCA", 3, 200, 600};
    const RigaAttesa propria{3, succo, "SUCCO DI FRUTTA ALLA PESCA", 3, 130, 390};
    const RigaAttesa sconto{3, succo, "SUCCO -10%", 0, -60, -60};
    const struct {
        QDateTime quando;
        QList<RigaAttesa> righe;
    } casi[] = {
        {{QDate(2026, 3, 15), QTime(12, 0)}, {offerta, sconto}},
        {{QDate(2026, 3, 15), QTime(21, 0)}, {offerta}}, // after the hours: the price only
        {{QDate(2026, 3, 1), QTime(7, 0)}, {propria}},   // before the start: neither
        {{QDate(2026, 3, 1), QTime(8, 0)}, {offerta, sconto}},
        {{QDate(2026, 3, 31), QTime(20, 0, 1)}, {propria}},
        {{QDate(2026, 4, 1), QTime(12, 0)}, {propria}},
    };
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.quando.toString(Qt::ISODate).toStdString());
        // The clock moves while the same sales screen stays open, even backwards from 15 to 1
        // March, so price and line must be worked out at each sale and not when the screen opens.
        system::impostaOrologio(c.quando);
        vendi(s, "3X" + succo, c.righe);
    }
}

} // namespace
} // namespace orvella::test
