/*
 * Draws the update screen as it opens or after its button has been clicked and the question
 * answered. The answer is queued before the click, because the question holds up the click until
 * it is closed.
 */
#include "update_shots.h"

#include "capture.h"
#include "platform/forms/forms.h"
#include "screens/shared/message_box.h"
#include "screens/shell/update_screen.h"
#include "shell/session.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace orvella::screenshot {
namespace {

// Answers the question of CONFERMA with Yes from inside its loop.
void rispondiSi() {
    // Runs from the event loop, so also from the question's own; until the box is loaded it queues
    // itself again.
    QTimer::singleShot(0, [] {
        if (!forms::formCaricato<frmMsgBox>()) {
            rispondiSi();
            return;
        }
        frmMsgBox& domanda = forms::schermo<frmMsgBox>();
        for (int i : domanda.cmdAction.indices())
            if (domanda.cmdAction[i].caption() == QLatin1String("Yes"))
                domanda.cmdAction[i].click();
    });
}

} // namespace

QStringList updateVariants() {
    return {QStringLiteral("conferma"), QStringLiteral("connessione"), QStringLiteral("errore")};
}

bool drawUpdate(const QString& variant, const QString& file) {
    if (!updateVariants().contains(variant))
        return false;
    shell::impostaPercorsi(); // the demo installation's orvella.conf: no server set
    aggSW& screen = forms::schermo<aggSW>();
    screen.show();
    if (variant != QLatin1String("conferma")) {
        rispondiSi();
        screen.Command1->click();
    }
    if (variant == QLatin1String("errore")) {
        // Handles events until the button is enabled again, for ten seconds at most; "connessione"
        // skips this and is saved right after the click.
        const QDeadlineTimer scadenza(10000);
        while (!screen.Command1->isEnabled() && !scadenza.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return save(&screen, file);
}

} // namespace orvella::screenshot
