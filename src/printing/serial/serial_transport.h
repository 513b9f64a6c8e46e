#pragma once
// Sending one document to the serial printer (types "1" and "4") and its
// customer display: the printer's port is selected and opened (9600 baud, 8 data bits, no parity, 1
// stop bit, XON/XOFF), each command string is written whole, back to back, then the port drains and
// closes. Nothing is read from the printer.
//
// The document has a time limit computed from its length: three times its
// time on the wire at 9600 baud, plus two seconds for the printer to start. A
// printer that holds XOFF past the limit fails the document: what is still
// queued is discarded (the program's rest and the system's output queue), the
// port is closed and the cause returned, with how many of the document's
// bytes reached the printer; when some did, the outcome is `troncato` (a
// fiscal receipt may be left open inside the printer). A failure stops the
// document at the failing command; what went out stays sent. A document
// without commands touches no port.
//
// Customer-display updates (Genere::Display) follow the sale line by line, so
// a printer that holds XOFF must not cost each of them the whole limit: once a
// document or a display update on a port has timed out, the display updates
// of that port are skipped at once (a failure, nothing sent) until a document
// is sent whole on it again. Documents always try, within their limit. The
// program keeps this for each port number while it runs.

#include "printing/outcome.h"

#include <QByteArray>
#include <QList>

namespace orvella::printing::serial {

// The time limit of a document of `byte` bytes, in milliseconds.
int limiteDocumentoMs(qsizetype byte);

enum class Genere {
    Documento, // a receipt, a report, a drawer document, the force-close
    Display,   // a customer-display update
};

Esito inviaDocumento(int porta, const QList<QByteArray>& comandi,
                     Genere genere = Genere::Documento);

} // namespace orvella::printing::serial
