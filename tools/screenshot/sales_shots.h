#pragma once
// The sales screen ven02c for orvella-screenshot: opened by VENDITA of the
// home screen (which must be shown, with an operator logged in), with a few
// lines rung up, in each of its panels.

#include <QString>
#include <QStringList>

namespace orvella::screenshot {

// home, funzioni, pagamento, totali, tessera, prezzo, info, descPrelievo.
QStringList salesVariants();
bool drawSales(const QString& variant, const QString& file);

} // namespace orvella::screenshot
