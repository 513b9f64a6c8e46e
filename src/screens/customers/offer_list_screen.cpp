/*
 * Describes the offer list to the generic SchermoElenco and answers its hooks. The chosen offer is
 * kept in records::SelezioneCorrente.numOfferta, not in the class: scegli() writes it, scelta()
 * reads it, and the editor off02 works on the same number, so it has to be set before
 * mostraDettaglio(). The text of a filter box ends in ricercaPropria(), which turns it into a
 * condition or refuses it. NUOVO and CANCELLA come through tastoAltro(), and the deletions end by
 * reading the list again.
 */
#include "screens/customers/offer_list_screen.h"

#include "core/format/date_text.h"
#include "core/records/records.h"
#include "customers/offers_db.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/customers/offer_detail_screen.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

// The offer number breaks ties, so offers with the same description keep one fixed order. NOCASE
// folds only the ASCII letters: "pane" and "PANE" sort together, while "à" and "À" do not.
const QString ordine = QStringLiteral(" ORDER BY [descrizione] COLLATE NOCASE, [offerta]");
const QString msgSeleziona = QStringLiteral("Selezionare l'offerta desiderata...");

Elenco dichiarazione() {
    Elenco e;
    e.nome = QStringLiteral("off01");
    e.caption = QStringLiteral("Gestione Offerte");
    e.titolo = QStringLiteral("GESTIONE OFFERTE");
    e.select = QStringLiteral(
        "SELECT [offerta] AS Offerta, [descrizione] AS Descrizione, [data_inizio] AS "
        "Data_Inizio, [ora_inizio] AS Ora_Inizio, [data_fine] AS Data_Fine, [ora_fine] AS "
        "Ora_Fine FROM offerte ");
    e.ordine = ordine;
    e.colonnaChiave = QStringLiteral("Offerta");
    // Seven entries for six selected columns: the first, 300 wide, stands before Offerta. The date
    // and time formats therefore fall on Data_Inizio, Ora_Inizio, Data_Fine and Ora_Fine, and a
    // change to the SELECT must shift this list with it.
    e.colonne = {{300},
                 {1000},
                 {5500},
                 {1200, FormatoColonna::Data},
                 {1050, FormatoColonna::Ora},
                 {1200, FormatoColonna::Data},
                 {1050, FormatoColonna::Ora}};
    // The three boxes compare by Propria, so their conditions are built in ricercaPropria(), which
    // recognises a box by the exact text of campo. A name changed here must be changed there too.
    e.ricerche = {
        {.casella = "ricw",
         .etichetta = "Ricerca alfabetica",
         .dove = {0, 840, 4935, 495},
         .campo = QStringLiteral("[descrizione]"),
         .confronto = ConfrontoRicerca::Propria,
         .slot = 12,
         .ordine = ordine,
         .suInvio = true,
         .frecciaGriglia = true},
        {.casella = "data1w",
         .etichetta = "Data inizio",
         .dove = {4920, 840, 3255, 495},
         .campo = QStringLiteral("[data_inizio]"),
         .confronto = ConfrontoRicerca::Propria,
         .slot = 13,
         .ordine = ordine,
         .lunghezza = 13,
         .suInvio = true,
         .svuotaSuFocus = true},
        {.casella = "data2w",
         .etichetta = "Data fine",
         .dove = {8160, 840, 3750, 495},
         .campo = QStringLiteral("[data_fine]"),
         .confronto = ConfrontoRicerca::Propria,
         .slot = 14,
         .ordine = ordine,
         .suInvio = true},
    };
    e.tasti = {
        {"Command1", "NUOVO", {0, 6960, 3000, 1560}, RuoloTasto::Altro, "offerte_gestione"},
        {"Command6", "CANCELLA", {3000, 6960, 3000, 1560}, RuoloTasto::Altro, "offerte_cancella"},
        {"Command4", "VEDI", {6000, 6960, 3000, 1560}, RuoloTasto::Vedi, "offerte_gestione"},
        {"cmdesc", "ESCI", {9000, 6960, 2910, 1560}, RuoloTasto::Esci},
    };
    e.primaSeleziona = msgSeleziona;
    e.ritorno = RitornoDettaglio::RinfrescaChiamante;
    e.rinfrescoDallaCima = true; // a saved record shows in the whole list, counted again
    e.invioAvanti = false;       // Enter filters; only ricw's Down arrow goes to the grid
    e.griglia = {0, 1320, 11145, 5655};
    e.su = {11160, 1320, 750, 2880};
    e.giu = {11160, 4200, 750, 2760};
    return e;
}

} // namespace

off01::off01() : SchermoElenco(dichiarazione()) {
    forms::collega(flex1->onKeyPress, this, &off01::flex1_KeyPress);
}

void off01::caricato() {
    const records::DatiImpostazioniCassa& cassa = records::ImpostazioniCassa;
    setCaption(QStringLiteral("Gestione Offerte  %1 %2 %3")
                   .arg(cassa.codutente)
                   .arg(cassa.dscutente.riempito())
                   .arg(system::oggi().year(), 4, 10, QChar(u'0')));
}

// ----------------------------------------------------- the chosen offer

void off01::nessunaScelta() {
    records::SelezioneCorrente.numOfferta = 0;
}

void off01::scegli(const QString& chiave) {
    // toInt() gives 0 for a text that is not a number, which is the same as no offer chosen.
    records::SelezioneCorrente.numOfferta = chiave.toInt();
}

std::optional<db::Valore> off01::scelta() const {
    if (records::SelezioneCorrente.numOfferta == 0) {
        return std::nullopt;
    }
    return db::Valore(records::SelezioneCorrente.numOfferta);
}

void off01::rigaMancata() {
    // The choice is dropped before the message, so while the box is open no earlier offer still
    // counts as chosen.
    nessunaScelta();
    ShowMsg(msgSeleziona, vbOKOnly + vbInformation, this);
}

void off01::flex1_KeyPress(int& KeyAscii) {
    if (KeyAscii != forms::vbKeyReturn) {
        return;
    }
    // KeyAscii is a reference: zeroing it marks the key as dealt with.
    KeyAscii = 0;
    flex1->onClick(flex1->mouseRow()); // the row under the pointer; nothing opens
}

void off01::doppioClic() {
    // As VEDI, under its right; with nothing chosen the click has said so.
    if (scelta() && tasto(QStringLiteral("Command4"))->isEnabled()) {
        apriDettaglio();
    }
}

void off01::mostraDettaglio(forms::Form* ritorno) {
    off02& dettaglio = forms::schermo<off02>();
    // The caller is set before the editor is shown, so the editor knows from the start which
    // screen to go back to.
    dettaglio.setChiamante(ritorno);
    dettaglio.show();
}

void off01::cancella(const db::Valore& chiave) {
    customers::cancellaOfferta(db(), static_cast<int>(chiave.intero()));
}

// --------------------------------------------------------------- filters

std::optional<db::Ricerca> off01::ricercaPropria(const RicercaElenco& r, const QString& testo) {
    if (r.campo == QLatin1String("[descrizione]")) {
        if (testo.isEmpty()) {
            return db::Ricerca{{}, {}, ordine}; // every offer
        }
        return db::ricercaContiene(r.campo, testo, ordine);
    }
    // What is not the description is a date, and what is not the start date is taken as the end
    // date. A further filter box needs a branch of its own, or it would be compared with "<=".
    const bool inizio = r.campo == QLatin1String("[data_inizio]");
    const std::optional<QDate> data = format::dataDaTesto(testo);
    if (!data) {
        ShowMsg(inizio ? QStringLiteral("ATTENZIONE!!! Data inizio non valida...")
                       : QStringLiteral("ATTENZIONE!!! Data fine non valida..."),
                vbOKOnly + vbCritical, this);
        // The refused text is wiped and the box takes the focus again, ready for another date; the
        // empty result below stands for "no search".
        forms::TextBox* box = casella(QString::fromLatin1(r.casella));
        box->clear();
        box->setFocus();
        return std::nullopt;
    }
    // The date is bound to the placeholder and not written into the SQL. With 5 March 2024 in
    // data1w the condition is "[data_inizio] >= ?", in data2w "[data_fine] <= ?", so an offer on
    // the day itself is found by both.
    return db::Ricerca{
        r.campo + (inizio ? QStringLiteral(" >= ?") : QStringLiteral(" <= ?")), {*data}, ordine};
}

// ------------------------------------------------------------------ keys

void off01::tastoAltro(const TastoElenco& tasto) {
    // Keys are told apart by name, and whatever is not Command1 deletes. Another key with the role
    // Altro would fall into the deletion unless it is tested here first.
    if (QLatin1String(tasto.nome) == QLatin1String("Command1")) {
        nuovo();
    } else {
        cancellaEScadute();
    }
}

void off01::nuovo() {
    const std::optional<int> numero = customers::nuovoNumeroOfferta(db());
    if (!numero) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Non si possono inserire altre offerte: il numero "
                               "di offerta ha raggiunto il valore più alto (%1)...")
                    .arg(customers::offertaMassima),
                vbOKOnly + vbCritical, this);
        return;
    }
    // No row is written here: the number alone is handed over, and off02 opens it as an empty
    // offer.
    records::SelezioneCorrente.numOfferta = *numero;
    mostraDettaglio(this);
}

void off01::cancellaEScadute() {
    const int scelta = records::SelezioneCorrente.numOfferta;
    // The second button, No, is the default in both questions, so a hasty Enter deletes nothing.
    if (scelta != 0 &&
        ShowMsg(QStringLiteral("Sei sicuro di voler cancellare l'offerta selezionata?"),
                vbYesNo + vbQuestion + vbDefaultButton2, this) == vbYes) {
        customers::cancellaOfferta(db(), scelta);
    }
    // Read after the first deletion. With offers 3 (chosen) and 5 both expired, Yes to the first
    // question leaves only 5 here; No leaves 3 and 5, and the second question covers both.
    const std::vector<int> scadute = customers::offerteScadute(db(), system::oggi());
    if (scadute.empty()) {
        // The reminder to choose an offer appears only when there was nothing at all to ask about:
        // none chosen and none expired.
        if (scelta == 0) {
            ShowMsg(QStringLiteral("Prima devi selezionare un'offerta..."), vbOKOnly + vbCritical,
                    this);
        }
    } else if (ShowMsg(QStringLiteral("Ci sono delle offerte scadute. Vuoi cancellarle?"),
                       vbYesNo + vbQuestion + vbDefaultButton2, this) == vbYes) {
        customers::cancellaOfferte(db(), scadute);
    }
    aggiornaElenco();
}

} // namespace orvella
