#include "platform/system/beep.h"
#include "platform/system/sleep.h"
#include "support/tone_recorder.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace orvella;
using Tono = test::ToneRecorder::Tono;

TEST(Beep, TonesReachTheInstalledSpeakerInOrderUntilItGoes) {
    {
        test::ToneRecorder registratore;
        system::Beep(3000, 200);
        system::Beep(1800, 600);
        system::Beep(3000, 1000);
        EXPECT_EQ(registratore.toni, (QList<Tono>{{3000, 200}, {1800, 600}, {3000, 1000}}));
    }
    EXPECT_EQ(system::impostaAltoparlante(nullptr), nullptr) << "the system speaker is back";
}

TEST(Beep, TheSystemSpeakerAndSleepTakeTheirTime) {
    QElapsedTimer orologio;
    orologio.start();
    system::Beep(20, 120); // below the audible range: silent, but it lasts
    EXPECT_GE(orologio.elapsed(), 120);
    orologio.restart();
    system::Sleep(50);
    EXPECT_GE(orologio.elapsed(), 50);
}
