/*
 * Loading and asking both turn a column name into its table position through posizioneDiritto, so
 * they meet at the same slot of consentiti_.
 */
#include "core/records/operator_rights.h"

#include <QDebug>
#include <QStringList>

namespace orvella::records {

int posizioneDiritto(const QString& colonna) {
    static const QStringList nomi = [] {
        QStringList l;
        for (const char* c : colonneDiritti) {
            l.append(QString::fromUtf8(c));
        }
        return l;
    }();
    // Only the searched name is lowered, so names in tabellaDiritti must be lower case to be
    // found; -1 means absent.
    return static_cast<int>(nomi.indexOf(colonna.toLower()));
}

void DatiDirittiOperatore::carica(const QVariantMap& riga) {
    // Cleared first, so a reused holder keeps no right from an earlier row when the new one lacks
    // that column.
    consentiti_.fill(false);
    rigaTrovata_ = true;
    for (auto it = riga.cbegin(); it != riga.cend(); ++it) {
        const int i = posizioneDiritto(it.key());
        if (i >= 0) {
            // The rights are 0 or 1, compared as the text "1"; Null, an empty
            // value or any other number denies.
            consentiti_[static_cast<std::size_t>(i)] = it.value().toString() == u"1";
        }
    }
}

bool DatiDirittiOperatore::consentito(const QString& colonna) const {
    const int i = posizioneDiritto(colonna);
    if (i < 0) {
        qWarning() << "DirittiOperatore: no right column is called" << colonna;
        return false;
    }
    return rigaTrovata_ && consentiti_[static_cast<std::size_t>(i)];
}

} // namespace orvella::records
