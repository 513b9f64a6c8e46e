#pragma once
// The customer display, driven through the fiscal printer: printer type "1"
// (serial, displayXONXOFFc) and "3" (command file, displayAXON); the other
// types have no display. Callers pass the amount in cents; the writer formats
// it "#,###,##0.00" right-aligned to ImpostazioniCassa.largDisplay.

#include <QString>
#include <cstdint>

namespace orvella::stampa {

// Shows `testo` and `centesimi` on the display of the configured printer type.
// Errors are silent, as on the real display.
void aggiornaDisplay(const QString& testo, int64_t centesimi);

} // namespace orvella::stampa
