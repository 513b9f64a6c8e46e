// The offer editor off02 on the real widgets: a new offer and its checks in
// their order; each kind with its boxes, saved and opened again unchanged;
// the kind's own amounts above 0; the offer's articles, paged and taken out;
// the right; and a save the database refuses.

#include "customers_fixture.h"
#include "screens/catalogue/offer_article_picker_screen.h"
#include "screens/customers/offer_detail_screen.h"
#include "screens/customers/offer_list_screen.h"

#include <QApplication>
#include <QTest>

namespace orvella::test {
namespace {

using testing::ModalHelper;

// Command1 asks this once every check has passed, so a test that sees it also knows that no check
// stopped the save.
const QString procedere = QStringLiteral("Sei sicuro di voler procedere?");
const QString riuscita = QStringLiteral("Operazione eseguita con successo...");

// Each test starts with no offers and no article linked to one. A new offer in that empty table
// therefore gets number 1, and a count on offerte sees just the rows the test made itself.
class EditorOfferte : public ArchivioTest {
protected:
    void SetUp() override {
        ArchivioTest::SetUp();
        db_->exec("DELETE FROM offerte");
        // numpro ties an article to its offer: it holds the offer's number, or 0 for none. As it
        // is one column of the article's row, an article belongs to one offer at most.
        db_->exec("UPDATE codean SET numpro = 0");
    }

    // Goes in through the menu as the given operator. Operator 1, the default, may both edit and
    // delete offers.
    off01& lista(int operatore = 1) {
        menu(operatore).offerte->click();
        return forms::schermo<off01>();
    }
    // NUOVO, or VEDI for offer `numero`.
    off02& editor(int numero = 0, int operatore = 1) {
        off01& l = lista(operatore);
        if (numero == 0) {
            l.tasto("Command1")->click();
        } else {
            // Command4 opens the offer whose number stands here, so writing it does the work of a
            // click on the list and the test needn't know the offer's row.
            records::SelezioneCorrente.numOfferta = numero;
            l.tasto("Command4")->click();
        }
        // schermo hands out the form whether or not it is on the screen, so the visibility check
        // is what shows that the key really opened it.
        off02& e = forms::schermo<off02>();
        EXPECT_TRUE(e.isVisible());
        return e;
    }
    // Fills what each kind of offer needs with dates and times that pass the checks. The other
    // five amounts are left to the caller. Choose the kind before calling this, because a change
    // of kind empties the price too.
    static void riempi(off02& e, const QString& descrizione, const QString& prezzo) {
        e.descw->setText(descrizione);
        e.dat1w->setText("01/03/2026");
        e.h1w->setText("08:00:00");
        e.dat2w->setText("31/03/2026");
        e.h2w->setText("20:00:00");
        e.przw->setText(prezzo);
    }
    // The stored offer, field by field.
    QString rigaOfferta(int numero) {
        // quote() gives NULL as the word NULL and puts text in quotation marks. Without it a
        // single NULL column would make the whole joined string NULL. Two calls that return the
        // same string mean the columns named here did not change.
        return valore("SELECT quote(descrizione) || quote(data_inizio) || quote(ora_inizio) ||"
                      " quote(data_fine) || quote(ora_fine) || quote(prezzo) || quote(soglia) ||"
                      " quote(omaggio) || quote(sconto) || quote(scoval) || quote(puntif) ||"
                      " quote(pezzi_app) || quote(valore_app) || quote(progressivo) ||"
                      " quote(tipo) || quote(bdator) || quote(bdat_lett) || quote(operazione)"
                      " FROM offerte WHERE offerta = ?",
                      {numero});
    }
    // Returns which of the six amount boxes can be typed in, in the order price, threshold, gift,
    // percentage, value, points. On the way it checks that the colour agrees with the lock: grey
    // when locked, white when open.
    static QList<bool> aperte(const off02& e) {
        QList<bool> a;
        for (forms::TextBox* box : {e.przw, e.sogliaw, e.omaggiow, e.percw, e.valw, e.puntifw}) {
            a << !box->isLocked();
            EXPECT_EQ(box->backColor(), box->isLocked() ? 0x00E0E0E0u : 0x00FFFFFFu)
                << box->objectName().toStdString();
        }
        return a;
    }
};

// Takes one editor through its opening state, each refusal, a No and a save, then opens the stored
// offer. The order matters: the refusals leave the editor loaded and the table empty, so the save
// that follows still writes offer 1.
TEST_F(EditorOfferte, ANewOfferOpensAsDesignedIsCheckedInOrderAndSaved) {
    off02& e = editor();
    EXPECT_EQ(e.caption(), "Gestione offerta");
    // The number is already given when the editor opens, before any row exists, and the operator
    // cannot change it.
    EXPECT_EQ(e.codw->text(), "1");
    EXPECT_TRUE(e.codw->isLocked());
    // These hints are real text in the boxes, not empty boxes, so the checks have to refuse them
    // as dates and times.
    EXPECT_EQ(e.dat1w->text(), "gg/mm/aaaa");
    EXPECT_EQ(e.dat2w->text(), "gg/mm/aaaa");
    EXPECT_EQ(e.h1w->text(), "hh:mm:ss");
    EXPECT_EQ(e.h2w->text(), "hh:mm:ss");
    // tagliow is the kind a new offer starts with, and it needs the price alone. Tests that want
    // to see a change of kind must allow for that.
    EXPECT_TRUE(e.tagliow->value());
    EXPECT_EQ(aperte(e), QList<bool>({true, false, false, false, false, false}));
    EXPECT_EQ(e.StatoElenco.numRecord, 0);
    EXPECT_EQ(e.StatoElenco.righePagina, 4);

    // One bad entry: the object name of the box, the text put in it, the message it must bring and
    // the widget that must then have the focus.
    struct Rifiuto {
        const char* campo;
        QString testo;
        const char* messaggio;
        QWidget* fuoco;
    };
    // Both times still hold their hints, yet just the start time is reported: the checks stop at
    // the first failure, and the start time comes before the end time.
    e.descw->setText("SUCCO");
    e.dat1w->setText("01/03/2026");
    e.dat2w->setText("31/03/2026");
    EXPECT_EQ(premi(e.Command1, {"OK"}), QStringList({"Devi inserire un'ora di inizio valida..."}))
        << "the time boxes as they were designed";
    // Spaces alone count as no description. A date must be a real day written day first, so
    // 31/02/2026 and 2026-03-31 both fail. A time needs an hour up to 23 and a minute up to 59,
    // and the hour alone is too little: "20" fails where "20:00" passes. A price may hold one
    // decimal comma, not two.
    const Rifiuto rifiuti[] = {
        {"descw", "   ", "Devi inserire una descrizione...", e.descw},
        {"dat1w", "gg/mm/aaaa", "Devi inserire una data di inizio valida...", e.dat1w},
        {"dat1w", "31/02/2026", "Devi inserire una data di inizio valida...", e.dat1w},
        {"dat2w", "2026-03-31", "Devi inserire una data di fine valida...", e.dat2w},
        {"h1w", "25:00:00", "Devi inserire un'ora di inizio valida...", e.h1w},
        {"h1w", "12:60:00", "Devi inserire un'ora di inizio valida...", e.h1w},
        {"h2w", "", "Devi inserire un'ora di fine valida...", e.h2w},
        {"h2w", "20", "Devi inserire un'ora di fine valida...", e.h2w},
        {"przw", "", "Devi indicare il prezzo per l'offerta...", e.przw},
        {"przw", "1,2,3", "Devi indicare il prezzo per l'offerta...", e.przw},
        {"przw", "due", "Devi indicare il prezzo per l'offerta...", e.przw},
    };
    // focusWidget() reports a box only while its window is the active one, so the editor must be
    // active before the focus checks in the loop.
    mostraAttivo(e);
    for (const Rifiuto& r : rifiuti) {
        // All the boxes go back to good values on each pass and then one is spoilt, so the message
        // can come from that box alone. The good values are loose on purpose: spaces around the
        // description and times without seconds, which the save further down must tidy.
        e.descw->setText("  SUCCO -10%  ");
        e.dat1w->setText("01/03/2026");
        e.h1w->setText("8:30");
        e.dat2w->setText("31/03/2026");
        e.h2w->setText("20:00");
        e.przw->setText("2,00");
        e.findChild<forms::TextBox*>(QString::fromLatin1(r.campo))->setText(r.testo);
        // The answer is set up before the click, because the message is modal and click() does not
        // return until it has been closed.
        ModalHelper d;
        d.press("OK");
        e.Command1->click();
        ASSERT_EQ(testi(d), QStringList({r.messaggio})) << r.campo << " " << r.testo.toStdString();
        EXPECT_EQ(d.seen()[0].title, "ORVELLA");
        EXPECT_EQ(QApplication::focusWidget(), r.fuoco) << r.campo;
        // A refusal must leave the editor loaded. The assertion stops the test here, since the
        // next pass would otherwise work on a closed form.
        ASSERT_TRUE(forms::formCaricato<off02>() && e.isVisible()) << r.campo;
    }
    e.h2w->setText("20:00");
    // The last pass left "due" in the price. The description, the dates and the start time still
    // hold their good values.
    e.przw->setText("2,00");
    EXPECT_EQ(premi(e.Command1, {"No"}), QStringList({procedere}));
    ASSERT_TRUE(forms::formCaricato<off02>() && e.isVisible())
        << "No leaves it open and writes nothing";
    EXPECT_EQ(valore("SELECT count(*) FROM offerte"), "0");

    EXPECT_EQ(premi(e.Command1, {"Yes", "OK"}), QStringList({procedere, riuscita}));
    EXPECT_FALSE(forms::formCaricato<off02>());
    // The run of digits reads 2.0 for the price, 0.0 for each of the five other amounts, then
    // pezzi_app 0, valore_app 0, progressivo 1, tipo 1 and bdator NULL. The description has lost
    // its outer spaces, 8:30 has become 08:30:00 and the dates are stored year first.
    EXPECT_EQ(rigaOfferta(1).toStdString(),
              "'SUCCO -10%''2026-03-01''08:30:00''2026-03-31''20:00:00'"
              "2.00.00.00.00.00.00011NULL'2026-03-14 10:25:30''I'");
    off01& l = forms::schermo<off01>();
    EXPECT_TRUE(l.isVisible());
    EXPECT_EQ(chiavi(l), QStringList({"1"})) << "the list shows the saved offer";
    EXPECT_EQ(l.StatoElenco.numRecord, 1);

    // The same number opens the stored offer; an end before the start passes.
    l.flex1->onClick(1);
    premi(l.tasto("Command4"), QStringList());
    off02& di = forms::schermo<off02>();
    EXPECT_EQ(di.descw->text(), "SUCCO -10%");
    EXPECT_EQ(di.h1w->text(), "08:30:00");
    EXPECT_EQ(di.przw->text(), "2,00");
    // The end now falls on 28 February, before the start on 1 March, and no check compares the
    // two.
    di.dat2w->setText("28/02/2026");
    di.h2w->setText("07:00:00");
    premi(di.Command1, {"Yes", "OK"});
    EXPECT_EQ(valore("SELECT data_fine || ' ' || ora_fine || ' ' || bdat_lett FROM offerte"),
              "2026-02-28 07:00:00 2026-03-14 10:25:30")
        << "the creation's own fields stay as stored";
}

// Each pass chooses a kind, types its amounts, saves, compares the stored row, opens the offer
// again and saves it untouched. The table starts empty and each pass adds one offer, so the
// counter is also the number the new offer gets.
TEST_F(EditorOfferte, EachKindOpensItsBoxesAndASavedOfferOpensAgainAsItWasSaved) {
    // The button is a pointer to member and not a widget, because each pass uses two editors, the
    // one that creates the offer and the one that opens it again, and the row must apply to both.
    // The lists follow the order of the six boxes, and an empty string means nothing is typed or
    // shown.
    struct Tipo {
        forms::OptionButton* off02::*bottone;
        QList<bool> aperte; // prezzo, soglia, omaggio, percentuale, valore, punti
        QStringList digitati;
        QStringList mostrati;
        const char* importi; // prezzo|soglia|omaggio|sconto|scoval|puntif as stored
    };
    // Typed, stored and shown values differ where rounding or layout comes in. The point groups
    // thousands, so "1.000" is 1000 and "1.234,5" is 1234.5, shown as "1.234,50". A percentage
    // keeps two decimals: 12,345 becomes 12.35. A threshold is a whole number: 2,4 becomes 2. An
    // amount the kind does not use is stored as 0 and shown as an empty box.
    const Tipo tipi[] = {
        {&off02::sow,
         {true, true, true, false, false, false},
         {"1,8", "3", "1", "", "", ""},
         {"1,80", "3", "1", "", "", ""},
         "1.8|3.0|1.0|0.0|0.0|0.0"},
        {&off02::smow,
         {true, true, false, false, false, false},
         {"5", "1.000", "", "", "", ""},
         {"5,00", "1.000", "", "", "", ""},
         "5.0|1000.0|0.0|0.0|0.0|0.0"},
        {&off02::tagliow,
         {true, false, false, false, false, false},
         {"1.234,5", "", "", "", "", ""},
         {"1.234,50", "", "", "", "", ""},
         "1234.5|0.0|0.0|0.0|0.0|0.0"},
        {&off02::spw,
         {true, false, false, true, false, false},
         {"2", "", "", "12,345", "", ""},
         {"2,00", "", "", "12,35", "", ""},
         "2.0|0.0|0.0|12.35|0.0|0.0"},
        {&off02::svw,
         {true, false, false, false, true, false},
         {"1,2", "", "", "", "0,5", ""},
         {"1,20", "", "", "", "0,50", ""},
         "1.2|0.0|0.0|0.0|0.5|0.0"},
        {&off02::pfw,
         {true, true, false, false, false, true},
         {"3", "2,4", "", "", "", "50"},
         {"3,00", "2", "", "", "", "50"},
         "3.0|2.0|0.0|0.0|0.0|50.0"},
    };
    int numero = 0;
    for (const Tipo& t : tipi) {
        ++numero;
        off02& e = editor();
        SCOPED_TRACE(numero);
        // Gives the change of kind something to clear; the check for an empty price below would
        // otherwise prove nothing.
        e.przw->setText("9");
        (e.*t.bottone)->setValue(true);
        // A new offer already has this kind, so choosing it once changes nothing and would leave
        // the 9 in place. Going to another kind and back makes it a real change.
        if (t.bottone == &off02::tagliow) {
            e.sow->setValue(true); // away and back
            e.tagliow->setValue(true);
        }
        EXPECT_EQ(aperte(e), t.aperte);
        EXPECT_TRUE(e.przw->text().isEmpty()) << "a kind empties the six boxes";
        // Comes after the choice of kind, which would have emptied the price again.
        riempi(e, QStringLiteral("OFFERTA %1").arg(numero), t.digitati[0]);
        forms::TextBox* importi[] = {e.przw, e.sogliaw, e.omaggiow, e.percw, e.valw, e.puntifw};
        // Starts at 1 because riempi has already typed the price, which is box 0.
        for (int i = 1; i < 6; ++i)
            if (!t.digitati[i].isEmpty())
                importi[i]->setText(t.digitati[i]);
        EXPECT_EQ(premi(e.Command1, {"Yes", "OK"}), QStringList({procedere, riuscita}));
        const char* sql = "SELECT prezzo || '|' || soglia || '|' || omaggio || '|' || sconto ||"
                          " '|' || scoval || '|' || puntif FROM offerte WHERE offerta = ?";
        EXPECT_EQ(valore(sql, {numero}), t.importi);
        const QString salvata = rigaOfferta(numero);

        // The save closed the first editor, so what this one shows was read from the stored row.
        off02& di = editor(numero);
        EXPECT_TRUE((di.*t.bottone)->value());
        EXPECT_EQ(aperte(di), t.aperte);
        forms::TextBox* mostrati[] = {di.przw,  di.sogliaw, di.omaggiow,
                                      di.percw, di.valw,    di.puntifw};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(mostrati[i]->text(), t.mostrati[i]) << i;
        // Saving what was shown must give the same row back. That holds because the amounts were
        // rounded at the first save: 12.35 is shown as 12,35 and is read as 12.35 again, so
        // nothing drifts from save to save.
        premi(di.Command1, {"Yes", "OK"});
        EXPECT_EQ(rigaOfferta(numero), salvata) << "saved again unchanged";
        // The list is unloaded as well, so the next pass opens a new one from the menu.
        forms::schermo<off01>().unload();
    }
}

// Gives each kind amounts that are missing, zero, negative, not a number or too small. The limit
// applies to the amount as it would be stored: a threshold of 0,4 rounds to the whole number 0,
// and 0,001 per cent or a discount of 0,004 rounds to 0.00, so these are refused although what was
// typed is above zero.
TEST_F(EditorOfferte, TheAmountsThatMakeTheChosenKindMustBeAboveZero) {
    struct Caso {
        forms::OptionButton* off02::*bottone;
        const char* soglia;
        const char* omaggio;
        const char* percentuale;
        const char* valore;
        const char* punti;
        const char* messaggio;
    };
    // Shared by the three kinds that need a threshold: sow, smow and pfw.
    const char* soglia = "Devi indicare la soglia dell'offerta...";
    const Caso casi[] = {
        {&off02::sow, "0", "1", "", "", "", soglia},
        {&off02::sow, "0,4", "1", "", "", "", soglia}, // stored as 0
        {&off02::sow, "3", "", "", "", "", "Devi indicare o l'omaggio dell'offerta..."},
        {&off02::sow, "3", "0", "", "", "", "Devi indicare o l'omaggio dell'offerta..."},
        {&off02::smow, "", "", "", "", "", soglia},
        {&off02::smow, "-2", "", "", "", "", soglia},
        {&off02::pfw, "", "", "", "", "50", soglia},
        {&off02::pfw, "2", "", "", "", "0", "Devi indicare il numero di punti Fidelity..."},
        {&off02::pfw, "2", "", "", "", "tanti", "Devi indicare il numero di punti Fidelity..."},
        {&off02::spw, "", "", "0", "", "", "Devi indicare la percentuale di sconto..."},
        {&off02::spw, "", "", "0,001", "", "", "Devi indicare la percentuale di sconto..."},
        {&off02::svw, "", "", "", "0,00", "", "Devi indicare il valore dello sconto..."},
        {&off02::svw, "", "", "", "0,004", "", "Devi indicare il valore dello sconto..."},
    };
    // One editor serves every case, because a refusal leaves it open.
    off02& e = editor();
    for (const Caso& c : casi) {
        (e.*c.bottone)->setValue(true);
        // The description, dates, times and price are all good here, so the message must come from
        // the kind's own amounts.
        riempi(e, "OFFERTA", "1,00");
        e.sogliaw->setText(c.soglia);
        e.omaggiow->setText(c.omaggio);
        e.percw->setText(c.percentuale);
        e.valw->setText(c.valore);
        e.puntifw->setText(c.punti);
        EXPECT_EQ(premi(e.Command1, {"OK"}), QStringList({c.messaggio})) << c.messaggio;
        // Back to the kind that needs the price alone, so the choice at the top of the next pass
        // is a real change even when two cases in a row share a kind.
        e.tagliow->setValue(true);
    }
    EXPECT_EQ(valore("SELECT count(*) FROM offerte"), "0");
}

// The steps build on each other. The offer starts with 7 articles, loses one by the key and one by
// a double click, gains one from the picker, and has its first 7 again after Command2.
TEST_F(EditorOfferte, TheOffersArticlesArePagedAndTakenOutAtOnce) {
    db_->exec("INSERT INTO offerte (offerta, descrizione, data_inizio, ora_inizio, data_fine,"
              " ora_fine, prezzo, soglia, omaggio, sconto, scoval, puntif)"
              " VALUES (7, 'BEVANDE', '2026-03-01', '00:00:00', '2026-03-31', '23:59:59', 1,"
              " 0, 0, 0, 0, 0)");
    db_->exec("UPDATE codean SET numpro = 7 WHERE codrep = 4");                // the 7 drinks
    // Must follow the line above, which finds the drinks by codrep: the wine is linked first and
    // loses its department after. It has to stay in the list with an empty department cell, not
    // drop out of it.
    db_->exec("UPDATE codean SET codrep = 99 WHERE eanare = '8001234000141'"); // no department
    off02& e = editor(7);
    EXPECT_EQ(e.StatoElenco.numRecord, 7);
    EXPECT_EQ(e.StatoElenco.righePagina, 4);
    EXPECT_EQ(celle(e.flex1, 0),
              QStringList({"CodiceEan", "Descrizione", "PrzPub", "Reparto", "numpro"}));
    // The rows are in order of description, so ACQUA FRIZZANTE comes before ACQUA NATURALE and the
    // wine comes last.
    EXPECT_EQ(celle(e.flex1, 1),
              QStringList({"8001234000097", "ACQUA FRIZZANTE 0,5L", "0,50", "BEVANDE", "7"}));
    // The numpro column has width 0: its text can be read from the grid, but the operator does not
    // see it.
    const int larghezze[] = {200, 1800, 5500, 1300, 2000, 0};
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(e.flex1->colWidth(c), larghezze[c], 15) << c;
    // Five presses are more than the list can use. With 7 articles and 4 rows the first row can go
    // no further than 7 - 4 + 1 = 4, and the presses beyond that must do nothing.
    for (int i = 0; i < 5; ++i)
        e.giuw->click();
    EXPECT_EQ(e.StatoElenco.primaRiga, 4) << "until the last article is the lowest row";
    EXPECT_EQ(celle(e.flex1, 4),
              QStringList({"8001234000141", "VINO ROSSO 75CL", "6,50", "", "7"}));
    for (int i = 0; i < 5; ++i)
        e.suw->click();
    EXPECT_EQ(e.StatoElenco.primaRiga, 1);

    EXPECT_EQ(premi(e.Command4, {"OK"}), QStringList({"Selezionare prima l'articolo..."}));
    e.flex1->onClick(0);
    // Thirteen zeros mean that no article is chosen, which is also why Command4 asked for one just
    // before.
    EXPECT_EQ(e.articoloScelto, "0000000000000") << "the header chooses nothing";
    e.flex1->onClick(2); // ACQUA NATURALE
    EXPECT_EQ(e.articoloScelto, "8001234000080");
    const QString togliere =
        QStringLiteral("Sei sicuro di voler togliere l'articolo selezionato dall'offerta?");
    EXPECT_EQ(premi(e.Command4, {"No"}), QStringList({togliere}));
    EXPECT_EQ(valore("SELECT numpro FROM codean WHERE eanare = '8001234000080'"), "7");
    // Yes writes to the archive at once, without waiting for the offer to be saved. This is why
    // leaving by Command2 has to write the links back.
    premi(e.Command4, {"Yes"});
    EXPECT_EQ(valore("SELECT numpro FROM codean WHERE eanare = '8001234000080'"), "0");
    EXPECT_EQ(valore("SELECT count(*) FROM codean WHERE eanare = '8001234000080'"), "1")
        << "the article stays in the catalogue";
    EXPECT_EQ(e.StatoElenco.numRecord, 6);
    ModalHelper doppio;
    doppio.press("Yes");
    // A real double click sends a click first, so both are sent here: the click chooses the row
    // and the double click asks the same question as Command4. The count goes from 6 to 5.
    e.flex1->onClick(1);
    e.flex1->onDblClick(1);
    EXPECT_EQ(testi(doppio), QStringList({togliere}));
    EXPECT_EQ(valore("SELECT count(*) FROM codean WHERE numpro = 7"), "5");

    // AGGIUNGI ARTICOLO: the picker over the editor; ANNULLA there links nothing.
    e.giuw->click();
    premi(e.Command3, QStringList());
    art06b& annullato = forms::schermo<art06b>();
    ASSERT_TRUE(annullato.isVisible());
    premi(annullato.tasto("cmdesc"), QStringList());
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.StatoElenco.numRecord, 5);
    // With 5 articles and 4 rows the press on giuw had moved the first row to 2, so a 1 here shows
    // that the list was read anew.
    EXPECT_EQ(e.StatoElenco.primaRiga, 1) << "read again from the top";
    // An article chosen there joins the offer, and the editor shows it at once.
    premi(e.Command3, QStringList());
    art06b& picker = forms::schermo<art06b>();
    forms::TextBox* codice = picker.casella(QStringLiteral("eanw"));
    codice->setText("8001234000011");
    QTest::keyClick(codice, Qt::Key_Return);
    // Enter must have narrowed the picker to this code. If it had not, the click below would link
    // some other article, so the test stops here.
    ASSERT_EQ(picker.flex1->textMatrix(1, 1), "8001234000011");
    picker.flex1->onClick(1);
    premi(picker.tasto("Command1"), QStringList());
    EXPECT_FALSE(forms::formCaricato<art06b>());
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(valore("SELECT numpro FROM codean WHERE eanare = '8001234000011'"), "7");
    EXPECT_EQ(e.StatoElenco.numRecord, 6);
    EXPECT_EQ(e.StatoElenco.primaRiga, 1);
    EXPECT_TRUE(codici(e.flex1).contains("8001234000011"));
    // ANNULLA: the offer's articles as they were when the editor opened.
    premi(e.Command2, QStringList());
    // Both articles taken out are back and the one added is gone: 6 + 2 - 1 = 7.
    EXPECT_EQ(valore("SELECT count(*) FROM codean WHERE numpro = 7"), "7");
    EXPECT_EQ(valore("SELECT numpro FROM codean WHERE eanare = '8001234000080'"), "7");
    EXPECT_EQ(valore("SELECT numpro FROM codean WHERE eanare = '8001234000011'"), "0");
}

// Leaving the editor without a save puts back every article it linked or
// unlinked (one taken from another offer goes back to it, one without a
// number gets none again); a save keeps them.
TEST_F(EditorOfferte, ANNULLALeavesTheArticlesAsTheyWereAndCONFERMAKeepsThem) {
    db_->exec("INSERT INTO offerte (offerta, descrizione, data_inizio, ora_inizio, data_fine,"
              " ora_fine, prezzo, soglia, omaggio, sconto, scoval, puntif)"
              " VALUES (2, 'BIRRA', '2026-03-01', '00:00:00', '2026-03-31', '23:59:59', 1,"
              " 0, 0, 0, 0, 0)");
    db_->exec("UPDATE codean SET numpro = 2 WHERE eanare IN ('8001234000127', '8001234000134')");
    // No number at all is a different state from 0, and leaving the editor must bring back exactly
    // that NULL.
    db_->exec("UPDATE codean SET numpro = NULL WHERE eanare = '8001234000011'");
    // Links one article the way an operator does. Enter on the full code leaves that article in
    // row 1, the click chooses it and Command1 links it and closes the picker.
    const auto aggiungi = [this](off02& e, const char* codice) {
        premi(e.Command3, QStringList());
        art06b& picker = forms::schermo<art06b>();
        forms::TextBox* box = picker.casella(QStringLiteral("eanw"));
        box->setText(QString::fromLatin1(codice));
        QTest::keyClick(box, Qt::Key_Return);
        picker.flex1->onClick(1);
        premi(picker.tasto("Command1"), QStringList());
    };
    // One string for the links of the three articles under test. quote() shows a missing number as
    // NULL; joined without it the whole entry would be NULL and group_concat would leave it out.
    // The inner ORDER BY keeps the codes in one order.
    const auto legami = [this] {
        return valore("SELECT group_concat(eanare || '=' || quote(numpro), ' ') FROM"
                      " (SELECT eanare, numpro FROM codean WHERE eanare IN ('8001234000011',"
                      " '8001234000127', '8001234000134') ORDER BY eanare)");
    };
    const QString prima = legami();
    EXPECT_EQ(prima, "8001234000011=NULL 8001234000127=2 8001234000134=2");

    // A new offer: two articles in (one from offer 2), out and in again.
    off02& nuova = editor();
    // One above the highest stored number, which is 2.
    EXPECT_EQ(nuova.codw->text(), "3");
    aggiungi(nuova, "8001234000011");
    aggiungi(nuova, "8001234000127");
    EXPECT_EQ(nuova.StatoElenco.numRecord, 2);
    nuova.flex1->onClick(1); // BIRRA, first by description
    // Taking the article out writes 0; it does not send it back to offer 2, where it came from.
    premi(nuova.Command4, {"Yes"});
    EXPECT_EQ(legami(), "8001234000011=3 8001234000127=0 8001234000134=2");
    // Linked a second time, the article comes from 0 and no longer from offer 2. The editor must
    // keep the number it found the first time: if this second link replaced it, Command2 would put
    // back 0 in place of 2.
    aggiungi(nuova, "8001234000127");
    EXPECT_EQ(legami(), "8001234000011=3 8001234000127=3 8001234000134=2");
    premi(nuova.Command2, QStringList());
    EXPECT_FALSE(forms::formCaricato<off02>());
    EXPECT_EQ(legami(), prima);
    // Nothing was saved, so number 3 is given out again. A link left behind from the first attempt
    // would show up here as an article of this new offer.
    off02& ancora = editor();
    EXPECT_EQ(ancora.codw->text(), "3");
    EXPECT_EQ(ancora.StatoElenco.numRecord, 0) << "no article left from the offer not saved";
    premi(ancora.Command2, QStringList());

    // An existing offer: an article taken out and one put in, then ANNULLA.
    off02& birra = editor(2);
    EXPECT_EQ(birra.StatoElenco.numRecord, 2);
    birra.flex1->onClick(1);
    premi(birra.Command4, {"Yes"});
    aggiungi(birra, "8001234000011");
    // Should the database refuse to put them back, the editor stays with
    // what it changed, told why, and ANNULLA can be pressed again.
    db_->exec("CREATE TRIGGER rifiuta BEFORE UPDATE OF numpro ON codean BEGIN"
              " SELECT RAISE(ABORT, 'archivio pieno'); END");
    const QStringList detto = premi(birra.Command2, {"OK"});
    ASSERT_EQ(detto.size(), 1);
    EXPECT_TRUE(detto[0].startsWith("ATTENZIONE!!! Errore nell'archivio"))
        << detto[0].toStdString();
    EXPECT_TRUE(birra.isVisible());
    // The refused attempt changed none of the three links, so there is no half-restored state:
    // they are as the editor had set them before Command2 was pressed.
    EXPECT_EQ(legami(), "8001234000011=2 8001234000127=0 8001234000134=2");
    db_->exec("DROP TRIGGER rifiuta");
    // The second press succeeds, so the first one did not lose the numbers to put back.
    premi(birra.Command2, QStringList());
    EXPECT_FALSE(forms::formCaricato<off02>());
    EXPECT_EQ(legami(), prima);

    // CONFERMA keeps what the editor did.
    off02& salvata = editor();
    aggiungi(salvata, "8001234000134");
    riempi(salvata, "NUOVA", "1");
    EXPECT_EQ(premi(salvata.Command1, {"Yes", "OK"}), QStringList({procedere, riuscita}));
    EXPECT_FALSE(forms::formCaricato<off02>());
    // The beer has moved from offer 2 to the saved offer 3, and the two articles this editor did
    // not touch keep their links.
    EXPECT_EQ(legami(), "8001234000011=NULL 8001234000127=2 8001234000134=3");
}

TEST_F(EditorOfferte, WithoutTheRightNothingChangesAndARefusedSaveWritesNothing) {
    db_->exec("INSERT INTO offerte (offerta, descrizione, data_inizio, ora_inizio, data_fine,"
              " ora_fine, prezzo, soglia, omaggio, sconto, scoval, puntif)"
              " VALUES (3, 'ACQUA', '2026-03-01', '00:00:00', '2026-03-31', '23:59:59', 0.35,"
              " 0, 0, 0, 0, 0)");
    db_->exec("UPDATE codean SET numpro = 3 WHERE eanare = '8001234000080'");
    // Operator 8 may see and delete offers but lacks offerte_gestione, the right to edit them.
    operatoreCon(8, {"offerte", "offerte_cancella"});
    menu(8); // an operator who cannot open it from the list, should it open all the same
    records::SelezioneCorrente.numOfferta = 3;
    off02& senza = forms::schermo<off02>();
    senza.show();
    // The three keys that save, link and take out are off. Command2 stays usable, so the operator
    // can still leave.
    for (forms::MyCommandButton* k : {senza.Command1, senza.Command3, senza.Command4})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    // The double click is a second way to take an article out, so turning off Command4 is not
    // enough: it has to respect the right by itself.
    senza.flex1->onClick(1);
    senza.flex1->onDblClick(1);
    EXPECT_EQ(valore("SELECT numpro FROM codean WHERE eanare = '8001234000080'"), "3");
    premi(senza.Command2, QStringList());
    EXPECT_FALSE(forms::formCaricato<off02>());

    // A new offer whose write the database refuses: not even its row stays.
    db_->exec("CREATE TRIGGER rifiuta BEFORE UPDATE ON offerte BEGIN"
              " SELECT RAISE(ABORT, 'archivio pieno'); END");
    // Opened as operator 1 again, who may save.
    off02& e = editor();
    EXPECT_EQ(e.codw->text(), "4");
    riempi(e, "NUOVA", "1");
    // The trigger stops updates of offerte, not inserts, so a row added earlier in the same save
    // would get through. It has to go when the update fails, which calls for one transaction
    // around both.
    const QStringList detti = premi(e.Command1, {"Yes", "OK"});
    ASSERT_EQ(detti.size(), 2);
    EXPECT_TRUE(detti[1].startsWith("ATTENZIONE!!! Errore nell'archivio"))
        << detti[1].toStdString();
    EXPECT_TRUE(e.isVisible());
    // What was typed is still there, so the operator can try again.
    EXPECT_EQ(e.descw->text(), "NUOVA");
    // The one row is offer 3, put in at the start of the test.
    EXPECT_EQ(valore("SELECT count(*) FROM offerte"), "1");
}

} // namespace
} // namespace orvella::test
