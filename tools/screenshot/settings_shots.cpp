/*
 * Draws the till settings and the general data, each variant being a tab or a button of its
 * screen. The position of a variant in its list decides what is selected, so the lists and the
 * selections below must change together. An unknown variant is refused before a screen is opened.
 */
#include "settings_shots.h"

#include "capture.h"
#include "core/db/database.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "screens/settings/general_data_screen.h"
#include "screens/settings/till_settings_screen.h"

namespace orvella::screenshot {

QStringList tillSettingsVariants() {
    return {QStringLiteral("altri"), QStringLiteral("generale"), QStringLiteral("comunicazioni")};
}

bool drawTillSettings(const QString& variant, const QString& file) {
    // A position in the variant list, not a tab number: "altri" is 0 but tab 1, "generale" is 1
    // but tab 0.
    const int tab = tillSettingsVariants().indexOf(variant);
    if (tab < 0)
        return false;
    ute01& screen = forms::schermo<ute01>();
    screen.show();
    // The tabs in their order: Generale, Altri Dati, Comunicazioni.
    screen.SSTab1->setTab(tab == 0 ? 1 : tab == 1 ? 0 : 2);
    return save(&screen, file);
}

QStringList generalDataVariants() {
    return {QStringLiteral("info"),  QStringLiteral("inserisci"), QStringLiteral("server"),
            QStringLiteral("punti"), QStringLiteral("totale"),    QStringLiteral("articolo")};
}

bool drawGeneralData(const QString& variant, const QString& file) {
    if (!generalDataVariants().contains(variant))
        return false;
    // Emptied before the screen is opened, so that it finds no rows.
    if (variant == QLatin1String("inserisci"))
        db::Database::apri(records::PercorsiCassa.dbDati)->exec("DELETE FROM info");
    info01& screen = forms::schermo<info01>();
    screen.show();
    // Parallel to generalDataVariants: "info" and "inserisci" share a button and differ only in
    // the rows.
    forms::MyCommandButton* const tasti[] = {screen.info,  screen.info,   screen.server,
                                             screen.punti, screen.totale, screen.articolo};
    tasti[generalDataVariants().indexOf(variant)]->click();
    return save(&screen, file);
}

} // namespace orvella::screenshot
