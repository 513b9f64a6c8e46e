// The closing postings on a real database: the points a receipt earns and
// spends, the card holder's balance, the departments' takings with the
// department of the discount lines, the operator's counters and the closed
// mark. Receipts are written through the journal's append.

#include "closing/postings.h"
#include "closing/receipt_closing.h"
#include "closing_fixture.h"
#include "core/db/errore.h"

namespace orvella::test {
namespace {

using closing::RegolaPunti;
using closing::Scontrino;

// Writes receipts line by line into the journal, calls one closing function on them and reads the
// tables back with SQL. Most tests exercise a single posting, for points, departments, operator or
// closed mark; the last two run chiudiScontrino, which performs the postings together and adds the
// closing lines. A receipt is addressed by year and number, so cases in one test can share the
// database by taking new numbers. Amounts given to the journal are cents, whereas the totals in
// reparti and commessi are stored in euro, and expected values change unit accordingly.
class Registrazioni : public SalesTest {
protected:
    // The base set-up has to run first, since database() is asked for the connection it prepares.
    void SetUp() override {
        SalesTest::SetUp();
        db_ = database();
    }
    // An article of `tipart` worth `valoreApp` points, code 8009999000nnn.
    QString articolo(int n, int tipart, double valoreApp) {
        // Padding n to three digits keeps the code at 13 characters; n must stay below 1000 for
        // that to hold.
        const QString ean = QStringLiteral("8009999000%1").arg(n, 3, 10, QLatin1Char('0'));
        db_->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart, valore_app)"
                  " VALUES (?, 'PUNTI', 1, 1, ?, ?)",
                  {ean, tipart, valoreApp});
        return ean;
    }
    // Takes the year from the till settings at the moment of the call, so it can only address
    // receipts of the current year.
    Scontrino scontrino(int bnumer) const { return {records::ImpostazioniCassa.bannoc, bnumer}; }

    // Kept as a shared pointer because chiudiScontrino takes the pointer itself, while the single
    // postings take the database by reference.
    std::shared_ptr<db::Database> db_;
};

// Two roundings are at work. Points per unit are rounded first, so -2,5 counts as 2; then the
// running sum is rounded after each line, half to even. Two lines of 0,5 therefore give 0 + 0,5 to
// 0 and again 0, where one rounding at the end would give 1. The rule adds whole steps of the
// total, 23,90 / 10 to 2, and its flag doubles the lot: (3 + 2) x 2 = 10.
TEST_F(Registrazioni, PointsEarnedByQuantityRoundHalfToEvenAfterEachLine) {
    struct Caso {
        const char* caso;
        std::vector<std::pair<double, double>> righe; // valore_app, quantity
        std::int64_t totale;
        RegolaPunti regola;
        std::int64_t punti;
    } casi[] = {
        {"-3 sold twice", {{-3, 2}}, 0, {}, 6},
        {"-3 x 0,5 = 1,5 goes to 2", {{-3, 0.5}}, 0, {}, 2},
        {"-1 x 2,5 = 2,5 goes to 2", {{-1, 2.5}}, 0, {}, 2},
        {"-1,5 is 2 a unit", {{-1.5, 1}}, 0, {}, 2},
        {"-2,5 is 2 a unit too", {{-2.5, 1}}, 0, {}, 2},
        {"the sum rounds after each line: 0,5 + 0,5", {{-1, 0.5}, {-1, 0.5}}, 0, {}, 0},
        {"1,15 x 10 = 11,5 goes to 12", {{-10, 1.15}}, 0, {}, 12},
        {"a returned article takes its points back", {{-3, 2}, {-3, -1}}, 0, {}, 3},
        {"articles with positive points give none", {{4, 3}}, 0, {}, 0},
        {"one point for every 10 euro: 23,90", {}, 2390, {10, false}, 2},
        {"all of it doubled", {{-3, 1}}, 2390, {10, true}, 10},
        {"beyond the 16 bits of the old count", {{-40000, 1}}, 0, {}, 40000},
    };
    int bnumer = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        // A new number per case keeps earlier cases' lines out of the count without clearing the
        // journal.
        ++bnumer;
        // Restarts for each case; bnumer * 10 + n still gives distinct article codes, such as 61
        // and 62 for the two lines of the sixth case.
        int n = 0;
        for (const auto& [valoreApp, quantita] : c.righe)
            rigaGiornale(*db_, bnumer, records::TipoRecord::rigaArticolo,
                         articolo(bnumer * 10 + ++n, 1, valoreApp), 100, quantita, 1);
        rigaGiornale(*db_, bnumer, records::TipoRecord::rigaTotale, "TOTALE", c.totale);
        EXPECT_EQ(closing::puntiGuadagnati(*db_, scontrino(bnumer), c.totale, c.regola), c.punti);
    }
}

// Three pieces of a kind 2 article worth 100 spend 300. The kind 1 article with -5 earns points
// and must not count among those spent.
TEST_F(Registrazioni, GiftPointsAreSpentForEachPiece) {
    const QString tazza = articolo(1, 2, 100);
    rigaGiornale(*db_, 1, records::TipoRecord::rigaArticolo, tazza, 0, 3, 1);
    rigaGiornale(*db_, 1, records::TipoRecord::rigaArticolo, articolo(2, 1, -5), 100, 1, 1);
    EXPECT_EQ(closing::puntiUsati(*db_, scontrino(1)), 300);
}

TEST_F(Registrazioni, TheCardHolderGetsThePointsEarnedAndSpent) {
    // Three different starting figures, so that a posting to the wrong column shows. Earned goes
    // 50 + 7 = 57, spent 10 + 5 = 15, and the balance 20 + 57 - 15 = 62.
    db_->exec("UPDATE clienti SET punticalc = 50, puntiutil = 10, puntiaccum = 20"
              " WHERE tessera = '0401000000012'");
    rigaGiornale(*db_, 1, records::TipoRecord::rigaArticolo, articolo(1, 1, -7), 100, 1, 1);
    rigaGiornale(*db_, 1, records::TipoRecord::rigaArticolo, articolo(2, 2, 5), 0, 1, 1);
    const auto punti =
        closing::aggiornaPunti(*db_, scontrino(1), QStringLiteral("0401000000012"), 100, {});
    ASSERT_TRUE(punti);
    EXPECT_EQ(punti->guadagnati, 7);
    EXPECT_EQ(punti->usati, 5);
    db::Query c(*db_, "SELECT punticalc, puntiutil, puntisal FROM clienti WHERE codcliente = 1");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.valore(0).reale(), 57);
    EXPECT_EQ(c.valore(1).reale(), 15);
    EXPECT_EQ(c.valore(2).reale(), 62);
}

TEST_F(Registrazioni, NoCardOrAnUnknownCardPostsNoPoints) {
    // This line would earn 7 points, so an absent result comes from the card and not from a
    // receipt with nothing to post.
    rigaGiornale(*db_, 1, records::TipoRecord::rigaArticolo, articolo(1, 1, -7), 100, 1, 1);
    // One string of all balances, so a change to any customer with a balance shows, not just to
    // one chosen row.
    const QString prima = db_->valore("SELECT group_concat(puntisal) FROM clienti").testo();
    for (const char* carta : {"", "   ", "0401000000999"}) {
        SCOPED_TRACE(carta);
        EXPECT_FALSE(closing::aggiornaPunti(*db_, scontrino(1), QString::fromLatin1(carta), 100,
                                            {10, true}));
    }
    EXPECT_EQ(db_->valore("SELECT group_concat(puntisal) FROM clienti").testo(), prima);
}

// Discount lines go to the existing department with the largest sales above zero, the first one
// winning a tie. In the third case 99 sells most but has no row, so 2 takes the discounts with
// 1,00. In the last case 2 has only -1,00, so the lines end with department 0 and a blank name.
TEST_F(Registrazioni, DepartmentsTakeTheirSalesAndDiscountsTheLargestSalesDepartment) {
    struct Caso {
        const char* caso;
        std::vector<std::tuple<int, int, std::int64_t>> vendite; // kind, department, cents
        int repartoSconto;
        const char* nomeSconto;
    } casi[] = {
        {"3,00 in 2 and 5,00 in 4", {{3, 2, 300}, {2, 4, 500}}, 4, "BEVANDE"},
        {"a tie goes to the first", {{3, 1, 500}, {3, 3, 500}}, 1, "BAR"},
        {"a department that does not exist is passed over",
         {{3, 99, 900}, {3, 2, 100}},
         2,
         "PASTICCERIA"},
        {"no sale above 0 in a department that exists", {{3, 99, 900}, {3, 2, -100}}, 0, ""},
    };
    int bnumer = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        ++bnumer;
        std::map<int, std::int64_t> attesi;
        std::map<int, double> prima;
        for (const auto& [tipo, reparto, importo] : c.vendite) {
            const QString nome =
                db_->valore("SELECT descrizione FROM reparti WHERE reparto = ?", {reparto}).testo();
            rigaGiornale(*db_, bnumer, tipo, QStringLiteral("8001234000011"), importo, 1, reparto,
                         nome);
            // Added rather than assigned, so a department listed twice in a case would still be
            // expected to take both amounts.
            attesi[reparto] += importo;
        }
        // Both discounts are written under department 1, BAR, so a different department found
        // later was put there by the posting.
        rigaGiornale(*db_, bnumer, records::TipoRecord::rigaScontoValore, "SCONTO €", -50, 1, 1,
                     "BAR");
        rigaGiornale(*db_, bnumer, records::TipoRecord::rigaScontoPerc, "SCONTO %", -20, 1, 1,
                     "BAR");
        // Read before the posting, because takings carry over from one case to the next and only
        // the increase can be checked.
        std::map<int, std::int64_t> incassoPrima;
        for (const auto& [reparto, importo] : attesi)
            incassoPrima[reparto] =
                db_->valore("SELECT incasso FROM reparti WHERE reparto = ?", {reparto}).centesimi();

        closing::aggiornaReparti(*db_, scontrino(bnumer));

        for (const auto& [reparto, importo] : attesi) {
            // 99 has no row, so there are no takings to read back.
            if (reparto == 99)
                continue;
            // Discounts do not lower the takings: in the first case department 4 rises by the full
            // 5,00, not by 5,00 - 0,50 - 0,20.
            EXPECT_EQ(
                db_->valore("SELECT incasso FROM reparti WHERE reparto = ?", {reparto}).centesimi(),
                incassoPrima[reparto] + importo)
                << "department " << reparto;
        }
        // Kinds 4 and 5 are the two discount lines written above.
        db::Query sconti(*db_,
                         "SELECT codrep, desrep FROM movimenti WHERE bnumer = ?"
                         " AND tiporecord IN (4, 5)",
                         {bnumer});
        int n = 0;
        while (sconti.next()) {
            ++n;
            EXPECT_EQ(sconti.valore(0).intero(), c.repartoSconto);
            EXPECT_EQ(sconti.valore(1).testo(), c.nomeSconto);
        }
        // Without this count the loop would pass when no discount line was found.
        EXPECT_EQ(n, 2);
    }
    // Selling in a department without a row must not create one.
    EXPECT_EQ(db_->valore("SELECT count(*) FROM reparti WHERE reparto = 99").intero(), 0);
}

TEST_F(Registrazioni, DepartmentTakingsAddUpToTheCentAndCountTheQuantity) {
    // 0.1 has no exact binary form, and neither has the 0,05 of each line, so adding them one
    // after another as doubles could leave a residue.
    db_->exec("UPDATE reparti SET incasso = 0.1, \"quantità\" = 1 WHERE reparto = 3");
    for (int i = 0; i < 30; ++i)
        rigaGiornale(*db_, 1, records::TipoRecord::rigaArticolo, "8001234000011", 10, 0.5, 3);
    closing::aggiornaReparti(*db_, scontrino(1));
    db::Query r(*db_, "SELECT incasso, \"quantità\" FROM reparti WHERE reparto = 3");
    ASSERT_TRUE(r.next());
    // Compared as text so that a residue in the last digits is not hidden by a tolerance.
    EXPECT_EQ(r.valore(0).testo(), "1.6") << "0,10 + 30 x 0,05";
    // The quantity sold is added, not the number of lines: 1 + 30 x 0,5 = 16.
    EXPECT_EQ(r.valore(1).reale(), 16);
}

// The amount comes from the receipt's total line: 100,10 + 12,50 = 112,60, and the count goes from
// 4 to 5. Receipt 2 has a payment but no total line and adds to neither figure.
TEST_F(Registrazioni, TheOperatorCountsTheReceiptThroughItsTotalLine) {
    rigaGiornale(*db_, 1, records::TipoRecord::rigaArticolo, "8001234000011", 1250, 1, 1);
    rigaGiornale(*db_, 1, records::TipoRecord::rigaTotale, "TOTALE", 1250);
    rigaGiornale(*db_, 2, records::TipoRecord::rigaContanti, "CONTANTI",
                 500); // total 0: no total line
    db_->exec("UPDATE commessi SET tot_scontrini = 4, tot_incasso = 100.1 WHERE codcommesso = 2");

    closing::aggiornaCommesso(*db_, scontrino(1), 2);
    closing::aggiornaCommesso(*db_, scontrino(2), 2);
    // Must pass without an exception and leave operator 2 as it was, although receipt 1 does have
    // a total.
    closing::aggiornaCommesso(*db_, scontrino(1), 77); // an operator without a row

    db::Query c(*db_, "SELECT tot_scontrini, tot_incasso FROM commessi WHERE codcommesso = 2");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.valore(0).intero(), 5);
    EXPECT_EQ(c.valore(1).testo(), "112.6");
}

TEST_F(Registrazioni, TheClosedMarkGoesOnEveryLineOfTheReceiptOnly) {
    rigaGiornale(*db_, 1, records::TipoRecord::rigaArticolo, "8001234000011", 100, 1, 1);
    rigaGiornale(*db_, 1, records::TipoRecord::rigaTotale, "TOTALE", 100);
    rigaGiornale(*db_, 2, records::TipoRecord::rigaArticolo, "8001234000011", 100, 1, 1);
    closing::segnaStampato(*db_, scontrino(1));
    // Each line shows its receipt number followed by its flag: S once closed, P while pending,
    // which is how the journal lines start out.
    EXPECT_EQ(db_->valore("SELECT group_concat(bnumer || bflag3, ' ') FROM movimenti").testo(),
              "1S 1S 2P");
}

TEST_F(Registrazioni, TheCloseWithoutAWindowWritesItsLinesAndPostingsInOneGo) {
    const QString pasta = articolo(1, 1, -2);
    rigaGiornale(*db_, 7, records::TipoRecord::rigaArticolo, pasta, 250, 2, 1);
    closing::DatiChiusura dati{.scontrino = scontrino(7),
                               .progressivo = 7,
                               .codutente = 1,
                               .operatore = 2,
                               .tessera = "0401000000012",
                               .pagamento = {.totale = 500, .contanti = 1000},
                               .adesso = QDateTime(system::oggi(), QTime(11, 0))};
    const closing::EsitoChiusura esito = closing::chiudiScontrino(db_, dati);
    EXPECT_EQ(righeComeTesto(*db_, 7), "3:500 13:500 17:1000 18:500");
    EXPECT_EQ(esito.bns, 4);
    EXPECT_EQ(esito.resto, 500);
    ASSERT_TRUE(esito.punti);
    EXPECT_EQ(esito.punti->guadagnati, 4);
    // Counts all four lines, including the article line written before the close: the mark and the
    // card go on the sale lines too, not just on the new ones.
    EXPECT_EQ(db_->valore("SELECT count(*) FROM movimenti WHERE bnumer = 7 AND bflag3 = 'S'"
                          " AND tessera = '0401000000012'")
                  .intero(),
              4);
    EXPECT_EQ(db_->valore("SELECT qtaUscita FROM codean WHERE eanare = ?", {pasta}).reale(), 2);

    // A database that refuses a line keeps nothing of the close.
    rigaGiornale(*db_, 8, records::TipoRecord::rigaArticolo, pasta, 250, 1, 1);
    // Fails at the cash line, when the total line of kind 13 has gone in. ABORT in SQLite undoes
    // only the failing statement, so the earlier writes disappear only if the close runs in one
    // transaction.
    db_->exec("CREATE TRIGGER rifiuta BEFORE INSERT ON movimenti WHEN NEW.tiporecord = 17"
              " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    // The rest of dati is reused as it stands; only the receipt and its payment change.
    dati.scontrino = scontrino(8);
    dati.pagamento = {.totale = 250, .contanti = 250};
    EXPECT_THROW(closing::chiudiScontrino(db_, dati), db::Errore);
    EXPECT_EQ(righeComeTesto(*db_, 8), "3:250");
    // Still the 2 pieces of the first close; the piece on receipt 8 would have made it 3.
    EXPECT_EQ(db_->valore("SELECT qtaUscita FROM codean WHERE eanare = ?", {pasta}).reale(), 2);
}

TEST_F(Registrazioni, LastYearsReceiptOfTheSameNumberIsLeftAlone) {
    const int anno = records::ImpostazioniCassa.bannoc;
    // Receipt 7 of last year, five lines still pending (left open at the
    // year's end), and receipt 7 of this year with one line.
    for (int bns = 1; bns <= 5; ++bns)
        db_->exec("INSERT INTO movimenti (bns, bannoc, bnumer, bdator, tiporecord, totrig,"
                  " quantita, prezzo, codutente, eanrig, progressivo, bflag3)"
                  " VALUES (?, ?, 7, '2025-12-31', 3, 1, 1, 1, 1, '8001234000011', 9, 'P')",
                  {bns, anno - 1});
    rigaGiornale(*db_, 7, records::TipoRecord::rigaArticolo, "8001234000011", 250, 1, 1);
    const auto giacenza = [&] {
        return db_->valore("SELECT qtaUscita FROM codean WHERE eanare = '8001234000011'").reale();
    };
    // The stock is judged by its change: 1 for this year's line, against 6 if last year's five
    // were counted as well.
    const double uscitaPrima = giacenza();
    closing::chiudiScontrino(db_, {.scontrino = scontrino(7),
                                   .progressivo = 7,
                                   .codutente = 1,
                                   .operatore = 2,
                                   .tessera = "0401000000012",
                                   .pagamento = {.totale = 250, .contanti = 250},
                                   .adesso = QDateTime(system::oggi(), QTime(11, 0))});
    // Three lines: article, total and cash. Paying exactly 2,50 leaves no change line. The ordered
    // subquery fixes the order in which the text is joined.
    EXPECT_EQ(db_->valore("SELECT group_concat(bns || bflag3, ' ') FROM (SELECT bns, bflag3"
                          " FROM movimenti WHERE bannoc = ? AND bnumer = 7 ORDER BY bns)",
                          {anno})
                  .testo(),
              "1S 2S 3S")
        << "this year's lines numbered from its own last line, and closed";
    // coalesce is needed because joining a NULL card gives NULL in SQL, and group_concat skips
    // NULLs, so lines without a card would vanish from the text.
    EXPECT_EQ(db_->valore("SELECT group_concat(bns || bflag3 || coalesce(tessera, '-'), ' ') FROM"
                          " (SELECT * FROM movimenti WHERE bannoc = ? AND bnumer = 7 ORDER BY bns)",
                          {anno - 1})
                  .testo(),
              "1P- 2P- 3P- 4P- 5P-")
        << "last year's lines neither closed nor carded";
    EXPECT_EQ(giacenza() - uscitaPrima, 1) << "only this year's line moves the stock";
    EXPECT_EQ(db_->valore("SELECT tot_scontrini FROM commessi WHERE codcommesso = 2").intero(), 1);
}

} // namespace
} // namespace orvella::test
