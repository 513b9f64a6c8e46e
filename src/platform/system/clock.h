#pragma once
// The one clock of the program. Every screen and rule that needs "today" or
// "now" asks here, so that tests can set the time the till believes it is.

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace orvella::system {

// Local date and time, to the second.
QDateTime adesso();
QDate oggi();
QTime oraAttuale();

// For tests and tools: from now on the clock starts from `quando` and runs on
// with real time; `ferma` stops it there. `ripristinaOrologio` goes back to the system
// clock.
void impostaOrologio(const QDateTime& quando, bool ferma = true);
void ripristinaOrologio();

// Called once at the start of a program, before any thread: names the
// system's time zone file in TZ when TZ is not set. Without it the C library
// looks at /etc/localtime again at every local-time conversion that Qt makes
// (a stat of the file each time); the till's zone does not change while it
// runs, and Qt treats this value as the system zone.
void fissaZona();

} // namespace orvella::system
