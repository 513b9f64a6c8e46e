#include "printing/customer_display.h"

#include "printing/axon/axon_file.h"
#include "printing/serial/serial_commands.h"
#include "printing/serial/serial_transport.h"
#include "core/format/number_text.h"
#include "core/records/printer_type.h"
#include "core/records/till_settings.h"

namespace orvella::stampa {

QList<QByteArray> comandiDisplayXONXOFFc(const QString& testo, int64_t centesimi, int larghezza) {
    return {seriale::rigaDisplay(1, testo),
            seriale::rigaDisplay(2, formato::testoImportoADestra(centesimi, larghezza))};
}

QList<axon::Record> recordDisplayAXON(const QString& testo, int64_t centesimi, int larghezza) {
    return {axon::Record("7/0/1/").descrizione(testo),
            axon::Record("7/0/0/").testo(formato::testoImportoADestra(centesimi, larghezza))};
}

Esito displayXONXOFFc(const QString& testo, int64_t centesimi) {
    return seriale::inviaDocumento(
        comandiDisplayXONXOFFc(testo, centesimi, ImpostazioniCassa.largDisplay));
}

Esito displayAXON(const QString& testo, int64_t centesimi) {
    return axon::scriviDocumento(recordDisplayAXON(testo, centesimi, ImpostazioniCassa.largDisplay),
                                 axon::Genere::Display);
}

void aggiornaDisplay(const QString& testo, int64_t centesimi) {
    // The display has no say in the sale: whatever the writer met is left here.
    if (ImpostazioniCassa.tipoporta == TipoPorta::customSeriale) {
        displayXONXOFFc(testo, centesimi);
    }
    if (ImpostazioniCassa.tipoporta == TipoPorta::axon) {
        displayAXON(testo, centesimi);
    }
}

} // namespace orvella::stampa
