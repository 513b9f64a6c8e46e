/*
 * Draws the operator list and the operator card from the archives menu. Both drawers reach the
 * list by clicking the menu's operator button, so mainA has to be up beforehand, and
 * drawOperatorDetail goes on from the list to the card through its buttons. The list's extra
 * operators are written to the database before the list opens, while the card's drawer works
 * without them.
 */
#include "customers_shots.h"

#include "capture.h"
#include "core/db/database.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "screens/customers/operator_detail_screen.h"
#include "screens/customers/operator_list_screen.h"
#include "screens/shell/archives_menu.h"

namespace orvella::screenshot {

namespace {

// The order is that of the tabs on ope02: a name's position here is the tab number, and the same
// names follow "nuovo" as variants.
const QStringList schede = {QStringLiteral("principale"), QStringLiteral("articoli"),
                            QStringLiteral("clienti"),    QStringLiteral("offerte"),
                            QStringLiteral("operatori"),  QStringLiteral("reparti"),
                            QStringLiteral("societa"),    QStringLiteral("vendita")};

// A few more operators, so that the list has something to show.
void operatori() {
    // OR IGNORE lets this run again on the same database: rows whose codes are already there stay
    // as they are.
    auto db = db::Database::apri(records::PercorsiCassa.dbDati);
    db->exec(
        "INSERT OR IGNORE INTO commessi (codcommesso, dsccommesso, archivi, vendita, test_cassa) "
        "VALUES (3, 'MARIA ROSSI', 1, 1, 0), (4, 'LUCA BIANCHI', 0, 1, 1), "
        "(5, 'GIO'' \"IL BARISTA\"', 0, 0, 0)");
}

ope01& lista() {
    forms::schermo<mainA>().operatori->click();
    return forms::schermo<ope01>();
}

} // namespace

QStringList operatorListVariants() {
    return {QStringLiteral("elenco"), QStringLiteral("ricerca")};
}

bool drawOperatorList(const QString& variant, const QString& file) {
    operatori();
    ope01& l = lista();
    if (variant == QLatin1String("ricerca"))
        l.casella("ricw")->setText(QStringLiteral("L"));
    return save(&l, file);
}

QStringList operatorDetailVariants() {
    return QStringList{QStringLiteral("nuovo")} + schede;
}

bool drawOperatorDetail(const QString& variant, const QString& file) {
    ope01& l = lista();
    if (variant == QLatin1String("nuovo")) {
        l.tasto(QStringLiteral("Command1"))->click();
        return save(&forms::schermo<ope02>(), file);
    }
    l.flex1->onClick(2); // the demo cashier
    l.tasto(QStringLiteral("Command3"))->click();
    ope02& d = forms::schermo<ope02>();
    for (const char* gruppo : {"archivi", "articoli", "clienti", "offerte", "operatori", "reparti",
                               "società", "vendita"})
        d.casellaDi(QString::fromUtf8(gruppo))->setValue(1);
    // "clienti" is at position 2, so tab 2 comes to the front.
    d.tab1->setTab(int(schede.indexOf(variant)));
    return save(&d, file);
}

} // namespace orvella::screenshot
