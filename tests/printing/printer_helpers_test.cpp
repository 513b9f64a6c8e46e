/*
 * Runs the printer text helpers over small tables of input and expected output, each failure
 * naming its input. The results pass through s, which turns a QString into a std::string that
 * GoogleTest can compare and print.
 */
#include "printing/printer_text.h"

#include <cstdint>
#include <gtest/gtest.h>

using namespace orvella;
using namespace orvella::printing;

namespace {

struct CasoTesto {
    const char* dato;
    const char* atteso;
};

std::string s(const QString& testo) {
    return testo.toStdString();
}

} // namespace

TEST(PrinterHelpers, DescrizioneFiscaleCutsFirstThenReplaces) {
    // The cut is at 20 characters. "Latte intero 1 l totale" is left with "tot", so no "totale" is
    // found and its case stays as typed.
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

TEST(PrinterHelpers, TogliVirgoletteKeepsTheLength) {
    // Each quote becomes one space, so columns laid out by length do not move.
    const CasoTesto casi[] = {{"\"\"\"", "   "}, {"Vino \"DOC\"", "Vino  DOC "}, {"", ""}};
    for (const auto& c : casi) {
        EXPECT_EQ(s(togliVirgolette(QString::fromUtf8(c.dato))), c.atteso) << c.dato;
    }
}

TEST(PrinterHelpers, FormattaImportoGivesBareCentDigits) {
    // The sign is dropped and zeros fill up to three digits, 5 giving 005. INT64_MIN has no
    // positive counterpart in 64 signed bits, so a plain negation would overflow.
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

TEST(PrinterHelpers, LineaTrattini) {
    EXPECT_EQ(s(lineaTrattini(-3)), "");
    EXPECT_EQ(s(lineaTrattini(0)), "");
    EXPECT_EQ(s(lineaTrattini(40)), std::string(40, '-'));
}
