#pragma once
// The fiscal receipt of the printer's type, the one call of the receipt's
// closing (and of the fiscal reprint), through the printer dispatch
// (printer_dispatch.h): type "1" the commands of documentoXONXOFFc, "4" those
// of documentoXONXOFF (serial/receipt_serial.h), "3" the command file of
// documentoAXON (axon/receipt_axon.h); "2" (EPSON FP81) and any type without
// a writer send nothing and succeed.
//
// The closing commits the journal first, then calls this and shows the cause
// of a failure to the operator; the receipt stays closed either way.

#include "printing/outcome.h"
#include "printing/printer_setup.h"
#include "printing/receipt_snapshot.h"

namespace orvella::printing {

Esito stampaScontrino(const Stampante& stampante, const IstantaneaScontrino& scontrino);

// Whether the printer's type has a receipt writer that sends something.
bool stampaInviaScontrini(const Stampante& stampante);

} // namespace orvella::printing
