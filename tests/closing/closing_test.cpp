// The close of a receipt on the real sales screen and database: the lines of
// each payment, the postings and the next receipt; the refusals, which write
// nothing; a database failure in the middle, which leaves the receipt open as
// it was; the print on the serial test printer and a print that cannot be
// sent (a printer holding XOFF: full_sale_test.cpp). Sale lines are written
// through movim.

#include "closing/till_totals.h"
#include "closing_fixture.h"
#include "core/format/format.h"
#include "printing/customer_display.h"
#include "support/log_reader.h"
#include "support/modal_helper.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"
#include "support/wait_until.h"

#include <functional>
#include <sqlite3.h>

namespace orvella::test {
namespace {

using testing::ModalHelper;

// The panel's amounts as the tender keys leave them (cents).
struct Importi {
    // Each amount defaults to 0, which stands for a payment key that was not used, so a case names
    // just the amounts it needs. Named initialisers must follow the order of the fields here:
    // bancomat before tickets, tickets before contanti.
    std::int64_t bancomat = 0, carte = 0, tickets = 0, rientro = 0, contanti = 0;
};

// Shared ground for the closing tests. A test opens the sales screen with apri, writes lines with
// scrivi, sets the payment with paga, presses a closing key, and then compares the screen, the
// current-receipt record and the database rows. The derived fixtures add a printer and then a
// short lock wait.
class Chiusura : public SalesTest {
protected:
    // The base set-up runs first, because the connection is asked from what it prepares.
    void SetUp() override {
        SalesTest::SetUp();
        db_ = database();
    }
    // A receipt of `totale` cents: one article of department 1 (or, below 0,
    // a deposit voucher), written through movim.
    ven02c& scontrinoDa(std::int64_t totale) {
        // A total of 0 still writes an article line, at price 0, so the refusal of a zero total is
        // tested on a receipt that has a line and not on an empty one.
        ven02c& s = apri();
        if (totale < 0)
            scrivi(s, {records::TipoRecord::rigaAcconto, "9000000000100", "BUONO", totale, 1, 3});
        else
            scrivi(s, articolo(1, totale));
        return s;
    }
    // Puts the amounts straight into the captions of the payment keys, where the close finds what
    // was tendered. No tender key is pressed, so restow is not worked out here: any change seen
    // after a close was computed by the close itself.
    void paga(ven02c& s, const Importi& i) {
        const std::pair<forms::MyCommandButton*, std::int64_t> importi[] = {
            {s.bancow, i.bancomat},
            {s.cartew, i.carte},
            {s.ticketw, i.tickets},
            {s.riticketw, i.rientro},
            {s.contaw, i.contanti}};
        // An amount of 0 gives an empty caption, not "0,00". With an empty Importi all five
        // captions are blank, which is how the "nothing tendered" cases reach the close.
        for (const auto& [k, c] : importi)
            k->setCaption(c ? format::testoImporto(c) : QString());
    }
    // Reads the shared record of the current receipt, which moves on when a close succeeds. A test
    // that needs the number of the receipt it closes must keep it before pressing the key.
    int bnumer() const { return records::ScontrinoCorrente.bnumer; }

    // The connection through which the tests read back what the screen wrote and through which
    // they prepare rows. ChiusuraBloccata replaces it with one that waits less for a lock.
    std::shared_ptr<db::Database> db_;
};

// Runs eight payments one after the other on the same database. The receipts are not deleted
// between cases, so the numbers keep rising and the till's totals add up over all of them, which
// the last check compares with totals computed from the journal.
TEST_F(Chiusura, EachPaymentWritesItsLinesClosesTheReceiptAndStartsTheNext) {
    struct Caso {
        const char* caso;
        std::int64_t totale;
        Importi importi;
        const char* righe; // the closing lines
        const char* resto; // rw afterwards
    } casi[] = {
        {"nothing tendered: notes and coins of the total", 1250, {}, "13:1250 17:1250", ""},
        {"cash with change", 1250, {.contanti = 2000}, "13:1250 17:2000 18:750", "7,50"},
        {"tickets above the total", 1000, {.tickets = 1200}, "13:1000 14:1000 23:200", ""},
        {"tickets above the total with cash",
         1000,
         {.tickets = 1200, .contanti = 500},
         "13:1000 14:1200 17:500 18:700",
         "7,00"},
        {"tickets above the total and a debit card: the change shown is recorded",
         1000,
         {.bancomat = 300, .tickets = 1200},
         "13:1000 14:1000 23:200 16:300 18:300",
         "3,00"},
        {"returned tickets", 1000, {.rientro = 1200}, "13:1000 24:1200 23:200 14:1000", ""},
        {"returned tickets and cash",
         1000,
         {.rientro = 800, .contanti = 200},
         "13:1000 24:800 14:800 17:200",
         ""},
        {"cards and cash",
         3000,
         {.bancomat = 1000, .carte = 1500, .contanti = 500},
         "13:3000 15:1500 16:1000 17:500",
         ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = scontrinoDa(c.totale);
        // Kept before the click, since afterwards bnumer() already gives the next receipt.
        const int numero = bnumer();
        paga(s, c.importi);
        s.stampa->click();

        // The flag limits the text to the closing lines, so the sale line written by scontrinoDa
        // does not appear in it.
        EXPECT_EQ(righeComeTesto(*db_, numero, true), c.righe);
        EXPECT_EQ(db_->valore("SELECT count(*) FROM movimenti WHERE bnumer = ? AND bflag3 <> 'S'",
                              {numero})
                      .intero(),
                  0)
            << "every line closed";
        // The change has to outlive the clearing of the panel, so that the cashier can still read
        // it on the next receipt: 20,00 given for 12,50 leaves "7,50" here. Without change the
        // field is empty.
        EXPECT_EQ(s.rw->text(), c.resto);
        EXPECT_EQ(bnumer(), numero + 1) << "the next receipt";
        EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
        EXPECT_EQ(records::ScontrinoCorrente.ultimoScontrino, numero);
        EXPECT_EQ(db_->valore("SELECT statoscontrino FROM utenti").testo(), "C");
        EXPECT_EQ(
            s.caption(),
            QStringLiteral("Gestione Vendite - Numero %1 del 14/03/2026 - Operatore: CASSIERE")
                .arg(numero + 1));
        // An amount left in one of these captions would count as tendered on the next receipt.
        for (forms::MyCommandButton* k :
             {s.bancow, s.cartew, s.ticketw, s.riticketw, s.contaw, s.restow})
            EXPECT_TRUE(k->caption().isEmpty()) << k->objectName().toStdString();
        EXPECT_EQ(s.tot2w->caption(), "0,00");
        EXPECT_TRUE(s.home->isVisible());
        EXPECT_EQ(s.focusWidget(), s.eanw);
        // The screen is closed and reopened for each case, while the rows stay in the database for
        // the comparison of the totals after the loop.
        chiudi();
    }
    // The till's row holds the journal's totals.
    EXPECT_EQ(db_->valore("SELECT saldo FROM totali WHERE nrcassa = 1").centesimi(),
              closing::calcolaTotaliDalGiornale(*db_, 2026, 1).saldo());
}

// Follows one cash close into the tables it updates. The receipt is 2 x 8,90 + 6,10 - 1,00 =
// 22,90, and the discount makes it possible to tell figures taken before it from figures taken
// after it.
TEST_F(Chiusura, TheCloseCarriesItsPostings) {
    // A card holder with 150 points; 22,90 on a Saturday: 2 points doubled.
    ven02c& s = apri();
    // Set before the first line is written, because the card is expected on the three lines of the
    // sale as well as on the two the close adds.
    s.inCorso.tesseraScontrino = QStringLiteral("0401000000012");
    scrivi(s, {records::TipoRecord::rigaArticolo, "8001234000035", "OLIO", 890, 2, 3});
    scrivi(s, {records::TipoRecord::rigaReparto, "2", "PASTICCERIA", 610, 1, 2});
    scrivi(s, {records::TipoRecord::rigaScontoValore, "SCONTO €", "SCONTO IN VALORE", -100, 1, 1},
           true);
    const int numero = bnumer();
    EXPECT_EQ(s.totcow->text(), "22,90");
    // Starting values other than zero show that the close adds to the operator's counters and does
    // not overwrite them: 3 receipts become 4, and 50 + 22,90 gives 72.9.
    db_->exec("UPDATE commessi SET tot_scontrini = 3, tot_incasso = 50 WHERE codcommesso = 2");

    // This key closes in cash for the exact total without going through the payment panel, so
    // nothing is put in the captions first.
    s.contw->click();

    EXPECT_EQ(db_->valore("SELECT count(*) FROM movimenti WHERE bnumer = ?"
                          " AND tessera = '0401000000012'",
                          {numero})
                  .intero(),
              5)
        << "the card on every line";
    // 150 points plus the 4 earned here. The same 4 must also be left in puntiScontrino, which the
    // next check reads after the close.
    EXPECT_EQ(db_->valore("SELECT puntisal FROM clienti WHERE codcliente = 1").reale(), 154);
    EXPECT_EQ(s.inCorso.puntiScontrino, 4);
    // The departments receive the value of their own lines, 2 x 890 = 1780 and 610. Together they
    // make 23,90, so the 1,00 taken off the subtotal is not deducted from them, while the operator
    // and the cash total get 22,90.
    EXPECT_EQ(db_->valore("SELECT incasso FROM reparti WHERE reparto = 3").centesimi(), 1780);
    EXPECT_EQ(db_->valore("SELECT incasso FROM reparti WHERE reparto = 2").centesimi(), 610);
    EXPECT_EQ(db_->valore("SELECT codrep || desrep FROM movimenti WHERE tiporecord = 5").testo(),
              "3ALIMENTARI");
    EXPECT_EQ(db_->valore("SELECT tot_scontrini || ' ' || tot_incasso FROM commessi"
                          " WHERE codcommesso = 2")
                  .testo(),
              "4 72.9");
    EXPECT_EQ(db_->valore("SELECT contanti FROM totali").centesimi(), 2290);
}

// A refusal still works out the difference between paid and due and shows it in restow: 5,00 paid
// on a total of -10,00 gives 15,00, and 12,49 paid on 12,50 gives -0,01. The journal, the receipt
// number and the open state must not move.
TEST_F(Chiusura, ARefusedCloseWritesNothingAndKeepsThePayment) {
    struct Caso {
        const char* caso;
        std::int64_t totale;
        Importi importi;
        const char* messaggio;
        const char* restow;
    } casi[] = {
        {"a total below 0",
         -1000,
         {.contanti = 500},
         "ATTENZIONE!!! Il totale dello scontrino non può essere inferiore a 0...",
         "15,00"},
        {"a total below 0, nothing tendered",
         -1000,
         {},
         "ATTENZIONE!!! Il totale dello scontrino non può essere inferiore a 0...",
         "10,00"},
        {"a total of 0 with nothing tendered",
         0,
         {},
         "ATTENZIONE!!! Il totale conto è nullo.",
         "0,00"},
        {"one cent short",
         1250,
         {.bancomat = 1000, .contanti = 249},
         "ATTENZIONE!!! Il totale pagamento è inferiore al totale scontrino...",
         "-0,01"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = scontrinoDa(c.totale);
        const int numero = bnumer();
        // Taken before the payment is set, so the comparison after the click covers the sale lines
        // as well as any closing line that might have been added.
        const std::string prima = righeComeTesto(*db_, numero);
        paga(s, c.importi);
        ModalHelper dialoghi;
        // The answer is prepared before the click because the message box opens while the click is
        // still being handled.
        dialoghi.press("OK");
        s.stampa->click();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        EXPECT_EQ(dialoghi.seen()[0].texts, QStringList{QString::fromUtf8(c.messaggio)});
        EXPECT_EQ(righeComeTesto(*db_, numero), prima);
        EXPECT_EQ(db_->valore("SELECT count(*) FROM movimenti WHERE bnumer = ? AND bflag3 = 'S'",
                              {numero})
                      .intero(),
                  0);
        EXPECT_EQ(bnumer(), numero);
        EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
        EXPECT_EQ(s.restow->caption(), c.restow);
        EXPECT_EQ(s.contaw->caption(), format::testoImporto(c.importi.contanti))
            << "an empty caption reads 0,00";
        // The refused receipt is still open in the database. Marking its rows 'S' after the screen
        // has gone makes them count as closed, so the next apri does not pick the receipt up
        // again.
        chiudi();
        db_->exec("UPDATE movimenti SET bflag3 = 'S'"); // the next case on a new receipt
    }
}

// The close writes several tables and must take effect as a whole or not at all. The failure is
// placed late, so that there is earlier work to undo, and then the cause is removed and the same
// receipt is closed from the same screen.
TEST_F(Chiusura, ADatabaseFailureInTheMiddleLeavesTheReceiptOpenAsItWas) {
    ven02c& s = apri();
    s.inCorso.tesseraScontrino = QStringLiteral("0401000000012");
    scrivi(s, {records::TipoRecord::rigaArticolo, "8001234000035", "OLIO", 890, 2, 3});
    const int numero = bnumer();
    // Whole columns are joined into one text, so a change to any customer counts, not just to the
    // holder of the card. The departments are recorded in the same way.
    const QString clientiPrima =
        db_->valore("SELECT group_concat(punticalc || puntisal) FROM clienti").testo();
    const auto repartiPrima = db_->valore("SELECT group_concat(incasso) FROM reparti").testo();
    // The operator's counters cannot be written: the close fails after its
    // lines, the card, the points and the departments.
    db_->exec("CREATE TRIGGER guasto BEFORE UPDATE ON commessi"
              " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    paga(s, {.contanti = 2000});
    s.restow->setCaption(QStringLiteral("2,20")); // the change, as the tender key shows it
    // A successful close overwrites this field with the change or empties it. The odd text shows
    // that the failed one did not touch it.
    s.rw->setText(QStringLiteral("x"));
    {
        ModalHelper dialoghi;
        dialoghi.press("OK");
        s.stampa->click();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        // The cashier reads a general sentence about the archive, while the words raised by the
        // trigger are looked for in the log.
        EXPECT_TRUE(dialoghi.seen()[0].texts.value(0).startsWith(
            "ATTENZIONE!!! Errore nell'archivio: l'archivio ha rifiutato il dato"));
        EXPECT_TRUE(test::testoRegistro().contains("disco pieno"))
            << "the database's words are logged";
    }
    EXPECT_EQ(righeComeTesto(*db_, numero), "3:1780") << "no closing line";
    EXPECT_EQ(db_->valore("SELECT count(*) FROM movimenti WHERE bflag3 = 'P'").intero(), 1);
    EXPECT_EQ(db_->valore("SELECT group_concat(punticalc || puntisal) FROM clienti").testo(),
              clientiPrima);
    EXPECT_EQ(db_->valore("SELECT group_concat(incasso) FROM reparti").testo(), repartiPrima);
    // No close has succeeded yet in this test, so a row here could come from nothing but the
    // failed one.
    EXPECT_EQ(db_->valore("SELECT count(*) FROM totali").intero(), 0) << "no totals written";
    EXPECT_EQ(bnumer(), numero);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    EXPECT_EQ(s.contaw->caption(), "20,00");
    EXPECT_EQ(s.restow->caption(), "2,20");
    EXPECT_EQ(s.rw->text(), "x");
    // Row 0 holds the headings and row 1 the single sale. A third row would be a closing line
    // shown although it was undone.
    EXPECT_EQ(s.flex1->rows(), 2) << "the grid shows the receipt as it is";
    EXPECT_EQ(s.inCorso.tesseraScontrino.testo(), "0401000000012");

    // Mended, the same receipt closes once, with its postings once.
    db_->exec("DROP TRIGGER guasto");
    // Nothing is typed again: the 20,00 still in contaw must be enough to close, giving 2000 -
    // 1780 = 220 of change.
    s.stampa->click();
    EXPECT_EQ(righeComeTesto(*db_, numero, true), "13:1780 17:2000 18:220");
    // 17,80 earns 1 point, doubled to 2, so 150 becomes 152. If the failed attempt had left its
    // points behind, this would read 154.
    EXPECT_EQ(db_->valore("SELECT puntisal FROM clienti WHERE codcliente = 1").reale(), 152);
    EXPECT_EQ(db_->valore("SELECT incasso FROM reparti WHERE reparto = 3").centesimi(), 1780);
    EXPECT_EQ(db_->valore("SELECT tot_scontrini FROM commessi WHERE codcommesso = 2").intero(), 1);
}

// Adds a serial test printer to the closing tests, so that the bytes sent by the till can be read
// back and compared with the journal.
class ChiusuraStampata : public Chiusura {
protected:
    void SetUp() override {
        Chiusura::SetUp();
        ASSERT_TRUE(stampante_.pronta()) << stampante_.errore().toStdString();
        // The port number installed here and the one in portaStampante have to agree, since the
        // till finds the test printer through that setting.
        stampante_.installaComePorta(2);
        records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
        records::ImpostazioniCassa.portaStampante = 2;
    }
    // Two articles rung up (12,08); what the display received is dropped.
    ven02c& dueArticoli() {
        ven02c& s = apri();
        // Counts the bytes that the two sales send to the customer display, which shares the line
        // with the printer. Waiting for exactly that many before emptying the buffer keeps late
        // display bytes out of the receipt examined afterwards.
        qsizetype display = 0;
        for (const Voce& v :
             {Voce{records::TipoRecord::rigaArticolo, "8001234000035", "OLIO", 890, 1, 3},
              Voce{records::TipoRecord::rigaArticolo, "8001234000042", "LATTE", 159, 2, 3}}) {
            scrivi(s, v);
            for (const QByteArray& c : printing::comandiDisplayXONXOFFc(
                     v.descrizione, sales::importoRiga(v.quantita, v.prezzo), 20))
                display += c.size();
        }
        // EXPECT and not ASSERT, because the fatal form cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(stampante_.attendiByte(display));
        stampante_.svuota();
        return s;
    }
    TestPrinter stampante_;
};

// Compares the two records of one close. 5,00 by debit card and 10,00 in cash are 1500 paid on
// 1208, so the printer must receive these two figures and the journal the change of 292.
TEST_F(ChiusuraStampata, TheFiscalReceiptMatchesTheJournal) {
    ven02c& s = dueArticoli();
    const int numero = bnumer();
    paga(s, {.bancomat = 500, .contanti = 1000});
    s.stampa->click();
    // The bytes arrive some time after the click, so the stream is parsed again until the first
    // receipt is complete. While there is none, value(0) gives a default one in place of an access
    // beyond the end of the list.
    ASSERT_TRUE(attendiFinche(
        [&] { return analizzaFlusso(stampante_.ricevuti()).scontrini.value(0).chiuso; }));
    const FlussoStampante f = analizzaFlusso(stampante_.ricevuti());
    EXPECT_TRUE(f.valido()) << f.errori.join("; ").toStdString();
    ASSERT_EQ(f.scontrini.size(), 1);
    EXPECT_EQ(f.scontrini[0].totale, 1208);
    EXPECT_EQ(f.scontrini[0].pagato, 1500);
    EXPECT_EQ(righeComeTesto(*db_, numero, true), "13:1208 16:500 17:1000 18:292");
}

// Printing comes after the close is stored, so a printer that cannot be reached costs the paper
// but not the receipt: the lines stay, closed, and the number moves on.
TEST_F(ChiusuraStampata, APrintThatCannotBeSentIsToldWithItsCauseAndTheReceiptStaysClosed) {
    ven02c& s = dueArticoli();
    const int numero = bnumer();
    // Changed after dueArticoli, which waits for the display bytes on port 2 and would not receive
    // them on another port.
    records::ImpostazioniCassa.portaStampante = 7; // no device there
    ModalHelper dialoghi;
    dialoghi.press("OK");
    s.contw->click();
    ASSERT_EQ(dialoghi.seen().size(), 1);
    // The message is checked against the number of the receipt just closed, not against the one
    // the till has moved on to.
    controllaNonStampato(dialoghi.seen()[0].texts.value(0), numero);
    EXPECT_EQ(righeComeTesto(*db_, numero, true), "13:1208 17:1208");
    EXPECT_EQ(db_->valore("SELECT count(*) FROM movimenti WHERE bflag3 <> 'S'").intero(), 0);
    EXPECT_EQ(bnumer(), numero + 1);
}

// Another program holding a write lock on the database (BEGIN IMMEDIATE)
// for as long as this lives, or until it is let go.
class BloccoScrittura {
public:
    // Uses a connection of its own, since a lock does not hold back the connection that owns it.
    // BEGIN IMMEDIATE takes the write lock at once, without writing anything, and other
    // connections can still read, so the test can compare the tables while the lock is held.
    explicit BloccoScrittura(const QString& percorso) {
        EXPECT_EQ(sqlite3_open(percorso.toUtf8().constData(), &conn_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(conn_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~BloccoScrittura() { rilascia(); }
    // A copy would close the same connection a second time.
    BloccoScrittura(const BloccoScrittura&) = delete;
    BloccoScrittura& operator=(const BloccoScrittura&) = delete;
    // May be called more than once: the pointer is cleared after the close, so the destructor does
    // nothing after an early release.
    void rilascia() {
        if (conn_)
            sqlite3_close_v2(conn_); // the open transaction rolls back
        conn_ = nullptr;
    }

private:
    sqlite3* conn_ = nullptr;
};

class ChiusuraBloccata : public ChiusuraStampata {
protected:
    void SetUp() override {
        ChiusuraStampata::SetUp();
        // The till's connection, opened anew, waits only a short while for a lock.
        db_.reset();
        // The test makes six presses under the lock, two in each of three cases, and a short wait
        // lets them fail without a long pause.
        db_ = db::Database::apri(percorso(), {.attesaMs = 200});
    }
    // The till's new connection and the lock must be opened on this same file, or they would never
    // meet.
    QString percorso() const { return installazione_->percorsoDatabase(); }
};

// Each case goes through two refused presses under a lock and one accepted press after it. A
// refusal must leave the screen, the number and the tables alone and print nothing, so that the
// later press closes the receipt just once.
TEST_F(ChiusuraBloccata, ACloseMeetingALockChangesNothingAndClosesOnceWhenTheLockIsGone) {
    // Builds the typing of one payment. The key is a pointer to a member because each case opens
    // its own screen, and the inner function captures by value because it is called after this one
    // has returned.
    const auto pannello = [](const char* importo, forms::MyCommandButton* ven02c::*tasto) {
        return [=](ven02c& s) {
            s.pagam->click();
            QTest::keyClicks(s.eanw, QString::fromLatin1(importo));
            (s.*tasto)->click();
        };
    };
    struct Caso {
        const char* caso;
        std::function<void(ven02c&)> prepara; // the payment typed before the key
        forms::MyCommandButton* ven02c::*chiude;
        const char* righe;   // the closing lines afterwards
        std::int64_t pagato; // what the printer receives as paid
    } casi[] = {
        {"CONTANTI", [](ven02c&) {}, &ven02c::contw, "13:1208 17:1208", 1208},
        {"Stampa Scontrino on the payment panel", pannello("2000", &ven02c::pagCon),
         &ven02c::stampa, "13:1208 17:2000 18:792", 2000},
        {"a card, no drawer", pannello("1208", &ven02c::pagCar), &ven02c::stampa, "13:1208 15:1208",
         1208},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = dueArticoli();
        const int numero = bnumer();
        // What the screen shows before the key.
        const auto schermo = [&] {
            // Joins into one text the grid, the captions, the totals, the title and the panel in
            // view, so a single comparison notices a change in any of them and a failure prints
            // both states.
            QStringList t;
            for (int r = 0; r < s.flex1->rows(); ++r)
                for (int k = 0; k < s.flex1->cols(); ++k)
                    t << s.flex1->textMatrix(r, k);
            for (forms::MyCommandButton* k :
                 {s.tot2w, s.bancow, s.cartew, s.ticketw, s.riticketw, s.contaw, s.restow})
                t << k->caption();
            t << s.totcow->text() << s.rw->text() << s.caption()
              << (s.pagamento->isVisible() ? "pagamento" : "home");
            return t.join(u'|').toStdString();
        };
        const auto contenuto = [&] {
            return db_->valore("SELECT group_concat(x, ' ') FROM (SELECT tiporecord || ':' ||"
                               " totrig || bflag3 AS x FROM movimenti ORDER BY rowid)")
                       .testo() +
                   db_->valore("SELECT group_concat(incasso) FROM reparti").testo() +
                   db_->valore("SELECT group_concat(tot_incasso) FROM commessi").testo();
        };
        // Done before the snapshot and before the lock, so the typed payment is part of the screen
        // that the refusals must preserve.
        c.prepara(s);
        {
            BloccoScrittura blocco(percorso());
            const QString dbPrima = contenuto();
            const std::string prima = schermo();
            // The second press shows that the first refusal left nothing behind that would change
            // the outcome, such as a half-finished close or a key that no longer answers.
            for (int pressione = 1; pressione <= 2; ++pressione) {
                SCOPED_TRACE(pressione);
                ModalHelper dialoghi;
                dialoghi.press("OK");
                (s.*c.chiude)->click();
                ASSERT_EQ(dialoghi.seen().size(), 1) << "one error box";
                EXPECT_TRUE(
                    dialoghi.seen()[0].texts.value(0).contains("occupato da un altro programma"));
                EXPECT_EQ(schermo(), prima) << "the screen as before the key";
                EXPECT_EQ(bnumer(), numero);
                EXPECT_EQ(contenuto(), dbPrima);
            }
            // The snapshots prove only that nothing changed. These two checks fix the values
            // themselves: 8,90 for the first article and 8,90 + 2 x 1,59 = 12,08 in all.
            EXPECT_EQ(s.flex1->textMatrix(1, 4), "8,90") << "the grid's prices as sold";
            EXPECT_EQ(s.totcow->text(), "12,08");
        }
        EXPECT_TRUE(analizzaFlusso(stampante_.ricevuti()).scontrini.isEmpty()) << "no print";

        // The lock is gone: one press closes, posts and prints it once.
        ModalHelper nessunDialogo;
        (s.*c.chiude)->click();
        EXPECT_EQ(righeComeTesto(*db_, numero, true), c.righe);
        EXPECT_EQ(db_->valore("SELECT count(*) FROM movimenti WHERE bnumer = ? AND bflag3 = 'P'",
                              {numero})
                      .intero(),
                  0);
        EXPECT_EQ(bnumer(), numero + 1);
        ASSERT_TRUE(attendiFinche(
            [&] { return analizzaFlusso(stampante_.ricevuti()).scontrini.value(0).chiuso; }));
        const FlussoStampante f = analizzaFlusso(stampante_.ricevuti());
        // dueArticoli emptied the buffer at the start of the case, so a second receipt here would
        // be a duplicate print and not one left from the case before.
        EXPECT_EQ(f.scontrini.size(), 1) << "printed once";
        EXPECT_EQ(f.scontrini.value(0).totale, 1208);
        EXPECT_EQ(f.scontrini.value(0).pagato, c.pagato);
        chiudi();
    }
    // Three cases and nine presses, but three receipts: the six refused presses must not have
    // reached the operator's counter.
    EXPECT_EQ(db_->valore("SELECT tot_scontrini FROM commessi WHERE codcommesso = 2").intero(), 3)
        << "each receipt posted once";
}

} // namespace
} // namespace orvella::test
