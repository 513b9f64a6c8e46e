#pragma once
// OperatoreCorrente: the logged-in operator. One per program. LOGIN writes
// codcommesso and dsccommesso; the values stay after the home screen closes,
// until the next LOGIN.
//
//   codcommesso  commessi.codcommesso; every screen reads its rights with it
//                and the journal stores it as each line's operator
//   dsccommesso  the operator's name (30 characters)
//   autorizzato  a supervisor authorised the next protected sales operation:
//                the sales screen clears it, the authorisation dialog sets it

#include "core/records/fixed_text.h"

namespace orvella::records {

struct DatiOperatoreCorrente {
    int codcommesso = 0;
    TestoFisso<30> dsccommesso;
    bool autorizzato = false;

    void azzera() { *this = {}; }
};

extern DatiOperatoreCorrente OperatoreCorrente;

} // namespace orvella::records
