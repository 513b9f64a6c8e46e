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
// each ended by CR LF, through the AXON file writer (temporary file renamed
// into place, never over a document the driver has not taken yet).
//
// Each returns false with the cause, in words for the operator, when the
// document could not be handed over.

#include <QByteArray>
#include <QString>

namespace orvella::serial {
class MSComm;
}

namespace orvella::printing {

// The serial test document.
QByteArray documentoProvaXONXOFFc();
// Sends the serial test document through `porta` (the screen's printer port
// control) on port number `numero`.
bool stampaProvaXONXOFFc(orvella::serial::MSComm& porta, int numero, QString* errore);

// Writes the AXON test document into the driver's command file `file`,
// through the driver's own file writer.
bool stampaProvaAXON(const QString& file, QString* errore);

} // namespace orvella::printing
