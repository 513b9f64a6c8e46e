// The customer filter cli02 and list cli03 on the real widgets: the state
// filter and the columns, the rights, searches with hostile text, paging,
// suspension, the keys that open the editor and the list's refresh after it.

#include "customers_fixture.h"
#include "screens/customers/customer_detail_screen.h"
#include "screens/customers/customer_filter_screen.h"
#include "screens/customers/customer_list_screen.h"
#include "screens/shared/keyboard.h"

#include <QApplication>

namespace orvella::test {
namespace {

using testing::ModalHelper;

// The warning of both VEDI and CANCELLA when no customer is chosen.
const QString primaCliente = QStringLiteral("ATTENZIONE!!! Selezionare prima un Cliente...");

class ListaClienti : public ArchivioTest {
protected:
    // The base class goes first because it prepares db_. With VERDI suspended beside ROSSI and
    // BIANCHI, each state option has something to show and something to leave out.
    void SetUp() override {
        ArchivioTest::SetUp();
        db_->exec("UPDATE clienti SET stato = 'S' WHERE codcliente = 3"); // VERDI suspended
    }

    // The list as CLIENTI, the state option and ELENCO open it.
    cli03& lista(forms::OptionButton* cli02::*stato = &cli02::Option3, int operatore = 1) {
        // The option comes as a pointer to a member of cli02, so a test can name it before the
        // filter screen is open. Option1 lists the active customers, Option2 the suspended ones
        // and Option3 all of them.
        menu(operatore).clienti->click();
        cli02& filtro = forms::schermo<cli02>();
        EXPECT_TRUE(filtro.isVisible());
        (filtro.*stato)->setValue(true);
        filtro.Command1->click();
        EXPECT_FALSE(forms::formCaricato<cli02>());
        cli03& l = forms::schermo<cli03>();
        EXPECT_TRUE(l.isVisible());
        return l;
    }

    // Adds a row directly, without the editor's checks. The code is given by the test, which lets
    // it leave gaps or reach the highest value.
    void cliente(int codice, const QString& cognome, const QString& piva = {},
                 const QString& indirizzo = {}, const char* stato = "A") {
        db_->exec("INSERT INTO clienti (codcliente, cognome, nome, piva, indirizzo, stato)"
                  " VALUES (?, ?, 'N', ?, ?, ?)",
                  {codice, cognome, piva, indirizzo, stato});
    }

    // Starts from row 1 because row 0 holds the headings. It reads what the grid holds, so on a
    // long list it returns one page and not every customer.
    static QStringList colonna(const cli03& l, int c) {
        QStringList testi;
        for (int r = 1; r < l.flex1->rows(); ++r)
            testi << l.flex1->textMatrix(r, c);
        return testi;
    }
};

TEST_F(ListaClienti, TheFilterChoosesTheStateAndTheListShowsItsColumnsAndRights) {
    cliente(4, "NERI", {}, {}, ""); // neither active nor suspended
    cli03& attivi = lista(&cli02::Option1);
    EXPECT_EQ(attivi.caption(), "Gestione Clienti");
    EXPECT_EQ(chiavi(attivi), QStringList({"1", "2"}));
    EXPECT_EQ(colonna(attivi, 10), QStringList({"ATTIVO", "ATTIVO"}));
    EXPECT_EQ(premi(attivi.tasto("Cmdesc"), QStringList()), QStringList());
    EXPECT_TRUE(forms::schermo<mainA>().isVisible()) << "ESCI goes back to the menu";
    // Leaving the list empties the state filter, so it cannot carry over into the next opening.
    EXPECT_TRUE(records::SelezioneCorrente.filtroStato.vuoto());

    cli03& sospesi = lista(&cli02::Option2);
    EXPECT_EQ(chiavi(sospesi), QStringList({"3"}));
    EXPECT_EQ(colonna(sospesi, 10), QStringList({"SOSPESO"}));
    sospesi.unload();

    cli03& tutti = lista();
    EXPECT_EQ(riga(tutti, 0), QStringList({"Codice", "Cognome", "Nome", "Indirizzo", "Cap", "Città",
                                           "PR", "P_Iva", "Telefono", "Stato"}));
    EXPECT_EQ(chiavi(tutti), QStringList({"1", "2", "3", "4"}));
    // The filter and the column treat customer 4's empty state differently: Attivi leaves it out,
    // as only "A" passes, but the column shows ATTIVO for whatever is not suspended.
    EXPECT_EQ(colonna(tutti, 10), QStringList({"ATTIVO", "ATTIVO", "SOSPESO", "ATTIVO"}));
    // A width of 0 hides a column, here Cap, Città, PR and Telefono, whose headings are still in
    // the grid. The first width belongs to column 0, which has no heading in the list above.
    const int larghezze[] = {300, 600, 2300, 2300, 2300, 0, 0, 0, 1600, 0, 1200};
    for (int c = 0; c < 11; ++c)
        EXPECT_NEAR(tutti.flex1->colWidth(c), larghezze[c], 15) << c;
    EXPECT_EQ(tutti.StatoElenco.numRecord, 4);
    EXPECT_EQ(tutti.StatoElenco.righePagina, 13);
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 0);
    EXPECT_EQ(records::SelezioneCorrente.chiamante[3], "S");

    operatoreCon(7, {"clienti", "clienti_gestione"});
    struct Caso {
        int operatore;
        bool nuovo, cancella;
    };
    // 9 has no commessi row: its gated keys stay off.
    for (const Caso c : {Caso{1, true, true}, Caso{7, true, false}, Caso{9, false, false}}) {
        // The keys are enabled according to the operator when the list loads, so it is unloaded
        // and loaded again after each change of operator.
        comeOperatore(c.operatore, "OPERATORE");
        cli03& l = forms::schermo<cli03>();
        l.unload();
        cli03& vista = forms::schermo<cli03>();
        vista.load();
        EXPECT_EQ(vista.tasto("Command2")->isEnabled(), c.nuovo) << c.operatore;
        EXPECT_EQ(vista.tasto("Command6")->isEnabled(), c.cancella) << c.operatore;
        EXPECT_TRUE(vista.tasto("Command4")->isEnabled());
        EXPECT_TRUE(vista.tasto("Cmdesc")->isEnabled());
    }
}

TEST_F(ListaClienti, SearchesStartFromTheTypedValueTakeAnyTextLiterallyAndDropTheFilter) {
    cliente(10, "O'BRIEN", "IT'123");
    cliente(11, "NOME \"DETTO\" 50%_\\", "0001", "VIA \"ROMA\" 1");
    cliente(12, "ZANZI", "9999", "ZONA' INDUSTRIALE");
    cli03& l = lista(&cli02::Option1);
    EXPECT_EQ(chiavi(l), QStringList({"1", "2", "10", "11", "12"}));
    // A customer is chosen first, so that the search below has a choice to clear.
    l.flex1->onClick(1);
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 1);

    forms::TextBox* ricw = l.casella("ricw");
    // A search does not pick out matches: it sorts by the column of its box and lists from the
    // typed value onwards. From "r" on, BIANCHI, NOME and O'BRIEN fall before the start and drop
    // out.
    digita(ricw, "r");
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 0) << "a search chooses nothing";
    EXPECT_EQ(colonna(l, 2), QStringList({"ROSSI", "VERDI", "ZANZI"}))
        << "from R on, by surname, without letter case; the suspended VERDI too";
    EXPECT_EQ(ricw->backColor(), 0x0000FFFFu);

    struct Caso {
        forms::TextBox* box;
        QString digitato;
        QStringList attesi;
    };
    forms::TextBox* pivaw = l.casella("pivaw");
    forms::TextBox* indw = l.casella("indw");
    forms::TextBox* codw = l.casella("codw");
    // By surname the order is 2, 11, 10, 1, 3, 12. A double quote sorts before the letters, so the
    // text with OR 1=1 starts ahead of BIANCHI and lists all six; 300 Z come after ZANZI and list
    // none. An apostrophe sorts before digits and letters, so 0001, 9999 and IT'123 all follow it.
    // A code is read from its leading digits, 12abc as 12, and a text with none starts from the
    // first customer.
    const Caso casi[] = {
        {ricw, "nome", {"11", "10", "1", "3", "12"}}, // a column's name is a text like any other
        {ricw, "NOME \"DETTO\" 50%_\\", {"11", "10", "1", "3", "12"}},
        {ricw, "O'", {"10", "1", "3", "12"}},
        {ricw, "\" OR 1=1 --", {"2", "11", "10", "1", "3", "12"}},
        {ricw, "", {"2", "11", "10", "1", "3", "12"}},
        {ricw, QString(300, u'Z'), {}},
        {pivaw, "IT'", {"10"}},
        {pivaw, "' OR '1'='1", {"11", "12", "10"}},
        {indw, "VIA \"", {"11", "1", "12"}},
        {indw, "ZONA'", {"12"}},
        {codw, "12abc", {"12"}},
        {codw, "2.5", {"2", "3", "10", "11", "12"}}, // 2.5 is 2: a half to the even one
        {codw, "3.5", {"10", "11", "12"}},           // 3.5 is 4
        {codw, "", {"1", "2", "3", "10", "11", "12"}},
        {codw, "x'; DROP TABLE clienti; --", {"1", "2", "3", "10", "11", "12"}},
    };
    for (const Caso& c : casi) {
        // Setting the text is enough to start the search. The boxes are not emptied between cases:
        // the 300 Z still typed as surname do not limit the search by P_Iva that follows.
        c.box->setText(c.digitato);
        EXPECT_EQ(chiavi(l), c.attesi)
            << c.box->objectName().toStdString() << " " << c.digitato.toStdString();
        // The count equals the rows shown only because six customers fit in one page of 13.
        EXPECT_EQ(l.StatoElenco.numRecord, c.attesi.size());
    }
    EXPECT_EQ(valore("SELECT count(*) FROM clienti"), "6");

    // Enter goes from box to box, from the last one to VEDI.
    mostraAttivo(l);
    ricw->setFocus();
    // Each name is the widget expected to have the focus after Enter, and the next key goes to
    // whichever widget really has it, so one wrong step breaks the rest of the chain.
    for (const char* dopo : {"pivaw", "indw", "codw", "Command4"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), dopo);
    }
}

// The searches "from the typed text on" ignore letter case for accented
// capitals too: PERCHÉ and perché are one text, typed either way.
TEST_F(ListaClienti, AnAccentedCapitalIsItsSmallLetterInTheSearches) {
    // SQLite's own NOCASE and lower() fold only the ASCII letters, so É and é need more than
    // those. The accent itself still counts: PERCHE comes before PERCHÉ, and a search from perché
    // leaves it out.
    cliente(13, "PERCHÉ", {}, "VIA DELL'ÙLIVO");
    cliente(14, "perché sì", {}, "via dell'ùlivo 2");
    cliente(15, "PERCHE", {}, "VIA DELL'ULIVO");
    cli03& l = lista(&cli02::Option1);
    const struct {
        const char* casella;
        const char* digitato;
        QStringList attesi;
    } casi[] = {
        {"ricw", "perché", {"13", "14", "1"}},       {"ricw", "PERCHÉ", {"13", "14", "1"}},
        {"ricw", "PERCHE", {"15", "13", "14", "1"}}, {"indw", "VIA DELL'Ù", {"13", "14"}},
        {"indw", "via dell'ù", {"13", "14"}},
    };
    for (const auto& c : casi) {
        l.casella(QString::fromLatin1(c.casella))->setText(QString::fromUtf8(c.digitato));
        QStringList trovati = chiavi(l);
        // Only the head of the list is compared, since the searches also bring the customers that
        // sort later, such as VERDI after ROSSI.
        EXPECT_EQ(trovati.mid(0, c.attesi.size()), c.attesi) << c.digitato;
        EXPECT_EQ(l.StatoElenco.numRecord, trovati.size()) << c.digitato;
    }
}

TEST_F(ListaClienti, ArrowsPageALongListAndAClickChoosesTheRowItHits) {
    // Eleven more make 14 customers, one more than a page, so the first row shown can only be 1 or
    // 2.
    for (int i = 4; i <= 14; ++i)
        cliente(i, QStringLiteral("CLIENTE %1").arg(i));
    cli03& l = lista();
    EXPECT_EQ(l.StatoElenco.numRecord, 14);
    EXPECT_EQ(chiavi(l).size(), 13);
    l.suw->click();
    EXPECT_EQ(l.StatoElenco.primaRiga, 1);
    l.giuw->click();
    EXPECT_EQ(l.StatoElenco.primaRiga, 2);
    EXPECT_EQ(chiavi(l).value(0), "2");
    EXPECT_EQ(chiavi(l).value(12), "14");
    l.giuw->click();
    EXPECT_EQ(l.StatoElenco.primaRiga, 2) << "the last customer is the lowest row already";
    // Grid rows count from the top of the page: with the page starting at customer 2, row 2 is
    // customer 3.
    l.flex1->onClick(2);
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 3);
    // The header also undoes the choice made just before, so a stale customer cannot be opened or
    // suspended.
    l.flex1->onClick(0);
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 0) << "a click on the header chooses none";
    l.suw->click();
    EXPECT_EQ(chiavi(l).value(0), "1");

    // The rows are deleted behind the open list, and the search that follows makes it read the
    // table again and find it empty.
    db_->exec("DELETE FROM clienti");
    l.casella("codw")->setText("0");
    EXPECT_EQ(l.StatoElenco.numRecord, 0);
    l.flex1->onClick(1);
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 0) << "an empty list chooses nothing";
    EXPECT_EQ(premi(l.tasto("Command4"), {"OK"}), QStringList({primaCliente}));
    EXPECT_EQ(premi(l.tasto("Command6"), {"OK"}), QStringList({primaCliente}));
}

TEST_F(ListaClienti, CancellaSuspendsAndNeverDeletes) {
    cli03& l = lista(&cli02::Option1);
    ModalHelper stop;
    // The answer is prepared before the click, because a modal dialog holds the click until it is
    // closed. verify() and seen() can be read only afterwards.
    stop.press("OK");
    l.tasto("Command6")->click();
    stop.verify();
    ASSERT_EQ(stop.seen().size(), 1);
    EXPECT_EQ(stop.seen()[0].texts.value(0), primaCliente);

    l.flex1->onClick(2); // BIANCHI
    EXPECT_EQ(premi(l.tasto("Command6"), {"No"}),
              QStringList({"Sei sicuro di voler cancellare questo Cliente?"}));
    EXPECT_EQ(campo("clienti", "codcliente", 2, "stato"), "A");
    premi(l.tasto("Command6"), {"Yes"});
    EXPECT_EQ(campo("clienti", "codcliente", 2, "stato"), "S");
    // The list is read again after the suspension, and the Attivi filter now leaves BIANCHI out.
    EXPECT_EQ(chiavi(l), QStringList({"1"})) << "under Attivi it leaves the list";
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 2) << "and stays chosen";
    premi(l.tasto("Command6"), {"Yes"}); // no longer listed: nothing happens
    EXPECT_EQ(valore("SELECT count(*) FROM clienti"), "3");
    // VEDI goes by the chosen code and not by the grid, so it opens a customer who is no longer
    // listed.
    premi(l.tasto("Command4"), QStringList());
    cli01& e = forms::schermo<cli01>();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.cognomew->text(), "BIANCHI") << "VEDI still opens it";
}

TEST_F(ListaClienti, VediOpensTheEditorOverTheListAndEnterOnVediInItsPlace) {
    cli03& l = lista();
    // Enter on VEDI with nothing chosen: the warning, and the list stays.
    EXPECT_EQ(premi(l.tasto("Command4"), {"OK"}), QStringList({primaCliente}));
    ModalHelper avviso;
    avviso.press("OK");
    // The key is tried as well as the click because the two differ once a customer is chosen: a
    // click opens the editor over the list, Enter in place of it.
    QTest::keyClick(l.tasto("Command4"), Qt::Key_Return);
    EXPECT_EQ(testi(avviso), QStringList({primaCliente}));
    EXPECT_TRUE(forms::formCaricato<cli03>());
    EXPECT_FALSE(forms::formCaricato<cli01>());

    // Enter in the grid takes the current row, not the one clicked before.
    l.flex1->onClick(1);
    // Moves the current row without a click, so the selection still says customer 1 while the grid
    // stands on row 3. Enter must follow the grid.
    l.flex1->setRow(3);
    QTest::keyClick(l.flex1, Qt::Key_Return);
    cli01& e = forms::schermo<cli01>();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.codicew->text(), "3");
    EXPECT_TRUE(forms::formCaricato<cli03>()) << "the list stays beneath";
    premi(e.Command2, QStringList());
    EXPECT_FALSE(forms::formCaricato<cli01>());
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 0) << "closing the editor chooses none";
    EXPECT_TRUE(l.isVisible());

    // Enter on VEDI with a customer: the editor in place of the list.
    l.flex1->onClick(2);
    // The list is unloaded by this key, so l must not be used from here on.
    QTest::keyClick(l.tasto("Command4"), Qt::Key_Return);
    EXPECT_FALSE(forms::formCaricato<cli03>());
    cli01& dopo = forms::schermo<cli01>();
    ASSERT_TRUE(dopo.isVisible());
    EXPECT_EQ(dopo.codicew->text(), "2");
    premi(dopo.Command2, QStringList());
    EXPECT_TRUE(forms::schermo<mainA>().isVisible()) << "the editor returns to the menu";
}

TEST_F(ListaClienti, NuovoHandsTheNextCodeAndClosesTheList) {
    // Leaves a gap from 3 to 6 and puts the highest code on a customer the Attivi list does not
    // show. The next code is still 7 + 1 = 8, taken from the whole table and not from the listed
    // rows or the first free number.
    db_->exec("UPDATE clienti SET codcliente = 7 WHERE codcliente = 3"); // 7 suspended
    cli03& l = lista(&cli02::Option1);
    premi(l.tasto("Command2"), QStringList());
    EXPECT_FALSE(forms::formCaricato<cli03>());
    cli01& e = forms::schermo<cli01>();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.codicew->text(), "8");
    e.cognomew->setText("GIALLI");
    e.nomew->setText("ANNA");
    EXPECT_EQ(premi(e.Command1, {"Yes"}),
              QStringList({"Il cliente non ha una tessera. Sei sicuro di voler procedere?"}));
    EXPECT_EQ(campo("clienti", "codcliente", 8, "cognome"), "GIALLI");
    EXPECT_TRUE(forms::schermo<mainA>().isVisible()) << "the menu is what remains";

    // With no customer there is no highest code, and numbering starts from 1.
    db_->exec("DELETE FROM clienti");
    cli03& vuota = lista();
    premi(vuota.tasto("Command2"), QStringList());
    EXPECT_EQ(forms::schermo<cli01>().codicew->text(), "1");
    forms::schermo<cli01>().unload();

    // The largest 32-bit signed integer: adding one would overflow, so NUOVO gives a warning,
    // opens no editor and leaves the list in place.
    cliente(2147483647, "ULTIMO");
    cli03& piena = lista();
    EXPECT_EQ(premi(piena.tasto("Command2"), {"OK"}),
              QStringList({"ATTENZIONE!!! Non si possono inserire altri clienti: il codice "
                           "cliente ha raggiunto il valore più alto..."}));
    EXPECT_TRUE(piena.isVisible());
    EXPECT_FALSE(forms::formCaricato<cli01>());
}

TEST_F(ListaClienti, AnEditorSaveRefreshesTheWholeListFromItsFirstRow) {
    // Twelve more make 15 customers. With 13 to a page the last page starts at row 15 - 13 + 1 =
    // 3, which two clicks reach.
    for (int i = 4; i <= 15; ++i)
        cliente(i, QStringLiteral("CLIENTE %1").arg(i));
    cli03& l = lista();
    l.giuw->click();
    l.giuw->click();
    EXPECT_EQ(l.StatoElenco.primaRiga, 3);
    // Row 1 of a page that starts at 3 is customer 3, the one suspended in SetUp, so the save can
    // also be seen to change the state.
    l.flex1->onClick(1); // customer 3
    premi(l.tasto("Command4"), QStringList());
    cli01& e = forms::schermo<cli01>();
    e.cognomew->setText("VERDINI");
    // Added while the editor is open, so the count of 16 below can only come from reading the
    // table again and not from updating the edited row alone.
    cliente(16, "NUOVO DA UN'ALTRA CASSA"); // written meanwhile
    premi(e.Command1, QStringList());
    EXPECT_FALSE(forms::formCaricato<cli01>());
    ASSERT_TRUE(l.isVisible());
    EXPECT_EQ(l.StatoElenco.numRecord, 16) << "counted again";
    EXPECT_EQ(l.StatoElenco.primaRiga, 1);
    EXPECT_EQ(riga(l, 3).mid(0, 2), QStringList({"3", "VERDINI"}));
    EXPECT_EQ(l.flex1->textMatrix(3, 10), "ATTIVO") << "the save makes it active";
    // Filling the grid again must not bring back a hidden column.
    EXPECT_NEAR(l.flex1->colWidth(5), 0, 15);
    // Five clicks are more than needed: with 16 customers the last page starts at 16 - 13 + 1 = 4,
    // reached after three, and the other two must change nothing.
    for (int i = 0; i < 5; ++i)
        l.giuw->click();
    EXPECT_EQ(l.StatoElenco.primaRiga, 4) << "paging stops at the list's new end";
    EXPECT_EQ(chiavi(l).value(12), "16");
}

TEST_F(ListaClienti, KeyboardsOpenFromTheSearchBoxesOnlyWhenSwitchedOn) {
    cli03& l = lista();
    // The setting is changed twice on the same open list, which shows that each click reads it
    // anew.
    records::ImpostazioniCassa.tastVirt = false;
    l.casella("codw")->onClick();
    EXPECT_FALSE(forms::formCaricato<tastieraNum>());
    records::ImpostazioniCassa.tastVirt = true;
    l.casella("codw")->onClick();
    ASSERT_TRUE(forms::formCaricato<tastieraNum>());
    l.casella("ricw")->onClick();
    EXPECT_TRUE(forms::formCaricato<tastiera>());
    // The keyboards belong to the list's boxes, so closing the list must close both and leave none
    // on the screen without a box to type into.
    l.unload();
    EXPECT_FALSE(forms::formCaricato<tastieraNum>());
    EXPECT_FALSE(forms::formCaricato<tastiera>());
}

} // namespace
} // namespace orvella::test
