#include "printing/receipt_printer.h"

#include "printing/axon/receipt_axon.h"
#include "printing/serial/receipt_serial.h"
#include "core/records/printer_type.h"
#include "core/records/till_settings.h"

namespace orvella::stampa {

Esito stampaScontrino(const IstantaneaScontrino& scontrino) {
    const auto& tipo = ImpostazioniCassa.tipoporta;
    if (tipo == TipoPorta::customSeriale) {
        return stampaXONXOFFc(scontrino);
    }
    if (tipo == TipoPorta::axon) {
        return stampaAXON(scontrino);
    }
    if (tipo == TipoPorta::xonxoff) {
        return stampaXONXOFF(scontrino);
    }
    return stampaFP81(scontrino);
}

bool stampaInviaScontrini() {
    const auto& tipo = ImpostazioniCassa.tipoporta;
    return tipo == TipoPorta::customSeriale || tipo == TipoPorta::axon ||
           tipo == TipoPorta::xonxoff;
}

Esito stampaFP81(const IstantaneaScontrino&) {
    return Esito::inviato();
}

} // namespace orvella::stampa
