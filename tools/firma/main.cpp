// orvella-firma: the maker's tool that signs the till's updates.
//
//   orvella-firma chiavi <file-chiave>                       makes the key pair (once)
//   orvella-firma firma <file-chiave> orvella.zip [versione] signs a release
//
// `chiavi` creates <file-chiave> (mode 0600) with a new secret key and prints
// the public key, 64 hexadecimal digits, for the setting
// aggiornamento/chiave_pubblica of each till's orvella.conf; when the file
// exists already it is left as it is and its public key is printed again.
// `firma` signs the statement of the release (shell/update_signature.h: the
// program, the version, the archive's SHA-256) and writes it beside the
// archive as orvella.zip.rilascio, with orvella.zip.sig for the tills before
// version 1.1.0, then prints the signed lines. The version is the one given,
// or else the one this tool was built as, the version of the programs built
// beside it; a till installs only a version newer than its own.
// A secret key file that anyone but its owner may read is refused. The secret
// key stays with the maker: it never goes on a till.
//
// Exit status: 0 done, 1 failed, 2 wrong command line.

#include "shell/update_signature.h"
#include "shell/version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

const char* const uso =
    "Uso: orvella-firma chiavi <file-chiave>\n"
    "     orvella-firma firma <file-chiave> <orvella.zip> [versione]\n"
    "chiavi: crea la coppia di chiavi (una volta) e mostra la chiave pubblica\n"
    "        per aggiornamento/chiave_pubblica di orvella.conf.\n"
    "firma:  firma il rilascio (programma, versione, SHA-256 dell'archivio) in\n"
    "        <orvella.zip>.rilascio, e in <orvella.zip>.sig per le casse prima\n"
    "        della 1.1.0; senza versione, quella di questa compilazione.\n";

int fallito(const QString& errore) {
    std::fprintf(stderr, "orvella-firma: %s\n", errore.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments().mid(1);
    QString errore;
    if (argomenti.size() == 2 && argomenti[0] == QLatin1String("chiavi")) {
        QString pubblica;
        const bool fatto = QFileInfo::exists(argomenti[1])
                               ? orvella::shell::leggiPubblica(argomenti[1], pubblica, errore)
                               : orvella::shell::creaChiavi(argomenti[1], pubblica, errore);
        if (!fatto) {
            return fallito(errore);
        }
        std::printf("%s\n", pubblica.toLatin1().constData());
        return 0;
    }
    if ((argomenti.size() == 3 || argomenti.size() == 4) &&
        argomenti[0] == QLatin1String("firma")) {
        const QString versione =
            argomenti.size() == 4 ? argomenti[3] : orvella::shell::versioneProgramma();
        QByteArray dichiarazione;
        if (!orvella::shell::firmaArchivio(argomenti[1], argomenti[2], versione, dichiarazione,
                                           errore)) {
            return fallito(errore);
        }
        std::fputs(dichiarazione.constData(), stdout);
        return 0;
    }
    std::fputs(uso, stderr);
    return 2;
}
