// The till totals on a real database: the sums by kind and the balance, which
// lines count (annulled receipts and other years do not), the row of totali
// and the boxes of totax; the sums the connection keeps stay equal to the
// journal's through every kind of write, also another program's.

#include "closing/till_totals.h"
#include "closing_fixture.h"
#include "core/db/transazione.h"
#include "support/modal_helper.h"

#include <sqlite3.h>

namespace orvella::test {
namespace {

using closing::TotaliCassa;

// Puts lines into the journal table movimenti with riga, often alters them with plain SQL, then
// totals them in two ways that must agree: calcolati goes through calcolaTotali, dalGiornale
// through calcolaTotaliDalGiornale. Where agreement alone would prove too little, the expected
// amounts are worked out by hand. The last two tests go through the sales screen instead, and read
// the results back from totali and from the text boxes. db_ is the connection under test; writes
// by another program reach the same database file from outside it.
class TotaliDiCassa : public SalesTest {
protected:
    void SetUp() override {
        SalesTest::SetUp();
        db_ = database();
    }
    // importo is in hundredths, so 1000 stands for 10,00. Its sign is stored as given: change and
    // withdrawals are passed positive and subtracted by the totals, while rigaAcconto is passed
    // already negative.
    void riga(int bnumer, int tipo, std::int64_t importo) {
        rigaGiornale(*db_, bnumer, tipo, QStringLiteral("RIGA"), importo);
    }
    // The last argument selects codutente 1, so a line moved to another codutente drops out. The
    // year is read from the settings at each call.
    TotaliCassa calcolati() {
        return closing::calcolaTotali(*db_, records::ImpostazioniCassa.bannoc, 1);
    }
    TotaliCassa dalGiornale() {
        return closing::calcolaTotaliDalGiornale(*db_, records::ImpostazioniCassa.bannoc, 1);
    }
    std::shared_ptr<db::Database> db_;
};

TEST_F(TotaliDiCassa, EachKindGoesIntoItsSumAndTheBalance) {
    namespace k = records::TipoRecord;
    riga(1, k::rigaArticolo, 800); // sales are not read
    riga(1, k::rigaTotale, 800);   // nor is the total line
    riga(1, k::rigaContanti, 1000);
    riga(1, k::rigaResto, 200);
    riga(2, k::rigaTickets, 800);
    riga(2, k::rigaRestoTicket, 200);
    riga(3, k::rigaRientroTicket, 1200);
    riga(3, k::rigaTickets, 1000);
    riga(4, k::rigaBancomat, 1550);
    riga(4, k::rigaCartaCredito, 2000);
    riga(5, k::rigaPrelievo, 5000);
    riga(6, k::rigaVersamento, 3000);
    riga(7, k::rigaFondoCassa, 10000);
    riga(8, k::rigaAcconto, -1000);
    TotaliCassa atteso;
    // Change is taken off the cash sum itself, 1000 - 200 = 800, while ticket change keeps a sum
    // of its own.
    atteso.contanti = 800;
    atteso.tickets = 1800;
    atteso.restoTicket = 200;
    atteso.rientroTicket = 1200;
    atteso.bancomat = 1550;
    atteso.carte = 2000;
    atteso.prelievi = 5000;
    atteso.versamenti = 3000;
    atteso.apertura = 10000;
    atteso.acconti = -1000;
    EXPECT_EQ(calcolati(), atteso);
    // The balance is 12150. Ticket change is added and rientroTicket subtracted, the reverse of
    // what their names may suggest, and the deposit lowers it because its sum is already negative.
    EXPECT_EQ(atteso.saldo(), 1800 + 800 + 2000 + 1550 - 1000 + 10000 + 3000 - 5000 + 200 - 1200);
}

TEST_F(TotaliDiCassa, AnnulledReceiptsOtherYearsAndLinesWithoutAmountCountNowhere) {
    riga(1, records::TipoRecord::rigaContanti, 1000);
    riga(2, records::TipoRecord::rigaContanti, 700);
    riga(2, records::TipoRecord::rigaAcconto, -1000);
    db_->exec("UPDATE movimenti SET bflag1 = 'A' WHERE bnumer = 2");
    riga(3, records::TipoRecord::rigaContanti, 400);
    db_->exec("UPDATE movimenti SET bannoc = bannoc - 1 WHERE bnumer = 3");
    riga(4, records::TipoRecord::rigaContanti, 300);
    db_->exec("UPDATE movimenti SET totrig = NULL WHERE bnumer = 4");
    riga(5, records::TipoRecord::rigaContanti, 50);
    // Receipt 5 stays in the right year and is not annulled; only its codutente keeps its 50 out.
    db_->exec("UPDATE movimenti SET codutente = 2 WHERE bnumer = 5");
    // Suspended and still open receipts count.
    riga(6, records::TipoRecord::rigaContanti, 20);
    db_->exec("UPDATE movimenti SET bflag2 = 'S' WHERE bnumer = 6");
    TotaliCassa atteso;
    // Only receipts 1 and 6 are left: 1000 + 20.
    atteso.contanti = 1020;
    EXPECT_EQ(calcolati(), atteso);
    EXPECT_EQ(dalGiornale(), atteso);
}

TEST_F(TotaliDiCassa, TheKeptSumsFollowEveryWriteOfThisAndOfOtherPrograms) {
    // Compares the two ways after one kind of write, so a failure names the step that parted them.
    // It can't notice both being wrong alike, which is why fixed amounts are also checked below.
    auto controlla = [&](const char* dopo) {
        SCOPED_TRACE(dopo);
        EXPECT_EQ(calcolati(), dalGiornale());
    };
    riga(1, records::TipoRecord::rigaContanti, 1000);
    controlla("the first line");
    riga(1, records::TipoRecord::rigaResto, 250);
    riga(2, records::TipoRecord::rigaBancomat, 999);
    controlla("lines added");
    // Kind 16 is rigaBancomat. SQL writes totrig in whole units with decimals, so 12.34 is 1234 in
    // the totals.
    db_->exec("UPDATE movimenti SET totrig = 12.34 WHERE tiporecord = 16");
    controlla("an amount changed");
    db_->exec("UPDATE movimenti SET tiporecord = 15 WHERE tiporecord = 16");
    controlla("a kind changed");
    db_->exec("UPDATE movimenti SET bflag1 = 'A' WHERE bnumer = 2");
    controlla("a receipt annulled");
    db_->exec("UPDATE movimenti SET bflag3 = 'S', tessera = '1'");
    controlla("marks written");
    // Kind 18 is the change line of 250. Without it the cash sum rises from 750 to 1000.
    db_->exec("DELETE FROM movimenti WHERE tiporecord = 18");
    controlla("a line deleted");
    {
        db::Transazione t(*db_);
        riga(3, records::TipoRecord::rigaContanti, 5000);
        // 1000 left from receipt 1 plus the 5000 not yet committed: the connection must see its
        // own pending writes.
        EXPECT_EQ(calcolati().contanti, 6000) << "inside the transaction";
    } // rolled back
    controlla("a transaction rolled back");

    // Another program writes the file: the next totals read the journal again.
    sqlite3* altro = nullptr;
    ASSERT_EQ(sqlite3_open(installazione_->percorsoDatabase().toUtf8().constData(), &altro),
              SQLITE_OK);
    // The inserted line must carry the year in ImpostazioniCassa.bannoc and codutente 1, or it
    // would not count. Insert and delete are run together, so the next totals must take in both.
    ASSERT_EQ(sqlite3_exec(altro,
                           "INSERT INTO movimenti (bannoc, codutente, tiporecord, totrig)"
                           " VALUES (2026, 1, 17, 7.77); DELETE FROM movimenti WHERE bnumer = 1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(altro);
    controlla("another program's writes");
    // Receipt 1 and its 1000 are gone, leaving only the 7.77 in cash.
    EXPECT_EQ(calcolati().contanti, 777);
}

TEST_F(TotaliDiCassa, NoRecomputationReadsTheJournalNotEvenAfterAnotherProgramsWrite) {
    constexpr int righe = 3000;
    {
        db::Transazione t(*db_);
        // Each receipt has three lines, the first in cash and two of articles, which gives 1000
        // cash lines of 100.
        for (int i = 0; i < righe; ++i)
            riga(i / 3 + 1,
                 i % 3 ? records::TipoRecord::rigaArticolo : records::TipoRecord::rigaContanti,
                 100);
        // Without the commit the lines would be rolled back at the end of the block.
        t.commit();
    }
    const auto passi = [&] {
        return db_->statistiche().passiScansione;
    };
    const auto letti = [&](const char* quando) {
        SCOPED_TRACE(quando);
        const auto prima = passi();
        const TotaliCassa t = calcolati();
        // The steps are counted before dalGiornale runs, so that its own reading isn't charged to
        // calcolati. The limit is 300 steps for 3000 lines, which leaves room for small reads but
        // not for a pass over the journal.
        EXPECT_LT(passi() - prima, righe / 10) << "the journal is not read";
        EXPECT_EQ(t, dalGiornale());
    };
    letti("the first recomputation of the connection");
    letti("the next one");
    // This write changes the file but no journal line, so the totals must stay the same and still
    // be cheap to get.
    scriveAltroProgramma(installazione_->percorsoDatabase(),
                         "UPDATE codean SET przpub = 2 WHERE eanare = '8001234000011'");
    letti("after another program changed a price");
    scriveAltroProgramma(installazione_->percorsoDatabase(),
                         "INSERT INTO movimenti (bannoc, codutente, tiporecord, totrig)"
                         " VALUES (2026, 1, 17, 7.77)");
    letti("after another program wrote the journal");
    // 1000 cash lines of 100 make 100000, and the other program's 7.77 brings it to 100777.
    EXPECT_EQ(calcolati().contanti, righe / 3 * 100 + 777);
}

TEST_F(TotaliDiCassa, ADatabaseWithoutTheKeptSumsStillGetsTheRightTotals) {
    // The kept sums are removed while the connection is already open, so calcolaTotali has to
    // manage without them from here on.
    for (const char* sql :
         {"DROP TRIGGER somme_giornale_inserita", "DROP TRIGGER somme_giornale_tolta",
          "DROP TRIGGER somme_giornale_prima", "DROP TRIGGER somme_giornale_dopo",
          "DROP TABLE somme_giornale"})
        db_->exec(sql);
    riga(1, records::TipoRecord::rigaContanti, 1000);
    riga(1, records::TipoRecord::rigaResto, 250);
    EXPECT_EQ(calcolati().contanti, 750);
    // Annulling just the change line gives its 250 back to the cash sum: 750 becomes 1000.
    db_->exec("UPDATE movimenti SET bflag1 = 'A' WHERE tiporecord = 18");
    EXPECT_EQ(calcolati().contanti, 1000);
    scriveAltroProgramma(installazione_->percorsoDatabase(),
                         "INSERT INTO movimenti (bannoc, codutente, tiporecord, totrig)"
                         " VALUES (2026, 1, 16, 5)");
    EXPECT_EQ(calcolati(), dalGiornale());
    EXPECT_EQ(calcolati().bancomat, 500);
}

TEST_F(TotaliDiCassa, ManyLinesAddUpToTheCent) {
    {
        db::Transazione t(*db_);
        for (int i = 0; i < 20000; ++i)
            riga(i / 10 + 1, records::TipoRecord::rigaContanti, 10 + i % 3);
        t.commit();
    }
    // The amounts repeat 10, 11, 12. As 20000 is 3 * 6666 + 2, remainders 0 and 1 come up 6667
    // times and remainder 2 comes up 6666 times, for 219999 in all. The comparison is exact, so
    // not even one cent of rounding drift is allowed.
    EXPECT_EQ(calcolati().contanti, 20000 * 10 + 6667 * 1 + 6666 * 2);
    EXPECT_EQ(dalGiornale().contanti, calcolati().contanti);
}

TEST_F(TotaliDiCassa, CalSaldoWritesTheTillsRowAndTheBoxes) {
    ven02c& s = apri();
    EXPECT_EQ(db_->valore("SELECT count(*) FROM totali").intero(), 0);
    // With an empty journal the row must still be created, holding zeros, and every box must show
    // 0,00 rather than stay blank.
    s.cal_saldo();
    EXPECT_EQ(db_->valore("SELECT count(*) FROM totali WHERE nrcassa = 1").intero(), 1)
        << "added with no journal line";
    EXPECT_EQ(db_->valore("SELECT saldo FROM totali").reale(), 0);
    for (forms::TextBox* b : {s.apw, s.accontow, s.versamentow, s.prw, s.caw, s.baw, s.cow, s.tiw,
                              s.retw, s.ritw, s.saw})
        EXPECT_EQ(b->text(), "0,00") << b->objectName().toStdString();

    riga(1, records::TipoRecord::rigaContanti, 123456);
    riga(1, records::TipoRecord::rigaResto, 6);
    riga(2, records::TipoRecord::rigaPrelievo, 5000);
    riga(3, records::TipoRecord::rigaRestoTicket, 1);
    s.cal_saldo();
    db::Query t(*db_,
                "SELECT contanti, prelievi, restoTicket, saldo FROM totali WHERE nrcassa = 1");
    ASSERT_TRUE(t.next());
    EXPECT_EQ(t.valore(0).centesimi(), 123450);
    EXPECT_EQ(t.valore(1).centesimi(), 5000);
    EXPECT_EQ(t.valore(2).centesimi(), 1);
    // 123450 in cash after change, less 5000 withdrawn, plus 1 of ticket change.
    EXPECT_EQ(t.valore(3).centesimi(), 118451);
    EXPECT_EQ(s.cow->text(), "1.234,50");
    EXPECT_EQ(s.prw->text(), "50,00");
    EXPECT_EQ(s.retw->text(), "0,01");
    EXPECT_EQ(s.saw->text(), "1.184,51");

    // Another till number gets a row of its own; the first stays as written.
    records::ImpostazioniCassa.nrcassa = 2;
    riga(4, records::TipoRecord::rigaContanti, 100);
    s.cal_saldo();
    // The till number only chooses the row. The sums still include the lines written before it
    // changed, so till 2 gets 118451 + 100.
    EXPECT_EQ(db_->valore("SELECT saldo FROM totali WHERE nrcassa = 2").centesimi(), 118551);
    EXPECT_EQ(db_->valore("SELECT saldo FROM totali WHERE nrcassa = 1").centesimi(), 118451);
}

TEST_F(TotaliDiCassa, VisualizzaTotaliRecomputesFirstAndShowsWithTheRightOrTheSupervisor) {
    riga(1, records::TipoRecord::rigaContanti, 2500);
    ven02c& s = apri();
    s.mostraFunzioni();
    {
        // The cashier lacks the right; the supervisor cancels.
        testing::ModalHelper dialoghi;
        // The answer is set up before the click, because the click opens the dialog that needs it.
        dialoghi.press("ANNULLA");
        s.totale->click();
    }
    // The row is written even though the supervisor cancelled: the recomputation doesn't depend on
    // the right, only the display does.
    EXPECT_EQ(db_->valore("SELECT contanti FROM totali").centesimi(), 2500);
    EXPECT_FALSE(s.totax->isVisible());
    EXPECT_EQ(s.focusWidget(), s.eanw);

    // With the right granted no dialog is expected, so none is answered here.
    s.permessi[static_cast<int>(sales::Permesso::visualizzaTotali)] = true;
    riga(2, records::TipoRecord::rigaContanti, 100);
    s.totale->click();
    EXPECT_TRUE(s.totax->isVisible());
    EXPECT_EQ(s.cow->text(), "26,00");
    // The functions panel is disabled while the totals are shown, and Command1 must enable it
    // again as it hides them.
    EXPECT_FALSE(s.funzioni2->isEnabled());
    s.Command1->click();
    EXPECT_FALSE(s.totax->isVisible());
    EXPECT_TRUE(s.funzioni2->isVisible() && s.funzioni2->isEnabled());
}

} // namespace
} // namespace orvella::test
