// The till program itself, started as the shop starts it (in the folder that
// holds its installation) and ended as a system shutdown ends it: SIGTERM or
// SIGINT end it cleanly within a second, its databases closed, and what it
// wrote is its user's alone.

#include "support/temp_installation.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace orvella::test {
namespace {

TEST(Programma, SigtermOrSigintEndsItCleanlyWithinASecond) {
    for (int segnale : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(segnale);
        InstallazioneTemporanea installazione(true);
        ASSERT_TRUE(installazione.valida()) << installazione.errore().toStdString();
        const QString dati = installazione.percorsoDatabase();
        QProcess programma;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programma.setProcessEnvironment(ambiente);
        programma.setWorkingDirectory(installazione.cartella());
        const mode_t prima = ::umask(022); // the shop's shell need not be careful
        programma.start(QStringLiteral(ORVELLA_BUILD_DIR "/orvella"), {});
        ::umask(prima);
        ASSERT_TRUE(programma.waitForStarted(10000));
        // The login screen has opened the database once its journal is there.
        QElapsedTimer avvio;
        avvio.start();
        while (!QFileInfo::exists(dati + "-shm") && avvio.elapsed() < 20000)
            QThread::msleep(20);
        ASSERT_TRUE(QFileInfo::exists(dati + "-shm")) << "the login screen opened the database";

        QElapsedTimer tempo;
        tempo.start();
        ::kill(pid_t(programma.processId()), segnale);
        ASSERT_TRUE(programma.waitForFinished(10000));
        EXPECT_LT(tempo.elapsed(), 1000);
        EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programma.exitCode(), 0) << programma.readAllStandardError().toStdString();
        EXPECT_FALSE(QFileInfo::exists(dati + "-wal")) << "the database was closed";

        const QString registro = installazione.dirCassa() + "orvella.log";
        ASSERT_TRUE(QFileInfo::exists(registro));
        EXPECT_EQ(QFileInfo(registro).permissions() &
                      ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

} // namespace
} // namespace orvella::test
