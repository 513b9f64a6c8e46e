#pragma once
// Reading numbers typed into the till's boxes.
//
// numeroIniziale, the leading number: the number at the start of the text,
// with "." as the decimal point, read up to the first character that cannot
// continue it (a blank ends it too); leading blanks are skipped and a text
// with no leading number gives 0. There is no exponent form.
//   "1,5" -> 1   "12a" -> 12   "2.5" -> 2.5   "-3" -> -3   "abc" -> 0   "" -> 0
//
// numeroItaliano, the amount: the whole text (leading and trailing blanks
// aside) as a number in the Italian form: an optional "-", digits with "." in
// groups of three between thousands, then optionally "," and the decimals.
// Anything else is refused (no value):
//   "7,50" -> 7.5   "1.234,50" -> 1234.5   "1.234" -> 1234   ",5" -> 0.5   "7," -> 7
//   refused: "1,2,3"  "12a"  "7,5a"  "12.34"  "1.2,5"  "" (nothing to read)
//
// importoItaliano: the same reading of an amount in euro, in whole cents (a
// third decimal rounds, an exact half away from zero): "7,5" -> 750.
//
// centesimiInEuro, the cents rule for amounts typed without a decimal comma
// (payments, department keys, value discounts, drawer documents): without ","
// the number is in cents, with "," it is in euro. Refused as numeroItaliano.
//   "750" -> 750 (7,50)   "5" -> 5 (0,05)   "7,5" -> 750   "7,50" -> 750
//   "1.234" -> 1234 (12,34)
//
// numeroDecimale, the reading of a number box of the archive screens: a text
// holding "," has the comma as decimal mark and points between thousands,
// otherwise "." is the decimal point; the leading number counts, 0 for none.
//   "1.250,00" -> 1250   "2,5" -> 2.5   "2.5" -> 2.5   "x" -> 0
//
// codiceIntero, the key of an archive record typed in its box (a department,
// an operator): 1 to 5 digits, blanks around them aside, read as a whole
// number from `minimo` to `massimo`; anything else is refused.
//   (1, 32767): " 42 " -> 42   "032767" refused   "1.5" "-1" "12a" "" refused

#include <QString>
#include <cstdint>
#include <optional>

namespace orvella::format {

double numeroIniziale(const QString& testo);
std::optional<double> numeroItaliano(const QString& testo);
std::optional<std::int64_t> importoItaliano(const QString& testo);
std::optional<std::int64_t> centesimiInEuro(const QString& testo);
double numeroDecimale(const QString& testo);
std::optional<int> codiceIntero(const QString& testo, int minimo, int massimo);

} // namespace orvella::format
