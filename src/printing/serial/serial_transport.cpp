#include "printing/serial/serial_transport.h"

#include "platform/serial/mscomm.h"

#include <algorithm>
#include <set>

namespace orvella::printing::serial {
namespace {

constexpr int baud = 9600;
constexpr int bitPerByte = 10; // start bit, 8 data bits, stop bit
constexpr int avvioMs = 2000;
constexpr int fattoreLinea = 3;

// The port numbers whose printer let a document or a display update time out
// and has not taken a document whole since (the program's one thread).
std::set<int>& porteFerme() {
    static std::set<int> porte;
    return porte;
}

// How much of the document reached the printer, after the cause.
QString quantoInviato(const QString& causa, qint64 trasmessi, qsizetype byte) {
    return QStringLiteral("%1; la stampante ha ricevuto %2 byte del documento su %3")
        .arg(causa)
        .arg(trasmessi)
        .arg(byte);
}

} // namespace

int limiteDocumentoMs(qsizetype byte) {
    const qint64 linea = qint64(byte) * bitPerByte * 1000 / baud;
    return int(std::min<qint64>(avvioMs + fattoreLinea * linea, 1 << 30));
}

Esito inviaDocumento(int numeroPorta, const QList<QByteArray>& comandi, Genere genere) {
    if (comandi.isEmpty()) {
        return Esito::inviato();
    }
    if (genere == Genere::Display && porteFerme().count(numeroPorta)) {
        return Esito::fallito(Causa::ScritturaNonRiuscita,
                              QStringLiteral("display non aggiornato: la stampante non ha preso "
                                             "l'ultimo documento entro il suo tempo"));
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
    auto fallito = [&](const QString& causa, bool scaduto) {
        if (scaduto) {
            porteFerme().insert(numeroPorta);
        }
        const qint64 trasmessi = porta.bytesTransmitted();
        Esito esito =
            Esito::fallito(Causa::ScritturaNonRiuscita, quantoInviato(causa, trasmessi, byte));
        esito.troncato = trasmessi > 0;
        return esito;
    };
    for (const QByteArray& c : comandi) {
        if (!porta.output(c)) {
            const QString causa = porta.lastError();
            const bool scaduto = porta.timedOut();
            porta.setPortOpen(false); // what is left was discarded; the close cannot fail further
            return fallito(causa, scaduto);
        }
    }
    if (!porta.setPortOpen(false)) {
        return fallito(porta.lastError(), porta.timedOut());
    }
    if (genere == Genere::Documento) {
        porteFerme().erase(numeroPorta);
    }
    return Esito::inviato();
}

} // namespace orvella::printing::serial
