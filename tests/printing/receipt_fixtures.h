#pragma once
// Receipts for the printing tests, written as the journal holds them.

#include "core/format/rounding.h"
#include "core/records/line_kinds.h"
#include "printing/receipt_snapshot.h"

#include <initializer_list>

namespace orvella::test {

using printing::IstantaneaScontrino;
using printing::RigaScontrino;

// A journal line; the amount is quantity x price unless given.
inline RigaScontrino riga(int tipo, const QString& descrizione, double quantita,
                          std::int64_t prezzo, int codrep = 0, const QString& eanrig = {}) {
    RigaScontrino r;
    r.tiporecord = tipo;
    r.descrizione = descrizione;
    r.quantita = quantita;
    r.prezzo = prezzo;
    r.totrig = format::arrotondaCentesimi(quantita * double(prezzo));
    r.codrep = codrep;
    r.eanrig = eanrig.leftJustified(13, u' ');
    return r;
}

// An article sale (kind 3) whose code is its description.
inline RigaScontrino articolo(const QString& descrizione, double quantita, std::int64_t prezzo,
                              int codrep = 1) {
    return riga(records::TipoRecord::rigaArticolo, descrizione, quantita, prezzo, codrep,
                descrizione.left(13));
}

// The same line with another quantity and price (1,50 unless given).
inline RigaScontrino con(RigaScontrino r, double quantita, std::int64_t prezzo = 150) {
    r.quantita = quantita;
    r.prezzo = prezzo;
    r.totrig = format::arrotondaCentesimi(quantita * double(prezzo));
    return r;
}

// A closing line (total, tender, change): quantity 1, department 0.
inline RigaScontrino chiusura(const records::TipoRecord::Etichetta& e, std::int64_t importo) {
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

// The same receipt as number 57 of till 1 by ANNA.
inline IstantaneaScontrino scontrino57(std::initializer_list<RigaScontrino> righe) {
    IstantaneaScontrino s = scontrino(righe);
    s.bnumer = 57;
    s.operatore = QStringLiteral("ANNA");
    return s;
}

// Receipt 57: two waters with their offer, 10 % off, paid 5,00 in notes.
inline IstantaneaScontrino esempio57() {
    using namespace records::TipoRecord;
    return scontrino57({
        articolo("ACQUA NATURALE", 2, 150, 3),
        riga(rigaArticolo, "OFFERTA ACQUA", 0, -50, 3, "ACQUA NATURAL"),
        riga(rigaScontoPerc, "SCONTO 10 %", 1, -25),
        chiusura(totale, 225),
        chiusura(contanti, 500),
        chiusura(resto, 275),
    });
}

// Two pizzas and a redeemed deposit voucher of `buono` cents (its line amount),
// paid exactly in notes and coins; `totale` gets the receipt's total.
inline IstantaneaScontrino scontrinoConBuono(std::int64_t buono, std::int64_t& totale) {
    using namespace records::TipoRecord;
    const RigaScontrino pizza = articolo("PIZZA", 2, 1750, 1);
    const RigaScontrino acconto = riga(rigaAcconto, "BUONO ACCONTO N. 12", 1, buono, 0, "ACC12");
    totale = pizza.totrig + acconto.totrig;
    return scontrino({pizza, acconto, chiusura(records::TipoRecord::totale, totale),
                      chiusura(contanti, totale)});
}

} // namespace orvella::test
