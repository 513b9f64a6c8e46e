#include "platform/serial/mscomm.h"

#include "platform/system/config.h"

#include <QSocketNotifier>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace orvella::serial {
namespace {

// What the input buffer holds at most; a device that sends more without
// anyone reading loses the excess, as the original control did.
constexpr qsizetype massimoRicevuti = 64 * 1024;

std::optional<speed_t> velocita(int baud) {
    switch (baud) {
    case 110:
        return B110;
    case 300:
        return B300;
    case 600:
        return B600;
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return std::nullopt;
    }
}

QString causaErrno(int codice) {
    return QString::fromLocal8Bit(std::strerror(codice));
}

QString causaApertura(int codice, const QString& dispositivo) {
    switch (codice) {
    case ENOENT:
        return QStringLiteral("il dispositivo %1 non esiste").arg(dispositivo);
    case ENXIO:
    case ENODEV:
        return QStringLiteral("il dispositivo %1 non è presente").arg(dispositivo);
    case EACCES:
    case EPERM:
        return QStringLiteral("accesso negato al dispositivo %1").arg(dispositivo);
    case EBUSY:
        return QStringLiteral("la porta è già in uso");
    default:
        return QStringLiteral("impossibile aprire %1 (%2)").arg(dispositivo, causaErrno(codice));
    }
}

} // namespace

MSComm::MSComm(QObject* parent) : QObject(parent) {}

MSComm::~MSComm() {
    setPortOpen(false);
}

QString MSComm::nomePorta() const {
    return QStringLiteral("porta COM%1 (%2)").arg(numero_).arg(device());
}

bool MSComm::fallisci(const QString& causa) {
    errore_ = nomePorta() + QStringLiteral(": ") + causa;
    return false;
}

bool MSComm::setCommPort(int numero) {
    errore_.clear();
    if (portOpen()) {
        return fallisci(QStringLiteral("la porta è aperta: il numero non si cambia"));
    }
    if (numero < 1) {
        errore_ = QStringLiteral("numero di porta non valido: %1").arg(numero);
        return false;
    }
    numero_ = numero;
    return true;
}

bool MSComm::setSettings(const QString& impostazioni) {
    errore_.clear();
    const QStringList parti = impostazioni.trimmed().split(QLatin1Char(','));
    bool ok = parti.size() == 4;
    const int baud = ok ? parti[0].trimmed().toInt(&ok) : 0;
    const QString parita = ok ? parti[1].trimmed().toLower() : QString();
    bool okDati = false, okStop = false;
    const int dati = ok ? parti[2].trimmed().toInt(&okDati) : 0;
    const int stop = ok ? parti[3].trimmed().toInt(&okStop) : 0;
    ok = ok && velocita(baud) && parita.size() == 1 && QStringLiteral("neoms").contains(parita) &&
         okDati && dati >= 5 && dati <= 8 && okStop && (stop == 1 || stop == 2);
    if (!ok) {
        errore_ = QStringLiteral("impostazioni della porta non valide: \"%1\"").arg(impostazioni);
        return false;
    }
    baud_ = baud;
    parita_ = parita.at(0).toLatin1();
    bitDati_ = dati;
    bitStop_ = stop;
    return !portOpen() || applicaImpostazioni();
}

QString MSComm::settings() const {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(baud_)
        .arg(QLatin1Char(parita_))
        .arg(bitDati_)
        .arg(bitStop_);
}

bool MSComm::setHandshaking(Handshaking h) {
    errore_.clear();
    handshaking_ = h;
    return !portOpen() || applicaImpostazioni();
}

void MSComm::setTimeLimit(int millisecondi) {
    limite_ = std::max(0, millisecondi);
    if (portOpen()) {
        scadenza_ = QDeadlineTimer(limite_);
    }
}

QString MSComm::device() const {
    return portOpen() ? dispositivo_ : system::dispositivoSeriale(numero_);
}

bool MSComm::applicaImpostazioni() {
    termios t{};
    if (::tcgetattr(fd_, &t) != 0) {
        return fallisci(QStringLiteral("impostazioni non leggibili (%1)").arg(causaErrno(errno)));
    }
    ::cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cflag |= bitDati_ == 5 ? CS5 : bitDati_ == 6 ? CS6 : bitDati_ == 7 ? CS7 : CS8;
    switch (parita_) {
    case 'e':
        t.c_cflag |= PARENB;
        break;
    case 'o':
        t.c_cflag |= PARENB | PARODD;
        break;
    case 'm':
        t.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    case 's':
        t.c_cflag |= PARENB | CMSPAR;
        break;
    default:
        break;
    }
    if (bitStop_ == 2) {
        t.c_cflag |= CSTOPB;
    }
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (handshaking_ == Handshaking::XonXoff) {
        t.c_iflag |= IXON | IXOFF;
        t.c_cc[VSTART] = 0x11;
        t.c_cc[VSTOP] = 0x13;
    }
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    const speed_t v = *velocita(baud_);
    ::cfsetispeed(&t, v);
    ::cfsetospeed(&t, v);
    if (::tcsetattr(fd_, TCSANOW, &t) != 0) {
        return fallisci(QStringLiteral("impostazioni non applicabili (%1)").arg(causaErrno(errno)));
    }
    return true;
}

bool MSComm::setPortOpen(bool aperta) {
    errore_.clear();
    scaduto_ = false;
    if (aperta == portOpen()) {
        return true;
    }
    if (!aperta) {
        // Drain what is queued for the device before closing, within the limit.
        bool ok = true;
        for (;;) {
            int inCoda = 0;
            if (::ioctl(fd_, TIOCOUTQ, &inCoda) != 0 || inCoda <= 0) {
                break;
            }
            const qint64 resta = scadenza_.remainingTime();
            if (resta == 0) {
                scaduto_ = true;
                ok = fallisci(QStringLiteral("tempo scaduto: %1 byte non trasmessi entro %2 ms "
                                             "sono stati scartati")
                                  .arg(scartaCoda())
                                  .arg(limite_));
                break;
            }
            // Wait about as long as the queue takes to go out, in short steps.
            const qint64 invio = qint64(inCoda) * 10 * 1000 / baud_ + 1;
            ::poll(nullptr, 0, int(std::min<qint64>({invio, 20, resta})));
        }
        chiudiDescrittore();
        return ok;
    }

    dispositivo_ = system::dispositivoSeriale(numero_);
    const QByteArray percorso = dispositivo_.toLocal8Bit();
    const int fd = ::open(percorso.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return fallisci(causaApertura(errno, dispositivo_));
    }
    if (!::isatty(fd)) {
        ::close(fd);
        return fallisci(QStringLiteral("%1 non è una porta seriale").arg(dispositivo_));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int codice = errno;
        ::close(fd);
        return fallisci(codice == EWOULDBLOCK ? QStringLiteral("la porta è già in uso")
                                              : causaApertura(codice, dispositivo_));
    }
    // Keeps other openers out; a failure here only loses that protection.
    ::ioctl(fd, TIOCEXCL);
    fd_ = fd;
    if (!applicaImpostazioni()) {
        const QString causa = errore_;
        chiudiDescrittore();
        errore_ = causa;
        return false;
    }
    ricevuti_.clear();
    trasmessi_ = 0;
    scadenza_ = QDeadlineTimer(limite_);
    notifica_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifica_.get(), &QSocketNotifier::activated, this, [this] {
        if (leggiDisponibili()) {
            emit onComm();
        }
    });
    return true;
}

void MSComm::chiudiDescrittore() {
    notifica_.reset();
    ::ioctl(fd_, TIOCNXCL); // the exclusive mark would outlive us on a shared terminal
    ::close(fd_);           // also releases the lock
    fd_ = -1;
    ricevuti_.clear();
}

qint64 MSComm::scartaCoda() {
    // What the system still holds for the device goes with the rest: the
    // device never gets the tail of an abandoned string.
    int inCoda = 0;
    if (::ioctl(fd_, TIOCOUTQ, &inCoda) != 0 || inCoda < 0) {
        inCoda = 0;
    }
    ::tcflush(fd_, TCOFLUSH);
    trasmessi_ = std::max<qint64>(0, trasmessi_ - inCoda);
    return inCoda;
}

bool MSComm::scarta(const QString& causa) {
    scartaCoda();
    return fallisci(causa);
}

bool MSComm::scadutoScrivendo(qint64 nonScritti) {
    const qint64 inCoda = scartaCoda();
    scaduto_ = true;
    return fallisci(QStringLiteral("tempo scaduto: il dispositivo non ha accettato i dati entro "
                                   "%1 ms; %2 byte non inviati sono stati scartati")
                        .arg(limite_)
                        .arg(nonScritti + inCoda));
}

bool MSComm::output(const QByteArray& dati) {
    errore_.clear();
    scaduto_ = false;
    if (!portOpen()) {
        return fallisci(QStringLiteral("la porta non è aperta"));
    }
    const char* p = dati.constData();
    qsizetype resto = dati.size();
    while (resto > 0) {
        const ssize_t scritti = ::write(fd_, p, size_t(resto));
        if (scritti > 0) {
            p += scritti;
            resto -= scritti;
            trasmessi_ += scritti;
            continue;
        }
        if (scritti < 0 && errno == EINTR) {
            continue;
        }
        if (scritti < 0 && errno != EAGAIN) {
            return scarta(QStringLiteral("errore di scrittura (%1)").arg(causaErrno(errno)));
        }
        // The device takes no more for now (flow control, a full queue): wait
        // for room, never past the document's limit.
        const qint64 resta = scadenza_.remainingTime();
        pollfd attesa{fd_, POLLOUT, 0};
        const int pronto =
            resta == 0 ? 0 : ::poll(&attesa, 1, int(std::min<qint64>(resta, 1 << 30)));
        if (pronto == 0) {
            return scadutoScrivendo(resto);
        }
        if (pronto < 0 && errno != EINTR) {
            return scarta(QStringLiteral("errore di scrittura (%1)").arg(causaErrno(errno)));
        }
        if (attesa.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            return scarta(QStringLiteral("il dispositivo non è più collegato"));
        }
    }
    return true;
}

bool MSComm::leggiDisponibili() {
    if (!portOpen()) {
        return false;
    }
    bool nuovi = false;
    char blocco[4096];
    for (;;) {
        const ssize_t letti = ::read(fd_, blocco, sizeof blocco);
        if (letti > 0) {
            const qsizetype posto = std::max<qsizetype>(0, massimoRicevuti - ricevuti_.size());
            const qsizetype presi = std::min<qsizetype>(posto, letti);
            ricevuti_.append(blocco, presi);
            nuovi = nuovi || presi > 0;
            continue;
        }
        if (letti < 0 && errno == EINTR) {
            continue;
        }
        if (letti == 0) {
            // A raw terminal with nothing waiting reads 0 (VMIN 0), as a hung-up
            // one does: only the hang-up keeps reporting itself.
            pollfd stato{fd_, POLLIN, 0};
            const bool chiuso = ::poll(&stato, 1, 0) > 0 && (stato.revents & (POLLHUP | POLLERR));
            if (chiuso && notifica_) {
                notifica_->setEnabled(false);
            }
            return nuovi;
        }
        if (errno != EAGAIN) {
            // Hung up or failing: stop watching, or the event would repeat
            // for ever; the next open starts afresh.
            if (notifica_) {
                notifica_->setEnabled(false);
            }
        }
        return nuovi;
    }
}

int MSComm::inBufferCount() {
    leggiDisponibili();
    return int(ricevuti_.size());
}

QByteArray MSComm::input() {
    leggiDisponibili();
    return std::exchange(ricevuti_, QByteArray());
}

} // namespace orvella::serial
