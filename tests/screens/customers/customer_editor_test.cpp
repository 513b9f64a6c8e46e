// The customer editor cli01 on the real widgets: a new customer, its checks
// in their order and the row it writes; an existing customer shown and saved
// unchanged; the card prefix; the right; a save the database refuses; and
// the sales screen's card search that opens it.

#include "customers_fixture.h"
#include "screens/customers/customer_detail_screen.h"
#include "screens/customers/customer_filter_screen.h"
#include "screens/customers/customer_list_screen.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/keyboard.h"

namespace orvella::test {
namespace {

// The question for a customer saved with no card. The first test meets it twice, answered No and
// then Yes, and compares the whole text, so a change of wording in the editor must be made here
// too.
const QString senzaTessera =
    QStringLiteral("Il cliente non ha una tessera. Sei sicuro di voler procedere?");

// Reaches the editor by the operator's own path, menu, filter and list, so the selection and the
// rights are set by the real screens before each test begins.
class EditorClienti : public ArchivioTest {
protected:
    // The list of every customer, over the menu of operator `operatore`.
    cli03& lista(int operatore = 1) {
        menu(operatore).clienti->click();
        forms::schermo<cli02>().Command1->click();
        return forms::schermo<cli03>();
    }
    // The editor for a new customer (NUOVO) or for customer `codice` (VEDI).
    cli01& editor(int codice = 0, int operatore = 1) {
        // Code 0 stands for a new customer, as the customers here are numbered from 1.
        cli03& l = lista(operatore);
        if (codice == 0) {
            l.tasto("Command2")->click();
        } else {
            // Stands in for a click on a grid row: Command4 takes the customer from this shared
            // selection. It is set after lista(), so nothing the list does while opening can
            // overwrite it.
            records::SelezioneCorrente.codcliente = codice;
            l.tasto("Command4")->click();
        }
        cli01& e = forms::schermo<cli01>();
        EXPECT_TRUE(e.isVisible());
        return e;
    }
    // Whether a REAL field holds exactly `atteso`.
    bool esatto(int codcliente, const char* campo, double atteso) {
        // The comparison is made inside SQLite between two doubles, so no conversion to text can
        // hide a difference in the last digits. A bound parameter can hold only a value, never a
        // column name, so the name is put into the statement itself.
        return db_->valore(QStringLiteral("SELECT %1 = ? FROM clienti WHERE codcliente = ?")
                               .arg(QString::fromLatin1(campo))
                               .toStdString(),
                           {atteso, codcliente})
                   .intero() == 1;
    }
};

TEST_F(EditorClienti, ANewCustomerIsCheckedInOrderAndSavedActive) {
    // VERDI is suspended first, so that the table below can show that a suspended customer's card
    // stays taken.
    db_->exec("UPDATE clienti SET stato = 'S' WHERE codcliente = 3");
    cli01& e = editor();
    EXPECT_EQ(e.codicew->text(), "4");
    EXPECT_TRUE(e.codicew->isLocked());
    EXPECT_EQ(e.codicew->backColor(), 0x00E0E0E0u);
    for (forms::TextBox* box : {e.cognomew, e.nomew, e.dtnasw, e.codfiw, e.pivaw, e.indirw, e.capw,
                                e.cittaw, e.provw, e.tel1w, e.tel2w, e.faxw, e.emailw, e.tesseraw})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_EQ(e.scontow->text(), "0,00");
    // The points look like the locked code, with the same grey, but are not locked: a later test
    // types into them.
    for (forms::TextBox* punti : {e.accumulatiw, e.utilizzatiw, e.calcolatiw, e.saldow}) {
        EXPECT_EQ(punti->text(), "0");
        EXPECT_FALSE(punti->isLocked());
        EXPECT_EQ(punti->backColor(), 0x00E0E0E0u);
    }
    EXPECT_EQ(e.tesseraw->backColor(), 0x00FFFFFFu);
    EXPECT_EQ(e.selw->value(), 0);
    EXPECT_EQ(e.cognomew->maxLength(), 50) << "no more than the field holds";
    EXPECT_EQ(e.tesseraw->maxLength(), 13);

    // One row for each refused save: what is typed and the single message expected. The discount
    // and the card are texts too, so that malformed ones can be typed.
    struct Rifiuto {
        QString cognome, nome, nascita, sconto, tessera, messaggio;
    };
    // A free card: the three customers hold the ones ending in 012, 029 and 036. It fills the rows
    // that test other fields, so the question about a missing card does not come up there.
    const QString carta = QStringLiteral("0401000000043");
    // A surname of one blank passes, since the second row gets as far as the name. For the birth
    // date, 31/02/1970 has the right form but is no real day, three blanks do not count as empty,
    // and 1970-03-05 is refused although dates are stored that way. Among the cards, 0402 is the
    // wrong prefix, while 040100 has the right one but only six characters.
    const Rifiuto rifiuti[] = {
        {"", "ANNA", "", "", carta, "ATTENZIONE!!! Il campo Cognome deve essere inserito..."},
        {" ", "", "", "", carta, "ATTENZIONE!!! Il campo Nome deve essere inserito..."},
        {"GIALLI", "ANNA", "31/02/1970", "", carta,
         "ATTENZIONE!!! La data di nascita inserita non è corretta..."},
        {"GIALLI", "ANNA", "   ", "", carta,
         "ATTENZIONE!!! La data di nascita inserita non è corretta..."},
        {"GIALLI", "ANNA", "1970-03-05", "", carta,
         "ATTENZIONE!!! La data di nascita inserita non è corretta..."},
        {"GIALLI", "ANNA", "", "12,5,5", carta,
         "ATTENZIONE!!! Lo sconto inserito non è corretto: scrivere la percentuale (ad es. "
         "12,5)..."},
        {"GIALLI", "ANNA", "", "", "0402000000043",
         "ATTENZIONE!!! Questa tessera non è valida per questo punto vendita..."},
        {"GIALLI", "ANNA", "", "", "040100",
         "ATTENZIONE!!! Questa tessera non è valida per questo punto vendita..."},
        {"GIALLI", "ANNA", "", "", "0401OOO00043",
         "ATTENZIONE!!! Questa tessera non è valida per questo punto vendita..."},
        // BIANCHI's card, and VERDI's once VERDI is suspended.
        {"GIALLI", "ANNA", "", "", "0401000000029",
         "ATTENZIONE!!! Questa tessera è già assegnata ad un altro cliente..."},
        {"GIALLI", "ANNA", "", "", "0401000000036",
         "ATTENZIONE!!! Questa tessera è già assegnata ad un altro cliente..."},
        {"GIALLI", "ANNA", "", "", "", senzaTessera}, // answered No
    };
    for (const Rifiuto& r : rifiuti) {
        // Every box is set on each turn because the same editor serves all the rows, and a value
        // left from the row before would change which check answers.
        e.cognomew->setText(r.cognome);
        e.nomew->setText(r.nome);
        e.dtnasw->setText(r.nascita);
        e.scontow->setText(r.sconto);
        e.tesseraw->setText(r.tessera);
        // A missing card brings a question, the other rows a plain warning, hence the two buttons.
        // Comparing the whole list also proves that only one dialog appeared.
        EXPECT_EQ(premi(e.Command1, {r.tessera.isEmpty() ? "No" : "OK"}),
                  QStringList({r.messaggio}))
            << r.messaggio.toStdString();
        // This has to stop the test, as the next row types into the same editor.
        ASSERT_TRUE(forms::formCaricato<cli01>() && e.isVisible()) << r.messaggio.toStdString();
        EXPECT_EQ(e.cognomew->text(), r.cognome) << "the boxes stay as typed";
    }
    EXPECT_EQ(valore("SELECT count(*) FROM clienti"), "3");

    // The blank surname is now saved as it is, 5/3/70 is read day first as 1970-03-05, and the
    // comma in 12,5 becomes the point of a stored 12.5.
    e.cognomew->setText(" ");
    e.nomew->setText("ANNA");
    e.dtnasw->setText("5/3/70");
    e.scontow->setText("12,5");
    e.tesseraw->setText(carta);
    e.selw->setValue(1);
    e.notew->setText("prima riga\nseconda riga");
    EXPECT_EQ(premi(e.Command1, QStringList()), QStringList()) << "saved without a word";
    EXPECT_FALSE(forms::formCaricato<cli01>());
    // In SQL a Null in any joined field makes the whole result Null, so this one comparison also
    // proves that none of them, the four points included, was left Null.
    EXPECT_EQ(valore("SELECT cognome || '|' || nome || '|' || stato || '|' || sconto || '|' || "
                     "tessera || '|' || sel || '|' || datanascita || '|' || note || '|' || "
                     "(puntiaccum + puntiutil + puntisal + punticalc) FROM clienti WHERE "
                     "codcliente = 4"),
              " |ANNA|A|12.5|0401000000043|S|1970-03-05|prima riga\nseconda riga|0.0");
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 0);

    cli01& senza = editor();
    EXPECT_EQ(senza.codicew->text(), "5");
    senza.cognomew->setText("SENZA");
    senza.nomew->setText("CARTA");
    // A blank discount is taken as zero, unlike the blank birth date refused above.
    senza.scontow->setText(" ");
    EXPECT_EQ(premi(senza.Command1, {"Yes"}), QStringList({senzaTessera}));
    // quote() tells an empty text from Null, which would look alike as plain text: the missing
    // card is stored as '' and the missing birth date as NULL.
    EXPECT_EQ(valore("SELECT quote(tessera) || quote(sconto) || quote(sel) || quote(datanascita) "
                     "FROM clienti WHERE codcliente = 5"),
              "''0.0'N'NULL");
}

TEST_F(EditorClienti, AnExistingCustomerShowsItsRowAndAnUnchangedSaveKeepsItExactly) {
    // Values that a passage through text could spoil: 0.1 + 0.2 is not the same double as 0.3, so
    // writing back a shortened "0,3" would fail the exact comparison after the save.
    db_->exec("UPDATE clienti SET sconto = 5, stato = 'S', puntiaccum = 0.1 + 0.2,"
              " puntiutil = 2.5, puntisal = 1e-7, punticalc = 12345.75 WHERE codcliente = 1");
    cli01& e = editor(1);
    EXPECT_EQ(e.cognomew->text(), "ROSSI");
    EXPECT_EQ(e.nomew->text(), "MARIO");
    EXPECT_EQ(e.scontow->text(), "5,00");
    EXPECT_EQ(e.dtnasw->text(), "25/11/1970");
    EXPECT_EQ(e.indirw->text(), "VIA GARIBALDI 10");
    EXPECT_EQ(e.emailw->text(), "mario.rossi@example.com");
    EXPECT_EQ(e.tesseraw->text(), "0401000000012");
    EXPECT_EQ(e.selw->value(), 1);
    // Points show only the decimals they need, while the discount above is padded to two.
    EXPECT_EQ(e.utilizzatiw->text(), "2,5");
    EXPECT_EQ(e.calcolatiw->text(), "12345,75");
    premi(e.Command1, QStringList());
    EXPECT_FALSE(forms::formCaricato<cli01>());
    EXPECT_TRUE(esatto(1, "puntiaccum", 0.1 + 0.2));
    EXPECT_TRUE(esatto(1, "puntiutil", 2.5));
    EXPECT_TRUE(esatto(1, "puntisal", 1e-7));
    EXPECT_TRUE(esatto(1, "punticalc", 12345.75));
    EXPECT_TRUE(esatto(1, "sconto", 5));
    EXPECT_EQ(campo("clienti", "codcliente", 1, "datanascita"), "1970-11-25");
    EXPECT_EQ(campo("clienti", "codcliente", 1, "stato"), "A") << "a save makes it active";

    // Points typed by hand, with a comma or a point; the balance as shown.
    cli01& di = editor(1);
    // Both separators give a decimal number: 200,5 is stored as 200.5 and 1.5 as 1.5. Text that is
    // no number is not refused, as a wrong discount is, but stored as 0.
    di.accumulatiw->setText("200,5");
    di.utilizzatiw->setText("1.5");
    di.saldow->setText("abc");
    premi(di.Command1, QStringList());
    EXPECT_TRUE(esatto(1, "puntiaccum", 200.5));
    EXPECT_TRUE(esatto(1, "puntiutil", 1.5));
    EXPECT_TRUE(esatto(1, "puntisal", 0));
}

TEST_F(EditorClienti, WithoutTheRightNothingIsSavedAndARefusedWriteChangesNothing) {
    // Both operators may open the customers, but only 7 also holds clienti_gestione, the right
    // that enables the save key.
    operatoreCon(7, {"clienti", "clienti_gestione"});
    operatoreCon(8, {"clienti"});
    cli01& senza = editor(2, 8);
    EXPECT_FALSE(senza.Command1->isEnabled());
    // The members and the widgets' object names differ here: the member Command1 is the widget
    // "Command4". A search by object name must use the latter.
    EXPECT_EQ(senza.Command1->objectName(), "Command4");
    EXPECT_EQ(senza.Command2->objectName(), "Command6");
    EXPECT_EQ(premi(senza.Command2, QStringList()), QStringList()) << "ANNULLA asks nothing";
    EXPECT_FALSE(forms::formCaricato<cli01>());
    // The list and the menu were opened for operator 8. They are closed so that the next ones
    // start afresh with the rights of operator 7.
    forms::schermo<cli03>().unload();
    forms::schermo<mainA>().unload();

    // The trigger makes SQLite abort each update of a clienti row, which gives a failed write
    // without damaging the archive.
    db_->exec("CREATE TRIGGER rifiuta BEFORE UPDATE ON clienti BEGIN"
              " SELECT RAISE(ABORT, 'archivio pieno'); END");
    cli01& e = editor(2, 7);
    ASSERT_TRUE(e.Command1->isEnabled());
    e.cognomew->setText("BIANCHINI");
    const QStringList detti = premi(e.Command1, {"OK"});
    // The size is asserted because detti[0] is read next. Only the start of the message is
    // compared, so the rest of it may vary.
    ASSERT_EQ(detti.size(), 1);
    EXPECT_TRUE(detti[0].startsWith("ATTENZIONE!!! Errore nell'archivio"))
        << detti[0].toStdString();
    ASSERT_TRUE(forms::formCaricato<cli01>() && e.isVisible())
        << "the editor stays open with what was typed";
    EXPECT_EQ(e.cognomew->text(), "BIANCHINI");
    EXPECT_EQ(campo("clienti", "codcliente", 2, "cognome"), "BIANCHI");
}

TEST_F(EditorClienti, TheKeyboardsTypeIntoItsBoxesButNotIntoThePoints) {
    cli01& e = editor(2);
    // Switched on with the editor already open, so the setting has to be read at the click and not
    // when the screen loads.
    records::ImpostazioniCassa.tastVirt = true;
    // Presses keys by their caption. A caption that is not found presses nothing, which then shows
    // in the text of the box.
    const auto scrivi = [](TastieraSuSchermo& k, const QStringList& tasti) {
        for (const QString& t : tasti)
            for (int i : k.tasto.indices())
                if (k.caption(i) == t) {
                    k.tasto[i].click();
                    break;
                }
    };
    e.tesseraw->clear();
    QTest::mouseClick(e.tesseraw, Qt::LeftButton);
    ASSERT_TRUE(forms::schermo<tastieraNum>().isVisible());
    // "00" is a single key, so three presses give the four characters 0400.
    scrivi(forms::schermo<tastieraNum>(), {"0", "4", "00"});
    EXPECT_EQ(e.tesseraw->text(), "0400");
    e.cittaw->clear();
    QTest::mouseClick(e.cittaw, Qt::LeftButton);
    ASSERT_TRUE(forms::schermo<tastiera>().isVisible());
    scrivi(forms::schermo<tastiera>(), {"b", "a", "r", "i"});
    EXPECT_EQ(e.cittaw->text(), "bari");
    // Closed by hand, so that the check after the click on the points can only find a keyboard
    // opened by that click.
    forms::schermo<tastiera>().unload();
    QTest::mouseClick(e.accumulatiw, Qt::LeftButton);
    EXPECT_FALSE(forms::formCaricato<tastiera>()) << "the points take no keyboard";
    premi(e.Command2, QStringList());
    EXPECT_FALSE(forms::formCaricato<tastieraNum>()) << "closing the editor closes them";
}

TEST_F(EditorClienti, TheCardSearchOfTheSalesScreenOpensItAndItReturnsThere) {
    menu(1);
    ven02c& s = forms::schermo<ven02c>();
    s.show();
    // Kept to compare at the end: looking up a customer must not tie the card to the receipt.
    const QString caption = s.caption();
    s.funz->click(); // ALTRE FUNZIONI: VISUALIZZA CLIENTI is there
    s.cliente->click();
    // The last seven digits of VERDI's card 0401000000036 are enough for the search to find
    // customer 3.
    s.tessw->setText("0000036");
    premi(s.Command5, QStringList());
    EXPECT_TRUE(forms::formCaricato<cli01>());
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 3);
    cli01& e = forms::schermo<cli01>();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.codicew->text(), "3");
    EXPECT_EQ(e.cognomew->text(), "VERDI");
    EXPECT_TRUE(s.tessw->text().isEmpty());
    e.notew->setText("cliente abituale");
    premi(e.Command1, QStringList());
    EXPECT_FALSE(forms::formCaricato<cli01>());
    EXPECT_EQ(campo("clienti", "codcliente", 3, "note"), "cliente abituale");
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.caption(), caption) << "the receipt has no card";
    EXPECT_EQ(records::SelezioneCorrente.codcliente, 0);
}

} // namespace
} // namespace orvella::test
