/*
 * Checks the way from numbers to text and from computed doubles to whole cents. Each test walks a
 * table whose expected texts are literals, so separators, sign and rounding are compared character
 * by character. Amounts are 64-bit counts of cents, while quantities and euro values are doubles
 * whose binary error must not show in the result.
 */
#include "core/format/number_text.h"
#include "core/format/rounding.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

using namespace orvella::format;

namespace {

struct CasoNumero {
    double valore;
    const char* atteso;
};

// A std::string compares with a literal and prints plainly when a check fails.
std::string s(const QString& testo) {
    return testo.toStdString();
}

} // namespace

TEST(Formato, AmountsInTheItalianPattern) {
    // The system's locale must not change a single character.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Below one euro the zero before the comma and the sign both stay: -5 cents is "-0,05".
    const struct {
        std::int64_t centesimi;
        const char* atteso;
    } casi[] = {{123450, "1.234,50"}, {-250, "-2,50"},
                {0, "0,00"},          {50, "0,50"},
                {-5, "-0,05"},        {123456, "1.234,56"},
                {100000, "1.000,00"}, {99999, "999,99"},
                {1235, "12,35"},      {123456789012, "1.234.567.890,12"}};
    for (const auto& c : casi) {
        EXPECT_EQ(s(testoImporto(c.centesimi)), c.atteso) << c.centesimi;
    }
    // The default locale belongs to the whole process, so later tests would otherwise run with the
    // American one.
    QLocale::setDefault(QLocale::c());
}

TEST(Formato, AmountRightAlignedNeverCut) {
    // The width is a minimum. Nine is just enough for "-1.234,50"; four is too little for
    // "1.234,50", which comes out whole, since a cut amount would read as another amount.
    EXPECT_EQ(s(testoImportoADestra(150, 10)), "      1,50");
    EXPECT_EQ(s(testoImportoADestra(-123450, 9)), "-1.234,50");
    EXPECT_EQ(s(testoImportoADestra(123450, 4)), "1.234,50");
    EXPECT_EQ(s(testoImportoADestra(5, 0)), "0,05");
}

TEST(Formato, WholeNumbersRoundHalfAwayFromZero) {
    // -0.4 rounds to zero and loses its sign, and 999.5 gains a grouping point because it is
    // grouped after rounding.
    const CasoNumero casi[] = {{1234, "1.234"}, {1234.5, "1.235"}, {0.4, "0"},
                               {1.6, "2"},      {2.5, "3"},        {-2.5, "-3"},
                               {-0.4, "0"},     {0, "0"},          {1234567, "1.234.567"},
                               {999.5, "1.000"}};
    for (const auto& c : casi) {
        EXPECT_EQ(s(testoIntero(c.valore)), c.atteso) << c.valore;
    }
}

TEST(Formato, TwoDecimalsWithoutGrouping) {
    // 0.125 is exact in binary, so "0,13" shows the half going away from zero. The double nearest
    // to -1.005 lies slightly nearer to zero, yet "-1,01" is expected: the decimal digits count,
    // not the binary value.
    const CasoNumero casi[] = {{10, "10,00"},       {7.5, "7,50"},   {100, "100,00"},
                               {1234.5, "1234,50"}, {0.125, "0,13"}, {-1.005, "-1,01"}};
    for (const auto& c : casi) {
        EXPECT_EQ(s(testoDueDecimali(c.valore)), c.atteso) << c.valore;
    }
}

TEST(Formato, QuantitiesAndSqlNumbersInTheirShortestForm) {
    // Both texts carry the same digits and differ only in the decimal mark. NaN and negative zero
    // become a plain 0.
    const struct {
        double valore;
        const char* quantita;
        const char* sql;
    } casi[] = {
        {2, "2", "2"},
        {1.5, "1,5", "1.5"},
        {0.25, "0,25", "0.25"},
        {-3, "-3", "-3"},
        {0.345, "0,345", "0.345"},
        {1234.5, "1234,5", "1234.5"}, // no grouping
        {0.1 + 0.2, "0,3", "0.3"},    // binary noise does not show
        {-0.0, "0", "0"},
        {0.0000001, "0,0000001", "0.0000001"}, // never an exponent
        {std::numeric_limits<double>::quiet_NaN(), "0", "0"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(s(testoQuantita(c.valore)), c.quantita) << c.valore;
        EXPECT_EQ(s(numeroSql(c.valore)), c.sql) << c.valore;
    }
}

TEST(Formato, ComputedAmountsRoundToTheCentHalfAwayFromZero) {
    // 1.005 * 100 is 100.49999999999999 as a double, so simply rounding the product would give 100
    // instead of 101. Infinity gives 0.
    const struct {
        double euro;
        std::int64_t centesimi;
    } daEuro[] = {{1.005, 101},  {2.675, 268},
                  {0.285, 29},   {-0.005, -1},
                  {-2.5, -250},  {0.015, 2},
                  {0.004999, 0}, {1234.5, 123450},
                  {0, 0},        {std::numeric_limits<double>::infinity(), 0}};
    for (const auto& c : daEuro) {
        EXPECT_EQ(centesimiDaEuro(c.euro), c.centesimi) << c.euro;
    }
    // These values are cents already, with a fraction left by a percentage or a quantity: 1005 *
    // 10 / 100.0 is 100.5 and gives 101, 0.333 * 150 is 49.95 and gives 50.
    const struct {
        double centesimi;
        std::int64_t atteso;
    } calcolati[] = {
        {1005 * 10 / 100.0, 101}, // 10 % of 10,05
        {333 * 10 / 100.0, 33},   // 10 % of 3,33
        {0.333 * 150, 50},        // 0,333 pieces at 1,50
        {1.5 * 199, 299},         // 1,5 pieces at 1,99: 298,5
        {-100.5, -101},           {0.4999999, 0},
    };
    for (const auto& c : calcolati) {
        EXPECT_EQ(arrotondaCentesimi(c.centesimi), c.atteso) << c.centesimi;
    }
    EXPECT_DOUBLE_EQ(euroDaCentesimi(-250), -2.5);
}

TEST(Formato, NumeroSqlOfATextDropsPointsThenTurnsCommas) {
    // The order counts: turning commas first would make "1.234,50" into "1.234.50", and dropping
    // the points would then leave 123450.
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {{"12,5", "12.5"}, {"1.234,50", "1234.50"}, {"125", "125"}, {"", ""}};
    for (const auto& c : casi) {
        EXPECT_EQ(s(numeroSql(QString::fromUtf8(c.testo))), c.atteso) << c.testo;
    }
}
