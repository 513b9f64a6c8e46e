/*
 * Draws the VAT and department lists and their detail forms, each reached through its key in the
 * archives menu. A detail form is opened from its list: a row is clicked and Command3 pressed to
 * edit, or Command1 alone to add. The department list shows takings, so its drawing writes sample
 * sales into the journal before the menu opens the list. Variants that are not recognised give the
 * list as it opens, or the form for a new record.
 */
#include "catalogue_shots.h"

#include "capture.h"
#include "core/db/database.h"
#include "core/format/date_text.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/catalogue/department_detail_screen.h"
#include "screens/catalogue/department_list_screen.h"
#include "screens/catalogue/vat_detail_screen.h"
#include "screens/catalogue/vat_list_screen.h"
#include "screens/shell/archives_menu.h"

namespace orvella::screenshot {

namespace {

// A few of today's and yesterday's sales, so that the takings show.
void vendite() {
    auto db = db::Database::apri(records::PercorsiCassa.dbDati);
    const QDate oggi = system::oggi();
    // giorno counts days from today and reparto is the department code. Departments 1 to 4 sell
    // today; 1 sells yesterday as well, and 6 yesterday only, which lets the day and the period
    // give different takings.
    const struct {
        int giorno, reparto;
        double totale, quantita;
    } righe[] = {{0, 1, 12.40, 9}, {0, 2, 7.30, 5},    {0, 3, 25.67, 7},
                 {0, 4, 18.00, 6}, {-1, 1, 30.10, 21}, {-1, 6, 4.50, 3}};
    // These lines carry a department and no article code, with type 3 as for the article lines of
    // a receipt.
    for (const auto& r : righe)
        db->exec("INSERT INTO movimenti (bdator, tiporecord, codrep, totrig, quantita, bannoc, "
                 "bnumer, bns) VALUES (?, 3, ?, ?, ?, ?, 1, 1)",
                 {oggi.addDays(r.giorno), r.reparto, r.totale, r.quantita, oggi.year()});
}

} // namespace

QStringList vatListVariants() {
    return {QStringLiteral("elenco"), QStringLiteral("ricerca"), QStringLiteral("giu")};
}

bool drawVatList(const QString& variant, const QString& file) {
    forms::schermo<mainA>().iva->click();
    iva01& lista = forms::schermo<iva01>();
    // Setting the text is enough here: no Return follows it, unlike the searches in the article
    // lists.
    if (variant == QLatin1String("ricerca"))
        lista.casella("ricw")->setText(QStringLiteral("IVA 10"));
    if (variant == QLatin1String("giu"))
        lista.giuw->click();
    return save(&lista, file);
}

QStringList vatDetailVariants() {
    return {QStringLiteral("nuova"), QStringLiteral("modifica")};
}

bool drawVatDetail(const QString& variant, const QString& file) {
    forms::schermo<mainA>().iva->click();
    iva01& lista = forms::schermo<iva01>();
    // The row must be current before Command3, which edits the chosen rate; Command1 needs no row.
    if (variant == QLatin1String("modifica"))
        lista.flex1->onClick(4); // 22
    lista
        .tasto(variant == QLatin1String("modifica") ? QStringLiteral("Command3")
                                                    : QStringLiteral("Command1"))
        ->click();
    return save(&forms::schermo<iva02>(), file);
}

QStringList departmentListVariants() {
    return {QStringLiteral("giorno"), QStringLiteral("periodo")};
}

bool drawDepartmentList(const QString& variant, const QString& file) {
    // The sales go in before the list opens, so that they are in the journal when it works out the
    // takings.
    vendite();
    forms::schermo<mainA>().reparti->click();
    ali04& lista = forms::schermo<ali04>();
    // The period starts yesterday, so department 1 has the 30.10 of yesterday beside the 12.40 of
    // today, and department 6 its 4.50.
    if (variant == QLatin1String("periodo")) {
        lista.Option1->setValue(true);
        lista.data1w->setText(format::testoData(system::oggi().addDays(-1)));
    }
    return save(&lista, file);
}

QStringList departmentDetailVariants() {
    return {QStringLiteral("nuovo"), QStringLiteral("modifica")};
}

// Adds no sales, as the detail form is drawn for the department's own data; row 4 is clicked only
// when editing.
bool drawDepartmentDetail(const QString& variant, const QString& file) {
    forms::schermo<mainA>().reparti->click();
    ali04& lista = forms::schermo<ali04>();
    if (variant == QLatin1String("modifica"))
        lista.flex1->onClick(4);
    lista
        .tasto(variant == QLatin1String("modifica") ? QStringLiteral("Command3")
                                                    : QStringLiteral("Command1"))
        ->click();
    return save(&forms::schermo<ali04a>(), file);
}

} // namespace orvella::screenshot
