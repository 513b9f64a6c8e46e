// The settings screen ute01, opened by SOCIETA' of the archives menu on the
// demo installation: what it shows, what CONFERMA stores and refuses, the
// right that allows it, the accounting year, the return to the home screen,
// the AXON folder and driver, a database without the company record, the
// keyboards.

#include "installazione.h"
#include "platform/forms/forms.h"
#include "platform/process/processes.h"
#include "screens/shared/keyboard.h"
#include "settings_screens_fixture.h"
#include "support/printer_type_text.h"
#include "support/standin_programs.h"

namespace orvella::test {
namespace {

const char* const msgSalvato = "Aggiornamento dati Utente eseguita con successo...";

class ImpostazioniTest : public SchermiImpostazioni {};

TEST_F(ImpostazioniTest, SocietaShowsTheStoredSettingsAndClosesTheHomeScreenAndTheMenu) {
    db_->exec("UPDATE utenti SET nomedbrete = 'server', codneg = 1, nrcassa = 3, tipoporta = '4'");
    db_->exec("UPDATE comunicazioni SET param1 = 'S' WHERE codCom = 2");
    db_->exec("UPDATE comunicazioni SET param2 = 5 WHERE codCom = 3");
    ute01& s = apriImpostazioni();
    ASSERT_TRUE(s.isVisible());
    EXPECT_EQ(s.caption(), "Gestione Aziende");
    EXPECT_FALSE(forms::formCaricato<main>());
    EXPECT_FALSE(forms::formCaricato<mainA>());
    EXPECT_EQ(valore("SELECT statocassa FROM utenti"), "C") << "the home screen's unload ran";

    EXPECT_EQ(s.SSTab1->tab(), 1) << "Altri Dati in front";
    EXPECT_EQ(s.ragsocw->text(), "BAR BOTTEGA DEMO");
    EXPECT_EQ(s.ragsocw->backColor(), 0x0000FFFFu);
    EXPECT_EQ(s.ragsoc2w->text(), "DATI DI PROVA");
    EXPECT_EQ(s.indirw->text(), "VIA ROMA 1");
    EXPECT_EQ(s.cittaw->text(), "ROMA");
    EXPECT_EQ(s.provw->text(), "RM");
    EXPECT_EQ(s.attivw->text(), "info@example.com");
    EXPECT_EQ(s.notew->text(), "Installazione dimostrativa: dati di prova.");
    EXPECT_EQ(s.tel1w->text(), "06 0000000");
    EXPECT_EQ(s.serverw->text(), "server");
    EXPECT_EQ(s.precartew->text(), "0401000");
    EXPECT_EQ(s.fscontr->value(), 1);
    EXPECT_TRUE(s.Option3->value());
    EXPECT_TRUE(s.xonxoff->value());
    EXPECT_EQ(records::ImpostazioniCassa.tipoporta, records::TipoPorta::xonxoff);
    EXPECT_EQ(s.porta1w->boundText(), "1");
    EXPECT_EQ(s.porta1w->text(), "COM1");
    EXPECT_TRUE(s.Option2->value());
    EXPECT_FALSE(s.porta2w->isHidden());
    EXPECT_EQ(s.porta2w->text(), "COM5");
    EXPECT_EQ(s.nrcassaw->text(), "3");
    EXPECT_EQ(s.DBCombo3->text(), "2026");
    EXPECT_TRUE(s.Command2->isEnabled());

    // USB hides the scanner's port, Seriale shows it again.
    s.Option1->click();
    EXPECT_TRUE(s.porta2w->isHidden());
    s.Option2->click();
    EXPECT_FALSE(s.porta2w->isHidden());
}

TEST_F(ImpostazioniTest, AStoredTypeOfNoKindChoosesNoneAndIsWrittenBackAsItWas) {
    db_->exec("UPDATE utenti SET tipoporta = '9'");
    ute01& s = apriImpostazioni();
    for (const forms::OptionButton* tipo : {s.xonoffC, s.fp81, s.axon, s.xonxoff})
        EXPECT_FALSE(tipo->value()) << tipo->objectName().toStdString();
    EXPECT_EQ(premi(s.Command2, {"OK"}), QStringList{msgSalvato});
    lasciaAndare();
    EXPECT_EQ(valore("SELECT tipoporta FROM utenti"), "9");
    EXPECT_EQ(records::testoTipoPorta(records::ImpostazioniCassa.tipoporta), "9")
        << "the home screen's load read it again";
}

TEST_F(ImpostazioniTest, ConfermaStoresTheScreenAndTheHomeScreenComesBackWithIt) {
    db_->exec("UPDATE utenti SET codlis = 'L1', banca = 'BANCA', tastVirt = NULL");
    ute01& s = apriImpostazioni();
    EXPECT_TRUE(s.Option3->value()) << "a Null switch shows SI";
    s.ragsocw->setText("BAR NUOVO");
    s.tel1w->setText("06 1234567 interno 12");
    s.serverw->setText("  cassa-server.lan ");
    s.fscontr->setValue(1);
    s.precartew->setText("0402000");
    s.nrcassaw->setText("7");
    s.Option1->click();
    s.fp81->click();
    EXPECT_EQ(records::ImpostazioniCassa.tipoporta, records::TipoPorta::epsonFp81)
        << "the type clicked counts at once";
    s.porta1w->setBoundText("2");
    EXPECT_EQ(premi(s.Command2, {"OK"}), QStringList{msgSalvato});
    lasciaAndare();

    EXPECT_FALSE(forms::formCaricato<ute01>());
    ASSERT_TRUE(forms::formCaricato<main>());
    EXPECT_TRUE(forms::schermo<main>().isVisible());
    EXPECT_EQ(forms::schermo<main>().caption(), "GESTIONALE ORVELLA - BAR NUOVO - 2026");
    EXPECT_EQ(forms::schermo<main>().Picture1->pv->caption(), "CASSA  7");
    EXPECT_EQ(valore("SELECT statocassa FROM utenti"), "A");
    EXPECT_EQ(valore("SELECT dscutente || '|' || telefono1 || '|' || nomedbrete || '|' || codneg "
                     "|| tessera || tipoporta || nrcassa || tastVirt || codlis || banca FROM "
                     "utenti"),
              "BAR NUOVO|06 1234567 inter|cassa-server.lan|1"
              "0402000"
              "2"
              "7"
              "S"
              "L1BANCA");
    EXPECT_EQ(valore("SELECT group_concat(ifnull(param1, '') || ifnull(param2, ''), ' ') FROM "
                     "(SELECT * FROM comunicazioni WHERE codCom <= 3 ORDER BY codCom)"),
              "2 N 0");
    // The home screen's load took what was stored.
    EXPECT_EQ(records::ImpostazioniCassa.tipoporta, records::TipoPorta::epsonFp81);
    EXPECT_EQ(records::ImpostazioniCassa.portaStampante, 2);
    EXPECT_EQ(records::ImpostazioniCassa.nrcassa, 7);
    EXPECT_TRUE(records::ImpostazioniCassa.tastVirt);
    EXPECT_FALSE(records::ImpostazioniCassa.scannerSeriale);
    EXPECT_EQ(records::PercorsiCassa.dbRete, "/mnt/cassa-server.lan/cassa7/caselle.mdb");
}

TEST_F(ImpostazioniTest, ConfermaRefusesWhatItCannotStoreAndStoresNothing) {
    const QString prima = valore("SELECT dscutente || nomedbrete || tipoporta FROM utenti");
    struct Caso {
        const char* descrizione;
        std::function<void(ute01&)> prepara;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"no company name", [](ute01& s) { s.ragsocw->clear(); }, "Dati utente non corretti ..."},
        {"a path as the server", [](ute01& s) { s.serverw->setText("/srv/negozio"); },
         "ATTENZIONE!!! Nome del server non valido: scrivere il nome del computer (lettere, "
         "cifre, \"-\" e \".\") oppure il suo indirizzo IP ..."},
        {"no printer port", [](ute01& s) { s.porta1w->setBoundText(QString()); },
         "ATTENZIONE!!! Scegliere la porta della stampante fiscale ..."},
        {"a serial scanner without its port",
         [](ute01& s) {
             s.Option2->click();
             s.porta2w->setBoundText(QString());
         },
         "ATTENZIONE!!! Scegliere la porta dello scanner ..."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        ute01& s = apriImpostazioni();
        s.axon->click();
        c.prepara(s);
        EXPECT_EQ(premi(s.Command2, {"OK"}), QStringList{QString::fromUtf8(c.messaggio)});
        ASSERT_TRUE(forms::formCaricato<ute01>() && s.isVisible()) << "the screen stays, as it was";
        EXPECT_FALSE(forms::formCaricato<main>());
        EXPECT_EQ(valore("SELECT dscutente || nomedbrete || tipoporta FROM utenti"), prima);
        s.Command6->click(); // ANNULLA
        lasciaAndare();
        ASSERT_TRUE(forms::formCaricato<main>());
        EXPECT_EQ(records::ImpostazioniCassa.tipoporta, records::TipoPorta::customSeriale)
            << "the stored type again";
        forms::schermo<main>().unload();
        lasciaAndare();
    }
    // A company name of blanks is a name.
    ute01& s = apriImpostazioni();
    s.ragsocw->setText("   ");
    EXPECT_EQ(premi(s.Command2, {"OK"}), QStringList{msgSalvato});
    EXPECT_EQ(valore("SELECT dscutente FROM utenti"), "   ");
}

TEST_F(ImpostazioniTest, WithoutAServerTheBackUpCannotBeTakenAwayAndIsStoredOff) {
    ute01& s = apriImpostazioni();
    ASSERT_TRUE(s.serverw->text().isEmpty());
    s.fscontr->setValue(1);
    testing::ModalHelper dialoghi;
    dialoghi.press("OK");
    s.fscontr->click(); // unticks it
    dialoghi.verify();
    ASSERT_EQ(dialoghi.seen().size(), 1);
    EXPECT_EQ(dialoghi.seen()[0].texts.value(0),
              "ATTENZIONE!!! Senza un server, i vecchi scontrini vengono cancellati ...");
    EXPECT_EQ(s.fscontr->value(), 1) << "ticked again";
    EXPECT_EQ(premi(s.Command2, {"OK"}), QStringList{msgSalvato});
    EXPECT_EQ(valore("SELECT codneg FROM utenti"), "0");
    lasciaAndare();
    forms::schermo<main>().unload();
    lasciaAndare();
    EXPECT_EQ(apriImpostazioni().fscontr->value(), 0);

    // With a server it can be taken away.
    ute01& t = forms::schermo<ute01>();
    t.serverw->setText("server");
    t.fscontr->setValue(1);
    testing::ModalHelper nessuno;
    t.fscontr->click();
    EXPECT_EQ(t.fscontr->value(), 0);
}

TEST_F(ImpostazioniTest, ConfermaNeedsTheRightAndTheYearCountsOnlyWithIt) {
    db_->exec("INSERT INTO commessi (codcommesso, dsccommesso, archivi, \"società\") "
              "VALUES (5, 'MAGAZZINO', 1, 1)");
    records::ImpostazioniCassa.bannoc = 0;
    // Without società_gestione: the boxes change, CONFERMA cannot, the year
    // chosen is not taken.
    ute01& s = apriImpostazioni(5, "MAGAZZINO");
    ASSERT_TRUE(s.isVisible());
    EXPECT_FALSE(s.Command2->isEnabled());
    EXPECT_TRUE(s.Command6->isEnabled());
    s.DBCombo3->setBoundText("2027");
    s.ragsocw->setText("ALTRO");
    s.Command2->click();
    EXPECT_TRUE(s.isVisible());
    s.Command6->click();
    lasciaAndare();
    EXPECT_EQ(records::ImpostazioniCassa.bannoc, 2026);
    EXPECT_EQ(valore("SELECT dscutente FROM utenti"), "BAR BOTTEGA DEMO");
    forms::schermo<main>().unload();
    lasciaAndare();

    // The supervisor: ANNULLA drops the year chosen, CONFERMA takes it for
    // the rest of the run; it is never stored.
    ute01& t = apriImpostazioni();
    t.DBCombo3->setBoundText("2027");
    t.Command6->click();
    lasciaAndare();
    EXPECT_EQ(records::ImpostazioniCassa.bannoc, 2026);
    forms::schermo<main>().unload();
    lasciaAndare();
    ute01& u = apriImpostazioni();
    u.DBCombo3->setBoundText("2027");
    premi(u.Command2, {"OK"});
    lasciaAndare();
    EXPECT_EQ(records::ImpostazioniCassa.bannoc, 2027);
    EXPECT_EQ(forms::schermo<main>().caption(), "GESTIONALE ORVELLA - BAR BOTTEGA DEMO - 2027");
    forms::schermo<main>().unload();
    lasciaAndare();
    ute01& v = apriImpostazioni();
    EXPECT_EQ(v.DBCombo3->text(), "2026") << "the list shows the calendar year";
    premi(v.Command2, {"OK"});
    EXPECT_EQ(records::ImpostazioniCassa.bannoc, 2027) << "an untouched list changes nothing";

    // An operator without a commessi row has no right.
    lasciaAndare();
    forms::schermo<main>().unload();
    lasciaAndare();
    comeOperatore(9, "NESSUNO");
    forms::schermo<ute01>().show();
    EXPECT_FALSE(forms::schermo<ute01>().Command2->isEnabled());
}

TEST_F(ImpostazioniTest, TypeAxonMakesItsFolderAndStartsTheTillsDriverAgain) {
    const QString cartellaAxon = installazione_.dirCassa() + "axon";
    ASSERT_TRUE(QDir(cartellaAxon).removeRecursively());
    StandIn driver(percorsoAxonfpid(installazione_.cartella()));
    StandIn agente(percorsoVelastro(installazione_.cartella()));

    // ANNULLA with AXON clicked: the stored type stays, no driver.
    ute01& s = apriImpostazioni();
    s.axon->click();
    s.Command6->click();
    lasciaAndare();
    EXPECT_EQ(records::ImpostazioniCassa.tipoporta, records::TipoPorta::customSeriale);
    EXPECT_TRUE(driver.avvii().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(cartellaAxon));
    forms::schermo<main>().unload();
    lasciaAndare();

    ute01& t = apriImpostazioni();
    // The agent runs again (the home screen's unload ended it): CONFERMA ends it.
    qint64 pidAgente = 0;
    ASSERT_TRUE(process::avvia(agente.percorso(), {}, {}, nullptr, &pidAgente));
    ASSERT_TRUE(agente.attendiAvvii(1));
    t.axon->click();
    EXPECT_EQ(premi(t.Command2, {"OK"}), QStringList{msgSalvato});
    EXPECT_TRUE(QFileInfo(cartellaAxon).isDir());
    EXPECT_EQ(valore("SELECT tipoporta FROM utenti"), "3");
    EXPECT_EQ(records::ImpostazioniCassa.tipoporta, records::TipoPorta::axon);
    EXPECT_TRUE(agente.terminati().contains(pidAgente)) << "the till's update agent is ended";
    EXPECT_TRUE(driver.attendiAvvii(1)) << "the till's driver is started";
    EXPECT_EQ(driver.avvii().size(), 1);
}

TEST_F(ImpostazioniTest, WithoutTheCompanyRecordOnlyTheDeviceRowsAreStoredAndSoItSays) {
    db_->exec("DELETE FROM utenti");
    db_->exec("DELETE FROM comunicazioni WHERE codCom <= 3");
    ute01& s = apriImpostazioni();
    EXPECT_TRUE(s.ragsocw->text().isEmpty());
    EXPECT_EQ(s.precartew->text(), "0000000");
    EXPECT_TRUE(s.Option3->value());
    EXPECT_FALSE(s.xonoffC->value() || s.fp81->value() || s.axon->value() || s.xonxoff->value());
    EXPECT_EQ(s.nrcassaw->text(), "1");
    s.ragsocw->setText("BAR");
    s.porta1w->setBoundText("3");
    const QStringList detti = premi(s.Command2, {"OK"});
    ASSERT_EQ(detti.size(), 1);
    EXPECT_NE(detti[0], msgSalvato) << "no success for data not stored";
    EXPECT_TRUE(detti[0].contains("I dati della società non sono stati salvati"));
    EXPECT_EQ(valore("SELECT count(*) FROM utenti"), "0");
    EXPECT_EQ(valore("SELECT group_concat(codCom || descom || ifnull(param1, '') || "
                     "ifnull(param2, ''), '|') FROM (SELECT * FROM comunicazioni WHERE codCom <= "
                     "3 ORDER BY codCom)"),
              "1porta seriale stampante3|2flag seriale scannerN|3porta seriale scanner0");
}

TEST_F(ImpostazioniTest, TheBoxesOpenTheirKeyboardOnlyWhenTheKeyboardsAreOn) {
    ute01& s = apriImpostazioni();
    controllaTastiere({{s.ragsocw, false, 17},
                       {s.serverw, false, 24},
                       {s.precartew, true, 22},
                       {s.tel2w, true, 20}});
    s.notew->onClick();
    EXPECT_EQ(records::AggancioTastiera.flagTastiera[23], "S");
    s.Command6->click();
    EXPECT_FALSE(forms::formCaricato<tastiera>());
    EXPECT_FALSE(forms::formCaricato<tastieraNum>());
}

} // namespace
} // namespace orvella::test
