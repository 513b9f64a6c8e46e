#include "printing/axon/axon_driver.h"

#include "platform/process/processes.h"

#include <QDir>
#include <QFileInfo>

namespace orvella::printing::axon {

QString percorsoDriver(const QString& unita) {
    return QDir(unita).filePath(QStringLiteral("programmi/axon/axonfpid.exe"));
}

QString percorsoDriverRiprova(const QString& unita) {
    return QDir(unita).filePath(QStringLiteral("program files/axonfpid/axonfpid.exe"));
}

void terminaProcessi(const QString& unita, const QStringList& nomi, Qt::CaseSensitivity maiuscole) {
    // The list is read once; a program that cannot be ended is left running.
    // Only this till's programs are ended: those whose program file lies
    // below the folder the till started in, so a program of the same name
    // that belongs to anything else on the machine is left alone.
    for (const process::Processo& p : process::elenca()) {
        if (!process::programmaSotto(p, unita)) {
            continue;
        }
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

} // namespace orvella::printing::axon
