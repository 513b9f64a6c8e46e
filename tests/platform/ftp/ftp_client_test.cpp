/*
 * Runs the FTP client against test servers and checks its downloads, its refusals, its limits and
 * the causes it gives for a failure. One server and one archive of random bytes serve the whole
 * suite, while each test downloads into a local folder of its own. A client is first set up by
 * imposta, then connects, enters a folder and downloads; a test that needs another host, other
 * limits or other certificates sets them after imposta, which would overwrite them. A failure is
 * judged by the returned false, the cause or message kept by the client, the commands the server
 * received and the files left on disk.
 */
#include "platform/ftp/ftp_client.h"
#include "support/ftp_server.h"
#include "support/loopback_socket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace orvella;
using namespace std::chrono_literals;

namespace {

const QString utente = "cassa1";
// The quote and the semicolon are there on purpose: signing in works only if such characters reach
// the server unchanged.
const QString password = "Pw\"segreta;42";

// A file that cannot be opened reads as empty, so a comparison with the archive fails by itself
// when the download is missing.
QByteArray leggi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function that returns void, and it leaves only this helper, not the test
// that called it. The file is flushed and closed when the helper ends, so the content is on disk
// for the next step.
void scrivi(const QString& percorso, const QByteArray& dati) {
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dati);
}

class FtpClient : public ::testing::Test {
protected:
    // Runs once for the suite. The folder and the archive are in place before the server that
    // offers them starts.
    static void SetUpTestSuite() {
        remoto = std::make_unique<QTemporaryDir>();
        QDir(remoto->path()).mkpath("download");
        // 300 KiB are 307200 bytes, filled as 76800 words of 32 bits, so the size has to stay a
        // multiple of 4. The fixed seed gives the same bytes at each run, and random bytes would
        // show a transfer that alters line ends.
        archivio.resize(300 * 1024);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(archivio.data()),
                                      archivio.size() / 4);
        scrivi(remoto->filePath("download/orvella.zip"), archivio);
        server = std::make_unique<test::FtpServer>(remoto->path(), utente, password);
    }
    static void TearDownTestSuite() {
        // The server goes first, while the folder it serves still exists.
        server.reset();
        remoto.reset();
    }

    // A server that did not start fails the test here, with its reason, before the body runs.
    void SetUp() override { ASSERT_TRUE(server->pronto()) << server->errore().toStdString(); }

    // The client as the update sets it up, trusting the tests' authority.
    void imposta(ftp::ClientFtp& client, const QString& parolaChiave = password) const {
        client.impostaHost(server->host());
        client.impostaUtente(utente);
        client.impostaPassword(parolaChiave);
        client.impostaCertificati(server->certificati());
        // The first limit is for connecting, the second for a transfer; later tests shorten one or
        // the other to force a timeout.
        client.impostaTempi(5s, 30s);
    }

    // The files in the local folder, to see that nothing is left behind.
    QStringList fileLocali() const { return QDir(locale.path()).entryList(QDir::Files); }

    // The static members live as long as the suite, while locale is made anew for each test, so no
    // test finds files of another.
    static inline std::unique_ptr<QTemporaryDir> remoto;
    static inline std::unique_ptr<test::FtpServer> server;
    static inline QByteArray archivio;
    QTemporaryDir locale;
};

TEST_F(FtpClient, TheArchiveDownloadsWholeOverAnOlderFile) {
    const QString destinazione = locale.filePath("orvella.zip");
    // The older file checks that a download replaces what is there instead of failing or adding to
    // it.
    scrivi(destinazione, "archivio precedente");
    ftp::ClientFtp client;
    imposta(client);
    ASSERT_TRUE(client.connetti()) << client.ultimoErrore().toStdString();
    // This name is relative to the folder of the sign-in. Once inside, the same name would mean a
    // folder within download, which is why the later change starts from the root.
    ASSERT_TRUE(client.cambiaCartella("download")) << client.ultimoErrore().toStdString();
    ASSERT_TRUE(client.scarica("orvella.zip", destinazione)) << client.ultimoErrore().toStdString();
    EXPECT_EQ(leggi(destinazione), archivio);
    // A single name in the list shows that no temporary file stays beside the finished one.
    EXPECT_EQ(fileLocali(), QStringList{"orvella.zip"});

    // A folder from the root, and a second download on the same connection.
    ASSERT_TRUE(client.cambiaCartella("/download"));
    ASSERT_TRUE(client.scarica("orvella.zip", locale.filePath("copia.zip")));
    EXPECT_EQ(leggi(locale.filePath("copia.zip")), archivio);

    client.disconnetti();
    // After disconnetti the client does not connect again by itself; the call fails at once with
    // its own message.
    EXPECT_FALSE(client.scarica("orvella.zip", destinazione));
    EXPECT_TRUE(client.ultimoErrore().contains("non connesso"));
}

TEST_F(FtpClient, AWrongPasswordIsRefusedWithoutShowingIt) {
    // A text found nowhere else, so that the search in the error message further down can only
    // match the password itself.
    const QString sbagliata = "sbagliata-991";
    ftp::ClientFtp client;
    imposta(client, sbagliata);
    EXPECT_FALSE(client.connetti());
    EXPECT_FALSE(client.connesso());
    EXPECT_TRUE(client.ultimoErrore().contains("password non validi"))
        << client.ultimoErrore().toStdString();
    EXPECT_FALSE(client.ultimoErrore().contains(sbagliata));
    EXPECT_EQ(client.ultimaCausa(), ftp::Causa::AccessoRifiutato);
    // A refused sign-in leaves no session behind, so the calls that need one fail too.
    EXPECT_FALSE(client.cambiaCartella("download"));
}

// TLS or nothing: a server that refuses it, or whose certificate does not
// verify, never gets the user name or the password.
TEST_F(FtpClient, WithoutAVerifiedTlsSessionNoPasswordIsSent) {
    test::FtpServer chiaro(remoto->path(), utente, password, test::OpzioniFtp{0, false});
    ASSERT_TRUE(chiaro.pronto()) << chiaro.errore().toStdString();
    // This server does offer TLS, but its certificate comes from an authority that the client is
    // not told to accept.
    test::FtpServer estraneo(remoto->path(), utente, password,
                             test::OpzioniFtp{0, true, &test::CertificatiProva::estranei()});
    ASSERT_TRUE(estraneo.pronto()) << estraneo.errore().toStdString();
    QTemporaryDir vuota;
    // Each case pairs a server with the authorities given to the client and the cause expected.
    // The last two use the suite's good server, so there the fault lies in the client's
    // authorities alone.
    struct Caso {
        const char* descrizione;
        const test::FtpServer* server;
        QString certificati;
        ftp::Causa causa;
    } casi[] = {
        {"a server without TLS", &chiaro, server->certificati(), ftp::Causa::SenzaTls},
        {"a certificate of another authority", &estraneo, server->certificati(),
         ftp::Causa::CertificatoNonValido},
        {"the system's authorities, which never signed it", server.get(), QString(),
         ftp::Causa::CertificatoNonValido},
        {"a file of authorities that is missing", server.get(), vuota.filePath("manca.pem"),
         ftp::Causa::CertificatiIlleggibili},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        // The command list grows for as long as a server lives, and the shared one already holds
        // the sign-ins of other tests. Only what comes after this count belongs to the case.
        const int prima = caso.server->comandi().size();
        ftp::ClientFtp client;
        imposta(client);
        client.impostaHost(caso.server->host());
        client.impostaCertificati(caso.certificati);
        EXPECT_FALSE(client.connetti());
        EXPECT_FALSE(client.connesso());
        EXPECT_EQ(client.ultimaCausa(), caso.causa) << client.ultimoErrore().toStdString();
        const QStringList ricevuti = caso.server->comandi().mid(prima);
        EXPECT_TRUE(ricevuti.filter("PASS").isEmpty()) << ricevuti.join('|').toStdString();
        // Looks for the password itself as well, in case it went out under a command other than
        // PASS.
        EXPECT_TRUE(ricevuti.filter(password).isEmpty()) << ricevuti.join('|').toStdString();
        EXPECT_TRUE(ricevuti.filter("USER").isEmpty()) << ricevuti.join('|').toStdString();
    }
    // Shows that the client did reach this server; without it, the missing PASS could also mean
    // that no command was sent at all.
    EXPECT_TRUE(chiaro.comandi().contains("AUTH TLS")) << "the client asked for TLS first";

    // The verified server gets them, inside TLS.
    ftp::ClientFtp client;
    // The same setup now connects, so the refusals above come from what each case changed.
    imposta(client);
    ASSERT_TRUE(client.connetti()) << client.ultimoErrore().toStdString();
    const QStringList ricevuti = server->comandi();
    ASSERT_FALSE(ricevuti.filter("PASS").isEmpty());
    EXPECT_LT(ricevuti.indexOf("AUTH TLS"), ricevuti.indexOf(QRegularExpression("^PASS .*")));
    EXPECT_TRUE(ricevuti.contains("PROT P")) << "the data go inside TLS too";
}

// A download brings at most the bytes it is given: a file of exactly that
// size arrives, one byte more is refused, and a server that floods past the
// size it announced is cut at the bound; neither leaves anything on disk.
TEST_F(FtpClient, ADownloadStopsAtItsBound) {
    const qint64 dimensione = archivio.size();
    const QString destinazione = locale.filePath("orvella.zip");
    {
        ftp::ClientFtp client;
        imposta(client);
        ASSERT_TRUE(client.connetti());
        ASSERT_TRUE(client.cambiaCartella("download"));
        // The bound is inclusive: with 307200 bytes to fetch, a limit of 307199 fails and one of
        // 307200 passes.
        EXPECT_FALSE(client.scarica("orvella.zip", destinazione, dimensione - 1));
        EXPECT_EQ(client.ultimaCausa(), ftp::Causa::OltreIlLimite)
            << client.ultimoErrore().toStdString();
        EXPECT_TRUE(fileLocali().isEmpty());
        // Still the same connection: a download refused for its size must leave the session fit
        // for the next one.
        ASSERT_TRUE(client.scarica("orvella.zip", destinazione, dimensione))
            << client.ultimoErrore().toStdString();
        EXPECT_EQ(leggi(destinazione), archivio);
        // Clears the folder, so that the last check of the test speaks only of the flooded
        // download.
        QFile::remove(destinazione);
    }

    const qint64 limite = 1024 * 1024;
    test::OpzioniFtp opzioni;
    // 64 MiB offered against a bound of 1 MiB: the transfer cannot end by itself before the bound
    // is reached.
    opzioni.inonda = 64 * limite; // and no size announced
    test::FtpServer inonda(remoto->path(), utente, password, opzioni);
    ASSERT_TRUE(inonda.pronto()) << inonda.errore().toStdString();
    ftp::ClientFtp client;
    imposta(client);
    client.impostaHost(inonda.host());
    ASSERT_TRUE(client.connetti()) << client.ultimoErrore().toStdString();
    ASSERT_TRUE(client.cambiaCartella("download"));
    EXPECT_FALSE(client.scarica("orvella.zip", destinazione, limite));
    EXPECT_EQ(client.ultimaCausa(), ftp::Causa::OltreIlLimite)
        << client.ultimoErrore().toStdString();
    EXPECT_TRUE(QDir(locale.path()).isEmpty()) << fileLocali().join(' ').toStdString();
}

// Every call ends by the end set: one begun after it fails at once.
TEST_F(FtpClient, NoCallGoesPastTheEndSet) {
    ftp::ClientFtp client;
    imposta(client);
    ASSERT_TRUE(client.connetti());
    // Set only after connecting, so the failures below come from the end that has passed and not
    // from a missing connection. With 1 ms already gone, no time is left for any call.
    client.impostaFine(std::chrono::steady_clock::now() - 1ms);
    EXPECT_FALSE(client.cambiaCartella("download"));
    EXPECT_EQ(client.ultimaCausa(), ftp::Causa::TempoScaduto);
    EXPECT_FALSE(client.scarica("orvella.zip", locale.filePath("orvella.zip")));
    EXPECT_EQ(client.ultimaCausa(), ftp::Causa::TempoScaduto);
    EXPECT_TRUE(fileLocali().isEmpty());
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
    // The plain name is found only if the client is still in download after both failed changes.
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
    // The archive is 300 KiB: at 64 KiB a second it would take almost five seconds, far beyond the
    // 1.5 s allowed below.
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
    // The older file must survive whole, so the destination may be replaced only once a download
    // is complete.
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
        // Only the limit for connecting matters here. The 10 s checked below are wide on purpose:
        // they catch a call that hangs without failing on a slow machine.
        client.impostaTempi(500ms, 5s);
        QElapsedTimer orologio;
        orologio.start();
        EXPECT_FALSE(client.connetti());
        EXPECT_LT(orologio.elapsed(), 10000);
        EXPECT_TRUE(client.ultimoErrore().contains(c.causa)) << client.ultimoErrore().toStdString();
        EXPECT_FALSE(client.ultimoErrore().contains(password));
    }

    // A slash, an at sign or a space has no place in a host name. No user, password or
    // certificates are set here, because the host is refused before they count.
    for (const char* sbagliato : {"", "server/cartella", "utente@server", "server ftp"}) {
        ftp::ClientFtp client;
        client.impostaHost(sbagliato);
        EXPECT_FALSE(client.connetti()) << sbagliato;
        EXPECT_TRUE(client.ultimoErrore().contains("non valido"));
    }
}

} // namespace
