/*
 * Makes what an update test needs on the maker's side: keys, signed archives of shell scripts
 * posing as programs, and a folder that an FTP server offers. Signing works through files: the
 * data goes to a temporary folder, the signing function leaves its result beside it, and that
 * result is read back as bytes. The server object then writes archive and statement straight into
 * the served folder, so a test can change the offer while the server runs. The scripts log their
 * working folder when started, and the clean-up finds them again by that same folder.
 */
#include "support/update_packages.h"

#include "shell/update_signature.h"
#include "shell/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>

namespace orvella::test {

ChiaviProduttore::ChiaviProduttore() {
    QString errore;
    shell::creaChiavi(fileChiave(), pubblica_, errore);
}

QString versioneSuccessiva() {
    return QString::number(shell::versioneProgramma().section('.', 0, 0).toInt() + 1) + ".0";
}

// Searches from the last component back for one above zero, lowers it and puts 99 after it,
// dropping the rest: 1.4.0 gives 1.3.99, and 2.0 gives 1.99.
QString versionePrecedente() {
    const QStringList parti = shell::versioneProgramma().split('.');
    for (qsizetype i = parti.size() - 1; i >= 0; --i) {
        if (parti[i].toInt() > 0) {
            QStringList prima = parti.mid(0, i);
            prima << QString::number(parti[i].toInt() - 1) << "99";
            return prima.join('.');
        }
    }
    return {}; // 0.0.0 has none
}

namespace {

QByteArray leggiFile(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each call overwrites the same "archivio" file in the key folder, so the result is read back
// before returning. An empty result means that writing, signing or reading failed.
QByteArray ChiaviProduttore::rilascio(const QByteArray& dati, const QString& versione) const {
    const QString archivio = dir_.filePath("archivio");
    QString errore;
    QByteArray dichiarazione;
    if (!scriviFile(archivio, dati) ||
        !shell::firmaArchivio(fileChiave(), archivio, versione, dichiarazione, errore)) {
        return {};
    }
    return leggiFile(archivio + ".rilascio");
}

QByteArray ChiaviProduttore::firma(const QByteArray& dati) const {
    const QString archivio = dir_.filePath("archivio");
    QString errore;
    QByteArray dichiarazione;
    if (!scriviFile(archivio, dati) ||
        !shell::firmaArchivio(fileChiave(), archivio, "1.0", dichiarazione, errore)) {
        return {};
    }
    return leggiFile(archivio + ".sig");
}

// The signature covers exactly the bytes of `righe`, so these must end with a newline for "firma"
// to start a line of its own.
QByteArray ChiaviProduttore::firmaRighe(const QByteArray& righe) const {
    return righe + "firma " + firma(righe).toHex() + "\n";
}

QByteArray testoTill(const QByteArray& versione, bool guasto) {
    if (guasto) {
        return "#!/bin/sh\n# broken stand-in till " + versione + "\necho \"" + versione +
               " guasto $(pwd)\" >> avvii.log\nexit 1\n";
    }
    // The shell expands $(pwd) when the script runs, not here. The exec lets sleep take over the
    // shell's process, so one process stays up, with the same pid and working folder.
    return "#!/bin/sh\n# stand-in till " + versione + "\necho \"" + versione +
           " $(pwd)\" >> avvii.log\n[ $# -eq 0 ] || exit 0\nexec sleep 60\n";
}

void fermaTill(const QString& cartella) {
    // Whatever runs in the folder or below it was started there by a test:
    // the stand-in tills, and a run of the script that is starting one.
    const QString radice = QFileInfo(cartella).canonicalFilePath();
    // A folder that does not exist has an empty canonical path. Going on with it would make the
    // prefix below "/", which matches nearly every process.
    if (radice.isEmpty()) {
        return;
    }
    // A process started while /proc is being listed can be missed, so it takes two passes in a row
    // without a find to finish. Forty passes are the limit, about two seconds of sleep at most.
    for (int vuoti = 0, giri = 0; vuoti < 2 && giri < 40; ++giri) {
        int trovati = 0;
        for (const QString& voce : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool numero = false;
            const qint64 pid = voce.toLongLong(&numero);
            const QString dove = QFileInfo("/proc/" + voce + "/cwd").symLinkTarget();
            // The slash keeps /tmp/ab from counting as inside /tmp/a. The test program itself is
            // spared even when it works in the folder.
            if (numero && pid > 1 && pid != QCoreApplication::applicationPid() &&
                (dove == radice || dove.startsWith(radice + "/"))) {
                ::kill(pid_t(pid), SIGKILL);
                ++trovati;
            }
        }
        vuoti = trovati == 0 ? vuoti + 1 : 0;
        QThread::msleep(trovati == 0 ? 20 : 50);
    }
}

QByteArray testoChiusura(const QByteArray& versione) {
    return "#!/bin/sh\n# stand-in chiusura.exe " + versione + "\nexit 0\n";
}

QList<VoceZip> insiemeProgrammi(const QByteArray& versione, bool guasto) {
    // The two programs get the executable mode from programmaZip; the text file keeps the default
    // 0100644.
    return {programmaZip("orvella", testoTill(versione, guasto)),
            programmaZip("chiusura.exe", testoChiusura(versione)),
            {"LEGGIMI.txt", "Orvella " + versione + "\n"}};
}

ServerAggiornamenti::ServerAggiornamenti(int limiteLettura)
    : ServerAggiornamenti(OpzioniFtp{limiteLettura}) {}

ServerAggiornamenti::ServerAggiornamenti(const OpzioniFtp& opzioni) {
    QDir(radice_.path()).mkpath(cartella);
    server_ = std::make_unique<FtpServer>(radice_.path(), utente, password, opzioni);
}

QString ServerAggiornamenti::percorso(const QString& nome) const {
    return QDir(radice_.filePath(cartella)).filePath(nome);
}

void ServerAggiornamenti::pubblica(const QByteArray& archivio, const QByteArray& rilascio) {
    // Brings the folder back after togliCartella(), since scriviFile() creates no folders.
    QDir(radice_.path()).mkpath(cartella);
    scriviFile(percorso("orvella.zip"), archivio);
    // The old statement goes first, so that an empty `rilascio` leaves the archive with none
    // rather than with that of an earlier archive.
    togliFirma();
    if (!rilascio.isEmpty()) {
        scriviFile(percorso("orvella.zip.rilascio"), rilascio);
    }
}

void ServerAggiornamenti::togliFirma() {
    QFile::remove(percorso("orvella.zip.rilascio"));
}

void ServerAggiornamenti::togliArchivio() {
    QFile::remove(percorso("orvella.zip"));
}

void ServerAggiornamenti::togliCartella() {
    QDir(radice_.filePath(cartella)).removeRecursively();
}

} // namespace orvella::test
