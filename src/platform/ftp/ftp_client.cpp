#include "platform/ftp/ftp_client.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <curl/curl.h>

namespace orvella::ftp {
namespace {

bool curlPronto() {
    static const bool pronto = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return pronto;
}

bool hostValido(const QString& host) {
    static const QRegularExpression forma(
        QStringLiteral(R"(^([A-Za-z0-9._-]+|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?$)"));
    return forma.match(host).hasMatch();
}

size_t scriviNelFile(char* dati, size_t, size_t quanti, void* file) {
    return static_cast<QSaveFile*>(file)->write(dati, qint64(quanti)) == qint64(quanti) ? quanti
                                                                                        : 0;
}

// A path below the current folder, or from the root with a leading '/'.
QStringList percorsoDa(const QStringList& corrente, const QString& testo) {
    QStringList percorso =
        testo.startsWith(QLatin1Char('/')) ? QStringList{QStringLiteral("/")} : corrente;
    percorso += testo.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return percorso;
}

} // namespace

struct ClientFtp::Sessione {
    CURL* curl = curl_easy_init();
    char dettaglio[CURL_ERROR_SIZE] = {};
    ~Sessione() {
        if (curl) {
            curl_easy_cleanup(curl); // says QUIT to the server
        }
    }
};

ClientFtp::ClientFtp() = default;

ClientFtp::~ClientFtp() = default;

void ClientFtp::impostaTempi(std::chrono::milliseconds connessione,
                             std::chrono::milliseconds trasferimento) {
    connessione_ = connessione;
    trasferimento_ = trasferimento;
}

QString ClientFtp::url(const QStringList& percorso, bool cartella) const {
    QStringList parti;
    for (qsizetype i = 0; i < percorso.size(); ++i) {
        parti.append(i == 0 && percorso[0] == QStringLiteral("/")
                         ? QStringLiteral("%2F") // CWD to the root itself
                         : QString::fromLatin1(QUrl::toPercentEncoding(percorso[i])));
    }
    QString indirizzo = QStringLiteral("ftp://") + host_ + QLatin1Char('/') + parti.join('/');
    if (cartella && !parti.isEmpty()) {
        indirizzo += QLatin1Char('/');
    }
    return indirizzo;
}

bool ClientFtp::esegui(const QStringList& percorso, bool cartella, void* file) {
    if (!sessione_) {
        sessione_ = std::make_unique<Sessione>();
    }
    CURL* c = sessione_->curl;
    if (!c) {
        codice_ = CURLE_FAILED_INIT;
        return false;
    }
    // Every option afresh; the connection itself stays open between calls.
    curl_easy_reset(c);
    const QByteArray indirizzo = url(percorso, cartella).toUtf8();
    const QByteArray utente = utente_.toUtf8();
    const QByteArray password = password_.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, indirizzo.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, utente.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L); // passive: EPSV, else PASV
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(connessione_.count()));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     long(std::max<qint64>(1, (connessione_.count() + 999) / 1000)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(trasferimento_.count()));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, sessione_->dettaglio);
    if (file) {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, scriviNelFile);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, file);
    } else {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    }
    sessione_->dettaglio[0] = '\0';
    codice_ = curl_easy_perform(c);
    return codice_ == CURLE_OK;
}

bool ClientFtp::fallisci(const QString& causa) {
    QString testo = causa;
    if (codice_ != CURLE_OK) {
        const char* dettaglio = sessione_ && sessione_->dettaglio[0]
                                    ? sessione_->dettaglio
                                    : curl_easy_strerror(CURLcode(codice_));
        testo += QStringLiteral(" (%1)").arg(QString::fromUtf8(dettaglio).trimmed());
    }
    if (password_.size() >= 3) {
        testo.replace(password_, QStringLiteral("***"));
    }
    errore_ = testo;
    return false;
}

namespace {

// The cause of a failed call, for the operator.
QString causaDi(int codice, const QString& host) {
    switch (codice) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("server %1 sconosciuto").arg(host);
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("il server %1 non risponde").arg(host);
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("tempo scaduto nella comunicazione con %1").arg(host);
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("accesso rifiutato da %1: utente o password non validi").arg(host);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("collegamento sicuro con %1 non riuscito").arg(host);
    case CURLE_WRITE_ERROR:
        return QStringLiteral("scrittura del file non riuscita");
    default:
        return QStringLiteral("errore di comunicazione con %1").arg(host);
    }
}

} // namespace

bool ClientFtp::connetti() {
    errore_.clear();
    codice_ = CURLE_OK;
    connesso_ = false;
    cartella_.clear();
    if (!curlPronto()) {
        return fallisci(QStringLiteral("libcurl non disponibile"));
    }
    if (!hostValido(host_)) {
        return fallisci(QStringLiteral("nome del server non valido: \"%1\"").arg(host_));
    }
    if (!esegui({}, true, nullptr)) {
        return fallisci(causaDi(codice_, host_));
    }
    connesso_ = true;
    return true;
}

bool ClientFtp::cambiaCartella(const QString& cartella) {
    errore_.clear();
    codice_ = CURLE_OK;
    if (!connesso_) {
        return fallisci(QStringLiteral("non connesso al server"));
    }
    const QStringList nuova = percorsoDa(cartella_, cartella);
    if (!esegui(nuova, true, nullptr)) {
        return fallisci(codice_ == CURLE_REMOTE_ACCESS_DENIED
                            ? QStringLiteral("la cartella %1 non esiste sul server").arg(cartella)
                            : causaDi(codice_, host_));
    }
    cartella_ = nuova;
    return true;
}

bool ClientFtp::scarica(const QString& remoto, const QString& locale) {
    errore_.clear();
    codice_ = CURLE_OK;
    if (!connesso_) {
        return fallisci(QStringLiteral("non connesso al server"));
    }
    const QStringList percorso = percorsoDa(cartella_, remoto);
    if (remoto.split(QLatin1Char('/'), Qt::SkipEmptyParts).isEmpty()) {
        return fallisci(QStringLiteral("nome del file da scaricare mancante"));
    }
    QSaveFile file(locale);
    if (!file.open(QIODevice::WriteOnly)) {
        return fallisci(
            QStringLiteral("impossibile scrivere %1: %2").arg(locale, file.errorString()));
    }
    if (!esegui(percorso, false, &file)) {
        file.cancelWriting();
        return fallisci(codice_ == CURLE_REMOTE_FILE_NOT_FOUND ||
                                codice_ == CURLE_REMOTE_ACCESS_DENIED
                            ? QStringLiteral("il file %1 non esiste sul server").arg(remoto)
                            : causaDi(codice_, host_));
    }
    if (!file.commit()) {
        return fallisci(
            QStringLiteral("impossibile scrivere %1: %2").arg(locale, file.errorString()));
    }
    return true;
}

void ClientFtp::disconnetti() {
    sessione_.reset();
    connesso_ = false;
    cartella_.clear();
}

} // namespace orvella::ftp
