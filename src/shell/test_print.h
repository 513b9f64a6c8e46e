#pragma once
// The test documents of the home screen's TEST CASSA.
//
// Printer type "1" (serial XON/XOFF CUSTOM): one write, no line end, of the
// 36 bytes
//     j"##TEST CASSA#"@@"##TEST CASSA#"@@J
// on the printer's port (9600 baud, 8 data bits, XON/XOFF), opened for the
// document and closed after it, in every case.
//
// Printer type "3" (AXON): the driver's command file gets the five lines
//     7/1/1/##TEST CASSA#   w/1/1   7/1/1/##TEST CASSA#   w/1/1   m/
// each ended by CR LF. The file is written whole to a temporary file beside
// it and renamed into place, so the driver never reads half a document.
//
// Each returns false with the cause, in words for the operator, when the
// document could not be handed over.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvella::serial {
class MSComm;
}

namespace orvella::prova {

// The serial test document.
QByteArray documentoXONXOFFc();
// The lines of the AXON test document, without their line ends.
QStringList righeAXON();

// Sends the serial test document through `porta` (the screen's printer port
// control) on port number `numero`.
bool stampaProvaXONXOFFc(serial::MSComm& porta, int numero, QString* errore);

// Writes the AXON test document into the command file `file`.
bool stampaProvaAXON(const QString& file, QString* errore);

// Writes one document of the AXON driver: `righe`, each followed by CR LF,
// into a temporary file renamed into `file` in place of the one there.
bool scriviComandiAxon(const QString& file, const QStringList& righe, QString* errore);

} // namespace orvella::prova
