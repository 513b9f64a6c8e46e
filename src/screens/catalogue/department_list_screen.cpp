/*
 * Lists the departments and lays the figures of a chosen period over the totals stored with them.
 * SchermoElenco runs the grid and its keys from the declaration built here, while PeriodoIncassi
 * runs the date boxes and calls back with each period to compute. The callback stores the result
 * in incassi_, and vistaMostrata writes it into whatever rows the grid holds. The chosen
 * department travels to the detail screen in RigaCorrente.codrep.
 */
#include "screens/catalogue/department_list_screen.h"

#include "core/format/number_text.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "printing/register_reports.h"
#include "screens/catalogue/department_detail_screen.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/message_box.h"
#include "screens/shared/print_outcome.h"
#include "shell/till.h"

namespace orvella {

namespace {

constexpr Qt::Alignment aDestra = Qt::AlignRight | Qt::AlignVCenter;
// Grid columns, counted with the narrow leading column as 0: they must follow the order of the
// SELECT, whose seventh field is Incasso.
constexpr int colonnaIncasso = 7;
constexpr int colonnaQuantita = 8;
constexpr int colonnaMedia = 9;

Elenco dichiarazione() {
    Elenco e;
    e.nome = QStringLiteral("ali04");
    e.caption = QStringLiteral("Gestione Reparti");
    e.titolo = QStringLiteral("GESTIONE REPARTI");
    // MediaReparto is selected as NULL to hold a place in the grid: vistaMostrata fills it from
    // the period's takings and quantity.
    e.select = QStringLiteral(
        "SELECT [reparto] AS Codice, [descrizione] AS Descrizione, [iva] AS Iva, [prezzo] AS "
        "Prezzo, [fmarg] AS FMarg, [marg] AS Marg, [incasso] AS Incasso, [quantità] AS Quantità, "
        "NULL AS MediaReparto FROM reparti ");
    e.ordine = QStringLiteral(" ORDER BY [reparto]");
    e.colonnaChiave = QStringLiteral("Codice");
    // One entry more than the SELECT has fields, as the first is the grid's leading column. FMarg
    // gets width 0: it stays in the grid, so the columns after it keep their numbers, but takes no
    // room.
    e.colonne = {{200},
                 {700},
                 {4000},
                 {500},
                 {1200, FormatoColonna::Importo, aDestra},
                 {0},
                 {1000, FormatoColonna::Importo, aDestra},
                 {1500, FormatoColonna::Importo, aDestra},
                 {1000, FormatoColonna::Intero, aDestra},
                 {1000, FormatoColonna::Importo, aDestra}};
    e.tasti = {
        {"Command1", "NUOVO", {0, 6960, 2382, 1560}, RuoloTasto::Nuovo, "reparti_gestione"},
        {"Command4",
         "CANCELLA",
         {2382, 6960, 2382, 1560},
         RuoloTasto::Cancella,
         "reparti_cancella"},
        {"Command3", "VEDI", {4764, 6960, 2382, 1560}, RuoloTasto::Vedi},
        {"Command5", "STAMPA", {7146, 6960, 2382, 1560}, RuoloTasto::Altro, "reparti_stampa"},
        {"Command2", "ESCI", {9528, 6960, 2382, 1560}, RuoloTasto::Esci},
    };
    e.primaSeleziona = QStringLiteral("Prima devi selezionare un reparto...");
    e.domandaCancella = QStringLiteral("Sei sicuro di voler eliminare il reparto selezionato?");
    e.griglia = {0, 1440, 11175, 4455};
    e.su = {11160, 1440, 750, 2220};
    e.giu = {11160, 3660, 750, 2235};
    return e;
}

} // namespace

// SchermoElenco is built first, so the form exists when the period frame puts its boxes on it.
// incassi_ is built after both bases, so the callback must not run during construction; its first
// run comes from caricato.
ali04::ali04()
    : SchermoElenco(dichiarazione()),
      PeriodoIncassi(this, 7, 40, [this](const QDate& dal, const QDate& al) {
          calcolaVenditeReparti(dal, al);
      }) {}

// ---------------------------------------------------- the chosen department

void ali04::nessunaScelta() {
    records::RigaCorrente.codrep = 0;
}

// Text that is not a number gives 0, which counts as no choice.
void ali04::scegli(const QString& chiave) {
    records::RigaCorrente.codrep = chiave.toInt();
}

// Since 0 means none, a department with code 0 could not be chosen.
std::optional<db::Valore> ali04::scelta() const {
    if (records::RigaCorrente.codrep == 0) {
        return std::nullopt;
    }
    return db::Valore(records::RigaCorrente.codrep);
}

// The caller is set before the detail is shown, so its way back is known from the start.
void ali04::mostraDettaglio(forms::Form* ritorno) {
    ali04a& dettaglio = forms::schermo<ali04a>();
    dettaglio.setChiamante(ritorno);
    dettaglio.show();
}

// Only a department still in use gets a message, with the number of articles that hold it back;
// other outcomes pass silently.
void ali04::cancella(const db::Valore& chiave) {
    const catalogue::Cancellazione c =
        catalogue::cancellaReparto(db(), static_cast<int>(chiave.intero()));
    if (c.esito == catalogue::Cancellazione::Esito::InUso) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Il reparto selezionato è usato da %1 articoli: non "
                               "può essere eliminato...")
                    .arg(c.articoli),
                vbOKOnly + vbCritical, this);
    }
}

// ------------------------------------------------------------ the period

void ali04::caricato() {
    // Opening the period computes today's figures at once, through oggi and the constructor's
    // callback, so they replace the stored ones just loaded.
    apriPeriodo();
}

// The result is stored before the grid is painted, because vistaMostrata reads it from incassi_.
// The totals come from the whole period and not from a sum of the visible rows.
void ali04::calcolaVenditeReparti(const QDate& dal, const QDate& al) {
    incassi_ = catalogue::incassiPeriodo(db(), dal, al);
    mostraTotali(incassi_->totaleIncasso, incassi_->totaleQuantita);
    vistaMostrata();
}

// Rewrites the three period columns from incassi_ without reading the journal again, so it can be
// run whenever the grid's rows have been replaced.
void ali04::vistaMostrata() {
    if (!incassi_) {
        return; // the stored totals until the first computation
    }
    // Starts at 1 to leave the heading row alone; column 1 holds the department code used to look
    // up both maps.
    for (int r = 1; r < flex1->rows(); ++r) {
        const int codice = flex1->textMatrix(r, 1).toInt();
        const auto incasso = incassi_->incasso.find(codice);
        const auto quantita = incassi_->quantita.find(codice);
        // A department absent from the maps sold nothing in the period: it must show 0, or the
        // stored total would stay in the cell and pass for the period's.
        const std::int64_t centesimi = incasso == incassi_->incasso.end() ? 0 : incasso->second;
        const std::int64_t pezzi = quantita == incassi_->quantita.end() ? 0 : quantita->second;
        flex1->setTextMatrix(r, colonnaIncasso, format::testoImporto(centesimi));
        flex1->setTextMatrix(r, colonnaQuantita, format::testoIntero(double(pezzi)));
        // The average may have no value, and its cell is then left blank.
        const auto media = catalogue::mediaReparto(centesimi, pezzi);
        flex1->setTextMatrix(r, colonnaMedia, media ? format::testoImporto(*media) : QString());
    }
}

// ---------------------------------------------------------------- STAMPA

void ali04::tastoAltro(const TastoElenco& tasto) {
    (void)tasto; // STAMPA is the only one
    stampa();
}

// Prints from totaliReparti and not from incassi_, so the dates on screen do not change the
// report. The empty case is settled before the question, and the company data is read only after a
// yes.
void ali04::stampa() {
    const std::vector<catalogue::TotaliReparto> totali = catalogue::totaliReparti(db());
    if (totali.empty()) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Non ci sono reparti da stampare..."),
                vbOKOnly + vbCritical, this);
        return;
    }
    if (ShowMsg(QStringLiteral("Sei sicuro di voler stampare il totale dei registri?"),
                vbYesNo + vbQuestion, this) != vbYes) {
        return;
    }
    printing::ReportReparti report{shell::leggiAzienda(db()), {}};
    for (const catalogue::TotaliReparto& t : totali)
        report.reparti.push_back({t.reparto, t.descrizione, t.iva, t.incasso, t.quantita});
    riferisciStampa(printing::stampaReparti(shell::stampanteCassa(), report), this);
}

} // namespace orvella
