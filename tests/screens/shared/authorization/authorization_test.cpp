// The supervisor authorisation, shown for real on a temporary installation and
// driven from inside its loop: the right password grants, anything else is
// refused with "Password errata..." and keeps the dialog open; ANNULLA,
// Enter, the digit keys and "canc"; a supervisor without a password or
// without a row never authorises.

#include "core/db/database.h"
#include "core/password/password.h"
#include "core/records/records.h"
#include "screens/shared/authorization_dialog.h"
#include "screens/shared/keyboard.h"
#include "support/log_reader.h"
#include "support/modal_helper.h"
#include "support/temp_installation.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace orvella {
namespace {

using testing::ModalHelper;

// Runs the supervisor dialog inside its own modal loop: a test queues steps on a ModalHelper, then
// calls richiediAutorizzazione(), which returns only when a step has closed the dialog. Steps
// therefore have to be queued before the call. The fixture points the global
// records::PercorsiCassa.dbDati at a temporary database, and tests that need another password, or
// no operator 1, change that row before asking. The outcome is read from the returned value and
// from records::OperatoreCorrente.autorizzato.
const QString errata = QStringLiteral("Password errata...");

class Autorizzazione : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no dialog is opened on a
        // broken installation.
        ASSERT_TRUE(installazione_.valida()) << installazione_.errore().toStdString();
        // richiediAutorizzazione() takes no path, so this global has to be set before the first
        // request.
        records::PercorsiCassa.dbDati = installazione_.percorsoDatabase();
    }
    void TearDown() override {
        // Loaded forms belong to a registry that outlives the test; a dialog left behind here
        // would still be loaded for the next one.
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        // No event loop runs between tests, so objects waiting for deleteLater() are destroyed
        // here, while installation_ and its files still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        records::azzeraRecord();
    }

    // Callers use the returned pointer within one statement, so the fixture keeps no handle of its
    // own while the dialog works on the file.
    std::shared_ptr<db::Database> database() const {
        return db::Database::apri(installazione_.percorsoDatabase());
    }
    // Operator 1's two password columns as they are stored.
    void supervisore(const db::Valore& login, const db::Valore& intera) {
        database()->exec("UPDATE commessi SET password = ?, password_intera = ? "
                         "WHERE codcommesso = 1",
                         {login, intera});
    }

    // w must be the authorisation dialog: for any other widget, a message box for instance, the
    // cast gives null and there is nothing to refer to.
    static autorizza01& dialogo(QWidget* w) { return *qobject_cast<autorizza01*>(w); }
    // For digits only, because a digit's value is its index in tasto: "4" clicks tasto[4]. Index
    // 10 is "canc".
    static void digita(QWidget* w, const QString& cifre) {
        for (QChar c : cifre)
            dialogo(w).tasto[c.digitValue()].click();
    }

    // Types `testo` on a physical keyboard, presses CONFERMA and expects the
    // "Password errata..." message, answered with OK.
    static void sbaglia(ModalHelper& dialoghi, QWidget* w, const QString& testo) {
        // A try let through has closed the dialog: nothing of it is touched then.
        ASSERT_TRUE(forms::formCaricato<autorizza01>()) << "the dialog has gone";
        autorizza01& d = dialogo(w);
        d.Text1->clear();
        QTest::keyClicks(d.Text1, testo);
        // Counted before the click, which returns only after the message box has been answered.
        // The dialog itself is already in seen(), so the first wrong try goes from 1 to 2. Each
        // call uses up one queued press("OK").
        const int visti = dialoghi.seen().size();
        d.Command1->click();
        // Fatal, so that last() below cannot be read as this try's message when none was shown. It
        // leaves this helper only, not the calling step.
        ASSERT_EQ(dialoghi.seen().size(), visti + 1) << "no message for " << testo.toStdString();
        EXPECT_EQ(dialoghi.seen().last().texts, QStringList{errata});
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        EXPECT_EQ(d.Text1->text(), testo) << "the box keeps what was typed";
        EXPECT_FALSE(records::OperatoreCorrente.autorizzato);
    }

    test::InstallazioneTemporanea installazione_; // supervisor password "1234"
};

TEST_F(Autorizzazione, TheRightPasswordOnTheDigitKeysGrants) {
    ModalHelper dialoghi;
    dialoghi.then([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Autorizza Operazione");
        EXPECT_EQ(w->objectName(), "autorizza01");
        EXPECT_TRUE(dialogo(w).Text1->text().isEmpty());
        digita(w, "1234");
        EXPECT_EQ(dialogo(w).Text1->displayText(), "****") << "only stars are shown";
        for (const QString& t : testing::describe(w).texts)
            EXPECT_FALSE(t.contains("1234"));
        // The right password closes the dialog, so this click comes last in the step.
        dialogo(w).Command1->click();
    });
    records::OperatoreCorrente.autorizzato = true; // a grant of earlier does not count
    EXPECT_TRUE(richiediAutorizzazione());
    EXPECT_TRUE(records::OperatoreCorrente.autorizzato);
    EXPECT_FALSE(forms::formCaricato<autorizza01>()) << "closed and unloaded";
}

TEST_F(Autorizzazione, WrongTriesAreRefusedUntilTheRightOneGrants) {
    // Letters only a physical keyboard types: the case must match.
    supervisore(password::hashDi("Abc123").login, password::hashDi("Abc123").intera);
    ModalHelper dialoghi;
    dialoghi.then([&](QWidget* w) {
        // The entries differ from "Abc123" by case, by a space before or after, or by one
        // character less or more; a comparison that folds case, trims or looks at a prefix would
        // let one through.
        for (const char* sbagliata :
             {"abc123", "ABC123", " Abc123", "Abc123 ", "Abc12", "Abc1234", ""})
            sbaglia(dialoghi, w, sbagliata);
        dialogo(w).Text1->clear();
        QTest::keyClicks(dialogo(w).Text1, "Abc123");
        QTest::keyClick(dialogo(w).Text1, Qt::Key_Return); // Enter confirms
    });
    // One OK for each of the seven wrong entries above; the two counts must change together. They
    // are queued after the dialog's step because the messages open while that step is still
    // running.
    for (int i = 0; i < 7; ++i)
        dialoghi.press("OK");
    EXPECT_TRUE(richiediAutorizzazione());
}

TEST_F(Autorizzazione, AnnullaLeavesTheFlagFalseAndTheNextRequestStartsEmpty) {
    ModalHelper dialoghi;
    dialoghi.then([](QWidget* w) {
        // Leaves text in the box, which the second request would show if it reused the first
        // dialog's contents.
        digita(w, "99");
        dialogo(w).Command2->click();
    });
    dialoghi.then([](QWidget* w) {
        EXPECT_TRUE(dialogo(w).Text1->text().isEmpty()) << "loaded afresh";
        dialogo(w).Command2->click();
    });
    // Each request takes one queued step, in order: the first call meets the step that types, the
    // second the one that expects an empty box.
    EXPECT_FALSE(richiediAutorizzazione());
    EXPECT_FALSE(richiediAutorizzazione());
}

TEST_F(Autorizzazione, CancRemovesTheLastCharacterAndNothingFromAnEmptyBox) {
    ModalHelper dialoghi;
    dialoghi.then([](QWidget* w) {
        autorizza01& d = dialogo(w);
        d.tasto[10].click();
        EXPECT_EQ(d.Text1->text(), "");
        // "12399" less two characters is "123", and the "4" typed below makes it "1234", the
        // stored password. The final grant thus shows that "canc" changed the value being checked,
        // not just the display.
        digita(w, "12399");
        d.tasto[10].click();
        d.tasto[10].click();
        EXPECT_EQ(d.Text1->text(), "123");
        digita(w, "4");
        d.Command1->click();
    });
    EXPECT_TRUE(richiediAutorizzazione());
}

TEST_F(Autorizzazione, AnEmptyStoredPasswordNeverAuthorises) {
    const password::Hash diVuota = password::hashDi("");
    for (const auto& [login, intera] :
         {std::pair{db::Valore(""), db::Valore("")}, std::pair{db::Valore(), db::Valore()},
          std::pair{db::Valore(diVuota.login), db::Valore(diVuota.intera)}}) {
        // The row is rewritten before each request, and a new ModalHelper for each pass starts the
        // list of seen dialogs again.
        supervisore(login, intera);
        ModalHelper dialoghi;
        dialoghi.then([&](QWidget* w) {
            sbaglia(dialoghi, w, "");
            sbaglia(dialoghi, w, "1234");
            // A refusal leaves the dialog open, so ANNULLA is what lets the request return.
            dialogo(w).Command2->click();
        });
        dialoghi.press("OK").press("OK");
        EXPECT_FALSE(richiediAutorizzazione());
    }
}

TEST_F(Autorizzazione, WithoutOperatorOneNothingHappensButAnnulla) {
    database()->exec("DELETE FROM commessi WHERE codcommesso = 1");
    ModalHelper dialoghi; // no message box may appear
    dialoghi.then([](QWidget* w) {
        digita(w, "1234");
        dialogo(w).Command1->click();
        // Unlike a wrong password, a missing row brings no message: CONFERMA leaves the dialog as
        // it was, and only ANNULLA ends it.
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(records::OperatoreCorrente.autorizzato);
        dialogo(w).Command2->click();
    });
    EXPECT_FALSE(richiediAutorizzazione());
}

TEST_F(Autorizzazione, APasswordStoredInTheClearIsAcceptedOnceAndRewrittenAsHashes) {
    // Differs from the installation's "1234", so a grant can come only from the text stored here.
    supervisore("5678", "5678");
    ModalHelper dialoghi;
    dialoghi.then([](QWidget* w) {
        digita(w, "5678");
        dialogo(w).Command1->click();
    });
    EXPECT_TRUE(richiediAutorizzazione());
    // Read after the request has returned, because it is the confirmation that replaces both
    // columns. The checks below want hashes in both, and hashes that still match "5678".
    const QString login =
        database()->valore("SELECT password FROM commessi WHERE codcommesso = 1").testo();
    const QString intera =
        database()->valore("SELECT password_intera FROM commessi WHERE codcommesso = 1").testo();
    EXPECT_TRUE(password::eHash(login) && password::eHash(intera));
    EXPECT_TRUE(password::verificaLogin(login, "5678").valida);
    EXPECT_TRUE(password::verificaIntera(intera, login, "5678").valida);
}

TEST_F(Autorizzazione, ADatabaseThatCannotBeReadGrantsNothing) {
    // Replaces the path set by SetUp with a file that does not exist; the name is appended
    // directly, so dirCassa() ends with its separator.
    records::PercorsiCassa.dbDati = installazione_.dirCassa() + "mancante.mdb";
    ModalHelper dialoghi;
    dialoghi.then([&](QWidget* w) {
        digita(w, "1234");
        dialogo(w).Command1->click();
        // The two are the authorisation dialog and the error message, already answered by the OK
        // queued below.
        ASSERT_EQ(dialoghi.seen().size(), 2);
        // The operator reads the cause, the log names the file.
        EXPECT_TRUE(dialoghi.seen().last().texts.join(" ").contains(
            "Errore nell'archivio: l'archivio dei dati non si trova"));
        EXPECT_FALSE(dialoghi.seen().last().texts.join(" ").contains("mancante.mdb"));
        EXPECT_TRUE(test::testoRegistro().contains("mancante.mdb"));
        EXPECT_TRUE(w->isVisible());
        dialogo(w).Command2->click();
    });
    dialoghi.press("OK");
    EXPECT_FALSE(richiediAutorizzazione());
}

TEST_F(Autorizzazione, ASecondRequestWhileOneIsOpenIsRefusedAtOnce) {
    ModalHelper dialoghi;
    dialoghi.then([](QWidget* w) {
        // Called from inside the first request's loop with no step queued for a second dialog: it
        // has to return false without opening one, and the outer request must still be able to
        // grant.
        EXPECT_FALSE(richiediAutorizzazione()) << "one password, one operation";
        EXPECT_TRUE(w->isVisible());
        digita(w, "1234");
        dialogo(w).Command1->click();
    });
    EXPECT_TRUE(richiediAutorizzazione());
}

TEST_F(Autorizzazione, TheOnScreenKeyboardsGoSoThatNoneHidesTheDialog) {
    // Both keyboards are loaded before the request, so the step below sees whether opening the
    // dialog unloaded them.
    forms::schermo<tastiera>().show();
    forms::schermo<tastieraNum>().show();
    ModalHelper dialoghi;
    dialoghi.then([](QWidget* w) {
        EXPECT_FALSE(forms::formCaricato<tastiera>() || forms::formCaricato<tastieraNum>());
        forms::schermo<tastieraNum>().show(); // opened meanwhile: closing unloads it too
        dialogo(w).Command2->click();
    });
    EXPECT_FALSE(richiediAutorizzazione());
    EXPECT_FALSE(forms::formCaricato<tastiera>());
    EXPECT_FALSE(forms::formCaricato<tastieraNum>());
}

} // namespace
} // namespace orvella
