/*
 * Measures text in UTF-16 units and pads it with blanks, so a caller passes variable text through
 * testoStampato first, which leaves one unit for each printed character, and only then asks for
 * the blanks around it.
 */
#include "printing/printed_layout.h"

#include "printing/printer_text.h"

#include <algorithm>

namespace orvella::printing {

QString testoStampato(const QString& testo) {
    const QString pulito = senzaControlli(testo);
    QString stampato;
    stampato.reserve(pulito.size());
    for (qsizetype i = 0; i < pulito.size(); ++i) {
        const QChar c = pulito.at(i);
        // A lone surrogate stays as it is: it already counts as one unit, and inCp1252 makes one
        // "?" of it too.
        if (c.isHighSurrogate() && i + 1 < pulito.size() && pulito.at(i + 1).isLowSurrogate()) {
            ++i;
            stampato.append(u'?');
            continue;
        }
        stampato.append(c);
    }
    return stampato;
}

int spaziCentratura(const QString& testo, int larghezza) {
    const int disponibile = std::max(larghezza, 0);
    // Capping the length at the width gives a longer text a remainder of 0, not a negative margin.
    const int resto = disponibile - int(std::min<qsizetype>(testo.size(), disponibile));
    const int meta = resto / 2;
    // An exact half (an odd remainder) goes to the even neighbour.
    return resto % 2 == 0 || meta % 2 == 0 ? meta : meta + 1;
}

int spaziTra(const QString& sinistra, const QString& destra, int larghezza) {
    return larghezza - int(sinistra.size()) - int(destra.size());
}

QString allineato(const QString& sinistra, const QString& destra, int larghezza) {
    return sinistra + spazi(spaziTra(sinistra, destra, larghezza)) + destra;
}

QString spazi(int n) {
    return QString(std::max(n, 0), u' ');
}

} // namespace orvella::printing
