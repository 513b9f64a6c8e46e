/*
 * Describes the operator list as data for the shared list screen and supplies the steps that are
 * particular to operators. The chosen operator lives in SelezioneCorrente.operatoreScelto as a
 * plain number: scegli writes it, nessunaScelta puts it back to 0, scelta reads it. The same
 * number is what the detail screen works from, so nothing is passed to it directly. Deleting and
 * printing leave the data work to customers and printing and handle here the questions and
 * refusals.
 */
#include "screens/customers/operator_list_screen.h"

#include "core/records/records.h"
#include "customers/operators_db.h"
#include "platform/forms/forms.h"
#include "printing/register_reports.h"
#include "screens/customers/operator_detail_screen.h"
#include "screens/shared/message_box.h"
#include "screens/shared/print_outcome.h"
#include "shell/till.h"

namespace orvella {

namespace {

// Grid columns 3 to 6: the rights of the home screen's keys.
constexpr int primaColonnaDiritti = 3;
// These two follow the order of the select. Grid column 0 is not one of its fields, so Codice is
// 1, Operatore 2 and the four rights 3 to 6; a field added or moved there must be matched here and
// in the widths.
constexpr int ultimaColonnaDiritti = 6;

Elenco dichiarazione() {
    Elenco e;
    e.nome = QStringLiteral("ope01");
    e.caption = QStringLiteral("Gestione Operatori");
    e.titolo = QStringLiteral("GESTIONE OPERATORI");
    e.select = QStringLiteral(
        "select [codcommesso] AS Codice, [dsccommesso] AS Operatore, [archivi] AS Archivi, "
        "[test_cassa] AS Test_Cassa, [chiusura_fiscale] AS Chiusura_Fiscale, [vendita] AS "
        "Vendita from commessi ");
    e.ordine = QStringLiteral(" order by [codcommesso]");
    // The alias given in the select, not the table's own column name, which the searches use.
    e.colonnaChiave = QStringLiteral("Codice");
    // Seven widths for six selected fields: the first, 200, belongs to grid column 0.
    e.colonne = {{200}, {700}, {4000}, {1300}, {1300}, {1300}, {1300}};
    e.ricerche = {
        {"codcw",
         "Ricerca per Codice",
         {0, 840, 3975, 495},
         QStringLiteral("[codcommesso]"),
         ConfrontoRicerca::AlmenoNumeroEsatto,
         13,
         true,
         nullptr,
         QStringLiteral(" order by [codcommesso]")},
        {"ricw",
         "Ricerca per Descrizione",
         {3960, 840, 7935, 495},
         QStringLiteral("[dsccommesso]"),
         ConfrontoRicerca::AlmenoTesto,
         15,
         false,
         nullptr,
         QStringLiteral(" order by [dsccommesso]")},
    };
    // VEDI and ESCI name no right; the other three keys each name their own.
    e.tasti = {
        {"Command1", "NUOVO", {0, 6960, 2400, 1560}, RuoloTasto::Nuovo, "operatori_gestione"},
        {"Command2",
         "CANCELLA",
         {2400, 6960, 2760, 1560},
         RuoloTasto::Cancella,
         "operatori_cancella"},
        {"Command3", "VEDI", {5160, 6960, 2160, 1560}, RuoloTasto::Vedi},
        {"Command4", "STAMPA", {7320, 6960, 2400, 1560}, RuoloTasto::Altro, "operatori_stampa"},
        {"Command5", "ESCI", {9720, 6960, 2190, 1560}, RuoloTasto::Esci},
    };
    e.primaSeleziona = QStringLiteral("ATTENZIONE!!! Prima devi selezionare un operatore...");
    e.primaSelezionaCancella =
        QStringLiteral("ATTENZIONE!!! Devi prima selezionare un operatore...");
    e.vediStop = true;
    e.doppioClicVedi = true;
    e.domandaCancella = QStringLiteral("Sei sicuro di voler eliminare l'operatore selezionato?");
    e.ritorno = RitornoDettaglio::RinfrescaChiamante;
    e.coloriFocus = false;
    e.invioAvanti = false;
    e.sfondo = 0x80000005;
    return e;
}

} // namespace

ope01::ope01() : SchermoElenco(dichiarazione()) {}

// ------------------------------------------------------ the chosen operator

void ope01::nessunaScelta() {
    records::SelezioneCorrente.operatoreScelto = 0;
}

void ope01::scegli(const QString& chiave) {
    // A key that is not a number reads as 0, which scelta then reports as no choice.
    records::SelezioneCorrente.operatoreScelto = chiave.toInt();
}

std::optional<db::Valore> ope01::scelta() const {
    const int codice = records::SelezioneCorrente.operatoreScelto;
    if (codice == 0) {
        return std::nullopt;
    }
    return db::Valore(codice);
}

// The choice must already stand in SelezioneCorrente, since only the form to return to is handed
// over, and that before the screen is shown.
void ope01::mostraDettaglio(forms::Form* ritorno) {
    ope02& dettaglio = forms::schermo<ope02>();
    dettaglio.setChiamante(ritorno);
    dettaglio.show();
}

void ope01::cancella(const db::Valore& chiave) {
    QString rifiuto;
    // The logged-in operator's code goes along so that the deletion can refuse it.
    switch (customers::cancellaOperatore(db(), static_cast<int>(chiave.intero()),
                                         records::OperatoreCorrente.codcommesso)) {
    case customers::EsitoCancellazione::Supervisore:
        rifiuto = QStringLiteral("ATTENZIONE!!! Il supervisore (operatore 1) non può essere "
                                 "eliminato...");
        break;
    case customers::EsitoCancellazione::Collegato:
        rifiuto = QStringLiteral("ATTENZIONE!!! Non puoi eliminare l'operatore con cui sei "
                                 "entrato in cassa...");
        break;
    case customers::EsitoCancellazione::Ultimo:
        rifiuto = QStringLiteral("ATTENZIONE!!! Deve restare almeno un operatore: l'ultimo non "
                                 "può essere eliminato...");
        break;
    case customers::EsitoCancellazione::Cancellato:
    case customers::EsitoCancellazione::NonTrovato:
        // An operator already gone ends as quietly as one just deleted; only the three refusals
        // reach the message below.
        return;
    }
    ShowMsg(rifiuto, vbOKOnly + vbCritical, this);
}

void ope01::vistaMostrata() {
    // Row 0 is left alone as the heading. Any text other than "1", an empty one included, becomes
    // "NO", so this must run once on freshly loaded values: a second pass would turn each "SI"
    // into "NO".
    for (int r = 1; r < flex1->rows(); ++r)
        for (int c = primaColonnaDiritti; c <= ultimaColonnaDiritti && c < flex1->cols(); ++c)
            flex1->setTextMatrix(r, c,
                                 flex1->textMatrix(r, c) == QLatin1String("1")
                                     ? QStringLiteral("SI")
                                     : QStringLiteral("NO"));
}

void ope01::Form_Activate() {
    flex1->setFocus(); // a grid that cannot take it now simply does not
}

// ---------------------------------------------------------------- STAMPA

void ope01::tastoAltro(const TastoElenco& tasto) {
    (void)tasto; // STAMPA is the only one
    stampa();
}

void ope01::stampa() {
    // Read before the question, so the report carries the counters as they stood when the key was
    // pressed.
    const std::vector<customers::ContatoriOperatore> contatori =
        customers::contatoriOperatori(db());
    if (contatori.empty()) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Devi avere almeno un operatore..."),
                vbOKOnly + vbCritical, this);
        return;
    }
    // Any answer but Yes prints nothing.
    if (ShowMsg(QStringLiteral("Sei sicuro di voler stampare i report degli operatori?"),
                vbYesNo + vbQuestion, this) != vbYes) {
        return;
    }
    printing::ReportOperatori report{shell::leggiAzienda(db()), {}};
    for (const customers::ContatoriOperatore& c : contatori)
        report.operatori.push_back(
            {c.codcommesso, c.dsccommesso, c.incasso, c.scontrini, c.annullati});
    riferisciStampa(printing::stampaOperatori(shell::stampanteCassa(), report), this);
}

} // namespace orvella
