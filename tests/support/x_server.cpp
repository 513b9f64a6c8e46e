/*
 * Starts Xvfb and, if asked, openbox as child processes, and holds the caller until each is ready
 * for use. The server reports its display number through a pipe; that number becomes the display
 * name with which the manager is started and Qt is later pointed at the server. Each wait has a
 * time limit and ends early when the child dies, leaving a message in errore_, which is what marks
 * the object as not valid. Children are stopped in the reverse order of their start.
 */
#include "support/x_server.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QThread>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace orvella::test {
namespace {

constexpr int attesaAvvioMs = 30000;

// Starts `argv` as a child that is told (SIGTERM) when this process ends,
// with stdin, stdout and stderr on /dev/null and `tenuto` left open.
pid_t avvia(const std::vector<QByteArray>& argomenti, int tenuto = -1) {
    // The array is built before the fork, so the child has no memory to allocate. Its pointers
    // lead into `argomenti`, which must stay unchanged until execvp.
    std::vector<char*> argv;
    for (const QByteArray& a : argomenti)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    // Taken before the fork for the check in the child: if the parent ended before prctl took
    // effect, no signal would come, but getppid() would already differ.
    const pid_t genitore = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != genitore)
        _exit(127);
    const int nulla = open("/dev/null", O_RDWR);
    for (int fd : {0, 1, 2})
        dup2(nulla, fd);
    // Descriptors opened by the test program would otherwise stay open in the child. `tenuto`
    // keeps its number across fork and exec, so that number can be passed as an argument.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != tenuto)
            close(fd);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit skips the exit handlers and buffered output copied
    // from the parent.
    _exit(127);
}

// Zero from waitpid means still running. A child that has ended is reaped by this very call.
bool vivo(pid_t pid) {
    int stato = 0;
    return waitpid(pid, &stato, WNOHANG) == 0;
}

} // namespace

ServerX::ServerX(Gestore gestore) : gestore_(gestore) {
    if (avviaServer() && gestore_ != Gestore::Nessuno)
        avviaGestore();
}

ServerX::~ServerX() {
    // The manager is a client of the server, so it goes first.
    ferma(finestre_);
    ferma(server_);
}

// Asks with SIGTERM, then uses SIGKILL after five seconds. Both ways the child is reaped, and pid
// is set to -1 through the reference, so a second call does nothing.
void ServerX::ferma(pid_t& pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int stato = 0;
    const QDeadlineTimer limite(5000);
    while (waitpid(pid, &stato, WNOHANG) == 0) {
        if (limite.hasExpired()) {
            kill(pid, SIGKILL);
            waitpid(pid, &stato, 0);
            break;
        }
        QThread::msleep(10);
    }
    pid = -1;
}

bool ServerX::avviaServer() {
    int tubo[2];
    if (pipe(tubo) != 0) {
        errore_ = QStringLiteral("pipe: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QByteArray fd = QByteArray::number(tubo[1]);
    const QByteArray schermo =
        QByteArray::number(larghezza) + 'x' + QByteArray::number(altezza) + "x24";
    // With -noreset the server does not reset itself when its last client disconnects, as happens
    // when avviaGestore() closes its connection.
    server_ =
        avvia({"Xvfb", "-displayfd", fd, "-screen", "0", schermo, "-nolisten", "tcp", "-noreset"},
              tubo[1]);
    // With the parent's copy of the write end closed, read returns 0 as soon as the server dies,
    // instead of the loop running to its limit.
    close(tubo[1]);
    // Xvfb writes the display number it took, and a newline, once it listens.
    QByteArray letto;
    const QDeadlineTimer limite(attesaAvvioMs);
    // The number may arrive in pieces; only the newline shows it is whole. "1" followed by "02\n"
    // is display 102, not 1.
    while (!letto.contains('\n') && !limite.hasExpired() && server_ > 0) {
        pollfd p{tubo[0], POLLIN, 0};
        const int pronto = poll(&p, 1, 100);
        if (pronto < 0 && errno != EINTR)
            break;
        if (pronto > 0) {
            char buffer[32];
            const ssize_t n = read(tubo[0], buffer, sizeof buffer);
            if (n <= 0)
                break; // the server ended
            letto.append(buffer, n);
        }
    }
    close(tubo[0]);
    bool numero = false;
    const int n = letto.trimmed().toInt(&numero);
    if (server_ <= 0 || !letto.contains('\n') || !numero) {
        errore_ = QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
        ferma(server_);
        return false;
    }
    display_ = QStringLiteral(":%1").arg(n);
    return true;
}

bool ServerX::avviaGestore() {
    const QByteArray nome = display_.toLocal8Bit();
    Display* d = XOpenDisplay(nome.constData());
    if (!d) {
        errore_ = QStringLiteral("cannot connect to ") + display_;
        return false;
    }
    // Set before the fork because openbox takes the display from its inherited environment.
    setenv("DISPLAY", nome.constData(), 1);
    finestre_ = avvia({"openbox", "--sm-disable"});
    // The manager is at work once it names its check window on the root.
    const Atom verifica = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    bool pronto = false;
    const QDeadlineTimer limite(attesaAvvioMs);
    while (!pronto && !limite.hasExpired() && vivo(finestre_)) {
        Atom tipo = None;
        int formato = 0;
        unsigned long quanti = 0, resto = 0;
        unsigned char* dati = nullptr;
        // The call also returns Success when the property does not exist yet, with `dati` left
        // null, so both are tested. One item means that a window id is there.
        if (XGetWindowProperty(d, DefaultRootWindow(d), verifica, 0, 1, False, XA_WINDOW, &tipo,
                               &formato, &quanti, &resto, &dati) == Success &&
            dati) {
            pronto = quanti == 1;
            XFree(dati);
        }
        if (!pronto)
            QThread::msleep(20);
    }
    XCloseDisplay(d);
    if (!pronto) {
        errore_ = QStringLiteral("openbox did not start (is the openbox package installed?)");
        ferma(finestre_);
        return false;
    }
    return true;
}

void ServerX::usaPerQt() const {
    setenv("DISPLAY", display_.toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // One pixel is one pixel, whatever the machine's settings say.
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    setenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0", 1);
}

// Closes the gaps in argv in place: {"t", "--gestore=openbox", "-x"} becomes {"t", "-x"} with argc
// 2. `scritti` never passes `i`, so no argument is overwritten before it is read, and the null
// that ends argv is put back.
ServerX::Gestore ServerX::dallaRigaDiComando(int& argc, char** argv) {
    Gestore g = Gestore::Nessuno;
    int scritti = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gestore=openbox") == 0)
            g = Gestore::Openbox;
        else
            argv[scritti++] = argv[i];
    }
    argc = scritti;
    argv[argc] = nullptr;
    return g;
}

} // namespace orvella::test
