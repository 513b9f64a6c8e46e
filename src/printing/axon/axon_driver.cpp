#include "printing/axon/axon_driver.h"

#include "platform/process/processes.h"
#include "shell/records/paths.h"

#include <QDir>
#include <QFileInfo>

namespace orvella::stampa::axon {

QString percorsoDriver() {
    return QDir(PercorsiCassa.unita).filePath(QStringLiteral("programmi/axon/axonfpid.exe"));
}

QString percorsoDriverRiprova() {
    return QDir(PercorsiCassa.unita)
        .filePath(QStringLiteral("program files/axonfpid/axonfpid.exe"));
}

void terminaProcessi(const QStringList& nomi, Qt::CaseSensitivity maiuscole) {
    // The list is read once; a program that cannot be ended is left running.
    for (const process::Processo& p : process::elenca()) {
        for (const QString& nome : nomi) {
            if (process::nomeContiene(p, nome, maiuscole)) {
                process::termina(p.pid);
                break;
            }
        }
    }
}

bool avviaDriverAxon(const QString& percorso, QString* errore) {
    return process::avvia(percorso, {}, QFileInfo(percorso).absolutePath(), errore);
}

} // namespace orvella::stampa::axon
