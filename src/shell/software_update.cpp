#include "shell/software_update.h"

#include "platform/ftp/ftp_client.h"
#include "platform/system/config.h"
#include "shell/update_signature.h"

#include <QDir>
#include <QFile>

namespace orvella::shell {
namespace {

// The signature file is its 64 bytes; anything longer is no signature.
constexpr qint64 letturaFirma = 1024;

QByteArray leggi(const QString& percorso, qint64 massimo) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly) || file.size() > massimo) {
        return {};
    }
    return file.readAll();
}

} // namespace

bool ImpostazioniAggiornamento::complete() const {
    return !server.trimmed().isEmpty() && !utente.isEmpty() && !password.isEmpty() &&
           !cartella.trimmed().isEmpty();
}

ImpostazioniAggiornamento leggiImpostazioni() {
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

EsitoAggiornamento scaricaAggiornamento(const ImpostazioniAggiornamento& impostazioni,
                                        const QString& dirCassa,
                                        const std::function<void(FaseAggiornamento)>& avanzamento,
                                        const TempiAggiornamento& tempi,
                                        const LimitiArchivio& limiti) {
    EsitoAggiornamento esito;
    const auto passo = [&](FaseAggiornamento fase) {
        esito.fase = fase;
        if (avanzamento) {
            avanzamento(fase);
        }
    };
    // The client's own error texts name the server: they are not used.
    ftp::ClientFtp client;
    passo(FaseAggiornamento::Connessione);
    if (!impostazioni.complete()) {
        return esito;
    }
    client.impostaHost(impostazioni.server);
    client.impostaUtente(impostazioni.utente);
    client.impostaPassword(impostazioni.password);
    client.impostaCertificati(impostazioni.certificati);
    client.impostaTempi(tempi.connessione, tempi.trasferimento);
    if (!client.connetti()) {
        return esito;
    }
    passo(FaseAggiornamento::Cartella);
    if (!client.cambiaCartella(impostazioni.cartella.trimmed())) {
        return esito;
    }
    passo(FaseAggiornamento::Download);
    const QString archivio = QDir(dirCassa).filePath(nomeArchivio);
    const QString firma = QDir(dirCassa).filePath(nomeFirma);
    if (!client.scarica(nomeArchivio, archivio)) {
        return esito;
    }
    // From here on a failure leaves neither file behind.
    const auto scarta = [&] {
        QFile::remove(archivio);
        QFile::remove(firma);
        return esito;
    };
    if (!client.scarica(nomeFirma, firma)) {
        return scarta();
    }
    client.disconnetti();
    const QByteArray dati = leggi(archivio, limiti.archivio());
    if (dati.isEmpty() ||
        !firmaValida(dati, leggi(firma, letturaFirma), impostazioni.chiavePubblica) ||
        !controllaArchivio(dati, limiti).valido()) {
        return scarta();
    }
    esito.impronta = impronta(dati);
    esito.riuscito = true;
    return esito;
}

Scaricamento::Scaricamento(QObject* parent) : QObject(parent) {}

Scaricamento::~Scaricamento() {
    if (lavoro_.joinable()) {
        lavoro_.join();
    }
}

bool Scaricamento::avvia(const ImpostazioniAggiornamento& impostazioni, const QString& dirCassa,
                         const TempiAggiornamento& tempi) {
    if (lavoro_.joinable()) {
        return false;
    }
    lavoro_ = std::thread([this, impostazioni, dirCassa, tempi] {
        const EsitoAggiornamento esito = scaricaAggiornamento(
            impostazioni, dirCassa,
            [this](FaseAggiornamento f) {
                QMetaObject::invokeMethod(
                    this, [this, f] { emit fase(f); }, Qt::QueuedConnection);
            },
            tempi);
        QMetaObject::invokeMethod(
            this,
            [this, esito] {
                lavoro_.join();
                emit terminato(esito);
            },
            Qt::QueuedConnection);
    });
    return true;
}

} // namespace orvella::shell
