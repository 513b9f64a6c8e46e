// Amounts whose cents a truncation changes: the journal holds euro as REAL,
// and 0,29, 1,15 and 4,35 times 100 come out just below 29, 115 and 435
// (three times 4,35 computed as a REAL just below 1305). Every sum in cents
// must round them: the till totals, the receipt archive of both journals and
// the sums the schema's triggers keep (somme_giornale, somme_archivio and
// somme_archivio_operatori), whether the till or another program writes.

#include "closing/receipt_archive_db.h"
#include "closing/till_totals.h"
#include "closing_fixture.h"
#include "support/modal_helper.h"

#include <QFile>
#include <QProcess>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace orvella::test {
namespace {

using closing::FiltroArchivio;
using records::Giornale;

// Must be the day of the fixture's clock, since the receipts rung up below are looked for under
// this date.
const QDate oggi(2026, 3, 14);
const QDate ieri = oggi.addDays(-1);

// A REAL amount of euro in cents, rounded: what each sum must take.
std::int64_t centesimi(double euro) {
    // 0.29 * 100.0 gives 28.999999999999996: a cast would make it 28, llround makes it 29.
    return std::llround(euro * 100.0);
}

// Adds to the sales fixture a database handle and a short way to read one integer, so that a test
// can compare the program's own totals with what the tables hold.
class Centesimi : public SalesTest {
protected:
    void SetUp() override {
        // The base comes first: it prepares the installation that database() belongs to.
        SalesTest::SetUp();
        db_ = database();
    }

    std::int64_t intero(const std::string& sql, const db::Parametri& valori = {}) const {
        return db_->valore(sql, valori).intero();
    }

    std::shared_ptr<db::Database> db_;
};

// Four receipts rung up, paid in cash and closed on the till, then archived
// by the fiscal-closing program.
TEST_F(Centesimi, TheTillsSumsOfAmountsATruncationWouldChangeAreExact) {
    // 1884 cents. Truncating each receipt would give 28 + 114 + 434 + 1304 = 1880, so an error in
    // a single one already shows.
    const std::int64_t totale = 29 + 115 + 435 + 3 * 435;
    {
        testing::ModalHelper nessunDialogo;
        ven02c& s = apri();
        // Price in cents and quantity; the last receipt is one line of three pieces, 3 * 435 =
        // 1305.
        for (const auto& [prezzo, quantita] :
             {std::pair{29, 1.0}, std::pair{115, 1.0}, std::pair{435, 1.0}, std::pair{435, 3.0}}) {
            Voce v = articolo(1, prezzo);
            v.quantita = quantita;
            scrivi(s, v);
            s.contw->click(); // paid in cash, exactly
        }
        s.cal_saldo();
        // 1884 cents written in euro. Everything was paid in cash, so both fields show the same
        // amount.
        EXPECT_EQ(s.cow->text(), "18,84");
        EXPECT_EQ(s.saw->text(), "18,84");
    }
    const int anno = records::ImpostazioniCassa.bannoc;
    // The same total by three ways: the till totals, the till's balance and the row the triggers
    // keep for kind 17, the cash lines.
    EXPECT_EQ(closing::calcolaTotali(*db_, anno, 1).contanti, totale);
    EXPECT_EQ(closing::saldoCassa(*db_, 1), totale);
    EXPECT_EQ(intero("SELECT centesimi FROM somme_giornale WHERE bannoc = ? AND codutente = 1"
                     " AND tiporecord = 17",
                     {anno}),
              totale);
    const closing::TotaliArchivio correnti =
        closing::totaliArchivio(*db_, {Giornale::Corrente, 2, oggi});
    EXPECT_EQ(correnti.scontrini, 4);
    EXPECT_EQ(correnti.centesimi, totale);
    // 1884 / 4 is exactly 471, so this average needs no rounding.
    EXPECT_EQ(correnti.media(), 471);

    // The fiscal closing moves the closed receipts into venmo.
    const QString programma = installazione_->dirCassa() + QStringLiteral("chiusura.exe");
    // The program runs from a copy in the till folder. QFile::copy does not overwrite, so the test
    // stops here if a file of that name is already there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVELLA_BUILD_DIR "/chiusura.exe"), programma));
    QProcess chiusura;
    chiusura.start(programma, {});
    // The exit code and the tables mean something only once the process has ended; a timeout or a
    // failed start stops the test.
    ASSERT_TRUE(chiusura.waitForFinished(30000));
    ASSERT_EQ(chiusura.exitCode(), 0) << chiusura.readAllStandardError().toStdString();
    EXPECT_EQ(closing::calcolaTotali(*db_, anno, 1).contanti, 0) << "the journal is empty";
    EXPECT_EQ(
        intero("SELECT scontrini FROM somme_archivio WHERE bdator = ? AND operatore = 2", {oggi}),
        4);
    EXPECT_EQ(
        intero("SELECT centesimi FROM somme_archivio WHERE bdator = ? AND operatore = 2", {oggi}),
        totale);
    // This table has no day: operator 2 has only these four receipts in the archive, so the sum
    // equals that of the day.
    EXPECT_EQ(intero("SELECT centesimi FROM somme_archivio_operatori WHERE operatore = 2"), totale);
    // Asks for the archive by operator and day, by operator alone and with no filter. The same
    // four receipts answer each, so the three totals must agree.
    const auto archiviati = [&](const char* come) {
        SCOPED_TRACE(come);
        for (const FiltroArchivio& f :
             {FiltroArchivio{Giornale::Chiusure, 2, oggi},
              FiltroArchivio{Giornale::Chiusure, 2, std::nullopt},
              FiltroArchivio{Giornale::Chiusure, std::nullopt, std::nullopt}}) {
            const closing::TotaliArchivio t = closing::totaliArchivio(*db_, f);
            EXPECT_EQ(t.scontrini, 4);
            EXPECT_EQ(t.centesimi, totale);
        }
    };
    archiviati("by the kept sums");
    // Without these tables the totals have to be worked out from venmo, and must come out the
    // same. Only reads follow, as the triggers that fill the tables would no longer find them.
    db_->exec("DROP TABLE somme_archivio_operatori");
    db_->exec("DROP TABLE somme_archivio");
    archiviati("by venmo itself, on a database without the kept sums");
}

// The sums kept for the till totals, by year, till record and kind.
using SommeGiornale = std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, std::int64_t>;
// The sums kept for the archive, by day and operator (count, cents).
using SommeArchivio =
    std::map<std::pair<std::string, std::int64_t>, std::pair<std::int64_t, std::int64_t>>;

TEST_F(Centesimi, TheKeptSumsFollowAnotherProgramsWritesToTheCent) {
    // Straight from movimenti: the lines of a kind above 10 with an amount,
    // not annulled; sums of 0 are not kept.
    const auto giornale = [&] {
        // Each line is rounded before it is added, as the triggers must do; rounding only the
        // final sum could hide a wrong line.
        SommeGiornale s;
        db::Query q(*db_, "SELECT bannoc, codutente, tiporecord, totrig, bflag1 FROM movimenti");
        while (q.next())
            if (q.valore(2).intero() > 10 && !q.valore(3).isNull() && q.valore(4).testo() != "A")
                s[{q.valore(0).intero(), q.valore(1).intero(), q.valore(2).intero()}] +=
                    centesimi(q.valore(3).reale());
        // A key whose lines cancel out is dropped here because the query on the kept sums skips
        // rows of 0; otherwise the two maps would differ without any error in the amounts.
        std::erase_if(s, [](const auto& e) { return e.second == 0; });
        return s;
    };
    const auto tenuteGiornale = [&] {
        SommeGiornale s;
        db::Query q(*db_, "SELECT bannoc, codutente, tiporecord, centesimi FROM somme_giornale"
                          " WHERE centesimi <> 0");
        while (q.next())
            s[{q.valore(0).intero(), q.valore(1).intero(), q.valore(2).intero()}] =
                q.valore(3).intero();
        return s;
    };
    // Straight from venmo: its total lines.
    const auto archivio = [&] {
        SommeArchivio s;
        db::Query q(*db_, "SELECT bdator, operatore, prezzo FROM venmo WHERE tiporecord = 13");
        while (q.next()) {
            // The first line of a day and operator creates the pair at 0 and 0; each total line
            // then counts as one receipt.
            auto& [scontrini, cents] = s[{q.valore(0).testo().toStdString(), q.valore(1).intero()}];
            ++scontrini;
            cents += centesimi(q.valore(2).reale());
        }
        return s;
    };
    const auto tenuteArchivio = [&] {
        SommeArchivio s;
        // A row is left out only when count and cents are both 0, as after its last receipt has
        // gone; a count left behind without cents would still show as a difference.
        db::Query q(*db_, "SELECT bdator, operatore, scontrini, centesimi FROM somme_archivio"
                          " WHERE scontrini <> 0 OR centesimi <> 0");
        while (q.next())
            s[{q.valore(0).testo().toStdString(), q.valore(1).intero()}] = {q.valore(2).intero(),
                                                                            q.valore(3).intero()};
        return s;
    };
    // Compares the kept sums with those recomputed from the lines, first by day and then by
    // operator, and last asks totaliArchivio, so that a wrong table and a wrong reader can be told
    // apart.
    const auto controlla = [&] {
        EXPECT_EQ(tenuteGiornale(), giornale());
        const SommeArchivio attese = archivio();
        EXPECT_EQ(tenuteArchivio(), attese);
        // The sums per operator are derived from those per day, adding up the days: 144 cents on
        // the 13th and 1305 on the 14th make 1449 for operator 2.
        std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> perOperatore;
        for (const auto& [chiave, somma] : attese) {
            perOperatore[chiave.second].first += somma.first;
            perOperatore[chiave.second].second += somma.second;
        }
        std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> tenutePerOperatore;
        db::Query q(*db_, "SELECT operatore, scontrini, centesimi FROM somme_archivio_operatori"
                          " WHERE scontrini <> 0 OR centesimi <> 0");
        while (q.next())
            tenutePerOperatore[q.valore(0).intero()] = {q.valore(1).intero(), q.valore(2).intero()};
        EXPECT_EQ(tenutePerOperatore, perOperatore);
        for (const auto& [operatore, somma] : perOperatore) {
            const closing::TotaliArchivio t =
                closing::totaliArchivio(*db_, {Giornale::Chiusure, int(operatore), std::nullopt});
            EXPECT_EQ(t.centesimi, somma.second) << "the archive of operator " << operatore;
        }
    };
    // The steps build on one another, so their order matters. Kind 17 goes from 29 + 115 = 144 to
    // 579 when the annulled 4.35 comes back, then to 464 when 1.15 is deleted. Together they cover
    // insert, update and delete, including updates that change the key of a sum and so must take
    // from one row and give to another.
    const struct {
        const char* passo;
        const char* sql;
    } passi[] = {
        {"lines added, one of them annulled",
         "INSERT INTO movimenti (bannoc, codutente, tiporecord, totrig, bflag1) VALUES"
         " (2026, 1, 17, 0.29, NULL), (2026, 1, 17, 1.15, NULL), (2026, 1, 18, 4.35, NULL),"
         " (2026, 1, 16, 3 * 4.35, NULL), (2026, 1, 17, 4.35, 'A'), (2026, 1, 19, 4.35, NULL)"},
        {"a line annulled", "UPDATE movimenti SET bflag1 = 'A' WHERE tiporecord = 18"},
        {"a line taken back from its annulment",
         "UPDATE movimenti SET bflag1 = NULL WHERE tiporecord = 17 AND bflag1 = 'A'"},
        {"an annulled line deleted",
         "INSERT INTO movimenti (bannoc, codutente, tiporecord, totrig, bflag1)"
         " VALUES (2026, 1, 20, 1.15, 'A'); DELETE FROM movimenti WHERE tiporecord = 20"},
        {"a line deleted", "DELETE FROM movimenti WHERE tiporecord = 17 AND totrig = 1.15"},
        {"an amount and a kind changed",
         "UPDATE movimenti SET totrig = totrig + 0.29 WHERE tiporecord = 19;"
         " UPDATE movimenti SET tiporecord = 15 WHERE tiporecord = 16"},
        {"receipts archived", "INSERT INTO venmo (bdator, operatore, tiporecord, prezzo) VALUES"
                              " ('2026-03-13', 2, 13, 0.29), ('2026-03-13', 2, 13, 1.15),"
                              " ('2026-03-13', 3, 13, 4.35), ('2026-03-14', 2, 13, 3 * 4.35),"
                              " ('2026-03-14', 2, 3, 4.35)"},
        {"a receipt moved to another day",
         "UPDATE venmo SET bdator = '2026-03-14' WHERE prezzo = 0.29"},
        {"a receipt moved to another operator",
         "UPDATE venmo SET operatore = 2 WHERE operatore = 3"},
        {"an amount changed", "UPDATE venmo SET prezzo = 4.35 WHERE prezzo = 1.15"},
        {"a sale line become a total line",
         "UPDATE venmo SET tiporecord = 13 WHERE tiporecord = 3"},
        {"a receipt deleted", "DELETE FROM venmo WHERE bdator = '2026-03-13'"},
    };
    for (const auto& p : passi) {
        SCOPED_TRACE(p.passo);
        // Written on a connection of its own while db_ stays open: the sums must be right without
        // the till's code taking part, and db_ must see them at its next query.
        scriveAltroProgramma(installazione_->percorsoDatabase(), p.sql);
        controlla();
    }
    // What the steps leave, to the cent: every amount a truncation changes.
    closing::TotaliCassa attesi;
    // Kind 17 keeps 0.29 and 4.35, kind 15 has the 1305 that were entered as kind 16, and kind 19
    // has 4.35 + 0.29. The whole structure is compared, so the totals not set here must keep their
    // initial values.
    attesi.contanti = 29 + 435;
    attesi.carte = 1305;
    attesi.prelievi = 435 + 29;
    EXPECT_EQ(closing::calcolaTotali(*db_, 2026, 1), attesi);
    const closing::TotaliArchivio oggiOperatore2 =
        closing::totaliArchivio(*db_, {Giornale::Chiusure, 2, oggi});
    // The receipt moved from the 13th, the one of 1305 and the sale line turned into a total line.
    // Deleting the 13th must bring that day back to no receipts.
    EXPECT_EQ(oggiOperatore2.scontrini, 3);
    EXPECT_EQ(oggiOperatore2.centesimi, 29 + 1305 + 435);
    EXPECT_EQ(closing::totaliArchivio(*db_, {Giornale::Chiusure, 2, ieri}).scontrini, 0);
}

} // namespace
} // namespace orvella::test
