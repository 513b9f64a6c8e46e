#include "screens/shared/error_report.h"

#include "core/db/errore.h"
#include "platform/forms/guard.h"
#include "platform/system/log.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

void segnala(QWidget* owner, const std::exception& errore) {
    mostraErrore(descriviErrore(errore), owner);
}

} // namespace

QString descriviErrore(const std::exception& errore) {
    // The operator reads what failed and what to do; the technical detail (the
    // statement, the file, SQLite's code) goes to the log.
    if (const auto* archivio = dynamic_cast<const db::Errore*>(&errore)) {
        system::registra(QStringLiteral("errore nell'archivio (SQLite %1): %2")
                             .arg(archivio->codiceSqlite())
                             .arg(archivio->messaggio()));
        return QStringLiteral("Errore nell'archivio: %1").arg(archivio->causa());
    }
    system::registra(
        QStringLiteral("errore del programma: %1").arg(QString::fromUtf8(errore.what())));
    return QStringLiteral("Errore del programma: l'operazione non è stata eseguita. Se si "
                          "ripete, avvisare l'assistenza");
}

void installaSegnalazioneErrori() {
    forms::impostaSegnalatore(segnala);
}

void mostraErrore(const QString& causa, QWidget* owner) {
    ShowMsg(QStringLiteral("ATTENZIONE!!! %1...").arg(causa), vbCritical, owner);
}

} // namespace orvella
