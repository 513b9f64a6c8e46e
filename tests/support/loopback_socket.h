#pragma once
// A TCP socket on a free loopback port, for servers that are not there: one
// that nobody listens on (a connection is refused) or one that listens and
// never accepts nor answers (a connection hangs until its time-out).

#include <QString>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvella::test {

class Presa {
public:
    explicit Presa(bool ascolta) {
        sockaddr_in indirizzo{};
        indirizzo.sin_family = AF_INET;
        indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lunghezza = sizeof indirizzo;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&indirizzo), lunghezza) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) == 0) {
            porta_ = ntohs(indirizzo.sin_port);
        }
        if (ascolta) {
            ::listen(fd_, 4); // and never accepts nor answers
        }
    }
    ~Presa() { ::close(fd_); }
    Presa(const Presa&) = delete;
    Presa& operator=(const Presa&) = delete;
    quint16 porta() const { return porta_; }
    // "127.0.0.1:<porta>", as a host setting.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(porta_); }

private:
    int fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    quint16 porta_ = 0;
};

} // namespace orvella::test
