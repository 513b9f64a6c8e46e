// The update's transfer and check against a real FTP server on loopback: the
// whole road to an accepted archive, and each step's failure, where the
// update stops and the reason it gives; a release that fails the check (an
// older one among them) leaves nothing on disk, and so do a server that
// floods past the bounds and one that trickles past the time of a try.

#include "shell/software_update.h"
#include "shell/update_signature.h"
#include "shell/version.h"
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

// One Pubblicazione, with its server and its keys, serves the whole suite, while each test gets an
// empty local folder and an empty list of steps, since the framework builds a new fixture object
// for every test.
class UpdateDownload : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pub = std::make_unique<Pubblicazione>(); }
    // Ends the server together with the suite and not during the destruction of statics at exit.
    static void TearDownTestSuite() { pub.reset(); }
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the tests can use the server
        // and the keys without checking them again.
        ASSERT_TRUE(pub->server.pronto()) << pub->server.errore().toStdString();
        ASSERT_FALSE(pub->chiavi.pubblica().isEmpty());
        // Tests replace or remove what the shared server publishes; this brings back the good
        // release for the next one.
        pub->ripristina();
    }

    // Gives a new copy of settings that work, so a test can spoil one field and know that a
    // failure comes from that field.
    shell::ImpostazioniAggiornamento impostazioni() const {
        return {pub->server.host(),
                ServerAggiornamenti::utente,
                ServerAggiornamenti::password,
                ServerAggiornamenti::cartella,
                pub->chiavi.pubblica(),
                pub->server.certificati()};
    }

    // The first time bounds a single step and the second the whole try.
    shell::EsitoAggiornamento scarica(const shell::ImpostazioniAggiornamento& i,
                                      const shell::TempiAggiornamento& tempi = {5s, 30s},
                                      const shell::LimitiArchivio& limiti = {}) {
        // Cleared at each call, so the list holds the steps of the latest try alone even when a
        // test makes several.
        fasi.clear();
        return shell::scaricaAggiornamento(
            i, locale.path(), [this](FaseAggiornamento f) { fasi.append(f); }, tempi, limiti);
    }
    // The names come sorted, which lets a test compare them with a fixed list. Folders are not
    // listed, so the tests for an empty folder ask QDir::isEmpty() instead.
    QStringList fileLocali() const { return QDir(locale.path()).entryList(QDir::Files); }

    static inline std::unique_ptr<Pubblicazione> pub;
    QTemporaryDir locale;
    QList<FaseAggiornamento> fasi;
};

// The settings as a test server must never see them in a reason.
QStringList segreti(const shell::ImpostazioniAggiornamento& i) {
    return {i.server, i.utente, i.password, i.cartella, i.chiavePubblica};
}

TEST_F(UpdateDownload, AcceptsTheMakersArchiveWithItsFingerprint) {
    const auto esito = scarica(impostazioni());
    EXPECT_TRUE(esito.riuscito) << esito.motivo.toStdString();
    EXPECT_TRUE(esito.motivo.isEmpty());
    EXPECT_EQ(esito.versione, versioneSuccessiva());
    // The fingerprint is worked out again from the published bytes, so it cannot merely repeat
    // what the server sent.
    EXPECT_EQ(esito.impronta, shell::impronta(pub->archivio));
    // A SHA-256 has 32 bytes, written as 64 hexadecimal digits.
    EXPECT_EQ(esito.impronta.size(), 64);
    // Each step is reported once and in this order; the check of the archive has no step of its
    // own and its failures belong to Download.
    EXPECT_EQ(fasi,
              (QList<FaseAggiornamento>{FaseAggiornamento::Connessione, FaseAggiornamento::Cartella,
                                        FaseAggiornamento::Download}));
    // The signed statement is kept beside the archive after a success.
    EXPECT_EQ(fileLocali(), (QStringList{"orvella.zip", "orvella.zip.rilascio"}));
    QFile scaricato(locale.filePath("orvella.zip"));
    ASSERT_TRUE(scaricato.open(QIODevice::ReadOnly));
    EXPECT_EQ(scaricato.readAll(), pub->archivio);
}

TEST_F(UpdateDownload, EachFailureStopsAtItsStepWithItsReason) {
    // A socket without an FTP server behind it, for the case that has to run into the time limit.
    const Presa muta(true);
    // The first option is the data rate, with 0 for no limit; the second turns TLS off.
    ServerAggiornamenti chiaro(OpzioniFtp{0, false});
    ASSERT_TRUE(chiaro.pronto()) << chiaro.errore().toStdString();
    ServerAggiornamenti estraneo(OpzioniFtp{0, true, &CertificatiProva::estranei()});
    ASSERT_TRUE(estraneo.pronto()) << estraneo.errore().toStdString();
    // Takes a pointer to a member, so one helper can blank any of the text settings while the
    // others stay good.
    const auto senza = [this](QString shell::ImpostazioniAggiornamento::*campo) {
        auto i = impostazioni();
        i.*campo = QString();
        return i;
    };
    const auto su = [this](const QString& host) {
        auto i = impostazioni();
        i.server = host;
        return i;
    };
    auto sbagliata = impostazioni();
    sbagliata.password = "non-questa";
    auto cartella = impostazioni();
    cartella.cartella = "aggiornamenti";
    auto sistema = impostazioni();
    // With no certificates of its own, the try falls back on the system's authorities, which do
    // not know the one made for this test.
    sistema.certificati.clear();
    struct Caso {
        const char* descrizione;
        shell::ImpostazioniAggiornamento impostazioni;
        FaseAggiornamento fase;
        const char* motivo;
    } casi[] = {
        {"server down", su("127.0.0.1:1"), FaseAggiornamento::Connessione, "non risponde"},
        {"a server that never answers", su(muta.host()), FaseAggiornamento::Connessione,
         "tempo scaduto"},
        {"a server without TLS", su(chiaro.host()), FaseAggiornamento::Connessione, "(TLS)"},
        {"a certificate of another authority", su(estraneo.host()), FaseAggiornamento::Connessione,
         "certificato del server non valido"},
        {"the system's authorities", sistema, FaseAggiornamento::Connessione,
         "certificato del server non valido"},
        {"wrong password", sbagliata, FaseAggiornamento::Connessione, "accesso rifiutato"},
        {"no server set", senza(&shell::ImpostazioniAggiornamento::server),
         FaseAggiornamento::Connessione, "incomplete"},
        {"no account set", senza(&shell::ImpostazioniAggiornamento::utente),
         FaseAggiornamento::Connessione, "incomplete"},
        {"no password set", senza(&shell::ImpostazioniAggiornamento::password),
         FaseAggiornamento::Connessione, "incomplete"},
        {"no folder set", senza(&shell::ImpostazioniAggiornamento::cartella),
         FaseAggiornamento::Connessione, "incomplete"},
        {"folder missing", cartella, FaseAggiornamento::Cartella, "cartella"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        // One second per step makes the silent server fail quickly; the servers that do answer are
        // local and need far less.
        const auto esito = scarica(caso.impostazioni, {1s, 5s});
        EXPECT_FALSE(esito.riuscito);
        EXPECT_EQ(esito.fase, caso.fase);
        // The step last shown to the user must be the one named in the result. Settings that are
        // incomplete also report Connessione before they fail, so the list is not empty here.
        EXPECT_EQ(fasi.last(), caso.fase);
        EXPECT_TRUE(esito.motivo.contains(caso.motivo)) << esito.motivo.toStdString();
        for (const QString& segreto : segreti(caso.impostazioni)) {
            // Every text contains the empty string, so a blanked setting would make the check
            // below fail for no reason.
            if (!segreto.isEmpty()) {
                EXPECT_FALSE(esito.motivo.contains(segreto)) << esito.motivo.toStdString();
            }
        }
        EXPECT_TRUE(fileLocali().isEmpty());
    }
    // The search covers each command the server received, so the password must not appear in any
    // form, not just in a login.
    EXPECT_TRUE(chiaro.comandi().filter(ServerAggiornamenti::password).isEmpty())
        << "no password to a server without TLS";
    // Here TLS is offered but the certificate is refused, which must happen before the login is
    // sent.
    EXPECT_TRUE(estraneo.comandi().filter(ServerAggiornamenti::password).isEmpty());
}

// Whatever is wrong with the archive or its statement, the download fails
// with its reason and leaves neither file; an older release, or the one
// running, however well signed, is refused.
TEST_F(UpdateDownload, AReleaseThatFailsTheCheckIsDeletedWithItsStatement) {
    QByteArray alterato = pub->archivio;
    // Flips the lowest bit of the middle byte. The statement is still validly signed, so the
    // difference must be found by comparing the SHA-256.
    alterato[alterato.size() / 2] = char(alterato[alterato.size() / 2] ^ 1);
    QList<VoceZip> conLink = insiemeProgrammi("2.0");
    conLink.append(VoceZip{"passwd", "/etc/passwd", 0120777, false});
    QList<VoceZip> esce = insiemeProgrammi("2.0");
    esce.append(VoceZip{"../x", "x"});
    QList<VoceZip> assoluto = insiemeProgrammi("2.0");
    assoluto.append(VoceZip{"/tmp/x", "x"});
    QList<VoceZip> bomba = insiemeProgrammi("2.0");
    // Declares 10 bytes but unpacks to 3 MiB, past the 1 MiB allowed in the loop below.
    bomba.append(VoceZip{"zeri", QByteArray(3 * 1024 * 1024, '\0'), 0100644, true, 10});
    // The good statement for the good archive; the cases pair it with other archives, or damage
    // it.
    const QByteArray rilascio = pub->chiavi.rilascio(pub->archivio);
    // Signs whatever archive it is given, so signature, program, version and SHA-256 all hold and
    // the contents alone can cause the refusal. A valid signature does not replace the check of
    // the archive.
    const auto firmato = [](const QList<VoceZip>& voci) {
        const QByteArray zip = creaZip(voci);
        return std::pair{zip, pub->chiavi.rilascio(zip)};
    };
    // The good archive under another version, signed with the right key, so the comparison of
    // versions alone decides.
    const auto come = [](const QString& versione) {
        return std::pair{pub->archivio, pub->chiavi.rilascio(pub->archivio, versione)};
    };
    // The lines are written by hand to name another program, with version and SHA-256 correct, and
    // are signed below with the right key.
    const QByteArray righeAltro = "orvella-rilascio 1\nprogramma chiusura\nversione " +
                                  versioneSuccessiva().toLatin1() + "\nsha256 " +
                                  shell::impronta(pub->archivio) + "\n";
    auto senzaChiave = impostazioni();
    senzaChiave.chiavePubblica.clear();
    auto chiaveStorta = impostazioni();
    // Two characters short, the key is no longer well formed; it must fail like a missing one and
    // not pass as "no check wanted".
    chiaveStorta.chiavePubblica.chop(2);

    // An empty second half of the pair means that no statement is published.
    struct Caso {
        const char* descrizione;
        std::pair<QByteArray, QByteArray> pubblicato; // archive and statement
        shell::ImpostazioniAggiornamento impostazioni;
        QString motivo;
    } casi[] = {
        {"no statement", {pub->archivio, {}}, impostazioni(), "file non trovato"},
        {"a statement of another key",
         {pub->archivio, pub->altre.rilascio(pub->archivio)},
         impostazioni(),
         "firma del rilascio non valida"},
        {"the archive altered after signing",
         {alterato, rilascio},
         impostazioni(),
         "SHA-256 diverso"},
        {"the archive of another release",
         {creaZip(insiemeProgrammi("3.0")), rilascio},
         impostazioni(),
         "SHA-256 diverso"},
        {"a malformed statement",
         {pub->archivio, rilascio.left(rilascio.size() - 3) + "\n"},
         impostazioni(),
         "dichiarazione del rilascio non valida"},
        {"only the detached signature of older tills",
         {pub->archivio, pub->chiavi.firma(pub->archivio)},
         impostazioni(),
         "dichiarazione del rilascio non valida"},
        {"the version running", come(shell::versioneProgramma()), impostazioni(),
         "la versione " + shell::versioneProgramma() + " non è più recente di quella in uso " +
             shell::versioneProgramma()},
        {"an older version", come(versionePrecedente()), impostazioni(),
         "la versione " + versionePrecedente() + " non è più recente"},
        {"the release of another program",
         {pub->archivio, pub->chiavi.firmaRighe(righeAltro)},
         impostazioni(),
         "il rilascio è del programma chiusura"},
        {"no key set", {pub->archivio, rilascio}, senzaChiave, "chiave pubblica"},
        {"a malformed key", {pub->archivio, rilascio}, chiaveStorta, "chiave pubblica"},
        {"a signed archive with a link", firmato(conLink), impostazioni(),
         "archivio non valido: collegamento simbolico: passwd"},
        {"a signed archive that climbs out", firmato(esce), impostazioni(),
         "archivio non valido: percorso che esce dalla cartella"},
        {"a signed archive with an absolute path", firmato(assoluto), impostazioni(),
         "archivio non valido: percorso assoluto"},
        {"a signed zip bomb", firmato(bomba), impostazioni(),
         "archivio non valido: archivio troppo grande una volta estratto"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        pub->server.pubblica(caso.pubblicato.first, caso.pubblicato.second);
        // At most 1 MiB unpacked and 100 entries: enough for the small programs, too little for
        // the bomb.
        const auto esito = scarica(caso.impostazioni, {5s, 30s}, {1024 * 1024, 100});
        EXPECT_FALSE(esito.riuscito);
        // Even a missing or malformed key is reported at the Download step, not as incomplete
        // settings when connecting.
        EXPECT_EQ(esito.fase, FaseAggiornamento::Download);
        EXPECT_TRUE(esito.motivo.contains(caso.motivo)) << esito.motivo.toStdString();
        // A failed try gives no fingerprint, so a caller cannot take one from a refused archive.
        EXPECT_TRUE(esito.impronta.isEmpty());
        EXPECT_TRUE(QDir(locale.path()).isEmpty())
            << fileLocali().join(' ').toStdString() << ": nothing is left";
    }

    pub->server.togliArchivio();
    pub->server.pubblica({}, rilascio);
    pub->server.togliArchivio();
    const auto esito = scarica(impostazioni());
    EXPECT_EQ(esito.fase, FaseAggiornamento::Download) << "no archive";
    // The reason names the archive itself, which tells this case from the missing statement tried
    // above.
    EXPECT_EQ(esito.motivo, "orvella.zip: file non trovato sul server");
    EXPECT_TRUE(QDir(locale.path()).isEmpty());
}

// A server that floods is cut at the bound: the statement at its few hundred
// bytes, the archive at the archive bound; nothing is left on disk.
TEST_F(UpdateDownload, AFloodStopsAtTheBoundWithNothingLeft) {
    // The bound on the archive file is twice the one on its unpacked size: 2 * 1048576 = 2097152
    // bytes, the number in the second reason.
    const shell::LimitiArchivio limiti{1024 * 1024, 100}; // the archive: at most 2 MiB
    struct Caso {
        const char* file;
        QString motivo;
    } casi[] = {
        {"orvella.zip.rilascio",
         "orvella.zip.rilascio: file più grande del massimo ammesso (1024 byte)"},
        {"orvella.zip", "orvella.zip: file più grande del massimo ammesso (2097152 byte)"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.file);
        OpzioniFtp opzioni;
        // The chosen file is served as 256 MiB, far past either bound, so the transfer has to be
        // cut while it runs.
        opzioni.inonda = 256 * 1024 * 1024;
        opzioni.inondato = caso.file;
        ServerAggiornamenti inonda(opzioni);
        ASSERT_TRUE(inonda.pronto()) << inonda.errore().toStdString();
        // The file that is not flooded is the good one, so the flooded one alone can stop the try.
        inonda.pubblica(pub->archivio, pub->chiavi.rilascio(pub->archivio));
        auto i = impostazioni();
        i.server = inonda.host();
        // A whole minute for the try, so the size bound ends it and not the clock.
        const auto esito = scarica(i, {5s, 60s}, limiti);
        EXPECT_FALSE(esito.riuscito);
        EXPECT_EQ(esito.fase, FaseAggiornamento::Download);
        EXPECT_EQ(esito.motivo, caso.motivo);
        EXPECT_TRUE(QDir(locale.path()).isEmpty()) << fileLocali().join(' ').toStdString();
    }
}

// Without room for the largest update, nothing is downloaded.
TEST_F(UpdateDownload, WithoutRoomOnDiskNothingIsDownloaded) {
    // The shift needs the 64-bit type, since 1 << 50 does not fit an int.
    const shell::LimitiArchivio enormi{qint64(1) << 50, 100}; // a PiB
    // The server is shared and its list may already hold commands of earlier tests, so only those
    // from this position on belong to this try.
    const int prima = pub->server.comandi().size();
    const auto esito = scarica(impostazioni(), {5s, 30s}, enormi);
    EXPECT_FALSE(esito.riuscito);
    EXPECT_EQ(esito.fase, FaseAggiornamento::Download);
    EXPECT_TRUE(esito.motivo.startsWith("spazio su disco insufficiente"))
        << esito.motivo.toStdString();
    // RETR is the FTP command that fetches a file. Its absence shows that the room was checked
    // before either file was asked for.
    EXPECT_TRUE(pub->server.comandi().mid(prima).filter("RETR").isEmpty());
    EXPECT_TRUE(QDir(locale.path()).isEmpty());
}

// A server too slow for the time of a try is given up at its end, with
// nothing left: one that trickles its data, and one that answers each
// command slowly, each step within any one step's time but not the whole.
TEST_F(UpdateDownload, ASlowServerIsHeldToTheTimeOfTheWholeTry) {
    QList<VoceZip> grande = insiemeProgrammi("2.0");
    // At 32 KiB/s these 512 KiB need about 16 seconds, ten times the 1.5 seconds of the first
    // case.
    QByteArray casuali(512 * 1024, '\0');
    for (qsizetype i = 0; i < casuali.size(); ++i)
        casuali[i] = char((i * 7919) ^ (i >> 3));
    grande.append(VoceZip{"dati", casuali, 0100644, false});
    OpzioniFtp risposteLente;
    // Each answer is far within the 5 seconds of a step, but 14 of them already take 2.1 seconds
    // and pass the 2 seconds of the whole try.
    risposteLente.ritardoMs = 150;
    struct Caso {
        const char* descrizione;
        OpzioniFtp opzioni;
        QByteArray archivio;
        std::chrono::milliseconds totale;
    } casi[] = {
        {"data at 32 KiB/s", OpzioniFtp{32 * 1024}, creaZip(grande), 1500ms},
        {"each answer 150 ms late", risposteLente, pub->archivio, 2s},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.descrizione);
        ServerAggiornamenti lento(caso.opzioni);
        ASSERT_TRUE(lento.pronto()) << lento.errore().toStdString();
        // The statement matches the archive served, so nothing but the time can make the try fail.
        lento.pubblica(caso.archivio, pub->chiavi.rilascio(caso.archivio));
        auto i = impostazioni();
        i.server = lento.host();
        QElapsedTimer tempo;
        tempo.start();
        const auto esito = scarica(i, {5s, caso.totale});
        // Less than the 16 seconds the full data would take, so passing also shows that the
        // transfer was broken off and not waited for.
        EXPECT_LT(tempo.elapsed(), 15000);
        EXPECT_FALSE(esito.riuscito);
        EXPECT_TRUE(esito.motivo.contains("tempo scaduto")) << esito.motivo.toStdString();
        EXPECT_TRUE(QDir(locale.path()).isEmpty()) << fileLocali().join(' ').toStdString();
    }

    // Given the time, the server whose answers are late delivers.
    ServerAggiornamenti lento(risposteLente);
    ASSERT_TRUE(lento.pronto()) << lento.errore().toStdString();
    lento.pubblica(pub->archivio, pub->chiavi.rilascio(pub->archivio));
    auto i = impostazioni();
    i.server = lento.host();
    // The same late answers with 60 seconds in place of 2: success here shows that the failure
    // above came from the total time and not from the delay itself.
    const auto completo = scarica(i, {5s, 60s});
    EXPECT_TRUE(completo.riuscito) << completo.motivo.toStdString();
}

// On its own thread: the steps and the end arrive through the event loop.
TEST_F(UpdateDownload, RunsOnAThreadOfItsOwn) {
    shell::Scaricamento scaricamento;
    // The steps are gathered from the signal here, since this test does not go through scarica()
    // and its list.
    QList<FaseAggiornamento> viste;
    QObject::connect(&scaricamento, &shell::Scaricamento::fase,
                     [&](FaseAggiornamento f) { viste.append(f); });
    // Created before the start, so the end cannot be missed however quickly it comes.
    QSignalSpy fine(&scaricamento, &shell::Scaricamento::terminato);
    ASSERT_TRUE(scaricamento.avvia(impostazioni(), locale.path()));
    // The refused second start must leave the first running: the result awaited below is still the
    // first one's.
    EXPECT_FALSE(scaricamento.avvia(impostazioni(), locale.path())) << "one try at a time";
    EXPECT_TRUE(scaricamento.inCorso());
    // wait() runs the event loop, without which the signals sent from the other thread would not
    // be delivered here.
    ASSERT_TRUE(fine.wait(20000));
    EXPECT_FALSE(scaricamento.inCorso());
    const auto esito = fine.at(0).at(0).value<shell::EsitoAggiornamento>();
    EXPECT_TRUE(esito.riuscito);
    // All the steps have arrived by the time the end does, as many as in the direct call.
    EXPECT_EQ(viste.size(), 3);
    // And again, after the first has ended.
    pub->server.togliFirma();
    // The same object can be started again once it has ended. The statement has just been taken
    // off the server, so this try must fail and its result cannot be confused with the first.
    ASSERT_TRUE(scaricamento.avvia(impostazioni(), locale.path()));
    ASSERT_TRUE(fine.wait(20000));
    // The spy keeps both endings in order, so index 1 is the second try.
    EXPECT_FALSE(fine.at(1).at(0).value<shell::EsitoAggiornamento>().riuscito);
}

} // namespace
} // namespace orvella::test
