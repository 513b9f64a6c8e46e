#pragma once
// The serial-port control of the screens that talk to a device: the fiscal
// printer and its customer display (`MSComm1`, 9600 baud, XON/XOFF) and the
// serial barcode scanner (`MSComm2`, 2400 baud). Each screen holds its own.
//
// Port number N is the device `serial/COMN` of orvella.conf, else /dev/ttyS<N-1>
// (system::dispositivoSeriale); the device is looked up when the port opens.
//
// Built on termios directly (not QSerialPort): the descriptor is non-blocking,
// a write waits for room with poll() and nothing else, so every wait has a
// known bound, and the same code runs unchanged on a pseudo-terminal.
//
//   - Opening takes the device for itself (flock, TIOCEXCL): a second opener,
//     in this program or another, is told the port is busy. A missing device,
//     or one that is not a terminal, fails with its cause.
//   - A document has a time limit (`setTimeLimit`), counted from the opening
//     of the port: every `output` and the drain at the close fit within it.
//     Software flow control lets the printer stall us with XOFF; when the limit
//     passes, what is still queued for the device is discarded, the program's
//     rest of the string and the system's output queue (tcflush) alike, so
//     that nothing of it goes out once the device takes data again; the call
//     fails (`timedOut`) and its cause counts the bytes discarded. The screen
//     never waits longer than the limit. `bytesTransmitted` counts what left
//     the port since it was opened: the bytes written less those discarded
//     from the system's queue.
//   - Closing drains the output queue first (TIOCOUTQ reaches 0), bounded by
//     the same limit; what is left at the limit is discarded and the close
//     reports it. The port is closed in every case.
//   - Received bytes collect in the input buffer; `onComm` is emitted when new
//     bytes have arrived (read through the event loop). `inBufferCount` and
//     `input` also pick up what the device holds at that moment, so a screen
//     that waits with Sleep before reading gets the whole read.
//
// Every step returns false on failure and leaves its cause, in words for the
// operator, in `lastError`.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace orvella::serial {

enum class Handshaking {
    Nessuno, // no flow control
    XonXoff, // software flow control (XON 0x11 / XOFF 0x13), both directions
};

class MSComm : public QObject {
    Q_OBJECT
public:
    explicit MSComm(QObject* parent = nullptr);
    ~MSComm() override; // an open port is closed as `setPortOpen(false)` does

    MSComm(const MSComm&) = delete;
    MSComm& operator=(const MSComm&) = delete;

    // CommPort: the port number, 1 or more; not while the port is open.
    bool setCommPort(int numero);
    int commPort() const { return numero_; }

    // Settings: "baud,parity,data bits,stop bits", e.g. "9600,n,8,1" or
    // "2400,n,8,1"; parity n, e, o, m or s. Applied at once to an open port.
    // The default is "9600,n,8,1".
    bool setSettings(const QString& impostazioni);
    QString settings() const;

    // Handshaking: applied at once to an open port. The default is none.
    bool setHandshaking(Handshaking h);
    Handshaking handshaking() const { return handshaking_; }

    // The time a document may take, in milliseconds, counted from the opening
    // of the port (or from this call when the port is already open). Default
    // 10 000 ms.
    void setTimeLimit(int millisecondi);
    int timeLimit() const { return limite_; }

    // PortOpen. Opening an open port, or closing a closed one, succeeds and
    // does nothing.
    bool setPortOpen(bool aperta);
    bool portOpen() const { return fd_ >= 0; }

    // The device the port number maps to (or mapped to when it was opened).
    QString device() const;

    // Output: writes the bytes of one command string, whole, in order.
    bool output(const QByteArray& dati);

    // InBufferCount / Input: the bytes received and not yet taken; `input`
    // takes the whole buffer.
    int inBufferCount();
    QByteArray input();

    QString lastError() const { return errore_; }
    // The last failure was the time limit passing (the device held XOFF).
    bool timedOut() const { return scaduto_; }
    // The bytes of this opening (or of the last one, once closed) that left
    // for the device: written, and not discarded from the output queue.
    qint64 bytesTransmitted() const { return trasmessi_; }

signals:
    // OnComm: new bytes have arrived in the input buffer.
    void onComm();

private:
    bool fallisci(const QString& causa);
    bool applicaImpostazioni();
    // Discards what the system still queues for the device; the bytes
    // discarded.
    qint64 scartaCoda();
    bool scarta(const QString& causa);
    // The time limit passed with `nonScritti` bytes of the string not written.
    bool scadutoScrivendo(qint64 nonScritti);
    bool leggiDisponibili();
    void chiudiDescrittore();
    QString nomePorta() const;

    int numero_ = 1;
    int baud_ = 9600;
    char parita_ = 'n';
    int bitDati_ = 8;
    int bitStop_ = 1;
    Handshaking handshaking_ = Handshaking::Nessuno;
    int limite_ = 10000;

    int fd_ = -1;
    QString dispositivo_;
    QDeadlineTimer scadenza_;
    QByteArray ricevuti_;
    std::unique_ptr<QSocketNotifier> notifica_;
    QString errore_;
    bool scaduto_ = false;
    qint64 trasmessi_ = 0;
};

} // namespace orvella::serial
