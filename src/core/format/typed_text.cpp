/*
 * Treats typed text as plain characters, with no locale and no number or date parsing.
 */
#include "core/format/typed_text.h"

#include "platform/system/clock.h"

namespace orvella::format {

QString virgolaDecimale(QString& valore) {
    if (!valore.contains(u',') && valore.contains(u'.')) {
        valore.replace(u'.', u',');
    }
    return valore;
}

bool soloCifre(const QString& testo) {
    for (const QChar c : testo) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

QString completaData(const QString& testo) {
    // left and mid give short or empty pieces past the end; digits after the fourth are dropped.
    return testo.left(2) + u'/' + testo.mid(2, 2) + u'/' + QString::number(system::oggi().year());
}

} // namespace orvella::format
