// The maker's tool orvella-firma, run for real, and the till's check of what
// it signs: the key pair once (the secret key readable by its owner only),
// the signature beside the archive, valid only for those bytes and that key.

#include "shell/update_signature.h"
#include "support/zip_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvella::test {
namespace {

struct Uscita {
    int stato = -1;
    QString testo;
    QString errori;
};

Uscita firma(const QStringList& argomenti) {
    QProcess programma;
    programma.start(QStringLiteral(ORVELLA_BUILD_DIR "/orvella-firma"), argomenti);
    if (!programma.waitForFinished(10000))
        return {};
    return {programma.exitStatus() == QProcess::NormalExit ? programma.exitCode() : -1,
            QString::fromLatin1(programma.readAllStandardOutput()).trimmed(),
            QString::fromLocal8Bit(programma.readAllStandardError())};
}

QByteArray leggi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(UpdateSignature, TheMakersToolSignsWhatTheTillAccepts) {
    QTemporaryDir dir;
    const QString chiave = dir.filePath("produttore.key");
    const Uscita chiavi = firma({"chiavi", chiave});
    ASSERT_EQ(chiavi.stato, 0) << chiavi.errori.toStdString();
    const QString pubblica = chiavi.testo;
    EXPECT_EQ(shell::chiavePubblicaDaTesto(pubblica).size(), 32) << pubblica.toStdString();
    EXPECT_EQ(QFileInfo(chiave).permissions() & 0x0077, 0) << "nobody but its owner reads it";
    const QByteArray segreta = leggi(chiave);
    EXPECT_EQ(segreta.trimmed().size(), 128);

    // Asked again, the key is the same and the file untouched.
    EXPECT_EQ(firma({"chiavi", chiave}).testo, pubblica);
    EXPECT_EQ(leggi(chiave), segreta);

    const QString archivio = dir.filePath("orvella.zip");
    const QByteArray dati = creaZip({programmaZip("orvella", "#!/bin/sh\n")});
    ASSERT_TRUE(scriviFile(archivio, dati));
    const Uscita firmato = firma({"firma", chiave, archivio});
    ASSERT_EQ(firmato.stato, 0) << firmato.errori.toStdString();
    const QByteArray sig = leggi(archivio + ".sig");
    EXPECT_EQ(sig.size(), 64);
    EXPECT_TRUE(shell::firmaValida(dati, sig, pubblica));
    EXPECT_TRUE(shell::firmaValida(dati, sig, "  " + pubblica.toUpper() + "\n"));

    QByteArray altri = dati;
    altri[5] = char(altri[5] ^ 1);
    const Uscita altre = firma({"chiavi", dir.filePath("altra.key")});
    QByteArray guasta = sig;
    guasta[0] = char(guasta[0] ^ 1);
    EXPECT_FALSE(shell::firmaValida(altri, sig, pubblica)) << "other bytes";
    EXPECT_FALSE(shell::firmaValida(dati, sig, altre.testo)) << "another key";
    EXPECT_FALSE(shell::firmaValida(dati, guasta, pubblica));
    EXPECT_FALSE(shell::firmaValida(dati, sig + "x", pubblica));
    EXPECT_FALSE(shell::firmaValida(dati, {}, pubblica));
    for (const QString& storta : {QString(), pubblica.left(62), pubblica + "00",
                                  QString(pubblica).replace(0, 1, "g"), QString(64, ' ')})
        EXPECT_FALSE(shell::firmaValida(dati, sig, storta)) << storta.toStdString();
}

TEST(UpdateSignature, TheToolRefusesWhatItCannotDo) {
    QTemporaryDir dir;
    ASSERT_TRUE(scriviFile(dir.filePath("non-chiave"), "questa non è una chiave\n"));
    ASSERT_TRUE(scriviFile(dir.filePath("orvella.zip"), "PK"));
    struct Caso {
        QStringList argomenti;
        int stato;
        const char* messaggio;
    } casi[] = {
        {{}, 2, "Uso"},
        {{"firma", dir.filePath("orvella.zip")}, 2, "Uso"},
        {{"chiavi", dir.filePath("manca/chiave")}, 1, "impossibile creare"},
        {{"chiavi", dir.filePath("non-chiave")}, 1, "non contiene una chiave"},
        {{"firma", dir.filePath("manca.key"), dir.filePath("orvella.zip")},
         1,
         "impossibile leggere"},
        {{"firma", dir.filePath("non-chiave"), dir.filePath("orvella.zip")},
         1,
         "non contiene una chiave"},
    };
    for (const Caso& caso : casi) {
        const Uscita uscita = firma(caso.argomenti);
        EXPECT_EQ(uscita.stato, caso.stato) << caso.argomenti.join(' ').toStdString();
        EXPECT_TRUE(uscita.errori.contains(caso.messaggio)) << uscita.errori.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("orvella.zip.sig")));
}

} // namespace
} // namespace orvella::test
