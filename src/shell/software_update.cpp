/*
 * Downloads a program update over FTP, checks it and reports how far it got. scaricaAggiornamento
 * does the work in sequence and blocks its caller: connect, change folder, fetch the small release
 * declaration, and fetch the archive once the declaration has passed its checks. Scaricamento runs
 * that function on a thread of its own and brings phases and outcome back to the object's thread
 * as signals. The outcome carries the phase reached, which the two text functions turn into words
 * for the operator.
 */
#include "shell/software_update.h"

#include "platform/ftp/ftp_client.h"
#include "platform/system/config.h"
#include "shell/update_signature.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

namespace orvella::shell {
namespace {

// 64 MiB, added to the disk space demanded before a download; the product is computed in 64 bits.
constexpr qint64 riservaDatabase = qint64(64) * 1024 * 1024;

// The size is tested before reading, so no more than massimo bytes are expected in memory. A file
// that cannot be opened or is too large gives an empty array, which the caller's next check has to
// deal with.
QByteArray leggi(const QString& percorso, qint64 massimo) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly) || file.size() > massimo) {
        return {};
    }
    return file.readAll();
}

// Why the FTP client failed, in words that name no setting.
QString motivoClient(const ftp::ClientFtp& client, qint64 massimo = -1) {
    using ftp::Causa;
    // There is no default case: the last three causes are listed and share the general text below.
    // massimo appears just in the size-limit message, so callers that download nothing leave it at
    // -1.
    switch (client.ultimaCausa()) {
    case Causa::HostNonValido:
        return QStringLiteral("nome del server non valido");
    case Causa::ServerSconosciuto:
        return QStringLiteral("server sconosciuto");
    case Causa::NonRisponde:
        return QStringLiteral("il server non risponde");
    case Causa::TempoScaduto:
        return QStringLiteral("tempo scaduto");
    case Causa::AccessoRifiutato:
        return QStringLiteral("accesso rifiutato: utente o password non validi");
    case Causa::SenzaTls:
        return QStringLiteral("il server non offre una connessione sicura (TLS)");
    case Causa::CertificatoNonValido:
        return QStringLiteral("certificato del server non valido");
    case Causa::CertificatiIlleggibili:
        return QStringLiteral("file dei certificati (certificati_ca) non leggibile");
    case Causa::TlsNonRiuscito:
        return QStringLiteral("connessione sicura non riuscita");
    case Causa::CartellaMancante:
        return QStringLiteral("cartella dell'aggiornamento non trovata sul server");
    case Causa::FileMancante:
        return QStringLiteral("file non trovato sul server");
    case Causa::OltreIlLimite:
        return QStringLiteral("file più grande del massimo ammesso (%1 byte)").arg(massimo);
    case Causa::Scrittura:
        return QStringLiteral("impossibile scrivere il file scaricato");
    case Causa::Nessuna:
    case Causa::NonConnesso:
    case Causa::Comunicazione:
        break;
    }
    return QStringLiteral("errore di comunicazione con il server");
}

} // namespace

bool ImpostazioniAggiornamento::complete() const {
    // Server and folder count as missing when they hold only blanks, while blanks in the user name
    // or password are taken as part of them.
    return !server.trimmed().isEmpty() && !utente.isEmpty() && !password.isEmpty() &&
           !cartella.trimmed().isEmpty();
}

ImpostazioniAggiornamento leggiImpostazioni() {
    // The values fill the struct by position, so their order has to follow the order of its
    // members.
    return {system::valoreConf(QStringLiteral("aggiornamento/server")),
            system::valoreConf(QStringLiteral("aggiornamento/utente")),
            system::valoreConf(QStringLiteral("aggiornamento/password")),
            system::valoreConf(QStringLiteral("aggiornamento/cartella")),
            system::valoreConf(QStringLiteral("aggiornamento/chiave_pubblica")),
            system::valoreConf(QStringLiteral("aggiornamento/certificati_ca"))};
}

QString testoFase(FaseAggiornamento fase) {
    switch (fase) {
    case FaseAggiornamento::Connessione:
        return QStringLiteral("Connessione in corso al server...");
    case FaseAggiornamento::Cartella:
        return QStringLiteral("Ricerca della cartella di Download...");
    case FaseAggiornamento::Download:
        break;
    }
    return QStringLiteral("Download del programma in corso...");
}

QString testoFallimento(FaseAggiornamento fase) {
    switch (fase) {
    case FaseAggiornamento::Connessione:
        return QStringLiteral("Impossibile connettersi al server. Riprovare più tardi.");
    case FaseAggiornamento::Cartella:
        return QStringLiteral("Impossibile trovare la cartella Download. Riprovare più tardi.");
    case FaseAggiornamento::Download:
        break;
    }
    return QStringLiteral("Impossibile effettuare il download del programma. Riprovare più tardi.");
}

// Room for twice the archive, its unpacked content and the reserve. With an archive limit of 10
// MiB and limiti.byte of 50 MiB this asks for 20 + 50 + 64 = 134 MiB.
qint64 spazioNecessario(const LimitiArchivio& limiti) {
    return 2 * limiti.archivio() + limiti.byte + riservaDatabase;
}

EsitoAggiornamento scaricaAggiornamento(const ImpostazioniAggiornamento& impostazioni,
                                        const QString& dirCassa,
                                        const std::function<void(FaseAggiornamento)>& avanzamento,
                                        const TempiAggiornamento& tempi,
                                        const LimitiArchivio& limiti,
                                        const QString& versioneInUso) {
    // Shared by the lambdas below: passo records the phase, ferma the reason. riuscito is set just
    // before the final return, so an early return leaves it as it was created.
    EsitoAggiornamento esito;
    const auto passo = [&](FaseAggiornamento fase) {
        // Stored before the callback runs and also without one, so a failure reports the phase in
        // which it happened.
        esito.fase = fase;
        if (avanzamento) {
            avanzamento(fase);
        }
    };
    const auto ferma = [&](const QString& motivo) {
        esito.motivo = motivo;
        return esito;
    };
    // The client's own error texts name the server: only its kind of cause
    // is used.
    ftp::ClientFtp client;
    passo(FaseAggiornamento::Connessione);
    if (!impostazioni.complete()) {
        return ferma(QStringLiteral("impostazioni dell'aggiornamento incomplete"));
    }
    client.impostaHost(impostazioni.server);
    client.impostaUtente(impostazioni.utente);
    client.impostaPassword(impostazioni.password);
    client.impostaCertificati(impostazioni.certificati);
    client.impostaTempi(tempi.connessione, tempi.totale);
    // A fixed end taken once from the steady clock, which a change of the machine's time does not
    // shift.
    client.impostaFine(std::chrono::steady_clock::now() + tempi.totale);
    if (!client.connetti()) {
        return ferma(motivoClient(client));
    }
    passo(FaseAggiornamento::Cartella);
    if (!client.cambiaCartella(impostazioni.cartella.trimmed())) {
        return ferma(motivoClient(client));
    }
    passo(FaseAggiornamento::Download);
    // QStorageInfo gives -1 for a folder it cannot resolve, and that also ends here as too little
    // space.
    const qint64 libero = QStorageInfo(dirCassa).bytesAvailable();
    if (libero < spazioNecessario(limiti)) {
        return ferma(QStringLiteral("spazio su disco insufficiente: servono %1 byte, liberi %2")
                         .arg(spazioNecessario(limiti))
                         .arg(libero));
    }
    const QString archivio = QDir(dirCassa).filePath(nomeArchivio);
    const QString dichiarazione = QDir(dirCassa).filePath(nomeRilascio);
    // From here on a failure leaves neither file behind.
    const auto scarta = [&](const QString& motivo) {
        QFile::remove(archivio);
        QFile::remove(dichiarazione);
        return ferma(motivo);
    };
    // The declaration comes before the archive because it is small and decides whether the large
    // download is worth starting.
    if (!client.scarica(nomeRilascio, dichiarazione, dimensioneMassimaRilascio)) {
        return scarta(nomeRilascio + QStringLiteral(": ") +
                      motivoClient(client, dimensioneMassimaRilascio));
    }
    Rilascio rilascio;
    QString motivo;
    // Read back from disk under the same limit as the download; motivo is filled by the callee for
    // the failure text.
    if (!leggiRilascio(leggi(dichiarazione, dimensioneMassimaRilascio), impostazioni.chiavePubblica,
                       rilascio, motivo)) {
        return scarta(motivo);
    }
    if (rilascio.programma != programmaRilascio) {
        return scarta(QStringLiteral("il rilascio è del programma %1").arg(rilascio.programma));
    }
    // Zero or less refuses: the version in use is not downloaded again, and an older one is not
    // accepted.
    if (confrontaVersioni(rilascio.versione, versioneInUso) <= 0) {
        return scarta(QStringLiteral("la versione %1 non è più recente di quella in uso %2")
                          .arg(rilascio.versione, versioneInUso));
    }
    if (!client.scarica(nomeArchivio, archivio, limiti.archivio())) {
        return scarta(nomeArchivio + QStringLiteral(": ") +
                      motivoClient(client, limiti.archivio()));
    }
    // The remaining checks work on local data, so the connection is not held open during them.
    client.disconnetti();
    const QByteArray dati = leggi(archivio, limiti.archivio());
    // The digest and the archive check both use the bytes in dati, read once, so they judge the
    // same content.
    if (impronta(dati) != rilascio.sha256) {
        return scarta(
            QStringLiteral("orvella.zip non è l'archivio del rilascio (SHA-256 diverso)"));
    }
    if (const EsitoArchivio controllo = controllaArchivio(dati, limiti); !controllo.valido()) {
        return scarta(QStringLiteral("archivio non valido: ") + controllo.motivo);
    }
    // Reached after every check has passed. Both downloaded files stay in dirCassa on this path.
    esito.impronta = rilascio.sha256;
    esito.versione = rilascio.versione;
    esito.riuscito = true;
    return esito;
}

Scaricamento::Scaricamento(QObject* parent) : QObject(parent) {}

Scaricamento::~Scaricamento() {
    // Destroying a std::thread that is still joinable would end the program, so the destructor
    // waits; with a download running this blocks until scaricaAggiornamento returns.
    if (lavoro_.joinable()) {
        lavoro_.join();
    }
}

bool Scaricamento::avvia(const ImpostazioniAggiornamento& impostazioni, const QString& dirCassa,
                         const TempiAggiornamento& tempi) {
    // The thread stays joinable until the queued call below has joined it, so a second start is
    // refused even in the short time between the end of the work and the terminato signal.
    if (lavoro_.joinable()) {
        return false;
    }
    // Settings, folder and times are captured by value because the caller's references may be gone
    // while the thread still runs.
    lavoro_ = std::thread([this, impostazioni, dirCassa, tempi] {
        const EsitoAggiornamento esito = scaricaAggiornamento(
            impostazioni, dirCassa,
            [this](FaseAggiornamento f) {
                // Queued with this as context, so fase is emitted on the object's own thread,
                // which needs a running event loop. Calls are delivered in the order they were
                // queued, hence the phases arrive before terminato.
                QMetaObject::invokeMethod(
                    this, [this, f] { emit fase(f); }, Qt::QueuedConnection);
            },
            tempi);
        QMetaObject::invokeMethod(
            this,
            [this, esito] {
                // Joined before the signal, so a slot connected to terminato can call avvia again
                // at once. The wait is short, since queuing this call is the last thing the thread
                // does.
                lavoro_.join();
                emit terminato(esito);
            },
            Qt::QueuedConnection);
    });
    return true;
}

} // namespace orvella::shell
