// The department list ali04 with its period takings and its report, and the
// department detail ali04a, on the real widgets over the demo installation.

#include "catalogue_fixture.h"
#include "core/db/query.h"
#include "platform/forms/forms.h"
#include "platform/system/config.h"
#include "printing/axon/axon_records.h"
#include "printing/register_reports.h"
#include "screens/catalogue/department_detail_screen.h"
#include "screens/catalogue/department_list_screen.h"
#include "support/printer_type_text.h"
#include "support/test_printer.h"

#include <QFile>

namespace orvella::test {
namespace {

// Drives the department list and its detail through their own keys, boxes and grid, then checks
// the outcome on the widgets and in the database. Tests that need particular rows write them in
// SQL first, and most open the list from the archives menu with lista(). The two screens share the
// chosen department through records::RigaCorrente.codrep, 0 when none is chosen. Opening the
// detail unloads the list and saving brings it back, so the tests fetch their screen references
// anew after such a switch. The printing tests extend the same fixture and compare what is sent
// with a document built from known totals.
class RepartiTest : public CatalogoTest {
protected:
    // Opens the list by its menu key rather than directly, so the home screen and the menu are
    // already up beneath it. The check is an EXPECT because GoogleTest's ASSERT macros need a
    // function returning void; a failure here does not stop the calling test.
    ali04& lista(int operatore = 1) {
        mainA& m = menu(operatore);
        m.reparti->click();
        EXPECT_TRUE(forms::formCaricato<ali04>());
        return forms::schermo<ali04>();
    }

    // A journal line of `tabella` on `giorno`.
    void rigaGiornale(const char* tabella, const QDate& giorno, int tipo, int reparto,
                      double totale, double quantita, const char* flag1 = nullptr) {
        // The table name is written into the SQL text because a placeholder can stand only for a
        // value; callers pass fixed names. Year, number and bns are the same on every line, so
        // lines differ only by table, day, type, department, amounts and flag.
        db_->exec(
            QStringLiteral("INSERT INTO %1 (bdator, tiporecord, codrep, totrig, quantita, "
                           "bflag1, bannoc, bnumer, bns) VALUES (?, ?, ?, ?, ?, ?, 2026, 1, 1)")
                .arg(QString::fromLatin1(tabella))
                .toStdString(),
            {giorno, tipo, reparto, totale, quantita, flag1 ? db::Valore(flag1) : db::Valore()});
    }

    // The expected texts spell out 14/03/2026 and 13/03/2026, so they hold only while the
    // fixture's clock stands on 14 March 2026.
    static QDate oggi() { return momento().date(); }

    // Columns Incasso, Quantità, MediaReparto of the row of department `codice`.
    static QStringList figure(const ali04& l, int codice) {
        // Row 0 holds the headings, so the search starts at 1. It goes by code and not by row
        // number, which keeps the checks valid if rows move.
        for (int r = 1; r < l.flex1->rows(); ++r)
            if (l.flex1->textMatrix(r, 1) == QString::number(codice))
                return {l.flex1->textMatrix(r, 7), l.flex1->textMatrix(r, 8),
                        l.flex1->textMatrix(r, 9)};
        // An empty list for a department not shown makes a comparison with three figures fail,
        // instead of reading a wrong row.
        return {};
    }
};

// Lines count by type, flag, day and department. Department 4 gets 10,00 + 0,10 + 0,20 = 10,30
// over 3 + 0 + 2 = 5 pieces, an average of 2,06; department 3 gets 11,00 - 1,00 = 10,00 over 3 + 1
// = 4, an average of 2,50. The 99,00 lines are the ones that must stay out, and their size makes a
// wrongly counted one obvious.
TEST_F(RepartiTest, OpensOnTodaysTakingsFromBothJournalsCountingOnlySalesAndDiscounts) {
    const QDate ieri = oggi().addDays(-1);
    rigaGiornale("movimenti", oggi(), 3, 4, 10.0, 3);      // article sale
    rigaGiornale("movimenti", oggi(), 2, 4, 0.1, 0.4);     // department sale, 0,4 adds 0
    rigaGiornale("movimenti", oggi(), 2, 4, 0.2, 1.6);     // 1,6 adds 2: 0,1 + 0,2 is 0,30 exactly
    rigaGiornale("movimenti", oggi(), 5, 3, -1.0, 1);      // a discount lowers department 3
    rigaGiornale("venmo", oggi(), 3, 3, 11.0, 3);          // an earlier closing's line counts too
    rigaGiornale("movimenti", oggi(), 3, 3, 99.0, 1, "A"); // annulled
    rigaGiornale("movimenti", oggi(), 13, 3, 99.0, 1);     // a total
    rigaGiornale("movimenti", oggi(), 17, 3, 99.0, 1);     // a tender
    rigaGiornale("movimenti", oggi(), 3, 77, 99.0, 1);     // no such department
    rigaGiornale("movimenti", ieri, 3, 5, 4.0, 1);         // yesterday
    rigaGiornale("venmo", ieri, 3, 5, 6.0, 1);
    db_->exec("UPDATE reparti SET incasso = 1234.5, \"quantità\" = 7 WHERE reparto = 6");

    ali04& l = lista();
    EXPECT_EQ(l.caption(), "Gestione Reparti");
    EXPECT_TRUE(l.Option2->value());
    EXPECT_EQ(l.data1w->text(), "14/03/2026");
    EXPECT_EQ(l.data2w->text(), "14/03/2026");
    EXPECT_TRUE(l.data1w->isLocked());
    EXPECT_EQ(chiavi(l), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(riga(l, 0).mid(0, 9), QStringList({"Codice", "Descrizione", "Iva", "Prezzo", "FMarg",
                                                 "Marg", "Incasso", "Quantità", "MediaReparto"}));
    EXPECT_EQ(figure(l, 4), QStringList({"10,30", "5", "2,06"}));
    EXPECT_EQ(figure(l, 3), QStringList({"10,00", "4", "2,50"}));
    // With no pieces there is no average to divide for, so the cell stays empty rather than
    // showing 0,00.
    EXPECT_EQ(figure(l, 5), QStringList({"0,00", "0", ""}));
    EXPECT_EQ(figure(l, 6), QStringList({"0,00", "0", ""}))
        << "period figures, not the stored ones";
    EXPECT_EQ(l.imptotw->text(), "20,30");
    // The pieces of all departments, 5 + 4, each line's quantity having been rounded before it was
    // added.
    EXPECT_EQ(l.impmedw->text(), "9");

    // Earlier days: typed day before month, four digits completed with the year.
    l.Option1->setValue(true);
    EXPECT_FALSE(l.data1w->isLocked());
    l.data1w->setText("1303");
    EXPECT_EQ(l.data1w->text(), "13/03/2026");
    // Widening the period to the 13th adds yesterday's 4,00 from movimenti and 6,00 from venmo,
    // which shows that earlier days are read from both journals too.
    EXPECT_EQ(figure(l, 5), QStringList({"10,00", "2", "5,00"}));
    EXPECT_EQ(l.imptotw->text(), "30,30");
    l.data2w->setText("13/03/2026");
    EXPECT_EQ(figure(l, 4), QStringList({"0,00", "0", ""}));
    EXPECT_EQ(l.imptotw->text(), "10,00");

    // A date that does not read as one leaves the figures and, on Enter, says so.
    l.data2w->setText("31/02/2026");
    EXPECT_EQ(l.imptotw->text(), "10,00");
    testing::ModalHelper dialoghi;
    // The reply is queued before the key press: the dialog is modal and has to be answered while
    // the press is still being handled.
    dialoghi.press("OK");
    QTest::keyClick(l.data2w, Qt::Key_Return);
    dialoghi.verify();
    ASSERT_EQ(dialoghi.seen().size(), 1);
    EXPECT_EQ(dialoghi.seen()[0].texts.value(0),
              "ATTENZIONE!!! Data non valida: scrivere giorno/mese/anno (14/03/2026)...");

    // Choosing Option2 again puts today's date back over the unreadable one, and the figures
    // follow without another key.
    l.Option2->setValue(true);
    EXPECT_EQ(l.data2w->text(), "14/03/2026");
    EXPECT_EQ(l.imptotw->text(), "20,30");
}

// A code is accepted only as a whole number from 1 to 32767 that no department has yet. After
// every refusal the same detail stays open, which is why the loop can go on typing into it.
TEST_F(RepartiTest, TheDetailProposesTheNextCodeAndRefusesBadOrTakenCodes) {
    ali04& l = lista();
    premi(l.tasto("Command1"), QStringList());
    EXPECT_FALSE(forms::formCaricato<ali04>());
    ali04a& d = forms::schermo<ali04a>();
    EXPECT_EQ(d.caption(), "Inserimento reparto");
    // The demo departments run from 1 to 6, so the next one is 7.
    EXPECT_EQ(d.codw->text(), "7");
    EXPECT_FALSE(d.opt1->value());
    EXPECT_FALSE(d.opt2->value());

    const QString fuoriIntervallo = "ATTENZIONE!!! Il codice deve essere un numero intero da 1 a "
                                    "32767...";
    for (const char* codice : {"0", "-3", "abc", "3a", "32768", "1.5", ""}) {
        d.codw->setText(codice);
        EXPECT_EQ(premi(d.Command1, {"OK"}), QStringList({fuoriIntervallo})) << codice;
    }
    d.codw->setText("3");
    d.descw->setText("DOPPIONE");
    EXPECT_EQ(premi(d.Command1, {"OK"}),
              QStringList({"ATTENZIONE!!! Esiste già un reparto con il codice 3: il reparto non "
                           "è stato salvato..."}));
    EXPECT_EQ(valore("SELECT descrizione FROM reparti WHERE reparto = 3"), "ALIMENTARI");

    // Surrounding spaces are dropped from the code, and the highest code allowed is used on
    // purpose for the last check of this test. The price is typed the Italian way, with a point
    // for thousands and a comma for decimals, and must be stored as 1250.
    d.codw->setText(" 32767 ");
    d.descw->setText("L'ULTIMO \"REPARTO\"");
    d.przw->setText("1.250,00");
    d.ivaw->setBoundText("22");
    EXPECT_EQ(d.ivaw->text(), "IVA 22% ORDINARIA");
    d.notew->setText("riga 1\nriga 2");
    EXPECT_EQ(premi(d.Command1, {"OK"}), QStringList({"Operazione eseguita con successo..."}));
    // In SQL a NULL operand makes the whole concatenation NULL, so this also proves that all four
    // columns were filled. Neither margin option was chosen, and fmarg is stored as S.
    EXPECT_EQ(valore("SELECT descrizione || '|' || iva || '|' || fmarg || '|' || note FROM reparti "
                     "WHERE reparto = 32767"),
              "L'ULTIMO \"REPARTO\"|22|S|riga 1\nriga 2");
    EXPECT_EQ(db_->valore("SELECT prezzo FROM reparti WHERE reparto = 32767").reale(), 1250);
    EXPECT_EQ(valore("SELECT incasso || '|' || \"quantità\" FROM reparti WHERE reparto = 32767"),
              "0.0|0.0");

    ali04& dopo = forms::schermo<ali04>();
    EXPECT_TRUE(dopo.isVisible());
    // The detail opened this list, yet its caller is the menu again, as when it was first opened.
    EXPECT_EQ(forms::schermo<ali04>().chiamante(), &forms::schermo<mainA>());
    premi(dopo.tasto("Command1"), QStringList());
    // The proposal follows the highest code and does not look for gaps: with 1 to 6 and 32767
    // taken, 7 is free but the box stays empty.
    EXPECT_EQ(forms::schermo<ali04a>().codw->text(), "") << "no code beyond 32767 is proposed";
}

TEST_F(RepartiTest, AChangedDepartmentKeepsItsTakingsAndItsMarginOptions) {
    // Department 2 gets values the detail could easily spoil: a margin under option N, a missing
    // price, a VAT code without a rate, and takings that have no box on the detail.
    db_->exec("UPDATE reparti SET fmarg = 'N', marg = 2.5, prezzo = NULL, incasso = 80.5, "
              "\"quantità\" = 9, iva = '33' WHERE reparto = 2");
    ali04& l = lista();
    l.flex1->onClick(2);
    EXPECT_EQ(records::RigaCorrente.codrep, 2);
    premi(l.tasto("Command3"), QStringList());
    ali04a& d = forms::schermo<ali04a>();
    EXPECT_EQ(d.caption(), "Modifica reparto");
    EXPECT_TRUE(d.codw->isLocked());
    EXPECT_TRUE(d.opt2->value());
    EXPECT_FALSE(d.margw->isEnabled());
    // Loading a department with option N keeps its margin visible in the disabled box; only
    // choosing that option by hand empties it, as checked further down.
    EXPECT_EQ(d.margw->text(), "2,5");
    EXPECT_EQ(d.przw->text(), "");
    EXPECT_EQ(d.ivaw->text(), "") << "a VAT code of no rate shows nothing";
    d.descw->setText("DOLCI");
    premi(d.Command1, {"OK"});
    // Saving turns the missing price into 0 and the unknown VAT code 33 into an empty text. The
    // margin 2,5 survives although its box was disabled, and the takings are left as they were.
    EXPECT_EQ(valore("SELECT descrizione || '|' || fmarg || '|' || marg || '|' || prezzo || '|' || "
                     "iva || '|' || incasso || '|' || \"quantità\" FROM reparti WHERE reparto = 2"),
              "DOLCI|N|2.5|0.0||80.5|9.0");

    ali04& l2 = forms::schermo<ali04>();
    l2.flex1->onClick(2);
    premi(l2.tasto("Command3"), QStringList());
    ali04a& d2 = forms::schermo<ali04a>();
    d2.opt1->setValue(true);
    EXPECT_TRUE(d2.margw->isEnabled());
    d2.opt2->setValue(true);
    EXPECT_EQ(d2.margw->text(), "");
    premi(d2.Command2, QStringList()); // a loaded department leaves without a question
    EXPECT_TRUE(forms::schermo<ali04>().isVisible());
    // The margin was emptied only in the box; leaving by Command2 writes nothing, so the stored
    // 2,5 remains.
    EXPECT_EQ(valore("SELECT marg FROM reparti WHERE reparto = 2"), "2.5");
}

TEST_F(RepartiTest, ADepartmentOfArticlesIsNotDeletedAndAnEmptyOneIs) {
    // Moves the articles of department 6 to department 1, so that 6 can be deleted while 1 surely
    // has articles. Their number is read from the table after the move, because the refusal quotes
    // it.
    db_->exec("UPDATE codean SET codrep = 1 WHERE codrep = 6");
    const QString articoli = valore("SELECT count(*) FROM codean WHERE codrep = 1");
    ali04& l = lista();
    EXPECT_EQ(premi(l.tasto("Command4"), {"OK"}),
              QStringList({"Prima devi selezionare un reparto..."}));
    l.flex1->onClick(1);
    // The question comes first and the check for articles only after Yes, so a refused deletion
    // shows two dialogs.
    EXPECT_EQ(premi(l.tasto("Command4"), {"Yes", "OK"}),
              QStringList({"Sei sicuro di voler eliminare il reparto selezionato?",
                           "ATTENZIONE!!! Il reparto selezionato è usato da " + articoli +
                               " articoli: non può essere eliminato..."}));
    EXPECT_EQ(valore("SELECT count(*) FROM reparti WHERE reparto = 1"), "1");
    l.flex1->onClick(6);
    premi(l.tasto("Command4"), {"Yes"});
    EXPECT_EQ(chiavi(l), QStringList({"1", "2", "3", "4", "5"}));
    // Deleting does not clear the choice, so Command3 tries to load a department that is gone.
    // That failed load is what resets the code to 0.
    EXPECT_EQ(records::RigaCorrente.codrep, 6);
    EXPECT_EQ(premi(l.tasto("Command3"), {"OK"}),
              QStringList({"ATTENZIONE!!! Errore nel caricamento..."}));
    EXPECT_EQ(records::RigaCorrente.codrep, 0);
}

TEST_F(RepartiTest, KeysFollowTheRightsAndFailClosed) {
    operatoreCon(7, {"reparti", "reparti_stampa"});
    // The screens are loaded here without the home screen or the menu, so the database path is set
    // by hand.
    records::PercorsiCassa.dbDati = installazione_.percorsoDatabase();
    struct Caso {
        int operatore;
        bool nuovo, cancella, stampa;
    };
    for (const Caso c :
         {Caso{1, true, true, true}, Caso{7, false, false, true}, Caso{9, false, false, false}}) {
        comeOperatore(c.operatore, "OPERATORE");
        ali04& l = forms::schermo<ali04>();
        l.load();
        EXPECT_EQ(l.tasto("Command1")->isEnabled(), c.nuovo) << c.operatore;
        EXPECT_EQ(l.tasto("Command4")->isEnabled(), c.cancella) << c.operatore;
        EXPECT_EQ(l.tasto("Command5")->isEnabled(), c.stampa) << c.operatore;
        EXPECT_TRUE(l.tasto("Command3")->isEnabled());
        EXPECT_TRUE(l.tasto("Command2")->isEnabled());
        // A chosen department makes the detail load for editing; saving is then allowed to the
        // same operators who may add a department.
        records::RigaCorrente.codrep = 2;
        ali04a& d = forms::schermo<ali04a>();
        d.load();
        EXPECT_EQ(d.Command1->isEnabled(), c.nuovo);
        EXPECT_TRUE(d.Command2->isEnabled());
        // Both screens are unloaded so that the next operator's rights are applied by a fresh
        // load.
        d.unload();
        l.unload();
    }
}

class StampaRepartiTest : public RepartiTest {
protected:
    // The base set-up must run first, since it provides db_. Two departments remain, one with
    // takings and one whose name contains double quotes, to match what report() writes out by
    // hand.
    void SetUp() override {
        RepartiTest::SetUp();
        db_->exec("DELETE FROM reparti WHERE reparto > 2");
        db_->exec("UPDATE reparti SET incasso = 1234.5, \"quantità\" = 2.5 WHERE reparto = 1");
        db_->exec("UPDATE reparti SET descrizione = 'PASTICCERIA \"FINE\"' WHERE reparto = 2");
    }

    // The document as the report builder makes it from the stored totals.
    printing::ReportReparti report() {
        // Amounts are whole cents here: the stored 1234.5 becomes 123450. The figures are written
        // out rather than read back, so a wrong reading by the screen shows up as a difference.
        printing::ReportReparti r;
        r.azienda = azienda();
        r.reparti = {{1, "BAR", "10", 123450, 2.5}, {2, "PASTICCERIA \"FINE\"", "10", 0, 0.0}};
        return r;
    }

    std::optional<printing::DatiAzienda> azienda() {
        db::Query q(*db_, "SELECT dscutente, indirizzo, telefono1, \"località\", pr, piva "
                          "FROM utenti WHERE codutente = 1");
        if (!q.next())
            return std::nullopt;
        // The values fill the structure by position, so the order of the columns in the query must
        // stay that of its fields.
        return printing::DatiAzienda{q.valore(0).testo(), q.valore(1).testo(), q.valore(2).testo(),
                                     q.valore(3).testo(), q.valore(4).testo(), q.valore(5).testo()};
    }

    QStringList stampa(ali04& l, const QStringList& risposte) {
        return premi(l.tasto("Command5"), risposte);
    }
};

TEST_F(StampaRepartiTest, TheCustomSerialPrinterGetsTheReportAndSuccessFollowsTheSend) {
    TestPrinter stampante;
    ASSERT_TRUE(stampante.pronta()) << stampante.errore().toStdString();
    stampante.installaComePorta(3);
    ali04& l = lista(); // the home screen beneath has read the till's settings
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    records::ImpostazioniCassa.portaStampante = 3;
    l.Option1->setValue(true);
    l.data1w->setText("01/01/2020"); // the period plays no part in the report
    EXPECT_EQ(stampa(l, {"No"}),
              QStringList({"Sei sicuro di voler stampare il totale dei registri?"}));
    EXPECT_TRUE(stampante.ricevuti().isEmpty());
    EXPECT_EQ(stampa(l, {"Yes", "OK"}),
              QStringList({"Sei sicuro di voler stampare il totale dei registri?",
                           "Stampa effettuata con successo..."}));
    // The expected bytes come from the same builder the report goes through, so the two literal
    // checks below pin the format itself: quotes inside a name become spaces, since quotes enclose
    // the text, and 123450 cents print as 1.234,50.
    const QByteArray documento = printing::documentoRepartiXONXOFFc(report()).join();
    // The bytes may arrive after the click has returned, so the test waits for the full length
    // before comparing.
    ASSERT_TRUE(stampante.attendiByte(documento.size()));
    EXPECT_EQ(stampante.ricevuti(), documento);
    EXPECT_TRUE(documento.contains("\"PASTICCERIA  FINE \"@"));
    EXPECT_TRUE(documento.contains("Tot.Incasso: 1.234,50"));

    // A port that is not there: the cause, never the success.
    records::ImpostazioniCassa.portaStampante = 8;
    system::scriviConf("serial/COM8", installazione_.cartella() + "/nessuna-porta");
    const QStringList detti = stampa(l, {"Yes", "OK"});
    // The size is asserted because the next check indexes the second text. Only the start of that
    // text is compared, as the cause after it comes from the failed opening.
    ASSERT_EQ(detti.size(), 2);
    EXPECT_TRUE(detti[1].startsWith("ATTENZIONE!!! Stampa non riuscita: "))
        << detti[1].toStdString();
}

TEST_F(StampaRepartiTest, TheAxonCommandFileTakesTheReport) {
    ali04& l = lista();
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::axon;
    EXPECT_EQ(stampa(l, {"Yes", "OK"}).value(1), "Stampa effettuata con successo...");
    QFile file(records::PercorsiCassa.fileAxon);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray atteso;
    // Each record ends with a carriage return and line feed, the last one included; the whole file
    // is compared, so leftovers or a missing ending would fail.
    for (const printing::axon::Record& r : printing::documentoRepartiAXON(report()))
        atteso += r.byte() + "\r\n";
    EXPECT_EQ(file.readAll(), atteso);
}

TEST_F(StampaRepartiTest, PrinterTypesWithoutTheReportSaySoAndAnEmptyTableAsksNothing) {
    for (const records::TipoPorta tipo :
         {records::TipoPorta::epsonFp81, records::TipoPorta::xonxoff}) {
        ali04& l = lista();
        // Set after lista(), because showing the home screen reads the till's settings and would
        // replace the type.
        records::ImpostazioniCassa.tipoporta = tipo;
        EXPECT_EQ(stampa(l, {"Yes", "OK"}),
                  QStringList({"Sei sicuro di voler stampare il totale dei registri?",
                               "La stampante configurata non stampa il report dei reparti. Nulla "
                               "è stato stampato..."}))
            << tipo;
        l.unload();
        forms::schermo<mainA>().unload();
    }
    db_->exec("UPDATE codean SET codrep = NULL");
    db_->exec("DELETE FROM reparti");
    ali04& vuota = lista();
    // The empty table is noticed before the confirmation, so the warning is the only dialog.
    EXPECT_EQ(stampa(vuota, {"OK"}),
              QStringList({"ATTENZIONE!!! Non ci sono reparti da stampare..."}));
}

} // namespace
} // namespace orvella::test
