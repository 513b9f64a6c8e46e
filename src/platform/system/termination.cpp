#include "platform/system/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace orvella::system {
namespace {

int coppia[2] = {-1, -1}; // [0] written by the signal handler, [1] read by the loop

void alSegnale(int) {
    const int errnoPrima = errno;
    const char byte = 1;
    // Only what is safe in a signal handler; a full pipe already holds a byte.
    [[maybe_unused]] const ssize_t scritti = ::write(coppia[0], &byte, 1);
    errno = errnoPrima;
}

} // namespace

void allaTerminazione(std::function<void()> fine) {
    if (coppia[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, coppia) != 0)
        return;
    auto* notifica =
        new QSocketNotifier(coppia[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifica, &QSocketNotifier::activated, notifica,
                     [notifica, fine = std::move(fine)] {
                         char byte[16];
                         while (::read(coppia[1], byte, sizeof byte) > 0) {
                         }
                         notifica->setEnabled(false); // the end runs once at a time
                         fine();
                         notifica->setEnabled(true);
                     });
    struct sigaction azione {};
    azione.sa_handler = alSegnale;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &azione, nullptr);
    ::sigaction(SIGINT, &azione, nullptr);
}

} // namespace orvella::system
