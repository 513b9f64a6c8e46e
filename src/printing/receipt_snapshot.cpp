/*
 * Derives from a receipt snapshot the values that its writers print, without changing it. The
 * pointers handed out refer to lines inside the snapshot and are valid only while its list of
 * lines stays alive and unchanged.
 */
#include "printing/receipt_snapshot.h"

#include "core/records/line_kinds.h"

namespace orvella::printing {

PuntiTessera puntiTessera(const IstantaneaScontrino& s) {
    PuntiTessera punti;
    punti.scontrino = double(s.puntiScontrino) - s.puntiRegalo;
    if (s.cliente && s.cliente->puntisal) {
        const double saldo = *s.cliente->puntisal;
        punti.saldo = saldo;
        // With a balance of 120, 30 points earned and 10 spent, this gives 100 before the receipt,
        // and 100 plus the net 20 is 120 again.
        punti.adOggi = saldo - s.puntiScontrino + s.puntiRegalo;
    }
    return punti;
}

bool stampaTessera(const IstantaneaScontrino& s) {
    return !s.tessera.trimmed().isEmpty() && s.cliente.has_value();
}

const RigaScontrino* primaRigaDiTipo(const IstantaneaScontrino& scontrino, int tiporecord) {
    for (const RigaScontrino& riga : scontrino.righe) {
        if (riga.tiporecord == tiporecord) {
            return &riga;
        }
    }
    return nullptr;
}

std::vector<const RigaScontrino*> scontiSubtotale(const IstantaneaScontrino& scontrino) {
    std::vector<const RigaScontrino*> sconti;
    // One pass over the lines per kind puts a percent discount first even where a value discount
    // precedes it in the receipt.
    for (const int tipo :
         {records::TipoRecord::rigaScontoPerc, records::TipoRecord::rigaScontoValore}) {
        for (const RigaScontrino& riga : scontrino.righe) {
            if (riga.tiporecord == tipo) {
                sconti.push_back(&riga);
            }
        }
    }
    return sconti;
}

QString operatoreStampato(const IstantaneaScontrino& scontrino) {
    // Padding before the cut makes a short name fill all 20 characters.
    return scontrino.operatore.leftJustified(30, u' ', true).left(20);
}

} // namespace orvella::printing
