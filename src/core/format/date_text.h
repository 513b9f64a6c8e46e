#pragma once
// Dates and times as the till writes them, whatever the system's locale:
//
//   testoData(13 August 2026)   "13/08/2026"  "dd/mm/yyyy", also the short date
//                                             of captions and lists
//   testoOra(09:05:03)          "09.05.03"    "hh.nn.ss": the clocks, lists,
//                                             the general-data screen
//   testoOraDuePunti(09:05:03)  "09:05:03"    "hh:nn:ss": the offer editor
//
// An invalid (Null) date or time gives the empty text.
//
// Reading a date typed by the operator, day before month, whatever the
// system's locale (dataDaTesto): day, month and year as numbers separated by
// "/", "-" or "." (the same separator twice), blanks around the whole text
// ignored; the year of four digits, or of two (00 to 29 are 2000 to 2029, 30
// to 99 are 1930 to 1999). A day or month of one digit is allowed.
//   "14/03/2026" -> 14 March 2026   "5-3-26" -> 5 March 2026
//   refused: "31/02/2026" (no such day)  "14/03" (no year)  "2026/03/14"
//            "14/03/2026x"  "" (nothing to read)
// Reading a time of day typed by the operator (oraDaTesto): hours and
// minutes, and optionally seconds, as numbers of one or two digits separated
// by ":" or "." (the same separator each time), blanks around the whole text
// ignored; hours 0 to 23, minutes and seconds 0 to 59.
//   "8:30" -> 08:30:00   "08.30.15" -> 08:30:15   "23:59:59" -> 23:59:59
//   refused: "25:00:00"  "12:60:00"  "hh:mm:ss"  "8"  "8:30:"  "" (nothing to read)
// completaData: a text of exactly four characters, day and month ("1403"),
// becomes "14/03/" followed by the year given; any other text is returned as
// it is.

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace orvella::format {

QString testoData(const QDate& data);
QString testoOra(const QTime& ora);
QString testoOraDuePunti(const QTime& ora);

std::optional<QDate> dataDaTesto(const QString& testo);
std::optional<QTime> oraDaTesto(const QString& testo);
QString completaData(const QString& testo, int anno);

} // namespace orvella::format
