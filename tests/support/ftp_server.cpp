/*
 * Runs a Python FTP server as a child process and learns its port from the first line it prints.
 * The constructor blocks until that line arrives, the child ends or the time runs out; it reports
 * failure through errore_, leaving porta_ at 0, so a test checks pronto() before using the port.
 * Commands come back through a file in the temporary folder registro_, which the child writes and
 * comandi() reads.
 */
#include "support/ftp_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

namespace orvella::test {
namespace {

const char* const python = "/usr/bin/python3";

// Prints the port once the server listens, then serves until stopped.
const char* const programma = R"(
import logging, os, sys, warnings
warnings.simplefilter("ignore")
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler, TLS_DTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.CRITICAL)
(radice, utente, password, limite, tls, certificato, chiave, inonda, inondato, ritardo,
 registro) = sys.argv[1:12]
limite, inonda, ritardo = int(limite), int(inonda), int(ritardo) / 1000.0
autorizzazioni = DummyAuthorizer()
autorizzazioni.add_user(utente, password, radice, perm="elr")
diario = open(registro, "a", buffering=1)
class Zeri:
    def __init__(self, quanti):
        self.resta = quanti
    def more(self):
        n = min(65536, self.resta)
        self.resta -= n
        return b"\0" * n
# pyftpdlib closes a data connection that speaks before the transfer's
# command, and a TLS client begins its handshake at once: the handshake is
# let through.
class DatiTls(TLS_DTPHandler):
    def readable(self):
        if self._ssl_accepting or self._ssl_want_read:
            return True
        if not self.receive and not self._initialized:
            return False
        return self.receive
base = TLS_FTPHandler if tls == "1" else FTPHandler
class Gestore(base):
    authorizer = autorizzazioni
    auth_failed_timeout = 0
    def pre_process_command(self, line, cmd, arg):
        diario.write(line + "\n")
        if ritardo > 0:
            self.ioloop.call_later(ritardo, super().pre_process_command, line, cmd, arg)
        else:
            super().pre_process_command(line, cmd, arg)
    def inonda(self, path):
        return inonda > 0 and inondato in ("", os.path.basename(path))
    def ftp_SIZE(self, path):
        if not self.inonda(path):
            return super().ftp_SIZE(path)
        self.respond("502 SIZE not implemented.")
    def ftp_RETR(self, file):
        if not self.inonda(file):
            return super().ftp_RETR(file)
        self.push_dtp_data(Zeri(inonda), isproducer=True, cmd="RETR")
        return file
if tls == "1":
    Gestore.certfile = certificato
    Gestore.keyfile = chiave
    Gestore.dtp_handler = DatiTls
if limite > 0:
    class Lento(Gestore.dtp_handler, ThrottledDTPHandler):
        read_limit = limite
        write_limit = limite
    Gestore.dtp_handler = Lento
server = FTPServer(("127.0.0.1", 0), Gestore)
print(server.address[1], flush=True)
server.serve_forever(handle_exit=True)
)";

} // namespace

// Only the speed limit is set here; the other options keep their defaults, so this server speaks
// TLS.
FtpServer::FtpServer(const QString& radice, const QString& utente, const QString& password,
                     int limiteLettura)
    : FtpServer(radice, utente, password, OpzioniFtp{limiteLettura}) {}

FtpServer::FtpServer(const QString& radice, const QString& utente, const QString& password,
                     const OpzioniFtp& opzioni) {
    if (!QFileInfo(QString::fromLatin1(python)).isExecutable()) {
        errore_ = QStringLiteral("%1 is missing (install python3-pyftpdlib)").arg(python);
        return;
    }
    const CertificatiProva& certificati =
        opzioni.certificati ? *opzioni.certificati : CertificatiProva::prova();
    // Certificates matter only with TLS: the script is given their paths in any case but loads
    // them only when its tls argument is "1".
    if (opzioni.tls && !certificati.pronti()) {
        errore_ = QStringLiteral("no test certificate: %1").arg(certificati.errore());
        return;
    }
    server_.setStandardInputFile(QProcess::nullDevice());
    // With -c the script's own arguments begin at sys.argv[1], and it unpacks exactly eleven of
    // them by position, so this list and that tuple must change together. Numbers travel as text,
    // and the delay becomes seconds there: 250 ms gives 0.25. A flood is sent in blocks of at most
    // 65536 zero bytes, so 100000 goes out as 65536 and then 34464.
    server_.start(QString::fromLatin1(python),
                  {QStringLiteral("-c"), QString::fromLatin1(programma), radice, utente, password,
                   QString::number(opzioni.limiteLettura), opzioni.tls ? "1" : "0",
                   certificati.certificato(), certificati.chiave(), QString::number(opzioni.inonda),
                   opzioni.inondato, QString::number(opzioni.ritardoMs),
                   registro_.filePath("comandi")});
    const QDeadlineTimer scadenza(15000);
    // Waiting for a whole line keeps a half-received port from being parsed. Each wait gets only
    // what is left of the 15 seconds, and a child that exits early, for instance because a Python
    // module is missing, ends the loop at once.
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
    // The child's error output carries the Python traceback, if there was one. After a time-out
    // the child may still be running, and the destructor ends it.
    errore_ = QStringLiteral("the FTP server did not start: %1")
                  .arg(QString::fromLocal8Bit(server_.readAllStandardError()));
}

// The child must be gone before the members are destroyed: registro_ is declared after server_, so
// its folder is removed first, while the child would still have the command file open.
FtpServer::~FtpServer() {
    if (server_.state() != QProcess::NotRunning) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}

// The script logs a line before handling or delaying it, and its file is line buffered, so
// commands can be read while the server runs. The list is empty when the file does not exist, as
// when the server never started.
QStringList FtpServer::comandi() const {
    QFile file(registro_.filePath("comandi"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace orvella::test
