#pragma once
// Receipts for the printing tests, written as the journal holds them.

#include "printing/receipt_snapshot.h"
#include "shell/format/rounding.h"
#include "shell/records/line_kinds.h"

#include <initializer_list>

namespace orvella::test {

using stampa::IstantaneaScontrino;
using stampa::RigaScontrino;

// A journal line; the amount is quantity x price unless given.
inline RigaScontrino riga(int tipo, const QString& descrizione, double quantita,
                          std::int64_t prezzo, int codrep = 0, const QString& eanrig = {}) {
    RigaScontrino r;
    r.tiporecord = tipo;
    r.descrizione = descrizione;
    r.quantita = quantita;
    r.prezzo = prezzo;
    r.totrig = formato::arrotondaCentesimi(quantita * double(prezzo));
    r.codrep = codrep;
    r.eanrig = eanrig.leftJustified(13, u' ');
    return r;
}

// An article sale (kind 3) whose code is its description.
inline RigaScontrino articolo(const QString& descrizione, double quantita, std::int64_t prezzo,
                              int codrep = 1) {
    return riga(TipoRecord::rigaArticolo, descrizione, quantita, prezzo, codrep,
                descrizione.left(13));
}

// A closing line (total, tender, change): quantity 1, department 0.
inline RigaScontrino chiusura(const TipoRecord::Etichetta& e, std::int64_t importo) {
    return riga(e.tiporecord, QString::fromUtf8(e.descrizione), 1, importo, 0,
                QString::fromUtf8(e.eanrig));
}

// Receipt 125 of till 1 by CASSIERE, 32 columns, without a card.
inline IstantaneaScontrino scontrino(std::initializer_list<RigaScontrino> righe) {
    IstantaneaScontrino s;
    int bns = 0;
    for (RigaScontrino r : righe) {
        r.bns = ++bns;
        s.righe.push_back(r);
    }
    s.operatore = QStringLiteral("CASSIERE").leftJustified(30, u' ');
    s.nrcassa = 1;
    s.bnumer = 125;
    s.largScontrino = 32;
    s.tessera = QString(13, u' ');
    return s;
}

} // namespace orvella::test
