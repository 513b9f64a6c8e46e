#include "screens/shell/program_end.h"

#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/system/log.h"
#include "shell/session.h"

#include <QCoreApplication>
#include <QPointer>

namespace orvella {

void terminaProgramma() {
    system::registra(QStringLiteral("fine del programma chiesta dal sistema"));
    // First, so that no loop waits any more: those open end when this
    // returns, and any message an unload shows returns at once.
    QCoreApplication::quit();
    const QList<forms::Form*> caricati = forms::loadedForms();
    for (auto it = caricati.rbegin(); it != caricati.rend(); ++it) {
        QPointer<forms::Form> schermo(*it);
        if (schermo && schermo->isLoaded())
            forms::proteggi(nullptr, [&] { schermo->unload(); });
    }
    shell::terminaProgrammiEsterni();
}

} // namespace orvella
