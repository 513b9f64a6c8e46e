/*
 * Checks the fixed-width text type, whose template argument is its width in characters. Assignment
 * cuts or pads to that width, riempito gives the padded text and the conversion to QString the
 * trimmed one. Comparisons work on the text without its padding.
 */
#include "core/records/fixed_text.h"

#include <gtest/gtest.h>

using namespace orvella;

TEST(TestoFisso, CutsOrPadsOnAssignmentAndReadsTrimmed) {
    struct Caso {
        const char* assegnato;
        const char* riempito;
        const char* letto;
    } casi[] = {
        {"1", "1            ", "1"},                          // a department on eanrig
        {"8001234567890", "8001234567890", "8001234567890"},  // exactly the width
        {"80012345678901", "8001234567890", "8001234567890"}, // cut to 13
        {"", "             ", ""},
        {"  12  ", "  12         ", "12"},
        {"SCONTO €", "SCONTO €     ", "SCONTO €"}, // "€" is one character
    };
    for (const auto& c : casi) {
        records::TestoFisso<13> t;
        // fromUtf8 comes first so that the width counts characters, not bytes: "SCONTO €" has 8
        // and gets 5 blanks.
        t = QString::fromUtf8(c.assegnato);
        EXPECT_EQ(t.riempito().toStdString(), c.riempito) << c.assegnato;
        EXPECT_EQ(QString(t).toStdString(), c.letto) << c.assegnato;
        EXPECT_EQ(t.riempito().size(), 13);
    }
}

TEST(TestoFisso, TrailingBlanksNeverCountInComparisons) {
    records::TestoFisso<1> tipo = "3";
    EXPECT_TRUE(tipo == "3");
    EXPECT_TRUE(tipo == QStringLiteral("3"));
    EXPECT_TRUE(QStringLiteral("3") == tipo);
    EXPECT_FALSE(tipo == "4");
    records::TestoFisso<1> vuoto;
    EXPECT_TRUE(vuoto.vuoto());
    EXPECT_TRUE(vuoto == "");
    vuoto = "34"; // cut to its width
    EXPECT_TRUE(vuoto == tipo);

    records::TestoFisso<30> nome = "Mario";
    records::TestoFisso<30> conBlanchi = "Mario      ";
    EXPECT_TRUE(nome == conBlanchi);
    // The blank of a plain text does count: only the fixed-width side is read without its padding.
    EXPECT_FALSE(nome == "Mario ");
}
