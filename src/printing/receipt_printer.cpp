#include "printing/receipt_printer.h"

#include "core/records/printer_type.h"
#include "printing/axon/receipt_axon.h"
#include "printing/serial/receipt_serial.h"

namespace orvella::printing {

Esito stampaScontrino(const Stampante& stampante, const IstantaneaScontrino& scontrino) {
    const QString& tipo = stampante.tipoporta;
    if (tipo == QLatin1String(records::TipoPorta::customSeriale)) {
        return stampaXONXOFFc(stampante, scontrino);
    }
    if (tipo == QLatin1String(records::TipoPorta::axon)) {
        return stampaAXON(stampante, scontrino);
    }
    if (tipo == QLatin1String(records::TipoPorta::xonxoff)) {
        return stampaXONXOFF(stampante, scontrino);
    }
    return stampaFP81(scontrino);
}

bool stampaInviaScontrini(const Stampante& stampante) {
    const QString& tipo = stampante.tipoporta;
    return tipo == QLatin1String(records::TipoPorta::customSeriale) ||
           tipo == QLatin1String(records::TipoPorta::axon) ||
           tipo == QLatin1String(records::TipoPorta::xonxoff);
}

Esito stampaFP81(const IstantaneaScontrino&) {
    return Esito::inviato();
}

} // namespace orvella::printing
