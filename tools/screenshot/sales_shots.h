#pragma once
// The sales screen ven02c for orvella-screenshot: drawn on a demo installation
// of its own, with a few lines rung up, in each of its panels.

#include <QString>
#include <QStringList>

namespace orvella::screenshot {

// home, funzioni, pagamento, totali, tessera, prezzo, info, descPrelievo.
QStringList salesVariants();
bool drawSales(const QString& variant, const QString& file);

} // namespace orvella::screenshot
