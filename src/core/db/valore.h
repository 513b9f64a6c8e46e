#pragma once
// A database value: Null, integer, real or text, as SQLite stores them, with
// the conversions the screens need. Text is held as UTF-8.
//
// Conversions (none of them throws for Null):
//   intero()   Null -> 0; real -> nearest integer, halves away from zero;
//              text -> its leading number ("12abc" -> 12, "abc" -> 0)
//   reale()    Null -> 0.0; text -> its leading number
//   testo()    Null -> ""; numbers in their shortest form ("3", "2.5")
//   centesimi() an amount column (REAL euro) as whole cents, rounded half away
//              from zero on the decimal value that was stored: 0.1 + 0.2 -> 30,
//              1.005 -> 101, -0.125 -> -13. Null -> 0.
//   data(), ora(), dataOra()  ISO text "YYYY-MM-DD", "HH:MM:SS" or both joined
//              by a blank; anything else (Null included) gives an invalid value.
//
// Building one: Valore(42), Valore(2.5), Valore("testo"), Valore('S') -> "S",
// Valore(QString),
// Valore(QDate) -> "YYYY-MM-DD", Valore(QTime) -> "HH:MM:SS",
// Valore(QDateTime) -> "YYYY-MM-DD HH:MM:SS" (an invalid date or time gives
// Null), Valore() or Valore(nullptr) -> Null, Valore::daCentesimi(1250) -> 12.5.
// A float (the journal's single-precision amounts and quantities) is stored as
// the decimal it shows: 1.1f becomes 1.1, not 1.100000023841858.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvella::db {

class Valore {
public:
    enum class Tipo { Null, Intero, Reale, Testo };

    Valore() = default;
    Valore(std::nullptr_t) {}
    template <std::integral T>
    requires(!std::same_as<T, char>) Valore(T v) : v_(static_cast<std::int64_t>(v)) {}
    // A char is a one-character text, as the flags are ('P' -> "P").
    Valore(char c) : v_(std::string(1, c)) {}
    Valore(double v) : v_(v) {}
    Valore(float v);
    Valore(const char* s) {
        if (s) {
            v_ = std::string(s);
        }
    }
    Valore(std::string s) : v_(std::move(s)) {}
    Valore(std::string_view s) : v_(std::string(s)) {}
    Valore(const QString& s) : v_(s.toStdString()) {}
    Valore(const QDate& d);
    Valore(const QTime& t);
    Valore(const QDateTime& dt);

    // An amount in whole cents, as the REAL euro value the amount columns hold.
    static Valore daCentesimi(std::int64_t centesimi);
    // From a Qt value: an invalid or null QVariant gives Null; integers, reals,
    // booleans (0/1), dates and times keep their kind; anything else is text.
    static Valore daVariant(const QVariant& v);

    Tipo tipo() const { return static_cast<Tipo>(v_.index()); }
    bool isNull() const { return v_.index() == 0; }

    std::int64_t intero() const;
    double reale() const;
    QString testo() const;
    std::string testoUtf8() const;
    std::int64_t centesimi() const;
    QDate data() const;
    QTime ora() const;
    QDateTime dataOra() const;
    // Null -> invalid QVariant; integer -> qlonglong; real -> double; text -> QString.
    QVariant variant() const;

    // The stored text itself (nullptr when the value is not text).
    const std::string* seTesto() const { return std::get_if<std::string>(&v_); }

    bool operator==(const Valore&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> v_;
};

// The values of the positional "?" of a statement, in order.
using Parametri = std::vector<Valore>;

// Whole cents of a euro amount, rounded half away from zero on the value's
// shortest decimal form (the decimal that was stored). Throws Errore (Uso) for
// a value out of range (beyond about 90 thousand billion euro) or not finite.
std::int64_t centesimiDaEuro(double euro);

// Text typed by a user, ready to sit inside a LIKE pattern and match literally:
// "\" , "%" and "_" get a "\" before them. The statement must say ESCAPE '\':
//   "desart LIKE ? ESCAPE '\\'"  with  "%" + likeLetterale(typed) + "%"
// The pattern is a bound parameter like every typed value. ("*", "[", quotes
// have no special meaning in SQLite's LIKE and need nothing.)
QString likeLetterale(const QString& testo);

} // namespace orvella::db
