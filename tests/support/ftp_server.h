#pragma once
// A real FTP server on loopback for the tests: Debian's /usr/bin/python3 with
// pyftpdlib (package python3-pyftpdlib, and python3-openssl for TLS; not a
// python3 found on PATH, which may lack them), serving `radice` to one account
// with read rights, on a free port. The constructor returns once the server
// listens; the destructor stops it.
//
// By default the server speaks TLS (AUTH TLS, PROT P) with a certificate for
// 127.0.0.1 signed by the tests' authority (support/test_certificates.h):
// `certificati()` is the file a client must trust. What a hostile or poor
// server does is asked for in OpzioniFtp: no TLS at all, another authority's
// certificate, slow downloads, a flood of bytes with no size announced, slow
// answers. Every command line the server receives is recorded
// (`comandi`), so that a test sees what a client sent it.

#include "support/test_certificates.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace orvella::test {

struct OpzioniFtp {
    int limiteLettura = 0; // bytes per second of every download; 0: no limit
    bool tls = true;       // false: AUTH is refused, only plain FTP
    const CertificatiProva* certificati = nullptr; // default CertificatiProva::prova()
    // > 0: a download sends that many bytes, whatever the file, and SIZE
    // tells nothing; of `inondato` only, or of every file when it is empty.
    qint64 inonda = 0;
    QString inondato;
    int ritardoMs = 0; // each answer comes that late
};

class FtpServer {
public:
    FtpServer(const QString& radice, const QString& utente, const QString& password,
              int limiteLettura = 0);
    FtpServer(const QString& radice, const QString& utente, const QString& password,
              const OpzioniFtp& opzioni);
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    bool pronto() const { return porta_ > 0; }
    QString errore() const { return errore_; }
    int porta() const { return porta_; }
    // "127.0.0.1:<porta>", as the client's host setting.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(porta_); }
    // The authority a client trusts to accept this server (tests' own).
    QString certificati() const { return CertificatiProva::prova().ca(); }
    // The command lines received so far, as sent ("USER x", "PASS y", ...).
    QStringList comandi() const;

private:
    QProcess server_;
    QTemporaryDir registro_;
    int porta_ = 0;
    QString errore_;
};

} // namespace orvella::test
