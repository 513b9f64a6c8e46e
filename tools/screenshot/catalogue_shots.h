#pragma once
// The catalogue's archive screens for orvella-screenshot, on the demo
// installation over the archives menu of the supervisor:
//   iva01   elenco (every rate), ricerca (from a description on), giu (paged)
//   iva02   nuova (a new rate), modifica (rate 22, its code locked)
//   ali04   giorno (today's takings), periodo (earlier days typed)
//   ali04a  nuovo (the next code proposed), modifica (department 4)

#include <QString>
#include <QStringList>

namespace orvella::screenshot {

QStringList vatListVariants();
bool drawVatList(const QString& variant, const QString& file);
QStringList vatDetailVariants();
bool drawVatDetail(const QString& variant, const QString& file);
QStringList departmentListVariants();
bool drawDepartmentList(const QString& variant, const QString& file);
QStringList departmentDetailVariants();
bool drawDepartmentDetail(const QString& variant, const QString& file);

} // namespace orvella::screenshot
