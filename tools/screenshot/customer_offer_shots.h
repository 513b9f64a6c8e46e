#pragma once
// The customer and offer screens for orvella-screenshot, on the demo
// installation over the archives menu of the supervisor:
//   cli02   tutti (as it opens), attivi
//   cli03   elenco (every customer), ricerca (from a surname on), giu (paged)
//   cli01   nuovo (the next code), modifica (customer 1 with its card)
//   off01   elenco (every offer), ricerca (a word of the description)
//   off02   nuova (as designed), soglia (the demo's 3 for 2 with its beer),
//           percentuale, punti (a loyalty-points offer)

#include <QString>
#include <QStringList>

namespace orvella::screenshot {

QStringList customerFilterVariants();
bool drawCustomerFilter(const QString& variant, const QString& file);
QStringList customerListVariants();
bool drawCustomerList(const QString& variant, const QString& file);
QStringList customerVariants();
bool drawCustomer(const QString& variant, const QString& file);
QStringList offerListVariants();
bool drawOfferList(const QString& variant, const QString& file);
QStringList offerVariants();
bool drawOffer(const QString& variant, const QString& file);

} // namespace orvella::screenshot
