#pragma once
// The article screens for orvella-screenshot, on the demo installation over
// the archives menu of the supervisor:
//   lis01   vuota (as it opens), criteri (a description and a type chosen)
//   art06   elenco (every article), ricerca (a description searched), reparto
//           (a department searched)
//   art15   nuovo (a new article), modifica (an article of an offer), regalo
//           (a gift with its points)
//   art06b  elenco (every article, for offer 1), ricerca (a code searched)
//   art07   giorno (today's takings), periodo (earlier days typed)

#include <QString>
#include <QStringList>

namespace orvella::screenshot {

QStringList articleSearchVariants();
bool drawArticleSearch(const QString& variant, const QString& file);
QStringList articleListVariants();
bool drawArticleList(const QString& variant, const QString& file);
QStringList articleDetailVariants();
bool drawArticleDetail(const QString& variant, const QString& file);
QStringList offerPickerVariants();
bool drawOfferPicker(const QString& variant, const QString& file);
QStringList articleSalesVariants();
bool drawArticleSales(const QString& variant, const QString& file);

} // namespace orvella::screenshot
