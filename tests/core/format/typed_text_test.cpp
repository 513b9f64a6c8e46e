/*
 * Checks the helpers for text typed into a field: the decimal comma, the digits-only test and the
 * date completed with the year. The date test sets the clock to a fixed day and restores it at its
 * end, so its expected year does not depend on the day it runs.
 */
#include "core/format/typed_text.h"
#include "platform/system/clock.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace orvella;
using namespace orvella::format;

namespace {

struct CasoTesto {
    const char* dato;
    const char* atteso;
};

std::string s(const QString& testo) {
    return testo.toStdString();
}

} // namespace

TEST(TypedText, VirgolaDecimaleWritesBackIntoItsArgument) {
    // Points turn into commas only where the text has no comma yet.
    const CasoTesto casi[] = {{"3.5", "3,5"},         {"3,5", "3,5"}, {"1.234,5", "1.234,5"},
                              {"1.234.5", "1,234,5"}, {"12", "12"},   {"", ""}};
    for (const auto& c : casi) {
        QString valore = QString::fromUtf8(c.dato);
        EXPECT_EQ(s(virgolaDecimale(valore)), c.atteso) << c.dato;
        EXPECT_EQ(s(valore), c.atteso) << c.dato;
    }
}

TEST(TypedText, SoloCifreAcceptsOnlyAsciiDigits) {
    // Empty text passes, so a caller that needs at least one digit must check for that itself.
    const struct {
        const char* testo;
        bool atteso;
    } casi[] = {{"", true},    {"0123456789", true}, {"12a", false},
                {"-1", false}, {" 1", false},        {"١٢", false}}; // Arabic-Indic digits
    for (const auto& c : casi) {
        EXPECT_EQ(soloCifre(QString::fromUtf8(c.testo)), c.atteso) << c.testo;
    }
}

TEST(TypedText, CompletaDataAddsTheTillsCurrentYear) {
    system::impostaOrologio(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    // Day and month are cut by position: with "12" the month stays empty, but both slashes and the
    // year are still written.
    const CasoTesto casi[] = {{"1205", "12/05/2026"}, {"12", "12//2026"}, {"", "//2026"}};
    for (const auto& c : casi) {
        EXPECT_EQ(s(completaData(QString::fromUtf8(c.dato))), c.atteso) << c.dato;
    }
    system::ripristinaOrologio();
}
