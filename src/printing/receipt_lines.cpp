/*
 * Walks a receipt's lines once, in order, and turns those of a sale kind into printer operations.
 * A running map of what is still held as sold decides between void and return, so the result
 * depends on line order. The entries point into the snapshot's own lines, so the snapshot must
 * outlive them.
 */
#include "printing/receipt_lines.h"

#include "core/records/line_kinds.h"

#include <cmath>
#include <map>
#include <tuple>

namespace orvella::printing {
namespace {

// Quantities in millionths, so that sums of weighed quantities compare exactly.
std::int64_t milionesimi(double quantita) {
    // 0.1 and 0.2 become 100000 and 200000, whose sum equals the 300000 of 0.3; the sum of the
    // doubles would not.
    return std::llround(quantita * 1e6);
}

using ChiaveArticolo = std::tuple<int, QString, std::int64_t>; // kind, code, price

} // namespace

bool tipoDiVendita(int tiporecord) {
    using namespace records::TipoRecord;
    return tiporecord == rigaReparto || tiporecord == rigaArticolo ||
           tiporecord == rigaScontoPercArt || tiporecord == rigaScontoValoreArt ||
           tiporecord == rigaAcconto;
}

std::vector<RigaVendita> passaggioVendite(const IstantaneaScontrino& scontrino) {
    std::vector<RigaVendita> righe;
    std::map<ChiaveArticolo, std::int64_t> venduti; // what the sales so far still hold
    for (const RigaScontrino& riga : scontrino.righe) {
        if (!tipoDiVendita(riga.tiporecord)) {
            continue;
        }
        // Judged by the sign of totrig before the price rules apply, and kept out of the map: -500
        // gives a discount of 500.
        if (riga.tiporecord == records::TipoRecord::rigaAcconto) {
            righe.push_back(riga.totrig >= 0
                                ? RigaVendita{&riga, FormaRiga::Vendita, riga.totrig, 1}
                                : RigaVendita{&riga, FormaRiga::Sconto, -riga.totrig, 1});
            continue;
        }
        const ChiaveArticolo chiave{riga.tiporecord, riga.eanrig.trimmed(), riga.prezzo};
        if (riga.prezzo >= 0 && riga.quantita > 0) {
            venduti[chiave] += milionesimi(riga.quantita);
            righe.push_back({&riga, FormaRiga::Vendita, riga.prezzo, riga.quantita});
        } else if (riga.prezzo > 0) {
            const std::int64_t resa = -milionesimi(riga.quantita);
            const auto venduto = venduti.find(chiave);
            // The whole quantity must be covered: after 3 sold, taking back 2 is a void and leaves
            // 1; taking back 2 more is a return, and the 1 stays.
            const bool storno =
                venduto != venduti.end() && venduto->second > 0 && venduto->second >= resa;
            if (storno) {
                venduto->second -= resa;
            }
            righe.push_back(
                {&riga, storno ? FormaRiga::Storno : FormaRiga::Reso, riga.prezzo, riga.quantita});
        } else {
            // The price here is zero or negative, so the negation keeps importo at zero or above.
            righe.push_back({&riga, FormaRiga::Sconto, -riga.prezzo, riga.quantita});
        }
    }
    return righe;
}

} // namespace orvella::printing
