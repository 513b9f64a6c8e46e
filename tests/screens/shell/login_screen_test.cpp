// The login screen com02 on a real installation: the paths, the operator
// list, the password rule, the start of the shift (the home screen, the
// till's outside programs), the two exits and a database that cannot open.

#include "core/password/password.h"
#include "platform/forms/forms.h"
#include "platform/process/processes.h"
#include "platform/system/log.h"
#include "screens/shared/keyboard.h"
#include "screens/shell/archives_menu.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/login_screen.h"
#include "screens/shell/till_panels.h"
#include "screens_fixture.h"
#include "support/standin_programs.h"
#include "support/wait_until.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace orvella::test {
namespace {

using testing::ModalHelper;

// The text accedi looks for in the dialog after a refused password; the dialog that asks for an
// operator has a different one.
const QString passwordErrata = "ATTENZIONE!!! La Password inserita non è corretta...";

// Adds the steps of a login to the shell's fixture: apri shows the screen, scegli picks an
// operator and accedi types the password. The tests count on two operators of the demo
// installation: 1, SUPERVISORE, with password 1234, and 2, CASSIERE, with 1111.
class LoginTest : public SchermiTest {
protected:
    // The reference holds only while com02 stays loaded. A failed wait inside mostraAttivo marks
    // the test as failed but returns from that function alone, so apri still hands the screen
    // back.
    com02& apri() {
        com02& login = forms::schermo<com02>();
        mostraAttivo(login);
        return login;
    }

    // A null QVariant means an operator without any password and writes NULL in both columns. An
    // empty string is not null: it goes through hashDi like any other text, so the two cases stay
    // apart in the table.
    void impostaPassword(int codice, const QVariant& chiara) {
        if (chiara.isNull()) {
            db_->exec("UPDATE commessi SET password = NULL, password_intera = NULL WHERE "
                      "codcommesso = ?",
                      {codice});
            return;
        }
        // The two hashes belong together: password::verificaLogin reads the first and
        // verificaIntera takes both. Writing both columns in one statement leaves no old half
        // behind.
        const password::Hash hash = password::hashDi(chiara.toString());
        db_->exec("UPDATE commessi SET password = ?, password_intera = ? WHERE codcommesso = ?",
                  {hash.login, hash.intera, codice});
    }

    void aggiungiOperatore(int codice, const char* nome) {
        db_->exec("INSERT INTO commessi (codcommesso, dsccommesso) VALUES (?, ?)", {codice, nome});
    }

    // Chooses the operator in the list as a touch on it does.
    static void scegli(com02& login, int codice) {
        // The list is bound by operator code, not by name, so the code is passed as text: 2
        // selects the row shown as CASSIERE.
        login.DBCombo1->setBoundText(QString::number(codice));
    }

    // Types the password and presses LOGIN; a refusal is expected to show the
    // wrong-password message. True when the shift started.
    static bool accedi(com02& login, const QString& digitata, bool atteso) {
        // A refused password stays in the box, and without this the next one would be typed after
        // it: 1234 followed by 1111 would be tried as 12341111.
        login.passw->clear();
        QTest::keyClicks(login.passw, digitata);
        // The answer has to be ready before the click, because the message is modal and the click
        // does not return until it is closed. For an accepted password no answer is queued, since
        // no dialog is expected.
        ModalHelper dialoghi;
        if (!atteso)
            dialoghi.press("OK");
        login.Command4->click();
        // The check for an empty list keeps at(0) within range when no dialog was seen.
        if (!atteso && !dialoghi.seen().isEmpty()) {
            EXPECT_EQ(dialoghi.seen().at(0).texts.value(0), passwordErrata);
        }
        // A loaded home screen is the sign that the shift started. Unloading it here ends that
        // shift, so accedi can be called again and again on the same login screen.
        const bool entrato = forms::formCaricato<main>();
        if (entrato)
            forms::schermo<main>().unload();
        return entrato;
    }
};

// ALBERTO has the highest code, 3, yet must come first in the list: an order by code would put him
// last.
TEST_F(LoginTest, StartsAtTheCurrentFolderAndListsTheOperatorsByName) {
    aggiungiOperatore(3, "ALBERTO");
    com02& login = apri();
    // SetUp has made the installation's folder the current one, and opening the screen is what
    // derives the other paths from it.
    EXPECT_EQ(records::PercorsiCassa.unita, installazione_.cartella());
    EXPECT_EQ(records::PercorsiCassa.dirCassa, installazione_.dirCassa());
    EXPECT_EQ(records::PercorsiCassa.dbDati, installazione_.percorsoDatabase());
    EXPECT_EQ(system::cartellaConf(), installazione_.dirCassa());
    EXPECT_EQ(login.caption(), "ORVELLA -- GESTIONE VENDITA PER CASSA TOUCH-SCREEN");
    QStringList nomi;
    for (int i = 0; i < login.DBCombo1->listCount(); ++i)
        nomi << login.DBCombo1->list(i);
    EXPECT_EQ(nomi, QStringList({"ALBERTO", "CASSIERE", "SUPERVISORE"}));
    scegli(login, 2);
    EXPECT_EQ(login.DBCombo1->text(), "CASSIERE");
    // Choosing is enough to fill OperatoreCorrente; no password has been typed yet.
    EXPECT_EQ(records::OperatoreCorrente.dsccommesso, "CASSIERE");
}

TEST_F(LoginTest, ComparesTheFirstTenCharactersCaseSensitive) {
    // The stored password is a QVariant so that a missing one, QVariant(), can be told from an
    // empty one, "".
    struct Caso {
        QVariant memorizzata;
        const char* digitata;
        bool entra;
    };
    // Ten characters decide: abcdefghijXYZ and the stored abcdefghijKL both come down to
    // abcdefghij and match, while abcdefghi is one short and Abcdefghij differs in case. Blanks at
    // the end do not count on either side. An empty entry is refused even when the stored password
    // is empty too.
    const Caso casi[] = {
        {"abcdefghijKL", "abcdefghij", true},
        {"abcdefghijKL", "abcdefghijKL", true},
        {"abcdefghijKL", "abcdefghijXYZ", true},
        {"abcdefghijKL", "abcdefghi", false},
        {"abcdefghijKL", "Abcdefghij", false},
        {"12", "12   ", true},
        {"12  ", "12", true},
        {"v7v", "v7v", true}, // "v" is character 118, the number of F7's key code
        {"", "", false},
        {"1234", "", false},
        {QVariant(), "anything", false},
        {"", "anything", false},
    };
    com02& login = apri();
    for (const Caso& caso : casi) {
        impostaPassword(2, caso.memorizzata);
        // Going through operator 1 makes the choice of 2 a real change in each round, also when
        // the round before left 2 selected, and it comes after the new password is in the table.
        scegli(login, 1);
        scegli(login, 2);
        EXPECT_EQ(accedi(login, caso.digitata, caso.entra), caso.entra)
            << caso.memorizzata.toString().toStdString() << " / " << caso.digitata;
        // The login screen stays loaded after a refusal and after a good login alike, which is why
        // one screen serves all the cases.
        EXPECT_TRUE(forms::formCaricato<com02>()) << caso.digitata;
    }
}

TEST_F(LoginTest, OnlyTheLastChosenOperatorsPasswordCountsAndNoChoiceIsRefused) {
    com02& login = apri();
    {
        // The block ends this helper before accedi sets up its own.
        ModalHelper dialoghi;
        dialoghi.press("OK");
        // The password is a valid one, the supervisor's, so only the missing choice can be the
        // cause of the refusal.
        QTest::keyClicks(login.passw, "1234");
        login.Command4->click();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        EXPECT_EQ(dialoghi.seen()[0].texts.value(0),
                  "ATTENZIONE!!! Selezionare l'operatore desiderato...");
    }
    // The focus shows what has to be put right: the list when no operator is chosen, the password
    // box after a wrong password.
    EXPECT_TRUE(login.DBCombo1->hasFocus());
    scegli(login, 1);
    scegli(login, 2);
    // Operator 1 was chosen first and 1234 is his password. If anything of that first choice were
    // kept, this login would pass.
    EXPECT_FALSE(accedi(login, "1234", false)) << "the supervisor's password, for the cashier";
    EXPECT_EQ(login.passw->text(), "1234") << "a refused password stays in the box";
    EXPECT_TRUE(login.passw->hasFocus());
    scegli(login, 1);
    EXPECT_TRUE(accedi(login, "1234", true));
    EXPECT_EQ(records::OperatoreCorrente.codcommesso, 1);
    EXPECT_EQ(records::OperatoreCorrente.dsccommesso, "SUPERVISORE");
}

TEST_F(LoginTest, EnterInThePasswordBoxLogsInAndEmptiesIt) {
    // The steps are written out here because accedi presses the button and unloads the home
    // screen, while this test needs the Return key and the state right after it.
    com02& login = apri();
    scegli(login, 2);
    login.passw->setFocus();
    QTest::keyClicks(login.passw, "1111");
    QTest::keyClick(login.passw, Qt::Key_Return);
    ASSERT_TRUE(forms::formCaricato<main>());
    EXPECT_TRUE(login.passw->text().isEmpty());
    EXPECT_EQ(login.DBCombo1->text(), "CASSIERE") << "the last choice stays in the list";
    EXPECT_EQ(records::OperatoreCorrente.codcommesso, 2);
}

TEST_F(LoginTest, ThePasswordBoxAlwaysOpensTheFullKeyboardAndAGoodLoginClosesIt) {
    // The setting for the virtual keyboard is off, so a keyboard that opens does so because of the
    // password box itself.
    db_->exec("UPDATE utenti SET tastVirt = 'N'");
    com02& login = apri();
    QTest::mouseClick(login.passw, Qt::LeftButton);
    ASSERT_TRUE(forms::formCaricato<tastiera>());
    EXPECT_EQ(records::AggancioTastiera.flagTastiera[1], "S");
    // The keyboard is tied to the login screen through this shared record, which is compared by
    // address.
    EXPECT_EQ(records::AggancioTastiera.formTastiera, &login);
    scegli(login, 1);
    EXPECT_TRUE(accedi(login, "1234", true));
    EXPECT_FALSE(forms::formCaricato<tastiera>());
}

TEST_F(LoginTest, AClearPasswordOfAnOlderDatabaseIsRewrittenAsHashes) {
    // A clear text in password with NULL in password_intera is how the older database stores it;
    // no hash exists yet.
    db_->exec(
        "UPDATE commessi SET password = '1111', password_intera = NULL WHERE codcommesso = 2");
    com02& login = apri();
    scegli(login, 2);
    EXPECT_FALSE(accedi(login, "2222", false));
    // A refused attempt must leave the column alone: only a password that proved right may be
    // turned into hashes.
    EXPECT_EQ(valore("SELECT password FROM commessi WHERE codcommesso = 2"), "1111");
    EXPECT_TRUE(accedi(login, "1111", true));
    const QString breve = valore("SELECT password FROM commessi WHERE codcommesso = 2");
    const QString intera = valore("SELECT password_intera FROM commessi WHERE codcommesso = 2");
    EXPECT_TRUE(password::eHash(breve));
    EXPECT_TRUE(password::verificaLogin(breve, "1111").valida);
    EXPECT_TRUE(password::verificaIntera(intera, breve, "1111").valida);
    // Choosing again makes the screen work with the hash now stored instead of the clear text it
    // started from.
    scegli(login, 1);
    scegli(login, 2);
    EXPECT_TRUE(accedi(login, "1111", true)) << "the hash is accepted at the next login";
}

TEST_F(LoginTest, AShiftOpensTheTillAndUscitaOnTheHomeScreenClosesIt) {
    // The till starts as closed, C, so the A read after the login can only come from the new
    // shift.
    db_->exec("UPDATE utenti SET statocassa = 'C'");
    com02& login = apri();
    scegli(login, 1);
    QTest::keyClicks(login.passw, "1234");
    login.Command4->click();
    ASSERT_TRUE(forms::formCaricato<main>());
    main& home = forms::schermo<main>();
    EXPECT_TRUE(home.isVisible());
    EXPECT_EQ(home.caption(), "GESTIONALE ORVELLA - BAR BOTTEGA DEMO - 2026");
    EXPECT_EQ(home.Picture1->pvo->caption(), "CASSA APERTA");
    EXPECT_EQ(valore("SELECT statocassa FROM utenti WHERE codutente = 1"), "A");
    EXPECT_EQ(valore("SELECT codcommesso FROM utenti WHERE codutente = 1"), "1");

    ModalHelper dialoghi;
    // Leaving the home screen asks for confirmation, and the answer must be queued before the
    // click.
    dialoghi.press("Yes");
    home.uscita->click();
    EXPECT_FALSE(forms::formCaricato<main>());
    EXPECT_EQ(valore("SELECT statocassa FROM utenti WHERE codutente = 1"), "C");
    EXPECT_TRUE(login.isVisible());
    // Closing the shift also clears the choice, so the next operator has to select a name again.
    EXPECT_TRUE(login.DBCombo1->text().isEmpty());

    scegli(login, 2);
    EXPECT_TRUE(accedi(login, "1111", true));
    EXPECT_EQ(valore("SELECT codcommesso FROM utenti WHERE codutente = 1"), "2")
        << "the till record names the operator of the new shift";
}

TEST_F(LoginTest, TheShiftEndsTheTillsOutsideProgramsAndStartsTheAxonDriverForType3) {
    // A folder outside the installation, with a program of the same file name as the till's
    // driver. It runs through all the rounds and must survive each login.
    QTemporaryDir altrove;
    StandIn altroDriver(percorsoAxonfpid(altrove.path()));
    qint64 estraneo = 0;
    ASSERT_TRUE(process::avvia(altroDriver.percorso(), {}, {}, nullptr, &estraneo));
    ASSERT_TRUE(altroDriver.attendiAvvii(1));
    struct Caso {
        const char* tipoporta;
        bool driverInstallato;
        int avviiAttesi; // of the till's driver, counting the one the test starts
    };
    // With type 3 the driver started by the test is ended and the login starts another, 1 + 1 = 2.
    // With types 1, 2 and 4 it is ended and not replaced, so the count stays 1. In the last round
    // there is no driver at all, and the login must still go through.
    for (const Caso caso : {Caso{"1", true, 1}, Caso{"2", true, 1}, Caso{"4", true, 1},
                            Caso{"3", true, 2}, Caso{"3", false, 0}}) {
        db_->exec("UPDATE utenti SET tipoporta = ?", {caso.tipoporta});
        std::optional<StandIn> driver;
        qint64 primo = 0;
        if (caso.driverInstallato) {
            driver.emplace(percorsoAxonfpid(installazione_.cartella()));
            ASSERT_TRUE(process::avvia(driver->percorso(), {}, {}, nullptr, &primo));
            ASSERT_TRUE(driver->attendiAvvii(1));
        } else {
            // The round before put a driver at this path; it is removed so that type 3 really
            // finds none.
            QFile::remove(percorsoAxonfpid(installazione_.cartella()));
        }
        // The file name is in capitals on purpose: the program must be recognised whatever the
        // case of its letters.
        StandIn agente(QDir(installazione_.cartella()).filePath("programmi/velastro/VELASTRO.EXE"));
        qint64 pidAgente = 0;
        ASSERT_TRUE(process::avvia(agente.percorso(), {}, {}, nullptr, &pidAgente));
        ASSERT_TRUE(agente.attendiAvvii(1));

        com02& login = apri();
        scegli(login, 1);
        QTest::keyClicks(login.passw, "1234");
        login.Command4->click(); // no message: a missing driver is passed over
        ASSERT_TRUE(forms::formCaricato<main>());
        EXPECT_EQ(records::testoTipoPorta(records::ImpostazioniCassa.tipoporta), caso.tipoporta);
        EXPECT_TRUE(agente.terminati().contains(pidAgente)) << "name in other letter case";
        if (driver) {
            EXPECT_TRUE(driver->terminati().contains(primo)) << caso.tipoporta;
            // The new start happens in another process, so it is waited for first; the exact count
            // then shows that there was no further one.
            EXPECT_TRUE(driver->attendiAvvii(caso.avviiAttesi));
            EXPECT_EQ(driver->avvii().size(), caso.avviiAttesi) << caso.tipoporta;
        }
        const QList<process::Processo> vivi = process::elenca();
        EXPECT_TRUE(std::any_of(vivi.begin(), vivi.end(), [&](const process::Processo& p) {
            return p.pid == estraneo;
        })) << "a program of the same name outside the till is left alone";
        // The next round needs a login screen built anew. The deferred deletions are delivered by
        // hand because no event loop returns to do it between two rounds.
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LoginTest, F7ClosesTheScreenFromTheListThePasswordBoxOrTheScreen) {
    // One spy counts over the three rounds, so the expected total grows with dove: 1, 2, 3.
    QSignalSpy fine(&forms::Registry::get(), &forms::Registry::programEnding);
    for (int dove = 0; dove < 3; ++dove) {
        com02& login = apri();
        QWidget* bersaglio = &login;
        if (dove == 0) {
            login.DBCombo1->setFocus();
            bersaglio = login.DBCombo1;
        } else if (dove == 1) {
            login.passw->setFocus();
            bersaglio = login.passw;
        } else if (QWidget* f = login.focusWidget()) {
            // With no widget holding the focus, the key reaches the screen itself and not one of
            // its controls.
            f->clearFocus();
        }
        QTest::keyClick(bersaglio, Qt::Key_V);
        EXPECT_TRUE(forms::formCaricato<com02>()) << "v is a letter, whatever its number";
        QTest::keyClick(bersaglio, Qt::Key_F7);
        EXPECT_FALSE(forms::formCaricato<com02>()) << dove;
        EXPECT_EQ(fine.count(), dove + 1) << "the program ends with its last screen";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LoginTest, UscitaRunsTheThreeSystemExitsOnlyWhenConfirmed) {
    // The exits are replaced by harmless echo commands before the first click, so a confirmed exit
    // writes to a file instead of ending the Windows session or the machine.
    const QString registro = registraUscite();
    com02& login = apri();
    {
        ModalHelper dialoghi;
        dialoghi.press("No");
        login.Command1->click();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        EXPECT_EQ(dialoghi.seen()[0].texts.value(0),
                  "L'uscita dal programma comporta la disconnessione di Windows.\n"
                  "Sei sicuro di voler procedere?");
        EXPECT_EQ(dialoghi.seen()[0].keys, QStringList({"Yes", "No"}));
    }
    EXPECT_FALSE(QFile::exists(registro));
    {
        ModalHelper dialoghi;
        dialoghi.press("Yes");
        login.Command1->click();
    }
    // The content shows three things at once: the order of the exits, that each ran a single time,
    // and that the earlier No added nothing.
    EXPECT_EQ(leggiFile(registro), "disconnetti\narresta\nspegni\n");
    EXPECT_TRUE(forms::formCaricato<com02>()) << "the system, not the program, closes the screens";
}

TEST_F(LoginTest, ADatabaseThatCannotOpenIsToldAndNothingTakesItsPlace) {
    QTemporaryDir senza;
    // The folder exists but holds no database, so the missing file is the only thing wrong.
    QDir().mkpath(senza.filePath("orvella"));
    QTemporaryDir rovinato;
    QDir().mkpath(rovinato.filePath("orvella"));
    const QString guasto = rovinato.filePath("orvella/dati.mdb");
    {
        QFile file(guasto);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("questo non è un database");
    }
    for (const QTemporaryDir* cartella : {&senza, &rovinato}) {
        const QString database = cartella->filePath("orvella/dati.mdb");
        const QString prima = leggiFile(database);
        ASSERT_TRUE(QDir::setCurrent(cartella->path()));
        ModalHelper dialoghi;
        dialoghi.press("OK");
        // The message comes while the screen is opening, which is why the helper is set up before
        // apri.
        com02& login = apri();
        dialoghi.verify();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        const QString testo = dialoghi.seen()[0].texts.value(0);
        EXPECT_TRUE(testo.startsWith("ATTENZIONE!!! Errore nell'archivio: "))
            << testo.toStdString();
        // The operator reads the cause; the file's path is for the log.
        EXPECT_FALSE(testo.contains(database)) << testo.toStdString();
        QFile registro(system::percorsoRegistro());
        ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(registro.readAll()).contains(database));
        EXPECT_EQ(login.DBCombo1->listCount(), 0);
        // A missing database must stay missing: creating an empty one in its place would hide the
        // loss. The damaged file must still be there, byte for byte as before.
        EXPECT_EQ(QFile::exists(database), cartella == &rovinato);
        EXPECT_EQ(leggiFile(database), prima);
        // Even without a database the screen can be left with F7.
        QTest::keyClick(login.passw, Qt::Key_F7);
        EXPECT_FALSE(forms::formCaricato<com02>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace orvella::test
