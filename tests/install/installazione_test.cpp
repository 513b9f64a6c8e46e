// Creating an installation folder: what it refuses, what it writes besides
// the database, and the test fixture built on it.

#include "core/db/database.h"
#include "installazione.h"
#include "lettura.h"
#include "platform/system/config.h"
#include "support/temp_installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace orvella;
using orvella::test::InstallazioneTemporanea;
using orvella::test::Lettura;

namespace {

// Runs the installer against real temporary folders, then inspects what it left through file
// permissions, QSettings, child processes and read-only queries with Lettura. The tests build
// their own folders, so they share no files, and database() gives them the path of the database
// inside one. Two pieces of process-wide state are touched, the umask and the settings folder, and
// the tests that change them check or put back the earlier value. The constant is the expected
// mode of private files: read and write for the owner, with no execute bit and nothing for group
// or others.
constexpr auto soloProprietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file name is appended directly, so this relies on dirCassa() ending in a slash.
QString database(const QString& cartella) {
    return installazione::dirCassa(cartella) + QStringLiteral("dati.mdb");
}

// The rows sit on both edges of the rule: 1 and 20 digits pass, 0 and 21 fail. A space before or
// after the digits is refused rather than trimmed away.
TEST(Installazione, RefusesPasswordsThatAreNotOneToTwentyDigitsAndCreatesNothing) {
    struct Caso {
        const char* password;
        bool accettata;
    } casi[] = {
        {"", false},
        {"12a4", false},
        {" 1234", false},
        {"1234 ", false},
        {"123456789012345678901", false},
        {"0", true},
        {"12345678901234567890", true},
    };
    for (const Caso& caso : casi) {
        // controllaPassword() returns the reason for a refusal, so an empty text means that the
        // password is accepted.
        EXPECT_EQ(installazione::controllaPassword(caso.password).isEmpty(), caso.accettata)
            << '"' << caso.password << '"';
        // A fresh folder for each refused row keeps one row's leftovers from affecting the next.
        // The temporary folder itself exists already; what must be absent is the till's folder
        // inside it, so the password has to be checked before anything is created.
        if (!caso.accettata) {
            QTemporaryDir cartella;
            EXPECT_FALSE(
                installazione::creaInstallazione(cartella.path(), caso.password, false).riuscito());
            EXPECT_FALSE(QFileInfo::exists(installazione::dirCassa(cartella.path())));
        }
    }
}

TEST(Installazione, NeverOverwritesAnExistingDatabase) {
    QTemporaryDir cartella;
    ASSERT_TRUE(installazione::creaInstallazione(cartella.path(), "1234", false).riuscito());
    // The lambda closes the file before the second creation starts, leaving just the bytes to
    // compare with.
    const QByteArray prima = [&] {
        QFile f(database(cartella.path()));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Both the password and the demo flag differ from the first call, so a database written again
    // would not match the saved bytes.
    const auto esito = installazione::creaInstallazione(cartella.path(), "9999", true);
    EXPECT_FALSE(esito.riuscito());
    EXPECT_TRUE(esito.errore.contains("dati.mdb")) << esito.errore.toStdString();
    QFile f(database(cartella.path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), prima);
    // The query also sees rows that sit in the -wal file, which the comparison of the main file's
    // bytes would miss.
    EXPECT_EQ(Lettura(database(cartella.path())).valore("SELECT count(*) FROM codean").toInt(), 0);
}

// A journal left by an earlier database would be replayed into the new one.
TEST(Installazione, RefusesALeftoverJournalAndLeavesNoDatabase) {
    QTemporaryDir cartella;
    const QString dir = installazione::dirCassa(cartella.path());
    // QFile creates a file but not its folders, so the till's folder has to be made first.
    QDir().mkpath(dir);
    QFile avanzo(dir + "dati.mdb-wal");
    ASSERT_TRUE(avanzo.open(QIODevice::WriteOnly));
    // The journal stays empty: its presence under the database's name plus "-wal" must be enough
    // for the refusal, whatever it holds.
    avanzo.close();
    EXPECT_FALSE(installazione::creaInstallazione(cartella.path(), "1234", false).riuscito());
    EXPECT_FALSE(QFileInfo::exists(dir + "dati.mdb"));
}

TEST(Installazione, DatabaseIsInWalModeAndTheFolderHasItsAxonDirectory) {
    QTemporaryDir cartella;
    ASSERT_TRUE(installazione::creaInstallazione(cartella.path(), "1234", false).riuscito());
    // SQLite records WAL mode in the database file, so a new connection reports what the
    // installation set.
    EXPECT_EQ(Lettura(database(cartella.path())).valore("PRAGMA journal_mode").toString(), "wal");
    const QFileInfo axon(installazione::dirCassa(cartella.path()) + "axon");
    EXPECT_TRUE(axon.isDir());
    // Masking keeps just the read and write bits of group and others, and none may be set. A
    // folder with mode 0750 would fail here because ReadGroup remains.
    EXPECT_EQ(axon.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteOther |
                                    QFileDevice::WriteGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

// The database holds the operators' password hashes: it, its journal files
// and the mailbox are the till's user's alone, whatever umask the set-up runs
// under.
TEST(Installazione, DatabaseJournalAndMailboxAreTheOwnersAlone) {
    // Under umask 022 a file created in the usual way ends up as 0644, so the 0600 expected below
    // can't come from the umask. The umask belongs to the whole process, hence the saved value
    // that is put back at the end.
    const mode_t prima = ::umask(022);
    QTemporaryDir cartella;
    ASSERT_TRUE(installazione::creaInstallazione(cartella.path(), "1234", true).riuscito());
    const QString caselle = cartella.filePath("caselle.mdb");
    ASSERT_TRUE(installazione::creaCaselle(caselle).riuscito());
    const QString dati = database(cartella.path());
    {
        // The journal files exist while a connection writes.
        auto db = db::Database::apri(dati);
        // A write in WAL mode brings the -wal and -shm files into being. SQLite normally deletes
        // them when the last connection closes, so the checks have to run while db is still in
        // scope.
        db->exec("UPDATE utenti SET statocassa = 'A'");
        for (const QString& file : {dati, dati + "-wal", dati + "-shm", caselle}) {
            ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
            // Qt reports the current user's rights in addition to the owner's, so mode 0600 also
            // sets ReadUser and WriteUser. They are masked out before the comparison; a 0644 file
            // would still show ReadGroup and ReadOther and fail.
            EXPECT_EQ(QFileInfo(file).permissions() &
                          ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                      soloProprietario)
                << file.toStdString();
        }
    }
    ::umask(prima);
}

TEST(Installazione, SettingsFileIsPrivateWithEmptyExitsAndUpdateKeys) {
    QTemporaryDir cartella;
    ASSERT_TRUE(installazione::creaInstallazione(cartella.path(), "1234", false).riuscito());
    const QString file = installazione::dirCassa(cartella.path()) + "orvella.conf";
    EXPECT_EQ(QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              soloProprietario);
    QSettings conf(file, QSettings::IniFormat);
    for (const char* chiave :
         {"sistema/disconnetti", "sistema/arresta", "sistema/spegni", "aggiornamento/server",
          "aggiornamento/utente", "aggiornamento/password", "aggiornamento/cartella",
          "aggiornamento/chiave_pubblica"}) {
        // value() gives an empty text for a missing key too, so contains() is what proves that the
        // key was written.
        EXPECT_TRUE(conf.contains(chiave)) << chiave;
        EXPECT_TRUE(conf.value(chiave).toString().isEmpty()) << chiave;
    }
    // At the root, childKeys() lists the keys that belong to no section, so a key written without
    // its "section/" prefix would show up here.
    EXPECT_TRUE(conf.childKeys().isEmpty());
    conf.beginGroup("serial");
    EXPECT_TRUE(conf.childKeys().isEmpty());
}

// The demo exits must leave the machine alone, however the exit layer runs
// them: as a program with its arguments, or through the shell.
TEST(Installazione, DemoExitsOnlyWriteALogLine) {
    QTemporaryDir base;
    // The space makes the test sensitive to quoting: an unquoted path in a command would be split
    // in two by both splitCommand() and the shell.
    const QString cartella = base.filePath("con spazio");
    ASSERT_TRUE(installazione::creaInstallazione(cartella, "1234", true).riuscito());
    const QString dir = installazione::dirCassa(cartella);
    QSettings conf(dir + "orvella.conf", QSettings::IniFormat);
    QStringList attese;
    for (const char* uscita : {"disconnetti", "arresta", "spegni"}) {
        const QString comando = conf.value(QStringLiteral("sistema/%1").arg(uscita)).toString();
        ASSERT_FALSE(comando.isEmpty()) << uscita;
        QStringList parti = QProcess::splitCommand(comando);
        const QString programma = parti.takeFirst();
        EXPECT_EQ(QProcess::execute(programma, parti), 0) << comando.toStdString();
        // Running the same command a second time, now through the shell, adds a second line to the
        // log. execute() waits for the program to end, so the lines come in a fixed order:
        // disconnetti twice, arresta twice, spegni twice.
        EXPECT_EQ(QProcess::execute("/bin/sh", {"-c", comando}), 0) << comando.toStdString();
        attese << uscita << uscita;
    }
    QFile log(dir + "uscite.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The exact comparison also shows that the commands append: one that rewrote the log would
    // leave a single line.
    EXPECT_EQ(QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts), attese);
}

TEST(Installazione, KeepsSettingsAlreadyInTheFile) {
    QTemporaryDir cartella;
    const QString dir = installazione::dirCassa(cartella.path());
    QDir().mkpath(dir);
    {
        // QSettings writes its changes to disk at the latest when destroyed, so the block makes
        // sure that the file is there before the installation reads it.
        QSettings conf(dir + "orvella.conf", QSettings::IniFormat);
        conf.setValue("serial/COM1", "/dev/ttyUSB0");
        conf.setValue("sistema/spegni", "/usr/local/bin/spegni-cassa");
    }
    ASSERT_TRUE(installazione::creaInstallazione(cartella.path(), "1234", true).riuscito());
    QSettings conf(dir + "orvella.conf", QSettings::IniFormat);
    EXPECT_EQ(conf.value("serial/COM1").toString(), "/dev/ttyUSB0");
    EXPECT_EQ(conf.value("sistema/spegni").toString(), "/usr/local/bin/spegni-cassa");
    // Existing keys are kept one by one, not the file as a whole: spegni keeps its value while the
    // missing arresta is still filled in.
    EXPECT_FALSE(conf.value("sistema/arresta").toString().isEmpty());
    // Here the file existed before the installation, so its permissions must be right even when
    // the installer did not create it.
    EXPECT_EQ(QFileInfo(dir + "orvella.conf").permissions() &
                  ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              soloProprietario);
}

TEST(InstallazioneTemporanea, EachIsAFreshFolderThatPointsTheSettingsAtItself) {
    const QString prima = system::cartellaConf();
    QString cartellaUno;
    {
        InstallazioneTemporanea uno;
        InstallazioneTemporanea due;
        ASSERT_TRUE(uno.valida()) << uno.errore().toStdString();
        ASSERT_TRUE(due.valida()) << due.errore().toStdString();
        EXPECT_NE(uno.cartella(), due.cartella());
        EXPECT_EQ(uno.dirCassa(), uno.cartella() + "/orvella/");
        // The settings folder is one value for the process, and the fixture constructed last
        // decides it.
        EXPECT_EQ(system::cartellaConf(), due.dirCassa());
        for (const auto* inst : {&uno, &due}) {
            EXPECT_EQ(
                Lettura(inst->percorsoDatabase()).valore("SELECT count(*) FROM commessi").toInt(),
                1);
            EXPECT_TRUE(QFileInfo(inst->dirCassa() + "axon").isDir());
            EXPECT_TRUE(QFileInfo::exists(inst->percorsoConfigurazione()));
        }
        // The path is copied out because uno no longer exists when the removal of its folder is
        // checked.
        cartellaUno = uno.cartella();
    }
    EXPECT_FALSE(QFileInfo::exists(cartellaUno));
    // Locals are destroyed in reverse order, due before uno, and after both the settings folder
    // must be the one found at the start.
    EXPECT_EQ(system::cartellaConf(), prima);
}

// Letters break the digits rule. The fixture's constructor must survive the refusal and keep the
// reason, since SetUp() in the shared suites prints errore() when valida() is false.
TEST(InstallazioneTemporanea, ReportsARefusedPassword) {
    InstallazioneTemporanea errata(false, "segreta");
    EXPECT_FALSE(errata.valida());
    EXPECT_FALSE(errata.errore().isEmpty());
}

} // namespace
