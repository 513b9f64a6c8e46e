/*
 * Writes dates and times with fixed patterns and reads typed ones back in two steps: a regular
 * expression settles the shape, then the numbers are checked for range. Text that fails either
 * step gives no value.
 */
#include "core/format/date_text.h"

#include <QRegularExpression>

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

std::optional<QDate> dataDaTesto(const QString& testo) {
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})$"));
    const QRegularExpressionMatch m = forma.match(testo.trimmed());
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    int anno = m.captured(4).toInt();
    // Tests the number of digits, not the value, so "0026" stays year 26 while "26" becomes 2026.
    if (m.captured(4).size() == 2) {
        anno += anno < 30 ? 2000 : 1900;
    }
    const QDate data(anno, m.captured(3).toInt(), m.captured(1).toInt());
    // The pattern lets through "31/02/2026" or "99/99/2026"; the calendar check refuses them here.
    if (!data.isValid()) {
        return std::nullopt;
    }
    return data;
}

std::optional<QTime> oraDaTesto(const QString& testo) {
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{1,2})([:.])(\\d{1,2})(?:\\2(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = forma.match(testo.trimmed());
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    const int ore = m.captured(1).toInt();
    const int minuti = m.captured(3).toInt();
    const int secondi = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    if (ore > 23 || minuti > 59 || secondi > 59) {
        return std::nullopt;
    }
    return QTime(ore, minuti, secondi);
}

QString completaData(const QString& testo, int anno) {
    // Only the length is checked: "ab12" becomes "ab/12/" plus the year, which dataDaTesto then
    // refuses.
    if (testo.size() != 4) {
        return testo;
    }
    return testo.left(2) + u'/' + testo.mid(2, 2) + u'/' + QString::number(anno);
}

} // namespace orvella::format
