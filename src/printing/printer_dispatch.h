#pragma once
// The one place where the printer's type chooses what goes out. A document
// says what it is on each type (DocumentoPerTipo): the builder of its command
// strings for a serial printer, the builder of its records for the AXON
// command file, none for a type that does not have it. `stampa` builds the
// document of the printer's type, and only that one, and hands it to the
// type's transport:
//
//   "1" XON/XOFF CUSTOM  customSeriale, through the serial transport on the
//                        printer's port (serial/serial_transport.h)
//   "3" AXON             axon, written as the command file (axon/axon_file.h)
//   "4" XON/XOFF         xonxoff, through the serial transport
//   "2" EPSON FP81       nothing is sent
//
// A type without a builder sends nothing and gets `senzaDocumento`: a success
// (the default) when the document simply has nothing to send there, or
// DocumentoNonPrevisto with the words the screen shows. Type "2" is such a
// type, unless `suEpsonFp81` says that the document exists there and is
// nothing to send (a success whatever `senzaDocumento` says). A stored value
// of none of the four types has no document at all.
//
//   return printing::stampa(stampante,
//                           {.customSeriale = [&] { return documentoRepartiXONXOFFc(r); },
//                            .axon = [&] { return documentoRepartiAXON(r); },
//                            .senzaDocumento = Esito::fallito(Causa::DocumentoNonPrevisto,
//                                                             messaggio)});

#include "core/records/printer_type.h"
#include "printing/axon/axon_records.h"
#include "printing/outcome.h"
#include "printing/printer_setup.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <utility>

namespace orvella::printing {

// A serial document's command strings, each one write; or, when the document
// cannot be built (a line that does not fit), no commands and why not.
struct ComandiSeriali {
    ComandiSeriali(QList<QByteArray> comandi = {}) : comandi(std::move(comandi)) {}
    static ComandiSeriali nonCostruiti(const Esito& perche) {
        ComandiSeriali c;
        c.esito = perche;
        return c;
    }

    QList<QByteArray> comandi;
    Esito esito; // a success when built
};

struct DocumentoPerTipo {
    std::function<ComandiSeriali()> customSeriale; // type "1"
    std::function<QList<axon::Record>()> axon;     // type "3"
    std::function<ComandiSeriali()> xonxoff;       // type "4"
    bool suEpsonFp81 = false;                      // type "2" has it, as nothing to send
    Esito senzaDocumento;                          // a type without it: nothing sent
    // A customer-display update: on either transport it gives way to a
    // document (serial::Genere::Display, axon::Genere::Display).
    bool display = false;
};

Esito stampa(const Stampante& stampante, const DocumentoPerTipo& documento);

// Whether `stampa` sends something of `documento` on printer type `tipo`: the
// type has a builder for it.
bool inviaQualcosa(records::TipoPorta tipo, const DocumentoPerTipo& documento);

} // namespace orvella::printing
