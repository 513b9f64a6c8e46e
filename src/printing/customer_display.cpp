#include "printing/customer_display.h"

#include "core/format/number_text.h"
#include "core/records/printer_type.h"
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

Esito displayXONXOFFc(const Stampante& stampante, const QString& testo, int64_t centesimi) {
    return serial::inviaDocumento(stampante.porta,
                                  comandiDisplayXONXOFFc(testo, centesimi, stampante.largDisplay),
                                  serial::Genere::Display);
}

Esito displayAXON(const Stampante& stampante, const QString& testo, int64_t centesimi) {
    return axon::scriviDocumento(stampante.fileAxon,
                                 recordDisplayAXON(testo, centesimi, stampante.largDisplay),
                                 axon::Genere::Display);
}

void aggiornaDisplay(const Stampante& stampante, const QString& testo, int64_t centesimi) {
    // The display has no say in the sale: whatever the writer met is left here.
    if (stampante.tipoporta == QLatin1String(records::TipoPorta::customSeriale)) {
        displayXONXOFFc(stampante, testo, centesimi);
    }
    if (stampante.tipoporta == QLatin1String(records::TipoPorta::axon)) {
        displayAXON(stampante, testo, centesimi);
    }
}

} // namespace orvella::printing
