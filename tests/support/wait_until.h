#pragma once
// Waits, running the event loop, until a condition holds or the time is up.
// For conditions met by another process or thread; the wait ends as soon as
// the condition holds.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace orvella::test {

template <typename Condizione> bool attendiFinche(Condizione condizione, int millisecondi = 5000) {
    const QDeadlineTimer scadenza(millisecondi);
    while (!condizione()) {
        if (scadenza.hasExpired()) {
            return condizione();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

} // namespace orvella::test
