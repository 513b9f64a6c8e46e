#pragma once
// The timer: onTimer comes every `interval` milliseconds while it is enabled;
// an interval of 0 stops it.

#include "platform/forms/guard.h"

#include <QObject>
#include <QTimer>

namespace orvella::forms {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, const QString& name, int intervalMs = 0);

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);

    Evento<> onTimer;

private:
    void apply();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace orvella::forms
