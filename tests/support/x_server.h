#pragma once
// A real X server for the touch tests: Xvfb at 1024 x 768 x 24 on a display
// number it picks itself (-displayfd), so that test programs running side by
// side never meet, optionally with a window manager on it. Made before the
// QApplication, which then connects to it:
//
//   ServerX x(ServerX::Gestore::Openbox);   // or Gestore::Nessuno
//   if (!x.valido()) { std::cerr << x.errore(); return 1; }
//   x.usaPerQt();                           // DISPLAY and QT_QPA_PLATFORM=xcb
//   QApplication app(argc, argv);
//
// The server and the manager end with the object, and with the test program
// should it die (they are its children and are told when it goes).

#include <QString>
#include <sys/types.h>

namespace orvella::test {

class ServerX {
public:
    enum class Gestore {
        Nessuno, // a bare server: nothing but the program stacks its windows
        Openbox, // the openbox window manager
    };
    static constexpr int larghezza = 1024;
    static constexpr int altezza = 768;

    explicit ServerX(Gestore gestore = Gestore::Nessuno);
    ~ServerX();
    ServerX(const ServerX&) = delete;
    ServerX& operator=(const ServerX&) = delete;

    bool valido() const { return errore_.isEmpty(); }
    const QString& errore() const { return errore_; }
    // ":N"
    const QString& display() const { return display_; }
    Gestore gestore() const { return gestore_; }

    // Points this process's Qt (and any X client it starts) at the server.
    void usaPerQt() const;

    // The manager named on a test program's command line (--gestore=openbox),
    // the argument taken out of argv; none without it.
    static Gestore dallaRigaDiComando(int& argc, char** argv);

private:
    bool avviaServer();
    bool avviaGestore();
    void ferma(pid_t& pid);

    Gestore gestore_;
    QString display_;
    QString errore_;
    pid_t server_ = -1;
    pid_t finestre_ = -1;
};

} // namespace orvella::test
