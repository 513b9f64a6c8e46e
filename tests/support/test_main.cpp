// The main of every test program: a QApplication on the offscreen platform
// (screens are real widgets), the watchdog of unexpected dialogs, then
// GoogleTest.

#include "platform/system/clock.h"
#include "screens/shared/error_report.h"
#include "support/modal_helper.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    orvella::system::fissaZona();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    orvella::installaSegnalazioneErrori();
    orvella::testing::installDialogWatchdog();
    return RUN_ALL_TESTS();
}
