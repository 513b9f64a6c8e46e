// The main of the touch tests: an X server of their own (Xvfb, with openbox
// when the command line says --gestore=openbox), the program's QApplication
// on it through the xcb platform, then GoogleTest.

#include "platform/system/clock.h"
#include "screens/shared/error_report.h"
#include "support/x_server.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    using orvella::test::ServerX;
    const ServerX::Gestore gestore = ServerX::dallaRigaDiComando(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ServerX server(gestore);
    if (!server.valido()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.errore()));
        return 1;
    }
    server.usaPerQt();
    orvella::system::fissaZona();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    orvella::installaSegnalazioneErrori();
    return RUN_ALL_TESTS();
}
