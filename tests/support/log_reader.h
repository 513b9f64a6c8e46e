#pragma once
// The program's log (platform/system/log.h) as a test reads it: what the
// maintainer finds there while the operator reads only the short cause.

#include "platform/system/log.h"

#include <QFile>
#include <QString>

namespace orvella::test {

inline QString testoRegistro() {
    QFile file(system::percorsoRegistro());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace orvella::test
