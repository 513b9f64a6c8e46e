#include "printing/customer_display.h"

#include "core/format/number_text.h"
#include "core/records/printer_type.h"
#include "core/records/till_settings.h"
#include "printing/axon/axon_file.h"
#include "printing/serial/serial_commands.h"
#include "printing/serial/serial_transport.h"

namespace orvella::printing {

QList<QByteArray> comandiDisplayXONXOFFc(const QString& testo, int64_t centesimi, int larghezza) {
    return {serial::rigaDisplay(1, testo),
            serial::rigaDisplay(2, format::testoImportoADestra(centesimi, larghezza))};
}

QList<axon::Record> recordDisplayAXON(const QString& testo, int64_t centesimi, int larghezza) {
    return {axon::Record("7/0/1/").descrizione(testo),
            axon::Record("7/0/0/").testo(format::testoImportoADestra(centesimi, larghezza))};
}

Esito displayXONXOFFc(const QString& testo, int64_t centesimi) {
    return serial::inviaDocumento(
        comandiDisplayXONXOFFc(testo, centesimi, records::ImpostazioniCassa.largDisplay));
}

Esito displayAXON(const QString& testo, int64_t centesimi) {
    return axon::scriviDocumento(
        recordDisplayAXON(testo, centesimi, records::ImpostazioniCassa.largDisplay),
        axon::Genere::Display);
}

void aggiornaDisplay(const QString& testo, int64_t centesimi) {
    // The display has no say in the sale: whatever the writer met is left here.
    if (records::ImpostazioniCassa.tipoporta == records::TipoPorta::customSeriale) {
        displayXONXOFFc(testo, centesimi);
    }
    if (records::ImpostazioniCassa.tipoporta == records::TipoPorta::axon) {
        displayAXON(testo, centesimi);
    }
}

} // namespace orvella::printing
