/*
 * Picks the builder of a document by printer type and hands what it builds to the serial or the
 * file transport. The switch in stampa passes on one callback, which inviaSeriale or scriviFile
 * runs, so the builders of the other types are not called. inviaQualcosa looks at the same
 * callbacks without running them, so a type added to one switch has to be added to the other.
 */
#include "printing/printer_dispatch.h"

#include "printing/axon/axon_file.h"
#include "printing/serial/serial_transport.h"

namespace orvella::printing {
namespace {

using records::TipoPorta;

Esito inviaSeriale(const Stampante& stampante, const std::function<ComandiSeriali()>& costruisci,
                   const DocumentoPerTipo& documento) {
    // Calling an empty std::function throws std::bad_function_call, so a type without a builder
    // has to leave here.
    if (!costruisci) {
        return documento.senzaDocumento;
    }
    const ComandiSeriali costruito = costruisci();
    // A document that could not be built stops before the transport is called, and the caller gets
    // the builder's own reason.
    if (!costruito.esito.riuscito()) {
        return costruito.esito;
    }
    return serial::inviaDocumento(stampante.porta, costruito.comandi,
                                  documento.display ? serial::Genere::Display
                                                    : serial::Genere::Documento);
}

Esito scriviFile(const Stampante& stampante, const DocumentoPerTipo& documento) {
    if (!documento.axon) {
        return documento.senzaDocumento;
    }
    return axon::scriviDocumento(stampante.fileAxon, documento.axon(),
                                 documento.display ? axon::Genere::Display
                                                   : axon::Genere::Documento);
}

} // namespace

Esito stampa(const Stampante& stampante, const DocumentoPerTipo& documento) {
    switch (stampante.tipoporta) {
    case TipoPorta::customSeriale:
        return inviaSeriale(stampante, documento.customSeriale, documento);
    case TipoPorta::axon:
        return scriviFile(stampante, documento);
    case TipoPorta::xonxoff:
        return inviaSeriale(stampante, documento.xonxoff, documento);
    case TipoPorta::epsonFp81:
        return documento.suEpsonFp81 ? Esito::inviato() : documento.senzaDocumento;
    case TipoPorta::nessuno:
        break;
    }
    // Blank, or a value of no type: a printer without any document.
    return documento.senzaDocumento;
}

bool inviaQualcosa(TipoPorta tipo, const DocumentoPerTipo& documento) {
    switch (tipo) {
    case TipoPorta::customSeriale:
        return static_cast<bool>(documento.customSeriale);
    case TipoPorta::axon:
        return static_cast<bool>(documento.axon);
    case TipoPorta::xonxoff:
        return static_cast<bool>(documento.xonxoff);
    case TipoPorta::epsonFp81:
    case TipoPorta::nessuno:
        break;
    }
    // Type "2" ends here even with suEpsonFp81 set: stampa then reports a success, yet sends
    // nothing.
    return false;
}

} // namespace orvella::printing
