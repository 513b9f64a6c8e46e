#include "shell/helpers.h"

#include "platform/system/clock.h"
#include "shell/db/recordset.h"
#include "shell/format/number_text.h"
#include "shell/records/paths.h"

#include <QFileInfo>

namespace orvella {

bool reteCollegata() {
    // An empty name must not count: a lookup of "" would find the current
    // folder's files.
    if (PercorsiCassa.dbRete.trimmed().isEmpty()) {
        return false;
    }
    const QFileInfo file(PercorsiCassa.dbRete);
    return file.isFile() && !file.isHidden();
}

QString descrizioneFiscale(const QString& testo) {
    QString risultato = testo.left(20);
    risultato.replace(u'/', u' ');
    if (risultato.contains(QStringLiteral("totale"), Qt::CaseInsensitive)) {
        risultato = risultato.toUpper();
        risultato.replace(QStringLiteral("TOTALE"), QStringLiteral("TOT."));
    }
    return risultato;
}

QString togliVirgolette(const QString& testo) {
    QString risultato = testo;
    risultato.replace(u'"', u' ');
    return risultato;
}

QString formattaImporto(std::int64_t centesimi) {
    // The "#,###,##0.00" text without its separators and sign: the absolute
    // value in cents, with at least one digit before the two decimals.
    QString cifre = formato::testoImporto(centesimi);
    cifre.remove(u',');
    cifre.remove(u'.');
    cifre.remove(u'-');
    return cifre;
}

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
    return testo.left(2) + u'/' + testo.mid(2, 2) + u'/' + QString::number(orologio::oggi().year());
}

QString lineaTrattini(int numero) {
    return numero > 0 ? QString(numero, u'-') : QString();
}

void contaRecord(db::Recordset& rs, DatiStatoElenco& stato) {
    stato.numRecord = 0;
    if (rs.eof()) {
        return;
    }
    // The count is the set's own COUNT, in 64 bits: a list longer than the
    // original's 16-bit counter is counted whole.
    stato.numRecord = rs.recordCount();
    rs.moveFirst();
}

} // namespace orvella
