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

#include <QDate>
#include <QString>
#include <QTime>

namespace orvella::format {

QString testoData(const QDate& data);
QString testoOra(const QTime& ora);
QString testoOraDuePunti(const QTime& ora);

} // namespace orvella::format
