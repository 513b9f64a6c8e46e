#pragma once
// Small tests and fixes of typed text that several screens share.
//
//   virgolaDecimale(valore)     a text with "." and no "," gets every "." made
//                               ","; otherwise unchanged; the result is also
//                               written back: "3.5" -> "3,5", "1.234,5" stays
//   soloCifre(t)                every character is "0" to "9"; "" is true
//   completaData(t)             day and month typed as four digits completed
//                               with slashes and the current year (the till's
//                               clock): "1205" -> "12/05/2026"; nothing is
//                               checked: "12" -> "12//2026"

#include <QString>

namespace orvella::format {

QString virgolaDecimale(QString& valore);
bool soloCifre(const QString& testo);
QString completaData(const QString& testo);

} // namespace orvella::format
