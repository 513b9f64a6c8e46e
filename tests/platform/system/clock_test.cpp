#include "platform/system/clock.h"

#include <gtest/gtest.h>

using namespace orvella;

TEST(Clock, ASetClockIsWhatTheTillSees) {
    orologio::imposta(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)));
    EXPECT_EQ(orologio::oggi(), QDate(2026, 12, 31));
    EXPECT_EQ(orologio::oraAttuale(), QTime(23, 59, 58));
    orologio::ripristina();
    EXPECT_LE(qAbs(orologio::adesso().secsTo(QDateTime::currentDateTime())), 1);
}
