/*
 * Gives the built-in version, checks the form of version texts and orders them. confrontaVersioni
 * does not check its input, so texts from outside must pass versioneValida first.
 */
#include "shell/version.h"

#include <QStringList>

#ifndef ORVELLA_VERSION
#error "ORVELLA_VERSION comes from the build (CMakeLists.txt)"
#endif

namespace orvella::shell {

QString versioneProgramma() {
    return QStringLiteral(ORVELLA_VERSION);
}

bool versioneValida(const QString& testo) {
    const QStringList parti = testo.split(QLatin1Char('.'));
    if (parti.size() > 4) {
        return false;
    }
    for (const QString& parte : parti) {
        // An empty text splits into one empty part and is refused here, as is "1..2". Nine digits
        // always fit the qint64 used for comparing.
        if (parte.isEmpty() || parte.size() > 9 ||
            (parte.size() > 1 && parte.front() == QLatin1Char('0'))) {
            return false;
        }
        for (const QChar c : parte) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                return false;
            }
        }
    }
    return true;
}

int confrontaVersioni(const QString& a, const QString& b) {
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        // Numbers, not text, are compared: for "1.10" and "1.9" the second step finds 10 against 9
        // and gives 1.
        const qint64 x = i < pa.size() ? pa[i].toLongLong() : 0;
        const qint64 y = i < pb.size() ? pb[i].toLongLong() : 0;
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

} // namespace orvella::shell
