// The loyalty card on the real sales screen: the customer's discount line,
// which follows the receipt, goes with a card that brings none and leaves an
// article's own percent discount alone; and the card frame's search.

#include "road_fixture.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

// Puts customers' cards on a receipt through the code box and follows the one discount line they
// may create in movimenti. That line is worked out from the sales, is recomputed when a line is
// added or a card is read, and is replaced or removed when the card changes. The receipt's card,
// the discount flag, the scontoPerc2 key and the caption have to move together with it, so the
// tests check them side by side. The last test leaves the receipt alone and looks customers up by
// part of their card.
const QString bianchi = QStringLiteral("0401000000029"); // 5 % off the subtotal
const QString verdi = QStringLiteral("0401000000036");   // no discount
// The expected line has quantity 0 and the same amount as price and total. Its code is the
// description without the last letter, and this code is what tells it from an article's percent
// discount, which has the same record type.
const RigaAttesa scontoCliente(std::int64_t importo) {
    return {records::TipoRecord::rigaScontoPerc,
            "SCONTO CLIENT",
            "SCONTO CLIENTE",
            0,
            importo,
            importo};
}

class Tessera : public Strada {};

TEST_F(Tessera, TheCustomerDiscountFollowsTheReceiptAndGoesWithTheNextCard) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    scrivi(s, articolo(1, 2000));
    digita(s, bianchi);
    auto r = righe();
    ASSERT_EQ(r.size(), 2u);
    // 5 % of 20,00 is 1,00.
    confronta(r[1], scontoCliente(-100));
    EXPECT_EQ(r[1].at("codrep").intero(), 1);
    EXPECT_EQ(r[1].at("tessera").testo(), bianchi);
    EXPECT_TRUE(s.inCorso.scontoPercTotaleAttivo);
    // The manual discount on the total is switched off as long as the customer's discount is
    // active.
    EXPECT_FALSE(s.scontoPerc2->isEnabled());
    EXPECT_EQ(s.totcow->text(), "19,00");
    EXPECT_EQ(s.tot2w->caption(), "19,00");
    EXPECT_TRUE(s.caption().endsWith(" - Cliente: BIANCHI LUCIA"));

    digita(s, bianchi); // the same card again: recomputed, not added
    EXPECT_EQ(righe().size(), 2u);
    // The new sale goes after the discount line, which keeps its place at index 1 and is
    // recomputed there: 5 % of 30,00 is 1,50, so 28,50 remains.
    scrivi(s, articolo(2, 1000));
    r = righe();
    ASSERT_EQ(r.size(), 3u);
    confronta(r[1], scontoCliente(-150));
    EXPECT_EQ(s.totcow->text(), "28,50");

    digita(s, verdi); // a customer without discount: the line goes
    r = righe();
    ASSERT_EQ(r.size(), 2u);
    // Removing the line from the middle leaves no gap: the second article moves from bns 3 to 2.
    // The new card is also written on lines that were there before it.
    EXPECT_EQ(r[0].at("bns").intero(), 1);
    EXPECT_EQ(r[1].at("bns").intero(), 2);
    EXPECT_EQ(r[1].at("descrizione").testo(), "RIGA 2");
    EXPECT_EQ(r[1].at("tessera").testo(), verdi);
    EXPECT_FALSE(s.inCorso.scontoPercTotaleAttivo);
    EXPECT_TRUE(s.scontoPerc2->isEnabled());
    EXPECT_EQ(s.totcow->text(), "30,00");
    EXPECT_TRUE(s.caption().endsWith(" - Cliente: VERDI GIUSEPPE"));
    scrivi(s, articolo(3, 1000));
    EXPECT_EQ(s.totcow->text(), "40,00") << "nothing recomputed any more";
}

// A suspended customer's card, typed or scanned, is refused: no discount
// line, no card on the receipt, so the close gives it no points.
TEST_F(Tessera, ASuspendedCustomersCardIsRefused) {
    database()->exec("UPDATE clienti SET stato = 'S' WHERE tessera IN (?, ?)",
                     {bianchi, QStringLiteral("0401000000012")});
    ven02c& s = apri();
    // Written once, outside the loop, so the second refusal runs on the receipt the first one left
    // and would show anything it had changed.
    scrivi(s, articolo(1, 2000));
    // The second code lacks the leading zero of the stored card, and must still be recognised as
    // that customer's.
    for (const QString& carta : {bianchi, QStringLiteral("401000000012")}) {
        ToneRecorder toni;
        ModalHelper dialoghi;
        dialoghi.press("OK");
        digita(s, carta);
        dialoghi.verify();
        EXPECT_EQ(toni.toni, toniErrore);
        ASSERT_EQ(dialoghi.seen().size(), 1u) << carta.toStdString();
        EXPECT_EQ(dialoghi.seen()[0].texts.value(0),
                  "ATTENZIONE!!! La tessera è di un cliente sospeso: non può essere usata...");
        EXPECT_TRUE(s.inCorso.tesseraScontrino.vuoto());
        const auto r = righe();
        ASSERT_EQ(r.size(), 1u) << "no discount line";
        // No card may be stored as NULL or as blanks; both are accepted.
        EXPECT_TRUE(r[0].at("tessera").isNull() || r[0].at("tessera").testo().trimmed().isEmpty());
        EXPECT_FALSE(s.inCorso.scontoPercTotaleAttivo);
        EXPECT_TRUE(s.scontoPerc2->isEnabled());
        EXPECT_EQ(s.totcow->text(), "20,00");
        EXPECT_FALSE(s.caption().contains(" - Cliente: "));
    }
    // Active again, the same card works.
    database()->exec("UPDATE clienti SET stato = 'A' WHERE tessera = ?", {bianchi});
    ModalHelper nessunDialogo;
    digita(s, bianchi);
    EXPECT_EQ(righe().size(), 2u);
    EXPECT_TRUE(s.caption().endsWith(" - Cliente: BIANCHI LUCIA"));
}

TEST_F(Tessera, AnArticlePercentDiscountIsNeverTheCustomers) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    scrivi(s, articolo(1, 2000));
    const Voce scontoArticolo{
        records::TipoRecord::rigaScontoPerc, "SCONTO %", "SCONTO 10,00 % ART.", -200, 1, 1};
    // Discount mode stores the line with quantity 0, as the comparisons below expect, although the
    // Voce says 1.
    scrivi(s, scontoArticolo, true);
    digita(s, bianchi);
    auto r = righe();
    ASSERT_EQ(r.size(), 3u);
    confronta(r[1], {records::TipoRecord::rigaScontoPerc, "SCONTO %", "SCONTO 10,00 % ART.", 0,
                     -200, -200});
    // The customer's 5 % is taken on the 20,00 of sales, not on the 18,00 left after the article's
    // discount. With the second article it is 2,00 on 40,00, and 40,00 - 2,00 - 2,00 gives 36,00.
    confronta(r[2], scontoCliente(-100));
    scrivi(s, articolo(2, 2000));
    r = righe();
    confronta(r[1], {records::TipoRecord::rigaScontoPerc, "SCONTO %", "SCONTO 10,00 % ART.", 0,
                     -200, -200});
    confronta(r[2], scontoCliente(-200));
    EXPECT_EQ(s.totcow->text(), "36,00");
}

TEST_F(Tessera, OnAnEmptyReceiptTheLineOpensItAndGrowsWithTheSales) {
    database()->exec("UPDATE clienti SET sconto = 0.5 WHERE tessera = ?", {verdi});
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    digita(s, bianchi);
    ASSERT_EQ(righe().size(), 1u);
    // With nothing sold the line is worth 0, but it is written all the same and opens the receipt.
    confronta(rigaScontrino(0), scontoCliente(0));
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    digita(s, QStringLiteral("8001234000141")); // VINO ROSSO 6,50
    // 5 % of 6,50 is 0,325, rounded to 0,33.
    confronta(rigaScontrino(0), scontoCliente(-33));
    digita(s, verdi); // half a per cent is a discount too
    ASSERT_EQ(righe().size(), 2u);
    // 0,5 % of 6,50 is 0,0325, rounded to 0,03. Reading the rate as a whole number would make it 0
    // and drop the line.
    confronta(rigaScontrino(0), scontoCliente(-3));
}

TEST_F(Tessera, TheLastClosedReceiptOnViewIsNeverChanged) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    scrivi(s, articolo(1, 2000));
    s.inCorso.vistaUltimo = true;
    // Called directly with the flag set: the card's customer appears in the caption, but neither
    // the lines nor the discount key change.
    s.associaTessera(bianchi);
    ASSERT_EQ(righe().size(), 1u);
    EXPECT_TRUE(rigaScontrino(0).at("tessera").isNull());
    EXPECT_TRUE(s.scontoPerc2->isEnabled());
    EXPECT_TRUE(s.caption().endsWith(" - Cliente: BIANCHI LUCIA"));
}

TEST_F(Tessera, TheCardFrameFindsTheFirstCustomerWhoseCardHoldsTheText) {
    struct Caso {
        const char* testo;
        bool invio;            // Enter in tessw, else Ricerca
        int codcliente;        // 0: not found
        // The text may stand anywhere in the card. The characters %, _, * and ? count as
        // themselves: taken as a pattern, 0401_00 would match every card here. Empty text and text
        // of 14 characters, one more than a card has, get the same request for a code. When
        // nothing is found, Enter and Ricerca give different messages.
        const char* messaggio; // "" none
    } casi[] = {
        {"000012", true, 1, ""},
        {"36", false, 3, ""},
        {"0401", true, 2, ""},  // BIANCHI comes first by surname
        {"A401", false, 2, ""}, // a capital A is a 0
        {"*", true, 0, "ATTENZIONE!!! Cliente non trovato..."},
        {"?", false, 0, "ATTENZIONE!!! Nessun cliente trovato..."},
        {"%", true, 0, "ATTENZIONE!!! Cliente non trovato..."},
        {"0401_00", true, 0, "ATTENZIONE!!! Cliente non trovato..."},
        {"' OR ''='", false, 0, "ATTENZIONE!!! Nessun cliente trovato..."},
        {"", false, 0, "Qui devi inserire il codice Tessera del cliente..."},
        {"04010000000121", true, 0, "Qui devi inserire il codice Tessera del cliente..."},
    };
    ven02c& s = apri();
    s.funz->click(); // ALTRE FUNZIONI: VISUALIZZA CLIENTI is there
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        // Cleared for each case, or a customer found earlier could pass for the result of this
        // one.
        records::SelezioneCorrente.codcliente = 0;
        {
            // Opening the frame must ask nothing. The scope ends this helper before the next one,
            // which may have a message to answer.
            ModalHelper nessunDialogo;
            s.cliente->click();
        }
        ASSERT_TRUE(s.Frame3->isVisible());
        ModalHelper dialoghi;
        if (*c.messaggio)
            dialoghi.press("OK");
        s.tessw->setText(QString::fromUtf8(c.testo));
        if (c.invio)
            QTest::keyClick(s.tessw, Qt::Key_Return);
        else
            s.Command5->click();
        dialoghi.verify();
        EXPECT_EQ(records::SelezioneCorrente.codcliente, c.codcliente);
        // A hit closes the frame; a miss or a refused text leaves it open for another try, and the
        // test then closes it for the next case.
        EXPECT_EQ(s.Frame3->isVisible(), c.codcliente == 0);
        if (*c.messaggio) {
            EXPECT_EQ(dialoghi.seen().value(0).texts.value(0), QString::fromUtf8(c.messaggio));
        }
        EXPECT_TRUE(s.inCorso.tesseraScontrino.vuoto()) << "the search attaches no card";
        if (s.Frame3->isVisible())
            s.Command6->click();
        EXPECT_FALSE(s.Frame3->isVisible());
    }
}

} // namespace
} // namespace orvella::test
