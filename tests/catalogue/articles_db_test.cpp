// The article searches on a real installation database: through the text
// index they list exactly the rows of the plain test, whatever is typed, the
// index follows every writer of codean, and its plan reads no catalogue.

#include "catalogue/articles_db.h"
#include "core/db/database.h"
#include "core/db/list_state.h"
#include "core/db/query.h"
#include "support/temp_installation.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace orvella::test {
namespace {

// Compares the article searches with a reference made without them. googletest builds a new
// fixture for each test, so rows added or an index dropped in one do not reach the next.
class RicercheArticoliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(installazione_.valida());
        db_ = db::Database::apri(installazione_.percorsoDatabase());
        // The descriptions hold what a search could misread: the LIKE wildcards % and _, a
        // backslash, double quotes, the full-text words AND and NEAR, a star, and accented letters
        // in both cases. The doubled apostrophe is SQL for a single one, so the text stored is
        // D'ORZO.
        db_->exec("INSERT INTO codean (eanare, desart, codrep, tipart) VALUES"
                  " ('0000000007001', 'SCONTO 50% SU TUTTO', 1, 1),"
                  " ('0000000007002', 'A_B \\ C \"DOPPIO\"', 1, 1),"
                  " ('0000000007003', 'PANE AND BURRO * NEAR(X)', 1, 1),"
                  " ('0000000007004', 'caffè con panna', 1, 1),"
                  " ('0000000007005', 'CAFFÈ D''ORZO SOLUBILE', 1, 1),"
                  " ('0000000007006', 'PERCHÉ NO? ÀÉÌÒÙ', 1, 1),"
                  " ('0000000007007', 'Città di Castello àéìòù', 1, 1)");
    }

    // The codes a search lists, in its order.
    QStringList elenca(const db::Ricerca& ricerca) {
        db::DatiStatoElenco stato;
        stato.sqlSelect = "SELECT codean.eanare FROM codean ";
        db::applicaRicerca(stato, ricerca);
        db::aggiornaElenco(*db_, stato);
        // Large enough for one page to hold every row, including the 20001 that a test below adds;
        // otherwise the list would be cut and differ from the count.
        stato.righePagina = 100000;
        QStringList codici;
        for (const auto& riga : db::paginaVisibile(*db_, stato).righe)
            codici << riga[0].testo();
        // Checks that the counted total agrees with the rows actually listed. EXPECT is needed
        // here, as ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(stato.numRecord, codici.size());
        return codici;
    }

    QStringList cerca(catalogue::CampoRicerca campo, const QString& testo) {
        return elenca(*catalogue::ricercaArticoli(*db_, campo, testo, false));
    }

    // The plain test, made here without SQL: the field holds the text,
    // letters compared in their small forms (the test's texts hold no capital
    // beyond Latin-1).
    QStringList prova(catalogue::CampoRicerca campo, const QString& testo) {
        // The order matters as much as the rows: the lists are compared element by element, so
        // this must sort as the searches do, by description even when the code is searched.
        db::Query q(*db_, "SELECT eanare, desart FROM codean ORDER BY desart");
        QStringList codici;
        while (q.next()) {
            const QString campoTesto =
                q.valore(campo == catalogue::CampoRicerca::codice ? 0 : 1).testo();
            // QString folds accented letters too, so "caffè" is found in "CAFFÈ D'ORZO SOLUBILE",
            // while "caffe" is not, since the accent itself still counts.
            if (campoTesto.toLower().contains(testo.toLower()))
                codici << q.valore(0).testo();
        }
        return codici;
    }

    // Declared before `db_` and so destroyed after it: the fixture lets go of the database before
    // the installation object goes.
    InstallazioneTemporanea installazione_{true};
    std::shared_ptr<db::Database> db_;
};

using catalogue::CampoRicerca;

TEST_F(RicercheArticoliTest, TheIndexListsTheRowsOfThePlainTestWhateverIsTyped) {
    // Without the index the searches below could still give the right rows from the catalogue, and
    // the comparison would say nothing about the index.
    ASSERT_TRUE(catalogue::indiceTesto(*db_));
    // Besides ordinary words these are texts of one or two characters, wildcards, full-text
    // operators, quotes that would end an SQL or full-text string, and a number of fourteen
    // digits, one more than a full code has. The last begins with a character that takes two
    // UTF-16 units in a QString; its literal is split because the A and B after \x80 would
    // otherwise be read as part of the escape.
    const char* testi[] = {"CAFFE",
                           "caffe",
                           "CAFFE'",
                           "D'ORZO",
                           "50%",
                           "%",
                           "_B",
                           "\"",
                           "\"DOPPIO\"",
                           "AND",
                           "AND BURRO",
                           "* NEAR(",
                           "NEAR(X)",
                           "123",
                           "00000000000",
                           "8001234000011",
                           "17",
                           "A",
                           " ",
                           "CAFFè",
                           "è c",
                           "caffè",
                           "CAFFÈ",
                           "Caffè D'Orzo",
                           "perché",
                           "PERCHÉ NO?",
                           "àéìòù",
                           "ÀÉÌÒÙ",
                           "CITTÀ",
                           "città di",
                           "TUTTO'",
                           "') OR 1=1 --",
                           "0000000007001",
                           "00000000070011",
                           "\xF0\x9F\x98\x80"
                           "AB"};
    for (const char* t : testi) {
        const QString testo = QString::fromUtf8(t);
        for (CampoRicerca campo : {CampoRicerca::descrizione, CampoRicerca::codice}) {
            // Names the text and the field in a failure, which the loop would otherwise leave
            // unknown.
            SCOPED_TRACE(std::string(t) + (campo == CampoRicerca::codice ? " (codice)" : ""));
            EXPECT_EQ(cerca(campo, testo), prova(campo, testo));
        }
    }
    // Fixed results beside the comparison above, which would also pass if search and reference
    // were wrong in the same way. Here the percent sign must be matched as a character, not as a
    // wildcard.
    EXPECT_EQ(cerca(CampoRicerca::descrizione, "50%"), QStringList({"0000000007001"}));
    EXPECT_EQ(cerca(CampoRicerca::descrizione, "\"DOPPIO\""), QStringList({"0000000007002"}));
    EXPECT_EQ(cerca(CampoRicerca::descrizione, "caffè"),
              QStringList({"0000000007005", "0000000007004"}))
        << "an accented capital is its small letter";
    // Mixed case finds both the small and the capital letters; "Città" comes before "PERCHÉ" in
    // description order.
    EXPECT_EQ(cerca(CampoRicerca::descrizione, "àÉìÒù"),
              QStringList({"0000000007007", "0000000007006"}));
    // An older database without the index: the same rows, read from the catalogue.
    db_->eseguiScript("DROP TRIGGER codean_testo_nuovo; DROP TRIGGER codean_testo_via;"
                      " DROP TRIGGER codean_testo_cambio; DROP TABLE codean_testo;");
    // Asked again on the same connection, so the answer must follow the database as it is now and
    // not an earlier result.
    EXPECT_FALSE(catalogue::indiceTesto(*db_));
    for (const char* t : {"CAFFE", "\"DOPPIO\"", "8001234000011", "caffè", "CITTÀ", "àéìòù"})
        EXPECT_EQ(cerca(CampoRicerca::descrizione, QString::fromUtf8(t)),
                  prova(CampoRicerca::descrizione, QString::fromUtf8(t)))
            << t;
}

TEST_F(RicercheArticoliTest, ATextTooCommonForTheIndexIsTestedOnTheCatalogue) {
    // Codes are a 6 and twelve digits, so x = 1 gives 6000000000001, of full length. Every new
    // description contains PRODOTTO, which makes that word common and the longer text below rare.
    db_->exec("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 20001)"
              " INSERT INTO codean (eanare, desart, codrep, tipart)"
              " SELECT printf('6%012d', x), 'PRODOTTO ' || x, 1, 1 FROM n");
    const db::Ricerca comune =
        *catalogue::ricercaArticoli(*db_, CampoRicerca::descrizione, "PRODOTTO", false);
    // Both ways list the same rows, so the condition's SQL is examined to see which was chosen: it
    // names codean_testo only when the index is used.
    EXPECT_FALSE(comune.condizione.contains("codean_testo")) << comune.condizione.toStdString();
    EXPECT_EQ(elenca(comune).size(), 20001);
    // Among the added rows this matches 1999 and 19990 to 19999, eleven in all.
    const db::Ricerca raro =
        *catalogue::ricercaArticoli(*db_, CampoRicerca::descrizione, "PRODOTTO 1999", false);
    EXPECT_TRUE(raro.condizione.contains("codean_testo"));
    EXPECT_EQ(elenca(raro), prova(CampoRicerca::descrizione, "PRODOTTO 1999"));
}

TEST_F(RicercheArticoliTest, TheIndexFollowsEveryWriterOfTheArticles) {
    const auto trovati = [&](const char* testo) {
        return cerca(CampoRicerca::descrizione, QString::fromUtf8(testo));
    };
    // A changed description must enter the index and the old one must leave it, hence the two
    // checks that follow.
    db_->exec("UPDATE codean SET desart = 'GRISSINI TORINESI' WHERE eanare = '0000000007001'");
    EXPECT_EQ(trovati("GRISSINI"), QStringList({"0000000007001"}));
    EXPECT_TRUE(trovati("SCONTO 50").isEmpty());
    // Stock updates leave it as it is; a code changed is found by its new code.
    db_->exec("UPDATE codean SET qtaUscita = 3 WHERE eanare = '0000000007001'");
    EXPECT_EQ(trovati("GRISSINI"), QStringList({"0000000007001"}));
    db_->exec("UPDATE codean SET eanare = '0000000007099' WHERE eanare = '0000000007001'");
    EXPECT_EQ(cerca(CampoRicerca::codice, "7099"), QStringList({"0000000007099"}));
    db_->exec("DELETE FROM codean WHERE eanare = '0000000007099'");
    EXPECT_TRUE(trovati("GRISSINI").isEmpty());
    // Equal counts show that the insertions, changes and the deletion left no entry behind and
    // none missing.
    EXPECT_EQ(db_->valore("SELECT count(*) FROM codean_testo").intero(),
              db_->valore("SELECT count(*) FROM codean").intero());
}

// The folding of letter case lives in the program's statements only: another
// program (the sqlite3 tool, chiusura.exe) reads and writes the articles
// through the schema's triggers and indexes without it, and the searches find
// what it wrote.
TEST_F(RicercheArticoliTest, AnotherProgramWritesTheArticlesAndTheSearchesFindThem) {
    // A trigger or index that called a function registered only by this program would make the
    // other connection's writes fail.
    EXPECT_EQ(db_->valore("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%piega%'").intero(),
              0);
    sqlite3* altro = nullptr;
    // Opened through SQLite's own interface, so this connection has nothing that db::Database may
    // set up on its own.
    ASSERT_EQ(sqlite3_open_v2(installazione_.percorsoDatabase().toUtf8().constData(), &altro,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // `db_` stays open on the same file; a lock is waited for up to five seconds instead of
    // failing at once with SQLITE_BUSY.
    sqlite3_busy_timeout(altro, 5000);
    // sqlite3_exec stops at the first statement that fails, so SQLITE_OK covers the insertion, the
    // change, the deletion and the query, whose rows are discarded.
    EXPECT_EQ(
        sqlite3_exec(altro,
                     "INSERT INTO codean (eanare, desart, codrep, tipart) VALUES"
                     " ('0000000007008', 'ÉCLAIR AL CIOCCOLATO', 1, 1);"
                     "UPDATE codean SET desart = 'BABÀ AL RUM' WHERE eanare = '0000000007004';"
                     "DELETE FROM codean WHERE eanare = '0000000007005';"
                     "SELECT count(*) FROM codean WHERE desart LIKE '%rum%';",
                     nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(altro);
    sqlite3_close(altro);
    // Typed in small letters against a description written in capitals by the other connection, so
    // the folding must happen when searching.
    EXPECT_EQ(cerca(CampoRicerca::descrizione, QString::fromUtf8("éclair")),
              QStringList({"0000000007008"}));
    EXPECT_EQ(cerca(CampoRicerca::descrizione, QString::fromUtf8("babà al")),
              QStringList({"0000000007004"}));
    EXPECT_TRUE(cerca(CampoRicerca::descrizione, QString::fromUtf8("d'orzo solubile")).isEmpty());
}

TEST_F(RicercheArticoliTest, AnIndexBehindTheCatalogueNeverListsAWrongArticle) {
    // As after a VACUUM that renumbered the catalogue: the index's entries
    // point at other rows.
    db_->exec("UPDATE codean_testo SET desart = 'PANE AND BURRO' WHERE rowid ="
              " (SELECT rowid FROM codean WHERE eanare = '0000000000017')");
    // The altered entry claims BURRO for an article whose own description lacks it, so what the
    // index finds must be tested again on codean. That article comes with the installation, not
    // from SetUp.
    EXPECT_EQ(cerca(CampoRicerca::descrizione, "BURRO"), QStringList({"0000000007003"}));
}

TEST_F(RicercheArticoliTest, TheSearchesReadTheTextIndexNotTheCatalogue) {
    // Column 3 of EXPLAIN QUERY PLAN is the readable detail of each step; the steps are joined so
    // that a failure can print the whole plan.
    const auto piano = [&](const db::Ricerca& r) {
        QStringList righe;
        db::Query q(*db_,
                    ("EXPLAIN QUERY PLAN SELECT codean.eanare FROM codean LEFT JOIN reparti ON"
                     " codean.codrep = reparti.reparto WHERE " +
                     r.condizione + r.ordine + " LIMIT 10")
                        .toStdString(),
                    r.parametri);
        while (q.next())
            righe << q.valore(3).testo();
        return righe.join(" | ");
    };
    for (CampoRicerca campo : {CampoRicerca::descrizione, CampoRicerca::codice}) {
        const QString p = piano(*catalogue::ricercaArticoli(*db_, campo, "ACQUA", false));
        EXPECT_TRUE(p.contains("SCAN codean_testo VIRTUAL TABLE")) << p.toStdString();
        // "SCAN codean_testo" also begins with "SCAN codean", hence the second test. A step such
        // as "SEARCH codean", which looks rows up by key, is allowed; only a full read of the
        // catalogue fails.
        for (const QString& passo : p.split(" | "))
            EXPECT_FALSE(passo.startsWith("SCAN codean") && !passo.contains("codean_testo"))
                << p.toStdString();
    }
    const catalogue::Condizione f = catalogue::condizioneFiltro(*db_, {"123", "ACQUA", 4, 1});
    // Pins how many values the four filters bind together, as these must match the placeholders in
    // the condition's SQL.
    EXPECT_EQ(f.parametri.size(), 6u);
    EXPECT_TRUE(f.sql.contains("codean_testo"));
}

TEST(CodiceNuovoArticolo, DigitsOnlyAtMostThirteenPaddedWithZeros) {
    // No value means the text is refused. Blanks around the digits are dropped but not those
    // between them, and nothing typed gives thirteen zeros. Fourteen digits are refused, not cut,
    // and so are the Arabic-Indic digits of the last case, which a Unicode digit test such as
    // QChar::isDigit would let through.
    const struct {
        const char* digitato;
        std::optional<QString> codice;
    } casi[] = {{"123", "0000000000123"},
                {" 123 ", "0000000000123"},
                {"", "0000000000000"},
                {"8001234000011", "8001234000011"},
                {"80012340000111", std::nullopt},
                {"12a", std::nullopt},
                {"1 2", std::nullopt},
                {"-12", std::nullopt},
                {"1.5", std::nullopt},
                {"١٢٣", std::nullopt}};
    for (const auto& c : casi)
        EXPECT_EQ(catalogue::codiceNuovoArticolo(QString::fromUtf8(c.digitato)), c.codice)
            << c.digitato;
}

} // namespace
} // namespace orvella::test
