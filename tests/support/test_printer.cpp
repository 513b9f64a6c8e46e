/*
 * Plays a serial printer on the master side of a pseudo-terminal. The constructor opens both sides
 * and a wake-up pipe, then starts a thread running leggi, which sorts what it reads into received
 * bytes and flow events. That state is shared under mutex_, and each read signals cambiato_, on
 * which the waiting methods sleep with a time limit. The sending methods write to the master
 * directly from the caller's thread.
 */
#include "support/test_printer.h"

#include "platform/system/config.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace orvella::test {

TestPrinter::TestPrinter() {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        errore_ = QStringLiteral("posix_openpt: %1").arg(std::strerror(errno));
        // The message is built before close, which could change errno.
        if (master >= 0) {
            ::close(master);
        }
        return;
    }
    char nome[128];
    if (::ptsname_r(master, nome, sizeof nome) != 0) {
        errore_ = QStringLiteral("ptsname: %1").arg(std::strerror(errno));
        ::close(master);
        return;
    }
    slave_ = ::open(nome, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0 || ::pipe2(sveglia_, O_CLOEXEC) != 0) {
        // A slave_ already opened is left to the destructor; master is still a local here and must
        // be closed by hand.
        errore_ = QStringLiteral("%1: %2").arg(nome, std::strerror(errno));
        ::close(master);
        return;
    }
    // A raw line from the start: no echo of what the printer sends back.
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
    // In packet mode every read from the master starts with one control byte, which leggi relies
    // on.
    int acceso = 1;
    ::ioctl(master, TIOCPKT, &acceso);
    // Set only once everything has succeeded, because pronta() judges by it; the thread starts
    // last, as it uses these descriptors.
    master_ = master;
    percorso_ = QString::fromLocal8Bit(nome);
    lettore_ = std::thread([this] { leggi(); });
}

// The byte in the pipe ends the poll, which has no time limit. The join comes before the closes so
// that the thread never polls a closed descriptor.
TestPrinter::~TestPrinter() {
    if (lettore_.joinable()) {
        const char fine = 0;
        [[maybe_unused]] const auto n = ::write(sveglia_[1], &fine, 1);
        lettore_.join();
    }
    for (int fd : {master_, slave_, sveglia_[0], sveglia_[1]}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void TestPrinter::installaComePorta(int numero) const {
    system::scriviConf(QStringLiteral("serial/COM%1").arg(numero), percorso_);
}

void TestPrinter::leggi() {
    char blocco[65536];
    for (;;) {
        pollfd attese[2] = {{master_, POLLIN, 0}, {sveglia_[0], POLLIN, 0}};
        if (::poll(attese, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // Checked before the master, so a stop request wins over output still waiting to be read.
        if (attese[1].revents) {
            return;
        }
        const ssize_t letti = ::read(master_, blocco, sizeof blocco);
        if (letti <= 0) {
            if (letti < 0 && (errno == EINTR || errno == EAGAIN)) {
                continue;
            }
            return;
        }
        std::lock_guard lock(mutex_);
        // Terminal output: 5 bytes sent arrive as a read of 6, and the leading control byte is
        // left out of ricevuti_.
        if (blocco[0] == TIOCPKT_DATA) {
            ricevuti_.append(blocco + 1, letti - 1);
        } else {
            // Otherwise the byte is a set of flags that can be combined, hence separate tests
            // rather than a choice of one.
            const int stato = static_cast<unsigned char>(blocco[0]);
            if (stato & TIOCPKT_STOP) {
                fermo_ = true;
            }
            if (stato & TIOCPKT_START) {
                fermo_ = false;
            }
            if (stato & TIOCPKT_FLUSHWRITE) {
                ++scarti_;
            }
        }
        cambiato_.notify_all();
    }
}

QByteArray TestPrinter::ricevuti() const {
    std::lock_guard lock(mutex_);
    return ricevuti_;
}

void TestPrinter::svuota() {
    std::lock_guard lock(mutex_);
    ricevuti_.clear();
}

// Waiting and clearing happen under one lock, so no byte can slip in between. On a timeout the
// bytes are cleared too, and the result is false.
bool TestPrinter::svuotaDopo(const QByteArray& fine, int millisecondi) {
    std::unique_lock lock(mutex_);
    const bool arrivato = cambiato_.wait_for(lock, std::chrono::milliseconds(millisecondi),
                                             [&] { return ricevuti_.endsWith(fine); });
    ricevuti_.clear();
    return arrivato;
}

// Counts from the last clearing, not from the start; returns at once if enough bytes are already
// there.
bool TestPrinter::attendiByte(qsizetype quanti, int millisecondi) const {
    std::unique_lock lock(mutex_);
    return cambiato_.wait_for(lock, std::chrono::milliseconds(millisecondi),
                              [&] { return ricevuti_.size() >= quanti; });
}

int TestPrinter::scartiUscita() const {
    std::lock_guard lock(mutex_);
    return scarti_;
}

bool TestPrinter::attendiStato(bool fermo, int millisecondi) {
    std::unique_lock lock(mutex_);
    return cambiato_.wait_for(lock, std::chrono::milliseconds(millisecondi),
                              [&] { return fermo_ == fermo; });
}

// The terminal acts on XOFF only with IXON set, which the raw mode of the constructor turns off;
// the program's port has to enable it. The stop is confirmed through leggi, not assumed from the
// write.
bool TestPrinter::trattieniXoff(int millisecondi) {
    return invia(QByteArray(1, '\x13')) && attendiStato(true, millisecondi);
}

bool TestPrinter::rilasciaXon(int millisecondi) {
    return invia(QByteArray(1, '\x11')) && attendiStato(false, millisecondi);
}

// A write may take only part of the data: if 4 of 10 bytes go, the next starts at offset 4. Empty
// data succeeds without a write.
bool TestPrinter::invia(const QByteArray& dati) {
    qsizetype fatti = 0;
    while (fatti < dati.size()) {
        const ssize_t n = ::write(master_, dati.constData() + fatti, size_t(dati.size() - fatti));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        fatti += n;
    }
    return true;
}

// Line settings belong to the terminal, not to a descriptor, so slave_ shows what the program set
// through its own.
termios TestPrinter::impostazioni() const {
    termios t{};
    ::tcgetattr(slave_, &t);
    return t;
}

} // namespace orvella::test
