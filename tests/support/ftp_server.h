#pragma once
// A real FTP server on loopback for the tests: Debian's /usr/bin/python3 with
// pyftpdlib (package python3-pyftpdlib; not a python3 found on PATH, which may
// lack it), serving `radice` to one account with read rights, on a free port.
// The constructor returns once the server listens; the destructor stops it.
// `limiteLettura` (bytes per second, 0 = none) slows every download down.

#include <QProcess>
#include <QString>

namespace orvella::test {

class FtpServer {
public:
    FtpServer(const QString& radice, const QString& utente, const QString& password,
              int limiteLettura = 0);
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    bool pronto() const { return porta_ > 0; }
    QString errore() const { return errore_; }
    int porta() const { return porta_; }
    // "127.0.0.1:<porta>", as the client's host setting.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(porta_); }

private:
    QProcess server_;
    int porta_ = 0;
    QString errore_;
};

} // namespace orvella::test
