#include "platform/ftp/ftp_client.h"
#include "support/ftp_server.h"
#include "support/loopback_socket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace orvella;
using namespace std::chrono_literals;

namespace {

const QString utente = "cassa1";
const QString password = "Pw\"segreta;42";

QByteArray leggi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void scrivi(const QString& percorso, const QByteArray& dati) {
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dati);
}

class FtpClient : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        remoto = std::make_unique<QTemporaryDir>();
        QDir(remoto->path()).mkpath("download");
        archivio.resize(300 * 1024);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(archivio.data()),
                                      archivio.size() / 4);
        scrivi(remoto->filePath("download/orvella.zip"), archivio);
        server = std::make_unique<test::FtpServer>(remoto->path(), utente, password);
    }
    static void TearDownTestSuite() {
        server.reset();
        remoto.reset();
    }

    void SetUp() override { ASSERT_TRUE(server->pronto()) << server->errore().toStdString(); }

    // The client as the update sets it up.
    void imposta(ftp::ClientFtp& client, const QString& parolaChiave = password) const {
        client.impostaHost(server->host());
        client.impostaUtente(utente);
        client.impostaPassword(parolaChiave);
        client.impostaTempi(5s, 30s);
    }

    // The files in the local folder, to see that nothing is left behind.
    QStringList fileLocali() const { return QDir(locale.path()).entryList(QDir::Files); }

    static inline std::unique_ptr<QTemporaryDir> remoto;
    static inline std::unique_ptr<test::FtpServer> server;
    static inline QByteArray archivio;
    QTemporaryDir locale;
};

TEST_F(FtpClient, TheArchiveDownloadsWholeOverAnOlderFile) {
    const QString destinazione = locale.filePath("orvella.zip");
    scrivi(destinazione, "archivio precedente");
    ftp::ClientFtp client;
    imposta(client);
    ASSERT_TRUE(client.connetti()) << client.ultimoErrore().toStdString();
    ASSERT_TRUE(client.cambiaCartella("download")) << client.ultimoErrore().toStdString();
    ASSERT_TRUE(client.scarica("orvella.zip", destinazione)) << client.ultimoErrore().toStdString();
    EXPECT_EQ(leggi(destinazione), archivio);
    EXPECT_EQ(fileLocali(), QStringList{"orvella.zip"});

    // A folder from the root, and a second download on the same connection.
    ASSERT_TRUE(client.cambiaCartella("/download"));
    ASSERT_TRUE(client.scarica("orvella.zip", locale.filePath("copia.zip")));
    EXPECT_EQ(leggi(locale.filePath("copia.zip")), archivio);

    client.disconnetti();
    EXPECT_FALSE(client.scarica("orvella.zip", destinazione));
    EXPECT_TRUE(client.ultimoErrore().contains("non connesso"));
}

TEST_F(FtpClient, AWrongPasswordIsRefusedWithoutShowingIt) {
    const QString sbagliata = "sbagliata-991";
    ftp::ClientFtp client;
    imposta(client, sbagliata);
    EXPECT_FALSE(client.connetti());
    EXPECT_FALSE(client.connesso());
    EXPECT_TRUE(client.ultimoErrore().contains("password non validi"))
        << client.ultimoErrore().toStdString();
    EXPECT_FALSE(client.ultimoErrore().contains(sbagliata));
    EXPECT_FALSE(client.cambiaCartella("download"));
}

TEST_F(FtpClient, AMissingFolderFailsAndTheCurrentOneStays) {
    ftp::ClientFtp client;
    imposta(client);
    ASSERT_TRUE(client.connetti());
    ASSERT_TRUE(client.cambiaCartella("download"));
    EXPECT_FALSE(client.cambiaCartella("aggiornamenti"));
    EXPECT_TRUE(client.ultimoErrore().contains("la cartella aggiornamenti non esiste"))
        << client.ultimoErrore().toStdString();
    EXPECT_FALSE(client.cambiaCartella("/download/orvella.zip")) << "a file is no folder";
    ASSERT_TRUE(client.scarica("orvella.zip", locale.filePath("orvella.zip")))
        << client.ultimoErrore().toStdString();
}

TEST_F(FtpClient, AFailedDownloadLeavesNoPartialFile) {
    const QString destinazione = locale.filePath("orvella.zip");
    ftp::ClientFtp client;
    imposta(client);
    ASSERT_TRUE(client.connetti());
    ASSERT_TRUE(client.cambiaCartella("download"));
    EXPECT_FALSE(client.scarica("manca.zip", destinazione));
    EXPECT_TRUE(client.ultimoErrore().contains("il file manca.zip non esiste"))
        << client.ultimoErrore().toStdString();
    EXPECT_TRUE(fileLocali().isEmpty());

    // Cut off halfway: a slow server and a short transfer limit.
    scrivi(destinazione, "archivio precedente");
    test::FtpServer lento(remoto->path(), utente, password, 64 * 1024);
    ASSERT_TRUE(lento.pronto()) << lento.errore().toStdString();
    ftp::ClientFtp interrotto;
    imposta(interrotto);
    interrotto.impostaHost(lento.host());
    interrotto.impostaTempi(5s, 1500ms);
    ASSERT_TRUE(interrotto.connetti());
    ASSERT_TRUE(interrotto.cambiaCartella("download"));
    EXPECT_FALSE(interrotto.scarica("orvella.zip", destinazione));
    EXPECT_TRUE(interrotto.ultimoErrore().contains("tempo scaduto"))
        << interrotto.ultimoErrore().toStdString();
    EXPECT_EQ(leggi(destinazione), "archivio precedente");
    EXPECT_EQ(fileLocali(), QStringList{"orvella.zip"});
}

TEST_F(FtpClient, NoServerFailsWithinTheTimeLimit) {
    // A port where nothing listens, and one whose listener never answers.
    const test::Presa chiusa(false);
    const test::Presa muta(true);
    ASSERT_TRUE(chiusa.porta() && muta.porta());

    struct Caso {
        quint16 porta;
        const char* causa;
    } casi[] = {{chiusa.porta(), "non risponde"}, {muta.porta(), "tempo scaduto"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.causa);
        ftp::ClientFtp client;
        imposta(client);
        client.impostaHost(QStringLiteral("127.0.0.1:%1").arg(c.porta));
        client.impostaTempi(500ms, 5s);
        QElapsedTimer orologio;
        orologio.start();
        EXPECT_FALSE(client.connetti());
        EXPECT_LT(orologio.elapsed(), 10000);
        EXPECT_TRUE(client.ultimoErrore().contains(c.causa)) << client.ultimoErrore().toStdString();
        EXPECT_FALSE(client.ultimoErrore().contains(password));
    }

    for (const char* sbagliato : {"", "server/cartella", "utente@server", "server ftp"}) {
        ftp::ClientFtp client;
        client.impostaHost(sbagliato);
        EXPECT_FALSE(client.connetti()) << sbagliato;
        EXPECT_TRUE(client.ultimoErrore().contains("non valido"));
    }
}

} // namespace
