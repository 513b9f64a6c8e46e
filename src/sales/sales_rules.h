#pragma once
// The rules of funzioni that the sales screen reads when it loads: the
// loyalty-point rule (row 1) and the article discount rules (rows 4 and 5).
//
// A rule is in force from its first to its last day (data_in, data_fi, ISO
// text with or without a time). A bound written as a date only includes the
// whole of that day, so a rule is in force all through its last day; a bound
// with a time is taken to the second. A missing row, or an empty or unreadable
// date, is a rule not in force.

#include "core/db/database.h"

#include <QDateTime>

namespace orvella::sales {

struct RegolaPunti {
    int sogliaPunti = 0;     // euros of receipt total that earn one point; 0 none
    bool puntiDoppi = false; // today's weekday column holds "P" (case counts)
};

// The points rule in force at `adesso`: its threshold rounded to a whole
// number (a half to the even one) and whether today's points are doubled.
RegolaPunti leggiRegolaPunti(db::Database& db, const QDateTime& adesso);

// The article discount rule `codice` (4 percent, 5 amount) is in force on `oggi`.
bool promozioneValida(db::Database& db, int codice, const QDate& oggi);

// `adesso` lies between the two bounds of a rule (see above).
bool nelPeriodo(const QDateTime& adesso, const db::Valore& inizio, const db::Valore& fine);

} // namespace orvella::sales
