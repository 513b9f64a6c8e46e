/*
 * Tests the state behind a scrolling list: counting its rows, moving its view, searching,
 * filtering and looking up a key. One DatiStatoElenco passes through the free functions:
 * applicaRicerca and impostaFiltro change what is listed, aggiornaElenco recounts and returns to
 * the top, scorriGiu and scorriSu move the first row, and paginaVisibile reads the rows in view. A
 * changed search or filter therefore needs a refresh before the count is right. The folding of
 * capitals that searches rely on is also tested by itself.
 */
#include "core/db/database.h"
#include "core/db/list_state.h"
#include "core/db/recordset.h"
#include "core/db/sql_testo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvella;

TEST(ListState, ContaRecordCountsTheRowsAndLeavesTheSetOnTheFirst) {
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("conta.db");
    auto db = db::Database::crea(percorso);
    db->exec("CREATE TABLE righe (n INTEGER)");
    db::DatiStatoElenco stato;
    // A stale count, so that the 0 below proves contaRecord writes the result for an empty set
    // too.
    stato.numRecord = 99;
    {
        db::Recordset vuoto(db, {.nome = "righe", .ordine = "n"});
        db::contaRecord(vuoto, stato);
        EXPECT_EQ(stato.numRecord, 0);
    }
    // More rows than the original's 16-bit counter could hold.
    db->exec("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 40000) "
             "INSERT INTO righe SELECT x FROM c");
    db::Recordset rs(db, {.nome = "righe", .ordine = "n"});
    // Starts from the last row, so that finding n = 1 afterwards shows the set was moved back to
    // the first.
    rs.moveLast();
    db::contaRecord(rs, stato);
    EXPECT_EQ(stato.numRecord, 40000);
    EXPECT_EQ(rs.intero("n"), 1);
}

namespace {

// A list of names: the screens' query form, with bracketed names and aliases.
class ElencoTest : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = db::Database::crea(cartella_.filePath("elenco.db"));
        db_->exec("CREATE TABLE voci (codice INTEGER PRIMARY KEY, nome TEXT, gruppo INTEGER)");
        // The select and the order stay separate texts because a search condition has to go
        // between them, and a search may bring an order of its own. Searches name the bracketed
        // column, while elencoContiene takes the alias.
        stato_.sqlSelect = "SELECT [codice] as Codice, [nome] AS Nome FROM voci ";
        stato_.sqlOrder = " ORDER BY [codice]";
        stato_.righePagina = 3;
    }

    // gruppo matters only to the test with a filter; the others leave it at 1.
    void aggiungi(int codice, const QString& nome, int gruppo = 1) {
        db_->exec("INSERT INTO voci VALUES (?, ?, ?)", {codice, nome, gruppo});
    }

    // The first column of the rows the view shows.
    QStringList vista() {
        QStringList codici;
        for (const auto& riga : db::paginaVisibile(*db_, stato_).righe)
            codici << riga[0].testo();
        return codici;
    }

    // Applies a search as a screen would, then refreshes the count and the first row, and returns
    // the codes found.
    QStringList cerca(const db::Ricerca& ricerca) {
        db::applicaRicerca(stato_, ricerca);
        db::aggiornaElenco(*db_, stato_);
        // Raised above the longest list here, ten rows, so that vista returns every match and not
        // just the first page. It stays at 100 for the rest of the test.
        stato_.righePagina = 100;
        return vista();
    }

    QTemporaryDir cartella_;
    std::shared_ptr<db::Database> db_;
    db::DatiStatoElenco stato_;
};

TEST_F(ElencoTest, PagingMovesOneRowAndStopsAtBothEnds) {
    db::aggiornaElenco(*db_, stato_);
    EXPECT_EQ(stato_.numRecord, 0);
    EXPECT_FALSE(db::scorriGiu(stato_)) << "an empty list never moves";
    EXPECT_FALSE(db::scorriSu(stato_));
    EXPECT_TRUE(vista().isEmpty());

    for (int i = 1; i <= 3; ++i)
        aggiungi(i, QStringLiteral("N%1").arg(i));
    db::aggiornaElenco(*db_, stato_);
    EXPECT_FALSE(db::scorriGiu(stato_)) << "a list that fits whole never moves";

    for (int i = 4; i <= 5; ++i)
        aggiungi(i, QStringLiteral("N%1").arg(i));
    db::aggiornaElenco(*db_, stato_);
    EXPECT_EQ(stato_.numRecord, 5);
    EXPECT_EQ(vista(), QStringList({"1", "2", "3"}));
    EXPECT_FALSE(db::scorriSu(stato_));
    // With 5 rows and 3 in view the last possible first row is 5 - 3 + 1 = 3, so two moves from
    // row 1 succeed and a third is refused.
    EXPECT_TRUE(db::scorriGiu(stato_));
    EXPECT_TRUE(db::scorriGiu(stato_));
    EXPECT_EQ(stato_.primaRiga, 3);
    EXPECT_EQ(vista(), QStringList({"3", "4", "5"})) << "the last view ends on the last row";
    EXPECT_FALSE(db::scorriGiu(stato_));
    EXPECT_TRUE(db::scorriSu(stato_));
    EXPECT_EQ(vista(), QStringList({"2", "3", "4"}));
    db::aggiornaElenco(*db_, stato_);
    EXPECT_EQ(stato_.primaRiga, 1) << "every refresh starts at the top";
}

TEST_F(ElencoTest, SearchesFindTypedTextLiterallyAndReplaceEachOther) {
    // The codes follow the position in this list, from 1 for "acqua" to 9 for "Zucchero"; the 200
    // letters x added afterwards get 10.
    const char* nomi[] = {"acqua", "Birra", "caffè",        "d'Annunzio", "50% off",
                          "5_0",   "a\\b",  "vino \"doc\"", "Zucchero"};
    int codice = 0;
    for (const char* n : nomi)
        aggiungi(++codice, QString::fromUtf8(n));
    aggiungi(++codice, QString(200, u'x'));

    EXPECT_EQ(cerca(db::ricercaAlmeno("[nome]", "c")), QStringList({"3", "4", "8", "10", "9"}))
        << "from the typed text on, in the field's order, without letter case";
    // The number is compared as a number: as text, "10" would sort before "8" and be left out.
    EXPECT_EQ(cerca(db::ricercaAlmeno("[codice]", 8)), QStringList({"8", "9", "10"}));

    struct Caso {
        const char* digitato;
        QStringList attesi;
    };
    // % and _ are wildcards in LIKE and would match every name here if they were not taken
    // literally; quotes and backslashes must not end or alter the SQL text. An empty text is
    // contained in every name, so it lists all ten.
    const Caso casi[] = {
        {"%", {"5"}},
        {"_", {"6"}},
        {"\\", {"7"}},
        {"'", {"4"}},
        {"\"doc\"", {"8"}},
        {"' OR '1'='1", {}},
        {"\"); DROP TABLE voci; --", {}},
        {"BIRRA", {"2"}},
        {"", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(cerca(db::ricercaContiene("[nome]", QString::fromUtf8(c.digitato),
                                            " ORDER BY [codice]")),
                  c.attesi)
            << c.digitato;
    // A long text must be used whole, in both kinds of search. From the x's on come row 10 itself
    // and then "Zucchero", row 9.
    EXPECT_EQ(cerca(db::ricercaContiene("[nome]", QString(200, u'x'), " ORDER BY [codice]")),
              QStringList({"10"}));
    EXPECT_EQ(cerca(db::ricercaAlmeno("[nome]", QString(200, u'x'))), QStringList({"10", "9"}));
    // All ten rows are still there, so the DROP TABLE typed above was only text to look for.
    EXPECT_EQ(db_->valore("SELECT count(*) FROM voci").intero(), 10) << "nothing was run";
}

// "Without regard to letter case" holds for every letter of the Italian
// alphabet: an accented capital matches its small letter, both ways, in the
// searches that hold a text and in those from a text on, and the count of a
// search is the count of what it lists.
TEST_F(ElencoTest, AccentedCapitalsMatchTheirSmallLettersInEverySearch) {
    // Row 9, "caffe", is the counter-example: only letter case is ignored, not the accent, so
    // "caffè" must not find it and "caffe" must find nothing else.
    const char* nomi[] = {"CAFFÈ ESPRESSO", "caffè",     "Città", "CITTÀ DI CASTELLO",
                          "perché",         "PERCHÉ NO", "ÀÉÌÒÙ", "àéìòù!",
                          "caffe"};
    int codice = 0;
    for (const char* n : nomi)
        aggiungi(++codice, QString::fromUtf8(n));
    const struct {
        const char* digitato;
        QStringList attesi;
    } contiene[] = {
        {"caffè", {"1", "2"}},       {"CAFFÈ", {"1", "2"}}, {"Caffè Espresso", {"1"}},
        {"città", {"3", "4"}},       {"CITTÀ", {"3", "4"}}, {"PERCHÉ", {"5", "6"}},
        {"é", {"5", "6", "7", "8"}}, {"àÉìÒù", {"7", "8"}}, {"caffe", {"9"}},
    };
    for (const auto& c : contiene) {
        EXPECT_EQ(cerca(db::ricercaContiene("[nome]", QString::fromUtf8(c.digitato),
                                            " ORDER BY [codice]")),
                  c.attesi)
            << c.digitato;
        // The count and the listed rows come from separate queries, so both have to fold the text
        // in the same way.
        EXPECT_EQ(stato_.numRecord, c.attesi.size()) << c.digitato;
    }
    // From a text on, in the order of the folded texts: an accented letter
    // after z, as its small letter sorts.
    EXPECT_EQ(cerca(db::ricercaAlmeno("[nome]", QString::fromUtf8("CITTÀ"))),
              QStringList({"3", "4", "5", "6", "7", "8"}));
    // Rows 1, 2 and 9 fall before "città"; the two names that begin with à come after "perché no",
    // which gives six.
    EXPECT_EQ(stato_.numRecord, 6);
    EXPECT_EQ(cerca(db::ricercaAlmeno("[nome]", QString::fromUtf8("àé"))), QStringList({"7", "8"}));
}

TEST(Piega, FoldsTheCapitalsOfTheItalianAlphabetAndNothingElse) {
    // In Latin-1 a capital and its small letter lie 0x20 apart, but × (U+00D7) sits among the
    // capitals and the same shift would turn it into ÷, so it needs an exception. The lone \xC3 at
    // the end has no second byte to fold and must come back unchanged.
    const struct {
        const char* testo;
        const char* piegato;
    } casi[] = {
        {"", ""},
        {"CAFFE' ESPRESSO 0,80 €", "caffe' espresso 0,80 €"},
        {"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ", "àáâãäåæçèéêëìíîï"},
        {"ÐÑÒÓÔÕÖØÙÚÛÜÝÞ", "ðñòóôõöøùúûüýþ"},
        {"× ß ÿ àèéìòù", "× ß ÿ àèéìòù"}, // the sign and the small letters stay
        {"ŁŒ€", "ŁŒ€"},                   // beyond Latin-1: as they are
        {"AB\xC3", "ab\xC3"},             // a text cut inside a character
    };
    for (const auto& c : casi)
        EXPECT_EQ(db::piegaUtf8(c.testo), c.piegato) << c.testo;
}

TEST_F(ElencoTest, AFilteredListKeepsItsFilterUnderEverySearch) {
    aggiungi(1, "ACQUA", 1);
    aggiungi(2, "BIRRA", 2);
    aggiungi(3, "COLA", 1);
    // The filter is held apart from the search, so applying or dropping a search leaves it in
    // force. BIRRA is in group 2 and must stay out of every result below, even of the search from
    // "b" on, which it would otherwise head.
    db::impostaFiltro(stato_, "[gruppo] = ?", {1});
    db::aggiornaElenco(*db_, stato_);
    EXPECT_EQ(stato_.numRecord, 2);
    EXPECT_EQ(cerca(db::ricercaAlmeno("[nome]", "b")), QStringList({"3"}));
    EXPECT_EQ(cerca(db::ricercaAlmeno("[nome]", "a")), QStringList({"1", "3"}));
    // A search without a condition drops the search, not the filter.
    EXPECT_EQ(cerca({{}, {}, " ORDER BY [nome] DESC"}), QStringList({"3", "1"}));
    EXPECT_EQ(stato_.numRecord, 2);
}

TEST_F(ElencoTest, TheChosenKeyIsLookedUpAmongTheListedRowsOnly) {
    aggiungi(1, "ACQUA");
    aggiungi(2, "BIRRA");
    db::aggiornaElenco(*db_, stato_);
    EXPECT_TRUE(db::elencoContiene(*db_, stato_, "Codice", 2));
    EXPECT_FALSE(db::elencoContiene(*db_, stato_, "Codice", 3));
    // No refresh follows: elencoContiene must apply the current search by itself and not rely on
    // the last count or page. ACQUA sorts before "B", so key 1 is no longer listed although its
    // row exists.
    db::applicaRicerca(stato_, db::ricercaAlmeno("[nome]", "B"));
    EXPECT_FALSE(db::elencoContiene(*db_, stato_, "Codice", 1)) << "left out by the search";
    // The key may be a text as well as a number, looked up under the column's alias.
    EXPECT_TRUE(db::elencoContiene(*db_, stato_, "Nome", "BIRRA"));
}

} // namespace
