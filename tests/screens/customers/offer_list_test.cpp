// The offer list off01 on the real widgets: its columns and caption, the
// rights, the three filters on Enter with hostile text and dates, choosing,
// NUOVO and VEDI, and CANCELLA with the purge of expired offers.

#include "customers_fixture.h"
#include "screens/customers/offer_detail_screen.h"
#include "screens/customers/offer_list_screen.h"

#include <QApplication>

namespace orvella::test {
namespace {

using testing::ModalHelper;

// Shown when Command4 is pressed with nothing chosen, and when a click lands on the header or on
// an empty list.
const QString seleziona = QStringLiteral("Selezionare l'offerta desiderata...");
const QString acqua = QStringLiteral("8001234000080");
const QString birra = QStringLiteral("8001234000127");
const QString cola = QStringLiteral("8001234000110");

// Starts each test from the same four offers. Their descriptions differ in letter case and
// punctuation and their end dates lie on either side of today, so that sorting, filters and purge
// each have a row to accept and one to refuse.
class ListaOfferte : public ArchivioTest {
protected:
    void SetUp() override {
        ArchivioTest::SetUp();
        db_->exec("DELETE FROM offerte");
        // Today is 14 March 2026: offer 2 ended yesterday, offer 3 ends today.
        offerta(1, "PROMO ACQUA", "2026-03-01", "08:00:00", "2026-03-31", "20:00:00");
        // The last day before today, which makes this the one expired offer.
        offerta(2, "BIRRA 3X2", "2025-01-01", "00:00:00", "2026-03-13", "23:59:59");
        offerta(3, "zucchero", "2026-03-14", "09:30:00", "2026-03-14", "12:00:00");
        // The apostrophe, per cent sign and underscore all have a meaning in SQL or in LIKE; the
        // filter tests need them in stored text.
        offerta(4, "L'OFFERTA 50%_", "2024-03-05", "00:00:00", "2027-01-01", "23:59:59");
        // Clears every link before the loop sets three, so offers 1, 2 and 3 have one article each
        // and offer 4 has none.
        db_->exec("UPDATE codean SET numpro = 0");
        for (const auto& [articolo, numero] : {std::pair{acqua, 1}, {birra, 2}, {cola, 3}})
            db_->exec("UPDATE codean SET numpro = ? WHERE eanare = ?", {numero, articolo});
    }

    // Writes a row straight to the archive without the editor and its checks. Dates are given as
    // they are stored, year first, so that they compare correctly as text.
    void offerta(int numero, const char* descrizione, const char* dal, const char* daOra,
                 const char* al, const char* aOra) {
        db_->exec("INSERT INTO offerte (offerta, descrizione, data_inizio, ora_inizio, data_fine,"
                  " ora_fine, prezzo, soglia, omaggio, sconto, scoval, puntif)"
                  " VALUES (?, ?, ?, ?, ?, ?, 1, 0, 0, 0, 0, 0)",
                  {numero, descrizione, dal, daOra, al, aOra});
    }

    off01& lista(int operatore = 1) {
        menu(operatore).offerte->click();
        off01& l = forms::schermo<off01>();
        EXPECT_TRUE(l.isVisible());
        return l;
    }

    // Types and confirms in one step, because the filters act on Enter and not on each letter.
    static void invio(forms::TextBox* box, const QString& testo) {
        box->setText(testo);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The number of the offer an article belongs to, as text; "0" means none.
    QString collegato(const QString& articolo) {
        return valore("SELECT numpro FROM codean WHERE eanare = ?", {articolo});
    }
};

TEST_F(ListaOfferte, ListsByDescriptionWithItsDatesTimesCaptionAndRights) {
    off01& l = lista();
    EXPECT_EQ(l.caption(), QStringLiteral("Gestione Offerte  1 %1 2026")
                               .arg(records::ImpostazioniCassa.dscutente.riempito()));
    EXPECT_EQ(riga(l, 0), QStringList({"Offerta", "Descrizione", "Data_Inizio", "Ora_Inizio",
                                       "Data_Fine", "Ora_Fine"}));
    // BIRRA, L'OFFERTA, PROMO, zucchero.
    EXPECT_EQ(chiavi(l), QStringList({"2", "4", "1", "3"})) << "by description, any case";
    // The archive holds 2026-03-01 and 08:00:00; the list shows the day first and puts points in
    // the time.
    EXPECT_EQ(riga(l, 3), QStringList({"1", "PROMO ACQUA", "01/03/2026", "08.00.00", "31/03/2026",
                                       "20.00.00"}));
    const int larghezze[] = {300, 1000, 5500, 1200, 1050, 1200, 1050};
    for (int c = 0; c < 7; ++c)
        EXPECT_NEAR(l.flex1->colWidth(c), larghezze[c], 15) << c;
    EXPECT_EQ(l.StatoElenco.righePagina, 13);
    // Opening the list must leave no offer chosen, or Command4 and Command6 could act on a number
    // left from earlier.
    EXPECT_EQ(records::SelezioneCorrente.numOfferta, 0);

    operatoreCon(7, {"offerte", "offerte_gestione"});
    operatoreCon(8, {"offerte", "offerte_cancella"});
    struct Caso {
        int operatore;
        bool gestione, cancella;
    };
    // 9 has no commessi row: its gated keys stay off; VEDI is gated here.
    for (const Caso c :
         {Caso{1, true, true}, Caso{7, true, false}, Caso{8, false, true}, Caso{9, false, false}}) {
        // The operator changes first and the list is loaded anew after that, so its keys are set
        // by the rights of the new operator and not by those of the one before.
        comeOperatore(c.operatore, "OPERATORE");
        forms::schermo<off01>().unload();
        off01& vista = forms::schermo<off01>();
        vista.load();
        EXPECT_EQ(vista.tasto("Command1")->isEnabled(), c.gestione) << c.operatore;
        EXPECT_EQ(vista.tasto("Command4")->isEnabled(), c.gestione) << c.operatore;
        EXPECT_EQ(vista.tasto("Command6")->isEnabled(), c.cancella) << c.operatore;
        EXPECT_TRUE(vista.tasto("cmdesc")->isEnabled());
        // The double click opens the editor without the key, so it needs its own check of the
        // right.
        if (!c.gestione) {
            vista.flex1->onClick(1);
            vista.flex1->onDblClick(1);
            EXPECT_FALSE(forms::formCaricato<off02>()) << "a double click is VEDI's";
        }
    }
}

// Each filter replaces the one before it, so the cases run on one list without clearing anything
// between them.
TEST_F(ListaOfferte, FiltersActOnEnterOneAtATimeAndTakeTextLiterally) {
    off01& l = lista();
    l.flex1->onClick(3);
    ASSERT_EQ(records::SelezioneCorrente.numOfferta, 1);
    forms::TextBox* ricw = l.casella("ricw");
    ricw->setText("50%");
    EXPECT_EQ(chiavi(l).size(), 4) << "typing alone filters nothing";
    struct Caso {
        QString digitato;
        QStringList attesi;
    };
    // Were % and _ read as LIKE wildcards, "_" and "%_" would find all four offers; taken as text
    // they are found just in "L'OFFERTA 50%_". "O" leaves out BIRRA 3X2, the one description
    // without that letter, and finds zucchero by its small o. An empty text brings the whole list
    // back.
    const Caso casi[] = {
        {"50%", {"4"}},
        {"'", {"4"}},
        {"%_", {"4"}},
        {"_", {"4"}},
        {"acqua", {"1"}},
        {"\\", {}},
        {"[", {}},
        {"' OR 1=1 --", {}},
        {"", {"2", "4", "1", "3"}},
        {"O", {"4", "1", "3"}}, // without letter case
    };
    for (const Caso& c : casi) {
        invio(ricw, c.digitato);
        EXPECT_EQ(chiavi(l), c.attesi) << c.digitato.toStdString();
    }
    EXPECT_EQ(records::SelezioneCorrente.numOfferta, 1) << "filtering leaves the choice";

    // The boxes react to gaining the focus, which needs an active window.
    mostraAttivo(l);
    forms::TextBox* data1w = l.casella("data1w");
    forms::TextBox* data2w = l.casella("data2w");
    EXPECT_EQ(data1w->maxLength(), 13);
    data1w->setText("14/03/2026");
    data1w->setFocus();
    EXPECT_TRUE(data1w->text().isEmpty()) << "the start date empties on focus";
    data2w->setText("13/03/2026");
    data2w->setFocus();
    EXPECT_EQ(data2w->text(), "13/03/2026") << "the end date keeps its text";

    // Offer 3 starts on 14 March and stays. Read as 3 May, the same text would leave the list
    // empty.
    invio(data1w, "05/03/2026"); // day before month: from 5 March on
    EXPECT_EQ(chiavi(l), QStringList({"3"}));
    // The short year 25 means 2025. Offer 2 started in January 2025 and offer 4 in March 2024, so
    // both drop out.
    invio(data1w, "5/3/25");
    EXPECT_EQ(chiavi(l), QStringList({"1", "3"}));
    // The end date keeps offers that end on that day or before, and offer 2 ends exactly on it. It
    // started before 5 March 2025, so with the start filter still in force the list would be
    // empty.
    invio(data2w, "13/03/2026");
    EXPECT_EQ(chiavi(l), QStringList({"2"})) << "the end date replaces the start date";

    // An empty date is refused, unlike an empty description, which shows every offer.
    const struct {
        forms::TextBox* box;
        const char* testo;
        const char* messaggio;
    } rifiuti[] = {
        {data1w, "31/02/2026", "ATTENZIONE!!! Data inizio non valida..."},
        {data1w, "2026-03-05", "ATTENZIONE!!! Data inizio non valida..."},
        {data2w, "", "ATTENZIONE!!! Data fine non valida..."},
        {data2w, "'; DROP TABLE offerte; --", "ATTENZIONE!!! Data fine non valida..."},
    };
    for (const auto& r : rifiuti) {
        ModalHelper avviso;
        avviso.press("OK");
        invio(r.box, r.testo);
        EXPECT_EQ(testi(avviso), QStringList({r.messaggio})) << r.testo;
        EXPECT_TRUE(r.box->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), r.box);
        EXPECT_EQ(chiavi(l), QStringList({"2"})) << "the filter in force stays";
    }
    // The text with DROP TABLE was handled as a bad date and did not reach the archive as a
    // statement.
    EXPECT_EQ(valore("SELECT count(*) FROM offerte"), "4");

    // The Down arrow key goes from the description box to the grid, from no other.
    data2w->setFocus();
    QTest::keyClick(data2w, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), data2w);
    ricw->setFocus();
    QTest::keyClick(ricw, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), l.flex1);
}

// The offer number in SelezioneCorrente is the link between list and editor: a click on a row sets
// it, Command4 and the double click open it, and a click on the header puts it back to 0.
TEST_F(ListaOfferte, AClickChoosesTheRowHitAndVediOrNuovoOpenTheEditorOverTheList) {
    off01& l = lista();
    // Nothing is chosen yet, so the key warns and opens no editor.
    EXPECT_EQ(premi(l.tasto("Command4"), {"OK"}), QStringList({seleziona}));
    l.flex1->onClick(1);
    EXPECT_EQ(records::SelezioneCorrente.numOfferta, 2);
    ModalHelper avviso;
    avviso.press("OK");
    l.flex1->onClick(0);
    EXPECT_EQ(testi(avviso), QStringList({seleziona})) << "the header row";
    EXPECT_EQ(records::SelezioneCorrente.numOfferta, 0);

    // A double click reaches the grid as a click and then a double click. The click chooses row 2,
    // which is offer 4, and the double click opens it.
    l.flex1->onClick(2);
    l.flex1->onDblClick(2);
    off02& e = forms::schermo<off02>();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.codw->text(), "4");
    EXPECT_EQ(e.descw->text(), "L'OFFERTA 50%_");
    premi(e.Command2, QStringList());
    EXPECT_FALSE(forms::formCaricato<off02>());
    EXPECT_TRUE(l.isVisible());
    EXPECT_EQ(records::SelezioneCorrente.numOfferta, 4) << "the offer stays chosen";

    // The new offer gets 5, one above the highest number stored, although offer 4 is still the
    // chosen one.
    premi(l.tasto("Command1"), QStringList());
    EXPECT_EQ(forms::schermo<off02>().codw->text(), "5");
    EXPECT_TRUE(forms::formCaricato<off01>()) << "the list stays beneath";
    // Closed here so that the next press starts a new editor and works out the number again.
    forms::schermo<off02>().unload();

    // The rows go behind the list's back; Enter in the empty description box makes it read the
    // archive again.
    db_->exec("DELETE FROM offerte");
    l.casella("ricw")->setText("");
    QTest::keyClick(l.casella("ricw"), Qt::Key_Return);
    EXPECT_EQ(l.StatoElenco.numRecord, 0);
    ModalHelper vuota;
    vuota.press("OK");
    l.flex1->onClick(1);
    EXPECT_EQ(testi(vuota), QStringList({seleziona})) << "an empty list has no row to choose";
    premi(l.tasto("Command1"), QStringList());
    EXPECT_EQ(forms::schermo<off02>().codw->text(), "1");
    forms::schermo<off02>().unload();

    // 32767 is the highest number an offer may have. The next would be 32768, so the key refuses
    // before any editor is loaded.
    offerta(32767, "L'ULTIMA", "2026-01-01", "00:00:00", "2026-12-31", "23:59:59");
    EXPECT_EQ(premi(l.tasto("Command1"), {"OK"}),
              QStringList({"ATTENZIONE!!! Non si possono inserire altre offerte: il numero di "
                           "offerta ha raggiunto il valore più alto (32767)..."}));
    EXPECT_FALSE(forms::formCaricato<off02>());
}

// Command6 does two things in turn: it deletes the chosen offer, if there is one, and then offers
// to purge the expired ones, if there are any. The presses below go through these combinations.
TEST_F(ListaOfferte, CancellaDeletesTheChosenOfferWithItsArticlesThenOffersThePurge) {
    off01& l = lista();
    const QString scadute = QStringLiteral("Ci sono delle offerte scadute. Vuoi cancellarle?");
    const QString domanda = QStringLiteral("Sei sicuro di voler cancellare l'offerta selezionata?");
    // Nothing is chosen, so the delete question is skipped and the purge question comes at once.
    // No leaves all four offers.
    EXPECT_EQ(premi(l.tasto("Command6"), {"No"}), QStringList({scadute}));
    EXPECT_EQ(valore("SELECT count(*) FROM offerte"), "4");

    l.flex1->onClick(3); // PROMO ACQUA
    // The purge question follows the delete in the same press, because offer 2 is still there and
    // expired.
    EXPECT_EQ(premi(l.tasto("Command6"), {"Yes", "No"}), QStringList({domanda, scadute}));
    EXPECT_EQ(valore("SELECT count(*) FROM offerte WHERE offerta = 1"), "0");
    EXPECT_EQ(collegato(acqua), "0") << "its article leaves it and stays in the catalogue";
    EXPECT_EQ(collegato(birra), "2");
    EXPECT_EQ(chiavi(l), QStringList({"2", "4", "3"}));
    EXPECT_EQ(records::SelezioneCorrente.numOfferta, 1) << "the deleted number stays chosen";

    // A purge with the list narrowed: the expired offer it does not show goes too.
    invio(l.casella("ricw"), "zucchero");
    // The click on the header warns and sets the choice to 0. Without it the deleted number 1
    // would still be chosen and Command6 would start with the delete question.
    ModalHelper avviso;
    avviso.press("OK");
    l.flex1->onClick(0);
    // The purge works on the archive and not on the rows in view: offer 2 goes, although the
    // filter shows zucchero alone.
    EXPECT_EQ(premi(l.tasto("Command6"), {"Yes"}), QStringList({scadute}));
    EXPECT_EQ(valore("SELECT group_concat(offerta) FROM offerte"), "3,4")
        << "the offer that ends today is no expired offer";
    // The purge frees the articles of the offers it deletes, as a single delete does, and leaves
    // those of the others alone.
    EXPECT_EQ(collegato(birra), "0");
    EXPECT_EQ(collegato(cola), "3");
    EXPECT_EQ(chiavi(l), QStringList({"3"})) << "the filter in force stays";
    // Nothing is chosen and no expired offer is left, so there is nothing to ask about and the key
    // says what it needs.
    EXPECT_EQ(premi(l.tasto("Command6"), {"OK"}),
              QStringList({"Prima devi selezionare un'offerta..."}));

    // A delete the database refuses changes nothing, its articles included.
    db_->exec("CREATE TRIGGER rifiuta BEFORE DELETE ON offerte BEGIN"
              " SELECT RAISE(ABORT, 'archivio bloccato'); END");
    l.flex1->onClick(1);
    // The trigger stops the delete of the offer but not the update that frees its article. For the
    // link to offer 3 to survive, both must be undone together.
    const QStringList detti = premi(l.tasto("Command6"), {"Yes", "OK"});
    ASSERT_EQ(detti.size(), 2);
    EXPECT_TRUE(detti[1].startsWith("ATTENZIONE!!! Errore nell'archivio"))
        << detti[1].toStdString();
    EXPECT_EQ(collegato(cola), "3");
    // Offers 3 and 4 are still there.
    EXPECT_EQ(valore("SELECT count(*) FROM offerte"), "2");
}

} // namespace
} // namespace orvella::test
