#include "core/format/date_text.h"

namespace orvella::format {

// QDate and QTime write these patterns with ASCII digits in every locale.

QString testoData(const QDate& data) {
    return data.isValid() ? data.toString(u"dd/MM/yyyy") : QString();
}

QString testoOra(const QTime& ora) {
    return ora.isValid() ? ora.toString(u"HH.mm.ss") : QString();
}

QString testoOraDuePunti(const QTime& ora) {
    return ora.isValid() ? ora.toString(u"HH:mm:ss") : QString();
}

} // namespace orvella::format
