#include "printing/receipt_printer.h"

#include "core/records/printer_type.h"
#include "core/records/till_settings.h"
#include "printing/axon/receipt_axon.h"
#include "printing/serial/receipt_serial.h"

namespace orvella::printing {

Esito stampaScontrino(const IstantaneaScontrino& scontrino) {
    const auto& tipo = records::ImpostazioniCassa.tipoporta;
    if (tipo == records::TipoPorta::customSeriale) {
        return stampaXONXOFFc(scontrino);
    }
    if (tipo == records::TipoPorta::axon) {
        return stampaAXON(scontrino);
    }
    if (tipo == records::TipoPorta::xonxoff) {
        return stampaXONXOFF(scontrino);
    }
    return stampaFP81(scontrino);
}

bool stampaInviaScontrini() {
    const auto& tipo = records::ImpostazioniCassa.tipoporta;
    return tipo == records::TipoPorta::customSeriale || tipo == records::TipoPorta::axon ||
           tipo == records::TipoPorta::xonxoff;
}

Esito stampaFP81(const IstantaneaScontrino&) {
    return Esito::inviato();
}

} // namespace orvella::printing
