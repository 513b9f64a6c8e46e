#include "printing/customer_display.h"

namespace orvella::stampa {

void aggiornaDisplay(const QString& testo, int64_t centesimi) {
    // The display writers of the printer types come with the printer drivers.
    (void)testo;
    (void)centesimi;
}

} // namespace orvella::stampa
