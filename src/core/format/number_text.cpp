#include "core/format/number_text.h"

#include "core/format/rounding.h"

#include <charconv>
#include <cmath>

namespace orvella::format {
namespace {

// The digits of `valore`, without sign.
QString cifre(std::int64_t valore) {
    const auto assoluto =
        valore < 0 ? 0 - static_cast<std::uint64_t>(valore) : static_cast<std::uint64_t>(valore);
    return QString::number(assoluto);
}

// Digits with a point between thousands: 1234567 -> 1.234.567.
QString raggruppa(const QString& cifre) {
    QString gruppi;
    const qsizetype n = cifre.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            gruppi.append(u'.');
        }
        gruppi.append(cifre.at(i));
    }
    return gruppi;
}

// Whole units and two decimals of a value in hundredths.
QString dueDecimali(std::int64_t centesimi, bool raggruppato) {
    const QString tutte = cifre(centesimi).rightJustified(3, u'0');
    const QString interi = tutte.left(tutte.size() - 2);
    return (centesimi < 0 ? QStringLiteral("-") : QString()) +
           (raggruppato ? raggruppa(interi) : interi) + u',' + tutte.right(2);
}

// The shortest plain decimal text of `valore` (15 significant digits at
// most, no exponent, no trailing zeros) with `separatore` as decimal mark.
QString breve(double valore, char16_t separatore) {
    if (!std::isfinite(valore)) {
        return QStringLiteral("0");
    }
    char testo[64];
    auto scritto =
        std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::general, 15);
    double pulito = valore;
    std::from_chars(testo, scritto.ptr, pulito);
    if (pulito == 0) {
        return QStringLiteral("0"); // also for -0
    }
    scritto = std::to_chars(testo, testo + sizeof testo, pulito, std::chars_format::fixed);
    QString risultato = scritto.ec == std::errc()
                            ? QString::fromLatin1(testo, scritto.ptr - testo)
                            : QString::number(pulito, 'f', 20); // far beyond any till value
    risultato.replace(u'.', separatore);
    return risultato;
}

} // namespace

QString testoImporto(std::int64_t centesimi) {
    return dueDecimali(centesimi, true);
}

QString testoImportoADestra(std::int64_t centesimi, int larghezza) {
    return testoImporto(centesimi).rightJustified(larghezza, u' ');
}

QString testoIntero(double valore) {
    const std::int64_t intero = arrotonda(valore);
    return (intero < 0 ? QStringLiteral("-") : QString()) + raggruppa(cifre(intero));
}

QString testoDueDecimali(double valore) {
    return dueDecimali(arrotonda(valore * 100.0), false);
}

QString testoQuantita(double quantita) {
    return breve(quantita, u',');
}

QString numeroSql(double valore) {
    return breve(valore, u'.');
}

QString numeroSql(const QString& testo) {
    QString risultato = testo;
    risultato.remove(u'.');
    risultato.replace(u',', u'.');
    return risultato;
}

} // namespace orvella::format
