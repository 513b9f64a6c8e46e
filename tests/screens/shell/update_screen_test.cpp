// The software update aggSW on a real installation, over the archives menu,
// against a real FTP server on loopback: the question, the unload of the
// other screens, the progress texts while the window goes on, the script
// started with the checked archive's fingerprint, each failure's text, a
// second CONFERMA, and the settings never in any output.

#include "platform/forms/forms.h"
#include "platform/process/processes.h"
#include "platform/system/config.h"
#include "screens/shell/archives_menu.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/login_screen.h"
#include "screens/shell/update_screen.h"
#include "screens_fixture.h"
#include "shell/update_script.h"
#include "shell/update_signature.h"
#include "shell/version.h"
#include "support/log_reader.h"
#include "support/loopback_socket.h"
#include "support/update_packages.h"
#include "support/wait_until.h"

#include <QDirIterator>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace orvella::test {
namespace {

using testing::ModalHelper;

// conferma checks this question at each attempt, so a change of wording shows up in nearly all the
// tests below.
const QString domanda = "Sei sicuro di voler procedere con l'aggiornamento del software?";
// The operator sees one of a few general texts, while the log holds the exact cause. A server that
// is down, one without TLS and incomplete settings all end in this same sentence.
const QString connessioneFallita = "Impossibile connettersi al server. Riprovare più tardi.";
const QString cartellaFallita = "Impossibile trovare la cartella Download. Riprovare più tardi.";
const QString downloadFallito =
    "Impossibile effettuare il download del programma. Riprovare più tardi.";

// The command line of a running process, its words joined by blanks.
QString comando(qint64 pid) {
    // Linux keeps the words of a command line here, each closed by a zero byte. "/bin/sh", "x" is
    // stored with two zeros and comes back as "/bin/sh x", the last blank trimmed away.
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    // A process may end between being listed and being read. It then gives an empty text, which
    // matches no script.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray testo = file.readAll();
    testo.replace('\0', ' ');
    return QString::fromLocal8Bit(testo).trimmed();
}

// What the program writes on its standard output and error meanwhile.
class UscitaCatturata {
public:
    // Works on the file descriptors, not on the C++ streams, so output written by any route to
    // descriptors 1 and 2 ends up in the file.
    UscitaCatturata() {
        // Text still in the buffers belongs to the time before the capture and must go out to the
        // old destination.
        std::fflush(stdout);
        std::fflush(stderr);
        // O_CLOEXEC keeps this descriptor out of the programs started meanwhile.
        fd_ = ::open(QFile::encodeName(dir_.filePath("uscita")).constData(),
                     O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        for (int i : {1, 2}) {
            // Descriptor 1 is saved at index 0 and descriptor 2 at index 1, for ripristina to put
            // back.
            copie_[i - 1] = ::dup(i);
            ::dup2(fd_, i);
        }
    }
    ~UscitaCatturata() { ripristina(); }
    QByteArray testo() {
        // Reading ends the capture: the buffers are flushed into the file and the real outputs
        // return before it is opened. What is written afterwards is not in the text.
        ripristina();
        QFile file(dir_.filePath("uscita"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    void ripristina() {
        // Makes a second call harmless: after testo has restored the outputs, the destructor finds
        // -1 and does nothing.
        if (fd_ < 0)
            return;
        // The flush must come before the descriptors go back, or the last captured text would land
        // on the real output.
        std::fflush(stdout);
        std::fflush(stderr);
        for (int i : {1, 2}) {
            ::dup2(copie_[i - 1], i);
            ::close(copie_[i - 1]);
        }
        ::close(fd_);
        fd_ = -1;
    }
    // Owns the folder of the captured file. Members are destroyed after the destructor's body, so
    // the outputs are restored before the folder goes.
    QTemporaryDir dir_;
    int fd_ = -1;
    int copie_[2] = {-1, -1};
};

// Adds a published release and its server to the shell's fixture. Each test starts from the same
// publication and the same settings, and no update script outlives the test that started it.
class AggiornamentoTest : public SchermiTest {
protected:
    // The publication, with its server and keys, is built once and shared by all the tests of the
    // suite.
    static void SetUpTestSuite() { pub = std::make_unique<Pubblicazione>(); }
    static void TearDownTestSuite() { pub.reset(); }

    void SetUp() override {
        SchermiTest::SetUp();
        ASSERT_TRUE(pub->server.pronto()) << pub->server.errore().toStdString();
        // An earlier test may have withdrawn or altered what is published, so it is put back
        // before each one.
        pub->ripristina();
        // The settings go into the installation that the base SetUp has just created, so this
        // cannot come earlier.
        imposta(pub->server.host());
    }

    void TearDown() override {
        // The scripts are recognised by their path in this installation and wait for the test
        // process to end, so they are stopped while the installation still stands.
        fermaScript();
        SchermiTest::TearDown();
    }

    // Writes the whole group of settings each time, so one call undoes the last: after a try with
    // the folder "altrove", imposta(host) alone brings the right folder back. An empty host gives
    // the incomplete settings.
    static void imposta(const QString& host,
                        const QString& cartella = ServerAggiornamenti::cartella) {
        system::scriviConf("aggiornamento/server", host);
        system::scriviConf("aggiornamento/utente", ServerAggiornamenti::utente);
        system::scriviConf("aggiornamento/password", ServerAggiornamenti::password);
        system::scriviConf("aggiornamento/cartella", cartella);
        system::scriviConf("aggiornamento/chiave_pubblica", pub->chiavi.pubblica());
        system::scriviConf("aggiornamento/certificati_ca", pub->server.certificati());
    }

    // The archives menu over the home screen, then aggSW over it.
    aggSW& apri() {
        // The login screen is shown but not used, so the operator it would have set is put in the
        // record by hand.
        comeOperatore(2, "CASSIERE");
        forms::schermo<com02>().show();
        forms::schermo<main>().show();
        mainA& menu = forms::schermo<mainA>();
        menu.show();
        menu.aggiorna->click();
        EXPECT_TRUE(forms::formCaricato<aggSW>());
        return forms::schermo<aggSW>();
    }

    // CONFERMA answered Yes; waits until the try has ended (the screen gone,
    // or its keys back).
    void conferma(aggSW& schermo) {
        // A successful update unloads the screen, and the reference may then point to a deleted
        // object. The QPointer turns null in that case and can be asked at any time.
        QPointer<aggSW> guardia(&schermo);
        ModalHelper dialoghi;
        dialoghi.press("Yes");
        schermo.Command1->click();
        dialoghi.verify();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        EXPECT_EQ(dialoghi.seen().at(0).texts.value(0), domanda);
        EXPECT_EQ(dialoghi.seen().at(0).keys, (QStringList{"Yes", "No"}));
        // The order of the conditions matters: the button is only asked when the screen is loaded
        // and still exists. Enabled keys mean that the attempt failed and can be repeated.
        ASSERT_TRUE(attendiFinche(
            [&] {
                return !forms::formCaricato<aggSW>() || !guardia || guardia->Command1->isEnabled();
            },
            20000));
    }

    // The update scripts of this installation that run now.
    QList<qint64> script() const {
        QList<qint64> pids;
        // The full path is searched for, so a script of another installation on the same machine
        // is neither counted nor stopped.
        const QString nome = installazione_.dirCassa() + "aggiorna.sh";
        for (const process::Processo& p : process::elenca())
            if (comando(p.pid).contains(nome))
                pids << p.pid;
        return pids;
    }
    void fermaScript() const {
        for (qint64 pid : script())
            process::termina(pid);
    }

    QString file(const QString& nome) const { return installazione_.dirCassa() + nome; }

    static inline std::unique_ptr<Pubblicazione> pub;
};

TEST_F(AggiornamentoTest, OpensOverTheMenuAndAnnullaOrNoLeaveEverythingAsItWas) {
    aggSW& schermo = apri();
    EXPECT_TRUE(schermo.isVisible());
    EXPECT_EQ(schermo.caption(), "Aggiorna Programma da Internet");
    // The caption keeps the carriage returns it was given, while the text that the label shows has
    // line feeds in their place.
    EXPECT_EQ(schermo.Label1->caption(), "Questo programma procederà \r"
                                         "al download e all'aggiornamento \r"
                                         "del software Orvella.");
    EXPECT_EQ(schermo.Label1->text(), "Questo programma procederà \n"
                                      "al download e all'aggiornamento \n"
                                      "del software Orvella.");
    EXPECT_FALSE(schermo.Label2->isVisible());
    EXPECT_EQ(schermo.Command1->caption(), "CONFERMA");
    EXPECT_EQ(schermo.Command2->caption(), "ANNULLA");

    ModalHelper dialoghi;
    dialoghi.press("No");
    schermo.Command1->click();
    dialoghi.verify();
    // The other screens are unloaded only after a Yes; a No leaves the login, home and menu
    // screens loaded.
    EXPECT_TRUE(forms::formCaricato<com02>() && forms::formCaricato<main>() &&
                forms::formCaricato<mainA>());
    EXPECT_FALSE(schermo.Label2->isVisible());
    EXPECT_FALSE(QFile::exists(file("orvella.zip")));

    QSignalSpy fine(&forms::Registry::get(), &forms::Registry::programEnding);
    schermo.Command2->click();
    EXPECT_FALSE(forms::formCaricato<aggSW>());
    EXPECT_TRUE(forms::formCaricato<mainA>());
    EXPECT_TRUE(forms::schermo<mainA>().isVisible());
    // Annulla closes this screen alone. The others are still there, so the program goes on and the
    // till stays open, A.
    EXPECT_EQ(fine.count(), 0);
    EXPECT_EQ(valore("SELECT statocassa FROM utenti"), "A");
}

TEST_F(AggiornamentoTest, TheWholeRoadEndsInTheStartedScriptAndTheProgramsEnd) {
    // A slow server, so that the download can be watched while it runs.
    ServerAggiornamenti lento(64 * 1024);
    ASSERT_TRUE(lento.pronto()) << lento.errore().toStdString();
    // The test needs an archive of some size, so that the transfer lasts long enough for the timer
    // to look at it: 160 KiB are added to the usual set of programs.
    QList<VoceZip> voci = insiemeProgrammi("2.0");
    QByteArray casuali(160 * 1024, '\0');
    // Bytes that are hard to compress. The product alone would repeat its low byte every 256
    // positions; the shifted index breaks that, so position 256 holds 8 where position 0 holds 0.
    for (qsizetype i = 0; i < casuali.size(); ++i)
        casuali[i] = char((i * 7919) ^ (i >> 5));
    voci.append(VoceZip{"dati.bin", casuali, 0100644, false});
    const QByteArray grande = creaZip(voci);
    // The release statement is made with the key pair whose public half imposta writes in the
    // settings, and over this very archive.
    lento.pubblica(grande, pub->chiavi.rilascio(grande));
    imposta(lento.host());

    aggSW& schermo = apri();
    // The timer can still fire after the screen has gone, so its function asks the QPointer before
    // touching a control.
    QPointer<aggSW> guardia(&schermo);
    QSignalSpy fine(&forms::Registry::get(), &forms::Registry::programEnding);
    // While the transfer runs the event loop goes on: a timer fires and sees
    // the download's text, the hourglass and both keys disabled.
    QStringList visti;
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        if (guardia && guardia->Label2->isVisible())
            visti << QStringLiteral("%1|%2|%3|%4")
                         .arg(guardia->Label2->caption())
                         .arg(guardia->Command1->isEnabled())
                         .arg(guardia->Command2->isEnabled())
                         .arg(guardia->cursor().shape() == Qt::WaitCursor);
    });
    // Several samples are taken during the transfer. In the expected text "|0|0|1" stands for
    // CONFERMA disabled, ANNULLA disabled and the hourglass shown.
    sonda.start(50);
    conferma(schermo);
    sonda.stop();

    EXPECT_TRUE(visti.contains(QStringLiteral("Download del programma in corso...|0|0|1")))
        << visti.join('\n').toStdString();
    EXPECT_FALSE(guardia && forms::formCaricato<aggSW>()) << "the screen unloads";
    EXPECT_FALSE(forms::formCaricato<com02>() || forms::formCaricato<main>() ||
                 forms::formCaricato<mainA>());
    EXPECT_EQ(fine.count(), 1) << "the last screen went: the program ends";
    // C shows that the home screen was closed by the regular way, which also closes the till, and
    // was not simply dropped.
    EXPECT_EQ(valore("SELECT statocassa FROM utenti"), "C") << "the home screen's unload ran";

    // The script, written anew, waits for this process with the fingerprint
    // of the archive that was checked.
    QFile scritto(file("aggiorna.sh"));
    ASSERT_TRUE(scritto.open(QIODevice::ReadOnly));
    EXPECT_EQ(scritto.readAll(), shell::testoScript());
    // Qt writes these flags in hexadecimal digits: 0x0070 is the group and 0x0007 all others. A
    // zero result means that only the owner can read, change or run the script.
    EXPECT_EQ(scritto.permissions() & 0x0077, 0);
    // The script runs as a separate process and may appear in the list a moment after the screen
    // has gone.
    ASSERT_TRUE(attendiFinche([&] { return !script().isEmpty(); }));
    const qint64 pid = script().first();
    // The script gets what it needs as arguments, in this order: the process to wait for, the
    // till's folder without a final slash, the installation's folder, the archive's fingerprint,
    // the new version, the present version and the start-up wait.
    EXPECT_EQ(comando(pid),
              QStringList({"/bin/sh", file("aggiorna.sh"),
                           QString::number(QCoreApplication::applicationPid()),
                           QDir::cleanPath(installazione_.dirCassa()), installazione_.cartella(),
                           QString::fromLatin1(shell::impronta(grande)), versioneSuccessiva(),
                           shell::versioneProgramma(), QString::number(shell::attesaAvvio)})
                  .join(' '));
    EXPECT_TRUE(QFile::exists(file("orvella.zip")));
    EXPECT_TRUE(QFile::exists(file("orvella.zip.rilascio")));
    EXPECT_TRUE(testoRegistro().contains("aggiornamento: scaricata la versione " +
                                         versioneSuccessiva() + ", aggiorna.sh avviato"))
        << testoRegistro().toStdString();
    fermaScript();
}

TEST_F(AggiornamentoTest, EachFailureShowsItsTextLogsItsReasonAndCanBeTriedAgain) {
    const Presa spento(false);
    ServerAggiornamenti chiaro(OpzioniFtp{0, false});
    ASSERT_TRUE(chiaro.pronto()) << chiaro.errore().toStdString();
    aggSW& schermo = apri();
    QSignalSpy fine(&forms::Registry::get(), &forms::Registry::programEnding);
    // Each case changes the server or the settings in prepara, immediately before the attempt. All
    // of them use the same screen, so each attempt also proves that the previous failure left it
    // usable.
    struct Caso {
        const char* descrizione;
        std::function<void()> prepara;
        QString testo;
        QString motivo; // in the log
    } casi[] = {
        {"the server is down", [&] { imposta(spento.host()); }, connessioneFallita,
         "il server non risponde"},
        {"a server without TLS", [&] { imposta(chiaro.host()); }, connessioneFallita,
         "il server non offre una connessione sicura (TLS)"},
        {"no settings", [&] { imposta(QString()); }, connessioneFallita,
         "impostazioni dell'aggiornamento incomplete"},
        {"the folder is missing", [&] { imposta(pub->server.host(), "altrove"); }, cartellaFallita,
         "cartella dell'aggiornamento non trovata sul server"},
        {"the archive is missing",
         [&] {
             // The case before pointed to a missing folder. With the right one restored, the
             // attempt gets as far as the missing archive.
             imposta(pub->server.host());
             pub->server.togliArchivio();
         },
         downloadFallito, "orvella.zip: file non trovato sul server"},
        {"the statement is missing", [&] { pub->server.pubblica(pub->archivio, {}); },
         downloadFallito, "orvella.zip.rilascio: file non trovato sul server"},
        {"a statement of another key",
         [&] { pub->server.pubblica(pub->archivio, pub->altre.rilascio(pub->archivio)); },
         downloadFallito, "firma del rilascio non valida"},
        {"the archive altered after signing",
         [&] {
             // One bit changes in byte 20, while the statement still describes the untouched
             // archive. The signature is therefore good and only the fingerprint differs.
             QByteArray alterato = pub->archivio;
             alterato[20] = char(alterato[20] ^ 1);
             pub->server.pubblica(alterato, pub->chiavi.rilascio(pub->archivio));
         },
         downloadFallito, "orvella.zip non è l'archivio del rilascio (SHA-256 diverso)"},
        {"an older release",
         [&] {
             // Signature and fingerprint are both right here, so the version is the one thing left
             // to refuse.
             pub->server.pubblica(pub->archivio,
                                  pub->chiavi.rilascio(pub->archivio, versionePrecedente()));
         },
         downloadFallito,
         "la versione " + versionePrecedente() + " non è più recente di quella in uso " +
             shell::versioneProgramma()},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        caso.prepara();
        conferma(schermo);
        ASSERT_TRUE(forms::formCaricato<aggSW>());
        EXPECT_EQ(schermo.Label2->caption(), caso.testo);
        EXPECT_TRUE(schermo.Label2->isVisible());
        EXPECT_TRUE(schermo.Command1->isEnabled() && schermo.Command2->isEnabled());
        EXPECT_NE(schermo.cursor().shape(), Qt::WaitCursor);
        // The reasons all differ from one another, so a line logged by an earlier case cannot
        // satisfy a later one.
        EXPECT_TRUE(testoRegistro().contains("aggiornamento non eseguito: " + caso.motivo))
            << testoRegistro().toStdString();
        EXPECT_FALSE(QFile::exists(file("orvella.zip.rilascio")));
        EXPECT_FALSE(QFile::exists(file("aggiorna.sh"))) << "no script without an archive";
        EXPECT_TRUE(script().isEmpty());
    }
    EXPECT_FALSE(forms::formCaricato<main>() || forms::formCaricato<mainA>())
        << "the other screens do not come back";

    // Fixed on the server, the next CONFERMA goes through.
    pub->ripristina();
    // After all those failures the same screen completes the update without being opened again.
    conferma(schermo);
    EXPECT_FALSE(forms::formCaricato<aggSW>());
    EXPECT_TRUE(attendiFinche([&] { return !script().isEmpty(); }));
    // A single signal for the whole test: the failures kept aggSW loaded, and only the success
    // closed the last screen.
    EXPECT_EQ(fine.count(), 1);
}

TEST_F(AggiornamentoTest, AfterAFailureAnnullaEndsTheProgram) {
    const Presa spento(false);
    imposta(spento.host());
    aggSW& schermo = apri();
    QSignalSpy fine(&forms::Registry::get(), &forms::Registry::programEnding);
    conferma(schermo);
    EXPECT_EQ(schermo.Label2->caption(), connessioneFallita);
    // The failure alone does not end the program, although aggSW is by now the only screen loaded.
    EXPECT_EQ(fine.count(), 0);
    schermo.Command2->click();
    EXPECT_FALSE(forms::formCaricato<aggSW>());
    // The same key that led back to the menu before an attempt now closes the last screen, and
    // with it the program.
    EXPECT_EQ(fine.count(), 1);
}

// A script that cannot be written is a failure of its own: the screen stays,
// nothing is started, and the program does not end.
TEST_F(AggiornamentoTest, AScriptThatCannotBeWrittenStopsTheUpdate) {
    // A folder at the script's path makes writing fail for any user, which taking away permissions
    // would not do for an administrator.
    ASSERT_TRUE(QDir().mkpath(file("aggiorna.sh"))); // a folder where the script goes
    aggSW& schermo = apri();
    QSignalSpy fine(&forms::Registry::get(), &forms::Registry::programEnding);
    conferma(schermo);
    ASSERT_TRUE(forms::formCaricato<aggSW>());
    EXPECT_EQ(schermo.Label2->caption(),
              "Impossibile avviare l'aggiornamento del programma. Riprovare più tardi.");
    EXPECT_TRUE(schermo.Command1->isEnabled());
    // The archive was downloaded and accepted, yet nothing may run, not even a script left from
    // another time.
    EXPECT_TRUE(script().isEmpty());
    EXPECT_EQ(fine.count(), 0);
    EXPECT_TRUE(testoRegistro().contains("aggiornamento: script non avviato: "))
        << "the maintainer finds why in the log";
}

// After a script put the previous set back because the new program did not
// stay up, the login screen tells the operator, once.
TEST_F(AggiornamentoTest, AnUpdateUndoneIsToldAtTheNextStartOnce) {
    // The notice holds two words: the version that failed and the one put back. They reappear in
    // that order in the message, 2.0 first and 1.1.0 second.
    ASSERT_TRUE(scriviFile(file("aggiorna.avviso"), "2.0 1.1.0\n"));
    ModalHelper dialoghi;
    // The message comes up while the login screen is being shown, so its answer is queued before
    // that.
    dialoghi.press("OK");
    com02& login = forms::schermo<com02>();
    mostraAttivo(login);
    dialoghi.verify();
    ASSERT_EQ(dialoghi.seen().size(), 1);
    const QString testo = "L'aggiornamento alla versione 2.0 non è riuscito: il programma nuovo "
                          "non restava avviato. È di nuovo in uso la versione 1.1.0.";
    EXPECT_EQ(dialoghi.seen()[0].texts.value(0), testo);
    EXPECT_FALSE(QFile::exists(file("aggiorna.avviso"))) << "told once";
    EXPECT_TRUE(testoRegistro().contains("aggiornamento: " + testo));

    // A notice that is not one is dropped unseen.
    ASSERT_TRUE(scriviFile(file("aggiorna.avviso"), "2.0 $(x)\n"));
    // The second word is not a version number, so the notice must not reach the operator, but the
    // file is still removed. The function is called directly because the login screen is already
    // open.
    avvisaRipristino(&login);
    EXPECT_FALSE(QFile::exists(file("aggiorna.avviso")));
}

// Neither the screen, nor the program's output, nor a file the update writes,
// nor the script's command line ever holds a setting of the update.
TEST_F(AggiornamentoTest, TheSettingsNeverAppearInAnyOutput) {
    // The folder has a value that occurs nowhere else, so finding it in an output can only mean
    // that the setting leaked.
    QStringList segreti = {pub->server.host(), ServerAggiornamenti::utente,
                           ServerAggiornamenti::password, "cartella-segreta-3Z",
                           pub->chiavi.pubblica()};
    QStringList testi;
    QStringList comandi;
    QByteArray uscita;
    {
        // The capture starts before the screens open and is read after the script has stopped, so
        // it spans both attempts from beginning to end.
        UscitaCatturata cattura;
        aggSW& schermo = apri();
        // The first folder is missing on the server, so that attempt fails and leaves a screen
        // whose labels can be read. The second one goes through and leaves a script whose command
        // line can be read.
        for (const QString& cartella : {QString("cartella-segreta-3Z"), QString("download")}) {
            imposta(pub->server.host(), cartella);
            conferma(schermo);
            // After the successful attempt the screen is gone and its reference must not be used.
            if (forms::formCaricato<aggSW>())
                for (const QLabel* l : schermo.findChildren<QLabel*>())
                    testi << l->text() << schermo.caption();
        }
        attendiFinche([&] { return !script().isEmpty(); });
        for (qint64 pid : script())
            comandi << comando(pid);
        // The command lines are collected first, since a stopped process has none to show.
        fermaScript();
        uscita = cattura.testo();
    }
    // Without this and the next check, the searches below would pass on empty lists and prove
    // nothing.
    ASSERT_FALSE(comandi.isEmpty());
    EXPECT_TRUE(testi.contains(cartellaFallita));
    QDirIterator tutti(installazione_.dirCassa(), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    QStringList file;
    while (tutti.hasNext()) {
        const QString percorso = tutti.next();
        // The settings are stored in orvella.conf itself, the one file where they must be found,
        // so it is left out.
        if (!percorso.endsWith("/orvella.conf"))
            file << percorso;
    }
    // Proves that the listing reached the files of the update. The local list hides the method of
    // the same name, hence this->file.
    EXPECT_TRUE(file.contains(this->file("aggiorna.sh")));
    for (const QString& segreto : segreti) {
        SCOPED_TRACE(segreto.toStdString());
        EXPECT_FALSE(uscita.contains(segreto.toUtf8())) << uscita.toStdString();
        EXPECT_TRUE(testi.filter(segreto).isEmpty());
        EXPECT_TRUE(comandi.filter(segreto).isEmpty());
        // Each file is read in full as bytes, so a setting is found in the log, the archive, the
        // statement or the database alike, as long as it stands there as plain UTF-8 text.
        for (const QString& percorso : file) {
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_FALSE(f.readAll().contains(segreto.toUtf8())) << percorso.toStdString();
        }
    }
}

} // namespace
} // namespace orvella::test
