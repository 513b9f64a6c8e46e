// Deleting a line by a click on the receipt grid, on the real screen: the
// question, the line and the article discount that belongs to it, the lines
// numbered again, the state of an emptied receipt, the customer display of the
// deleted line, and the clicks that fall on no line.

#include "control_fixture.h"
#include "printing/customer_display.h"
#include "support/test_printer.h"

namespace orvella::test {
namespace {

// Fixture of the deletion tests. What it adds to Controllo is a way to ring up a receipt from a
// table, so that a case can state its lines as data.
class Cancella : public Controllo {
protected:
    // Rings up the lines: each with its kind, price and discount mode.
    static void scriviRighe(ven02c& s, const std::vector<std::pair<Voce, bool>>& voci) {
        // The order of the pairs is the order of the lines on the receipt, and the grid rows named
        // in the cases count on it. The bool is handed to scrivi as the discount mode.
        for (const auto& [voce, sconto] : voci)
            scrivi(s, voce, sconto);
    }
};

// The amount is in hundredths and carries its own sign: -50 is asked about as "-0,50". The code
// stays empty, since a discount line has no article of its own.
Voce sconto(int tipo, const char* descrizione, std::int64_t importo) {
    return {tipo, QString(), QString::fromUtf8(descrizione), importo, 1, 1};
}

// One pass per case: ring up, answer the question, then compare the journal, the grid and the
// receipt's state. The clicked line goes alone, except that an article takes a following discount
// of kind 6 with it. A discount of kind 4 stays behind and keeps the receipt open as its one line.
TEST_F(Cancella, TheClickedLineGoesWithTheArticleDiscountThatBelongsToIt) {
    // The number given here comes back as "RIGA n" in the question and in the lines left, so an
    // expected list shows which lines survived and in which order.
    const auto a = [](int n) {
        return std::pair{articolo(n), false};
    };
    const struct {
        const char* caso;
        std::vector<std::pair<Voce, bool>> righe;
        // Counted from 1, because row 0 is the heading.
        int riga; // the grid row clicked
        const char* risposta;
        QString domanda;
        std::vector<QString> restano;
    } casi[] = {
        {"a line in the middle of five",
         {a(1), a(2), a(3), a(4), a(5)},
         3,
         "Yes",
         "Vuoi cancellare l'articolo RIGA 3 - prezzo 1,00 ?",
         {"RIGA 1", "RIGA 2", "RIGA 4", "RIGA 5"}},
        {"answered No",
         {a(1), a(2)},
         2,
         "No",
         "Vuoi cancellare l'articolo RIGA 2 - prezzo 1,00 ?",
         {"RIGA 1", "RIGA 2"}},
        {"the only line",
         {a(1)},
         1,
         "Yes",
         "Vuoi cancellare l'articolo RIGA 1 - prezzo 1,00 ?",
         {}},
        {"a value discount line",
         {a(1),
          {sconto(records::TipoRecord::rigaScontoValore, "SCONTO IN VALORE ART.", -50), true},
          a(2)},
         2,
         "Yes",
         "Vuoi cancellare l'articolo SCONTO IN VALORE ART. - prezzo -0,50 ?",
         {"RIGA 1", "RIGA 2"}},
        {"an article with the discount of kind 6 after it",
         {a(1), {sconto(records::TipoRecord::rigaScontoPercArt, "SCONTO 10 %", -10), true}, a(2)},
         1,
         "Yes",
         "Vuoi cancellare l'articolo RIGA 1 - prezzo 1,00 ?",
         {"RIGA 2"}},
        {"an article leaves a discount of kind 4 after it",
         {a(1), {sconto(records::TipoRecord::rigaScontoPerc, "SCONTO 10 % ART.", -10), true}},
         1,
         "Yes",
         "Vuoi cancellare l'articolo RIGA 1 - prezzo 1,00 ?",
         {"SCONTO 10 % ART."}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = funzioni();
        scriviRighe(s, c.righe);
        // Taken before the click: deleting the only line empties the receipt, and the check below
        // must still look at the receipt that was clicked.
        const int numero = records::ScontrinoCorrente.bnumer;
        {
            ModalHelper dialoghi; // the cashier may delete lines
            // Queued before the click, because the question opens and waits for its answer while
            // the click is being handled.
            dialoghi.press(c.risposta);
            clicRiga(s, c.riga);
            // The question is the one dialog expected: this cashier has the right, so no
            // supervisor dialog comes before it.
            ASSERT_EQ(dialoghi.seen().size(), 1);
            EXPECT_EQ(testo(dialoghi, 0), c.domanda);
            EXPECT_EQ(dialoghi.seen().value(0).keys, (QStringList{"Yes", "No"}));
        }
        EXPECT_EQ(descrizioni(numero), c.restano);
        // One row more than the lines, for the heading: with RIGA 3 gone from five lines, four are
        // left and the grid has 5 rows.
        EXPECT_EQ(s.flex1->rows(), int(c.restano.size()) + 1) << "the grid shows what is left";
        // "A" is an open receipt and "C" a closed one. Only the case that leaves no line ends in
        // "C"; answering No, or leaving just a discount, keeps "A".
        const char* stato = c.restano.empty() ? "C" : "A";
        EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, stato);
        // The state is held twice, in memory and in utenti, and both must follow the deletion.
        EXPECT_EQ(database()->valore("SELECT statoscontrino FROM utenti").testo(), stato);
        EXPECT_EQ(s.focusWidget(), s.eanw);
        chiudi();
        // Without this the next case would open its screen on a journal that still holds these
        // lines.
        database()->exec("DELETE FROM movimenti");
    }
}

// An emptied receipt counts as closed, so the exit key is no longer held back by it.
TEST_F(Cancella, AfterTheOnlyLineIsDeletedEsciLeaves) {
    ven02c& s = funzioni();
    scrivi(s, articolo(1));
    ModalHelper dialoghi;
    // One answer for the deletion; none is queued for the exit key, which has nothing to ask.
    dialoghi.press("Yes");
    clicRiga(s, 1);
    EXPECT_EQ(s.totcow->text(), "0,00");
    s.uscita->click();
    // The click on uscita has closed the screen, so the check asks for a loaded form of this type
    // and no longer goes through s.
    EXPECT_FALSE(forms::formCaricato<ven02c>());
}

// The grid shows a window of five lines over a longer receipt, so a clicked row has to be turned
// into the right line, and after the deletion the window has to be filled again from above.
TEST_F(Cancella, ARenumberedReceiptShowsItsLastFiveLines) {
    ven02c& s = funzioni();
    for (int n = 1; n <= 8; ++n)
        scrivi(s, articolo(n));
    // The grid shows lines 4 to 8; its second row is line 5.
    ModalHelper dialoghi;
    dialoghi.press("Yes");
    clicRiga(s, 2);
    EXPECT_EQ(testo(dialoghi, 0), "Vuoi cancellare l'articolo RIGA 5 - prezzo 1,00 ?");
    EXPECT_EQ(descrizioni(records::ScontrinoCorrente.bnumer),
              (std::vector<QString>{"RIGA 1", "RIGA 2", "RIGA 3", "RIGA 4", "RIGA 6", "RIGA 7",
                                    "RIGA 8"}));
    QStringList mostrate;
    // Starts at 1 to pass over the heading; column 2 holds the description.
    for (int r = 1; r < s.flex1->rows(); ++r)
        mostrate << s.flex1->textMatrix(r, 2);
    // Seven lines are left and the last five begin at the third, so RIGA 3, which was above the
    // window before, comes into view.
    EXPECT_EQ(mostrate, (QStringList{"RIGA 3", "RIGA 4", "RIGA 6", "RIGA 7", "RIGA 8"}));
    // The total covers the whole receipt, not the window: seven lines at 1,00, where the five
    // shown would give 5,00.
    EXPECT_EQ(s.totcow->text(), "7,00");
}

// The right is checked before the row is looked at, so a cashier without it meets the supervisor
// dialog even for a click that hits no line.
TEST_F(Cancella, AClickOnNoLineDeletesNothingWithOrWithoutTheRight) {
    const struct {
        const char* caso;
        int righe;
        // With two lines the grid has rows 0 to 2, so row 3 is the first one past the end; with no
        // lines row 1 is already past it.
        int riga;
    } clic[] = {
        {"the heading row", 2, 0},
        {"below the last line", 2, 3},
        {"an empty grid", 0, 1},
    };
    // The pass with the right must come first: the UPDATE below is not undone within the test.
    for (const bool diritto : {true, false}) {
        for (const auto& c : clic) {
            SCOPED_TRACE(std::string(c.caso) + (diritto ? ", with the right" : ", authorised"));
            if (!diritto)
                database()->exec("UPDATE commessi SET cancella_riga = 0 WHERE codcommesso = 2");
            ven02c& s = funzioni();
            for (int n = 1; n <= c.righe; ++n)
                scrivi(s, articolo(n));
            {
                ModalHelper dialoghi;
                if (!diritto)
                    concedi(dialoghi);
                clicRiga(s, c.riga);
                // The single dialog of the pass without the right is the authorisation; the
                // question about deleting must not follow it.
                EXPECT_EQ(dialoghi.seen().size(), diritto ? 0 : 1) << "no question";
            }
            EXPECT_EQ(leggiRighe(*database()).size(), std::size_t(c.righe));
            EXPECT_EQ(s.focusWidget(), s.eanw);
            chiudi();
            database()->exec("DELETE FROM movimenti");
        }
    }
}

// An offer line is a line of its own. Deleting a neighbour, or even the article that completed the
// offer, neither removes it nor takes back the pieces counted for the offer.
TEST_F(Cancella, AroundAnOfferLineOnlyTheClickedLineGoes) {
    const QString birra = QStringLiteral("8001234000127"); // demo offer 2: 3 for 2 at 1,80
    const QString acqua = QStringLiteral("8001234000011");
    const struct {
        const char* caso;
        int riga;                 // the grid row clicked
        std::vector<int> restano; // bns of the lines rung up, in order
    } casi[] = {
        {"the line after the offer line", 4, {1, 2, 3}},
        {"the article that brought the offer", 2, {1, 3, 4}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = apri();
        {
            ModalHelper nessunDialogo;
            // The four lines become: 1 two beers, 2 the third beer, 3 the offer line, 4 the water.
            digita(s, "2X" + birra);
            digita(s, "1X" + birra); // the third is free: the offer line
            digita(s, acqua);
        }
        const auto prima = righe();
        // Stops here on any other number, because prima is indexed below by line number.
        ASSERT_EQ(prima.size(), 4u);
        ASSERT_EQ(prima[2].at("descrizione").testo(), "BIRRA PRENDI 3 PAGHI 2");
        // Reads the table anew at each call, for the receipt number current at that moment; lines
        // remain in both cases, so the two calls are about the same receipt.
        const auto pezzi = [this] {
            return database()->valore("SELECT pezzi_app FROM offerte_scontrino"
                                      " WHERE bnumer = ? AND offerta = 2",
                                      {records::ScontrinoCorrente.bnumer});
        };
        const db::Valore pezziPrima = pezzi();
        {
            ModalHelper dialoghi;
            dialoghi.press("Yes");
            clicRiga(s, c.riga);
        }
        std::vector<QString> attese;
        for (int bns : c.restano)
            attese.push_back(prima[bns - 1].at("descrizione").testo());
        EXPECT_EQ(descrizioni(records::ScontrinoCorrente.bnumer), attese);
        EXPECT_EQ(pezzi().reale(), pezziPrima.reale()) << "the offer's count stays";
        chiudi();
        database()->exec("DELETE FROM movimenti");
        // The counted pieces live apart from the lines; left there, they could be added to the
        // beers of the next case.
        database()->exec("DELETE FROM offerte_scontrino");
    }
}

// Checks the bytes that reach the port, built here with the same function that makes the display
// commands.
TEST_F(Cancella, TheDisplayShowsTheDeletedLineWithItsPriceSignTurned) {
    TestPrinter stampante;
    ASSERT_TRUE(stampante.pronta()) << stampante.errore().toStdString();
    stampante.installaComePorta(2);
    // The same port number the test printer was installed on; with another one the bytes would not
    // reach it.
    records::ImpostazioniCassa.portaStampante = 2;
    ven02c& s = funzioni();
    // The spaces around the description show that it is trimmed, and the quantity 3 shows that the
    // unit price is sent: -125 is expected, not -375.
    scrivi(s,
           {records::TipoRecord::rigaArticolo, "8001234000011", "  ACQUA NATURALE  ", 125, 3, 1});
    scrivi(s, sconto(records::TipoRecord::rigaScontoValore, "SCONTO IN VALORE ART.", -50), true);
    // The lines were written for a printer without display; now the serial one.
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;

    ModalHelper dialoghi;
    dialoghi.press("Yes").press("Yes");
    // From the bottom up, so that the article is still in row 1 when its turn comes.
    clicRiga(s, 2);
    clicRiga(s, 1);
    QByteArray attesi;
    // The expected bytes follow the order of the clicks, the discount first. Its -50 becomes 50,
    // and the article's 125 becomes -125.
    for (const auto& [testo, centesimi] : {std::pair{QStringLiteral("SCONTO IN VALORE ART."), 50},
                                           {QStringLiteral("ACQUA NATURALE"), -125}})
        for (const QByteArray& comando : printing::comandiDisplayXONXOFFc(testo, centesimi, 20))
            attesi += comando;
    // The bytes arrive through a port, so the comparison waits until as many as expected have come
    // in.
    ASSERT_TRUE(stampante.attendiByte(attesi.size()));
    EXPECT_EQ(stampante.ricevuti(), attesi)
        << "the trimmed description; the unit price, a minus taken away or put before it";
}

} // namespace
} // namespace orvella::test
