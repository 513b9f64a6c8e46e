// The maker's tool orvella-firma, run for real, and the till's check of what
// it signs: the key pair once (the secret key readable by its owner only, and
// refused when others may read it), the release statement beside the archive
// (program, version, the archive's SHA-256), valid only as signed and with
// that key.

#include "shell/update_signature.h"
#include "shell/version.h"
#include "support/zip_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvella::test {
namespace {

// Runs the signing program as a child process and hands what it writes to the shell functions that
// verify it. Each run goes through firma(), which returns the exit status and both output streams
// as one value, while leggi() fetches the keys, statements and signatures the run leaves on disk.
// A test makes its keys first, since signing needs the key file and verifying needs the public key
// printed when it was made. State passes between runs through files in a temporary folder, and
// signing an archive again replaces the files beside it, so a test reads a result before the next
// signing.
struct Uscita {
    // Stays -1 when the program cannot start, times out or crashes, so such a run matches none of
    // the statuses 0, 1 and 2 that the tests expect.
    int stato = -1;
    QString testo;
    QString errori;
};

// Blocks until the program ends, for ten seconds at most. The arguments go to it directly, without
// a shell, so paths need no quoting.
Uscita firma(const QStringList& argomenti) {
    QProcess programma;
    programma.start(QStringLiteral(ORVELLA_BUILD_DIR "/orvella-firma"), argomenti);
    // False on a failed start as well as on a timeout; both give the default Uscita with empty
    // texts.
    if (!programma.waitForFinished(10000))
        return {};
    // The values follow the order of the fields. Standard output loses its final line feed here,
    // so a caller comparing whole lines has to add it back.
    return {programma.exitStatus() == QProcess::NormalExit ? programma.exitCode() : -1,
            QString::fromLatin1(programma.readAllStandardOutput()).trimmed(),
            QString::fromLocal8Bit(programma.readAllStandardError())};
}

// A file that cannot be opened reads as empty, the same as an empty file, so callers check a size
// or a prefix as well.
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
    // Qt's permission flags are hexadecimal digits, not octal: 0x0070 is the group and 0x0007 the
    // others. An owner-only file, 0x6600, gives 0 under this mask; an octal 077 would test the
    // wrong bits.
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
    // What is signed, printed and in the statement beside the archive.
    const QByteArray atteso = "orvella-rilascio 1\nprogramma orvella\nversione " +
                              shell::versioneProgramma().toLatin1() + "\nsha256 " +
                              shell::impronta(dati) + "\n";
    EXPECT_EQ(firmato.testo.toLatin1() + "\n", atteso);
    const QByteArray dichiarazione = leggi(archivio + ".rilascio");
    ASSERT_TRUE(dichiarazione.startsWith(atteso + "firma ")) << dichiarazione.toStdString();
    // Six characters of "firma ", 128 hexadecimal digits for a signature of 64 bytes, and the
    // final line feed.
    EXPECT_EQ(dichiarazione.size(), atteso.size() + 6 + 128 + 1);
    shell::Rilascio rilascio;
    QString motivo;
    ASSERT_TRUE(shell::leggiRilascio(dichiarazione, pubblica, rilascio, motivo))
        << motivo.toStdString();
    EXPECT_EQ(rilascio.programma, "orvella");
    EXPECT_EQ(rilascio.versione, shell::versioneProgramma());
    EXPECT_EQ(rilascio.sha256, shell::impronta(dati));
    // The key's text may carry capitals and surrounding blanks, as when it is pasted from
    // elsewhere.
    EXPECT_TRUE(
        shell::leggiRilascio(dichiarazione, "  " + pubblica.toUpper() + "\n", rilascio, motivo));

    // A version given on the command line.
    ASSERT_EQ(firma({"firma", chiave, archivio, "7.3.12"}).stato, 0);
    // Read from disk again, because the second signing replaced the statement.
    ASSERT_TRUE(shell::leggiRilascio(leggi(archivio + ".rilascio"), pubblica, rilascio, motivo));
    EXPECT_EQ(rilascio.versione, "7.3.12");

    // The detached signature that older tills check, of the archive's bytes.
    const QByteArray sig = leggi(archivio + ".sig");
    EXPECT_EQ(sig.size(), 64);
    // This signature covers the archive's bytes and not the version, so it holds although the last
    // signing named 7.3.12.
    EXPECT_TRUE(shell::firmaValida(dati, sig, pubblica));
    EXPECT_TRUE(shell::firmaValida(dati, sig, "  " + pubblica.toUpper() + "\n"));

    QByteArray altri = dati;
    // One bit changes and the length stays the same, so the refusal can come only from the
    // content.
    altri[5] = char(altri[5] ^ 1);
    const Uscita altre = firma({"chiavi", dir.filePath("altra.key")});
    QByteArray guasta = sig;
    guasta[0] = char(guasta[0] ^ 1);
    EXPECT_FALSE(shell::firmaValida(altri, sig, pubblica)) << "other bytes";
    EXPECT_FALSE(shell::firmaValida(dati, sig, altre.testo)) << "another key";
    EXPECT_FALSE(shell::firmaValida(dati, guasta, pubblica));
    EXPECT_FALSE(shell::firmaValida(dati, sig + "x", pubblica));
    EXPECT_FALSE(shell::firmaValida(dati, {}, pubblica));
    // In turn: no key, one byte short, one byte long, a character that is not hexadecimal, and the
    // right length made of blanks.
    for (const QString& storta : {QString(), pubblica.left(62), pubblica + "00",
                                  QString(pubblica).replace(0, 1, "g"), QString(64, ' ')})
        EXPECT_FALSE(shell::firmaValida(dati, sig, storta)) << storta.toStdString();
}

// A statement is refused unless it is exactly of its form and signed, as it
// stands, with the maker's key.
TEST(UpdateSignature, AStatementOtherThanTheMakersIsRefused) {
    QTemporaryDir dir;
    const QString chiave = dir.filePath("produttore.key");
    const QString pubblica = firma({"chiavi", chiave}).testo;
    const QString altra = dir.filePath("altra.key");
    ASSERT_EQ(firma({"chiavi", altra}).stato, 0);
    const QString archivio = dir.filePath("orvella.zip");
    ASSERT_TRUE(scriviFile(archivio, creaZip({programmaZip("orvella", "#!/bin/sh\n")})));
    ASSERT_EQ(firma({"firma", chiave, archivio, "2.0"}).stato, 0);
    const QByteArray buona = leggi(archivio + ".rilascio");
    // Same archive and version, so only the key differs. This run overwrites both files beside the
    // archive, which is why the good statement is read before it.
    ASSERT_EQ(firma({"firma", altra, archivio, "2.0"}).stato, 0);
    const QByteArray estranea = leggi(archivio + ".rilascio");
    // Where the signature line begins: what precedes it is the signed text, and the signature's
    // digits start six characters further on.
    const qsizetype firmaDa = buona.indexOf("firma ");

    QByteArray versioneCambiata = buona;
    versioneCambiata.replace("versione 2.0", "versione 9.0");
    QByteArray firmaGuasta = buona;
    // Always a different digit and still hexadecimal ('a' becomes 'b', anything else 'a'), so the
    // line keeps its form and the signature check itself must refuse it.
    firmaGuasta[firmaDa + 6] = firmaGuasta[firmaDa + 6] == 'a' ? 'b' : 'a';
    struct Caso {
        const char* descrizione;
        QByteArray contenuto;
        const char* motivo;
    } casi[] = {
        {"another key's", estranea, "firma del rilascio non valida"},
        {"a version changed after signing", versioneCambiata, "firma del rilascio non valida"},
        {"a signature altered", firmaGuasta, "firma del rilascio non valida"},
        {"no signature line", buona.left(firmaDa), "non valida"},
        {"no final line feed", buona.chopped(1), "non valida"},
        {"carriage returns", QByteArray(buona).replace("\n", "\r\n"), "non valida"},
        {"empty", QByteArray(), "non valida"},
        {"a line feed alone", "\n", "non valida"},
        {"the signature alone", buona.mid(firmaDa), "non valida"},
        {"too long", buona + QByteArray(2000, 'x') + "\n", "non valida"},
        {"the detached signature of older tills", leggi(archivio + ".sig"), "non valida"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        shell::Rilascio rilascio;
        QString motivo;
        EXPECT_FALSE(shell::leggiRilascio(caso.contenuto, pubblica, rilascio, motivo));
        EXPECT_TRUE(motivo.contains(caso.motivo)) << motivo.toStdString();
    }
    shell::Rilascio rilascio;
    QString motivo;
    // The statement is good here; the reason must point to the missing key instead.
    EXPECT_FALSE(shell::leggiRilascio(buona, QString(), rilascio, motivo));
    EXPECT_TRUE(motivo.contains("chiave pubblica")) << motivo.toStdString();

    // Signed lines that are not of the statement's form are refused too.
    const QByteArray ok =
        "orvella-rilascio 1\nprogramma orvella\nversione 2.0\nsha256 " + QByteArray(64, 'a') + "\n";
    // Each text breaks one rule of form: the format number, a version part that is not a number or
    // has a leading zero, the program's name, the length or the case of the fingerprint, a line
    // too many, a line missing.
    for (const QByteArray& righe :
         {QByteArray("orvella-rilascio 2\nprogramma orvella\nversione 2.0\nsha256 ") +
              QByteArray(64, 'a') + "\n",
          QByteArray(ok).replace("versione 2.0", "versione 2.x"),
          QByteArray(ok).replace("versione 2.0", "versione 02.0"),
          QByteArray(ok).replace("programma orvella", "programma Orvella/../x"),
          QByteArray(ok).replace(QByteArray(64, 'a'), QByteArray(63, 'a')),
          QByteArray(ok).replace(QByteArray(64, 'a'), QByteArray(64, 'A')), ok + "altro 1\n",
          QByteArray(ok).replace("programma orvella\n", "")}) {
        SCOPED_TRACE(righe.toStdString());
        QTemporaryDir firmati;
        const QString testo = firmati.filePath("righe");
        ASSERT_TRUE(scriviFile(testo, righe));
        // The tool signs the bytes of whatever file it is given, so the maker's real key signs
        // even malformed lines. The version passed here does not enter the detached signature.
        ASSERT_EQ(firma({"firma", chiave, testo, "1.0"}).stato, 0);
        // Put together by hand from the raw signature, so that the signature is valid and only the
        // form is left to refuse.
        const QByteArray dichiarazione = righe + "firma " + leggi(testo + ".sig").toHex() + "\n";
        EXPECT_FALSE(shell::leggiRilascio(dichiarazione, pubblica, rilascio, motivo));
        // Compared whole, to tell a refusal for the form from one for the signature.
        EXPECT_EQ(motivo, "dichiarazione del rilascio non valida");
    }
    // The same assembly with unaltered lines is accepted, which shows that the refusals above come
    // from the altered lines and not from the way the statement is built.
    QTemporaryDir firmati;
    ASSERT_TRUE(scriviFile(firmati.filePath("righe"), ok));
    ASSERT_EQ(firma({"firma", chiave, firmati.filePath("righe"), "1.0"}).stato, 0);
    EXPECT_TRUE(
        shell::leggiRilascio(ok + "firma " + leggi(firmati.filePath("righe.sig")).toHex() + "\n",
                             pubblica, rilascio, motivo))
        << motivo.toStdString();
}

// Status 2 goes with the usage text, for arguments of the wrong number or kind; status 1 is for a
// well-formed request that cannot be carried out.
TEST(UpdateSignature, TheToolRefusesWhatItCannotDo) {
    QTemporaryDir dir;
    ASSERT_TRUE(scriviFile(dir.filePath("non-chiave"), "questa non è una chiave\n"));
    // Without this the file could be refused for being readable by others, before its content
    // counted.
    QFile::setPermissions(dir.filePath("non-chiave"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(scriviFile(dir.filePath("orvella.zip"), "PK"));
    // A good key that others may read, as a careless copy leaves it.
    const QString esposta = dir.filePath("esposta.key");
    ASSERT_EQ(firma({"chiavi", esposta}).stato, 0);
    ASSERT_TRUE(QFile::setPermissions(esposta, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup |
                                                   QFileDevice::ReadOther));
    // Reading by the group alone is enough for a refusal.
    const QString diGruppo = dir.filePath("gruppo.key");
    ASSERT_EQ(firma({"chiavi", diGruppo}).stato, 0);
    ASSERT_TRUE(QFile::setPermissions(diGruppo, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup));
    // Left with the permissions the tool gave it, so the cases that use it fail on the version or
    // the number of arguments and not on the key.
    const QString buona = dir.filePath("buona.key");
    ASSERT_EQ(firma({"chiavi", buona}).stato, 0);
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
        {{"firma", esposta, dir.filePath("orvella.zip")}, 1, "leggibile da altri"},
        {{"firma", diGruppo, dir.filePath("orvella.zip")}, 1, "leggibile da altri"},
        {{"chiavi", esposta}, 1, "leggibile da altri"},
        {{"firma", buona, dir.filePath("orvella.zip"), "1.x"}, 1, "versione non valida"},
        {{"firma", buona, dir.filePath("orvella.zip"), "1.0", "altro"}, 2, "Uso"},
    };
    for (const Caso& caso : casi) {
        const Uscita uscita = firma(caso.argomenti);
        EXPECT_EQ(uscita.stato, caso.stato) << caso.argomenti.join(' ').toStdString();
        EXPECT_TRUE(uscita.errori.contains(caso.messaggio)) << uscita.errori.toStdString();
    }
    // Checked after all the cases, one of which has a good key and a bad version: a refused
    // signing leaves nothing beside the archive.
    EXPECT_FALSE(QFile::exists(dir.filePath("orvella.zip.sig")));
    EXPECT_FALSE(QFile::exists(dir.filePath("orvella.zip.rilascio")));
}

} // namespace
} // namespace orvella::test
