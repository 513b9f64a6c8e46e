/*
 * Drives the serial port control over a pseudo-terminal with a test printer at the other end, and
 * checks the bytes in both directions, the line settings, the time limit and the errors. SetUp
 * ties port number 3 to the printer; a test then chooses settings and flow control, opens the port
 * and writes with output or takes what came in with input. Arriving bytes raise onComm and add to
 * inBufferCount. Closing waits for the output still queued but drops the input not yet taken.
 */
#include "platform/serial/mscomm.h"
#include "support/temp_config.h"
#include "support/test_printer.h"
#include "support/wait_until.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvella;
using serial::Handshaking;
using serial::MSComm;
using test::attendiFinche;

namespace {

class SerialPort : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(printer.pronta()) << printer.errore().toStdString();
        // Makes number 3 lead to the printer's terminal. It comes before any open, which is when
        // the number has to lead to a device.
        printer.installaComePorta(3);
        ASSERT_TRUE(port.setCommPort(3));
    }

    // The printer port as the writers set it up.
    void apriStampante(int limite = 10000) {
        ASSERT_TRUE(port.setSettings("9600,n,8,1"));
        ASSERT_TRUE(port.setHandshaking(Handshaking::XonXoff));
        // The limit is in milliseconds and bounds a write; the XOFF test passes 300 to see it run
        // out.
        port.setTimeLimit(limite);
        ASSERT_TRUE(port.setPortOpen(true)) << port.lastError().toStdString();
    }

    // Members are destroyed in reverse order: the port goes first, while the printer and the
    // configuration it was opened with still exist.
    test::TempConfig conf;
    test::TestPrinter printer;
    MSComm port;
};

TEST_F(SerialPort, CommandStringsArriveWholeAndInOrderAndTheCloseDrainsThem) {
    apriStampante();
    EXPECT_EQ(port.device(), printer.percorso());

    // Far more than the terminal holds at once, with every byte value.
    QByteArray grande;
    // 204800 bytes hold each value from 0 to 255 exactly 800 times, so a translated line end, a
    // lost zero or a swallowed control byte would show in the comparison.
    for (int i = 0; i < 200 * 1024; ++i) {
        grande.append(char(i % 256));
    }
    const QList<QByteArray> comandi = {"j", "\"##TEST CASSA#\"@@", grande, "=250H4M", "J"};
    QByteArray atteso;
    for (const QByteArray& c : comandi) {
        ASSERT_TRUE(port.output(c)) << port.lastError().toStdString();
        atteso += c;
    }
    ASSERT_TRUE(port.setPortOpen(false)) << port.lastError().toStdString();
    EXPECT_FALSE(port.portOpen());

    ASSERT_TRUE(printer.attendiByte(atteso.size()));
    EXPECT_EQ(printer.ricevuti(), atteso);
    // The printer saw no discard of the output queue: the close waited for the bytes and did not
    // throw them away.
    EXPECT_EQ(printer.scartiUscita(), 0);
}

TEST_F(SerialPort, TheLineGetsTheSettingsAndTheFlowControlAsked) {
    // A pseudo-terminal keeps the speed, the stop bits and the flow control;
    // it always shows 8 data bits without parity, so those are not seen here.
    struct Caso {
        const char* impostazioni;
        Handshaking handshaking;
        speed_t velocita;
        bool dueStop, xonXoff;
    };
    const Caso casi[] = {
        {"9600,n,8,1", Handshaking::XonXoff, B9600, false, true},
        {"2400,n,8,1", Handshaking::Nessuno, B2400, false, false},
        {"4800,E,7,2", Handshaking::Nessuno, B4800, true, false},
        {"19200,o,8,1", Handshaking::XonXoff, B19200, false, true},
    };
    // One port serves all cases: it is set, opened, read from the printer's side and closed again,
    // so each open must apply the new values and leave nothing of the previous ones.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.impostazioni);
        ASSERT_TRUE(port.setSettings(c.impostazioni));
        ASSERT_TRUE(port.setHandshaking(c.handshaking));
        ASSERT_TRUE(port.setPortOpen(true)) << port.lastError().toStdString();
        const termios t = printer.impostazioni();
        EXPECT_EQ(cfgetospeed(&t), c.velocita);
        // CSTOPB set means two stop bits, clear means one.
        EXPECT_EQ(bool(t.c_cflag & CSTOPB), c.dueStop);
        EXPECT_EQ(bool(t.c_iflag & IXON), c.xonXoff);
        EXPECT_FALSE(t.c_lflag & (ECHO | ICANON | ISIG)); // raw: bytes pass untouched
        EXPECT_FALSE(t.c_iflag & (ICRNL | ISTRIP));
        EXPECT_FALSE(t.c_oflag & OPOST);
        ASSERT_TRUE(port.setPortOpen(false));
    }
    EXPECT_EQ(port.settings(), "19200,o,8,1");

    // Among the bad ones are missing fields, a speed that is not a standard one, an unknown parity
    // letter, 9 data bits, 3 stop bits, a word for the speed and a field too many.
    for (const char* sbagliate : {"", "9600", "9601,n,8,1", "9600,x,8,1", "9600,n,9,1",
                                  "9600,n,8,3", "veloce,n,8,1", "9600,n,8,1,1"}) {
        SCOPED_TRACE(sbagliate);
        EXPECT_FALSE(port.setSettings(sbagliate));
        EXPECT_FALSE(port.lastError().isEmpty());
        EXPECT_EQ(port.settings(), "19200,o,8,1"); // the last good one stays
    }
}

TEST_F(SerialPort, AHeldXoffFailsTheWriteWithinItsLimitAndDiscardsTheQueue) {
    apriStampante(300);
    ASSERT_TRUE(port.output("10M"));
    // These three bytes must have arrived before the hold, or the discard that follows could take
    // them as well.
    ASSERT_TRUE(printer.attendiByte(3));

    ASSERT_TRUE(printer.trattieniXoff()) << "the port did not obey XOFF";
    QElapsedTimer orologio;
    orologio.start();
    // While the output is held no byte can leave, so the call can end only by its limit of 300 ms.
    // The 5 s below leave room for a slow machine.
    EXPECT_FALSE(port.output(QByteArray(8192, 'x')));
    EXPECT_LT(orologio.elapsed(), 5000);
    EXPECT_TRUE(port.lastError().contains("tempo scaduto")) << port.lastError().toStdString();
    EXPECT_TRUE(port.lastError().contains("COM3")) << port.lastError().toStdString();
    EXPECT_TRUE(attendiFinche([&] { return printer.scartiUscita() > 0; }));

    // Nothing of the failed string comes out once the printer is ready again.
    ASSERT_TRUE(printer.rilasciaXon());
    // A wider limit, so that the next write is not cut short by the 300 ms meant for the failure.
    port.setTimeLimit(5000);
    ASSERT_TRUE(port.output("5000H1T="));
    ASSERT_TRUE(port.setPortOpen(false)) << port.lastError().toStdString();
    // 3 bytes of the first command and 8 of the last make 11; any x of the failed string would
    // show in the text compared next.
    ASSERT_TRUE(printer.attendiByte(11));
    EXPECT_EQ(printer.ricevuti(), "10M5000H1T=");
}

TEST_F(SerialPort, APortThatCannotBeUsedFailsCleanlyWithItsCause) {
    QFile file(conf.percorso("non-un-terminale"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString occupata = printer.percorso();
    MSComm altra;
    ASSERT_TRUE(altra.setCommPort(3));
    // This port now holds the printer's device, which gives the last case its "già in uso"; the
    // fixture's own port is still closed.
    ASSERT_TRUE(altra.setPortOpen(true));

    struct Caso {
        QString dispositivo;
        const char* causa;
    } casi[] = {
        {conf.percorso("manca/ttyS9"), "non esiste"},
        {file.fileName(), "non è una porta seriale"},
        {conf.cartella(), "impossibile aprire"},
        {occupata, "già in uso"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dispositivo.toStdString());
        // The device is tied to number 4 through the configuration, before the port of this case
        // is opened.
        system::scriviConf("serial/COM4", c.dispositivo);
        MSComm porta;
        ASSERT_TRUE(porta.setCommPort(4));
        EXPECT_FALSE(porta.setPortOpen(true));
        EXPECT_FALSE(porta.portOpen());
        EXPECT_TRUE(porta.lastError().contains(QString::fromUtf8(c.causa)))
            << porta.lastError().toStdString();
        // A failed open leaves the port closed, and a write then gives its own error in place of
        // the one from the open.
        EXPECT_FALSE(porta.output("a"));
        EXPECT_TRUE(porta.lastError().contains("non è aperta"));
    }

    // Once the other holder closes, the port opens again.
    ASSERT_TRUE(altra.setPortOpen(false));
    ASSERT_TRUE(port.setPortOpen(true)) << port.lastError().toStdString();

    EXPECT_FALSE(port.setCommPort(5)) << "the number changes only on a closed port";
    MSComm senzaNumero;
    EXPECT_FALSE(senzaNumero.setCommPort(0));
    // A refused number changes nothing: the port keeps the 1 it started with.
    EXPECT_EQ(senzaNumero.commPort(), 1);
}

TEST_F(SerialPort, ScannerBytesRaiseTheEventAndAreTakenWhole) {
    ASSERT_TRUE(port.setSettings("2400,n,8,1"));
    ASSERT_TRUE(port.setPortOpen(true));
    QSignalSpy evento(&port, &MSComm::onComm);

    ASSERT_TRUE(printer.invia("8001234567890\r"));
    ASSERT_TRUE(evento.wait(5000));
    // The event may come when only part of the code has arrived, so the test waits for the full
    // count: 13 digits and the carriage return make 14.
    ASSERT_TRUE(attendiFinche([&] { return port.inBufferCount() == 14; }));
    EXPECT_EQ(port.input(), "8001234567890\r");
    EXPECT_EQ(port.inBufferCount(), 0);

    // A screen that waits without running the event loop still gets the read.
    ASSERT_TRUE(printer.invia("123\r"));
    QDeadlineTimer scadenza(5000);
    // Nothing in this loop runs the event loop, so the count has to reach 4 without it; the
    // deadline ends the wait if it never does.
    while (port.inBufferCount() < 4 && !scadenza.hasExpired()) {
        QThread::msleep(2);
    }
    EXPECT_EQ(port.input(), "123\r");

    // Every read raises the event again, however many came before.
    for (const QByteArray& lettura : {QByteArray("1\r"), QByteArray("22\r"), QByteArray("333\r")}) {
        // A new spy for each read, so an event of the previous one cannot pass for this one.
        QSignalSpy ancora(&port, &MSComm::onComm);
        ASSERT_TRUE(printer.invia(lettura));
        ASSERT_TRUE(ancora.wait(5000)) << lettura.toStdString();
        ASSERT_TRUE(attendiFinche([&] { return port.inBufferCount() == lettura.size(); }));
        EXPECT_EQ(port.input(), lettura);
    }

    // Closing forgets what was not taken.
    ASSERT_TRUE(printer.invia("999"));
    // The bytes must have reached the port before it closes; otherwise the count of 0 would prove
    // nothing.
    ASSERT_TRUE(attendiFinche([&] { return port.inBufferCount() == 3; }));
    ASSERT_TRUE(port.setPortOpen(false));
    EXPECT_EQ(port.inBufferCount(), 0);
}

} // namespace
