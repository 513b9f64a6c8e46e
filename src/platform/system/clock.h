#pragma once
// The one clock of the program. Every screen and rule that needs "today" or
// "now" asks here, so that tests can set the time the till believes it is.

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace orvella::orologio {

// Local date and time, to the second.
QDateTime adesso();
QDate oggi();
QTime oraAttuale();

// For tests and tools: from now on the clock starts from `quando` and runs on
// with real time; `ferma` stops it there. `ripristina` goes back to the system
// clock.
void imposta(const QDateTime& quando, bool ferma = true);
void ripristina();

} // namespace orvella::orologio
