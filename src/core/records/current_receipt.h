#pragma once
// ScontrinoCorrente: the receipt being built. One per program.
//
//   bnumer           receipt number within the accounting year; 0 = none yet
//   progressivo      the receipt's progressive number within the day
//   bns              after movim the number of the line just written; after a
//                    renumbering the number of lines; after a reload the
//                    number of lines + 1
//   ultimoScontrino  the receipt that received the last line
//   statoscontrino   "A" a receipt is open, "C" none (saved in
//                    utenti.statoscontrino at every change)
//   sogliaPunti      euros of receipt total that earn one loyalty point;
//                    0 = none today
//   pagContanti, pagCarte, pagTickets, pagBancomat
//                    the payment panel's amounts, in cents

#include "core/records/fixed_text.h"

#include <cstdint>

namespace orvella::records {

struct DatiScontrinoCorrente {
    int bannoc = 0; // the receipt's accounting year: the till's, or its own when resumed
    int bnumer = 0;
    int progressivo = 0;
    int bns = 0;
    int ultimoScontrino = 0;
    TestoFisso<1> statoscontrino;
    int sogliaPunti = 0;
    std::int64_t pagContanti = 0;
    std::int64_t pagCarte = 0;
    std::int64_t pagTickets = 0;
    std::int64_t pagBancomat = 0;

    void azzera() { *this = {}; }
};

extern DatiScontrinoCorrente ScontrinoCorrente;

} // namespace orvella::records
