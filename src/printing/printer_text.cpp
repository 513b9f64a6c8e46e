/*
 * Turns the till's Unicode text and amounts into what the printer commands carry. Cleaning and
 * encoding are separate steps, and their order matters: inCp1252 passes control characters below
 * 0x80 through unchanged, so senzaControlli has to run before it. taglia comes last, when one byte
 * is one character and a cut cannot split any.
 */
#include "printing/printer_text.h"

#include "core/format/number_text.h"

#include <array>

namespace orvella::printing {
namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 where the code page has no character.
constexpr std::array<char16_t, 32> altaCp1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool controllo(char16_t c) {
    // U+0080 to U+009F are controls in Unicode, while the same values are mostly printable bytes
    // in Windows-1252. The test therefore fits only text not yet encoded: the euro sign is still
    // U+20AC here and is kept.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

char byteCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return char(c);
    }
    for (std::size_t i = 0; i < altaCp1252.size(); ++i) {
        if (altaCp1252[i] != 0 && altaCp1252[i] == c) {
            // The index is the offset from 0x80: U+2026, at index 5, becomes 0x85.
            return char(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QString senzaControlli(const QString& testo) {
    QString pulito;
    pulito.reserve(testo.size());
    for (const QChar c : testo) {
        if (!controllo(c.unicode())) {
            pulito.append(c);
        }
    }
    return pulito;
}

QByteArray inCp1252(const QString& testo) {
    QByteArray byte;
    byte.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c.isHighSurrogate() && i + 1 < testo.size() && testo.at(i + 1).isLowSurrogate()) {
            ++i; // one character outside the code page
            byte.append('?');
            continue;
        }
        byte.append(byteCp1252(c.unicode()));
    }
    return byte;
}

QByteArray taglia(const QByteArray& testo, int larghezza) {
    return larghezza < 0 ? testo : testo.left(larghezza);
}

QString descrizioneFiscale(const QString& testo) {
    // The cut comes before the search, so a "totale" that runs past the twentieth character is not
    // abbreviated.
    QString risultato = testo.left(20);
    risultato.replace(u'/', u' ');
    if (risultato.contains(QStringLiteral("totale"), Qt::CaseInsensitive)) {
        // Upper-casing first lets the case-sensitive replace find any spelling: "Totale cassa"
        // becomes "TOT. CASSA".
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
    QString cifre = format::testoImporto(centesimi);
    cifre.remove(u',');
    cifre.remove(u'.');
    cifre.remove(u'-');
    return cifre;
}

QString lineaTrattini(int numero) {
    return numero > 0 ? QString(numero, u'-') : QString();
}

} // namespace orvella::printing
