/*
 * Declares the grid, the searches and the keys of the VAT-rate list as data for SchermoElenco, and
 * supplies the few steps that depend on the rate. The choice travels through
 * SelezioneCorrente.codali: scegli() stores the key of a row, scelta() reads it back, and the
 * detail screen finds there the rate to open. Whether a rate can go is decided by
 * catalogue::cancellaAliquota(); this screen only reports a refusal.
 */
#include "screens/catalogue/vat_list_screen.h"

#include "catalogue/vat_rates_db.h"
#include "core/records/records.h"
#include "platform/forms/form.h"
#include "screens/catalogue/vat_detail_screen.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

constexpr Qt::Alignment aDestra = Qt::AlignRight | Qt::AlignVCenter;

Elenco dichiarazione() {
    Elenco e;
    e.nome = QStringLiteral("iva01");
    e.caption = QStringLiteral("Gestione Aliquote IVA");
    e.titolo = QStringLiteral("GESTIONE ALIQUOTE IVA");
    e.select =
        QStringLiteral("SELECT [codali] as Codice, [dscaliquo] AS Descrizione, [dscbreve] AS "
                       "DescrizioneBreve, [perce] AS Percentuale FROM aliquote ");
    e.ordine = QStringLiteral(" ORDER BY [codali]");
    e.colonnaChiave = QStringLiteral("Codice");
    // Five columns serve four selected fields: the first, 400 wide, stands before Codice. A field
    // added to the SELECT therefore needs its column one place further on.
    e.colonne = {{400},
                 {1000, FormatoColonna::DueCifre},
                 {4500},
                 {3500},
                 {1500, FormatoColonna::Intero, aDestra}};
    // The code search casts the stored text to an integer, so "05" compares as 5 and not by its
    // characters. The description search compares the text itself.
    e.ricerche = {
        {"codcw",
         "Ricerca per Codice",
         {0, 840, 3975, 495},
         QStringLiteral("CAST([codali] AS INTEGER)"),
         ConfrontoRicerca::AlmenoNumero,
         37,
         true,
         "0",
         QStringLiteral(" ORDER BY [codali]")},
        {"ricw",
         "Ricerca per Descrizione",
         {3960, 840, 7935, 495},
         QStringLiteral("[dscaliquo]"),
         ConfrontoRicerca::AlmenoTesto,
         45},
    };
    e.tasti = {
        {"Command1", "NUOVO", {0, 6960, 2978, 1560}, RuoloTasto::Nuovo, "iva_gestione"},
        {"Command2", "CANCELLA", {2978, 6960, 2977, 1560}, RuoloTasto::Cancella, "iva_cancella"},
        {"Command3", "VEDI", {5955, 6960, 2978, 1560}, RuoloTasto::Vedi},
        {"Command4", "ESCI", {8933, 6960, 2977, 1560}, RuoloTasto::Esci},
    };
    e.primaSeleziona = QStringLiteral("Prima devi selezionare un'aliquota ...");
    e.domandaCancella = QStringLiteral("Sei sicuro di voler eliminare l'aliquota selezionata?");
    e.riposoRicerche = coloreBianco;
    return e;
}

} // namespace

iva01::iva01() : SchermoElenco(dichiarazione()) {}

void iva01::nessunaScelta() {
    records::SelezioneCorrente.codali = "00";
}

void iva01::scegli(const QString& chiave) {
    records::SelezioneCorrente.codali = chiave;
}

// Turns the mark "00" into an empty optional. The comparison is on the exact text, so the mark has
// to be written with both digits, as nessunaScelta() does.
std::optional<db::Valore> iva01::scelta() const {
    const QString codali = records::SelezioneCorrente.codali;
    if (codali == QLatin1String("00")) {
        return std::nullopt;
    }
    return db::Valore(codali);
}

void iva01::mostraDettaglio(forms::Form* ritorno) {
    // The detail gets its caller before it is shown, so that it already knows where to return.
    iva02& dettaglio = forms::schermo<iva02>();
    dettaglio.setChiamante(ritorno);
    dettaglio.show();
}

void iva01::cancella(const db::Valore& chiave) {
    const catalogue::Cancellazione c = catalogue::cancellaAliquota(db(), chiave.testo());
    // A rate in use is the one outcome told to the user, with the two counts that explain it.
    if (c.esito == catalogue::Cancellazione::Esito::InUso) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! L'aliquota selezionata è usata da %1 articoli e da "
                               "%2 reparti: non può essere eliminata...")
                    .arg(c.articoli)
                    .arg(c.reparti),
                vbOKOnly + vbCritical, this);
    }
}

} // namespace orvella
