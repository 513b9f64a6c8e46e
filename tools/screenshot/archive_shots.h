#pragma once
// The receipt archive and viewer for orvella-screenshot, on the demo
// installation with a few closed receipts of today and of an earlier closing:
//   ristampa01  oggi (today's receipts), chiusure (earlier closings, every day)
//   ristampa02  scontrino (a receipt with its card holder in the caption)

#include <QString>
#include <QStringList>

namespace orvella::screenshot {

QStringList receiptArchiveVariants();
bool drawReceiptArchive(const QString& variant, const QString& file);
bool drawReceiptViewer(const QString& variant, const QString& file);

} // namespace orvella::screenshot
