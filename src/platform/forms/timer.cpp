#include "platform/forms/timer.h"

namespace orvella::forms {

Timer::Timer(QObject* parent, const QString& name, int intervalMs)
    : QObject(parent), interval_(intervalMs) {
    setObjectName(name);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
    });
    apply();
}

void Timer::setInterval(int ms) {
    interval_ = qMax(0, ms);
    apply();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    apply();
}

void Timer::apply() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

} // namespace orvella::forms
