#include "support/ftp_server.h"

#include <QDeadlineTimer>
#include <QFileInfo>

namespace orvella::test {
namespace {

const char* const python = "/usr/bin/python3";

// Prints the port once the server listens, then serves until stopped.
const char* const programma = R"(
import logging, sys, warnings
warnings.simplefilter("ignore")
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.CRITICAL)
radice, utente, password, limite = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
autorizzazioni = DummyAuthorizer()
autorizzazioni.add_user(utente, password, radice, perm="elr")
class Gestore(FTPHandler):
    authorizer = autorizzazioni
    auth_failed_timeout = 0
if limite > 0:
    class Lento(ThrottledDTPHandler):
        write_limit = limite
    Gestore.dtp_handler = Lento
server = FTPServer(("127.0.0.1", 0), Gestore)
print(server.address[1], flush=True)
server.serve_forever(handle_exit=True)
)";

} // namespace

FtpServer::FtpServer(const QString& radice, const QString& utente, const QString& password,
                     int limiteLettura) {
    if (!QFileInfo(QString::fromLatin1(python)).isExecutable()) {
        errore_ = QStringLiteral("%1 is missing (install python3-pyftpdlib)").arg(python);
        return;
    }
    server_.setStandardInputFile(QProcess::nullDevice());
    server_.start(QString::fromLatin1(python),
                  {QStringLiteral("-c"), QString::fromLatin1(programma), radice, utente, password,
                   QString::number(limiteLettura)});
    const QDeadlineTimer scadenza(15000);
    while (!server_.canReadLine() && server_.state() != QProcess::NotRunning &&
           !scadenza.hasExpired()) {
        server_.waitForReadyRead(int(std::max<qint64>(1, scadenza.remainingTime())));
    }
    bool ok = false;
    const int porta = server_.readLine().trimmed().toInt(&ok);
    if (ok && porta > 0) {
        porta_ = porta;
        return;
    }
    errore_ = QStringLiteral("the FTP server did not start: %1")
                  .arg(QString::fromLocal8Bit(server_.readAllStandardError()));
}

FtpServer::~FtpServer() {
    if (server_.state() != QProcess::NotRunning) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}

} // namespace orvella::test
