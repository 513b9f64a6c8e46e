// The check of an update archive: a plain set of program files passes, and
// every archive that could write outside its folder, make a link, or unpack
// past the size bound is refused, whatever its headers declare.

#include "shell/update_archive.h"
#include "support/update_packages.h"
#include "support/zip_writer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace orvella::test {
namespace {

using shell::controllaArchivio;
using shell::LimitiArchivio;

// The list is taken by value, so the shared base set stays as it was and calls can be nested to
// add several entries.
QList<VoceZip> con(QList<VoceZip> voci, const VoceZip& altra) {
    voci.append(altra);
    return voci;
}

TEST(UpdateArchive, APlainSetOfProgramFilesPasses) {
    const QList<VoceZip> insieme = insiemeProgrammi("2.0");
    EXPECT_TRUE(controllaArchivio(creaZip(insieme)).valido())
        << controllaArchivio(creaZip(insieme)).motivo.toStdString();
    // The mode 040755 marks a folder entry. Entries beyond the required programs are accepted as
    // long as they are plain files or folders.
    const QList<VoceZip> conCartelle =
        con(con(insieme, {"lib/", {}, 040755}), {"lib/libaiuto-1.so", "dati", 0100644, false});
    EXPECT_TRUE(controllaArchivio(creaZip(conCartelle)).valido())
        << controllaArchivio(creaZip(conCartelle)).motivo.toStdString();
}

// What the maker does (README): zip -j of the built programs.
TEST(UpdateArchive, AnArchiveMadeWithZipPasses) {
    // The other tests build their archives with creaZip; this one needs the real tool, and is
    // skipped where that is absent.
    if (!QFile::exists("/usr/bin/zip"))
        GTEST_SKIP() << "zip is not installed (scripts/deps.sh installs it)";
    QTemporaryDir dir;
    for (const VoceZip& v : insiemeProgrammi("3.1")) {
        ASSERT_TRUE(scriviFile(dir.filePath(QString::fromLatin1(v.nome)), v.dati));
        // zip records the permissions found on disk, and the check wants orvella to be executable.
        // The files therefore get 0644, or 0755 when the entry's mode has the owner's execute bit,
        // 0100.
        const auto lettura = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QFile::setPermissions(dir.filePath(QString::fromLatin1(v.nome)),
                              v.modo & 0100 ? lettura | QFileDevice::ExeOwner |
                                                  QFileDevice::ExeGroup | QFileDevice::ExeOther
                                            : lettura);
    }
    QProcess zip;
    zip.setWorkingDirectory(dir.path());
    // With -j the names are stored without folders, which the check needs to find orvella at the
    // top of the archive.
    zip.start("/usr/bin/zip",
              {"-q", "-j", "orvella.zip", "orvella", "chiusura.exe", "LEGGIMI.txt"});
    ASSERT_TRUE(zip.waitForFinished(10000));
    ASSERT_EQ(zip.exitCode(), 0) << zip.readAllStandardError().toStdString();
    QFile archivio(dir.filePath("orvella.zip"));
    ASSERT_TRUE(archivio.open(QIODevice::ReadOnly));
    const auto esito = controllaArchivio(archivio.readAll());
    EXPECT_TRUE(esito.valido()) << esito.motivo.toStdString();
}

TEST(UpdateArchive, RefusesNamesLinksAndEntriesThatAreNotPlainFiles) {
    // The cases below rely on the order of this set: insieme[0] is orvella and insieme[1] is
    // chiusura.exe, so a list with just one of them lacks the other.
    const QList<VoceZip> insieme = insiemeProgrammi("2.0");
    // The high digits of a mode give the kind of entry: 0100000 a regular file, 0120000 a symbolic
    // link, 010000 a pipe, 060000 a block device. A zip also holds each name twice, in the entry's
    // own header and in the directory at the end, and may add a Unicode name; the last two fields
    // of an entry make these differ from the first name.
    struct Caso {
        const char* descrizione;
        QByteArray archivio;
        // A fragment of the expected reason. Without it a case could pass because the archive was
        // refused for something else.
        const char* motivo;
    } casi[] = {
        {"a path that climbs out", creaZip(con(insieme, {"../x", "x"})), "esce dalla cartella"},
        {"a climb inside a path", creaZip(con(insieme, {"lib/../../x", "x"})),
         "esce dalla cartella"},
        {"an absolute path", creaZip(con(insieme, {"/tmp/x", "x"})), "percorso assoluto"},
        {"a Windows path", creaZip(con(insieme, {"lib\\..\\x", "x"})), "carattere non ammesso"},
        {"a drive", creaZip(con(insieme, {"C:x", "x"})), "carattere non ammesso"},
        {"an empty part", creaZip(con(insieme, {"lib//x", "x"})), "nome non valido"},
        {"a second name for unzip",
         creaZip(con(insieme, {"nota.txt", "x", 0100644, true, {}, {}, QByteArray("orvella")})),
         "secondo nome (Unicode): nota.txt"},
        {"a symbolic link", creaZip(con(insieme, {"passwd", "/etc/passwd", 0120777, false})),
         "collegamento simbolico"},
        {"the program as a link", creaZip({{"orvella", "/bin/sh", 0120777, false}, insieme[1]}),
         "collegamento simbolico"},
        {"a pipe", creaZip(con(insieme, {"coda", {}, 010644})), "file speciale"},
        {"a device", creaZip(con(insieme, {"disco", {}, 060644})), "file speciale"},
        {"a name twice", creaZip(con(insieme, programmaZip("orvella", "altro"))), "nome ripetuto"},
        {"another name in the entry's own header",
         creaZip(con(insieme, {"LEGGIMI2.txt", "x", 0100644, true, {}, QByteArray("../x")})),
         "intestazione incoerente"},
        {"no chiusura.exe", creaZip({insieme[0]}), "manca il programma chiusura.exe"},
        {"orvella in a folder only", creaZip({programmaZip("bin/orvella", "x"), insieme[1]}),
         "manca il programma orvella"},
        {"orvella not executable", creaZip({{"orvella", "x"}, insieme[1]}),
         "orvella non è un file eseguibile"},
        {"no zip at all", QByteArray(4096, 'x'), "non è un archivio zip"},
        {"an empty file", QByteArray(), "non è un archivio zip"},
    };
    for (const Caso& caso : casi) {
        const auto esito = controllaArchivio(caso.archivio);
        EXPECT_FALSE(esito.valido()) << caso.descrizione;
        // The fragments hold accented letters, so they are read as UTF-8 before the search.
        EXPECT_TRUE(esito.motivo.contains(QString::fromUtf8(caso.motivo)))
            << caso.descrizione << ": " << esito.motivo.toStdString();
    }
}

TEST(UpdateArchive, DamageAnywhereIsRefused) {
    const QByteArray buono = creaZip(insiemeProgrammi("2.0"));
    QByteArray tagliato = buono;
    // The record that closes a zip is at least 22 bytes long, so losing 10 always breaks it.
    tagliato.chop(10);
    QByteArray dati = buono;
    // XOR with a value other than zero changes the byte whatever it was, so the damage is certain.
    dati[40] = char(dati[40] ^ 0x55); // inside the first entry's deflated data
    QByteArray indice = buono;
    // The last match is the directory record of the last entry; with "PK" turned into "PX" it is
    // no longer recognised.
    indice[buono.lastIndexOf("PK\x01\x02") + 1] = 'X';
    QList<VoceZip> dichiarata = insiemeProgrammi("2.0");
    // The entry declares 3 bytes unpacked while its data stays the same.
    dichiarata[2].estesaDichiarata = 3;
    for (const QByteArray& archivio : {tagliato, dati, indice, creaZip(dichiarata)}) {
        const auto esito = controllaArchivio(archivio);
        EXPECT_FALSE(esito.valido());
        // Which step notices the damage is left open here, but a refusal must come with a reason
        // to show.
        EXPECT_FALSE(esito.motivo.isEmpty());
    }
}

// The bound counts what the entries really unpack to: a bomb whose headers
// declare a small size is stopped while it is inflated.
TEST(UpdateArchive, AZipBombPastTheBoundIsRefused) {
    // At most 4 MiB unpacked over the whole archive, and at most 50 entries.
    const LimitiArchivio limiti{4 * 1024 * 1024, 50};
    const QByteArray zeri(5 * 1024 * 1024, '\0');
    QList<VoceZip> onesta = insiemeProgrammi("2.0");
    onesta.append(VoceZip{"zeri", zeri});
    QList<VoceZip> bugiarda = insiemeProgrammi("2.0");
    // The same 5 MiB of zeros, declared as 100 bytes: a check that added up declared sizes would
    // let it through.
    bugiarda.append(VoceZip{"zeri", zeri, 0100644, true, 100});
    QList<VoceZip> molte = insiemeProgrammi("2.0");
    // Each of these entries is 2 MiB and fits by itself; only the running sum of 6 MiB passes the
    // bound.
    for (int i = 0; i < 3; ++i)
        molte.append(VoceZip{"zeri" + QByteArray::number(i), QByteArray(2 * 1024 * 1024, '\0')});
    QList<VoceZip> troppe = insiemeProgrammi("2.0");
    // Fifty entries would be allowed, but the programs already in the list push the count past the
    // limit.
    for (int i = 0; i < 50; ++i)
        troppe.append(VoceZip{"f" + QByteArray::number(i), "x"});

    struct Caso {
        const char* descrizione;
        QList<VoceZip> voci;
        const char* motivo;
    } casi[] = {
        {"declared as it is", onesta, "troppo grande"},
        {"declared small", bugiarda, "troppo grande"},
        {"spread over entries", molte, "troppo grande"},
        {"too many entries", troppe, "troppe voci"},
    };
    for (const Caso& caso : casi) {
        const QByteArray archivio = creaZip(caso.voci);
        // Zeros shrink to almost nothing, so the archive itself is small and its file size cannot
        // be what gets it refused.
        ASSERT_LT(archivio.size(), 64 * 1024) << caso.descrizione;
        const auto esito = controllaArchivio(archivio, limiti);
        EXPECT_TRUE(esito.motivo.contains(QString::fromUtf8(caso.motivo)))
            << caso.descrizione << ": " << esito.motivo.toStdString();
    }
    QList<VoceZip> entro = insiemeProgrammi("2.0");
    // The counterpart of the bombs: 3 MiB plus the small programs stays below 4 MiB and must pass.
    entro.append(VoceZip{"zeri", QByteArray(3 * 1024 * 1024, '\0')});
    EXPECT_TRUE(controllaArchivio(creaZip(entro), limiti).valido());
    EXPECT_FALSE(controllaArchivio(QByteArray(9 * 1024 * 1024, '\0'), limiti).valido())
        << "a file larger than any archive within the bound is not even read";
}

// The bound on the archive file as the till sets it: one byte over is
// refused before anything is read, one at the bound is read.
TEST(UpdateArchive, TheTillsArchiveBoundHoldsToTheByte) {
    const qint64 limite = qint64(512) * 1024 * 1024;
    // Pins the default, so that the two sizes tried below are really one byte over the bound and
    // exactly on it.
    EXPECT_EQ(LimitiArchivio().archivio(), limite);
    // Only the end of an archive is read before its directory says more: the
    // rest of these bytes is never touched, so they cost no memory.
    const auto archivio = [](qint64 dimensione) {
        // The buffer is left unwritten on purpose. The closing record of a zip lies within the
        // last 22 + 65535 bytes, so zeroing the last 128 KiB covers the part that is searched and
        // makes sure no signature turns up there by chance.
        QByteArray dati(dimensione, Qt::Uninitialized);
        std::memset(dati.data() + dimensione - 128 * 1024, 0, 128 * 1024);
        return dati;
    };
    // The two reasons tell the cases apart: the size is refused first, while the archive at the
    // bound gets as far as being searched.
    EXPECT_EQ(controllaArchivio(archivio(limite + 1)).motivo.toStdString(),
              "archivio troppo grande");
    EXPECT_EQ(controllaArchivio(archivio(limite)).motivo.toStdString(), "non è un archivio zip")
        << "read, and refused for what it holds";
}

} // namespace
} // namespace orvella::test
