/*
 * Encodes the variable parts of a record, so that a number or a text brings in no separator or
 * line end of its own. The helpers at the end only build number strings; numero filters them when
 * they are appended.
 */
#include "printing/axon/axon_records.h"

#include "core/format/number_text.h"
#include "printing/printer_text.h"

#include <algorithm>

namespace orvella::printing::axon {

Record& Record::numero(const QString& numero) {
    for (const QChar c : numero) {
        // Other characters are dropped, not refused: "1/2" becomes "12".
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'-') {
            byte_.append(char(c.unicode()));
        }
    }
    return *this;
}

Record& Record::testo(const QString& testo, int larghezza) {
    QString pulito = senzaControlli(testo);
    pulito.replace(u'/', u' ');
    // Cut after the conversion, so the width counts Windows-1252 bytes.
    byte_.append(taglia(inCp1252(pulito), larghezza));
    return *this;
}

Record& Record::descrizione(const QString& t, int larghezza) {
    // A width of 16 stays 16, one of 30 becomes 20.
    return testo(descrizioneFiscale(senzaControlli(t)), std::min(larghezza, 20));
}

QString invertiSegni(double valore) {
    return format::numeroSql(valore);
}

QString invertiSegni(const QString& testo) {
    return format::numeroSql(testo);
}

QString dueDecimali(std::int64_t centesimi) {
    // 123450 cents become "1.234,50" and then "1234.50".
    return format::numeroSql(format::testoImporto(centesimi));
}

QString decimale(std::int64_t centesimi) {
    return format::numeroSql(double(centesimi) / 100.0);
}

} // namespace orvella::printing::axon
