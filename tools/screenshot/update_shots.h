#pragma once
// The software update aggSW for orvella-screenshot: as it opens, while it
// connects, and stopped by a failure (an installation without the update's
// settings: the connection fails at once).

#include <QString>
#include <QStringList>

namespace orvella::screenshot {

// conferma, connessione, errore.
QStringList updateVariants();
bool drawUpdate(const QString& variant, const QString& file);

} // namespace orvella::screenshot
