#pragma once
// The FTP client of the software update (the `ftp` control of aggSW), on
// libcurl: host, user name and password; connect, change folder, download a
// remote file to a local path, disconnect. Connect, change folder and download
// return false on failure (the original control's 0) and leave the cause, in
// words for the operator, in `ultimoErrore`.
//
//   - Connecting checks that the server answers and accepts the login.
//   - Changing folder checks that the folder exists; paths are relative to the
//     current folder, or to the server's root with a leading '/'.
//   - A download writes to a temporary file beside the target and renames it
//     into place only once the whole file has arrived: a failed download
//     leaves no partial file, and an older file at the target stays as it was.
//   - Passive mode; TLS when the server offers it (AUTH TLS), with the
//     server's certificate verified; a plain session otherwise.
//   - Time limits: one for connecting and for each answer of the server, one
//     for a whole transfer; a transfer that stalls for 30 s fails too.
//   - The password is never logged or shown: it is not part of any URL, no
//     transfer is traced, and error texts never carry it.

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

namespace orvella::ftp {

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
    // Defaults: 15 s to connect (and for each answer), 10 minutes per transfer.
    void impostaTempi(std::chrono::milliseconds connessione,
                      std::chrono::milliseconds trasferimento);

    bool connetti();
    bool cambiaCartella(const QString& cartella);
    bool scarica(const QString& remoto, const QString& locale);
    void disconnetti();

    bool connesso() const { return connesso_; }
    QString ultimoErrore() const { return errore_; }

private:
    struct Sessione;
    bool esegui(const QStringList& percorso, bool cartella, void* file);
    bool fallisci(const QString& causa);
    QString url(const QStringList& percorso, bool cartella) const;

    QString host_, utente_, password_;
    std::chrono::milliseconds connessione_{15000};
    std::chrono::milliseconds trasferimento_{600000};
    std::unique_ptr<Sessione> sessione_;
    bool connesso_ = false;
    QStringList cartella_; // the current folder; a first element "/" is the root
    QString errore_;
    int codice_ = 0; // libcurl's code of the last failure
};

} // namespace orvella::ftp
