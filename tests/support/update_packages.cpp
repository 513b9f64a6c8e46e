#include "support/update_packages.h"

#include "shell/update_signature.h"

#include <QDir>
#include <QFile>

namespace orvella::test {

ChiaviProduttore::ChiaviProduttore() {
    QString errore;
    shell::creaChiavi(fileChiave(), pubblica_, errore);
}

QByteArray ChiaviProduttore::firma(const QByteArray& dati) const {
    const QString archivio = dir_.filePath("archivio");
    QString errore;
    if (!scriviFile(archivio, dati) || !shell::firmaArchivio(fileChiave(), archivio, errore)) {
        return {};
    }
    QFile firma(archivio + ".sig");
    return firma.open(QIODevice::ReadOnly) ? firma.readAll() : QByteArray();
}

QByteArray testoTill(const QByteArray& versione) {
    return "#!/bin/sh\n# stand-in till " + versione + "\necho \"" + versione +
           " $(pwd)\" >> avvii.log\n";
}

QByteArray testoChiusura(const QByteArray& versione) {
    return "#!/bin/sh\n# stand-in chiusura.exe " + versione + "\nexit 0\n";
}

QList<VoceZip> insiemeProgrammi(const QByteArray& versione) {
    return {programmaZip("orvella", testoTill(versione)),
            programmaZip("chiusura.exe", testoChiusura(versione)),
            {"LEGGIMI.txt", "Orvella " + versione + "\n"}};
}

ServerAggiornamenti::ServerAggiornamenti(int limiteLettura) {
    QDir(radice_.path()).mkpath(cartella);
    server_ = std::make_unique<FtpServer>(radice_.path(), utente, password, limiteLettura);
}

QString ServerAggiornamenti::percorso(const QString& nome) const {
    return QDir(radice_.filePath(cartella)).filePath(nome);
}

void ServerAggiornamenti::pubblica(const QByteArray& archivio, const QByteArray& firma) {
    QDir(radice_.path()).mkpath(cartella);
    scriviFile(percorso("orvella.zip"), archivio);
    togliFirma();
    if (!firma.isEmpty()) {
        scriviFile(percorso("orvella.zip.sig"), firma);
    }
}

void ServerAggiornamenti::togliFirma() {
    QFile::remove(percorso("orvella.zip.sig"));
}

void ServerAggiornamenti::togliArchivio() {
    QFile::remove(percorso("orvella.zip"));
}

void ServerAggiornamenti::togliCartella() {
    QDir(radice_.filePath(cartella)).removeRecursively();
}

} // namespace orvella::test
