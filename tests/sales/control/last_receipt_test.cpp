// ULTIMO SCONTRINO on the real screen: which receipt it shows, the view
// (state, keys, grid) and the way back to a new receipt with the number it
// had; its refusals.

#include "control_fixture.h"
#include "sales/receipt_control.h"

namespace orvella::test {
namespace {

class Ultimo : public Controllo {};

// Calls the search directly, without a screen. The result is the highest number of the given year
// among receipts that are neither annulled nor suspended, or nothing if none is left.
TEST_F(Ultimo, TheLastReceiptOfTheYearNeitherAnnulledNorSuspended) {
    const int anno = momentoDiProva().date().year();
    // In the flags {} is a null value. The mark "A" in bflag1 rules a receipt out, and so does "S"
    // in bflag2, but the blank left by a recall does not. With 2 plain, 3 annulled and 4
    // suspended, the answer is 2. The closed numbers are inserted as 1, 3, 2, so taking the latest
    // row would give 2 instead of 3.
    const struct {
        const char* caso;
        // bnumer, bflag3, bflag1, bflag2, bannoc of each receipt's line
        std::vector<std::tuple<int, const char*, db::Valore, db::Valore, int>> righe;
        std::optional<int> atteso;
    } casi[] = {
        {"an empty journal", {}, std::nullopt},
        {"only another year's lines", {{7, "S", {}, {}, anno - 1}}, std::nullopt},
        {"the highest closed number",
         {{1, "S", {}, {}, anno}, {3, "S", {}, {}, anno}, {2, "S", {}, {}, anno}},
         3},
        {"annulled and suspended ones are passed over",
         {{2, "S", {}, {}, anno}, {3, "S", "A", {}, anno}, {4, "P", {}, "S", anno}},
         2},
        {"a receipt recalled after a suspension counts",
         {{2, "S", {}, {}, anno}, {5, "S", {}, " ", anno}},
         5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Done at the start of each pass, so that the first case too begins with an empty journal.
        database()->exec("DELETE FROM movimenti");
        for (const auto& [bnumer, bflag3, bflag1, bflag2, bannoc] : c.righe)
            inserisci(bnumer, 1, bflag3, bflag1, bflag2, 1, {}, bannoc);
        EXPECT_EQ(sales::ultimoScontrino(*database(), anno), c.atteso);
    }
}

// A full round trip: the view borrows the current receipt number to show an earlier document, and
// the second press must give back number, state, caption and keys as they were.
TEST_F(Ultimo, TheViewShowsTheLastReceiptAndTheSecondPressComesBackToTheSameNewNumber) {
    // Receipt 1, closed; then a withdrawal document, receipt 2, printed.
    for (int bns = 1; bns <= 3; ++bns)
        inserisci(1, bns, "S");
    // Written by hand because it needs values of its own: record kind 19, amount 50 and the mark
    // 'S' in bflag3, under number 2, which makes it the latest document.
    database()->exec("INSERT INTO movimenti (bns, bannoc, bnumer, bdator, bora, prezzo, quantita,"
                     " codutente, tiporecord, totrig, descrizione, eanrig, operatore, progressivo,"
                     " bflag3) VALUES (1, ?, 2, ?, '09:30:00', 50, 1, 1, 19, 50, 'CAMBIO',"
                     " 'PRELIEVO', 2, 2, 'S')",
                     {records::ImpostazioniCassa.bannoc, system::oggi()});
    ven02c& s = funzioni();
    // Numbers 1 and 2 are taken, so the new receipt is 3. The end of the test relies on this,
    // hence the hard stop.
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 3);
    // Kept to compare once the view has been left.
    const QString caption = s.caption();

    {
        ModalHelper nessunDialogo;
        s.ultSco->click();
    }
    EXPECT_TRUE(s.inCorso.vistaUltimo);
    EXPECT_TRUE(s.ultSco->isLatched());
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 2) << "the withdrawal holds the last number";
    EXPECT_EQ(records::ScontrinoCorrente.ultimoScontrino, 2);
    // The receipt shown is not an open one: the state stays "C" in memory and in utenti, so
    // nothing can take it for a sale in progress.
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    EXPECT_EQ(database()->valore("SELECT statoscontrino FROM utenti").testo(), "C");
    // The heading and the single withdrawal line.
    ASSERT_EQ(s.flex1->rows(), 2);
    EXPECT_EQ(s.flex1->textMatrix(1, 2), "CAMBIO");
    EXPECT_EQ(s.totcow->text(), "0,00") << "a withdrawal line is not in a receipt's total";
    // While an old document is shown, the keys that would change or pay a receipt are off. The
    // view key and the exit stay on, as the two ways out.
    for (forms::MyCommandButton* k : {s.annSco, s.sosSco, s.ripUlt, s.prelievo, s.articolo,
                                      s.cliente, s.totale, s.indietro, s.contw})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_TRUE(s.ultSco->isEnabled());
    EXPECT_TRUE(s.uscita->isEnabled());
    {
        ModalHelper nessunDialogo; // a click on the grid does nothing at all
        clicRiga(s, 1);
    }
    // The click would normally delete a line after a question; here the withdrawal must still be
    // in the journal.
    EXPECT_EQ(leggiRighe(*database(), "bnumer = 2").size(), 1u);

    // The same key ends the view, told apart by the state the first press left.
    s.ultSco->click();
    EXPECT_FALSE(s.inCorso.vistaUltimo);
    EXPECT_FALSE(s.ultSco->isLatched());
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 3) << "the number it had before the view";
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    EXPECT_EQ(s.flex1->rows(), 1) << "an empty grid";
    EXPECT_EQ(s.caption(), caption);
    for (forms::MyCommandButton* k : {s.annSco, s.sosSco, s.ripUlt, s.prelievo, s.articolo})
        EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_EQ(s.focusWidget(), s.eanw);
}

// A press of the key changes its latch by itself, but a direct call does not, so the handler has
// to set the latch to match the view in both directions.
TEST_F(Ultimo, CalledWithoutAPressTheViewStillShowsOnTheKey) {
    // Receipt 4 makes 5 the new number: the first call shows 4 and the second returns to 5.
    inserisci(4, 1, "S");
    ven02c& s = funzioni();
    s.ultSco_Click(); // as the fiscal reprint calls it: no press of the key
    EXPECT_TRUE(s.inCorso.vistaUltimo);
    EXPECT_TRUE(s.ultSco->isLatched());
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 4);
    s.ultSco_Click();
    EXPECT_FALSE(s.inCorso.vistaUltimo);
    EXPECT_FALSE(s.ultSco->isLatched());
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 5);
}

// Both refusals must leave everything as it was: number, state, keys and the latch that the press
// had set.
TEST_F(Ultimo, RefusedWithAReceiptOpenOrWithoutAnEarlierReceipt) {
    const struct {
        const char* caso;
        bool aperto;
        QString messaggio;
    } casi[] = {
        {"a receipt open", true,
         QStringLiteral("ATTENZIONE!!! Scontrino aperto. Chiudere prima il conto...")},
        {"no receipt in the year", false, QStringLiteral("Non esiste uno scontrino precedente...")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = funzioni();
        if (c.aperto)
            scrivi(s, articolo(1));
        // Read after the line is written, so that it is the number in use at the moment of the
        // press.
        const int numero = records::ScontrinoCorrente.bnumer;
        EXPECT_EQ(messaggio(s.ultSco), c.messaggio);
        EXPECT_FALSE(s.inCorso.vistaUltimo);
        EXPECT_FALSE(s.ultSco->isLatched()) << "the key released";
        EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero);
        // The open receipt stays open and the empty one stays closed; the refusal itself moves
        // neither.
        EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, c.aperto ? "A" : "C");
        // A key that the view would have turned off, and so a sign that the view was not entered.
        EXPECT_TRUE(s.annSco->isEnabled());
        chiudi();
        // Also sets up the second case, which needs a year without receipts.
        database()->exec("DELETE FROM movimenti");
    }
}

} // namespace
} // namespace orvella::test
