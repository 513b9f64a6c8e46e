// The update's transfer and check against a real FTP server on loopback: the
// whole road to an accepted archive, and each step's failure, where the
// update stops; an archive that fails the check leaves nothing on disk.

#include "shell/software_update.h"
#include "shell/update_signature.h"
#include "support/loopback_socket.h"
#include "support/update_packages.h"
#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace orvella::test {
namespace {

using shell::FaseAggiornamento;
using namespace std::chrono_literals;

class UpdateDownload : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pub = std::make_unique<Pubblicazione>(); }
    static void TearDownTestSuite() { pub.reset(); }
    void SetUp() override {
        ASSERT_TRUE(pub->server.pronto()) << pub->server.errore().toStdString();
        ASSERT_FALSE(pub->chiavi.pubblica().isEmpty());
        pub->ripristina();
    }

    shell::ImpostazioniAggiornamento impostazioni() const {
        return {pub->server.host(),
                ServerAggiornamenti::utente,
                ServerAggiornamenti::password,
                ServerAggiornamenti::cartella,
                pub->chiavi.pubblica(),
                pub->server.certificati()};
    }

    shell::EsitoAggiornamento scarica(const shell::ImpostazioniAggiornamento& i,
                                      const shell::TempiAggiornamento& tempi = {5s, 30s},
                                      const shell::LimitiArchivio& limiti = {}) {
        fasi.clear();
        return shell::scaricaAggiornamento(
            i, locale.path(), [this](FaseAggiornamento f) { fasi.append(f); }, tempi, limiti);
    }
    QStringList fileLocali() const { return QDir(locale.path()).entryList(QDir::Files); }

    static inline std::unique_ptr<Pubblicazione> pub;
    QTemporaryDir locale;
    QList<FaseAggiornamento> fasi;
};

TEST_F(UpdateDownload, AcceptsTheMakersArchiveWithItsFingerprint) {
    const auto esito = scarica(impostazioni());
    EXPECT_TRUE(esito.riuscito);
    EXPECT_EQ(esito.impronta, shell::impronta(pub->archivio));
    EXPECT_EQ(esito.impronta.size(), 64);
    EXPECT_EQ(fasi,
              (QList<FaseAggiornamento>{FaseAggiornamento::Connessione, FaseAggiornamento::Cartella,
                                        FaseAggiornamento::Download}));
    EXPECT_EQ(fileLocali(), (QStringList{"orvella.zip", "orvella.zip.sig"}));
    QFile scaricato(locale.filePath("orvella.zip"));
    ASSERT_TRUE(scaricato.open(QIODevice::ReadOnly));
    EXPECT_EQ(scaricato.readAll(), pub->archivio);
}

TEST_F(UpdateDownload, EachFailureStopsAtItsStep) {
    const Presa muta(true);
    const auto senza = [this](QString shell::ImpostazioniAggiornamento::*campo) {
        auto i = impostazioni();
        i.*campo = QString();
        return i;
    };
    auto spento = impostazioni();
    spento.server = "127.0.0.1:1";
    auto sbagliata = impostazioni();
    sbagliata.password = "non-questa";
    auto silenzioso = impostazioni();
    silenzioso.server = muta.host();
    auto cartella = impostazioni();
    cartella.cartella = "aggiornamenti";
    struct Caso {
        const char* descrizione;
        shell::ImpostazioniAggiornamento impostazioni;
        FaseAggiornamento fase;
    } casi[] = {
        {"server down", spento, FaseAggiornamento::Connessione},
        {"a server that never answers", silenzioso, FaseAggiornamento::Connessione},
        {"wrong password", sbagliata, FaseAggiornamento::Connessione},
        {"no server set", senza(&shell::ImpostazioniAggiornamento::server),
         FaseAggiornamento::Connessione},
        {"no account set", senza(&shell::ImpostazioniAggiornamento::utente),
         FaseAggiornamento::Connessione},
        {"no password set", senza(&shell::ImpostazioniAggiornamento::password),
         FaseAggiornamento::Connessione},
        {"no folder set", senza(&shell::ImpostazioniAggiornamento::cartella),
         FaseAggiornamento::Connessione},
        {"folder missing", cartella, FaseAggiornamento::Cartella},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        const auto esito = scarica(caso.impostazioni, {1s, 5s});
        EXPECT_FALSE(esito.riuscito);
        EXPECT_EQ(esito.fase, caso.fase);
        EXPECT_EQ(fasi.last(), caso.fase);
        EXPECT_TRUE(fileLocali().isEmpty());
    }
}

// Whatever is wrong with the archive or its signature, the download fails
// and leaves neither file.
TEST_F(UpdateDownload, AnArchiveThatFailsTheCheckIsDeletedWithItsSignature) {
    QByteArray alterato = pub->archivio;
    alterato[alterato.size() / 2] = char(alterato[alterato.size() / 2] ^ 1);
    QList<VoceZip> conLink = insiemeProgrammi("2.0");
    conLink.append(VoceZip{"passwd", "/etc/passwd", 0120777, false});
    QList<VoceZip> esce = insiemeProgrammi("2.0");
    esce.append(VoceZip{"../x", "x"});
    QList<VoceZip> assoluto = insiemeProgrammi("2.0");
    assoluto.append(VoceZip{"/tmp/x", "x"});
    QList<VoceZip> bomba = insiemeProgrammi("2.0");
    bomba.append(VoceZip{"zeri", QByteArray(3 * 1024 * 1024, '\0'), 0100644, true, 10});
    const QByteArray firma = pub->chiavi.firma(pub->archivio);
    const auto firmato = [](const QList<VoceZip>& voci) {
        const QByteArray zip = creaZip(voci);
        return std::pair{zip, pub->chiavi.firma(zip)};
    };
    auto senzaChiave = impostazioni();
    senzaChiave.chiavePubblica.clear();
    auto chiaveStorta = impostazioni();
    chiaveStorta.chiavePubblica.chop(2);

    struct Caso {
        const char* descrizione;
        std::pair<QByteArray, QByteArray> pubblicato; // archive and signature
        shell::ImpostazioniAggiornamento impostazioni;
    } casi[] = {
        {"no signature", {pub->archivio, {}}, impostazioni()},
        {"a signature of another key",
         {pub->archivio, pub->altre.firma(pub->archivio)},
         impostazioni()},
        {"the archive altered after signing", {alterato, firma}, impostazioni()},
        {"a malformed signature", {pub->archivio, firma.left(63)}, impostazioni()},
        {"a signature in hexadecimal", {pub->archivio, firma.toHex()}, impostazioni()},
        {"no key set", {pub->archivio, firma}, senzaChiave},
        {"a malformed key", {pub->archivio, firma}, chiaveStorta},
        {"a signed archive with a link", firmato(conLink), impostazioni()},
        {"a signed archive that climbs out", firmato(esce), impostazioni()},
        {"a signed archive with an absolute path", firmato(assoluto), impostazioni()},
        {"a signed zip bomb", firmato(bomba), impostazioni()},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        pub->server.pubblica(caso.pubblicato.first, caso.pubblicato.second);
        const auto esito = scarica(caso.impostazioni, {5s, 30s}, {1024 * 1024, 100});
        EXPECT_FALSE(esito.riuscito);
        EXPECT_EQ(esito.fase, FaseAggiornamento::Download);
        EXPECT_TRUE(esito.impronta.isEmpty());
        EXPECT_TRUE(QDir(locale.path()).isEmpty())
            << fileLocali().join(' ').toStdString() << ": nothing is left";
    }

    pub->server.togliArchivio();
    EXPECT_EQ(scarica(impostazioni()).fase, FaseAggiornamento::Download) << "no archive";
    EXPECT_TRUE(QDir(locale.path()).isEmpty());
}

// A transfer that stalls fails at the end of its time limit.
TEST_F(UpdateDownload, AStallPastTheTimeLimitFailsTheDownload) {
    QList<VoceZip> grande = insiemeProgrammi("2.0");
    QByteArray casuali(512 * 1024, '\0');
    for (qsizetype i = 0; i < casuali.size(); ++i)
        casuali[i] = char((i * 7919) ^ (i >> 3));
    grande.append(VoceZip{"dati", casuali, 0100644, false});
    const QByteArray zip = creaZip(grande);
    ServerAggiornamenti lento(32 * 1024);
    ASSERT_TRUE(lento.pronto()) << lento.errore().toStdString();
    lento.pubblica(zip, pub->chiavi.firma(zip));
    auto i = impostazioni();
    i.server = lento.host();
    QElapsedTimer tempo;
    tempo.start();
    const auto esito = scarica(i, {5s, 1500ms});
    EXPECT_LT(tempo.elapsed(), 10000);
    EXPECT_FALSE(esito.riuscito);
    EXPECT_EQ(esito.fase, FaseAggiornamento::Download);
    EXPECT_TRUE(QDir(locale.path()).isEmpty()) << fileLocali().join(' ').toStdString();
}

// On its own thread: the steps and the end arrive through the event loop.
TEST_F(UpdateDownload, RunsOnAThreadOfItsOwn) {
    shell::Scaricamento scaricamento;
    QList<FaseAggiornamento> viste;
    QObject::connect(&scaricamento, &shell::Scaricamento::fase,
                     [&](FaseAggiornamento f) { viste.append(f); });
    QSignalSpy fine(&scaricamento, &shell::Scaricamento::terminato);
    ASSERT_TRUE(scaricamento.avvia(impostazioni(), locale.path()));
    EXPECT_FALSE(scaricamento.avvia(impostazioni(), locale.path())) << "one try at a time";
    EXPECT_TRUE(scaricamento.inCorso());
    ASSERT_TRUE(fine.wait(20000));
    EXPECT_FALSE(scaricamento.inCorso());
    const auto esito = fine.at(0).at(0).value<shell::EsitoAggiornamento>();
    EXPECT_TRUE(esito.riuscito);
    EXPECT_EQ(viste.size(), 3);
    // And again, after the first has ended.
    pub->server.togliFirma();
    ASSERT_TRUE(scaricamento.avvia(impostazioni(), locale.path()));
    ASSERT_TRUE(fine.wait(20000));
    EXPECT_FALSE(fine.at(1).at(0).value<shell::EsitoAggiornamento>().riuscito);
}

} // namespace
} // namespace orvella::test
