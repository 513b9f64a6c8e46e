// chiusura.exe, the fiscal-closing program, run for real in an installation:
// the closed journal lines move into venmo, the open ones stay, the date and
// time of the closing go into info row 1, all in one transaction; a database
// that cannot be used changes nothing. orvella-setup installs the program.

#include "core/db/query.h"
#include "screens_fixture.h"

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>

namespace orvella::test {
namespace {

// What one run of a program left behind. The defaults are also what esegui gives back when the
// program never started or did not end in time: -1 and two empty texts, so a check for 0 or for 1
// fails then as well.
struct Esito {
    int stato = -1;
    QString errori;
    QString uscita;
};

// Runs the program with no arguments, so it has to find its database by itself. It may take 10
// seconds to start and 30 to end; after that the destructor of QProcess kills it, and no process
// outlives the test.
Esito esegui(const QString& programma) {
    QProcess p;
    p.start(programma, {});
    if (!p.waitForStarted(10000) || !p.waitForFinished(30000))
        return {};
    // exitCode() means something only after a normal exit, so a crash is given as -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError()),
            QString::fromLocal8Bit(p.readAllStandardOutput())};
}

class ChiusuraProgrammaTest : public SchermiTest {
protected:
    void SetUp() override {
        SchermiTest::SetUp();
        // QFile::copy does not overwrite, so this also requires that the folder holds no
        // chiusura.exe yet.
        ASSERT_TRUE(QFile::copy(ORVELLA_BUILD_DIR "/chiusura.exe", programma()));
    }
    QString programma() const { return installazione_.dirCassa() + "chiusura.exe"; }

    // One journal line of 2 pieces at 1.25, total 2.5. The values are bound in the order of the
    // columns, not of the arguments: bflag3 goes before bflag1 and bflag2.
    void riga(int bnumer, int bns, const char* bflag1, const char* bflag2, const char* bflag3) {
        db_->exec("INSERT INTO movimenti (bns, bannoc, bnumer, bdator, bora, prezzo, quantita, "
                  "codutente, tiporecord, totrig, sconto, descrizione, desoff, codofferta, "
                  "codrep, desrep, eanrig, operatore, tessera, progressivo, bflag3, bflag1, "
                  "bflag2, numcassa) VALUES (?, 2026, ?, '2026-03-14', '10:00:01', 1.25, 2, 1, "
                  "3, 2.5, 0, 'CAFFE''', '', 0, 1, 'BAR', '0000000000017', 2, "
                  "'0401000000012', 7, ?, ?, ?, 1)",
                  {bns, bnumer, bflag3, bflag1, bflag2});
    }

    // Each line of a journal table as text, in rowid order.
    QStringList righe(const char* tabella) {
        QStringList elenco;
        // A table name cannot be a bound parameter, so it is joined into the text. SELECT * keeps
        // the column order of the table: lines of movimenti and venmo compare equal only while
        // both tables have the same columns in the same order.
        db::Query q(*db_, std::string("SELECT * FROM ") + tabella + " ORDER BY rowid");
        while (q.next()) {
            QStringList campi;
            for (int i = 0; i < q.numeroCampi(); ++i)
                campi << q.valore(i).testo();
            elenco << campi.join('|');
        }
        return elenco;
    }
};

TEST_F(ChiusuraProgrammaTest, MovesTheClosedLinesAndRecordsTheClosing) {
    // The five lines are inserted in the order the checks rely on: the first three have bflag3 'S'
    // and must move, the last two have 'P' and must stay.
    riga(1, 1, nullptr, nullptr, "S"); // a printed receipt
    riga(1, 2, nullptr, nullptr, "S");
    riga(2, 1, "A", nullptr, "S");     // an annulled one
    riga(3, 1, nullptr, "S", "P");     // suspended: stays
    riga(4, 1, nullptr, nullptr, "P"); // open: stays
    // A total line: the archive's triggers add it to their sums as it moves,
    // rows that the count of lines moved leaves out.
    db_->exec("UPDATE movimenti SET tiporecord = 13 WHERE bnumer = 1 AND bns = 2");
    // Taken after the UPDATE, so that the copy holds the total line with tiporecord 13, as the
    // program will find it.
    const QStringList prima = righe("movimenti");
    // The archive already holds receipt 1 before the closing. Its two lines must stay and the
    // three moved ones come after them, five in all, although two are equal to lines already
    // there.
    db_->exec("INSERT INTO venmo SELECT * FROM movimenti WHERE bnumer = 1");
    const QStringList archiviate = righe("venmo");
    // Without row 1 the first round has to create it; the second finds it and must still leave
    // just one.
    db_->exec("DELETE FROM info WHERE codInfo = 1");

    // The second round finds no closed line: it archives 0 lines and leaves both tables as they
    // were, yet ends with 0 and records its time again.
    for (int volta = 0; volta < 2; ++volta) {
        // The time is stored in whole seconds. A closing at 10:00:05.9 is read back as 10:00:05,
        // which would come before a start taken at 10:00:05.3; one second less makes that
        // 10:00:04.3.
        const QDateTime inizio = QDateTime::currentDateTime().addSecs(-1);
        const Esito esito = esegui(programma());
        ASSERT_EQ(esito.stato, 0) << esito.errori.toStdString();
        EXPECT_EQ(esito.uscita.toStdString(),
                  volta == 0 ? "Chiusura fiscale eseguita: 3 righe archiviate.\n"
                             : "Chiusura fiscale eseguita: 0 righe archiviate.\n");
        EXPECT_EQ(righe("venmo"), archiviate + prima.mid(0, 3));
        EXPECT_EQ(righe("movimenti"), prima.mid(3));
        EXPECT_EQ(valore("SELECT count(*) FROM info WHERE codInfo = 1"), "1");
        EXPECT_EQ(valore("SELECT descrizione FROM info WHERE codInfo = 1"), "CHIUSURA FISCALE");
        const QDateTime registrata = QDateTime::fromString(
            valore("SELECT dataOra FROM info WHERE codInfo = 1"), "yyyy-MM-dd HH:mm:ss");
        EXPECT_TRUE(registrata >= inizio && registrata <= QDateTime::currentDateTime())
            << registrata.toString().toStdString();
        EXPECT_EQ(valore("SELECT par1 FROM info WHERE codInfo = 1"), "0");
    }
}

TEST_F(ChiusuraProgrammaTest, AFailureOnTheWayLeavesTheDatabaseAsItWas) {
    riga(1, 1, nullptr, nullptr, "S");
    const QString primaInfo = valore("SELECT dataOra FROM info WHERE codInfo = 1");
    // The trigger makes the recording of the closing fail. A move committed apart from it would
    // show as a line in venmo or a line gone from movimenti.
    db_->exec("CREATE TRIGGER blocca BEFORE UPDATE ON info BEGIN "
              "SELECT RAISE(ABORT, 'info bloccata'); END");
    const Esito esito = esegui(programma());
    EXPECT_EQ(esito.stato, 1);
    EXPECT_TRUE(esito.errori.contains("info bloccata")) << esito.errori.toStdString();
    EXPECT_EQ(righe("movimenti").size(), 1);
    EXPECT_TRUE(righe("venmo").isEmpty());
    EXPECT_EQ(valore("SELECT dataOra FROM info WHERE codInfo = 1"), primaInfo);
}

TEST_F(ChiusuraProgrammaTest, ADatabaseThatIsMissingOrNotADatabaseIsLeftAlone) {
    // The test's own connection is closed before its file is taken away.
    db_.reset();
    const QString database = installazione_.percorsoDatabase();
    // Empty contents stand for no file at all, the others for a file that SQLite cannot read.
    for (const QByteArray& contenuto : {QByteArray(), QByteArray("non è un database")}) {
        // SQLite keeps its log and shared memory beside the database; they go too, so that nothing
        // of the old one is left to read.
        for (const char* coda : {"", "-wal", "-shm"})
            QFile::remove(database + coda);
        if (!contenuto.isEmpty()) {
            // The file is closed, and so written out, at the end of this block, before the program
            // starts.
            QFile file(database);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(contenuto);
        }
        const Esito esito = esegui(programma());
        EXPECT_EQ(esito.stato, 1);
        EXPECT_TRUE(esito.errori.contains(database)) << esito.errori.toStdString();
        // SQLite by default creates a database that is missing; the program must not leave a new
        // empty one behind.
        EXPECT_EQ(QFile::exists(database), !contenuto.isEmpty());
        EXPECT_EQ(leggiFile(database).toUtf8(), contenuto);
    }
}

TEST(ChiusuraInstallata, TheSetUpToolPutsItInTheInstallationFolder) {
    QTemporaryDir cartella;
    QProcess setup;
    setup.start(ORVELLA_BUILD_DIR "/orvella-setup", {"--demo", cartella.path()});
    ASSERT_TRUE(setup.waitForStarted(10000));
    setup.write("1234\n");
    // After the one line the input ends, so a further read by the tool meets the end of input
    // instead of waiting.
    setup.closeWriteChannel();
    ASSERT_TRUE(setup.waitForFinished(60000));
    ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
    const QString programma = cartella.filePath("orvella/chiusura.exe");
    const QFileInfo info(programma);
    ASSERT_TRUE(info.isExecutable());
    // Users who are neither the owner nor in the group have no right at all on the program.
    EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther), 0);
    const Esito esito = esegui(programma);
    EXPECT_EQ(esito.stato, 0) << esito.errori.toStdString();
}

} // namespace
} // namespace orvella::test
