/*
 * Runs small tables of input and expected output through the shell's text, amount, date, file and
 * record-count helpers. Text goes in as a QString built from UTF-8 and comes back through s(), so
 * a failed comparison prints readable strings. The clock, the current folder and PercorsiCassa
 * belong to the whole process, so a test that changes one of them puts it back at its end for the
 * tests that follow.
 */
#include "platform/system/clock.h"
#include "shell/db/recordset.h"
#include "shell/helpers.h"
#include "shell/records/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvella;

namespace {

struct CasoTesto {
    const char* dato;
    const char* atteso;
};

std::string s(const QString& testo) {
    return testo.toStdString();
}

} // namespace

TEST(Helpers, DescrizioneFiscaleCutsFirstThenReplaces) {
    // The slash becomes a space and the text is cut to 20 characters. Only a text that still holds
    // "totale" after the cut, in either case, is turned to capitals with the word shortened to
    // "TOT.".
    const CasoTesto casi[] = {
        {"Subtotale/2", "SUBTOT. 2"},
        {"TOTALE", "TOT."},
        {"Acqua/minerale naturale", "Acqua minerale natur"}, // 25 characters, no "totale"
        {"Latte intero 1 l totale", "Latte intero 1 l tot"}, // cut before the test
        {"totale totale", "TOT. TOT."},
        {"", ""},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(s(descrizioneFiscale(QString::fromUtf8(c.dato))), c.atteso) << c.dato;
    }
}

TEST(Helpers, TogliVirgoletteKeepsTheLength) {
    // Each quote is replaced by one space and not removed: the 10 characters of Vino "DOC" stay
    // 10.
    const CasoTesto casi[] = {{"\"\"\"", "   "}, {"Vino \"DOC\"", "Vino  DOC "}, {"", ""}};
    for (const auto& c : casi) {
        EXPECT_EQ(s(togliVirgolette(QString::fromUtf8(c.dato))), c.atteso) << c.dato;
    }
}

TEST(Helpers, FormattaImportoGivesBareCentDigits) {
    // The digits are cents with neither separator nor sign, padded with zeros to at least three,
    // so 5 gives 005 and -250 gives 250. INT64_MIN has no positive counterpart in 64 signed bits,
    // so its digits cannot come from a plain negation.
    const struct {
        std::int64_t centesimi;
        const char* atteso;
    } casi[] = {
        {123450, "123450"}, {0, "000"},         {5, "005"},    {50, "050"},
        {-250, "250"},      {100000, "100000"}, {-320, "320"}, {INT64_MIN, "9223372036854775808"}};
    for (const auto& c : casi) {
        EXPECT_EQ(s(formattaImporto(c.centesimi)), c.atteso) << c.centesimi;
    }
}

TEST(Helpers, VirgolaDecimaleWritesBackIntoItsArgument) {
    // Dots turn into commas only when the text holds no comma yet: "1.234,5" stays as it is, while
    // "1.234.5" becomes "1,234,5".
    const CasoTesto casi[] = {{"3.5", "3,5"},         {"3,5", "3,5"}, {"1.234,5", "1.234,5"},
                              {"1.234.5", "1,234,5"}, {"12", "12"},   {"", ""}};
    for (const auto& c : casi) {
        // The helper changes the variable it is given, so a caller that still needs the typed text
        // must copy it first.
        QString valore = QString::fromUtf8(c.dato);
        EXPECT_EQ(s(virgolaDecimale(valore)), c.atteso) << c.dato;
        EXPECT_EQ(s(valore), c.atteso) << c.dato;
    }
}

TEST(Helpers, SoloCifreAcceptsOnlyAsciiDigits) {
    // The empty text counts as digits only, so a caller that needs a number must test for
    // emptiness itself.
    const struct {
        const char* testo;
        bool atteso;
    } casi[] = {{"", true},    {"0123456789", true}, {"12a", false},
                {"-1", false}, {" 1", false},        {"١٢", false}}; // Arabic-Indic digits
    for (const auto& c : casi) {
        EXPECT_EQ(soloCifre(QString::fromUtf8(c.testo)), c.atteso) << c.testo;
    }
}

TEST(Helpers, CompletaDataAddsTheTillsCurrentYear) {
    // A fixed clock keeps the expected year from depending on the day the test runs.
    orologio::imposta(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    // The text is split after two characters without any check, so "12" leaves the month empty.
    const CasoTesto casi[] = {{"1205", "12/05/2026"}, {"12", "12//2026"}, {"", "//2026"}};
    for (const auto& c : casi) {
        EXPECT_EQ(s(completaData(QString::fromUtf8(c.dato))), c.atteso) << c.dato;
    }
    // Reached even when a case fails, because EXPECT_EQ does not end the test.
    orologio::ripristina();
}

TEST(Helpers, LineaTrattini) {
    EXPECT_EQ(s(lineaTrattini(-3)), "");
    EXPECT_EQ(s(lineaTrattini(0)), "");
    EXPECT_EQ(s(lineaTrattini(40)), std::string(40, '-'));
}

TEST(Helpers, ReteCollegataFindsOnlyAnOrdinaryFile) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString caselle = cartella.filePath("caselle.mdb");
    const QString nascosta = cartella.filePath(".caselle.mdb");
    // Both files really exist, so the refusal of the second can only come from its leading dot.
    for (const QString& nome : {caselle, nascosta}) {
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The current folder holds files, yet an empty or blank name finds none.
    const QString primaCartella = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cartella.path()));
    const struct {
        QString percorso;
        bool atteso;
    } casi[] = {{caselle, true},
                {nascosta, false},
                {cartella.path(), false},
                {cartella.filePath("mancante.mdb"), false},
                {"", false},
                {"   ", false}};
    for (const auto& c : casi) {
        // reteCollegata() takes no argument here and reads the path from this shared object.
        PercorsiCassa.dbRete = c.percorso;
        EXPECT_EQ(reteCollegata(), c.atteso) << s(c.percorso);
    }
    PercorsiCassa.azzera();
    QDir::setCurrent(primaCartella);
}

TEST(Helpers, ContaRecordCountsTheRowsAndLeavesTheSetOnTheFirst) {
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("conta.db");
    auto db = db::Database::crea(percorso);
    db->exec("CREATE TABLE righe (n INTEGER)");
    DatiStatoElenco stato;
    // A leftover count of 99 shows that an empty table writes 0 and does not leave the field
    // alone.
    stato.numRecord = 99;
    {
        db::Recordset vuoto(db, {.nome = "righe", .ordine = "n"});
        contaRecord(vuoto, stato);
        EXPECT_EQ(stato.numRecord, 0);
    }
    // More rows than the original's 16-bit counter could hold.
    db->exec("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 40000) "
             "INSERT INTO righe SELECT x FROM c");
    db::Recordset rs(db, {.nome = "righe", .ordine = "n"});
    // Starting from the last row, the value 1 read below proves that counting moved the set back
    // to the first.
    rs.moveLast();
    contaRecord(rs, stato);
    EXPECT_EQ(stato.numRecord, 40000);
    EXPECT_EQ(rs.intero("n"), 1);
}
