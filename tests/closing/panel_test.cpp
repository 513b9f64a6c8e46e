// The payment panel on the real sales screen: ALTRI PAGAMENTI and its total
// test, the tender keys with a blank code box, ANNULLA PAGAMENTI, Torna
// Indietro, TICKET without an amount, and "T O T A L E" on the customer
// display. Sale lines are written through movim.

#include "closing_fixture.h"
#include "core/format/format.h"
#include "printing/customer_display.h"
#include "support/modal_helper.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

// Drives the opened ven02c screen through its own buttons and reads back captions, focus, the
// global receipt record and the journal table. A typical test writes sale lines, clicks pagam to
// swap the home panel for the payment panel, sets captions as if earlier keys had been pressed,
// then clicks the key under test. Tests that loop over cases share one database, so a round ends
// with chiudi() and then empties movimenti before the next apri(). ModalHelper has to be armed
// with its answer before the click that raises the dialog.
class Pannello : public SalesTest {
protected:
    // The screen with a receipt of `totale` cents and the payment panel open.
    ven02c& pannello(std::int64_t totale) {
        ven02c& s = apri();
        scrivi(s, articolo(1, totale));
        s.pagam->click();
        EXPECT_TRUE(s.pagamento->isVisible());
        return s;
    }
    // The five amounts and the change as the panel shows them.
    static QString importi(ven02c& s) {
        // A blank caption still adds its separator, so blank and 0,00 stay distinguishable: six
        // blank captions give five spaces, and a trailing space means restow is blank.
        QStringList t;
        for (forms::MyCommandButton* k :
             {s.bancow, s.cartew, s.ticketw, s.riticketw, s.contaw, s.restow})
            t << k->caption();
        return t.join(QLatin1Char(' '));
    }
};

TEST_F(Pannello, AltriPagamentiNeedsATotalOtherThanZero) {
    struct Caso {
        const char* caso;
        std::optional<std::int64_t> riga; // none: a receipt without lines
        bool apre;
    } casi[] = {{"no line", std::nullopt, false},
                {"a total of 0,00", 0, false},
                {"a negative total", -500, true},
                {"12,50", 1250, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = apri();
        // This tests whether the optional holds a value, not the amount, so the 0 case still
        // writes its line and differs from the receipt without lines.
        if (c.riga)
            scrivi(s, {records::TipoRecord::rigaAcconto, "9000000000100", "BUONO", *c.riga, 1, 3});
        ModalHelper dialoghi;
        // An answer is queued just for the refused cases; with -500 and 1250 the panel should open
        // with no dialog to press.
        if (!c.apre)
            dialoghi.press("OK");
        s.eanw->setText(QStringLiteral("12"));
        s.pagam->click();
        EXPECT_EQ(s.pagamento->isVisible(), c.apre);
        EXPECT_EQ(s.home->isVisible(), !c.apre);
        EXPECT_EQ(s.ci->isEnabled(), !c.apre) << "Invio is off on the panel";
        EXPECT_EQ(s.focusWidget(), s.eanw);
        if (!c.apre) {
            // value(0) gives a default entry when no dialog was seen, so a missing message fails
            // the comparison instead of reading out of range.
            EXPECT_EQ(dialoghi.seen().value(0).texts,
                      QStringList{"ATTENZIONE!!! Il totale conto è nullo."});
        }
        chiudi();
        database()->exec("DELETE FROM movimenti");
    }
}

// The expected figure is the key's own amount plus the total less all five amounts. Contanti at
// 20,00 on 10,00 gives 20,00 + (10,00 - 20,00) = 10,00; Bancomat in the same state gives 0,00 -
// 10,00, which is below zero and is refused. A refused key still turns blank amounts into 0,00 but
// leaves restow blank, hence the trailing space in those rows.
TEST_F(Pannello, ABlankBoxTakesOverWhatIsDueButACardIsNeverGivenZeroOrLess) {
    struct Caso {
        const char* caso;
        std::int64_t totale;
        const char* prima[5]; // bancow, cartew, ticketw, riticketw, contaw as shown
        // A pointer to a data member, so a row can name a button before a screen exists. The click
        // needs the parentheses in (s.*c.tasto)-> because -> binds tighter than .* does.
        forms::MyCommandButton* ven02c::*tasto;
        const char* dopo; // the five amounts and restow
    } casi[] = {
        {"a fresh panel: Bancomat pays the total",
         1250,
         {"", "", "", "", ""},
         &ven02c::pagBan,
         "12,50 0,00 0,00 0,00 0,00 0,00"},
        {"Carta Credito takes the rest after cash",
         1250,
         {"", "", "", "", "5,00"},
         &ven02c::pagCar,
         "0,00 7,50 0,00 0,00 5,00 0,00"},
        {"Bancomat after cash 20,00 on 10,00 would be -10,00: nothing",
         1000,
         {"", "", "", "", "20,00"},
         &ven02c::pagBan,
         "0,00 0,00 0,00 0,00 20,00 "},
        {"Carta Credito, all paid by card already: nothing",
         1000,
         {"10,00", "", "", "", ""},
         &ven02c::pagCar,
         "10,00 0,00 0,00 0,00 0,00 "},
        {"Contanti lowered to what is due",
         1000,
         {"", "", "", "", "20,00"},
         &ven02c::pagCon,
         "0,00 0,00 0,00 0,00 10,00 0,00"},
        {"Contanti when the card covers it: nothing",
         1000,
         {"10,00", "", "", "", ""},
         &ven02c::pagCon,
         "10,00 0,00 0,00 0,00 0,00 "},
        {"a key's own amount plus what is still due",
         1250,
         {"5,00", "", "", "", ""},
         &ven02c::pagBan,
         "12,50 0,00 0,00 0,00 0,00 0,00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = pannello(c.totale);
        // Walks prima in step with the button list below; the two must keep the same order or the
        // amounts land in the wrong boxes.
        int i = 0;
        for (forms::MyCommandButton* k : {s.bancow, s.cartew, s.ticketw, s.riticketw, s.contaw})
            k->setCaption(QString::fromUtf8(c.prima[i++]));
        // Emptied so that text left from opening the panel cannot decide the later comparison with
        // restow; in the refused rows both must still be blank.
        s.rw->clear();
        (s.*c.tasto)->click();
        EXPECT_EQ(importi(s), c.dopo);
        EXPECT_EQ(s.rw->text(), s.restow->caption());
        EXPECT_TRUE(s.eanw->text().isEmpty());
        EXPECT_EQ(s.focusWidget(), s.eanw);
        // Article lines are kind 3, while the total, cash and change lines of a close are 13, 17
        // and 18, so this filter sees the closing lines without the sale.
        EXPECT_TRUE(leggiRighe(*database(), "tiporecord > 10").empty()) << "nothing is written";
        chiudi();
        database()->exec("DELETE FROM movimenti");
    }
}

TEST_F(Pannello, TheKeysCopyTheAmountsIntoTheReceiptRecord) {
    ven02c& s = pannello(1000);
    s.contaw->setCaption(QStringLiteral("3,00"));
    s.ticketw->setCaption(QStringLiteral("2,00"));
    // Cash 3,00 and tickets 2,00 leave 5,00 of 10,00 for Bancomat. The record holds whole cents,
    // hence 500, 300 and 200, and 0 for the card box that was never filled.
    s.pagBan->click();
    EXPECT_EQ(records::ScontrinoCorrente.pagBancomat, 500);
    EXPECT_EQ(records::ScontrinoCorrente.pagContanti, 300);
    EXPECT_EQ(records::ScontrinoCorrente.pagTickets, 200);
    EXPECT_EQ(records::ScontrinoCorrente.pagCarte, 0);
}

TEST_F(Pannello, TicketKeysNeedAnAmountAndTicketStopsWithoutOne) {
    for (auto tasto : {&ven02c::pagTic, &ven02c::pagRitick}) {
        ven02c& s = pannello(1000);
        ModalHelper dialoghi;
        dialoghi.press("OK");
        (s.*tasto)->click();
        EXPECT_EQ(
            dialoghi.seen().value(0).texts,
            QStringList{"ATTENZIONE!!! Inserire prima l'importo nel formato NUMEROxVALORE..."});
        // Five separators and no amounts: unlike a refused card or cash key, a refused ticket key
        // does not even write 0,00 into the boxes.
        EXPECT_EQ(importi(s), "     ") << "nothing recorded";
        chiudi();
        database()->exec("DELETE FROM movimenti");
    }
    // TICKET from the home panel: refused, it does not close in cash.
    ven02c& s = apri();
    scrivi(s, articolo(1, 1000));
    // Read before the click, because a completed close could move the record on to another
    // receipt; the same number afterwards shows this one is still open.
    const int numero = records::ScontrinoCorrente.bnumer;
    ModalHelper dialoghi;
    dialoghi.press("OK");
    s.tickw->click();
    EXPECT_EQ(dialoghi.seen().size(), 1);
    // Just the article line of 10,00 remains, with no total or payment line beside it.
    EXPECT_EQ(righeComeTesto(*database(), numero), "3:1000");
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero);
    EXPECT_TRUE(s.contaw->caption().isEmpty());
}

TEST_F(Pannello, AnnullaPagamentiAsksAndPutsEveryAmountBackToZero) {
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "Yes" : "No");
        ven02c& s = pannello(1250);
        s.bancow->setCaption(QStringLiteral("5,00"));
        s.contaw->setCaption(QStringLiteral("20,00"));
        // 5,00 + 20,00 - 12,50 = 12,50 of change. rw starts with the same figure, so the check
        // after Yes can tell that restow was recomputed and rw was not.
        s.restow->setCaption(QStringLiteral("12,50"));
        s.rw->setText(QStringLiteral("12,50"));
        s.eanw->setText(QStringLiteral("99"));
        ModalHelper dialoghi;
        dialoghi.press(si ? "Yes" : "No");
        s.annPag->click();
        // Fatal on purpose: the next check indexes entry 0, which must exist.
        ASSERT_EQ(dialoghi.seen().size(), 1);
        EXPECT_EQ(dialoghi.seen()[0].texts,
                  QStringList{"Sei sicuro di voler annullare tutti i pagamenti?"});
        // After Yes nothing is paid, so the change becomes 0,00 - 12,50 = -12,50. After No the
        // three boxes between Bancomat and cash are still blank, which makes four spaces in a row.
        EXPECT_EQ(importi(s), si ? "0,00 0,00 0,00 0,00 0,00 -12,50" : "5,00    20,00 12,50");
        EXPECT_EQ(s.rw->text(), "12,50") << "not touched";
        EXPECT_TRUE(s.eanw->text().isEmpty());
        EXPECT_EQ(s.focusWidget(), s.eanw);
        chiudi();
        database()->exec("DELETE FROM movimenti");
    }
}

TEST_F(Pannello, TornaIndietroKeepsTheAmountsForTheNextAltriPagamenti) {
    ven02c& s = pannello(1250);
    s.pagBan->click();
    s.Command2->click();
    EXPECT_TRUE(s.home->isVisible());
    EXPECT_FALSE(s.pagamento->isVisible());
    EXPECT_TRUE(s.ci->isEnabled());
    // A second article of 2,50 raises the total from 12,50 to 15,00 while the Bancomat amount
    // stays, so restow keeps 0,00 until another key recomputes it. Contanti then takes 15,00 -
    // 12,50 = 2,50.
    scrivi(s, articolo(2, 250));
    s.pagam->click();
    EXPECT_EQ(s.tot2w->caption(), "15,00");
    EXPECT_EQ(importi(s), "12,50 0,00 0,00 0,00 0,00 0,00") << "the change of the last key";
    s.pagCon->click();
    EXPECT_EQ(importi(s), "12,50 0,00 0,00 0,00 2,50 0,00");
}

TEST_F(Pannello, OnlyTheSerialAndAxonPrintersShowTheTotalOnTheDisplay) {
    TestPrinter stampante;
    ASSERT_TRUE(stampante.pronta()) << stampante.errore().toStdString();
    stampante.installaComePorta(2);
    // Must match the port number the test printer was installed as, or the display commands would
    // not reach it.
    records::ImpostazioniCassa.portaStampante = 2;
    for (const records::TipoPorta tipo :
         {records::TipoPorta::xonxoff, records::TipoPorta::epsonFp81,
          records::TipoPorta::customSeriale}) {
        SCOPED_TRACE(tipo);
        // Set before apri(), so that the whole life of the screen runs under the port type being
        // tested.
        records::ImpostazioniCassa.tipoporta = tipo;
        const bool seriale =
            records::ImpostazioniCassa.tipoporta == records::TipoPorta::customSeriale;
        ven02c& s = apri();
        scrivi(s, articolo(1, 1250));
        if (seriale) { // the line itself went to the display first
            ASSERT_TRUE(stampante.attendiByte(
                printing::comandiDisplayXONXOFFc(QStringLiteral("RIGA 1"), 1250, 20)
                    .join()
                    .size()));
        }
        // The wait above has to come first: bytes of the sale line that arrived after this call
        // would be mixed with those of the total.
        stampante.svuota();
        s.pagam->click();
        if (seriale) {
            // Built with the same command function as the screen's output and compared whole, so
            // the wait is for exactly this many bytes.
            const QByteArray atteso =
                printing::comandiDisplayXONXOFFc(QStringLiteral("T O T A L E"), 1250, 20).join();
            ASSERT_TRUE(stampante.attendiByte(atteso.size()));
            EXPECT_EQ(stampante.ricevuti(), atteso);
        } else {
            EXPECT_TRUE(stampante.ricevuti().isEmpty());
        }
        chiudi();
        database()->exec("DELETE FROM movimenti");
    }
}

} // namespace
} // namespace orvella::test
