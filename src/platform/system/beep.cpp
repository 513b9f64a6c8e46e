#include "platform/system/beep.h"

#include "platform/system/sleep.h"

#include <QApplication>
#include <fcntl.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

namespace orvella::system {
namespace {

class AltoparlanteDiSistema : public Altoparlante {
public:
    void suona(int frequenza, int durata) override {
        if (durata <= 0) {
            return;
        }
        if (frequenza < 37 || frequenza > 32767) {
            Sleep(durata);
            return;
        }
        for (const char* console : {"/dev/console", "/dev/tty0"}) {
            const int fd = ::open(console, O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) {
                continue;
            }
            // The PC speaker's timer runs at 1 193 180 Hz.
            if (::ioctl(fd, KIOCSOUND, 1193180 / frequenza) == 0) {
                Sleep(durata);
                ::ioctl(fd, KIOCSOUND, 0);
                ::close(fd);
                return;
            }
            ::close(fd);
        }
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::beep();
        } else if (::isatty(STDERR_FILENO)) {
            [[maybe_unused]] const auto n = ::write(STDERR_FILENO, "\a", 1);
        }
        Sleep(durata);
    }
};

AltoparlanteDiSistema& diSistema() {
    static AltoparlanteDiSistema altoparlante;
    return altoparlante;
}

Altoparlante*& installato() {
    static Altoparlante* altoparlante = nullptr;
    return altoparlante;
}

} // namespace

Altoparlante* impostaAltoparlante(Altoparlante* altoparlante) {
    return std::exchange(installato(), altoparlante);
}

void Beep(int frequenza, int durata) {
    Altoparlante* a = installato();
    (a ? *a : static_cast<Altoparlante&>(diSistema())).suona(frequenza, durata);
}

} // namespace orvella::system
