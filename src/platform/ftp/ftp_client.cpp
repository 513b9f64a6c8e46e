#include "platform/ftp/ftp_client.h"

#include <QFile>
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

// Where a download goes, and how much of it may come.
struct ClientFtp::Ricezione {
    QSaveFile* file = nullptr;
    qint64 massimo = -1;
    qint64 ricevuti = 0;
    bool oltre = false; // cut at the bound

    static size_t scrivi(char* dati, size_t, size_t quanti, void* destinazione) {
        auto* r = static_cast<Ricezione*>(destinazione);
        if (r->massimo >= 0 && qint64(quanti) > r->massimo - r->ricevuti) {
            r->oltre = true;
            return 0;
        }
        r->ricevuti += qint64(quanti);
        return r->file->write(dati, qint64(quanti)) == qint64(quanti) ? quanti : 0;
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

bool ClientFtp::esegui(const QStringList& percorso, bool cartella, Ricezione* ricezione) {
    if (!sessione_) {
        sessione_ = std::make_unique<Sessione>();
    }
    CURL* c = sessione_->curl;
    if (!c) {
        codice_ = CURLE_FAILED_INIT;
        return false;
    }
    auto limite = trasferimento_;
    if (fine_) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
            *fine_ - std::chrono::steady_clock::now());
        if (resta.count() <= 0) {
            codice_ = CURLE_OPERATION_TIMEDOUT;
            return false;
        }
        limite = std::min(limite, resta);
    }
    // Every option afresh; the connection itself stays open between calls.
    curl_easy_reset(c);
    const QByteArray indirizzo = url(percorso, cartella).toUtf8();
    const QByteArray utente = utente_.toUtf8();
    const QByteArray password = password_.toUtf8();
    const QByteArray certificati = QFile::encodeName(certificati_);
    curl_easy_setopt(c, CURLOPT_URL, indirizzo.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, utente.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    // TLS on the commands and the data, or nothing: without it the user name
    // and the password are never sent.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificati.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_CAINFO, certificati.constData());
    }
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L); // passive: EPSV, else PASV
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(connessione_, limite).count()));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     long(std::max<qint64>(1, (connessione_.count() + 999) / 1000)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(limite.count()));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, sessione_->dettaglio);
    if (ricezione) {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Ricezione::scrivi);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, ricezione);
        if (ricezione->massimo >= 0) {
            // A file announced larger is not fetched at all.
            curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(ricezione->massimo));
        }
    } else {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    }
    sessione_->dettaglio[0] = '\0';
    codice_ = curl_easy_perform(c);
    return codice_ == CURLE_OK;
}

bool ClientFtp::fallisci(Causa causa, const QString& testo) {
    QString completo = testo;
    if (codice_ != CURLE_OK) {
        const char* dettaglio = sessione_ && sessione_->dettaglio[0]
                                    ? sessione_->dettaglio
                                    : curl_easy_strerror(CURLcode(codice_));
        completo += QStringLiteral(" (%1)").arg(QString::fromUtf8(dettaglio).trimmed());
    }
    if (password_.size() >= 3) {
        completo.replace(password_, QStringLiteral("***"));
    }
    errore_ = completo;
    causa_ = causa;
    return false;
}

namespace {

// The kind of a failed call.
Causa causaDi(int codice) {
    switch (codice) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return Causa::ServerSconosciuto;
    case CURLE_COULDNT_CONNECT:
        return Causa::NonRisponde;
    case CURLE_OPERATION_TIMEDOUT:
        return Causa::TempoScaduto;
    case CURLE_LOGIN_DENIED:
        return Causa::AccessoRifiutato;
    case CURLE_USE_SSL_FAILED:
        return Causa::SenzaTls;
    case CURLE_PEER_FAILED_VERIFICATION:
        return Causa::CertificatoNonValido;
    case CURLE_SSL_CACERT_BADFILE:
        return Causa::CertificatiIlleggibili;
    case CURLE_SSL_CONNECT_ERROR:
        return Causa::TlsNonRiuscito;
    case CURLE_FILESIZE_EXCEEDED:
        return Causa::OltreIlLimite;
    case CURLE_WRITE_ERROR:
        return Causa::Scrittura;
    default:
        return Causa::Comunicazione;
    }
}

} // namespace

bool ClientFtp::fallisci(Causa causa) {
    QString testo;
    switch (causa) {
    case Causa::ServerSconosciuto:
        testo = QStringLiteral("server %1 sconosciuto").arg(host_);
        break;
    case Causa::NonRisponde:
        testo = QStringLiteral("il server %1 non risponde").arg(host_);
        break;
    case Causa::TempoScaduto:
        testo = QStringLiteral("tempo scaduto nella comunicazione con %1").arg(host_);
        break;
    case Causa::AccessoRifiutato:
        testo = QStringLiteral("accesso rifiutato da %1: utente o password non validi").arg(host_);
        break;
    case Causa::SenzaTls:
        testo = QStringLiteral("il server %1 non offre una connessione sicura (TLS)").arg(host_);
        break;
    case Causa::CertificatoNonValido:
        testo = QStringLiteral("il certificato del server %1 non è valido").arg(host_);
        break;
    case Causa::CertificatiIlleggibili:
        testo = QStringLiteral("impossibile leggere i certificati %1").arg(certificati_);
        break;
    case Causa::TlsNonRiuscito:
        testo = QStringLiteral("collegamento sicuro con %1 non riuscito").arg(host_);
        break;
    case Causa::OltreIlLimite:
        testo = QStringLiteral("il file è più grande del massimo ammesso");
        break;
    case Causa::Scrittura:
        testo = QStringLiteral("scrittura del file non riuscita");
        break;
    default:
        testo = QStringLiteral("errore di comunicazione con %1").arg(host_);
        break;
    }
    return fallisci(causa, testo);
}

bool ClientFtp::connetti() {
    errore_.clear();
    causa_ = Causa::Nessuna;
    codice_ = CURLE_OK;
    connesso_ = false;
    cartella_.clear();
    if (!curlPronto()) {
        return fallisci(Causa::Comunicazione, QStringLiteral("libcurl non disponibile"));
    }
    if (!hostValido(host_)) {
        return fallisci(Causa::HostNonValido,
                        QStringLiteral("nome del server non valido: \"%1\"").arg(host_));
    }
    if (!esegui({}, true, nullptr)) {
        return fallisci(causaDi(codice_));
    }
    connesso_ = true;
    return true;
}

bool ClientFtp::cambiaCartella(const QString& cartella) {
    errore_.clear();
    causa_ = Causa::Nessuna;
    codice_ = CURLE_OK;
    if (!connesso_) {
        return fallisci(Causa::NonConnesso, QStringLiteral("non connesso al server"));
    }
    const QStringList nuova = percorsoDa(cartella_, cartella);
    if (!esegui(nuova, true, nullptr)) {
        if (codice_ == CURLE_REMOTE_ACCESS_DENIED) {
            return fallisci(Causa::CartellaMancante,
                            QStringLiteral("la cartella %1 non esiste sul server").arg(cartella));
        }
        return fallisci(causaDi(codice_));
    }
    cartella_ = nuova;
    return true;
}

bool ClientFtp::scarica(const QString& remoto, const QString& locale, qint64 massimo) {
    errore_.clear();
    causa_ = Causa::Nessuna;
    codice_ = CURLE_OK;
    if (!connesso_) {
        return fallisci(Causa::NonConnesso, QStringLiteral("non connesso al server"));
    }
    const QStringList percorso = percorsoDa(cartella_, remoto);
    if (remoto.split(QLatin1Char('/'), Qt::SkipEmptyParts).isEmpty()) {
        return fallisci(Causa::FileMancante, QStringLiteral("nome del file da scaricare mancante"));
    }
    QSaveFile file(locale);
    if (!file.open(QIODevice::WriteOnly)) {
        return fallisci(
            Causa::Scrittura,
            QStringLiteral("impossibile scrivere %1: %2").arg(locale, file.errorString()));
    }
    Ricezione ricezione{&file, massimo};
    if (!esegui(percorso, false, &ricezione)) {
        file.cancelWriting();
        if (codice_ == CURLE_REMOTE_FILE_NOT_FOUND || codice_ == CURLE_REMOTE_ACCESS_DENIED) {
            return fallisci(Causa::FileMancante,
                            QStringLiteral("il file %1 non esiste sul server").arg(remoto));
        }
        return fallisci(ricezione.oltre ? Causa::OltreIlLimite : causaDi(codice_));
    }
    if (!file.commit()) {
        return fallisci(
            Causa::Scrittura,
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
