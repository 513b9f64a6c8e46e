#include "printing/receipt_printer.h"

#include "printing/axon/receipt_axon.h"
#include "printing/printer_dispatch.h"
#include "printing/serial/receipt_serial.h"

namespace orvella::printing {
namespace {

// The receipt on every type; the types without a writer (the default
// outcome) send nothing and succeed.
DocumentoPerTipo scontrinoPerTipo(const IstantaneaScontrino& scontrino) {
    return {.customSeriale = [&scontrino] { return documentoXONXOFFc(scontrino); },
            .axon = [&scontrino] { return documentoAXON(scontrino); },
            .xonxoff =
                [&scontrino] {
                    return documentoXONXOFF(scontrino);
                }};
}

} // namespace

Esito stampaScontrino(const Stampante& stampante, const IstantaneaScontrino& scontrino) {
    return stampa(stampante, scontrinoPerTipo(scontrino));
}

bool stampaInviaScontrini(const Stampante& stampante) {
    return inviaQualcosa(stampante.tipoporta, scontrinoPerTipo(IstantaneaScontrino{}));
}

} // namespace orvella::printing
