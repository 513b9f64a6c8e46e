// The operator list ope01 on the real widgets: the columns and the four home
// rights as SI/NO, the two searches (a choice kept, no colours, Enter going
// nowhere), VEDI and CANCELLA with their refusals, and the counters report on
// every printer type, the success only after a good send.

#include "core/db/query.h"
#include "operators_fixture.h"
#include "platform/system/config.h"
#include "printing/axon/axon_records.h"
#include "printing/register_reports.h"
#include "screens/shared/archive_look.h"
#include "support/printer_type_text.h"
#include "support/test_printer.h"

#include <QApplication>
#include <QFile>

namespace orvella::test {
namespace {

// Adds two operators to the supervisor and the cashier. Codes 5 and 12 tell number order from text
// order, where 12 would come before 2, and their names come in the opposite order to their codes.
class ListaOperatoriTest : public OperatoriTest {
protected:
    void SetUp() override {
        OperatoriTest::SetUp();
        // BRUNO carries one of each value the grid must tell apart: 1, 0, 2 and Null.
        db_->exec(
            "INSERT INTO commessi (codcommesso, dsccommesso, archivi, test_cassa, vendita, "
            "chiusura_fiscale) VALUES (5, 'BRUNO', 1, 0, 2, NULL), (12, 'ANNA', 0, 1, 1, '1')");
    }
};

TEST_F(ListaOperatoriTest, ListsEveryOperatorByCodeWithTheHomeRightsAndNoPassword) {
    ope01& l = lista();
    EXPECT_EQ(l.caption(), "Gestione Operatori");
    EXPECT_EQ(l.Label1->caption(), "GESTIONE OPERATORI");
    // Row 0 is the heading. The whole row is compared, so an extra column, such as a password,
    // would fail here.
    EXPECT_EQ(riga(l, 0), QStringList({"Codice", "Operatore", "Archivi", "Test_Cassa",
                                       "Chiusura_Fiscale", "Vendita"}));
    EXPECT_EQ(chiavi(l), QStringList({"1", "2", "5", "12"}));
    EXPECT_EQ(riga(l, 1), QStringList({"1", "SUPERVISORE", "SI", "SI", "SI", "SI"}));
    EXPECT_EQ(riga(l, 3), QStringList({"5", "BRUNO", "SI", "NO", "NO", "NO"}))
        << "only the value 1 shows SI: 2 and an empty one show NO";
    EXPECT_EQ(riga(l, 4), QStringList({"12", "ANNA", "NO", "SI", "SI", "SI"}));
    // 0 stands for no choice, which is what a freshly opened list must have.
    EXPECT_EQ(records::SelezioneCorrente.operatoreScelto, 0);
    premi(l.tasto("Command5"), QStringList()); // ESCI
    EXPECT_FALSE(forms::formCaricato<ope01>());
    EXPECT_TRUE(forms::schermo<mainA>().isVisible()) << "back to the archives menu";
}

TEST_F(ListaOperatoriTest, SearchesKeepTheChoiceAndTheColoursAndEnterGoesNowhere) {
    ope01& l = lista();
    mostraAttivo(l);
    forms::TextBox* codcw = l.casella("codcw");
    forms::TextBox* ricw = l.casella("ricw");
    // Row 3 holds code 5 while the list is in code order; the searches below move that row.
    l.flex1->onClick(3); // BRUNO
    EXPECT_EQ(records::SelezioneCorrente.operatoreScelto, 5);
    // The search lists the codes from the typed number on, not those that contain it: 6 leaves 12,
    // and 99 leaves nothing. "2,5" drops operator 2, so it is not cut down to 2. Text that is not
    // a number as a whole gives the full list and does not become part of the query.
    const struct {
        QString digitato;
        QStringList attesi;
    } perCodice[] = {{"5", {"5", "12"}},
                     {"12abc", {"1", "2", "5", "12"}},
                     {"6", {"12"}},
                     {"2,5", {"5", "12"}},
                     {"", {"1", "2", "5", "12"}},
                     {"1 OR 1=1", {"1", "2", "5", "12"}},
                     {"99", {}}};
    for (const auto& c : perCodice) {
        codcw->setText(c.digitato);
        EXPECT_EQ(chiavi(l), c.attesi) << c.digitato.toStdString();
    }
    // The 99 still in the code box would leave no rows, so the three found show that the name
    // search works alone. ANNA comes before "b" and drops out.
    digita(ricw, "b");
    EXPECT_EQ(chiavi(l), QStringList({"5", "2", "1"})) << "from the name on, by name, any case";
    EXPECT_EQ(codcw->text(), "99") << "the other box keeps its text";
    // A quote mark sorts before the letters, so all the names follow it; it must be taken as plain
    // text and not break the query.
    ricw->setText("\"");
    EXPECT_EQ(chiavi(l), QStringList({"12", "5", "2", "1"}));
    ricw->clear();
    EXPECT_EQ(chiavi(l), QStringList({"12", "5", "2", "1"}));
    // The choice is the operator's code and not a grid row, so it holds although BRUNO now stands
    // on another row.
    EXPECT_EQ(records::SelezioneCorrente.operatoreScelto, 5) << "searches keep the choice";

    // Both boxes keep the search colour with the focus in them, and the focus must stay put on
    // Enter.
    for (forms::TextBox* b : {codcw, ricw}) {
        b->setFocus();
        EXPECT_EQ(b->backColor(), coloreRicerca) << "no focus colour";
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), b) << "Enter moves no focus";
    }
}

TEST_F(ListaOperatoriTest, VediAndCancellaSayWhatIsMissingAndRefuseTheProtectedOperators) {
    ope01& l = lista();
    // The texts are compared to the letter: VEDI says "Prima devi" and CANCELLA "Devi prima".
    EXPECT_EQ(premi(l.tasto("Command3"), {"OK"}),
              QStringList({"ATTENZIONE!!! Prima devi selezionare un operatore..."}));
    {
        // A double click on the grid is not a button that premi can press, so the dialog is
        // handled here, and the block ends the helper before the next one is needed.
        testing::ModalHelper dialoghi;
        dialoghi.press("OK");
        l.flex1->onDblClick(0);
        dialoghi.verify();
        // Stops here if no dialog came, since the next check reads the first entry.
        ASSERT_EQ(dialoghi.seen().size(), 1) << "a double click with nothing chosen is VEDI";
        EXPECT_EQ(dialoghi.seen()[0].texts.value(0),
                  "ATTENZIONE!!! Prima devi selezionare un operatore...");
        EXPECT_FALSE(forms::formCaricato<ope02>());
    }
    EXPECT_EQ(premi(l.tasto("Command2"), {"OK"}),
              QStringList({"ATTENZIONE!!! Devi prima selezionare un operatore..."}));

    const QString domanda = "Sei sicuro di voler eliminare l'operatore selezionato?";
    // The question comes before the refusal, so the supervisor's protection shows just after Yes.
    l.flex1->onClick(1);
    EXPECT_EQ(premi(l.tasto("Command2"), {"Yes", "OK"}),
              QStringList({domanda, "ATTENZIONE!!! Il supervisore (operatore 1) non può essere "
                                    "eliminato..."}));
    l.flex1->onClick(3);
    EXPECT_EQ(premi(l.tasto("Command2"), {"No"}), QStringList({domanda}));
    EXPECT_EQ(chiavi(l), QStringList({"1", "2", "5", "12"}));
    EXPECT_EQ(premi(l.tasto("Command2"), {"Yes"}), QStringList({domanda}));
    EXPECT_EQ(chiavi(l), QStringList({"1", "2", "12"}));
    // The choice now points at a deleted row. VEDI finds nothing under 5, answers with a message,
    // opens an empty screen with the code unlocked, and sets the choice back to 0.
    EXPECT_EQ(records::SelezioneCorrente.operatoreScelto, 5) << "the deleted one stays chosen";
    premi(l.tasto("Command3"), {"OK"});
    ope02& d = forms::schermo<ope02>();
    EXPECT_EQ(d.codw->text(), "") << "it has gone: the screen works as for a new operator";
    EXPECT_FALSE(d.codw->isLocked());
    EXPECT_EQ(records::SelezioneCorrente.operatoreScelto, 0);
    premi(d.Command2, QStringList());

    // The operator logged in: operator 12 with the rights of the list.
    operatoreCon(20, {"archivi", "operatori", "operatori_cancella"});
    // Both screens are still loaded from the first operator; unloading them lets lista(20) open
    // them anew for the one logged in.
    forms::schermo<ope01>().unload();
    forms::schermo<mainA>().unload();
    ope01& sua = lista(20);
    // With 5 deleted the rows are 1, 2, 12 and 20, so row 4 is the operator logged in.
    sua.flex1->onClick(4);
    EXPECT_EQ(records::SelezioneCorrente.operatoreScelto, 20);
    EXPECT_EQ(premi(sua.tasto("Command2"), {"Yes", "OK"}),
              QStringList({domanda, "ATTENZIONE!!! Non puoi eliminare l'operatore con cui sei "
                                    "entrato in cassa..."}));
    EXPECT_EQ(valore("SELECT count(*) FROM commessi WHERE codcommesso IN (1, 20)"), "2");
}

// ---------------------------------------------------------------- STAMPA

class StampaOperatoriTest : public OperatoriTest {
protected:
    void SetUp() override {
        OperatoriTest::SetUp();
        // An amount with cents and a count above a thousand, so that the printed text shows both
        // the decimals and the thousands separator.
        db_->exec("UPDATE commessi SET tot_incasso = 1234.5, tot_scontrini = 1200, "
                  "tot_scontrini_annullati = 3 WHERE codcommesso = 2");
        // A name with both kinds of quote, and a Null total that the report must keep apart from
        // zero.
        db_->exec("UPDATE commessi SET dsccommesso = 'GIO'' \"IL BARISTA\"', tot_incasso = NULL "
                  "WHERE codcommesso = 1");
    }

    // The document as the builder makes it from the stored counters.
    printing::ReportOperatori report() {
        // The order of the columns is the order of the fields in DatiAzienda, which is filled by
        // position; change one and the other must follow.
        db::Query q(*db_, "SELECT dscutente, indirizzo, telefono1, \"località\", pr, piva "
                          "FROM utenti WHERE codutente = 1");
        EXPECT_TRUE(q.next());
        printing::ReportOperatori r;
        r.azienda =
            printing::DatiAzienda{q.valore(0).testo(), q.valore(1).testo(), q.valore(2).testo(),
                                  q.valore(3).testo(), q.valore(4).testo(), q.valore(5).testo()};
        // Written out by hand and not read back, so a wrong reading by the screen cannot repeat
        // itself here. 1234.5 becomes 123450 cents, and the Null total becomes an empty value
        // while the two counts are 0.
        r.operatori = {{1, "GIO' \"IL BARISTA\"", std::nullopt, 0.0, 0.0},
                       {2, "CASSIERE", 123450, 1200.0, 3.0}};
        return r;
    }

    static QStringList stampa(ope01& l, const QStringList& risposte) {
        return premi(l.tasto("Command4"), risposte);
    }

    const QString domanda = "Sei sicuro di voler stampare i report degli operatori?";
    const QString riuscita = "Stampa effettuata con successo...";
};

TEST_F(StampaOperatoriTest, TheCustomSerialPrinterGetsTheReportAndSuccessFollowsTheSend) {
    TestPrinter stampante;
    ASSERT_TRUE(stampante.pronta()) << stampante.errore().toStdString();
    // The number must match portaStampante below, which is how the screen's output reaches this
    // printer.
    stampante.installaComePorta(3);
    ope01& l = lista();
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    records::ImpostazioniCassa.portaStampante = 3;
    // No ends it at the question: no second message and not a byte sent.
    EXPECT_EQ(stampa(l, {"No"}), QStringList({domanda}));
    EXPECT_TRUE(stampante.ricevuti().isEmpty());
    EXPECT_EQ(stampa(l, {"Yes", "OK"}), QStringList({domanda, riuscita}));
    const QByteArray documento = printing::documentoOperatoriXONXOFFc(report()).join();
    // The bytes may still be on their way when the dialog closes, so the comparison waits for the
    // full length.
    ASSERT_TRUE(stampante.attendiByte(documento.size()));
    EXPECT_EQ(stampante.ricevuti(), documento);
    // The expected bytes come from the same builder as the report, so these two literal texts
    // check what the builder itself writes.
    EXPECT_TRUE(documento.contains("Tot.Incasso: 1.234,50"));
    EXPECT_TRUE(documento.contains("Tot.Scontrini: 1.200"));

    // A port that is not there: the cause, never the success.
    records::ImpostazioniCassa.portaStampante = 8;
    // Ties COM8 to a path that does not exist in the installation folder, so opening the port must
    // fail.
    system::scriviConf("serial/COM8", installazione_.cartella() + "/nessuna-porta");
    const QStringList detti = stampa(l, {"Yes", "OK"});
    // Stops here unless both texts came, since the next check reads the second one.
    ASSERT_EQ(detti.size(), 2);
    EXPECT_TRUE(detti[1].startsWith("ATTENZIONE!!! Stampa non riuscita: "))
        << detti[1].toStdString();
    EXPECT_EQ(valore("SELECT tot_scontrini FROM commessi WHERE codcommesso = 2"), "1200")
        << "printing changes no counter";
}

TEST_F(StampaOperatoriTest, TheAxonCommandFileTakesTheReport) {
    ope01& l = lista();
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::axon;
    EXPECT_EQ(stampa(l, {"Yes", "OK"}), QStringList({domanda, riuscita}));
    QFile file(records::PercorsiCassa.fileAxon);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each record in the file ends with a carriage return and a line feed, the last one included.
    QByteArray atteso;
    for (const printing::axon::Record& r : printing::documentoOperatoriAXON(report()))
        atteso += r.byte() + "\r\n";
    EXPECT_EQ(file.readAll(), atteso);
    EXPECT_TRUE(atteso.contains("7/1/1/Cod.Operatore: 2 \r\n"));
}

TEST_F(StampaOperatoriTest, PrinterTypesWithoutTheReportSaySoAndSendNothing) {
    // A working printer on the configured port, so its silence below comes from the refusal and
    // not from a port that could not be reached.
    TestPrinter stampante;
    ASSERT_TRUE(stampante.pronta()) << stampante.errore().toStdString();
    stampante.installaComePorta(3);
    for (const records::TipoPorta tipo :
         {records::TipoPorta::epsonFp81, records::TipoPorta::xonxoff}) {
        ope01& l = lista();
        records::ImpostazioniCassa.tipoporta = tipo;
        records::ImpostazioniCassa.portaStampante = 3;
        EXPECT_EQ(stampa(l, {"Yes", "OK"}),
                  QStringList({domanda, "La stampante configurata non stampa il report degli "
                                        "operatori. Nulla è stato stampato..."}))
            << tipo;
        // The list and the menu are closed so that the next printer type starts from newly opened
        // screens.
        l.unload();
        forms::schermo<mainA>().unload();
    }
    // Gives stray bytes time to arrive; without the wait an empty buffer would prove little.
    QTest::qWait(50);
    EXPECT_TRUE(stampante.ricevuti().isEmpty());
}

} // namespace
} // namespace orvella::test
