/*
 * Checks the readers that turn typed text into numbers, each against a table of texts and expected
 * results. The lenient ones, numeroIniziale and numeroDecimale, give 0 when nothing can be read;
 * the strict ones, numeroItaliano, importoItaliano and centesimiInEuro, give an empty optional
 * instead. The strict tests share one list of refused texts, so a text added there must be refused
 * by all three.
 */
#include "core/format/number_parse.h"

#include <gtest/gtest.h>

using namespace orvella::format;

namespace {

// Texts that are not one number in the Italian form.
const char* const malformati[] = {"1,2,3", "12a",    "a",        "",      " ",    "7,5a", "12.34",
                                  "1.2,5", "1..234", "1234.567", ".5",    "1.",   "-",    ",",
                                  "--1",   "1-",     "+5",       "2x750", "1 000"};

} // namespace

TEST(Lettura, LeadingNumberReadsLikeVal) {
    // Reading stops at the first character that cannot continue the number, and the decimal mark
    // is the point: "1,5" gives 1 and "1.2.3" gives 1.2.
    const struct {
        const char* testo;
        double atteso;
    } casi[] = {{"1,5", 1},   {"12a", 12}, {"", 0},      {"abc", 0},  {"3", 3},
                {"2.5", 2.5}, {" 7", 7},   {"-3", -3},   {"+4", 4},   {"1.2.3", 1.2},
                {".5", 0.5},  {"-", 0},    {"0012", 12}, {"3X12", 3}, {"1 2", 1}};
    for (const auto& c : casi) {
        EXPECT_DOUBLE_EQ(numeroIniziale(c.testo), c.atteso) << c.testo;
    }
}

TEST(Lettura, ItalianNumberOrNothing) {
    // A point is taken only between groups of three digits, so "1.234" is 1234 while "12.34" and
    // "1234.567" are refused. The comma may lack digits on one side, not on both.
    const struct {
        const char* testo;
        double atteso;
    } casi[] = {{"7,50", 7.5},   {"1.234,50", 1234.5},
                {"1.234", 1234}, {"12", 12},
                {"-2,5", -2.5},  {",5", 0.5},
                {"7,", 7},       {" 7,5 ", 7.5},
                {"0", 0},        {"1.234.567,891", 1234567.891}};
    for (const auto& c : casi) {
        const auto letto = numeroItaliano(c.testo);
        // ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(letto.has_value()) << c.testo;
        EXPECT_DOUBLE_EQ(*letto, c.atteso) << c.testo;
    }
    for (const char* testo : malformati) {
        EXPECT_FALSE(numeroItaliano(testo).has_value()) << testo;
    }
}

TEST(Lettura, AmountsInCents) {
    // Both round to the cent half away from zero: "0,005" is half a cent and gives 1, "0,0049"
    // gives 0. A grouping point is no comma, so "1.234" is still whole cents for centesimiInEuro.
    const struct {
        const char* testo;
        std::int64_t importo;       // importoItaliano: always euro
        std::int64_t centesimiRule; // centesimiInEuro: without a comma, cents
    } casi[] = {
        {"750", 75000, 750},
        {"7,5", 750, 750},
        {"7,50", 750, 750},
        {"5", 500, 5},
        {"1250", 125000, 1250},
        {"150", 15000, 150},
        {"1.234,56", 123456, 123456},
        {"1.234", 123400, 1234},
        {"0", 0, 0},
        {"-2,50", -250, -250},
        {"0,005", 1, 1},
        {"-0,005", -1, -1},
        {"0,0049", 0, 0},
        {"7,555", 756, 756},
        {"007,50", 750, 750},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(importoItaliano(c.testo), c.importo) << c.testo;
        EXPECT_EQ(centesimiInEuro(c.testo), c.centesimiRule) << c.testo;
    }
    for (const char* testo : malformati) {
        EXPECT_FALSE(importoItaliano(testo).has_value()) << testo;
        EXPECT_FALSE(centesimiInEuro(testo).has_value()) << testo;
    }
    // Far beyond any amount: refused rather than overflowing.
    EXPECT_FALSE(importoItaliano("1234567890123456789").has_value());
    EXPECT_FALSE(centesimiInEuro("12345678901234567890").has_value());
}

TEST(Lettura, NumberBoxesOfTheArchiveScreens) {
    // The comma decides what a point means: in "1.250,00" it is grouping and goes, in "2.5" it
    // stays the decimal mark.
    const struct {
        const char* testo;
        double atteso;
    } casi[] = {{"1.250,00", 1250}, {"2,5", 2.5}, {"2.5", 2.5}, {"x", 0}, {"", 0}, {"12a", 12}};
    for (const auto& c : casi) {
        EXPECT_DOUBLE_EQ(numeroDecimale(c.testo), c.atteso) << c.testo;
    }
}
