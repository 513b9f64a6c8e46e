// The sales screen on a real X server, as the cashier uses it: codes and
// keystrokes typed by the X server itself (the XTest extension, as a keyboard
// or a scanner that types like one) into the real window, on an installation
// of 1,000 articles. Xvfb comes from support/x_server.h, with no window
// manager.
//
//   - Scanner: a 13-digit code typed key by key at a scanner's pace (a key
//     every 2 ms), then Enter, up to the new line shown in the grid and the
//     total: the cost of one line rung up;
//   - Raffica: the same code and its Enter sent at once, as one burst;
//   - Tasto: a digit typed by hand into the code box, and the BackSpace
//     that takes it away, a key every 80 ms: the cost of one keystroke, each
//     handled and repainted alone.
//
// Each case measures the process's CPU time (every thread: the program's and
// Qt's reader of the X connection) and the wall time, from the first key sent
// until the program has handled the last and gone idle; the cases take turns
// (A, B, C, A, B, C...), 9 repetitions or the number given as the first
// argument, and the median and range are printed. The codes are spread over
// the catalogue and none comes twice in a row. Targets: at most 1 ms of CPU
// per line (Scanner) and 0.3 ms per keystroke (Tasto).
//
// With ORVELLA_PERF_CTL and ORVELLA_PERF_ACK (support/bench_report.h) the
// timed steps alone are sampled by perf record.

#include "core/db/database.h"
#include "platform/system/clock.h"
#include "platform/system/config.h"
#include "sales/sales_fixture.h"
#include "screens/sales/sales_screen.h"
#include "support/bench_report.h"
#include "support/temp_installation.h"
#include "support/x_server.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace orvella::test {
namespace {

constexpr int articoli = 1000;
constexpr int lineePerCaso = 10;
constexpr int tastiPerCaso = 40;

// The keyboard of the X server, driven by a process of its own (made before
// the application starts) through its own connection: what sending the keys
// costs is not the till's. premi() writes the key's symbol to it down a pipe;
// it presses and releases the key and flushes the connection.
class Tastiera {
public:
    Tastiera() {
        int tubo[2];
        if (::pipe(tubo) != 0)
            return;
        figlio_ = ::fork();
        if (figlio_ == 0) {
            ::close(tubo[1]);
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            Display* dpy = XOpenDisplay(nullptr);
            int evento = 0, errore = 0, maggiore = 0, minore = 0;
            const bool xtest =
                dpy && XTestQueryExtension(dpy, &evento, &errore, &maggiore, &minore);
            KeySym simbolo = 0;
            while (::read(tubo[0], &simbolo, sizeof simbolo) == sizeof simbolo) {
                if (!xtest)
                    continue;
                const KeyCode k = XKeysymToKeycode(dpy, simbolo);
                XTestFakeKeyEvent(dpy, k, True, CurrentTime);
                XTestFakeKeyEvent(dpy, k, False, CurrentTime);
                XFlush(dpy);
            }
            ::_exit(xtest ? 0 : 1);
        }
        ::close(tubo[0]);
        scrivi_ = tubo[1];
    }
    ~Tastiera() {
        if (scrivi_ >= 0)
            ::close(scrivi_);
        if (figlio_ > 0)
            ::waitpid(figlio_, nullptr, 0);
    }
    Tastiera(const Tastiera&) = delete;
    Tastiera& operator=(const Tastiera&) = delete;
    bool valida() const {
        int evento = 0, errore = 0, maggiore = 0, minore = 0;
        Display* dpy = XOpenDisplay(nullptr);
        const bool xtest = dpy && XTestQueryExtension(dpy, &evento, &errore, &maggiore, &minore);
        if (dpy)
            XCloseDisplay(dpy);
        return scrivi_ >= 0 && xtest;
    }
    // Presses and releases the key of `simbolo` (an X keysym).
    void premi(KeySym simbolo) {
        [[maybe_unused]] const ssize_t scritti = ::write(scrivi_, &simbolo, sizeof simbolo);
    }
    // Several keys at once (the burst).
    void premi(const std::vector<KeySym>& simboli) {
        [[maybe_unused]] const ssize_t scritti =
            ::write(scrivi_, simboli.data(), simboli.size() * sizeof(KeySym));
    }

private:
    pid_t figlio_ = -1;
    int scrivi_ = -1;
};

KeySym simboloDi(QChar c) {
    return c.isDigit() ? XK_0 + (c.unicode() - u'0') : XK_space;
}

// Runs the program's events, sleeping while none come, until `fatto` holds
// (or 10 s have passed: then the benchmark fails), then until nothing more is
// pending (the repaints done).
void attendi(const std::function<bool()>& fatto) {
    QDeadlineTimer limite(10000);
    while (!fatto()) {
        if (limite.hasExpired()) {
            std::fprintf(stderr, "the program did not handle the keys in time (focus: %s)\n",
                         QApplication::focusWidget()
                             ? qPrintable(QApplication::focusWidget()->objectName())
                             : "none");
            std::exit(1);
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct Banco {
    explicit Banco(Tastiera& t) : tastiera(t) {}
    std::unique_ptr<InstallazioneTemporanea> installazione;
    ven02c* schermo = nullptr;
    Tastiera& tastiera;
    int prossimo = 0; // the next code's article
    int righe = 0;    // the lines of the open receipt

    QString codice() {
        prossimo = (prossimo + 337) % articoli; // spread, never twice in a row
        return QStringLiteral("7%1").arg(prossimo, 12, 10, QLatin1Char('0'));
    }

    // The receipt started again when it has grown (untimed).
    void scontrinoCorto() {
        if (righe < 20)
            return;
        righe = 0;
        schermo->database().exec("DELETE FROM movimenti");
        schermo->ricominciaScontrino();
        attendi([] { return true; });
    }

    // lineePerCaso lines, each code sent by `digita` (its Enter after it),
    // timed up to the line in the grid and the box empty again.
    Misura righeDigitate(const std::function<void(const QString&)>& digita) {
        Misura somma;
        for (int n = 0; n < lineePerCaso; ++n) {
            scontrinoCorto();
            const QString c = codice();
            const int riga = ++righe;
            Cronometro cronometro;
            digita(c);
            attendi([&] {
                return records::ScontrinoCorrente.bns == riga && schermo->eanw->text().isEmpty();
            });
            somma += cronometro.misura();
        }
        return {somma.muroMs / lineePerCaso, somma.cpuMs / lineePerCaso};
    }

    // One code typed key by key at a scanner's pace (a key every 2 ms, or as
    // soon as the last one was handled when that takes longer), then Enter.
    Misura scanner() {
        return righeDigitate([this](const QString& c) {
            QElapsedTimer passo;
            for (int i = 0; i < c.size(); ++i) {
                passo.start();
                tastiera.premi(simboloDi(c[i]));
                attendi([&] { return schermo->eanw->text().size() == i + 1; });
                if (const qint64 resta = 2000 - passo.nsecsElapsed() / 1000; resta > 0)
                    QThread::usleep(static_cast<unsigned long>(resta));
            }
            tastiera.premi(XK_Return);
        });
    }

    // The code and its Enter sent at once.
    Misura raffica() {
        return righeDigitate([this](const QString& c) {
            std::vector<KeySym> simboli;
            for (const QChar carattere : c)
                simboli.push_back(simboloDi(carattere));
            simboli.push_back(XK_Return);
            tastiera.premi(simboli);
        });
    }

    // Digits typed by hand and taken away with BackSpace, a key every 80 ms;
    // each key timed from its press until the program has handled it and
    // gone idle (the pauses between keys are not timed).
    Misura tasto() {
        Misura somma;
        for (int n = 0; n < tastiPerCaso; ++n) {
            QThread::msleep(80);
            QCoreApplication::processEvents(); // what the pause brought (the caret's blink)
            const bool cifra = n % 2 == 0;
            Cronometro cronometro;
            tastiera.premi(cifra ? XK_0 + n % 10 : XK_BackSpace);
            attendi([&] { return schermo->eanw->text().size() == (cifra ? 1 : 0); });
            somma += cronometro.misura();
        }
        return {somma.muroMs / tastiPerCaso, somma.cpuMs / tastiPerCaso};
    }
};

} // namespace
} // namespace orvella::test

int main(int argc, char** argv) {
    using namespace orvella;
    using namespace orvella::test;
    ServerX x;
    if (!x.valido()) {
        std::fprintf(stderr, "no X server: %s\n", qPrintable(x.errore()));
        return 1;
    }
    x.usaPerQt();
    Tastiera tastiera; // its process made before the application's threads
    system::fissaZona();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    system::impostaOrologio(momentoDiProva(), false);
    const int ripetizioni = argc > 1 ? std::atoi(argv[1]) : 9;

    Banco banco(tastiera);
    if (!tastiera.valida()) {
        std::fprintf(stderr, "the X server has no XTest extension\n");
        return 1;
    }
    banco.installazione = std::make_unique<InstallazioneTemporanea>(true);
    {
        auto db = db::Database::apri(banco.installazione->percorsoDatabase());
        db->exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1)"
                 " INSERT INTO codean (eanare, desart, przpub, codrep, tipart, valore_app, numpro)"
                 " SELECT '7' || printf('%012d', i), 'ARTICOLO ' || i, 1.5, 1 + i % 6, 1, 0, 0"
                 " FROM n",
                 {articoli});
    }
    sessione(banco.installazione->dirCassa());
    ven02c& s = forms::schermo<ven02c>();
    banco.schermo = &s;
    s.show();
    s.activateWindow();
    if (!QTest::qWaitForWindowActive(&s, 10000) || QApplication::focusWidget() != s.eanw) {
        std::fprintf(stderr, "the sales screen did not take the keyboard's focus\n");
        return 1;
    }
    // A first line and a first keystroke before the timing.
    banco.scanner();
    banco.tasto();

    Alternanza a(argc > 2 ? argv[2] : "");
    a.aggiungi("Scanner (one line)", [&] { return banco.scanner(); });
    a.aggiungi("Raffica (one line)", [&] { return banco.raffica(); });
    a.aggiungi("Tasto (one keystroke)", [&] { return banco.tasto(); });
    a.esegui(ripetizioni);
    std::printf("\nThe sales screen on a real X server, keys typed by the server (1,000 articles;"
                "\nmedian (min-max) of %d repetitions of %d lines or %d keystrokes):\n",
                ripetizioni, lineePerCaso, tastiPerCaso);
    a.stampa("ms", 1, 3);
    const auto cpu = [&](const char* nome) {
        return intervallo(a.cpu(nome)).testo(3);
    };
    std::printf("\n  CPU per line at scanner speed:   %s ms  (target: at most 1)\n"
                "  CPU per keystroke by hand:       %s ms  (target: at most 0.3)\n",
                cpu("Scanner (one line)").c_str(), cpu("Tasto (one keystroke)").c_str());
    std::fflush(stdout);
    scaricaSchermi();
    return 0;
}
