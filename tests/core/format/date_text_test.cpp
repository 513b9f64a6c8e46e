#include "core/format/date_text.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace orvella::format;

TEST(Formato, DatesAndTimesInFixedForms) {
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
