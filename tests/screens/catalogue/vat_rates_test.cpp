// The VAT-rate list iva01 and detail iva02 on the real widgets: the list and
// its columns, searches with hostile text, paging, new, edit and delete with
// their refusals, rights, and the way back to the archives menu.

#include "catalogue_fixture.h"
#include "platform/forms/forms.h"
#include "screens/catalogue/vat_detail_screen.h"
#include "screens/catalogue/vat_list_screen.h"
#include "screens/shared/keyboard.h"

namespace orvella::test {
namespace {

// Drives the VAT-rate list and its detail from the archives menu and checks grids, dialogs and the
// stored rows. The screens share the chosen rate through records::SelezioneCorrente.codali, where
// 00 means none: a click in the grid sets it, and edit and delete act on it. Opening the detail
// closes the list, and a save or a confirmed exit brings the list back, so tests fetch it again
// with forms::schermo. Row numbers passed to onClick count the rows shown, so they depend on the
// current search and page.
class IvaTest : public CatalogoTest {
protected:
    void SetUp() override {
        CatalogoTest::SetUp();
        // No article and no department carries a rate, unless a test says so.
        db_->exec("UPDATE codean SET ivart = NULL");
        // Departments hold the rate as text and articles as a number, hence an empty text here and
        // NULL above. Starting from no use at all lets the deletion test expect exactly one
        // article and one department.
        db_->exec("UPDATE reparti SET iva = ''");
    }

    // Going through the menu key leaves mainA beneath the list, the screen that ESCI must show
    // again.
    iva01& lista(int operatore = 1) {
        mainA& m = menu(operatore);
        m.iva->click();
        EXPECT_TRUE(forms::formCaricato<iva01>());
        return forms::schermo<iva01>();
    }

    // Codes are padded to two digits because they are text: 02 sorts before 10, while 2 would not.
    // Names run by letter from ALIQUOTA A, so code order and description order agree; past 26
    // rates the letters run out.
    void molteAliquote(int quante) {
        db_->exec("DELETE FROM aliquote");
        for (int i = 1; i <= quante; ++i)
            db_->exec("INSERT INTO aliquote VALUES (?, ?, '', ?)",
                      {QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')),
                       QStringLiteral("ALIQUOTA %1").arg(QChar(u'A' + i - 1)), i});
    }
};

TEST_F(IvaTest, ListsEveryRateByCodeWithItsColumnsAndTheRightsOfTheOperator) {
    db_->exec("UPDATE aliquote SET perce = 4.5 WHERE codali = '04'");
    iva01& l = lista();
    EXPECT_EQ(l.caption(), "Gestione Aliquote IVA");
    EXPECT_EQ(riga(l, 0),
              QStringList({"Codice", "Descrizione", "DescrizioneBreve", "Percentuale"}));
    EXPECT_EQ(chiavi(l), QStringList({"04", "05", "10", "22", "90"}));
    // A half is rounded up, not to the nearest even number, which would give 4. The stored 4.5 is
    // not changed by being listed.
    EXPECT_EQ(riga(l, 1), QStringList({"04", "IVA 4% MINIMA", "IVA 4%", "5"}))
        << "4,5 is listed rounded";
    EXPECT_EQ(l.StatoElenco.numRecord, 5);
    EXPECT_EQ(l.StatoElenco.righePagina, 13);
    EXPECT_EQ(records::SelezioneCorrente.codali, "00");

    // Operator 7 may manage rates but has no right to delete, which proves that the two keys are
    // gated separately.
    operatoreCon(7, {"iva", "iva_gestione"});
    struct Caso {
        int operatore;
        bool nuovo, cancella;
    };
    // 9 has no commessi row: its gated keys stay off.
    for (const Caso c : {Caso{1, true, true}, Caso{2, false, false}, Caso{7, true, false},
                         Caso{9, false, false}}) {
        forms::schermo<mainA>().unload();
        comeOperatore(c.operatore, "OPERATORE");
        iva01& vista = forms::schermo<iva01>();
        vista.load();
        EXPECT_EQ(vista.tasto("Command1")->isEnabled(), c.nuovo) << c.operatore;
        EXPECT_EQ(vista.tasto("Command2")->isEnabled(), c.cancella) << c.operatore;
        // Command3 and Command4 stay on for everyone, even for an operator without a row.
        EXPECT_TRUE(vista.tasto("Command3")->isEnabled());
        EXPECT_TRUE(vista.tasto("Command4")->isEnabled());
        vista.unload();
    }
}

TEST_F(IvaTest, SearchesStartFromTheTypedValueAndTakeAnyTextLiterally) {
    // The description contains an apostrophe, double quotes, both LIKE wildcards and a backslash,
    // so each of them is met in stored data as well as in typed text.
    db_->exec("INSERT INTO aliquote VALUES ('30', 'L''ALIQUOTA \"SPECIALE\" 50%_\\', '', 1)");
    iva01& l = lista();
    forms::TextBox* codcw = l.casella("codcw");
    forms::TextBox* ricw = l.casella("ricw");
    digita(codcw, "5");
    // The typed 5 counts as code 05. Compared as plain text it would leave only 90, since "10",
    // "22" and "30" all sort before "5".
    EXPECT_EQ(chiavi(l), QStringList({"05", "10", "22", "30", "90"}));
    codcw->clear();
    EXPECT_EQ(codcw->text(), "0") << "an emptied code box searches from 0";
    EXPECT_EQ(chiavi(l).size(), 6);
    codcw->setText("22abc");
    // Only the leading digits count, so the list starts from 22 and the letters are ignored.
    EXPECT_EQ(chiavi(l), QStringList({"22", "30", "90"}));

    digita(ricw, "iva 10");
    // The search by code no longer applies: 04, 05 and 10 are back. Descriptions compare as text,
    // so 10% comes before 22%, and 22% before 4%.
    EXPECT_EQ(chiavi(l), QStringList({"10", "22", "04", "05", "30"}))
        << "from the description on, by description, without letter case";
    struct Caso {
        QString digitato;
        QStringList attesi;
    };
    // Each text is a starting point in description order, not a pattern. An apostrophe, a double
    // quote and % sort before the letters, so they list all six rates; M comes after the last
    // description and lists none. The full special name finds its own rate, while one more
    // character passes beyond it.
    const Caso casi[] = {
        {"L'ALIQUOTA \"SPECIALE\" 50%_\\", {"30"}},
        {"L'ALIQUOTA \"SPECIALE\" 50%_\\x", {}},
        {"'", {"90", "10", "22", "04", "05", "30"}},
        {"\" OR 1=1 --", {"90", "10", "22", "04", "05", "30"}},
        {"%", {"90", "10", "22", "04", "05", "30"}},
        {"M", {}},
        {QString(200, u'Z'), {}},
        {QString(200, u'A'), {"90", "10", "22", "04", "05", "30"}},
    };
    for (const Caso& c : casi) {
        ricw->setText(c.digitato);
        EXPECT_EQ(chiavi(l), c.attesi) << c.digitato.toStdString();
        EXPECT_EQ(l.StatoElenco.numRecord, c.attesi.size());
    }
    // The five demo rates and the one added are still there, so none of the typed texts changed
    // the table.
    EXPECT_EQ(valore("SELECT count(*) FROM aliquote"), "6");
}

TEST_F(IvaTest, ArrowsPageOneRowAndAClickChoosesTheRowItHits) {
    // Twenty rates against thirteen rows shown, so there are seven steps to page through.
    molteAliquote(20);
    iva01& l = lista();
    EXPECT_EQ(chiavi(l).size(), 13);
    l.suw->click();
    EXPECT_EQ(l.StatoElenco.primaRiga, 1);
    for (int i = 0; i < 3; ++i)
        l.giuw->click();
    // Starting at row 1, where the up arrow has no effect, three steps lead to 4. Grid row 1 then
    // shows code 04, and a click on it must choose that rate and not the first of the table.
    EXPECT_EQ(l.StatoElenco.primaRiga, 4);
    EXPECT_EQ(chiavi(l).value(0), "04");
    l.flex1->onClick(1);
    EXPECT_EQ(records::SelezioneCorrente.codali, "04");
    l.flex1->onClick(0);
    EXPECT_EQ(records::SelezioneCorrente.codali, "04") << "the header row chooses nothing";
    for (int i = 0; i < 10; ++i)
        l.giuw->click();
    // Ten more steps from 4 would reach 14, but the view stops at 20 - 13 + 1 = 8, which keeps all
    // thirteen rows filled.
    EXPECT_EQ(l.StatoElenco.primaRiga, 8) << "the last view ends on the last rate";
    EXPECT_EQ(chiavi(l).value(12), "20");
    l.casella("ricw")->setText("ALIQUOTA");
    EXPECT_EQ(l.StatoElenco.primaRiga, 1) << "a search starts at the top again";
    EXPECT_EQ(chiavi(l).value(0), "01");
}

TEST_F(IvaTest, ANewRateIsCheckedSavedAndTheListComesBackAfresh) {
    iva01& l = lista();
    // A search is left active on purpose, so that the end of the test can tell a fresh list from
    // one that kept its filter.
    l.casella("ricw")->setText("IVA 2");
    EXPECT_TRUE(premi(l.tasto("Command1"), QStringList()).isEmpty());
    EXPECT_FALSE(forms::formCaricato<iva01>());
    iva02& d = forms::schermo<iva02>();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.caption(), "Inserimento aliquota IVA");
    EXPECT_FALSE(d.codw->isLocked());

    struct Rifiuto {
        QString codice, descrizione, percento, messaggio;
        QWidget* fuoco;
    };
    const QString numerico = "ATTENZIONE!!! Il codice deve essere numerico ...";
    const QString percento = "ATTENZIONE!!! La percentuale deve essere inserita ...";
    // Each entry breaks one rule and leaves the other boxes valid, so the message can only come
    // from that rule. A code needs two digits: 7 is refused and 07 accepted. Code 00 is reserved
    // because it stands for no rate.
    const Rifiuto rifiuti[] = {
        {"7", "SETTE", "7", numerico, d.codw},
        {" 7", "SETTE", "7", numerico, d.codw},
        {"7a", "SETTE", "7", numerico, d.codw},
        {"00", "ZERO", "0", "ATTENZIONE!!! Il codice 00 non è ammesso: indica nessuna aliquota ...",
         d.codw},
        {"07", "   ", "7", "ATTENZIONE!!! La Descrizione deve essere inserita...", d.descw},
        {"07", "SETTE", "", percento, d.percw},
        {"07", "SETTE", "-1", percento, d.percw},
        {"07", "SETTE", "sette", percento, d.percw},
        {"22", "DOPPIA", "22",
         "ATTENZIONE!!! Esiste già un'aliquota con il codice 22: "
         "l'aliquota non è stata salvata...",
         d.codw},
    };
    for (const Rifiuto& r : rifiuti) {
        d.codw->setText(r.codice);
        d.descw->setText(r.descrizione);
        d.percw->setText(r.percento);
        EXPECT_EQ(premi(d.Command1, {"OK"}), QStringList({r.messaggio})) << r.codice.toStdString();
        // The next entry is typed into the same detail, so the loop must stop if a refusal has
        // closed it.
        ASSERT_TRUE(forms::formCaricato<iva02>() && d.isVisible()) << r.codice.toStdString();
    }
    EXPECT_EQ(valore("SELECT dscaliquo FROM aliquote WHERE codali = '22'"), "IVA 22% ORDINARIA")
        << "an existing rate is never written over";
    EXPECT_EQ(valore("SELECT count(*) FROM aliquote"), "5");

    d.codw->setText("07");
    d.descw->setText("L'IVA \"AL\" 7,5%");
    d.percw->setText("7,5");
    EXPECT_EQ(premi(d.Command1, {"OK"}), QStringList({"Operazione eseguita con successo..."}));
    // The comma typed as decimal sign is stored as 7.5, and quotes in the description are kept as
    // typed.
    EXPECT_EQ(valore("SELECT dscaliquo || '|' || perce FROM aliquote WHERE codali = '07'"),
              "L'IVA \"AL\" 7,5%|7.5");
    EXPECT_FALSE(forms::formCaricato<iva02>());
    iva01& dopo = forms::schermo<iva01>();
    EXPECT_TRUE(dopo.isVisible());
    EXPECT_EQ(chiavi(dopo), QStringList({"04", "05", "07", "10", "22", "90"}))
        << "the list comes back unfiltered, in code order";
    EXPECT_EQ(records::SelezioneCorrente.codali, "00");
    EXPECT_TRUE(premi(dopo.tasto("Command4"), QStringList()).isEmpty());
    EXPECT_TRUE(forms::schermo<mainA>().isVisible()) << "ESCI goes back to the menu";
    EXPECT_FALSE(forms::formCaricato<iva01>());
}

TEST_F(IvaTest, AChosenRateIsEditedWithItsCodeLockedAndDeletedUnlessInUse) {
    iva01& l = lista();
    // With nothing chosen, edit and delete show just this message, and the list stays open for the
    // click that follows.
    EXPECT_EQ(premi(l.tasto("Command3"), {"OK"}),
              QStringList({"Prima devi selezionare un'aliquota ..."}));
    EXPECT_EQ(premi(l.tasto("Command2"), {"OK"}),
              QStringList({"Prima devi selezionare un'aliquota ..."}));
    EXPECT_EQ(testing::ModalHelper().seen().size(), 0);

    l.flex1->onClick(2); // 05
    premi(l.tasto("Command3"), QStringList());
    iva02& d = forms::schermo<iva02>();
    EXPECT_EQ(d.caption(), "Modifica aliquota");
    EXPECT_EQ(d.codw->text(), "05");
    EXPECT_TRUE(d.codw->isLocked());
    EXPECT_EQ(d.codw->backColor(), 0x00E0E0E0u);
    EXPECT_EQ(d.percw->text(), "5");
    // Qt gives a box the focus only in an active window, and the colours checked next depend on
    // the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.codw->setFocus();
    EXPECT_EQ(d.codw->backColor(), 0x00E0E0E0u) << "a locked box stays grey";
    d.descw->setFocus();
    EXPECT_EQ(d.descw->backColor(), 0x0000FFFFu);
    d.descw->setText("IVA 5% NUOVA");
    premi(d.Command1, {"OK"});
    EXPECT_EQ(valore("SELECT dscaliquo FROM aliquote WHERE codali = '05'"), "IVA 5% NUOVA");
    // Only the description was retyped; the percentage goes through its box and back without
    // changing.
    EXPECT_EQ(valore("SELECT perce FROM aliquote WHERE codali = '05'"), "5");

    // In use by a department and by an article: not deleted.
    db_->exec("UPDATE reparti SET iva = '10' WHERE reparto = 2");
    // The article stores the number 10 and the department the text '10'. The refusal must find
    // both under the one code, and its message counts them separately.
    db_->exec("UPDATE codean SET ivart = 10 WHERE eanare = '0000000000017'");
    iva01& l2 = forms::schermo<iva01>();
    l2.flex1->onClick(3); // 10
    EXPECT_EQ(premi(l2.tasto("Command2"), {"Yes", "OK"}),
              QStringList({"Sei sicuro di voler eliminare l'aliquota selezionata?",
                           "ATTENZIONE!!! L'aliquota selezionata è usata da 1 articoli e da 1 "
                           "reparti: non può essere eliminata..."}));
    EXPECT_EQ(valore("SELECT count(*) FROM aliquote WHERE codali = '10'"), "1");

    l2.flex1->onClick(1); // 04
    // One dialog only: after No nothing else is asked or done, and the rate stays chosen, so the
    // next press needs no new click.
    EXPECT_EQ(premi(l2.tasto("Command2"), {"No"}).size(), 1);
    EXPECT_EQ(valore("SELECT count(*) FROM aliquote WHERE codali = '04'"), "1");
    premi(l2.tasto("Command2"), {"Yes"});
    EXPECT_EQ(valore("SELECT count(*) FROM aliquote WHERE codali = '04'"), "0");
    EXPECT_EQ(chiavi(l2), QStringList({"05", "10", "22", "90"}));
    EXPECT_EQ(records::SelezioneCorrente.codali, "04") << "the deleted rate stays chosen";
    // The choice still names the deleted rate 04, so loading it fails. The detail opens all the
    // same, with its code unlocked, and the choice goes back to 00.
    EXPECT_EQ(premi(l2.tasto("Command3"), {"OK"}),
              QStringList({"ATTENZIONE!!! Errore nel caricamento..."}));
    iva02& vuota = forms::schermo<iva02>();
    EXPECT_EQ(vuota.caption(), "Modifica aliquota");
    EXPECT_FALSE(vuota.codw->isLocked());
    EXPECT_EQ(records::SelezioneCorrente.codali, "00");
    // Because no rate was loaded, leaving asks for confirmation: No keeps the detail open, Yes
    // returns to the list.
    EXPECT_EQ(premi(vuota.Command2, {"No"}),
              QStringList({"Sei sicuro di voler uscire senza salvare i dati?"}));
    EXPECT_TRUE(vuota.isVisible());
    premi(vuota.Command2, {"Yes"});
    EXPECT_TRUE(forms::schermo<iva01>().isVisible());
}

TEST_F(IvaTest, KeyboardsOpenFromTheBoxesButNotFromALockedCode) {
    records::ImpostazioniCassa.tastVirt = true;
    iva01& l = lista();
    // The code box opens the numeric keypad and the description box the full keyboard. Both are
    // open when Command3 closes the list, so the checks after it cover the two of them.
    l.casella("codcw")->onClick();
    EXPECT_TRUE(forms::formCaricato<tastieraNum>());
    l.casella("ricw")->onClick();
    EXPECT_TRUE(forms::formCaricato<tastiera>());
    l.flex1->onClick(1);
    premi(l.tasto("Command3"), QStringList());
    EXPECT_FALSE(forms::formCaricato<tastieraNum>()) << "closing the list closes the keyboards";
    EXPECT_FALSE(forms::formCaricato<tastiera>());
    iva02& d = forms::schermo<iva02>();
    d.codw->onClick();
    EXPECT_FALSE(forms::formCaricato<tastieraNum>()) << "a locked code takes no keypad";
    // The same detail does open the keypad for the percentage, so the refusal above comes from the
    // locked box and not from the screen.
    d.percw->onClick();
    EXPECT_TRUE(forms::formCaricato<tastieraNum>());
}

} // namespace
} // namespace orvella::test
