/*
 * Builds the two test documents and hands each to its printer: the serial one through the port
 * control, the AXON one through a command file. The serial path runs its steps as one chain that
 * stops at the first failure, then closes the port. The AXON path goes through scriviComandiAxon,
 * which takes any list of lines. Failures end in fallisci.
 */
#include "shell/test_print.h"

#include "platform/serial/mscomm.h"

#include <QFileInfo>
#include <QSaveFile>

namespace orvella::prova {
namespace {

const char* const intestazione = "##TEST CASSA#";

// Gives false in every case, so a caller can store the cause and fail in one return; a null
// `errore` drops the text.
bool fallisci(QString* errore, const QString& causa) {
    if (errore) {
        *errore = causa;
    }
    return false;
}

} // namespace

QByteArray documentoXONXOFFc() {
    // The quoted heading is 15 bytes and "@@" makes 17; two of them plus "j" and "J" give 36.
    const QByteArray riga = QByteArray("\"") + intestazione + "\"@@";
    return "j" + riga + riga + "J";
}

QStringList righeAXON() {
    const QString stampa = QStringLiteral("7/1/1/") + QLatin1String(intestazione);
    const QString avanza = QStringLiteral("w/1/1");
    return {stampa, avanza, stampa, avanza, QStringLiteral("m/")};
}

bool stampaProvaXONXOFFc(serial::MSComm& porta, int numero, QString* errore) {
    // The port is closed after the document whatever happened, so that the
    // next writer finds it free.
    bool inviato = porta.setCommPort(numero) && porta.setSettings(QStringLiteral("9600,n,8,1")) &&
                   porta.setHandshaking(serial::Handshaking::XonXoff) && porta.setPortOpen(true) &&
                   porta.output(documentoXONXOFFc());
    // Kept before the close, so that a failed step is reported with its own cause.
    QString causa = porta.lastError();
    // A failed close turns a sent document into a failure; after an earlier failure the first
    // cause stands.
    if (!porta.setPortOpen(false) && inviato) {
        inviato = false;
        causa = porta.lastError();
    }
    return inviato || fallisci(errore, causa);
}

bool stampaProvaAXON(const QString& file, QString* errore) {
    return scriviComandiAxon(file, righeAXON(), errore);
}

bool scriviComandiAxon(const QString& file, const QStringList& righe, QString* errore) {
    QSaveFile documento(file);
    if (!documento.open(QIODevice::WriteOnly)) {
        return fallisci(
            errore,
            QStringLiteral("impossibile scrivere %1: %2").arg(file, documento.errorString()));
    }
    QByteArray testo;
    for (const QString& riga : righe) {
        testo += riga.toLatin1() + "\r\n";
    }
    // Leaving without a successful commit drops the temporary file and keeps the previous command
    // file.
    if (documento.write(testo) != testo.size() || !documento.commit()) {
        return fallisci(
            errore,
            QStringLiteral("impossibile scrivere %1: %2").arg(file, documento.errorString()));
    }
    return true;
}

} // namespace orvella::prova
