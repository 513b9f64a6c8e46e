// The general-data screen info01, opened by DATI GENERALI of the archives
// menu: its pages and keys, the information rows and their "Inserisci" keys,
// the server page with the update attempts on a mailbox made by the test, the
// rule pages with their checks, rights and stores.

#include "installazione.h"
#include "platform/forms/forms.h"
#include "platform/process/processes.h"
#include "screens/shared/keyboard.h"
#include "settings_screens_fixture.h"
#include "support/standin_programs.h"
#include "support/wait_until.h"

#include <QTemporaryDir>

namespace orvella::test {
namespace {

using testing::ModalHelper;

const char* const msgSalvato = "Aggiornamento eseguito con successo ...";

// Adds to the shared settings fixture two ways of looking: which page is on screen, and what one
// rule row holds.
class DatiGeneraliTest : public SchermiImpostazioni {
protected:
    // The page of each key: the one shown.
    static forms::Frame* paginaVisibile(info01& s) {
        // Stays null when no page is shown, which is also the answer while the screen itself is
        // hidden, since isVisible() needs every parent to be shown.
        forms::Frame* vista = nullptr;
        for (forms::Frame* p : {s.gen, s.agg, s.pun, s.sto, s.sar})
            if (p->isVisible()) {
                // The loop goes on after the first page found, so a second visible page is
                // reported as a failure here instead of being passed over.
                EXPECT_EQ(vista, nullptr) << "one page at a time";
                vista = p;
            }
        return vista;
    }
    QString funzioni(int codice) {
        // In SQL a NULL makes the whole concatenation NULL, so the columns that may be empty go
        // through ifnull and show as "-". The seven days share one ifnull: a single NULL day turns
        // the group into "-", and a day that is off adds no character. A discount row therefore
        // reads "SCONTO TOT. %|0.0|2026-03-14|2026-03-14|-".
        return valore("SELECT descrizione || '|' || soglia || '|' || ifnull(data_in, '-') || '|' "
                      "|| ifnull(data_fi, '-') || '|' || ifnull(lun || mar || mer || gio || ven "
                      "|| sab || dom, '-') FROM funzioni WHERE codice = ?",
                      {codice});
    }
};

TEST_F(DatiGeneraliTest, OpensOnTheGeneralPageOverTheMenuAndUscitaShowsTheMenuAgain) {
    info01& s = apriDatiGenerali();
    ASSERT_TRUE(s.isVisible());
    EXPECT_TRUE(forms::formCaricato<mainA>()) << "the menu stays loaded behind it";
    EXPECT_EQ(s.caption(), "Informazioni Generali sul Programma");
    EXPECT_EQ(paginaVisibile(s), s.gen);
    EXPECT_TRUE(s.Label5->caption().startsWith("Programma sviluppato da "));
    EXPECT_FALSE(s.MyButton1->isEnabled() || s.MyButton2->isEnabled());
    // The general page comes last because it is already shown at the start: its key is then tested
    // as a real change of page, coming back from the article discounts.
    const struct {
        forms::MyCommandButton* tasto;
        forms::Frame* pagina;
    } tasti[] = {{s.server, s.agg},
                 {s.punti, s.pun},
                 {s.totale, s.sto},
                 {s.articolo, s.sar},
                 {s.info, s.gen}};
    for (const auto& t : tasti) {
        t.tasto->click();
        EXPECT_EQ(paginaVisibile(s), t.pagina) << t.tasto->objectName().toStdString();
        // The pages are laid over one another, so each has to come up at the same place.
        EXPECT_EQ(forms::leftOf(t.pagina), 2520);
        EXPECT_EQ(forms::topOf(t.pagina), -120);
    }
    // Leaves the points page showing at the close; otherwise the new visit below could not tell a
    // reset page from a remembered one.
    s.punti->click();
    s.esci->click();
    lasciaAndare();
    EXPECT_FALSE(forms::formCaricato<info01>());
    EXPECT_TRUE(forms::schermo<mainA>().isVisible());
    // A new visit starts on the general page.
    forms::schermo<mainA>().ristampa->click();
    EXPECT_EQ(paginaVisibile(forms::schermo<info01>()), forms::schermo<info01>().gen);
}

TEST_F(DatiGeneraliTest, TheGeneralPageShowsRowsOneAndTwoAndAddsThemWhenMissing) {
    db_->exec("UPDATE info SET dataOra = '2026-03-13 21:05:09' WHERE codInfo = 1");
    // The two rows get different moments, so boxes fed from the wrong row would show.
    db_->exec("UPDATE info SET dataOra = '2026-01-02 08:00:00' WHERE codInfo = 2");
    info01& s = apriDatiGenerali();
    EXPECT_EQ(s.chiusGw->text(), "13/03/2026");
    EXPECT_EQ(s.chiusHw->text(), "21.05.09");
    EXPECT_EQ(s.orvellaGw->text(), "02/01/2026");
    EXPECT_EQ(s.orvellaHw->text(), "08.00.00");
    EXPECT_TRUE(s.chiusGw->isLocked());
    // isVisibleTo() tells whether the key would show within the screen, whatever the state of the
    // window itself.
    EXPECT_FALSE(s.aggInfo1->isVisibleTo(&s) || s.aggInfo2->isVisibleTo(&s));
    s.esci->click();
    lasciaAndare();

    // With both rows gone the boxes fall back on the clock, 10.25.30, and the two keys that add
    // the rows appear.
    db_->exec("DELETE FROM info WHERE codInfo IN (1, 2)");
    info01& t = forms::schermo<info01>();
    t.show();
    EXPECT_EQ(t.chiusGw->text(), "14/03/2026");
    EXPECT_EQ(t.chiusHw->text(), "10.25.30");
    EXPECT_EQ(t.orvellaGw->text(), "14/03/2026");
    EXPECT_TRUE(t.aggInfo1->isVisibleTo(&t) && t.aggInfo2->isVisibleTo(&t));
    // The clock moves on five seconds after the page was drawn, so the row must carry the moment
    // of the press, 10:25:35, and not the 10.25.30 still in the box.
    system::impostaOrologio(momento().addSecs(5));
    t.aggInfo2->click();
    EXPECT_FALSE(t.aggInfo2->isVisibleTo(&t));
    EXPECT_TRUE(t.aggInfo1->isVisibleTo(&t));
    // The filter takes in both rows, so the result also proves that this key did not add row 1.
    // The text ends in "350" because the seconds, 35, are followed directly by par1, 0.
    EXPECT_EQ(valore("SELECT group_concat(codInfo || descrizione || dataOra || par1) FROM info "
                     "WHERE codInfo <= 2"),
              "2AGGIORN. ORVELLA2026-03-14 10:25:350");
    t.aggInfo1->click();
    EXPECT_EQ(valore("SELECT descrizione || dataOra || par1 FROM info WHERE codInfo = 1"),
              "CHIUSURA FISCALE2026-03-14 10:25:350");
    // Showing the page again looks for the rows afresh, and the keys stay hidden now that both
    // exist.
    t.info->click();
    EXPECT_FALSE(t.aggInfo1->isVisibleTo(&t)) << "the rows are there now";
}

TEST_F(DatiGeneraliTest, TheServerPageShowsTheLastUpdateAndAddsOnlyTheMissingRows) {
    // Seven digits show the grouping: 1234567 must appear as 1.234.567, while 12 and 3 stay plain.
    db_->exec("UPDATE info SET par1 = 1234567 WHERE codInfo = 3");
    db_->exec("UPDATE info SET par1 = 12 WHERE codInfo = 8");
    db_->exec("UPDATE info SET par1 = 3, dataOra = '2026-03-12 07:45:00' WHERE codInfo = 11");
    info01& s = apriDatiGenerali();
    s.server->click();
    EXPECT_EQ(s.artw->text(), "1.234.567");
    EXPECT_EQ(s.aliw->text(), "12");
    EXPECT_EQ(s.altw->text(), "3");
    EXPECT_EQ(s.vlsGw->text(), "12/03/2026");
    EXPECT_EQ(s.vlsHw->text(), "07.45.00");
    EXPECT_FALSE(s.aggInfoR->isVisibleTo(&s));

    // The three missing rows are not neighbours, so the key has to find each gap by itself.
    db_->exec("DELETE FROM info WHERE codInfo IN (5, 9, 11)");
    // Taken after the deletion and compared again after the key, to prove that the rows already
    // there keep their moment and counter.
    const QString rimaste = valore("SELECT group_concat(codInfo || dataOra || par1) FROM info");
    // One minute later, 10:26:30, so that added rows can be told from the moment the page was
    // opened.
    system::impostaOrologio(momento().addSecs(60));
    s.server->click();
    EXPECT_EQ(s.repw->text(), "0");
    EXPECT_EQ(s.socw->text(), "0");
    EXPECT_EQ(s.altw->text(), "0");
    EXPECT_EQ(s.vlsGw->text(), "12/03/2026") << "without row 11 the boxes keep what they showed";
    EXPECT_TRUE(s.aggInfoR->isVisibleTo(&s));
    s.aggInfoR->click();
    EXPECT_FALSE(s.aggInfoR->isVisibleTo(&s));
    // Each piece ends in "300": the seconds, 30, and then par1, 0.
    EXPECT_EQ(valore("SELECT group_concat(codInfo || descrizione || dataOra || par1, '|') FROM "
                     "(SELECT * FROM info WHERE codInfo IN (5, 9, 11) ORDER BY rowid)"),
              "5REPARTI2026-03-14 10:26:300|9UTENTE2026-03-14 10:26:300|"
              "11COMANDI2026-03-14 10:26:300");
    EXPECT_EQ(valore("SELECT group_concat(codInfo || dataOra || par1) FROM info WHERE codInfo NOT "
                     "IN (5, 9, 11)"),
              rimaste);

    // On a visit's first load without row 11 the boxes show that moment.
    s.esci->click();
    lasciaAndare();
    db_->exec("DELETE FROM info WHERE codInfo = 11");
    info01& t = apriDatiGenerali();
    t.server->click();
    EXPECT_EQ(t.vlsGw->text(), "14/03/2026");
    EXPECT_EQ(t.vlsHw->text(), "10.26.30");
}

// The server page with a mailbox: the till's folder below the network root,
// the agent's stand-in among the till's programs.
class AggiornamentoServer : public DatiGeneraliTest {
protected:
    // The base comes first because it prepares db_, used below. The mailbox path is built from
    // three parts: the configured root, the name in nomedbrete and the till's folder, here
    // negozio/cassa1. The key depends on that file being found.
    void SetUp() override {
        DatiGeneraliTest::SetUp();
        system::scriviConf("rete/radice", rete_.path());
        db_->exec("UPDATE utenti SET nomedbrete = 'negozio'");
        QDir().mkpath(rete_.filePath("negozio/cassa1"));
        caselle_ = rete_.filePath("negozio/cassa1/caselle.mdb");
        ASSERT_TRUE(installazione::creaCaselle(caselle_).riuscito());
    }
    void TearDown() override {
        DatiGeneraliTest::TearDown();
        mailbox_.reset();
    }
    db::Database& mailbox() {
        // Opened on first use and then kept. After a reset() the next call opens the file again.
        if (!mailbox_)
            mailbox_ = db::Database::apri(caselle_);
        return *mailbox_;
    }
    // Rows waiting: n articles, offers, departments and cards.
    void inAttesa(int articoli, int offerte, int reparti, int tessere) {
        for (const auto& [tabella, n] : {std::pair{"articoli", articoli},
                                         {"offerte", offerte},
                                         {"reparti", reparti},
                                         {"tessere", tessere}}) {
            // Clearing first makes a call set the waiting rows instead of adding to those of an
            // earlier case.
            mailbox().exec(std::string("DELETE FROM ") + tabella);
            for (int i = 0; i < n; ++i)
                mailbox().exec(std::string("INSERT INTO ") + tabella + " (flag) VALUES (1)");
            // One row with flag 0 stays in each table, so a count that ignored the flag would
            // show: 1201 articles instead of 1200, or 1 instead of nothing waiting.
            mailbox().exec(std::string("INSERT INTO ") + tabella + " (flag) VALUES (0)");
        }
    }
    // The short interval is set on the screen just loaded, so a test has to come through here on
    // every visit or wait the full time.
    info01& paginaServer() {
        info01& s = apriDatiGenerali();
        s.server->click();
        s.Timer1->setInterval(30); // the ten seconds, made short
        return s;
    }
    // Presses the key and waits until the attempts are over.
    static void aggiorna(info01& s) {
        s.aggiornaVLS->click();
        EXPECT_TRUE(attendiFinche([&] { return s.aggiornaVLS->isEnabled(); }, 10000));
    }

    // Members are destroyed in reverse order, so the connection in mailbox_ is closed before rete_
    // removes the folder that holds its file. Keep rete_ declared first.
    QTemporaryDir rete_;
    QString caselle_;
    std::shared_ptr<db::Database> mailbox_;
};

TEST_F(AggiornamentoServer, TheKeyShowsOnlyWithAMailbox) {
    EXPECT_TRUE(paginaServer().aggiornaVLS->isVisibleTo(&forms::schermo<info01>()));
    forms::schermo<info01>().esci->click();
    lasciaAndare();
    // An empty name, a name with no folder below the root, and no name at all: none of them leads
    // to a mailbox.
    for (const char* nome : {"''", "'altro'", "NULL"}) {
        SCOPED_TRACE(nome);
        db_->exec(std::string("UPDATE utenti SET nomedbrete = ") + nome);
        // The name was changed directly in the table, so the records in memory are reset and the
        // screens unloaded; the page then opens as on a new start.
        records::azzeraRecord();
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        lasciaAndare();
        info01& s = paginaServer();
        EXPECT_FALSE(s.aggiornaVLS->isVisibleTo(&s));
        EXPECT_TRUE(s.artw->isVisibleTo(&s)) << "the rest of the page shows";
    }
}

// Presses the key of the dialog with that caption.
void premiTasto(QWidget* dialogo, const QString& testo) {
    // The caption must match exactly and the key must be showing in the dialog. It returns
    // straight after the click, which may close the dialog the list was taken from.
    for (QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(dialogo) && b->text() == testo) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no key " << testo.toStdString();
}

// Each case queues its answers, presses the key once and lets the timer run the attempts. An
// attempt is a question, the end of the agent on Yes, and a wait. At most three are made, and the
// last message depends on whether flagged rows remain.
TEST_F(AggiornamentoServer, TheAttemptsAskEndTheAgentAndWaitWithoutHoldingTheScreen) {
    StandIn agente(percorsoVelastro(installazione_.cartella()));
    // A second program whose name differs in case, in another folder. It is started once and must
    // outlive all the cases, which shows that the agent is not picked by a name compared without
    // regard to case.
    StandIn maiuscolo(QDir(installazione_.cartella()).filePath("programmi/altro/VELASTRO.EXE"));
    qint64 pidMaiuscolo = 0;
    ASSERT_TRUE(process::avvia(maiuscolo.percorso(), {}, {}, nullptr, &pidMaiuscolo));
    ASSERT_TRUE(maiuscolo.attendiAvvii(1));
    // The numbers are those given to inAttesa() below, 1200, 2, 0 and 1, so the text also proves
    // that each count comes from its own table.
    const QString domanda = "Ci sono da aggiornare 1200 articoli - 2 offerte - 0 reparti - 1 "
                            "tessere clienti. Vuoi procedere ?";
    const QString completato = "Aggiornamento completato!";
    // The answers and the messages go in pairs, one for each dialog in order of appearance. "OK"
    // marks a plain message; "Yes" and "No" mark a question.
    struct Caso {
        const char* descrizione;
        bool inAttesa;
        int svuotaAllaDomanda; // the agent delivers everything after that Yes; 0 never
        QStringList risposte;
        QStringList messaggi;
    };
    // In the third case the rows are still there after two waits, so the question comes three
    // times; they go at the third and the message is the completed one. In the fourth they never
    // go, and the third wait ends with the message that it is taking longer, not with a fourth
    // question.
    const Caso casi[] = {
        {"nothing waiting", false, 0, {"OK"}, {"Non ci sono aggiornamenti dal server..."}},
        {"delivered during the first wait", true, 1, {"Yes", "OK"}, {domanda, completato}},
        {"delivered during the third wait",
         true,
         3,
         {"Yes", "Yes", "Yes", "OK"},
         {domanda, domanda, domanda, completato}},
        {"never delivered",
         true,
         0,
         {"Yes", "Yes", "Yes", "OK"},
         {domanda, domanda, domanda, "L'aggiornamento sta durando più del previsto. Attendere..."}},
        {"No to the first question", true, 0, {"No"}, {domanda}},
        {"No to the second question", true, 0, {"Yes", "No"}, {domanda, domanda}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        if (c.inAttesa)
            inAttesa(1200, 2, 0, 1);
        else
            inAttesa(0, 0, 0, 0);
        info01& s = paginaServer();
        // The agent runs at each question (it comes back after being ended).
        const int finitiPrima = int(agente.terminati().size());
        int domande = 0;
        int si = 0;
        // Queued before the press because a modal box holds click() until it is answered.
        ModalHelper dialoghi(10000);
        for (const QString& r : c.risposte) {
            if (r == "OK") {
                dialoghi.press(r);
                continue;
            }
            // The answer r is captured by value because the step runs after its turn of the loop
            // is over; the counters are shared by reference and live until the end of the case.
            dialoghi.then([&, r](QWidget* d) {
                ++domande;
                qint64 pid = 0;
                // A fresh agent for every question, as the Yes before it ended the previous one.
                // The step waits until this very pid is on record, so that the screen finds it
                // running when the key is pressed.
                ASSERT_TRUE(process::avvia(agente.percorso(), {}, {}, nullptr, &pid));
                ASSERT_TRUE(attendiFinche([&] {
                    const QList<StandIn::Avvio> avvii = agente.avvii();
                    return std::any_of(avvii.begin(), avvii.end(),
                                       [pid](const StandIn::Avvio& a) { return a.pid == pid; });
                }));
                if (r == "Yes")
                    ++si;
                // domande counts from 1, so a 0 in the table never matches. The rows go after the
                // question has shown its counts and before the Yes, so the attempt starts with
                // work to do and its wait finds none left.
                if (domande == c.svuotaAllaDomanda)
                    inAttesa(0, 0, 0, 0);
                premiTasto(d, r);
            });
        }
        // Returns once the first dialog is answered; the later ones come up from the timer, while
        // the test waits below.
        s.aggiornaVLS->click();
        // Cases that begin with OK or No have no wait, so the key is not checked as busy there.
        if (c.risposte.value(0) == "Yes") {
            // The first wait: the key says so and is off; the screen answers.
            EXPECT_EQ(s.aggiornaVLS->caption(), "ATTENDERE PREGO ...");
            EXPECT_FALSE(s.aggiornaVLS->isEnabled());
            // Changing page in the middle of the wait proves that the screen still handles its
            // keys and that the attempts survive the change.
            s.punti->click();
            EXPECT_EQ(paginaVisibile(s), s.pun);
            s.server->click();
        }
        // The key turning on again is the sign that the attempts are over, whichever way they
        // ended.
        EXPECT_TRUE(attendiFinche([&] { return s.aggiornaVLS->isEnabled(); }, 10000));
        dialoghi.verify();
        QStringList visti;
        for (const testing::DialogSeen& d : dialoghi.seen())
            visti << d.texts.value(0);
        EXPECT_EQ(visti, c.messaggi);
        EXPECT_EQ(s.aggiornaVLS->caption(), "Aggiornamento da server");
        // The end of a process is recorded a little later, so the count is waited for. The check
        // that follows also catches an end too many and prints both numbers. With Yes then No it
        // must be 1, the second agent being left running.
        EXPECT_TRUE(
            attendiFinche([&] { return int(agente.terminati().size()) - finitiPrima == si; }));
        EXPECT_EQ(int(agente.terminati().size()) - finitiPrima, si) << "one end for each Yes";
        s.esci->click();
        lasciaAndare();
        // A question answered No leaves its agent alive; it is ended here so that it does not run
        // on into the next case.
        for (const StandIn::Avvio& a : agente.avvii())
            process::termina(a.pid);
    }
    // Checked in two ways: no end on its record, and its pid still in the list of running
    // programs.
    EXPECT_TRUE(maiuscolo.terminati().isEmpty()) << "VELASTRO.EXE is another program";
    const QList<process::Processo> vivi = process::elenca();
    EXPECT_TRUE(std::any_of(vivi.begin(), vivi.end(),
                            [&](const process::Processo& p) { return p.pid == pidMaiuscolo; }));
}

TEST_F(AggiornamentoServer, AMailboxThatCannotBeReadIsToldAndTheKeyComesBack) {
    info01& s = paginaServer();
    // The page is drawn while the file still exists, so the failure falls on the press of the key
    // and not on the showing of the page.
    ASSERT_TRUE(s.aggiornaVLS->isVisibleTo(&s));
    // The test's own connection is let go first, since an open file cannot be removed on every
    // platform.
    mailbox_.reset();
    ASSERT_TRUE(QFile::remove(caselle_));
    const QStringList detti = premi(s.aggiornaVLS, {"OK"});
    ASSERT_EQ(detti.size(), 1);
    EXPECT_TRUE(detti[0].startsWith("ATTENZIONE!!! Errore nell'archivio: "))
        << detti[0].toStdString();
    EXPECT_TRUE(s.aggiornaVLS->isEnabled());
    EXPECT_EQ(s.aggiornaVLS->caption(), "Aggiornamento da server");
    EXPECT_FALSE(QFileInfo::exists(caselle_)) << "opening it for reading creates nothing";
}

TEST_F(DatiGeneraliTest, ThePointsPageChecksStoresAndReadsItsRowAgain) {
    info01& s = apriDatiGenerali();
    s.punti->click();
    EXPECT_EQ(s.sogliaw->text(), "10,00");
    EXPECT_EQ(s.sab->value(), 1);
    EXPECT_EQ(s.lun->value(), 0);
    const QString prima = funzioni(1);

    // The box expected to take the focus is kept as a pointer to member, so the table can be
    // written without a screen, and s.*c.fuoco finds it in the loaded one.
    struct Caso {
        const char* soglia;
        const char* dal;
        const char* al;
        const char* messaggio;
        forms::TextBox* info01::*fuoco;
        const char* dalDopo; // what the first day's box shows after the refusal
    };
    // The checks run in order, and a date that passes is rewritten in full. A bad threshold stops
    // before the dates, leaving "1/3/2026" as typed; a bad last day, such as 31 February, comes
    // later, when the first already reads "01/03/2026". Days in the wrong order send the focus to
    // the last day.
    const Caso casi[] = {
        {"dieci", "1/3/2026", "31/3/2026", "ATTENZIONE!!! Soglia punti non valida ...",
         &info01::sogliaw, "1/3/2026"},
        {"-1", "1/3/2026", "31/3/2026", "ATTENZIONE!!! Soglia punti non valida ...",
         &info01::sogliaw, "1/3/2026"},
        {"5", "1/3/2026", "31-02-2026", "ATTENZIONE!!! Data fine non valida ...",
         &info01::sogliaG2w, "01/03/2026"},
        {"5", "2/3/2026", "1/3/2026",
         "ATTENZIONE!!! Data inizio deve essere precedente alla data fine ...", &info01::sogliaG2w,
         "02/03/2026"},
    };
    // All three boxes are set again on every turn, because a refusal may have rewritten one of
    // them.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        s.sogliaw->setText(c.soglia);
        s.sogliaG1w->setText(c.dal);
        s.sogliaG2w->setText(c.al);
        EXPECT_EQ(premi(s.confPunti, {"OK"}), QStringList{QString::fromUtf8(c.messaggio)});
        EXPECT_EQ(s.focusWidget(), s.*c.fuoco);
        EXPECT_EQ(s.sogliaG1w->text(), c.dalDopo);
        EXPECT_EQ(funzioni(1), prima) << "nothing stored";
    }

    // The threshold is typed with a point, shown as "12,50" and stored as 12.5. Both days are the
    // same, one written with dashes: a rule of a single day is accepted.
    s.sogliaw->setText("12.5");
    s.sogliaG1w->setText("14/3/2026");
    s.sogliaG2w->setText("14-03-2026");
    s.sab->setValue(0);
    s.lun->setValue(1);
    EXPECT_EQ(premi(s.confPunti, {"OK"}), QStringList{msgSalvato});
    EXPECT_EQ(s.sogliaw->text(), "12,50");
    EXPECT_EQ(s.sogliaG2w->text(), "14/03/2026");
    // Saturday was turned off and Monday on, so the days add up to a single "P".
    EXPECT_EQ(funzioni(1), "SOGLIA PUNTI|12.5|2026-03-14|2026-03-14|P");

    // Edits not confirmed are lost at the next showing of the page.
    s.sogliaw->setText("99");
    s.punti->click();
    EXPECT_EQ(s.sogliaw->text(), "12,50");

    // Without row 1 the page keeps what it shows; Conferma creates the row.
    db_->exec("DELETE FROM funzioni WHERE codice = 1");
    s.sogliaw->setText("3");
    s.punti->click();
    // Still "3" and not "3,00": with no row to read, nothing rewrites the box. The dates and
    // Monday stored next are likewise those left on the page.
    EXPECT_EQ(s.sogliaw->text(), "3");
    EXPECT_EQ(premi(s.confPunti, {"OK"}), QStringList{msgSalvato});
    EXPECT_EQ(funzioni(1), "SOGLIA PUNTI|3.0|2026-03-14|2026-03-14|P");
}

TEST_F(DatiGeneraliTest, ADiscountPageStoresItsTwoRowsTogetherAndNoOthers) {
    // Without its two rows the subtotal page starts from zero amounts and from today for all four
    // dates, and its first Conferma has to create both.
    db_->exec("DELETE FROM funzioni WHERE codice IN (2, 3)");
    const QString articolo = funzioni(4) + funzioni(5);
    info01& s = apriDatiGenerali();
    s.totale->click();
    for (forms::TextBox* t : {s.totpercw, s.totvalw})
        EXPECT_EQ(t->text(), "0,00");
    for (forms::TextBox* t : {s.totpercG1w, s.totpercG2w, s.totvalG1w, s.totvalG2w})
        EXPECT_EQ(t->text(), "14/03/2026");
    EXPECT_EQ(premi(s.totConf, {"OK"}), QStringList{msgSalvato}) << "one message for both";
    // Discount rows have no week days, hence the final "-".
    EXPECT_EQ(funzioni(2), "SCONTO TOT. %|0.0|2026-03-14|2026-03-14|-");
    EXPECT_EQ(funzioni(3), "SCONTO TOT. €|0.0|2026-03-14|2026-03-14|-");
    EXPECT_EQ(funzioni(4) + funzioni(5), articolo);

    // A good percentage with a bad value: neither row.
    const QString totale = funzioni(2) + funzioni(3);
    // The percentage is checked first and rewritten as "10,00" before the value is refused, so the
    // unchanged rows prove that nothing is stored until both are good.
    s.totpercw->setText("10");
    s.totvalw->setText("-2");
    EXPECT_EQ(premi(s.totConf, {"OK"}), QStringList{"ATTENZIONE!!! Importo sconto non valido ..."});
    EXPECT_EQ(s.focusWidget(), s.totvalw);
    EXPECT_EQ(s.totpercw->text(), "10,00");
    EXPECT_EQ(funzioni(2) + funzioni(3), totale);

    // The database refuses the second row: the first is not stored either.
    db_->exec("CREATE TRIGGER rifiuta BEFORE UPDATE ON funzioni WHEN NEW.codice = 5"
              " BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    s.articolo->click();
    s.artpercw->setText("15");
    s.artvalw->setText("1,5");
    const QStringList detti = premi(s.artConf, {"OK"});
    ASSERT_EQ(detti.size(), 1);
    EXPECT_TRUE(detti[0].startsWith("ATTENZIONE!!! Errore nell'archivio: "))
        << detti[0].toStdString();
    EXPECT_EQ(funzioni(4) + funzioni(5), articolo);
    db_->exec("DROP TRIGGER rifiuta");
    // The boxes still hold 15 and 1,5 after the failure, so a second press stores them without
    // typing again.
    EXPECT_EQ(premi(s.artConf, {"OK"}), QStringList{msgSalvato});
    EXPECT_TRUE(funzioni(4).startsWith("SCONTO ART. %|15.0|"));
    EXPECT_TRUE(funzioni(5).startsWith("SCONTO ART. €|1.5|"));
    EXPECT_EQ(funzioni(2) + funzioni(3), totale) << "the article page leaves the subtotal's rows";
}

TEST_F(DatiGeneraliTest, EachConfermaNeedsItsOwnRight) {
    // Operator 5 may open the archives and the data, and has the subtotal right but neither of the
    // other two: just one of the three keys may be on.
    db_->exec("INSERT INTO commessi (codcommesso, dsccommesso, archivi, dati, dati_totale) "
              "VALUES (5, 'MAGAZZINO', 1, 1, 1)");
    const struct {
        int operatore;
        bool punti, totale, articolo;
    } casi[] = {{1, true, true, true}, {5, false, true, false}, {2, false, false, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.operatore);
        // The operator is set before the screens load, and both are unloaded at the end of the
        // turn, so each operator gets screens built anew.
        comeOperatore(c.operatore, "OPERATORE");
        forms::schermo<main>().show();
        info01& s = forms::schermo<info01>();
        s.show();
        EXPECT_EQ(s.confPunti->isEnabled(), c.punti);
        EXPECT_EQ(s.totConf->isEnabled(), c.totale);
        EXPECT_EQ(s.artConf->isEnabled(), c.articolo);
        s.esci->click();
        forms::schermo<main>().unload();
        lasciaAndare();
    }
}

TEST_F(DatiGeneraliTest, TheRuleBoxesOpenTheirKeyboardOnlyWhenTheKeyboardsAreOn) {
    info01& s = apriDatiGenerali();
    // The amount boxes are listed with true and the date boxes with false; two boxes are taken
    // from each of the three rule pages.
    controllaTastiere({{s.sogliaw, true, 32},
                       {s.sogliaG1w, false, 35},
                       {s.totvalw, true, 34},
                       {s.totpercG2w, false, 38},
                       {s.artpercw, true, 35},
                       {s.artvalG2w, false, 44}});
    s.esci->click();
    // Neither keyboard may stay loaded once the screen that opened it is closed.
    EXPECT_FALSE(forms::formCaricato<tastiera>() || forms::formCaricato<tastieraNum>());
}

} // namespace
} // namespace orvella::test
