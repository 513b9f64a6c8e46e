#include "core/format/number_parse.h"

#include "core/format/number_text.h"

#include <algorithm>

namespace orvella::format {
namespace {

bool cifra(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A number in the Italian form, taken apart.
struct NumeroItaliano {
    bool negativo = false;
    QString interi;   // digits only, the thousands points taken out
    QString decimali; // digits after the comma
    bool virgola = false;
};

std::optional<NumeroItaliano> scomponi(const QString& testo) {
    const QString t = testo.trimmed();
    NumeroItaliano n;
    qsizetype i = 0;
    if (i < t.size() && t.at(i) == u'-') {
        n.negativo = true;
        ++i;
    }
    // Whole part: plain digits, or 1 to 3 digits followed by groups ".ddd".
    qsizetype gruppo = 0;
    bool puntato = false;
    for (; i < t.size() && t.at(i) != u','; ++i) {
        const QChar c = t.at(i);
        if (cifra(c)) {
            n.interi.append(c);
            ++gruppo;
        } else if (c == u'.' && gruppo > 0 && (puntato ? gruppo == 3 : gruppo <= 3)) {
            puntato = true;
            gruppo = 0;
        } else {
            return std::nullopt;
        }
    }
    if (puntato && gruppo != 3) {
        return std::nullopt;
    }
    if (i < t.size()) { // the comma
        n.virgola = true;
        for (++i; i < t.size(); ++i) {
            if (!cifra(t.at(i))) {
                return std::nullopt;
            }
            n.decimali.append(t.at(i));
        }
    }
    if (n.interi.isEmpty() && n.decimali.isEmpty()) {
        return std::nullopt;
    }
    return n;
}

// The whole part's value; refused beyond 15 digits, far more than any amount
// of the till and safe from overflow in cents.
std::optional<std::int64_t> interi(const NumeroItaliano& n) {
    QString cifre = n.interi;
    while (cifre.size() > 1 && cifre.startsWith(u'0')) {
        cifre.remove(0, 1);
    }
    if (cifre.size() > 15) {
        return std::nullopt;
    }
    return cifre.toLongLong(); // an empty whole part (",5") reads 0
}

// The number as whole cents: the third decimal rounds the cent, a half away
// from zero.
std::optional<std::int64_t> centesimi(const NumeroItaliano& n) {
    const auto unita = interi(n);
    if (!unita) {
        return std::nullopt;
    }
    const QString decimali = n.decimali.leftJustified(3, u'0');
    std::int64_t valore = *unita * 100 + decimali.left(2).toLongLong();
    if (decimali.at(2) >= u'5') {
        ++valore;
    }
    return n.negativo ? -valore : valore;
}

} // namespace

double numeroIniziale(const QString& testo) {
    qsizetype i = 0;
    while (i < testo.size() && (testo.at(i) == u' ' || testo.at(i) == u'\t')) {
        ++i;
    }
    QString numero;
    if (i < testo.size() && (testo.at(i) == u'-' || testo.at(i) == u'+')) {
        numero.append(testo.at(i++));
    }
    bool punto = false;
    for (; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (cifra(c)) {
            numero.append(c);
        } else if (c == u'.' && !punto) {
            punto = true;
            numero.append(c);
        } else {
            break;
        }
    }
    bool letto = false;
    const double valore = numero.toDouble(&letto); // QString reads "." whatever the locale
    return letto ? valore : 0.0;
}

std::optional<double> numeroItaliano(const QString& testo) {
    const auto n = scomponi(testo);
    if (!n) {
        return std::nullopt;
    }
    QString semplice = n->interi.isEmpty() ? QStringLiteral("0") : n->interi;
    if (!n->decimali.isEmpty()) {
        semplice += u'.' + n->decimali;
    }
    const double valore = semplice.toDouble();
    return n->negativo ? -valore : valore;
}

std::optional<std::int64_t> importoItaliano(const QString& testo) {
    const auto n = scomponi(testo);
    return n ? centesimi(*n) : std::nullopt;
}

std::optional<std::int64_t> centesimiInEuro(const QString& testo) {
    const auto n = scomponi(testo);
    if (!n) {
        return std::nullopt;
    }
    if (n->virgola) {
        return centesimi(*n);
    }
    const auto valore = interi(*n); // typed without a comma: already cents
    if (!valore) {
        return std::nullopt;
    }
    return n->negativo ? -*valore : *valore;
}

double numeroDecimale(const QString& testo) {
    return numeroIniziale(testo.contains(u',') ? numeroSql(testo) : testo);
}

std::optional<int> codiceIntero(const QString& testo, int minimo, int massimo) {
    const QString t = testo.trimmed();
    if (t.isEmpty() || t.size() > 5 || !std::all_of(t.begin(), t.end(), cifra)) {
        return std::nullopt;
    }
    const int codice = t.toInt();
    if (codice < minimo || codice > massimo) {
        return std::nullopt;
    }
    return codice;
}

} // namespace orvella::format
