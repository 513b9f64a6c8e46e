/*
 * Checks the fixed text forms for dates and times and the reading of typed ones. Output is day
 * first for dates and hours first for times, whatever the locale; input is either read completely
 * or refused with an empty optional. completaData works on the text before it is read and turns
 * four digits into a full date.
 */
#include "core/format/date_text.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace orvella::format;

TEST(Formato, DatesAndTimesInFixedForms) {
    // American English writes the month first, so a formatter that followed the default locale
    // would fail here. The default applies to the whole process, so the end of the test sets the C
    // locale for the tests that run later.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(testoData(QDate(2026, 8, 13)).toStdString(), "13/08/2026");
    EXPECT_EQ(testoData(QDate(2027, 1, 2)).toStdString(), "02/01/2027");
    EXPECT_EQ(testoOra(QTime(9, 5, 3)).toStdString(), "09.05.03");
    EXPECT_EQ(testoOra(QTime(23, 59, 59)).toStdString(), "23.59.59");
    EXPECT_EQ(testoOraDuePunti(QTime(9, 5, 3)).toStdString(), "09:05:03");
    EXPECT_TRUE(testoData(QDate()).isEmpty());
    EXPECT_TRUE(testoOra(QTime()).isEmpty());
    QLocale::setDefault(QLocale::c());
}

TEST(Formato, DatesTypedDayBeforeMonth) {
    struct Caso {
        const char* digitato;
        QDate attesa; // invalid: refused
    };
    // Spaces around the text are ignored, and slash, dash or dot may separate the parts, but not
    // mixed. Of the two-digit years, 26 is read as 2026 and 30 as 1930. A three-digit year, a year
    // in front or anything after the date is refused.
    const Caso casi[] = {
        {"14/03/2026", QDate(2026, 3, 14)},
        {" 05/03/2024 ", QDate(2024, 3, 5)},
        {"5-3-26", QDate(2026, 3, 5)},
        {"01.12.1999", QDate(1999, 12, 1)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"31/12/30", QDate(1930, 12, 31)},
        {"03/05/2026", QDate(2026, 5, 3)}, // 3 May, never 5 March
        {"31/02/2026", {}},
        {"29/02/2025", {}},
        {"13/13/2026", {}},
        {"00/03/2026", {}},
        {"14/03", {}},
        {"1403", {}},
        {"2026/03/14", {}},
        {"14/03-2026", {}},
        {"14/03/2026x", {}},
        {"14/03/202", {}},
        {"", {}},
        {"'; DROP TABLE reparti; --", {}},
    };
    for (const Caso& c : casi) {
        const std::optional<QDate> letta = dataDaTesto(QString::fromUtf8(c.digitato));
        if (c.attesa.isValid()) {
            // ASSERT ends the test when nothing was read, because the next line dereferences the
            // optional.
            ASSERT_TRUE(letta.has_value()) << c.digitato;
            EXPECT_EQ(*letta, c.attesa) << c.digitato;
        } else {
            EXPECT_FALSE(letta.has_value()) << c.digitato;
        }
    }
}

TEST(Formato, FourDigitsCompleteTheDateWithTheYear) {
    // The year comes from the caller. dataDaTesto refuses "1403" as it stands, so completion has
    // to come before reading.
    EXPECT_EQ(completaData("1403", 2026).toStdString(), "14/03/2026");
    EXPECT_EQ(completaData("0101", 2027).toStdString(), "01/01/2027");
    EXPECT_EQ(completaData("14/03/2026", 2026).toStdString(), "14/03/2026");
    // Text that is not four digits comes back unchanged and is left for the reader to judge.
    EXPECT_EQ(completaData("140", 2026).toStdString(), "140");
}

TEST(Formato, TimesTypedHoursFirst) {
    struct Caso {
        const char* digitato;
        QTime attesa; // invalid: refused
    };
    // Seconds may be left out and count as 0, but a trailing colon without them is refused. Colon
    // and dot both separate, though not within one time, and a part has at most two digits.
    const Caso casi[] = {
        {"8:30", QTime(8, 30, 0)},
        {" 08:30:15 ", QTime(8, 30, 15)},
        {"08.30.15", QTime(8, 30, 15)},
        {"0:0", QTime(0, 0, 0)},
        {"23:59:59", QTime(23, 59, 59)},
        {"25:00:00", {}},
        {"12:60:00", {}},
        {"12:00:60", {}},
        {"hh:mm:ss", {}},
        {"8", {}},
        {"8:30:", {}},
        {"08:30.15", {}},
        {"123:00", {}},
        {"-1:00", {}},
        {"", {}},
        {"'; DROP TABLE offerte; --", {}},
    };
    for (const Caso& c : casi) {
        const std::optional<QTime> letta = oraDaTesto(QString::fromUtf8(c.digitato));
        // Midnight is a valid QTime, so "0:0" is expected to be read; the empty QTime in the table
        // is what marks a refusal.
        if (c.attesa.isValid()) {
            ASSERT_TRUE(letta.has_value()) << c.digitato;
            EXPECT_EQ(*letta, c.attesa) << c.digitato;
        } else {
            EXPECT_FALSE(letta.has_value()) << c.digitato;
        }
    }
}
