/*
 * Looks up the shell command set for an exit, runs it as a child process and turns each way it can
 * go wrong into a cause for the operator. The key and the word used in messages both come from
 * voce, so they stay paired. esci blocks its caller until the child ends or the limit passes.
 */
#include "platform/system/exits.h"

#include "platform/system/config.h"

#include <QProcess>

namespace orvella::system {
namespace {

struct Voce {
    const char* chiave; // in orvella.conf
    const char* nome;   // in messages
};

Voce voce(Uscita uscita) {
    switch (uscita) {
    case Uscita::Disconnetti:
        return {"sistema/disconnetti", "disconnessione"};
    case Uscita::Arresta:
        return {"sistema/arresta", "arresto"};
    case Uscita::Spegni:
        // Leaves the switch for the return below, so the function has a value on every path.
        break;
    }
    return {"sistema/spegni", "spegnimento"};
}

QString nome(Uscita uscita) {
    return QString::fromLatin1(voce(uscita).nome);
}

bool fallisci(QString* errore, const QString& causa) {
    if (errore) {
        *errore = causa;
    }
    return false;
}

} // namespace

QString chiave(Uscita uscita) {
    return QString::fromLatin1(voce(uscita).chiave);
}

bool esci(Uscita uscita, QString* errore, std::chrono::milliseconds attesa) {
    // Trimmed, so a setting of blanks counts as empty and starts nothing.
    const QString comando = system::valoreConf(chiave(uscita)).trimmed();
    if (comando.isEmpty()) {
        return fallisci(errore,
                        QStringLiteral("nessun comando di %1 impostato (%2 in orvella.conf)")
                            .arg(nome(uscita), chiave(uscita)));
    }
    QProcess processo;
    processo.setProgram(QStringLiteral("/bin/sh"));
    processo.setArguments({QStringLiteral("-c"), comando});
    // A command that reads its input meets end of file at once instead of waiting on the till's
    // terminal.
    processo.setStandardInputFile(QProcess::nullDevice());
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    processo.start();
    if (!processo.waitForStarted()) {
        return fallisci(errore, QStringLiteral("il comando di %1 non si avvia: %2")
                                    .arg(nome(uscita), processo.errorString()));
    }
    if (!processo.waitForFinished(int(attesa.count()))) {
        processo.kill();
        // Collects the killed child before the QProcess is destroyed.
        processo.waitForFinished();
        return fallisci(errore, QStringLiteral("il comando di %1 non è terminato entro %2 s")
                                    .arg(nome(uscita))
                                    .arg(attesa.count() / 1000.0));
    }
    // A child ended by a signal has no exit code of its own, so it is reported as -1; a command
    // ending with 3 shows "codice 3".
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        return fallisci(
            errore,
            QStringLiteral("il comando di %1 non è riuscito (codice %2)")
                .arg(nome(uscita))
                .arg(processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1));
    }
    return true;
}

} // namespace orvella::system
