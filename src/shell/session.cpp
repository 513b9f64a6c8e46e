#include "shell/session.h"

#include "platform/process/processes.h"
#include "platform/system/config.h"
#include "shell/records/records.h"

#include <QDir>

namespace orvella::sessione {

void impostaPercorsi() {
    PercorsiCassa.unita = QDir::currentPath();
    PercorsiCassa.dirCassa = PercorsiCassa.unita + QStringLiteral("/orvella/");
    PercorsiCassa.dbDati = PercorsiCassa.dirCassa + QStringLiteral("dati.mdb");
    config::impostaCartella(PercorsiCassa.dirCassa);
}

void impostaFileAxon() {
    PercorsiCassa.fileAxon = PercorsiCassa.dirCassa + QStringLiteral("axon/scontrino.tx");
}

QString programmaDriverAxon() {
    return PercorsiCassa.unita + QStringLiteral("/programmi/axon/axonfpid.exe");
}

void terminaProgrammiEsterni() {
    const QString nomi[] = {QString::fromLatin1(nomeAgenteVelastro),
                            QString::fromLatin1(nomeDriverAxon)};
    for (const process::Processo& p : process::elenca()) {
        for (const QString& nome : nomi) {
            if (process::nomeContiene(p, nome, Qt::CaseInsensitive) &&
                process::programmaSotto(p, PercorsiCassa.unita)) {
                // A program that will not end is left as it is: the shift
                // goes on, as it did when ending it failed.
                process::termina(p.pid);
                break;
            }
        }
    }
}

bool avviaDriverAxon(QString* errore) {
    return process::avvia(programmaDriverAxon(), {}, {}, errore);
}

} // namespace orvella::sessione
