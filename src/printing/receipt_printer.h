#pragma once
// The fiscal receipt of the printer's type, the one call of the receipt's
// closing (and of the fiscal reprint): tipoporta "1" stampaXONXOFFc, "3" stampaAXON, "4"
// stampaXONXOFF; "2" (EPSON FP81) and any type without a writer send nothing and succeed.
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

// The receipt writer of type "2": nothing is sent.
Esito stampaFP81(const IstantaneaScontrino& scontrino);

} // namespace orvella::printing
