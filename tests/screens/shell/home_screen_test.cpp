// The home screen main on a real installation: its load (till configuration,
// paths, the till opened, lamps, rights, caption), the clock, the test
// documents on the test printer and in the AXON command file, the fiscal
// closing through an outside program, USCITA and the unload.

#include "installazione.h"
#include "platform/forms/forms.h"
#include "platform/process/processes.h"
#include "platform/serial/mscomm.h"
#include "printing/test_print.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/keyboard.h"
#include "screens/shell/archives_menu.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/login_screen.h"
#include "screens/shell/till_panels.h"
#include "screens_fixture.h"
#include "shell/version.h"
#include "support/log_reader.h"
#include "support/printer_type_text.h"
#include "support/standin_programs.h"
#include "support/test_printer.h"
#include "support/wait_until.h"

#include <QTemporaryDir>

namespace orvella::test {
namespace {

using forms::MyCommandButton;
using testing::ModalHelper;

// Opens the home screen for a chosen operator and answers its dialogs. The load reads the database
// and the records in memory, so a test prepares both before apri. A test that opens the screen
// again first unloads it and sends the deferred deletes by hand, since no event loop runs between
// two rounds to do it.
class HomeTest : public SchermiTest {
protected:
    // The operator is set before show(), because the load takes the rights of the keys and the
    // name on the panel from it. Operator 1, the default, has the right to every key.
    main& apri(int operatore = 1, const char* nome = "SUPERVISORE") {
        comeOperatore(operatore, nome);
        main& home = forms::schermo<main>();
        home.show();
        return home;
    }

    // Answers the question of a key, then the messages that follow it.
    static QList<testing::DialogSeen> premi(MyCommandButton* tasto, const QStringList& risposte) {
        // The answers are armed before the click, since the click returns only after the modal
        // dialogs it opens have been closed. What is given back holds the texts and keys of each
        // dialog, for the test to check.
        ModalHelper dialoghi;
        for (const QString& r : risposte)
            dialoghi.press(r);
        tasto->click();
        dialoghi.verify();
        return dialoghi.seen();
    }

    QString fileAxon() const { return installazione_.dirCassa() + "axon/scontrino.tx"; }
};

TEST_F(HomeTest, TheLoadReadsTheTillOpensItAndShowsItsState) {
    // The row starts from what the load has to change: a closed till and no operator. The blanks
    // after the name show where it is trimmed: in the window caption but not on the panel.
    db_->exec("UPDATE utenti SET statocassa = 'C', codcommesso = 0, dscutente = ?",
              {"BAR BOTTEGA DEMO   "});
    // A flag left over from earlier use of the keyboard; the load must empty it.
    records::AggancioTastiera.flagTastiera[7] = "S";
    main& home = apri(2, "CASSIERE");
    EXPECT_EQ(home.caption(), "GESTIONALE ORVELLA - BAR BOTTEGA DEMO - 2026");
    EXPECT_EQ(valore("SELECT statocassa FROM utenti"), "A");
    EXPECT_EQ(valore("SELECT codcommesso FROM utenti"), "2");
    const PannelloCassa& p = *home.Picture1;
    EXPECT_EQ(p.Label4->caption(), "BAR BOTTEGA DEMO   ");
    EXPECT_EQ(p.Label5->caption(), "VIA ROMA 1");
    EXPECT_EQ(p.Label6->caption(), "00100");
    EXPECT_EQ(p.Label7->caption(), "ROMA");
    EXPECT_EQ(p.Label8->caption(), "P.Iva : 00000000000");
    controllaLampade(p);
    // The lamps only show a state and cannot be pressed.
    EXPECT_FALSE(p.pv->isEnabled() || p.pvo->isEnabled() || p.pvc->isEnabled());
    EXPECT_EQ(p.commessow->caption(), "CASSIERE");
    EXPECT_EQ(p.datw->caption(), "14/03/2026");
    EXPECT_EQ(p.oraw->caption(), "10.25.30");
    EXPECT_EQ(p.Label10->caption(), "Marvosi - vers." + shell::versioneProgramma());

    // The load also leaves the till's configuration in the shared records, which outlive the
    // screen.
    EXPECT_EQ(records::ImpostazioniCassa.codutente, 1);
    EXPECT_EQ(records::ImpostazioniCassa.nrcassa, 1);
    EXPECT_EQ(records::ImpostazioniCassa.statocassa, "A");
    EXPECT_EQ(records::ImpostazioniCassa.tipoporta, records::TipoPorta::customSeriale);
    EXPECT_EQ(records::ImpostazioniCassa.portaStampante, 1);
    EXPECT_FALSE(records::ImpostazioniCassa.scannerSeriale);
    EXPECT_EQ(records::ImpostazioniCassa.largDisplay, 20);
    EXPECT_EQ(records::ImpostazioniCassa.largScontrino, 32);
    EXPECT_TRUE(records::ImpostazioniCassa.tastVirt);
    EXPECT_EQ(records::ImpostazioniCassa.bannoc, 2026);
    EXPECT_EQ(records::PercorsiCassa.fileAxon, fileAxon());
    EXPECT_TRUE(records::PercorsiCassa.dbRete.isEmpty());
    EXPECT_TRUE(records::AggancioTastiera.flagTastiera[7].vuoto());

    // 10.25.30 and 75 seconds make 10.26.45. The timer's handler is called directly, so the test
    // does not wait for a real tick.
    system::impostaOrologio(momento().addSecs(75));
    home.Timer1->onTimer();
    EXPECT_EQ(p.oraw->caption(), "10.26.45");
}

TEST_F(HomeTest, TheTillRecordAndTheDeviceRowsAsTheyAre) {
    // The servers' shares are mounted in `rete`; the mailbox of till 1 on the
    // server "negozio" is there. A path typed as the server's name names a
    // mailbox too, but a name that is not a plain host name is no server.
    QTemporaryDir rete;
    // This makes the mailbox file real, so that "COLLEGATA" can be told from a path that is merely
    // well formed.
    QDir().mkpath(rete.filePath("negozio/cassa1"));
    ASSERT_TRUE(installazione::creaCaselle(rete.filePath("negozio/cassa1/caselle.mdb")).riuscito());
    struct Caso {
        const char* modifica;
        db::Parametri valori;
        const char* campo; // what the case looks at
        QString atteso;
    };
    // Each case changes one thing and looks at one field. A NULL printer type counts as 1. Blanks
    // around a server name are dropped, so ' negozio ' gives the same mailbox as 'negozio', while
    // a name of blanks only is no server. A full path is refused even though its folder exists.
    const Caso casi[] = {
        {"UPDATE utenti SET tipoporta = NULL", {}, "tipoporta", "1"},
        {"UPDATE utenti SET nomedbrete = ''", {}, "dbRete", ""},
        {"UPDATE utenti SET nomedbrete = '   '", {}, "rete", "NON COLLEGATA"},
        {"UPDATE utenti SET nomedbrete = 'negozio'", {}, "rete", "COLLEGATA"},
        {"UPDATE utenti SET nomedbrete = ' negozio '",
         {},
         "dbRete",
         rete.filePath("negozio/cassa1/caselle.mdb")},
        {"UPDATE utenti SET nomedbrete = ?", {rete.filePath("negozio")}, "rete", "NON COLLEGATA"},
        {"UPDATE utenti SET nomedbrete = '../rete/negozio'", {}, "dbRete", ""},
        {"UPDATE utenti SET nomedbrete = NULL", {}, "dbRete", ""},
        {"DELETE FROM comunicazioni WHERE codCom = 1", {}, "portaStampante", "0"},
        {"UPDATE comunicazioni SET param1 = 'S' WHERE codCom = 2", {}, "scannerSeriale", "1"},
        {"DELETE FROM comunicazioni", {}, "largScontrino", "77"},
    };
    for (const Caso& caso : casi) {
        // Each case gets an installation of its own, so that a deleted or changed row does not
        // reach the next one.
        InstallazioneTemporanea propria(true);
        QDir::setCurrent(propria.cartella());
        system::scriviConf("rete/radice", rete.path());
        db_ = db::Database::apri(propria.percorsoDatabase());
        db_->exec(caso.modifica, caso.valori);
        // The records are cleared first and then given the two values below; the other way round
        // the clearing would wipe them.
        records::azzeraRecord();
        // The values 5 and 77 tell a field that is reset from one that is left alone. Without its
        // row the printer port goes to 0, not 5; without any device row the receipt width stays
        // 77.
        records::ImpostazioniCassa.portaStampante = 5;
        records::ImpostazioniCassa.largScontrino = 77;
        main& home = apri();
        const QString campo = caso.campo;
        // Any name not listed here ends in the last branch and is compared with the receipt width,
        // so a case on a new field needs its own branch. QString::number writes a true
        // scannerSeriale as 1.
        const QString visto =
            campo == "tipoporta" ? records::testoTipoPorta(records::ImpostazioniCassa.tipoporta)
            : campo == "dbRete"  ? records::PercorsiCassa.dbRete
            : campo == "rete"    ? home.Picture1->pvc->caption()
            : campo == "portaStampante" ? QString::number(records::ImpostazioniCassa.portaStampante)
            : campo == "scannerSeriale" ? QString::number(records::ImpostazioniCassa.scannerSeriale)
                                        : QString::number(records::ImpostazioniCassa.largScontrino);
        EXPECT_EQ(visto, caso.atteso) << caso.modifica;
        home.unload();
        // The unloaded form is deleted by a deferred event; sending it now lets the next round
        // start with a new form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HomeTest, ANetworkPathFoundOnceIsKeptWhenTheNameIsLaterNullAndDroppedWhenBlank) {
    // Nothing is created under this root: the test looks only at the path, put together from the
    // root, the server name, the till's folder and the file name.
    system::scriviConf("rete/radice", "/srv");
    db_->exec("UPDATE utenti SET nomedbrete = 'negozio'");
    apri().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(records::PercorsiCassa.dbRete, "/srv/negozio/cassa1/caselle.mdb");
    // The records are not cleared between the loads, and that is the point: NULL leaves the path
    // already in memory. In the cases of the test before, NULL gives an empty path because they
    // clear the records first.
    db_->exec("UPDATE utenti SET nomedbrete = NULL");
    apri().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(records::PercorsiCassa.dbRete, "/srv/negozio/cassa1/caselle.mdb");
    db_->exec("UPDATE utenti SET nomedbrete = ''");
    apri();
    EXPECT_TRUE(records::PercorsiCassa.dbRete.isEmpty()) << "a blank name is no server";
}

TEST_F(HomeTest, ALoadWhoseDatabaseFailsShowsTheTillClosed) {
    // An earlier load opened the till: the record in memory holds "A".
    apri().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(records::ImpostazioniCassa.statocassa, "A");
    // The connection is closed before its file is renamed.
    db_.reset();
    ASSERT_TRUE(QFile::rename(installazione_.percorsoDatabase(),
                              installazione_.percorsoDatabase() + ".via"));

    // Armed before the screen opens, because the load itself shows the message about the database.
    ModalHelper dialoghi;
    dialoghi.press("OK");
    main& home = apri();
    dialoghi.verify();
    // The record still says "A" from the earlier load. The lamp must follow what this load managed
    // to do, not that leftover.
    EXPECT_EQ(home.Picture1->pvo->caption(), "CASSA CHIUSA")
        << "the till was not marked open by this load";
    EXPECT_EQ(home.Picture1->pvo->backColor(), coloreRosso);
    ASSERT_TRUE(QFile::rename(installazione_.percorsoDatabase() + ".via",
                              installazione_.percorsoDatabase()));
}

TEST_F(HomeTest, KeysFollowTheRightsAndAnOperatorWithoutARowGetsNone) {
    // Only two rights are given; the others keep the default of their columns, which the expected
    // row for operator 5 takes as no right.
    db_->exec("INSERT INTO commessi (codcommesso, dsccommesso, archivi, test_cassa) "
              "VALUES (5, 'MAGAZZINO', 1, 1)");
    struct Caso {
        int operatore;
        QList<bool> attesi; // archivi, chiusfisc, vendita, test, uscita
    };
    // Operator 9 has no row in commessi and loses every key but USCITA, which stays enabled in
    // each case so that the screen can be left.
    const Caso casi[] = {
        {1, {true, true, true, true, true}},
        {2, {false, false, true, false, true}},
        {5, {true, false, false, true, true}},
        {9, {false, false, false, false, true}},
    };
    for (const Caso& caso : casi) {
        main& home = apri(caso.operatore, "OPERATORE");
        const QList<bool> visti = {home.archivi->isEnabled(), home.chiusfisc->isEnabled(),
                                   home.vendita->isEnabled(), home.test->isEnabled(),
                                   home.uscita->isEnabled()};
        EXPECT_EQ(visti, caso.attesi) << "operator " << caso.operatore;
        home.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HomeTest, TestCassaPrintsTheTestDocumentOfThePrinterType) {
    TestPrinter stampante;
    ASSERT_TRUE(stampante.pronta()) << stampante.errore().toStdString();
    // The test printer answers as port 1, the one the till is set to use, so the bytes can be read
    // back.
    stampante.installaComePorta(1);
    const QByteArray seriale = "j\"##TEST CASSA#\"@@\"##TEST CASSA#\"@@J";
    // The length is checked apart because the loop below waits for that many bytes: a slip in the
    // literal shows here and not as a wait that runs out.
    ASSERT_EQ(seriale.size(), 36);
    const QByteArray axon =
        "7/1/1/##TEST CASSA#\r\nw/1/1\r\n7/1/1/##TEST CASSA#\r\nw/1/1\r\nm/\r\n";
    struct Caso {
        QVariant tipoporta;
        const char* risposta;
        QByteArray allaStampante;
        QByteArray nelFile;
    };
    // Type 1 and NULL print on the serial port, type 3 writes the command file, types 2 and 4 do
    // neither even after "Yes". After "No" nothing goes out on either way.
    const Caso casi[] = {
        {"1", "Yes", seriale, {}}, {QVariant(), "Yes", seriale, {}},
        {"3", "Yes", {}, axon},    {"2", "Yes", {}, {}},
        {"4", "Yes", {}, {}},      {"1", "No", {}, {}},
        {"3", "No", {}, {}},
    };
    for (const Caso& caso : casi) {
        const std::string nome = caso.tipoporta.toString().toStdString() + caso.risposta;
        db_->exec("UPDATE utenti SET tipoporta = ?", {db::Valore::daVariant(caso.tipoporta)});
        // The cases share one installation and one printer, so both outputs are emptied first.
        // Otherwise the case of type 2 would find the file that type 3 has just written.
        QFile::remove(fileAxon());
        stampante.svuota();
        main& home = apri();
        const auto visti = premi(home.test, {caso.risposta});
        // One dialog only: a test print that succeeds is followed by no message.
        ASSERT_EQ(visti.size(), 1);
        EXPECT_EQ(visti[0].texts.value(0), "Sei sicuro di voler eseguire un test di stampa?");
        EXPECT_EQ(visti[0].keys, QStringList({"Yes", "No"}));
        // The bytes reach the printer some time after the click. The wait only counts them; the
        // comparison after it checks what they are.
        if (!caso.allaStampante.isEmpty()) {
            ASSERT_TRUE(stampante.attendiByte(caso.allaStampante.size())) << nome;
        }
        EXPECT_EQ(stampante.ricevuti(), caso.allaStampante) << nome;
        // A file that is not there reads as empty, so the cases without output need no check of
        // their own.
        EXPECT_EQ(leggiFile(fileAxon()).toLatin1(), caso.nelFile) << nome;
        EXPECT_FALSE(home.MSComm1.portOpen()) << nome;
        home.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A second control can open port 1 only if the screen has really let it go; portOpen() above
    // tells only what the first control believes.
    serial::MSComm altro;
    ASSERT_TRUE(altro.setCommPort(1));
    EXPECT_TRUE(altro.setPortOpen(true))
        << "the test left the port free: " << altro.lastError().toStdString();
}

TEST_F(HomeTest, ATestDocumentThatCannotBeHandedOverIsToldWithItsCause) {
    // Each printer type gets its own cause of failure: port 1 is led to a device that does not
    // exist, and the folder of the command file is removed.
    system::scriviConf("serial/COM1", installazione_.cartella() + "/nessuna-porta");
    QDir(installazione_.dirCassa() + "axon").removeRecursively();
    for (const char* tipoporta : {"1", "3"}) {
        db_->exec("UPDATE utenti SET tipoporta = ?", {tipoporta});
        main& home = apri();
        // "Yes" answers the question and "OK" closes the message that tells the failure.
        const auto visti = premi(home.test, {"Yes", "OK"});
        ASSERT_EQ(visti.size(), 2);
        const QString testo = visti[1].texts.value(0);
        EXPECT_TRUE(testo.startsWith("ATTENZIONE!!! Stampa di prova non riuscita: "))
            << testo.toStdString();
        // The wrapper makes this a comparison of text; two plain char pointers would be compared
        // by address.
        if (tipoporta == QLatin1String("1")) {
            EXPECT_TRUE(testo.contains("nessuna-porta")) << testo.toStdString();
        } else {
            // The operator reads what failed; the file's path is in the log.
            EXPECT_TRUE(testo.contains("il file dei comandi della stampante non si può scrivere"))
                << testo.toStdString();
            EXPECT_FALSE(testo.contains("scontrino.tx")) << testo.toStdString();
            EXPECT_TRUE(testoRegistro().contains("scontrino.tx"));
        }
        home.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Adds journal lines and the closing program's place in the till folder. The program runs beside
// the screen, so its outcome is told by a message that comes after the click has returned.
class ChiusuraTest : public HomeTest {
protected:
    // One line of 2 pieces at 1.5, total 3. The receipt number is bound twice, since it also
    // serves as progressivo.
    void rigaGiornale(int bnumer, int bns, const char* bflag3, const char* descrizione) {
        db_->exec("INSERT INTO movimenti (bns, bannoc, bnumer, bdator, bora, prezzo, quantita, "
                  "tiporecord, totrig, descrizione, eanrig, progressivo, bflag3, numcassa) "
                  "VALUES (?, 2026, ?, '2026-03-14', '10:00:00', 1.5, 2, 3, 3, ?, "
                  "'8001234000011', ?, ?, 1)",
                  {bns, bnumer, descrizione, bnumer, bflag3});
    }
    QString programma() const { return installazione_.dirCassa() + "chiusura.exe"; }
    // Waits until the messages armed in `dialoghi` have all been answered.
    static bool attendiRisposte(ModalHelper& dialoghi) {
        // Checking at once, as premi does, would be too early here: the last message comes only
        // when the program has ended. The wait gives up after 15 seconds and returns false.
        return attendiFinche([&] { return dialoghi.pending() == 0; }, 15000);
    }
};

TEST_F(ChiusuraTest, TheClosingProgramArchivesTheClosedLinesAndSuccessIsToldWhenItEnded) {
    // The real program is used here, so the test covers both the screen and what the closing does
    // to the journal.
    ASSERT_TRUE(QFile::copy(ORVELLA_BUILD_DIR "/chiusura.exe", programma()));
    rigaGiornale(1, 1, "S", "CAFFE'");
    rigaGiornale(1, 2, "S", "CORNETTO");
    rigaGiornale(2, 1, "P", "APERTO");
    main& home = apri();
    ModalHelper dialoghi;
    // Both answers are armed before the click: the first is used during it, the second when the
    // program ends.
    dialoghi.press("Yes").press("OK");
    home.chiusfisc->click();
    ASSERT_TRUE(attendiRisposte(dialoghi));
    ASSERT_EQ(dialoghi.seen().size(), 2);
    EXPECT_EQ(dialoghi.seen()[0].texts.value(0),
              "ATTENZIONE!!! Sei sicuro di voler procedere con la chiusura fiscale?");
    EXPECT_EQ(dialoghi.seen()[0].keys, QStringList({"Yes", "No"}));
    EXPECT_EQ(dialoghi.seen()[1].texts.value(0), "Chiusura fiscale effettuata con successo ...");
    EXPECT_EQ(valore("SELECT group_concat(descrizione, ',') FROM venmo"), "CAFFE',CORNETTO");
    EXPECT_EQ(valore("SELECT group_concat(descrizione, ',') FROM movimenti"), "APERTO");
    EXPECT_TRUE(home.chiusfisc->isEnabled());
}

TEST_F(ChiusuraTest, TheScreenGoesOnWhileTheProgramRunsAndHearsOnlyItsEnd) {
    StandIn lento(programma()); // runs until it is ended; then exits 0
    main& home = apri();
    {
        // This helper lives only for the question. The message at the end is left to a second one,
        // so that the checks in between run while no message is due.
        ModalHelper dialoghi;
        dialoghi.press("Yes");
        home.chiusfisc->click();
    }
    ASSERT_TRUE(lento.attendiAvvii(1));
    // The program is started with the till's folder as its working folder.
    EXPECT_EQ(lento.avvii()[0].cartella, QDir(installazione_.dirCassa()).absolutePath());
    EXPECT_FALSE(home.chiusfisc->isEnabled()) << "one closing at a time";
    home.Timer1->onTimer(); // the screen is free while the program runs
    // Armed before the program is ended, since the message may come as soon as the screen hears of
    // it.
    ModalHelper dialoghi;
    dialoghi.press("OK");
    ASSERT_TRUE(process::termina(lento.avvii()[0].pid));
    ASSERT_TRUE(attendiRisposte(dialoghi));
    EXPECT_EQ(dialoghi.seen()[0].texts.value(0), "Chiusura fiscale effettuata con successo ...");
    EXPECT_TRUE(home.chiusfisc->isEnabled());
}

TEST_F(ChiusuraTest, AFailedRunOrAProgramThatCannotStartIsToldWithAStopIcon) {
    struct Caso {
        std::optional<int> codiceUscita; // none: no program
        const char* inizio;
    };
    // The two failures have different texts: a program that ran and ended with 1, and one that
    // could not be started at all.
    for (const Caso caso : {Caso{1, "ATTENZIONE!!! La chiusura fiscale non è riuscita: "},
                            Caso{std::nullopt, "ATTENZIONE!!! Impossibile avviare la chiusura "
                                               "fiscale: "}}) {
        // Removes what the round before may have left, so that the case without a program really
        // has none.
        QFile::remove(programma());
        std::optional<StandIn> guasto;
        if (caso.codiceUscita)
            guasto.emplace(programma(), StandIn::Fine::Esce, *caso.codiceUscita);
        main& home = apri();
        ModalHelper dialoghi;
        dialoghi.press("Yes").press("OK");
        home.chiusfisc->click();
        ASSERT_TRUE(attendiRisposte(dialoghi));
        // value() gives an empty entry when a message is missing, so the checks below fail instead
        // of reading past the end of the list.
        const QString testo = dialoghi.seen().value(1).texts.value(0);
        EXPECT_TRUE(testo.startsWith(caso.inizio)) << testo.toStdString();
        EXPECT_TRUE(testo.contains("chiusura.exe")) << testo.toStdString();
        // The key comes back after a failure too, so that the closing can be tried again.
        EXPECT_TRUE(home.chiusfisc->isEnabled());
        home.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    main& home = apri();
    premi(home.chiusfisc, {"No"}); // nothing is started
}

TEST_F(HomeTest, UscitaClosesTheTillAndBringsTheLoginBack) {
    com02& login = forms::schermo<com02>();
    login.show();
    // A name is chosen in the login so that its emptying on the way out can be seen.
    login.DBCombo1->setBoundText("1");
    StandIn driver(percorsoAxonfpid(installazione_.cartella()));
    qint64 pid = 0;
    ASSERT_TRUE(process::avvia(driver.percorso(), {}, {}, nullptr, &pid));
    ASSERT_TRUE(driver.attendiAvvii(1));
    main& home = apri();
    // "No" must leave everything as it is: the screen loaded, the till open and the driver
    // running.
    const auto no = premi(home.uscita, {"No"});
    EXPECT_EQ(no.value(0).texts.value(0), "Sei sicuro di voler uscire dal programma?");
    EXPECT_TRUE(forms::formCaricato<main>());
    EXPECT_EQ(valore("SELECT statocassa FROM utenti"), "A");
    EXPECT_TRUE(driver.terminati().isEmpty());

    // "Yes" marks the till closed in the database, ends the driver and unloads the screen. The
    // login was loaded all along and is there again, with no operator chosen.
    premi(home.uscita, {"Yes"});
    EXPECT_FALSE(forms::formCaricato<main>());
    EXPECT_EQ(valore("SELECT statocassa FROM utenti"), "C");
    EXPECT_EQ(records::ImpostazioniCassa.statocassa, "A")
        << "the record in memory is left as it was";
    EXPECT_TRUE(driver.terminati().contains(pid));
    EXPECT_TRUE(login.DBCombo1->text().isEmpty());
    EXPECT_TRUE(forms::formCaricato<com02>());
}

TEST_F(HomeTest, LeavingTheHomeScreenOrTheMenuUnloadsBothKeyboards) {
    // The first round leaves the home screen itself, the second the menu opened over it.
    for (bool menu : {false, true}) {
        main& home = apri();
        forms::Form* schermo = &home;
        if (menu) {
            schermo = &forms::schermo<mainA>();
            schermo->show();
        }
        // Both keyboards are shown first, so that their absence afterwards is the work of the
        // unload.
        forms::schermo<tastiera>().show();
        forms::schermo<tastieraNum>().show();
        schermo->unload();
        EXPECT_FALSE(forms::formCaricato<tastiera>() || forms::formCaricato<tastieraNum>())
            << (menu ? "mainA" : "main");
        // Unloading mainA leaves main loaded beneath it, so each round ends by unloading whatever
        // remains.
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HomeTest, VenditaAndArchiviOpenTheirScreens) {
    // A number left over from an earlier receipt; opening the sales screen must replace it.
    records::ScontrinoCorrente.bnumer = 41;
    main& home = apri();
    home.vendita->click();
    ASSERT_TRUE(forms::formCaricato<ven02c>()) << "VENDITA opens the sales screen";
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 1) << "numbered afresh, not 41";
    // The sales screen is still loaded at this point; the archives menu opens all the same.
    home.archivi->click();
    ASSERT_TRUE(forms::formCaricato<mainA>());
    EXPECT_TRUE(forms::schermo<mainA>().isVisible());
}

} // namespace
} // namespace orvella::test
