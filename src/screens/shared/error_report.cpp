#include "screens/shared/error_report.h"

#include "core/db/errore.h"
#include "platform/forms/guard.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

void segnala(QWidget* owner, const std::exception& errore) {
    if (const auto* archivio = dynamic_cast<const db::Errore*>(&errore)) {
        mostraErrore(QStringLiteral("Errore nell'archivio: %1").arg(archivio->messaggio()), owner);
        return;
    }
    mostraErrore(QStringLiteral("Errore del programma: %1").arg(QString::fromUtf8(errore.what())),
                 owner);
}

} // namespace

void installaSegnalazioneErrori() {
    forms::impostaSegnalatore(segnala);
}

void mostraErrore(const QString& causa, QWidget* owner) {
    ShowMsg(QStringLiteral("ATTENZIONE!!! %1...").arg(causa), vbCritical, owner);
}

} // namespace orvella
