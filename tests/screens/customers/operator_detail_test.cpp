// The operator screen ope02 on the real widgets: a new operator checked and
// saved (each refusal keeps the screen open on its box), an existing one with
// its code locked and its password kept or replaced, the supervisor without
// CONFERMA, the group rules of the right boxes and "Tutte le operazioni", the
// keyboards, and the boxes where the table of the rights puts them.

#include "core/password/password.h"
#include "customers/operators_db.h"
#include "operators_fixture.h"
#include "screens/shared/keyboard.h"

#include <QApplication>

namespace orvella::test {
namespace {

using records::SchedaDiritti;

// The question CONFERMA asks before it checks anything, so it comes first even when the typed
// values are then refused.
const QString conferma = "ATTENZIONE!!! Sei sicuro di voler confermare le abilitazioni attuali?";

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class SchedaOperatoreTest : public OperatoriTest {};

TEST_F(SchedaOperatoreTest, ANewOperatorIsCheckedBoxByBoxAndSavedWithItsPassword) {
    ope01& l = lista();
    ope02& d = nuovo(l);
    // Qt reports a focus widget just for an active window, and the refusals below are checked by
    // where the focus lands.
    mostraAttivo(d);
    EXPECT_EQ(d.caption(), "Gestione Operatore");
    // Joined so that one comparison proves all three boxes empty.
    EXPECT_EQ(d.codw->text() + d.descw->text() + d.passwordw->text(), "");
    EXPECT_FALSE(d.codw->isLocked());
    EXPECT_EQ(d.passwordw->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.passwordw->maxLength(), 20);
    // A new operator has no right ticked and still sees the tabs, unlike the state after "Tutte le
    // operazioni" is cleared, where Principale alone remains.
    for (int s = 0; s < records::numeroSchede; ++s)
        EXPECT_TRUE(d.tab1->isTabVisible(s)) << "a new operator shows every tab: " << s;
    EXPECT_TRUE(d.Frame3->isEnabled());
    EXPECT_TRUE(d.Frame6->isEnabled());
    EXPECT_TRUE(d.Frame2->isHidden());

    // Each row has a single fault, so its message and focus box can come from that fault alone.
    // Code 1 is refused as not valid, while 2 gets the message for a code already taken; "5a" is
    // refused as a whole and not read as 5.
    const struct {
        const char* codice;
        const char* nome;
        const char* password;
        QString messaggio;
        QWidget* casella;
    } rifiuti[] = {
        {"", "ANNA", "1234", "ATTENZIONE!!! Codice operatore non valido...", d.codw},
        {"1", "ANNA", "1234", "ATTENZIONE!!! Codice operatore non valido...", d.codw},
        {"5a", "ANNA", "1234", "ATTENZIONE!!! Codice operatore non valido...", d.codw},
        {"40000", "ANNA", "1234", "ATTENZIONE!!! Codice operatore non valido...", d.codw},
        {"5", "   ", "1234", "ATTENZIONE!!! Descrizione operatore non può essere vuota...",
         d.descw},
        {"5", "ANNA", "", "ATTENZIONE!!! Password operatore non valida...", d.passwordw},
        {"5", "ANNA", "12 4", "ATTENZIONE!!! Password operatore non valida...", d.passwordw},
        {"2", "ANNA", "1234",
         "ATTENZIONE!!! Esiste già un operatore con il codice 2: l'operatore non è stato "
         "salvato...",
         d.codw},
    };
    // All three boxes are typed again each time, so no case inherits a value from the one before.
    for (const auto& r : rifiuti) {
        d.codw->setText(r.codice);
        d.descw->setText(r.nome);
        d.passwordw->setText(r.password);
        EXPECT_EQ(premi(d.Command1, {"Yes", "OK"}), QStringList({conferma, r.messaggio}))
            << r.codice << "|" << r.nome << "|" << r.password;
        // An assertion that stops the test, because the next round would otherwise type into a
        // screen that is no longer loaded.
        ASSERT_TRUE(forms::formCaricato<ope02>()) << "the screen stays open";
        EXPECT_EQ(QApplication::focusWidget(), r.casella) << r.messaggio.toStdString();
    }
    // The refused save under code 2 must neither overwrite the cashier nor add a row.
    EXPECT_EQ(valore("SELECT dsccommesso FROM commessi WHERE codcommesso = 2"), "CASSIERE");
    EXPECT_EQ(valore("SELECT count(*) FROM commessi"), "2");

    // The blanks around the code and the name are there to be trimmed: " 7 " is saved as 7 and the
    // name as "ANNA VERDI".
    d.codw->setText(" 7 ");
    d.descw->setText("  ANNA VERDI ");
    d.passwordw->setText("5678");
    tocca(d, "vendita");
    tocca(d, "prelievo");
    EXPECT_EQ(premi(d.Command1, {"Yes"}), QStringList({conferma})) << "no message after a save";
    EXPECT_FALSE(forms::formCaricato<ope02>());
    EXPECT_EQ(valore("SELECT dsccommesso FROM commessi WHERE codcommesso = 7"), "ANNA VERDI");
    // Compares the whole set of rights, so a box saved without being touched would show up as
    // well.
    EXPECT_EQ(dirittiSalvati(7), dirittiCon({"vendita", "prelievo"}));
    // The stored value is put to the login check and not compared as text, so the test does not
    // depend on how passwords are stored.
    EXPECT_TRUE(password::verificaLogin(
                    valore("SELECT password FROM commessi WHERE codcommesso = 7"), "5678")
                    .valida);
    EXPECT_TRUE(l.isVisible());
    EXPECT_EQ(chiavi(l), QStringList({"1", "2", "7"})) << "the list beneath is refreshed";
    EXPECT_EQ(l.StatoElenco.numRecord, 3);
}

TEST_F(SchedaOperatoreTest, AnExistingOperatorKeepsItsCodeAndItsPasswordUnlessOneIsTyped) {
    // A counter that the screen does not show; the 9 must still be there after the saves below,
    // which proves that they leave the other columns alone.
    db_->exec("UPDATE commessi SET tot_scontrini = 9 WHERE codcommesso = 2");
    // Kept as stored, to be compared after a save with the password box empty.
    const QString prima = valore("SELECT password FROM commessi WHERE codcommesso = 2");
    ope01& l = lista();
    // The 2 is a grid row, not a code. The two agree here because the list holds just operators 1
    // and 2.
    ope02& d = vedi(l, 2);
    EXPECT_EQ(d.codw->text(), "2");
    EXPECT_TRUE(d.codw->isLocked());
    EXPECT_EQ(d.descw->text(), "CASSIERE");
    EXPECT_EQ(d.passwordw->text(), "") << "a stored password is never shown";
    EXPECT_TRUE(d.Command1->isVisible());

    d.descw->setText("CASSA UNO");
    EXPECT_EQ(premi(d.Command1, {"No"}), QStringList({conferma}));
    EXPECT_FALSE(forms::formCaricato<ope02>()) << "No closes without writing";
    EXPECT_EQ(valore("SELECT dsccommesso FROM commessi WHERE codcommesso = 2"), "CASSIERE");

    // The screen closed on the last answer, so each round opens it again and takes a new
    // reference.
    ope02& d2 = vedi(l, 2);
    d2.descw->setText("CASSA UNO");
    premi(d2.Command1, {"Yes"});
    EXPECT_EQ(valore("SELECT dsccommesso FROM commessi WHERE codcommesso = 2"), "CASSA UNO");
    EXPECT_EQ(valore("SELECT password FROM commessi WHERE codcommesso = 2"), prima)
        << "an empty box keeps the password";
    EXPECT_EQ(riga(l, 2).value(1), "CASSA UNO");

    ope02& d3 = vedi(l, 2);
    d3.passwordw->setText("2468");
    premi(d3.Command1, {"Yes"});
    // Two stored forms of the password must both accept the new one; a save that updated just one
    // of them would fail here.
    const auto credenziali = customers::leggiCredenziali(*db_, 2);
    EXPECT_TRUE(password::verificaLogin(credenziali->password, "2468").valida);
    EXPECT_TRUE(password::verificaIntera(credenziali->passwordIntera, {}, "2468").valida);
    EXPECT_EQ(valore("SELECT tot_scontrini FROM commessi WHERE codcommesso = 2"), "9");

    ope02& d4 = vedi(l, 2);
    d4.descw->setText("ALTRO");
    // An empty list of answers: ANNULLA is expected to close the screen without any dialog.
    premi(d4.Command2, QStringList()); // ANNULLA: no question
    EXPECT_FALSE(forms::formCaricato<ope02>());
    EXPECT_EQ(valore("SELECT dsccommesso FROM commessi WHERE codcommesso = 2"), "CASSA UNO");
}

TEST_F(SchedaOperatoreTest, TheSupervisorIsShownWithoutConferma) {
    ope01& l = lista();
    // Grid row 1 is the supervisor, who has the lowest code.
    ope02& d = vedi(l, 1);
    EXPECT_EQ(d.descw->text(), "SUPERVISORE");
    EXPECT_FALSE(d.Command1->isVisible());
    EXPECT_TRUE(spuntata(d, "apri_cassetto"));
    EXPECT_EQ(d.tutto->value(), 1) << "every right: Tutte le operazioni ticked";
    premi(d.Command2, QStringList());
    EXPECT_FALSE(forms::formCaricato<ope02>());
    // CONFERMA's right is checked with every other gate (rights_table_test.cpp).
}

TEST_F(SchedaOperatoreTest, GroupBoxesShowTheirTabsEnableTheirFramesAndClearWhatTheyGovern) {
    // Starts with every right at 1, so each box found clear further down was cleared by one of the
    // touches of this test.
    impostaDiritti(2, 1);
    ope01& l = lista();
    ope02& d = vedi(l, 2);
    EXPECT_EQ(d.tutto->value(), 1);
    for (int s = 0; s < records::numeroSchede; ++s)
        EXPECT_TRUE(d.tab1->isTabVisible(s)) << s;
    EXPECT_FALSE(d.Frame2->isHidden());

    // "Clienti": only the tab goes; its boxes keep their ticks.
    tocca(d, "clienti");
    // Unlike "Articoli" below, this group has no effect on the boxes it governs, so they are later
    // saved as 1 although their tab is hidden.
    EXPECT_FALSE(schedaMostrata(d, SchedaDiritti::Clienti));
    EXPECT_TRUE(spuntata(d, "clienti_gestione"));
    EXPECT_TRUE(spuntata(d, "clienti_cancella"));
    // "Articoli" with "Aliquote IVA" still ticked: the tab stays, its frame goes off and clears.
    tocca(d, "articoli");
    // Two groups share this tab, and it stays visible while either of them is ticked.
    EXPECT_TRUE(schedaMostrata(d, SchedaDiritti::ArticoliIva));
    EXPECT_FALSE(d.Frame3->isEnabled());
    EXPECT_FALSE(spuntata(d, "articoli_gestione"));
    EXPECT_TRUE(d.Frame4->isEnabled());
    tocca(d, "iva");
    EXPECT_FALSE(schedaMostrata(d, SchedaDiritti::ArticoliIva));
    EXPECT_FALSE(spuntata(d, "iva_gestione"));
    EXPECT_FALSE(spuntata(d, "iva_cancella"));
    // "Società": its frame and box; the tab stays for "Dati Generali".
    tocca(d, "società");
    EXPECT_FALSE(spuntata(d, "società_gestione"));
    EXPECT_FALSE(d.Frame5->isEnabled());
    EXPECT_TRUE(schedaMostrata(d, SchedaDiritti::SocietaDati));
    tocca(d, "dati");
    EXPECT_FALSE(schedaMostrata(d, SchedaDiritti::SocietaDati));
    // One expression for the three boxes: it is true, and the check fails, if even one of them
    // kept its tick.
    EXPECT_FALSE(spuntata(d, "dati_punti") || spuntata(d, "dati_totale") ||
                 spuntata(d, "dati_articolo"));
    // "Archivi di base" hides its frame and leaves the eight boxes and their tabs.
    tocca(d, "archivi");
    EXPECT_TRUE(d.Frame2->isHidden());
    EXPECT_TRUE(spuntata(d, "operatori"));
    EXPECT_TRUE(schedaMostrata(d, SchedaDiritti::Operatori));
    // A group ticked again shows its tab and enables its frame, ticking nothing.
    tocca(d, "articoli");
    EXPECT_TRUE(schedaMostrata(d, SchedaDiritti::ArticoliIva));
    EXPECT_TRUE(d.Frame3->isEnabled());
    EXPECT_FALSE(spuntata(d, "articoli_gestione"));
    EXPECT_EQ(d.tutto->value(), 1) << "Tutte le operazioni does not follow single boxes";

    premi(d.Command1, {"Yes"});
    // With '0' as second argument the list names the rights expected at 0, and the others are
    // expected at 1. "articoli" is not in it, since it was ticked again, but "articoli_gestione"
    // is, since ticking the group does not bring its boxes back. "clienti_gestione" is missing
    // because its tick outlived its group.
    EXPECT_EQ(dirittiSalvati(2),
              dirittiCon({"archivi", "clienti", "iva", "società", "dati", "articoli_gestione",
                          "iva_gestione", "iva_cancella", "società_gestione", "dati_punti",
                          "dati_totale", "dati_articolo"},
                         u'0'))
        << "a hidden tab's boxes are saved as they stand";
}

TEST_F(SchedaOperatoreTest, TutteLeOperazioniTicksAllAndClearingItLeavesOnlyPrincipale) {
    ope01& l = lista();
    ope02& d = nuovo(l);
    // Puts the screen on a tab that the clearing will hide, so that the move back to Principale
    // can be seen.
    d.tab1->setTab(int(SchedaDiritti::Vendita));
    d.tutto->click();
    for (const char* c : records::colonneDiritti)
        EXPECT_TRUE(spuntata(d, c)) << c;
    EXPECT_FALSE(d.Frame2->isHidden());
    d.tutto->click();
    for (const char* c : records::colonneDiritti)
        EXPECT_FALSE(spuntata(d, c)) << c;
    // Starts from 1 because tab 0, Principale, is the one that stays.
    for (int s = 1; s < records::numeroSchede; ++s)
        EXPECT_FALSE(d.tab1->isTabVisible(s)) << s;
    EXPECT_EQ(d.tab1->tab(), int(SchedaDiritti::Principale)) << "the hidden tab gave way";
    EXPECT_TRUE(d.Frame2->isHidden());
}

// Loading and touching differ: a touch on a group can clear the boxes under it, while loading just
// sets tabs and frames and keeps combinations that touches could not produce, such as
// "articoli_gestione" without "articoli".
TEST_F(SchedaOperatoreTest, ALoadedOperatorShowsWhatItsTicksGiveAndClearsNothing) {
    impostaDiritti(2, 0);
    // Three of the four rights belong to groups or tabs in different states: "dati" is on, so
    // "dati_totale" sits in an enabled frame, while the groups of the other two are off.
    for (const char* c : {"dati", "clienti_gestione", "articoli_gestione", "dati_totale"})
        db_->exec("UPDATE commessi SET \"" + std::string(c) + "\" = 1 WHERE codcommesso = 2");
    // Neither 2 nor Null counts as a granted right; just 1 ticks a box.
    db_->exec("UPDATE commessi SET vendita = 2, test_cassa = NULL WHERE codcommesso = 2");
    ope01& l = lista();
    ope02& d = vedi(l, 2);
    EXPECT_TRUE(schedaMostrata(d, SchedaDiritti::SocietaDati));
    EXPECT_FALSE(d.Frame5->isEnabled()) << "società 0";
    EXPECT_TRUE(d.Frame6->isEnabled()) << "dati 1";
    EXPECT_FALSE(schedaMostrata(d, SchedaDiritti::Clienti));
    EXPECT_FALSE(schedaMostrata(d, SchedaDiritti::ArticoliIva));
    EXPECT_FALSE(schedaMostrata(d, SchedaDiritti::Vendita)) << "2 is not allowed";
    EXPECT_TRUE(d.Frame2->isHidden());
    EXPECT_TRUE(spuntata(d, "clienti_gestione")) << "shown ticked on its hidden tab";
    EXPECT_TRUE(spuntata(d, "articoli_gestione")) << "ticked in its disabled frame";
    EXPECT_FALSE(spuntata(d, "vendita"));
    EXPECT_FALSE(spuntata(d, "test_cassa"));
    EXPECT_EQ(d.tutto->value(), 0);

    impostaDiritti(3, 1);
    // Saving without a touch writes every box back as 1 or 0, so vendita goes from 2 to 0 and
    // test_cassa from Null to 0, while the ticks on hidden tabs survive.
    premi(d.Command1, {"Yes"});
    EXPECT_EQ(dirittiSalvati(2),
              dirittiCon({"dati", "clienti_gestione", "articoli_gestione", "dati_totale"}))
        << "saved back as they were, 2 and Null as 0";

    // Forty-two rights of forty-three: "Tutte le operazioni" stays unticked.
    impostaDiritti(2, 1);
    // One right short of all, set in the database so that the box has to be worked out on loading.
    db_->exec("UPDATE commessi SET apri_cassetto = 0 WHERE codcommesso = 2");
    EXPECT_EQ(vedi(l, 2).tutto->value(), 0);
}

TEST_F(SchedaOperatoreTest, TheBoxesOpenTheirKeyboardsAndTheScreenStandsAsTheTableSays) {
    // Set before the first touch: with the virtual keyboard on, a touch on a box opens the numeric
    // one for codes and passwords and the full one for the name.
    records::ImpostazioniCassa.tastVirt = true;
    ope01& l = lista();
    l.casella("codcw")->onClick();
    EXPECT_TRUE(forms::formCaricato<tastieraNum>());
    ope02& d = nuovo(l);
    d.descw->onClick();
    EXPECT_TRUE(forms::formCaricato<tastiera>());
    d.passwordw->onClick();
    EXPECT_TRUE(forms::formCaricato<tastieraNum>());

    // Every right has its box, with its caption, on its tab and in its frame.
    for (const records::Diritto& r : records::tabellaDiritti) {
        forms::CheckBox* b = box(d, r.colonna);
        // Stops here on a missing box, since the next lines use the pointer.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->objectName(), QString::fromUtf8(r.casella));
        EXPECT_EQ(b->caption(), QString::fromUtf8(r.didascalia));
        QWidget* pagina = d.tab1->page(int(r.posto.scheda));
        EXPECT_TRUE(pagina->isAncestorOf(b)) << r.colonna;
        // riquadro gives null for a right that stands outside the frames; then the tab alone is
        // checked. With a frame, the box must be its direct child, not just somewhere inside it.
        if (forms::Frame* f = d.riquadro(r.posto.riquadro)) {
            EXPECT_EQ(b->parentWidget(), f) << r.colonna;
        }
    }
    // A single ampersand in a Qt caption marks a shortcut key, so it is doubled to show one.
    EXPECT_EQ(d.tab1->tabCaption(1), "Articoli && Aliquote IVA");
}

} // namespace
} // namespace orvella::test
