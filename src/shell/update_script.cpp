/*
 * Puts the update script into the installation folder, starts it, and later collects the notice it
 * may have left. The text comes from a Qt resource; scriviScript must have written it before
 * avviaScript runs, since the shell is given only its path. The functions meet only through the
 * files in dirCassa.
 */
#include "shell/update_script.h"

#include "platform/process/processes.h"
#include "shell/version.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// The script is a resource of this static library; its registration must be
// called from outside any namespace.
static void registraScriptAggiornamento() {
    // A static library's resources may go unregistered, and then the script's resource path would
    // not open; the static does this once.
    static const bool fatto = [] {
        Q_INIT_RESOURCE(update_script);
        return true;
    }();
    (void)fatto;
}

namespace orvella::shell {

QByteArray testoScript() {
    registraScriptAggiornamento();
    QFile risorsa(QStringLiteral(":/aggiornamento/aggiorna.sh"));
    return risorsa.open(QIODevice::ReadOnly) ? risorsa.readAll() : QByteArray();
}

bool scriviScript(const QString& dirCassa, QString& errore) {
    const QByteArray testo = testoScript();
    QSaveFile script(QDir(dirCassa).filePath(nomeScript));
    // Nothing replaces the earlier script until commit succeeds, so a failed or short write leaves
    // that one as it was.
    if (testo.isEmpty() || !script.open(QIODevice::WriteOnly) ||
        script.write(testo) != testo.size() ||
        !script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner) ||
        !script.commit()) {
        errore = QStringLiteral("impossibile scrivere %1: %2")
                     .arg(script.fileName(), script.errorString());
        return false;
    }
    return true;
}

bool avviaScript(const QString& dirCassa, const QString& unita, const QByteArray& impronta,
                 const QString& versione, qint64 pid, QString& errore) {
    const QString cartella = QDir::cleanPath(QDir(dirCassa).absolutePath());
    return process::avvia(QStringLiteral("/bin/sh"),
                          {QDir(cartella).filePath(nomeScript), QString::number(pid), cartella,
                           QDir(unita).absolutePath(), QString::fromLatin1(impronta), versione,
                           versioneProgramma(), QString::number(attesaAvvio)},
                          cartella, &errore);
}

std::optional<AvvisoRipristino> prendiAvvisoRipristino(const QString& dirCassa) {
    QFile file(QDir(dirCassa).filePath(nomeAvviso));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QStringList parti = QString::fromLatin1(file.read(128)).trimmed().split(QLatin1Char(' '));
    file.close();
    // Removed before the check below, so a malformed notice goes too and is not met again at the
    // next call.
    file.remove();
    if (parti.size() != 2 || !versioneValida(parti[0]) || !versioneValida(parti[1])) {
        return std::nullopt;
    }
    return AvvisoRipristino{parti[0], parti[1]};
}

} // namespace orvella::shell
