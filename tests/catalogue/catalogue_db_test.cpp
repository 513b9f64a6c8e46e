// The catalogue's data files on a real installation database: key checks,
// the VAT checks, and the period takings (exact cents, by an index range).

#include "catalogue/departments_db.h"
#include "catalogue/vat_rates_db.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "support/temp_installation.h"

#include <gtest/gtest.h>

namespace orvella::test {
namespace {

// Fixture for the tests that need a database. GoogleTest builds a new object for each test, so
// rows written in one are not seen by another. A test writes its rows with riga or plain SQL
// through db_, then hands *db_ to the catalogue functions and checks what they return.
class CatalogoDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on with a null
        // db_.
        ASSERT_TRUE(installazione_.valida());
        db_ = db::Database::apri(installazione_.percorsoDatabase());
    }

    void riga(const QDate& giorno, int tipo, int reparto, double totale, double quantita) {
        // The values are bound by position, so the braces must keep the order of the column list.
        db_->exec("INSERT INTO movimenti (bdator, tiporecord, codrep, totrig, quantita) "
                  "VALUES (?, ?, ?, ?, ?)",
                  {giorno, tipo, reparto, totale, quantita});
    }

    // Declared before db_ and so destroyed after it: the fixture's hold on the database goes
    // before the installation does.
    InstallazioneTemporanea installazione_;
    std::shared_ptr<db::Database> db_;
};

TEST(CodiceReparto, AWholeNumberFrom1To32767) {
    struct Caso {
        const char* digitato;
        std::optional<int> atteso;
    };
    // Blanks around the number are accepted. 32767 passes and 32768 does not, which fixes the
    // upper bound; 032767 is refused although its value is in range, so the value alone does not
    // decide. The last case is too large for a 32-bit int and must give nullopt, not a wrapped
    // number.
    const Caso casi[] = {{"1", 1},
                         {" 42 ", 42},
                         {"032767", std::nullopt},
                         {"32767", 32767},
                         {"32768", std::nullopt},
                         {"0", std::nullopt},
                         {"-1", std::nullopt},
                         {"1.5", std::nullopt},
                         {"1,5", std::nullopt},
                         {"12a", std::nullopt},
                         {"", std::nullopt},
                         {"99999999999", std::nullopt}};
    for (const Caso& c : casi)
        EXPECT_EQ(catalogue::codiceReparto(QString::fromUtf8(c.digitato)), c.atteso) << c.digitato;
}

TEST(ControlloAliquota, TheChecksOfConfermaInTheirOrder) {
    using catalogue::CampoAliquota;
    struct Caso {
        const char* codice;
        const char* descrizione;
        const char* percento;
        std::optional<CampoAliquota> rifiutato;
    };
    // The row with three empty fields shows that the code is checked first: all are wrong, and
    // Codice is reported. The code takes two digits, so "4 " fails despite its length, and 00 is
    // refused while 99 passes. A description of one blank counts as missing.
    const Caso casi[] = {
        {"22", "IVA", "22", std::nullopt},
        {"04", "IVA", "4.5", std::nullopt},
        {"99", "IVA", "0", std::nullopt},
        {"4", "IVA", "4", CampoAliquota::Codice},
        {"4 ", "IVA", "4", CampoAliquota::Codice},
        {"a4", "IVA", "4", CampoAliquota::Codice},
        {"00", "IVA", "0", CampoAliquota::Codice},
        {"", "", "", CampoAliquota::Codice},
        {"07", " ", "7", CampoAliquota::Descrizione},
        {"07", "IVA", "", CampoAliquota::Percentuale},
        {"07", "IVA", "-0.5", CampoAliquota::Percentuale},
        {"07", "IVA", "7a", CampoAliquota::Percentuale},
        {"07", "IVA", "1.2.3", CampoAliquota::Percentuale},
    };
    for (const Caso& c : casi) {
        const auto errore = catalogue::controllaAliquota(c.codice, c.descrizione, c.percento);
        // An accepted rate becomes nullopt and a refused one its field, so both sorts of case are
        // compared as one optional.
        EXPECT_EQ(errore ? std::optional(errore->campo) : std::nullopt, c.rifiutato)
            << c.codice << "|" << c.descrizione << "|" << c.percento;
    }
    // The text has a decimal comma and no decimals for a whole rate, while a rate typed with a
    // point is read as well.
    EXPECT_EQ(catalogue::testoPercentuale(22).toStdString(), "22");
    EXPECT_EQ(catalogue::testoPercentuale(4.5).toStdString(), "4,5");
    EXPECT_EQ(catalogue::percentualeDigitata("4.5"), 4.5);
}

TEST_F(CatalogoDbTest, TakingsAreExactCentsByDepartmentAndIgnoreUnknownCodes) {
    const QDate giorno(2026, 3, 14);
    db_->exec("INSERT INTO reparti (reparto, descrizione) VALUES (2, 'DUE'), (32767, 'ULTIMO')");
    // Added up as doubles, ten times 0.1 gives 0.9999999999999999, which a truncation would turn
    // into 99 cents.
    for (int i = 0; i < 10; ++i)
        riga(giorno, 3, 2, 0.1, 1);   // ten times 0,10: 1,00 exactly
    riga(giorno, 3, 32767, 2.5, 2.5); // a half adds 3
    riga(giorno, 3, -4, 5.0, 1);      // a code no department has
    riga(giorno, 3, 40000, 5.0, 1);
    // A line with no codrep at all: its 7 euro must stay out of the total too.
    db_->exec("INSERT INTO movimenti (bdator, tiporecord, totrig) VALUES (?, 3, 7)", {giorno});
    riga(giorno.addDays(1), 3, 2, 9.0, 1);
    // Both ends of the period are included: the same day twice means that one day, and the 9 euro
    // of the day after stay out.
    const catalogue::IncassiReparti incassi = catalogue::incassiPeriodo(*db_, giorno, giorno);
    EXPECT_EQ(incassi.incasso.at(2), 100);
    EXPECT_EQ(incassi.quantita.at(2), 10);
    EXPECT_EQ(incassi.incasso.at(32767), 250);
    EXPECT_EQ(incassi.quantita.at(32767), 3);
    EXPECT_EQ(incassi.incasso.at(1), 0) << "a department without lines is there with 0";
    EXPECT_FALSE(incassi.incasso.contains(-4));
    EXPECT_FALSE(incassi.incasso.contains(40000));
    // 100 + 250 cents: the lines left out by department are missing from the total as well, not
    // just from the map.
    EXPECT_EQ(incassi.totaleIncasso, 350);
    EXPECT_EQ(incassi.totaleQuantita, 13);
    EXPECT_EQ(catalogue::incassiPeriodo(*db_, giorno.addDays(1), giorno).totaleIncasso, 0)
        << "a period that ends before it starts holds no day";
    // 100 / 3 is 33.33 and gives 33; a quantity of 0 has no average, so the result is empty
    // instead of a division by zero.
    EXPECT_EQ(catalogue::mediaReparto(1000, 4), 250);
    EXPECT_EQ(catalogue::mediaReparto(100, 3), 33);
    EXPECT_EQ(catalogue::mediaReparto(100, 0), std::nullopt);
}

// A department that articles carry stays: one article is enough, the
// articles of another department do not count, and the outcome tells how
// many carry it.
TEST_F(CatalogoDbTest, ADepartmentIsDeletedOnlyWhenNoArticleCarriesIt) {
    using Esito = catalogue::Cancellazione::Esito;
    struct Caso {
        int articoli;
        Esito esito;
    };
    // Department 21 has an article of its own throughout. If it were counted, the round with 0
    // articles would come out as InUso.
    db_->exec("INSERT INTO reparti (reparto, descrizione) VALUES (21, 'ALTRO')");
    db_->exec("INSERT INTO codean (eanare, desart, codrep) VALUES ('0000000002199', 'ALTRO', 21)");
    for (const Caso& c :
         {Caso{0, Esito::Cancellata}, Caso{1, Esito::InUso}, Caso{2, Esito::InUso}}) {
        SCOPED_TRACE(c.articoli);
        db_->exec("INSERT INTO reparti (reparto, descrizione) VALUES (20, 'PROVA')");
        // The number is padded to two digits, giving distinct 13-character codes: 0000000002000,
        // then 0000000002001.
        for (int i = 0; i < c.articoli; ++i)
            db_->exec("INSERT INTO codean (eanare, desart, codrep) VALUES (?, 'PROVA', 20)",
                      {QStringLiteral("00000000020%1").arg(i, 2, 10, QChar(u'0'))});
        const catalogue::Cancellazione esito = catalogue::cancellaReparto(*db_, 20);
        EXPECT_EQ(esito.esito, c.esito);
        EXPECT_EQ(esito.articoli, c.articoli);
        EXPECT_EQ(db_->valore("SELECT count(*) FROM reparti WHERE reparto = 20").intero(),
                  c.esito == Esito::Cancellata ? 0 : 1);
        EXPECT_EQ(db_->valore("SELECT count(*) FROM codean WHERE codrep = 20").intero(), c.articoli)
            << "no article is touched";
        // Clears what the round left, so that the next one inserts department 20 afresh with
        // exactly its own number of articles.
        db_->exec("DELETE FROM codean WHERE codrep = 20");
        db_->exec("DELETE FROM reparti WHERE reparto = 20");
    }
    // The last round has removed department 20, so deleting it now finds nothing.
    EXPECT_EQ(catalogue::cancellaReparto(*db_, 20).esito, Esito::NonTrovata);
}

TEST_F(CatalogoDbTest, TheDaysLinesAreFoundByAnIndexRange) {
    for (const char* tabella : {"movimenti", "venmo"}) {
        // The unary plus keeps SQLite from using an index on tiporecord, which leaves the dates as
        // the range to search by. EXPLAIN QUERY PLAN only describes the search, so the tables may
        // be empty.
        db::Query piano(*db_,
                        std::string("EXPLAIN QUERY PLAN SELECT codrep, totrig, quantita FROM ") +
                            tabella +
                            " WHERE bdator BETWEEN ? AND ? AND +tiporecord <= 10"
                            " AND (bflag1 IS NULL OR bflag1 <> 'A')",
                        {QDate(2026, 3, 14), QDate(2026, 3, 14)});
        ASSERT_TRUE(piano.next());
        // SQLite writes a BETWEEN on an indexed column as bdator>? AND bdator<?. A full scan would
        // show neither this nor USING INDEX.
        const QString dettaglio = piano.campo("detail").testo();
        EXPECT_TRUE(dettaglio.contains("USING INDEX") &&
                    dettaglio.contains("bdator>? AND bdator<?"))
            << tabella << ": " << dettaglio.toStdString();
    }
}

} // namespace
} // namespace orvella::test
