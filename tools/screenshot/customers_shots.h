#pragma once
// The operator screens for orvella-screenshot, on the demo installation over
// the archives menu of the supervisor:
//   ope01  elenco (every operator), ricerca (from a name on)
//   ope02  nuovo (a new operator), and the demo cashier on each of the eight
//          tabs: principale, articoli, clienti, offerte, operatori, reparti,
//          societa, vendita (every tab shown: the cashier is given every
//          group right first)

#include <QString>
#include <QStringList>

namespace orvella::screenshot {

QStringList operatorListVariants();
bool drawOperatorList(const QString& variant, const QString& file);
QStringList operatorDetailVariants();
bool drawOperatorDetail(const QString& variant, const QString& file);

} // namespace orvella::screenshot
