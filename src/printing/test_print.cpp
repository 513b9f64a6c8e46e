#include "printing/test_print.h"

#include "platform/serial/mscomm.h"
#include "printing/axon/axon_file.h"

namespace orvella::printing {
namespace {

const char* const intestazione = "##TEST CASSA#";

bool fallisci(QString* errore, const QString& causa) {
    if (errore) {
        *errore = causa;
    }
    return false;
}

} // namespace

QByteArray documentoProvaXONXOFFc() {
    const QByteArray riga = QByteArray("\"") + intestazione + "\"@@";
    return "j" + riga + riga + "J";
}

bool stampaProvaXONXOFFc(orvella::serial::MSComm& porta, int numero, QString* errore) {
    // The port is closed after the document whatever happened, so that the
    // next writer finds it free.
    bool inviato = porta.setCommPort(numero) && porta.setSettings(QStringLiteral("9600,n,8,1")) &&
                   porta.setHandshaking(orvella::serial::Handshaking::XonXoff) &&
                   porta.setPortOpen(true) && porta.output(documentoProvaXONXOFFc());
    QString causa = porta.lastError();
    if (!porta.setPortOpen(false) && inviato) {
        inviato = false;
        causa = porta.lastError();
    }
    return inviato || fallisci(errore, causa);
}

bool stampaProvaAXON(const QString& file, QString* errore) {
    // The driver's own writer: temporary file renamed into place, never over a
    // document the driver has not taken yet.
    const QList<axon::Record> records = {axon::Record("7/1/1/##TEST CASSA#"), axon::Record("w/1/1"),
                                         axon::Record("7/1/1/##TEST CASSA#"), axon::Record("w/1/1"),
                                         axon::Record("m/")};
    const Esito esito = axon::scriviDocumento(file, records);
    return esito.riuscito() || fallisci(errore, esito.messaggio);
}

} // namespace orvella::printing
