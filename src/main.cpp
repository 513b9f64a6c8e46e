// The till program. It starts in the folder that holds the installation
// folder `orvella/` (the "current drive" of the till) and opens the login
// screen there; it ends when the last screen is closed.

#include "platform/forms/form.h"
#include "platform/system/clock.h"
#include "platform/system/private_files.h"
#include "platform/system/termination.h"
#include "screens/shared/error_report.h"
#include "screens/shell/login_screen.h"
#include "screens/shell/program_end.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Whatever the program makes (the command file, the update's files, the
    // log) is the till's user's alone.
    orvella::system::fileNuoviPrivati();
    orvella::system::fissaZona();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("orvella"));
    QApplication::setQuitOnLastWindowClosed(false);
    orvella::installaSegnalazioneErrori();
    // A system shutdown ends the till as its own exit does.
    orvella::system::allaTerminazione(orvella::terminaProgramma);
    orvella::forms::schermo<orvella::com02>().show();
    return QApplication::exec();
}
