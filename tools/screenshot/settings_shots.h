#pragma once
// The settings screen ute01 and the general-data screen info01 for
// orvella-screenshot, on the demo installation with the supervisor logged in
// (the caller makes both).

#include <QString>
#include <QStringList>

namespace orvella::screenshot {

// altri (the tab in front when it opens), generale, comunicazioni.
QStringList tillSettingsVariants();
bool drawTillSettings(const QString& variant, const QString& file);

// info, inserisci (the information rows missing), server, punti, totale, articolo.
QStringList generalDataVariants();
bool drawGeneralData(const QString& variant, const QString& file);

} // namespace orvella::screenshot
