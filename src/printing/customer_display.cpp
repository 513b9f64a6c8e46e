/*
 * Builds the two-line customer display update for two printer protocols and sends it through the
 * printer dispatch, with the amount laid out by the same function for both.
 */
#include "printing/customer_display.h"

#include "core/format/number_text.h"
#include "printing/printer_dispatch.h"
#include "printing/serial/serial_commands.h"

namespace orvella::printing {

QList<QByteArray> comandiDisplayXONXOFFc(const QString& testo, int64_t centesimi, int larghezza) {
    return {serial::rigaDisplay(1, testo),
            serial::rigaDisplay(2, format::testoImportoADestra(centesimi, larghezza))};
}

QList<axon::Record> recordDisplayAXON(const QString& testo, int64_t centesimi, int larghezza) {
    return {axon::Record("7/0/1/").descrizione(testo),
            axon::Record("7/0/0/").testo(format::testoImportoADestra(centesimi, larghezza))};
}

Esito aggiornaDisplay(const Stampante& stampante, const QString& testo, int64_t centesimi) {
    const int larghezza = stampante.largDisplay;
    return stampa(
        stampante,
        {.customSeriale = [&] { return comandiDisplayXONXOFFc(testo, centesimi, larghezza); },
         .axon = [&] { return recordDisplayAXON(testo, centesimi, larghezza); },
         .display = true});
}

} // namespace orvella::printing
