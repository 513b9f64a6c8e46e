// The program's log: one private file in the installation folder and
// standard error, bounded and rotated, and never a secret of orvella.conf.

#include "platform/system/config.h"
#include "platform/system/log.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace orvella;

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Standard error into a file for as long as it lives.
class CatturaStderr {
public:
    explicit CatturaStderr(const QString& percorso) : prima_(::dup(2)) {
        std::fflush(stderr);
        const int fd = ::open(QFile::encodeName(percorso).constData(), O_WRONLY | O_CREAT, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~CatturaStderr() {
        std::fflush(stderr);
        ::dup2(prima_, 2);
        ::close(prima_);
    }

private:
    int prima_;
};

class Registro : public ::testing::Test {
protected:
    void SetUp() override {
        prima_ = system::cartellaConf();
        system::impostaCartellaConf(cartella_.path() + "/");
    }
    void TearDown() override { system::impostaCartellaConf(prima_); }
    QString file() const { return cartella_.filePath("orvella.log"); }

    QTemporaryDir cartella_;
    QString prima_;
};

TEST_F(Registro, ALineGoesToThePrivateFileAndToStandardError) {
    const QString errori = cartella_.filePath("stderr.txt");
    {
        CatturaStderr cattura(errori);
        system::registra("errore nell'archivio: prova\nsu due righe");
    }
    EXPECT_EQ(system::percorsoRegistro(), file());
    const QByteArray scritto = leggi(file());
    EXPECT_TRUE(scritto.contains("errore nell'archivio: prova su due righe\n"))
        << scritto.toStdString();
    EXPECT_EQ(scritto.count('\n'), 1) << "one line for each call";
    EXPECT_TRUE(leggi(errori).contains("errore nell'archivio: prova su due righe"));
    EXPECT_EQ(QFileInfo(file()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(Registro, TheFileIsBoundedAndTheOlderHalfKept) {
    const QByteArray lungo(1000, 'x');
    {
        CatturaStderr cattura(cartella_.filePath("stderr.txt"));
        for (int i = 0; i < 2500; ++i)
            system::registra(QStringLiteral("riga %1 ").arg(i) + QString::fromLatin1(lungo));
    }
    const QString vecchio = file() + ".1";
    ASSERT_TRUE(QFileInfo::exists(vecchio));
    EXPECT_LE(QFileInfo(file()).size(), system::dimensioneMassimaRegistro);
    EXPECT_LE(QFileInfo(vecchio).size(), system::dimensioneMassimaRegistro);
    EXPECT_FALSE(QFileInfo::exists(file() + ".2"));
    EXPECT_TRUE(leggi(file()).contains("riga 2499 ")) << "the newest line is in the file";
    EXPECT_FALSE(leggi(vecchio).contains("riga 0 ")) << "the oldest lines are gone";
}

TEST_F(Registro, TheUpdateSecretsNeverReachIt) {
    system::scriviConf("aggiornamento/password", "Segreta!42");
    system::scriviConf("aggiornamento/chiave_pubblica", "9f86d081884c7d659a2feaa0c55ad015");
    const QString errori = cartella_.filePath("stderr.txt");
    {
        CatturaStderr cattura(errori);
        system::registra("ftp://negozio:Segreta!42@server rifiutato; chiave "
                         "9f86d081884c7d659a2feaa0c55ad015 non valida");
    }
    for (const QString& percorso : {file(), errori}) {
        const QByteArray scritto = leggi(percorso);
        EXPECT_FALSE(scritto.contains("Segreta!42")) << percorso.toStdString();
        EXPECT_FALSE(scritto.contains("9f86d081884c7d659a2feaa0c55ad015"))
            << percorso.toStdString();
        EXPECT_TRUE(scritto.contains("negozio:***@server")) << scritto.toStdString();
    }
}

} // namespace
