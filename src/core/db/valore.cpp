/*
 * Converts numbers, Qt values and text into one of four stored kinds, and reads each kind back in
 * the form the caller asks for. Text read as a number goes through numeroIniziale, and a real
 * wanted as an integer goes through arrotondaIntero, which throws instead of overflowing. Amounts
 * held as reals or text end in centesimiDaEuro, which rounds on decimal digits and not on the
 * binary value. The switches depend on tipo() being the variant's index, so Tipo and the variant's
 * alternatives must stay in the same order.
 */
#include "core/db/valore.h"

#include "core/db/errore.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvella::db {
namespace {

constexpr double massimoEuro = 1e15; // 10^17 cents: well inside int64

// The number a text begins with, as SQLite reads one: leading blanks, a sign,
// digits, a fraction and an exponent; what follows is ignored. No number: 0.
std::variant<std::int64_t, double> numeroIniziale(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) {
        ++i;
    }
    // from_chars accepts a leading "-" but not a "+"; without this skip "+5" would read as 0.
    if (i < t.size() && t[i] == '+') {
        ++i;
    }
    const char* inizio = t.data() + i;
    const char* fine = t.data() + t.size();
    std::int64_t intero = 0;
    auto [dopoIntero, errIntero] = std::from_chars(inizio, fine, intero);
    // "12.5" stops the integer reading at the point, so it is read again as a real instead of
    // being cut to 12. Digits too many for int64 also fall through to the real reading, because
    // errIntero is then set.
    const bool continuaComeReale =
        dopoIntero != fine && (*dopoIntero == '.' || *dopoIntero == 'e' || *dopoIntero == 'E');
    if (errIntero == std::errc() && !continuaComeReale) {
        return intero;
    }
    double reale = 0.0;
    auto [dopoReale, errReale] = std::from_chars(inizio, fine, reale);
    (void)dopoReale;
    if (errReale == std::errc()) {
        return reale;
    }
    // Reached when neither reading succeeds: "abc", the empty text, or a real beyond double's
    // range such as "1e999".
    return std::int64_t{0};
}

std::int64_t arrotondaIntero(double d) {
    // Written as a negated "less than" so that NaN, which fails every comparison, is refused too.
    // The limit sits just under 2^63 (about 9.22e18), so llround's result fits.
    if (!(std::fabs(d) < 9.2e18)) {
        throw Errore(Codice::Uso,
                     "Numero fuori dall'intervallo degli interi: " + std::to_string(d));
    }
    return static_cast<std::int64_t>(std::llround(d));
}

std::string testoReale(double d) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

bool separatoreDataOra(char c) {
    return c == ' ' || c == 'T';
}

} // namespace

Valore::Valore(float v) {
    // The shortest decimal that reads back as this float is what it shows.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    double d = v;
    std::from_chars(buf, r.ptr, d);
    v_ = d;
}

Valore::Valore(const QDate& d) {
    if (d.isValid()) {
        v_ = d.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    }
}

Valore::Valore(const QTime& t) {
    if (t.isValid()) {
        v_ = t.toString(QStringLiteral("HH:mm:ss")).toStdString();
    }
}

Valore::Valore(const QDateTime& dt) {
    if (dt.isValid()) {
        v_ = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    }
}

Valore Valore::daCentesimi(std::int64_t centesimi) {
    // Correctly rounded division: the double nearest to the decimal amount.
    return Valore(static_cast<double>(centesimi) / 100.0);
}

Valore Valore::daVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        return {};
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return Valore(v.toLongLong());
    case QMetaType::Float:
        return Valore(v.toFloat());
    case QMetaType::Double:
        return Valore(v.toDouble());
    case QMetaType::QDate:
        return Valore(v.toDate());
    case QMetaType::QTime:
        return Valore(v.toTime());
    case QMetaType::QDateTime:
        return Valore(v.toDateTime());
    default:
        return Valore(v.toString());
    }
}

std::int64_t Valore::intero() const {
    switch (tipo()) {
    case Tipo::Null:
        return 0;
    case Tipo::Intero:
        return std::get<std::int64_t>(v_);
    case Tipo::Reale:
        return arrotondaIntero(std::get<double>(v_));
    case Tipo::Testo: {
        auto n = numeroIniziale(std::get<std::string>(v_));
        // Whole-number text is returned without passing through a double, so "9007199254740993"
        // keeps its last digit. Text such as "12.5" comes back as a real and is rounded below, to
        // 13.
        if (auto* i = std::get_if<std::int64_t>(&n)) {
            return *i;
        }
        return arrotondaIntero(std::get<double>(n));
    }
    }
    return 0;
}

double Valore::reale() const {
    switch (tipo()) {
    case Tipo::Null:
        return 0.0;
    case Tipo::Intero:
        return static_cast<double>(std::get<std::int64_t>(v_));
    case Tipo::Reale:
        return std::get<double>(v_);
    case Tipo::Testo: {
        auto n = numeroIniziale(std::get<std::string>(v_));
        if (auto* i = std::get_if<std::int64_t>(&n)) {
            return static_cast<double>(*i);
        }
        return std::get<double>(n);
    }
    }
    return 0.0;
}

std::string Valore::testoUtf8() const {
    switch (tipo()) {
    case Tipo::Null:
        return {};
    case Tipo::Intero:
        return std::to_string(std::get<std::int64_t>(v_));
    case Tipo::Reale:
        return testoReale(std::get<double>(v_));
    case Tipo::Testo:
        return std::get<std::string>(v_);
    }
    return {};
}

QString Valore::testo() const {
    if (const std::string* s = seTesto()) {
        return QString::fromUtf8(s->data(), static_cast<qsizetype>(s->size()));
    }
    return QString::fromStdString(testoUtf8());
}

std::int64_t Valore::centesimi() const {
    switch (tipo()) {
    case Tipo::Null:
        return 0;
    case Tipo::Intero: {
        const std::int64_t euro = std::get<std::int64_t>(v_);
        // The range is checked before the multiplication, which could otherwise overflow int64.
        if (euro >= massimoEuro || euro <= -massimoEuro) {
            throw Errore(Codice::Uso, "Importo fuori intervallo: " + std::to_string(euro));
        }
        return euro * 100;
    }
    case Tipo::Reale:
    case Tipo::Testo:
        // Text counts only up to the first character that cannot continue a number with a decimal
        // point: "7.50" gives 750 cents, but "7,50" stops at the comma and gives 700.
        return centesimiDaEuro(reale());
    }
    return 0;
}

std::int64_t centesimiDaEuro(double euro) {
    if (!std::isfinite(euro) || std::fabs(euro) >= massimoEuro) {
        throw Errore(Codice::Uso, "Importo fuori intervallo: " + testoReale(euro));
    }
    // Keeps the fixed form below within its buffer, since 1e-300 would need some 300 characters.
    // Nothing this small could round up to a cent.
    if (std::fabs(euro) < 1e-6) {
        return 0;
    }
    // The shortest fixed form is the decimal that was stored: 1.005 reads
    // "1.005" although the double is a little below it.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, euro, std::chars_format::fixed);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const bool negativo = s.front() == '-';
    if (negativo) {
        s.remove_prefix(1);
    }
    const std::size_t punto = s.find('.');
    const std::string_view interi = s.substr(0, punto);
    const std::string_view decimali =
        punto == std::string_view::npos ? std::string_view() : s.substr(punto + 1);
    std::int64_t centesimi = 0;
    for (char c : interi) {
        centesimi = centesimi * 10 + (c - '0');
    }
    // Appends exactly two decimals, with 0 for a missing one: 12.5 goes 12, 125, 1250, and 3 goes
    // 3, 30, 300.
    for (std::size_t i = 0; i < 2; ++i) {
        centesimi = centesimi * 10 + (i < decimali.size() ? decimali[i] - '0' : 0);
    }
    // The third decimal alone decides, since later digits cannot change which side of the half the
    // amount is on. The sign is put back only afterwards, so -2.345 goes 234, 235, -235.
    if (decimali.size() > 2 && decimali[2] >= '5') {
        ++centesimi; // half a cent or more: away from zero
    }
    return negativo ? -centesimi : centesimi;
}

QDate Valore::data() const {
    const std::string* s = seTesto();
    // A longer text must have a blank or "T" right after the day, so "2026-03-145" is refused.
    // What follows that separator is not checked here; dataOra() leaves it to ora().
    if (!s || s->size() < 10 || (s->size() > 10 && !separatoreDataOra((*s)[10]))) {
        return {};
    }
    return QDate::fromString(QString::fromLatin1(s->data(), 10), QStringLiteral("yyyy-MM-dd"));
}

QTime Valore::ora() const {
    const std::string* s = seTesto();
    if (!s) {
        return {};
    }
    std::string_view t(*s);
    // Takes the eight characters after the separator and ignores the rest: "2026-03-14
    // 08:30:15.250" gives 08:30:15. Otherwise only a bare eight-character time is accepted, so a
    // date alone has no time.
    if (t.size() >= 19 && separatoreDataOra(t[10])) {
        t = t.substr(11, 8);
    } else if (t.size() != 8) {
        return {};
    }
    return QTime::fromString(QString::fromLatin1(t.data(), 8), QStringLiteral("HH:mm:ss"));
}

QDateTime Valore::dataOra() const {
    const QDate d = data();
    if (!d.isValid()) {
        return {};
    }
    // Not null here: data() gives a valid date only for text.
    const std::string* s = seTesto();
    if (s->size() == 10) {
        return QDateTime(d, QTime(0, 0));
    }
    // A date followed by a bad time, such as "2026-03-14 25:00:00", makes the whole result invalid
    // and does not fall back to midnight.
    const QTime t = ora();
    return t.isValid() ? QDateTime(d, t) : QDateTime();
}

QVariant Valore::variant() const {
    switch (tipo()) {
    case Tipo::Null:
        return {};
    case Tipo::Intero:
        return QVariant(static_cast<qlonglong>(std::get<std::int64_t>(v_)));
    case Tipo::Reale:
        return QVariant(std::get<double>(v_));
    case Tipo::Testo:
        return QVariant(testo());
    }
    return {};
}

QString likeLetterale(const QString& testo) {
    QString uscita;
    uscita.reserve(testo.size() + 4);
    for (QChar c : testo) {
        // The backslash needs escaping as well, or a typed one would act on the character after
        // it. Each character is looked at once, so added backslashes are not doubled: "50%"
        // becomes "50\%".
        if (c == u'\\' || c == u'%' || c == u'_') {
            uscita += u'\\';
        }
        uscita += c;
    }
    return uscita;
}

} // namespace orvella::db
