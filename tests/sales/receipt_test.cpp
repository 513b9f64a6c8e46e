// The receipt on the screen: caltot over the kinds of line, the grid's
// columns and its window of five lines (movim, suw, giuw, rinumeraRighe, a
// reload), and the next receipt (nuovoScontrino, azzeraScontrino).

#include "sales_fixture.h"

#include <QApplication>

namespace orvella::test {
namespace {

// Drives a real sales screen from the SalesTest fixture and compares what it shows with the
// movimenti table and the shared records. Lines arrive in two ways: scrivi puts them through an
// open screen, inserisci puts them straight into the table, where apri finds them. The two helpers
// turn the visible window into a list of bns, so an expected window is just a range of numbers.
// Tests that loop over cases empty the table before apri and call chiudi afterwards, because an
// opening screen takes over the lines it finds.
class Scontrino : public SalesTest {
protected:
    // The bns of the lines the grid shows, top to bottom.
    static QList<int> mostrate(const ven02c& s) {
        // Row 0 is the header, so the lines start at row 1; a grid with nothing but its header
        // gives an empty list.
        QList<int> bns;
        for (int r = 1; r < s.flex1->rows(); ++r)
            bns << s.flex1->textMatrix(r, 9).toInt();
        return bns;
    }
    // Both ends are included: daA(4, 8) is 4, 5, 6, 7, 8, a full window of five lines.
    static QList<int> daA(int primo, int ultimo) {
        QList<int> l;
        for (int i = primo; i <= ultimo; ++i)
            l << i;
        return l;
    }
};

TEST_F(Scontrino, CaltotCountsTheSaleAndDiscountKindsAndTheVoucher) {
    struct Caso {
        const char* caso;
        QList<std::pair<Voce, bool>> righe; // line, written in discount mode
        const char* totale;
        const char* quantita;
    };
    // Amounts are in cents: 200 is 2,00. The cases below add their own lines to this one, so their
    // totals start from 2,00 and a quantity of 1.
    const Voce due{records::TipoRecord::rigaArticolo, "8001234000011", "ACQUA", 200, 1, 1};
    const Caso casi[] = {
        {"an empty receipt", {}, "0,00", "0"},
        {"an article and a percent discount",
         {{due, false},
          {{records::TipoRecord::rigaScontoPerc, "SCONTO %", "SCONTO 10 % ART.", -20, 1, 1}, true}},
         "1,80",
         "1"},
        {"the total and tender lines change nothing",
         {{due, false},
          {{records::TipoRecord::rigaTotale, "TOTALE", "== TOTALE ==", 200, 1, 0}, false},
          {{records::TipoRecord::rigaContanti, "CONTANTI", "== CONTANTI ==", 500, 1, 0}, false},
          {{records::TipoRecord::rigaResto, "RESTO", "== RESTO ==", 300, 1, 0}, false},
          {{records::TipoRecord::rigaPrelievo, "PRELIEVO", "CAFFE", 100, 1, 0}, false}},
         "2,00",
         "1"},
        {"a voucher counts in the total, not in the quantity",
         {{due, false},
          {{records::TipoRecord::rigaAcconto, "9000000000100", "BUONO ACCONTO", -1000, 1, 1},
           false}},
         "-8,00",
         "1"},
        {"departments, an offer line and thousands",
         {{{records::TipoRecord::rigaReparto, "3", "ALIMENTARI", 123450, 3, 3}, false},
          {{records::TipoRecord::rigaArticolo, "8001234000127", "BIRRA", -150, 1, 4}, true},
          {{records::TipoRecord::rigaScontoValore, "SCONTO €", "SCONTO IN VALORE ART.", -50, 1, 1},
           true}},
         "3.701,50",
         "3"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        // The table is emptied before the screen opens; otherwise the lines of the previous case
        // would be loaded and counted again.
        database()->exec("DELETE FROM movimenti");
        ven02c& s = apri();
        // The flag matters for the quantity: the BIRRA line is of the article kind but written in
        // discount mode, so it lowers the total and adds no piece. The last case is 3 x 1.234,50 =
        // 3.703,50, less 1,50 and 0,50, which gives 3.701,50 and 3 pieces.
        for (const auto& [voce, sconto] : c.righe)
            scrivi(s, voce, sconto);
        s.caltot();
        EXPECT_EQ(s.totcow->text(), c.totale);
        EXPECT_EQ(s.tot2w->caption(), c.totale);
        EXPECT_EQ(s.quantiw->text(), c.quantita);
        chiudi();
    }
}

// The UPDATE has no WHERE, so it must run between the two inserts: the first line becomes NULL
// with quantity 4, the second keeps its 1,00 and quantity 1. Counting the first line's pieces
// would show 5 instead of 1.
TEST_F(Scontrino, ALineWithoutAmountCountsNeitherInTotalNorQuantity) {
    inserisci(1, 1);
    database()->exec("UPDATE movimenti SET totrig = NULL, quantita = 4");
    inserisci(1, 2);
    ven02c& s = apri();
    EXPECT_EQ(s.totcow->text(), "1,00");
    EXPECT_EQ(s.quantiw->text(), "1");
}

TEST_F(Scontrino, TheGridShowsDescriptionQuantityAndPriceInItsWidths) {
    ven02c& s = apri();
    scrivi(s, {records::TipoRecord::rigaArticolo, "8001234000011", "ACQUA", 123450, 1.5, 1});
    const int larghezze[] = {0, 0, 4400, 1000, 1300, 0};
    // The expected width goes through the same conversion and back, so the rounding of twips is
    // the same on both sides. Columns of width 0 are hidden but still hold data, as column 1 does
    // with the code.
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(s.flex1->colWidth(c), forms::inTwips(forms::twips(larghezze[c]))) << c;
    ASSERT_EQ(s.flex1->rows(), 2);
    EXPECT_EQ(s.flex1->textMatrix(0, 2), "Descrizione");
    EXPECT_EQ(s.flex1->textMatrix(0, 3), "Qtà");
    EXPECT_EQ(s.flex1->textMatrix(0, 4), "Prezzo");
    EXPECT_EQ(s.flex1->textMatrix(1, 1), "8001234000011");
    EXPECT_EQ(s.flex1->textMatrix(1, 2), "ACQUA");
    EXPECT_EQ(s.flex1->textMatrix(1, 3), "1,5");
    EXPECT_EQ(s.flex1->textMatrix(1, 4), "1.234,50");
    EXPECT_EQ(s.flex1->textMatrix(1, 9), "1") << "column 9 holds bns";
    // The cells already hold formatted text here, so a second pass must cope with the thousands
    // point and decimal comma of its own output.
    s.vedo();
    EXPECT_EQ(s.flex1->textMatrix(1, 4), "1.234,50") << "formatting again changes nothing";
}

TEST_F(Scontrino, AShortReceiptShowsAllItsLinesAndTheScrollKeysDoNothing) {
    ven02c& s = apri();
    for (int i = 1; i <= 3; ++i)
        scrivi(s, articolo(i));
    EXPECT_EQ(mostrate(s), daA(1, 3));
    s.suw->click();
    EXPECT_EQ(mostrate(s), daA(1, 3));
    s.giuw->click();
    EXPECT_EQ(mostrate(s), daA(1, 3));
}

TEST_F(Scontrino, TheWindowFollowsTheLastLineAndScrollsWithinTheReceipt) {
    ven02c& s = apri();
    for (int i = 1; i <= 5; ++i)
        scrivi(s, articolo(i));
    EXPECT_EQ(mostrate(s), daA(1, 5)) << "the fifth line moves nothing";
    // Five lines fill the window exactly, so the limit is not yet passed; the sixth line is the
    // first that pushes one out at the top.
    EXPECT_FALSE(s.limiteGriglia);
    for (int i = 6; i <= 8; ++i)
        scrivi(s, articolo(i));
    EXPECT_EQ(mostrate(s), daA(4, 8));
    // With 8 lines the window stands at 4 to 8, so three single steps reach 1 to 5 and a fourth
    // has nowhere to go.
    for (int i = 0; i < 3; ++i)
        s.suw->click();
    EXPECT_EQ(mostrate(s), daA(1, 5));
    s.suw->click();
    EXPECT_EQ(mostrate(s), daA(1, 5)) << "the start of the receipt";
    s.giuw->click();
    EXPECT_EQ(mostrate(s), daA(2, 6));
    s.giuw->click();
    s.giuw->click();
    EXPECT_EQ(mostrate(s), daA(4, 8));
    s.giuw->click();
    EXPECT_EQ(mostrate(s), daA(4, 8)) << "the end of the receipt";
    EXPECT_EQ(s.focusWidget(), s.eanw) << "each key gives the focus back";
}

TEST_F(Scontrino, ARenumberingClosesTheGapAndShowsTheLastFiveLines) {
    ven02c& s = apri();
    for (int i = 1; i <= 12; ++i)
        scrivi(s, articolo(i));
    // The line is deleted behind the screen's back, leaving bns 1, 2, 4 to 12 for rinumeraRighe to
    // close up. The grid is then redrawn by a separate call to aggiornaGriglia.
    database()->exec("DELETE FROM movimenti WHERE bns = 3");
    s.rinumeraRighe();
    s.aggiornaGriglia();
    EXPECT_EQ(records::ScontrinoCorrente.bns, 11);
    EXPECT_EQ(s.ultimaRigaVisibile, 11);
    const auto righe = leggiRighe(*database());
    ASSERT_EQ(righe.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(righe[i].at("bns").intero(), i + 1);
        // The order must survive the renumbering: indexes 0 and 1 keep RIGA 1 and RIGA 2, while
        // index 2 now has bns 3 but is still RIGA 4.
        EXPECT_EQ(righe[i].at("descrizione").testo(),
                  QStringLiteral("RIGA %1").arg(i < 2 ? i + 1 : i + 2));
    }
    EXPECT_EQ(mostrate(s), daA(7, 11));
}

TEST_F(Scontrino, AReloadShowsTheLastFiveLines) {
    for (const int righe : {5, 11}) {
        SCOPED_TRACE(righe);
        database()->exec("DELETE FROM movimenti");
        for (int i = 1; i <= righe; ++i)
            inserisci(1, i);
        ven02c& s = apri();
        // Five lines give 1 to 5 and eleven give 7 to 11; the max keeps the first number from
        // falling below 1 on a shorter receipt.
        EXPECT_EQ(mostrate(s), daA(std::max(1, righe - 4), righe));
        EXPECT_EQ(s.ultimaRigaVisibile, righe);
        EXPECT_EQ(records::ScontrinoCorrente.bns, righe + 1);
        chiudi();
    }
}

TEST_F(Scontrino, TheNextReceiptStartsCleanWithTheNextNumbers) {
    ven02c& s = apri();
    scrivi(s, articolo(1));
    scrivi(s, articolo(2));
    // Kept before the reset, because nuovoScontrino overwrites the shared record that holds it.
    const int numero = records::ScontrinoCorrente.bnumer;
    database()->exec("UPDATE movimenti SET bflag3 = 'S'"); // closed
    database()->exec("UPDATE offerte SET pezzi_app = 2, valore_app = 3");
    // From here on the state is set to values a new receipt must not have, so that the checks
    // below prove a reset and not just an untouched default.
    s.inCorso.tesseraScontrino = QStringLiteral("0401000000012");
    s.inCorso.scontoPercTotaleAttivo = s.inCorso.vistaUltimo = true;
    s.inCorso.modoCassetto = ven02c::ModoCassetto::prelievo;
    s.inCorso.percentualeSconto = 5;
    s.inCorso.puntiRegalo = 100;
    s.scontoPerc2->setEnabled(false);
    s.scontoPerc2->setLatched(true);
    s.prelievo->setLatched(true);
    s.tot2w->setCaption(QStringLiteral("2,00"));
    s.contaw->setCaption(QStringLiteral("5,00"));
    // These two belong to a shared record, not to the screen, so they would carry over to the next
    // receipt unless they are reset by hand.
    records::RigaCorrente.eanPrecedente = QStringLiteral("8001234000011");
    records::RigaCorrente.tiporecord = records::TipoRecord::rigaReparto;
    s.mostraFunzioni();

    s.nuovoScontrino();
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero + 1);
    EXPECT_EQ(records::ScontrinoCorrente.progressivo, 2);
    EXPECT_EQ(records::ScontrinoCorrente.bns, 1);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    // The state is kept twice, in the shared record and in utenti, and the two must agree.
    EXPECT_EQ(database()->valore("SELECT statoscontrino FROM utenti").testo(), "C");
    EXPECT_EQ(s.flex1->rows(), 1) << "an empty grid";
    EXPECT_EQ(s.totcow->text(), "0,00");
    EXPECT_TRUE(s.contaw->caption().isEmpty());
    EXPECT_TRUE(s.inCorso.tesseraScontrino.vuoto());
    EXPECT_FALSE(s.inCorso.scontoPercTotaleAttivo || s.inCorso.vistaUltimo);
    EXPECT_EQ(s.inCorso.modoCassetto, ven02c::ModoCassetto::nessuno);
    EXPECT_EQ(s.inCorso.percentualeSconto, 0);
    EXPECT_EQ(s.inCorso.puntiRegalo, 0);
    EXPECT_TRUE(s.scontoPerc2->isEnabled());
    EXPECT_FALSE(s.scontoPerc2->isLatched());
    EXPECT_FALSE(s.prelievo->isLatched());
    EXPECT_TRUE(records::RigaCorrente.eanPrecedente.vuoto());
    EXPECT_EQ(records::RigaCorrente.tiporecord, records::TipoRecord::rigaArticolo);
    EXPECT_TRUE(s.rep1->isVisible()) << "the home panel";
    // A single query covers both counters of all offers: with the 2 and 3 set above it would give
    // 5 if neither were cleared.
    EXPECT_EQ(database()->valore("SELECT max(pezzi_app) + max(valore_app) FROM offerte").intero(),
              0);
    EXPECT_EQ(s.caption(),
              QStringLiteral("Gestione Vendite - Numero %1 del 14/03/2026 - Operatore: CASSIERE")
                  .arg(numero + 1));
}

} // namespace
} // namespace orvella::test
