/*
 * Writes a shell script that plays the driver and reads back what it leaves on disk. The script
 * and this object share no memory: taken documents land in the ".presi" folder and process ids in
 * the ".avvii" file, both beside the script. The constructor starts nothing, so both stay empty
 * until something runs the script.
 */
#include "support/axon_driver_standin.h"

#include "support/standin_programs.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvella::test {

DriverAxonFinto::DriverAxonFinto(const QString& percorsoProgramma, const QString& fileComandi)
    : percorso_(percorsoProgramma), presi_(percorsoProgramma + QStringLiteral(".presi")),
      registro_(percorsoProgramma + QStringLiteral(".avvii")) {
    QDir().mkpath(QFileInfo(percorso_).absolutePath());
    QDir(presi_).removeRecursively();
    QDir().mkpath(presi_);
    QFile::remove(registro_);
    // Numbering resumes from the files already in the folder, so a copy started after another
    // ended does not overwrite its documents. Adding 1000000 keeps the names equally long: the
    // second and tenth become 1000002.tx and 1000010.tx, which sort in the order taken.
    const QString corpo =
        QStringLiteral("#!/bin/sh\n"
                       "# Stand-in for axonfpid.exe in the tests: takes each command file by\n"
                       "# moving it into the folder of taken documents.\n"
                       "file=%1\n"
                       "presi=%2\n"
                       "echo $$ >> %3\n"
                       "trap 'exit 0' TERM\n"
                       "n=$(ls \"$presi\" | wc -l)\n"
                       "while :; do\n"
                       "    if [ -f \"$file\" ]; then\n"
                       "        n=$((n + 1))\n"
                       "        mv \"$file\" \"$presi/$((1000000 + n)).tx\"\n"
                       "    fi\n"
                       "    sleep 0.02\n"
                       "done\n")
            .arg(traShellApici(fileComandi), traShellApici(presi_), traShellApici(registro_));
    scriviScript(percorso_, corpo);
}

DriverAxonFinto::~DriverAxonFinto() {
    // The ids come from the file the script appends to, so copies started by other code are
    // covered too.
    uccidiCopie(percorso_, avvii());
}

QList<QByteArray> DriverAxonFinto::documenti() const {
    QList<QByteArray> elenco;
    const QDir cartella(presi_);
    // Sorting by name gives the order of taking, thanks to the fixed-width numbers.
    for (const QString& nome :
         cartella.entryList({QStringLiteral("*.tx")}, QDir::Files, QDir::Name)) {
        QFile file(cartella.filePath(nome));
        if (file.open(QIODevice::ReadOnly)) {
            elenco.append(file.readAll());
        }
    }
    return elenco;
}

bool DriverAxonFinto::attendiDocumenti(int quanti, int millisecondi) const {
    // The folder is read again at each check, and more documents than `quanti` also satisfy the
    // wait.
    return attendiFinche([&] { return documenti().size() >= quanti; }, millisecondi);
}

QList<qint64> DriverAxonFinto::avvii() const {
    QList<qint64> elenco;
    QFile file(registro_);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& riga : file.readAll().split('\n')) {
            if (!riga.trimmed().isEmpty()) {
                elenco.append(riga.trimmed().toLongLong());
            }
        }
    }
    return elenco;
}

bool DriverAxonFinto::attendiAvvii(int quanti, int millisecondi) const {
    return attendiFinche([&] { return avvii().size() >= quanti; }, millisecondi);
}

} // namespace orvella::test
