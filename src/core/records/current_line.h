#pragma once
// RigaCorrente: the next journal line. One per program. The producer of a line
// fills it and calls movim, which reads it and changes nothing; each caller
// resets or restores it afterwards.
//
//   tiporecord       kind of the next line (TipoRecord)
//   eanrig           code of the next line (13 characters); also carries the
//                    article chosen in an article list
//   descrizioneRiga  text of the next line; empty means no line can be written
//   prezzoRiga       unit price, or the amount of a discount, tender or drawer
//                    line, in cents
//   quantitaRiga     quantity (1 for discount, tender and drawer lines)
//   codrep           department of the next line; also carries the department
//                    chosen in the department screens
//   eanPrecedente    eanrig of the previous entry (13 characters), for
//                    RIPETI ULTIMO
//   tipoPrecedente   tiporecord of the previous entry
//
// azzera() gives the values at program start (numbers 0, texts blank); the
// sales screen's own reset for a new receipt is azzeraScontrino.

#include "core/records/fixed_text.h"

#include <QString>
#include <cstdint>

namespace orvella::records {

struct DatiRigaCorrente {
    int tiporecord = 0;
    TestoFisso<13> eanrig;
    QString descrizioneRiga;
    std::int64_t prezzoRiga = 0;
    double quantitaRiga = 0;
    int codrep = 0;
    TestoFisso<13> eanPrecedente;
    int tipoPrecedente = 0;

    void azzera() { *this = {}; }
};

extern DatiRigaCorrente RigaCorrente;

} // namespace orvella::records
