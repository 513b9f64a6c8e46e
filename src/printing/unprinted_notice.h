#pragma once
// What the operator is told of the documents closed and not yet printed
// (print_state.h), in the same words wherever it is told: at the start, at
// the sales screen's load, at a close, in the trouble panel.
//
//   nomeDocumento(d)            "lo scontrino numero 5", "il prelievo numero 6",
//                               "il versamento numero 7", "il fondo cassa numero 8"
//   elencoDocumenti(documenti)  "lo scontrino numero 5, il prelievo numero 6 e
//                               lo scontrino numero 7"
//   consiglioStampa(esito)      what to look at for the cause of a failed send
//   avvisoDaStampare(...)       the whole warning: which documents wait, which
//                               the till stopped printing (the paper to be
//                               checked), and that Ristampa fiscale of
//                               GESTIONE PROBLEMI prints them
//   msgNonStampato(...)         a close whose print failed: the cause, what to
//                               do, the other documents still waiting
//   avvisoScomparsi(...)        documents gone from the journal unprinted

#include "printing/outcome.h"
#include "printing/print_state.h"

#include <QString>
#include <vector>

namespace orvella::printing {

// `inizioFrase`: its first letter capital, to begin a sentence.
QString nomeDocumento(const DocumentoDaStampare& documento, bool inizioFrase = false);
QString elencoDocumenti(const std::vector<DocumentoDaStampare>& documenti);

// What the operator can do about the cause of a send that failed, a sentence
// ending in "."; empty when the cause says it itself.
QString consiglioStampa(const Esito& esito);

// The cause of a failed send as a clause: without its closing full stop.
QString causaStampa(const Esito& esito);

// The advice of a printer that may hold a receipt open.
QString consiglioSblocco();

// The warning of `documenti` (not empty) still to print; `troncato`: the
// printer may hold a receipt open.
QString avvisoDaStampare(const std::vector<DocumentoDaStampare>& documenti, bool troncato);

// `documenti` (not empty), gone from the journal before they were printed.
QString avvisoScomparsi(const std::vector<DocumentoDaStampare>& documenti);

// The close of `documento` whose print failed with `esito`; `altri`: the
// documents closed earlier and still to print.
QString msgNonStampato(const DocumentoDaStampare& documento, const Esito& esito,
                       const std::vector<DocumentoDaStampare>& altri);

} // namespace orvella::printing
