/*
 * Draws the article forms by working them as an operator would: keys of the archives menu and of
 * the search form are clicked, search boxes are filled and options set, then the resulting form
 * goes to save(). The search form leads to the article list, while the detail, picker and sales
 * forms are opened directly with the menu as their caller. A variant name that is not tested for
 * falls through to the plain state of the form. The sales drawing also writes journal rows, which
 * must be there before its form is shown.
 */
#include "article_shots.h"

#include "capture.h"
#include "core/db/database.h"
#include "core/format/date_text.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/catalogue/article_detail_screen.h"
#include "screens/catalogue/article_list_screen.h"
#include "screens/catalogue/article_sales_screen.h"
#include "screens/catalogue/article_search_screen.h"
#include "screens/catalogue/offer_article_picker_screen.h"
#include "screens/shell/archives_menu.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace orvella::screenshot {

namespace {

// Goes through the menu's own key, so that the form is opened by the program's click handler and
// not by a bare show().
lis01& ricerca() {
    forms::schermo<mainA>().articoli->click();
    return forms::schermo<lis01>();
}

// Types into one search box of a list and confirms with Return. sendEvent() delivers the key press
// before it returns, so the box has handled it by the time the caller saves the picture; it also
// leaves ownership of the event here, which is why a local one will do.
void cerca(SchermoElenco& elenco, const char* casella, const QString& testo) {
    forms::TextBox* box = elenco.casella(QString::fromLatin1(casella));
    box->setText(testo);
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(box, &invio);
}

// A few of today's and yesterday's article sales, so that the takings show.
void vendite() {
    auto db = db::Database::apri(records::PercorsiCassa.dbDati);
    const QDate oggi = system::oggi();
    // giorno is an offset in days from today, 0 or -1. totale is the amount of the whole line, not
    // of one piece: 3 pieces for 1.50 today and 1 piece for 0.50 yesterday are the same article at
    // 0.50.
    const struct {
        int giorno;
        const char* eanrig;
        double totale, quantita;
    } righe[] = {{0, "8001234000097", 1.50, 3},  {0, "0000000000017", 4.40, 4},
                 {0, "8001234000080", 0.70, 2},  {0, "8001234000127", 5.40, 3},
                 {-1, "8001234000097", 0.50, 1}, {-1, "0000000000031", 3.00, 2}};
    for (const auto& r : righe)
        db->exec("INSERT INTO movimenti (bdator, tiporecord, eanrig, codrep, totrig, quantita,"
                 " bannoc, bnumer, bns) VALUES (?, 3, ?, 1, ?, ?, ?, 1, 1)",
                 {oggi.addDays(r.giorno), r.eanrig, r.totale, r.quantita, oggi.year()});
}

} // namespace

QStringList articleSearchVariants() {
    return {QStringLiteral("vuota"), QStringLiteral("criteri")};
}

bool drawArticleSearch(const QString& variant, const QString& file) {
    lis01& r = ricerca();
    // The criteria are only entered, not searched for: Command1 is not pressed here, so the
    // picture stays on the search form.
    if (variant == QLatin1String("criteri")) {
        r.ricew->setText(QStringLiteral("CAFFE"));
        r.DBCombo1->setBoundText(QStringLiteral("1"));
        r.Option5->setValue(true);
    }
    return save(&r, file);
}

QStringList articleListVariants() {
    return {QStringLiteral("elenco"), QStringLiteral("ricerca"), QStringLiteral("reparto")};
}

bool drawArticleList(const QString& variant, const QString& file) {
    // The list is opened by the search form's Command1, so that form has to be up first.
    ricerca().Command1->click();
    art06& l = forms::schermo<art06>();
    if (variant == QLatin1String("ricerca"))
        cerca(l, "ricw", QStringLiteral("CAFFE"));
    if (variant == QLatin1String("reparto"))
        cerca(l, "gruw", QStringLiteral("BEVANDE"));
    return save(&l, file);
}

QStringList articleDetailVariants() {
    return {QStringLiteral("nuovo"), QStringLiteral("modifica"), QStringLiteral("regalo")};
}

// The second argument selects the mode: "L" with the code of an existing article, "N" with an
// empty code for a new one. An unknown variant draws the new article.
bool drawArticleDetail(const QString& variant, const QString& file) {
    mainA& menu = forms::schermo<mainA>();
    if (variant == QLatin1String("modifica"))
        return save(&art15::apri(QStringLiteral("8001234000080"), QStringLiteral("L"), &menu),
                    file);
    if (variant == QLatin1String("regalo"))
        return save(&art15::apri(QStringLiteral("0000000000918"), QStringLiteral("L"), &menu),
                    file);
    return save(&art15::apri(QString(), QStringLiteral("N"), &menu), file);
}

QStringList offerPickerVariants() {
    return {QStringLiteral("elenco"), QStringLiteral("ricerca")};
}

bool drawOfferPicker(const QString& variant, const QString& file) {
    art06b& p = art06b::perOfferta(1, &forms::schermo<mainA>(), {});
    if (variant == QLatin1String("ricerca"))
        cerca(p, "eanw", QStringLiteral("800123400"));
    return save(&p, file);
}

QStringList articleSalesVariants() {
    return {QStringLiteral("giorno"), QStringLiteral("periodo")};
}

bool drawArticleSales(const QString& variant, const QString& file) {
    vendite();
    art07& c = forms::schermo<art07>();
    c.setChiamante(&forms::schermo<mainA>());
    c.show();
    // With the start moved to yesterday, the rows at offset -1 (0.50 and 3.00) come into the
    // period.
    if (variant == QLatin1String("periodo")) {
        c.Option1->setValue(true);
        c.data1w->setText(format::testoData(system::oggi().addDays(-1)));
    }
    return save(&c, file);
}

} // namespace orvella::screenshot
