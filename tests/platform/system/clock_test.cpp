#include "platform/system/clock.h"

#include <gtest/gtest.h>

using namespace orvella;

TEST(Clock, ASetClockIsWhatTheTillSees) {
    system::impostaOrologio(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)));
    EXPECT_EQ(system::oggi(), QDate(2026, 12, 31));
    EXPECT_EQ(system::oraAttuale(), QTime(23, 59, 58));
    system::ripristinaOrologio();
    EXPECT_LE(qAbs(system::adesso().secsTo(QDateTime::currentDateTime())), 1);
}
