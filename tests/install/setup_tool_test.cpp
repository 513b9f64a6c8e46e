// orvella-setup end to end: the built program, its password on standard
// input, its exit status and messages.

#include "core/password/password.h"
#include "installazione.h"
#include "lettura.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

using orvella::test::Lettura;

namespace {

struct Uscita {
    int stato = -1;
    QString errori;
};

Uscita esegui(const QStringList& argomenti, const QByteArray& ingresso) {
    QProcess programma;
    programma.start(QStringLiteral(ORVELLA_BUILD_DIR "/orvella-setup"), argomenti);
    if (!programma.waitForStarted(10000)) {
        return {};
    }
    programma.write(ingresso);
    programma.closeWriteChannel();
    programma.waitForFinished(60000);
    return {programma.exitStatus() == QProcess::NormalExit ? programma.exitCode() : -1,
            QString::fromLocal8Bit(programma.readAllStandardError())};
}

TEST(SetupTool, CreatesAnInstallationFromAPipedPassword) {
    struct Caso {
        bool demo;
        const char* ingresso;
        const char* password;
    } casi[] = {{true, "1234\n", "1234"}, {false, "987654\r\n", "987654"}, {false, "55", "55"}};
    for (const Caso& caso : casi) {
        QTemporaryDir cartella;
        QStringList argomenti{cartella.path()};
        if (caso.demo) {
            argomenti.prepend("--demo");
        }
        const Uscita uscita = esegui(argomenti, caso.ingresso);
        ASSERT_EQ(uscita.stato, 0) << uscita.errori.toStdString();
        const Lettura db(orvella::installazione::dirCassa(cartella.path()) + "dati.mdb");
        const QString hash =
            db.valore("SELECT password FROM commessi WHERE codcommesso = 1").toString();
        EXPECT_TRUE(orvella::password::verificaLogin(hash, caso.password).valida) << caso.ingresso;
        EXPECT_EQ(db.valore("SELECT count(*) FROM codean").toInt() > 0, caso.demo);
        // The program files, as the software update keeps them: links into
        // the one set in use.
        const QString dir = orvella::installazione::dirCassa(cartella.path());
        EXPECT_EQ(QFileInfo(dir + "programma").symLinkTarget(),
                  QFileInfo(dir + "programma.installazione").absoluteFilePath());
        for (const char* nome : {"orvella", "chiusura.exe"}) {
            const QFileInfo installato(dir + nome);
            EXPECT_EQ(installato.symLinkTarget(), dir + "programma/" + nome);
            EXPECT_EQ(installato.canonicalFilePath(),
                      QFileInfo(dir + "programma.installazione/" + nome).canonicalFilePath());
            EXPECT_TRUE(installato.isExecutable()) << nome;
            EXPECT_EQ(installato.size(), QFileInfo(QString(ORVELLA_BUILD_DIR "/") + nome).size());
        }
    }
}

TEST(SetupTool, RefusesWithAMessageAndItsExitStatus) {
    QTemporaryDir esistente;
    ASSERT_EQ(esegui({esistente.path()}, "1234\n").stato, 0);
    QTemporaryDir vuota;
    struct Caso {
        QStringList argomenti;
        const char* ingresso;
        int stato;
        const char* messaggio;
    } casi[] = {
        {{vuota.path()}, "", 2, "password"},
        {{vuota.path()}, "\n", 2, "vuota"},
        {{vuota.path()}, "12ab\n", 2, "cifre"},
        {{}, "1234\n", 2, "Uso"},
        {{vuota.path(), esistente.path()}, "1234\n", 2, "Uso"},
        {{"--supervisor-password", "1234", vuota.path()}, "", 2, "--supervisor-password"},
        {{esistente.path()}, "4321\n", 1, "dati.mdb"},
    };
    for (const Caso& caso : casi) {
        const Uscita uscita = esegui(caso.argomenti, caso.ingresso);
        EXPECT_EQ(uscita.stato, caso.stato) << caso.argomenti.join(' ').toStdString();
        EXPECT_TRUE(uscita.errori.contains(caso.messaggio)) << uscita.errori.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(orvella::installazione::dirCassa(vuota.path())));
}

// A pseudo-terminal to stand for the operator's terminal.
class Terminale {
public:
    Terminale() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK)) {
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
            slave_ = QString::fromLocal8Bit(ptsname(master_));
        }
    }
    ~Terminale() {
        if (master_ >= 0) {
            close(master_);
        }
    }
    Terminale(const Terminale&) = delete;
    Terminale& operator=(const Terminale&) = delete;

    const QString& percorso() const { return slave_; }
    void scrivi(const QByteArray& testo) const {
        (void)!write(master_, testo.data(), testo.size());
    }
    // What the terminal showed (the line discipline's echo).
    QByteArray mostrato() const {
        QByteArray tutto;
        char buffer[256];
        for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;) {
            tutto.append(buffer, n);
        }
        return tutto;
    }

private:
    int master_;
    QString slave_;
};

bool attendiTesto(QProcess& programma, QByteArray& errori, const char* testo) {
    QElapsedTimer tempo;
    tempo.start();
    while (!errori.contains(testo) && tempo.elapsed() < 10000) {
        programma.waitForReadyRead(100);
        errori += programma.readAllStandardError();
    }
    return errori.contains(testo);
}

// At a terminal the password is typed twice and never shown.
TEST(SetupTool, AsksTwiceAtATerminalWithoutEcho) {
    struct Caso {
        const char* seconda;
        int stato;
    } casi[] = {{"2468\n", 0}, {"2469\n", 2}};
    for (const Caso& caso : casi) {
        Terminale terminale;
        ASSERT_FALSE(terminale.percorso().isEmpty());
        QTemporaryDir cartella;
        QProcess programma;
        programma.setStandardInputFile(terminale.percorso());
        programma.start(QStringLiteral(ORVELLA_BUILD_DIR "/orvella-setup"), {cartella.path()});
        QByteArray errori;
        ASSERT_TRUE(attendiTesto(programma, errori, "Password del supervisore"));
        terminale.scrivi("2468\n");
        ASSERT_TRUE(attendiTesto(programma, errori, "Ripeti"));
        terminale.scrivi(caso.seconda);
        ASSERT_TRUE(programma.waitForFinished(60000));
        errori += programma.readAllStandardError();
        EXPECT_EQ(programma.exitCode(), caso.stato) << errori.toStdString();
        EXPECT_FALSE(terminale.mostrato().contains("246"));
        EXPECT_EQ(QFileInfo::exists(orvella::installazione::dirCassa(cartella.path()) + "dati.mdb"),
                  caso.stato == 0);
    }
}

} // namespace
