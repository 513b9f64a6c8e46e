#include "printing/serial/serial_transport.h"

#include "platform/serial/mscomm.h"

#include <algorithm>

namespace orvella::printing::serial {
namespace {

constexpr int baud = 9600;
constexpr int bitPerByte = 10; // start bit, 8 data bits, stop bit
constexpr int avvioMs = 2000;
constexpr int fattoreLinea = 3;

} // namespace

int limiteDocumentoMs(qsizetype byte) {
    const qint64 linea = qint64(byte) * bitPerByte * 1000 / baud;
    return int(std::min<qint64>(avvioMs + fattoreLinea * linea, 1 << 30));
}

Esito inviaDocumento(int numeroPorta, const QList<QByteArray>& comandi) {
    if (comandi.isEmpty()) {
        return Esito::inviato();
    }
    qsizetype byte = 0;
    for (const QByteArray& c : comandi) {
        byte += c.size();
    }
    orvella::serial::MSComm porta;
    porta.setTimeLimit(limiteDocumentoMs(byte));
    if (!porta.setCommPort(numeroPorta) || !porta.setSettings(QStringLiteral("9600,n,8,1")) ||
        !porta.setHandshaking(orvella::serial::Handshaking::XonXoff) || !porta.setPortOpen(true)) {
        return Esito::fallito(Causa::PortaNonDisponibile, porta.lastError());
    }
    for (const QByteArray& c : comandi) {
        if (!porta.output(c)) {
            const QString causa = porta.lastError();
            porta.setPortOpen(false); // what is left was discarded; the close cannot fail further
            return Esito::fallito(Causa::ScritturaNonRiuscita, causa);
        }
    }
    if (!porta.setPortOpen(false)) {
        return Esito::fallito(Causa::ScritturaNonRiuscita, porta.lastError());
    }
    return Esito::inviato();
}

} // namespace orvella::printing::serial
