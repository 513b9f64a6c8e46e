/*
 * Turns the code box's text into cents and back, and builds the line text of a gift.
 */
#include "sales/sale_engine.h"

#include "core/format/format.h"

#include <QScopeGuard>

namespace orvella::sales {

QString descrizioneRegalo(const QString& desart) {
    // The prefix takes 7 characters, which leaves 23 for desart.
    return (QStringLiteral("REGALO ") + desart).left(30);
}

std::int64_t prezzoReparto(const QString& testo) {
    return format::centesimiDaEuro(format::numeroDecimale(testo.trimmed()));
}

QString testoPrezzoReparto(std::int64_t centesimi) {
    return format::testoDueDecimali(format::euroDaCentesimi(centesimi));
}

} // namespace orvella::sales
