#pragma once
// The FTP client of the software update (the `ftp` control of aggSW), on
// libcurl: host, user name and password; connect, change folder, download a
// remote file to a local path, disconnect. Connect, change folder and download
// return false on failure (the original control's 0) and leave the cause, in
// words for the operator, in `ultimoErrore`, and as a kind in `ultimaCausa`.
//
//   - Connecting checks that the server answers and accepts the login.
//   - Changing folder checks that the folder exists; paths are relative to the
//     current folder, or to the server's root with a leading '/'.
//   - A download writes to a temporary file beside the target and renames it
//     into place only once the whole file has arrived: a failed download
//     leaves no partial file, and an older file at the target stays as it was.
//     A download may be given the most bytes it may bring: a file announced
//     larger is not fetched, and a transfer that goes past the bound is cut
//     there (whatever the server announced), leaving nothing.
//   - Passive mode; TLS always, on the commands and on the data (AUTH TLS,
//     PROT P), with the server's certificate verified against the system's
//     certificate authorities or those of the file given: a server that
//     refuses TLS gets no user name and no password, and the session fails.
//   - Time limits: one for connecting and for each answer of the server, one
//     for a whole transfer, and optionally an end by which every call must be
//     over; a transfer that stalls for 30 s fails too.
//   - The password is never logged or shown: it is not part of any URL, no
//     transfer is traced, and error texts never carry it.

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>

namespace orvella::ftp {

// Why the last call failed, as a kind (the text of `ultimoErrore` names the
// server; these do not).
enum class Causa {
    Nessuna,
    HostNonValido,          // the host setting is no host name
    ServerSconosciuto,      // the name does not resolve
    NonRisponde,            // nothing listens
    TempoScaduto,           // an answer, a transfer or the end set came first
    AccessoRifiutato,       // user name or password refused
    SenzaTls,               // the server refuses TLS
    CertificatoNonValido,   // its certificate does not verify (or names another host)
    CertificatiIlleggibili, // the file of certificate authorities cannot be read
    TlsNonRiuscito,         // the secure connection fails otherwise
    NonConnesso,
    CartellaMancante,
    FileMancante,
    OltreIlLimite, // the file is larger than the download may bring
    Scrittura,     // the local file cannot be written
    Comunicazione, // anything else
};

class ClientFtp {
public:
    ClientFtp();
    ~ClientFtp(); // disconnects
    ClientFtp(const ClientFtp&) = delete;
    ClientFtp& operator=(const ClientFtp&) = delete;

    // "server", "server:porta", or "[indirizzo IPv6]:porta".
    void impostaHost(const QString& host) { host_ = host.trimmed(); }
    void impostaUtente(const QString& utente) { utente_ = utente; }
    void impostaPassword(const QString& password) { password_ = password; }
    // The PEM file of the certificate authorities that the server's
    // certificate must chain to; empty: the system's.
    void impostaCertificati(const QString& fileCa) { certificati_ = fileCa; }
    // Defaults: 15 s to connect (and for each answer), 10 minutes per transfer.
    void impostaTempi(std::chrono::milliseconds connessione,
                      std::chrono::milliseconds trasferimento);
    // Every call ends by `fine` (a call begun later fails at once).
    void impostaFine(std::chrono::steady_clock::time_point fine) { fine_ = fine; }

    bool connetti();
    bool cambiaCartella(const QString& cartella);
    // `massimo`: the most bytes the file may have (negative: no bound).
    bool scarica(const QString& remoto, const QString& locale, qint64 massimo = -1);
    void disconnetti();

    bool connesso() const { return connesso_; }
    QString ultimoErrore() const { return errore_; }
    Causa ultimaCausa() const { return causa_; }

private:
    struct Sessione;
    struct Ricezione;
    bool esegui(const QStringList& percorso, bool cartella, Ricezione* ricezione);
    bool fallisci(Causa causa, const QString& testo);
    bool fallisci(Causa causa);
    QString url(const QStringList& percorso, bool cartella) const;

    QString host_, utente_, password_, certificati_;
    std::chrono::milliseconds connessione_{15000};
    std::chrono::milliseconds trasferimento_{600000};
    std::optional<std::chrono::steady_clock::time_point> fine_;
    std::unique_ptr<Sessione> sessione_;
    bool connesso_ = false;
    QStringList cartella_; // the current folder; a first element "/" is the root
    QString errore_;
    Causa causa_ = Causa::Nessuna;
    int codice_ = 0; // libcurl's code of the last failure
};

} // namespace orvella::ftp
