/*
 * Draws the customer and offer forms, each time from a fresh start: the forms of this group still
 * loaded are unloaded, then the menu key is clicked and the chain followed to the wanted form.
 * Customers pass through the filter form before the list, offers go straight to their list, and
 * the detail forms are opened by a key of the list. Sample rows are written before the list is
 * opened, so that it reads them. The offer to edit is passed through the shared current selection,
 * not by clicking a row.
 */
#include "customer_offer_shots.h"

#include "capture.h"
#include "core/db/database.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "screens/customers/customer_detail_screen.h"
#include "screens/customers/customer_filter_screen.h"
#include "screens/customers/customer_list_screen.h"
#include "screens/customers/offer_detail_screen.h"
#include "screens/customers/offer_list_screen.h"
#include "screens/shell/archives_menu.h"

namespace orvella::screenshot {

namespace {

// Each drawing opens its screens afresh, whatever an earlier one left loaded.
void chiudiSchermi() {
    // Only the five customer and offer forms are unloaded; the archives menu stays, as its keys
    // are what opens them again.
    for (forms::Form* f : forms::loadedForms())
        if (qobject_cast<cli01*>(f) || qobject_cast<cli02*>(f) || qobject_cast<cli03*>(f) ||
            qobject_cast<off01*>(f) || qobject_cast<off02*>(f))
            f->unload();
}

std::shared_ptr<db::Database> archivio() {
    return db::Database::apri(records::PercorsiCassa.dbDati);
}

// The list is reached through the filter form: the menu key opens cli02, and its Command1, pressed
// with the filter as it opens, leads to cli03.
cli03& listaClienti() {
    chiudiSchermi();
    forms::schermo<mainA>().clienti->click();
    forms::schermo<cli02>().Command1->click();
    return forms::schermo<cli03>();
}

off01& listaOfferte() {
    chiudiSchermi();
    forms::schermo<mainA>().offerte->click();
    return forms::schermo<off01>();
}

// Two more offers beside the demo's, one of each kind the demo lacks.
void altreOfferte() {
    auto db = archivio();
    // OR REPLACE because both offer drawings write these rows, so they may already be there. Offer
    // 3 takes 10 in sconto with no threshold; offer 4 sets a threshold of 2, a price of 10 and 50
    // points.
    db->exec(
        "INSERT OR REPLACE INTO offerte (offerta, descrizione, data_inizio, ora_inizio, data_fine,"
        " ora_fine, prezzo, soglia, omaggio, sconto, scoval, puntif) VALUES"
        " (3, 'SUCCHI DI FRUTTA -10%', '2026-03-01', '08:00:00', '2026-03-31', '20:00:00',"
        " 1.3, 0, 0, 10, 0, 0),"
        " (4, 'VINO: 2 BOTTIGLIE 10 EURO E 50 PUNTI', '2026-03-01', '00:00:00', '2026-04-30',"
        " '23:59:59', 10, 2, 0, 0, 0, 50)");
    // numpro in codean ties an article to its offer, so each of the two new offers gets one
    // article.
    db->exec("UPDATE codean SET numpro = 3 WHERE eanare = '8001234000134'");
    db->exec("UPDATE codean SET numpro = 4 WHERE eanare = '8001234000141'");
}

} // namespace

QStringList customerFilterVariants() {
    return {QStringLiteral("tutti"), QStringLiteral("attivi")};
}

bool drawCustomerFilter(const QString& variant, const QString& file) {
    chiudiSchermi();
    forms::schermo<mainA>().clienti->click();
    cli02& filtro = forms::schermo<cli02>();
    if (variant == QLatin1String("attivi"))
        filtro.Option1->setValue(true);
    return save(&filtro, file);
}

QStringList customerListVariants() {
    return {QStringLiteral("elenco"), QStringLiteral("ricerca"), QStringLiteral("giu")};
}

bool drawCustomerList(const QString& variant, const QString& file) {
    // Adds customers 4 to 20, 17 rows, so that the list has something to page through. Codes
    // divisible by 5 (5, 10, 15 and 20) get state "S", the others "A". This comes before
    // listaClienti(), which loads the list.
    if (variant == QLatin1String("giu")) {
        auto db = archivio();
        for (int i = 4; i <= 20; ++i)
            db->exec(
                "INSERT OR REPLACE INTO clienti (codcliente, cognome, nome, indirizzo, piva, stato)"
                " VALUES (?, ?, 'CLIENTE', 'VIA ROMA 1', '', ?)",
                {i, QStringLiteral("CLIENTE %1").arg(i), i % 5 == 0 ? "S" : "A"});
    }
    cli03& lista = listaClienti();
    if (variant == QLatin1String("ricerca"))
        lista.casella(QStringLiteral("ricw"))->setText(QStringLiteral("R"));
    if (variant == QLatin1String("giu"))
        lista.giuw->click();
    return save(&lista, file);
}

QStringList customerVariants() {
    return {QStringLiteral("nuovo"), QStringLiteral("modifica")};
}

bool drawCustomer(const QString& variant, const QString& file) {
    cli03& lista = listaClienti();
    // Editing needs a current row, so row 1 is clicked before Command4; a new customer starts from
    // Command2 with no row chosen.
    if (variant == QLatin1String("modifica")) {
        lista.flex1->onClick(1);
        lista.tasto(QStringLiteral("Command4"))->click();
    } else {
        lista.tasto(QStringLiteral("Command2"))->click();
    }
    return save(&forms::schermo<cli01>(), file);
}

QStringList offerListVariants() {
    return {QStringLiteral("elenco"), QStringLiteral("ricerca")};
}

bool drawOfferList(const QString& variant, const QString& file) {
    altreOfferte();
    off01& lista = listaOfferte();
    if (variant == QLatin1String("ricerca")) {
        forms::TextBox* ricw = lista.casella(QStringLiteral("ricw"));
        ricw->setText(QStringLiteral("VINO"));
        // The box's key handler is called directly with the Return code, without a Qt event;
        // setting the text alone would not confirm the search.
        int invio = forms::vbKeyReturn;
        ricw->onKeyPress(invio);
    }
    return save(&lista, file);
}

QStringList offerVariants() {
    return {QStringLiteral("nuova"), QStringLiteral("soglia"), QStringLiteral("percentuale"),
            QStringLiteral("punti")};
}

bool drawOffer(const QString& variant, const QString& file) {
    altreOfferte();
    off01& lista = listaOfferte();
    // Maps the variant to an offer number: "soglia" is offer 2 of the demo, "percentuale" and
    // "punti" are the offers 3 and 4 added above. 0 stands for a new offer and is also what an
    // unknown variant gets.
    const int numero = variant == QLatin1String("soglia")        ? 2
                       : variant == QLatin1String("percentuale") ? 3
                       : variant == QLatin1String("punti")       ? 4
                                                                 : 0;
    if (numero == 0) {
        lista.tasto(QStringLiteral("Command1"))->click();
    } else {
        // Set after listaOfferte() and just before Command4, so that opening the list cannot
        // change the choice before the key uses it.
        records::SelezioneCorrente.numOfferta = numero;
        lista.tasto(QStringLiteral("Command4"))->click();
    }
    return save(&forms::schermo<off02>(), file);
}

} // namespace orvella::screenshot
