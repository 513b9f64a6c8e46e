#pragma once
// A test printer on a pseudo-terminal: the program's serial port opens the
// terminal's device (`percorso()`, put into orvella.conf as serial/COM<n> with
// `installaComePorta`), and the printer, on the master side, records every
// byte it receives, in order, on a thread of its own, as a real printer would
// read its line.
//
// It keeps a descriptor of the device open itself, so that the program's close
// does not hang the line up (the master would then read EIO and lose bytes).
// It can stall the writer like a busy printer: `trattieniXoff` sends XOFF and
// returns once the terminal has stopped its output; `rilasciaXon` sends XON.
// It can also send bytes to the port (a scanner read, for instance).
//
// The master runs in packet mode, so the printer also sees the terminal's
// flow events: the stops, the starts and each discard of the output queue.

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <termios.h>
#include <thread>

namespace orvella::test {

class TestPrinter {
public:
    TestPrinter();
    ~TestPrinter();
    TestPrinter(const TestPrinter&) = delete;
    TestPrinter& operator=(const TestPrinter&) = delete;

    bool pronta() const { return master_ >= 0; }
    QString errore() const { return errore_; }

    // The device path the program opens.
    QString percorso() const { return percorso_; }
    // Writes serial/COM<numero> = percorso() into orvella.conf (the config
    // folder must be set).
    void installaComePorta(int numero) const;

    // Everything received so far.
    QByteArray ricevuti() const;
    void svuota();
    // Waits until what was received ends with `fine` (the last bytes of what
    // the till sent last), then forgets it all. A write of the till returns
    // before the terminal has handed its bytes over; clearing without this
    // wait can leave the tail of one document at the head of the next.
    bool svuotaDopo(const QByteArray& fine, int millisecondi = 5000);
    // Waits until at least `quanti` bytes have been received.
    bool attendiByte(qsizetype quanti, int millisecondi = 5000) const;

    // Sends XOFF and waits until the terminal has stopped its output; false
    // when it does not stop (flow control is off on the port).
    bool trattieniXoff(int millisecondi = 5000);
    // Sends XON and waits until output runs again.
    bool rilasciaXon(int millisecondi = 5000);
    // How many times the port discarded its output queue.
    int scartiUscita() const;

    // Sends bytes to the port, as the device would.
    bool invia(const QByteArray& dati);

    // The line settings the port set on the terminal.
    termios impostazioni() const;

private:
    void leggi();
    bool attendiStato(bool fermo, int millisecondi);

    int master_ = -1;
    int slave_ = -1;
    int sveglia_[2] = {-1, -1};
    QString percorso_;
    QString errore_;

    mutable std::mutex mutex_;
    mutable std::condition_variable cambiato_;
    QByteArray ricevuti_;
    bool fermo_ = false;
    int scarti_ = 0;
    std::thread lettore_;
};

} // namespace orvella::test
