#pragma once
// Sending one document to the serial printer (types "1" and "4") and its
// customer display: the printer's port is selected and opened (9600 baud, 8 data bits, no parity, 1
// stop bit, XON/XOFF), each command string is written whole, back to back, then the port drains and
// closes. Nothing is read from the printer.
//
// The document has a time limit computed from its length: three times its
// time on the wire at 9600 baud, plus two seconds for the printer to start. A
// printer that holds XOFF past the limit fails the document: what is still
// queued is discarded, the port is closed and the cause returned. A failure
// stops the document at the failing command; what went out stays sent. A
// document without commands touches no port.

#include "printing/outcome.h"

#include <QByteArray>
#include <QList>

namespace orvella::printing::serial {

// The time limit of a document of `byte` bytes, in milliseconds.
int limiteDocumentoMs(qsizetype byte);

Esito inviaDocumento(int porta, const QList<QByteArray>& comandi);

} // namespace orvella::printing::serial
