/*
 * Describes the customer list to SchermoElenco as data (query, columns, searches, keys) and fills
 * in the hooks that the base calls. The choice lives in SelezioneCorrente.codcliente, not in the
 * form: scegli writes it, scelta reads it, and cli01 finds its customer there. It must therefore
 * be set before the editor is shown. The state filter comes in the same way through filtroStato,
 * is read when the list is prepared and is blanked when it closes.
 */
#include "screens/customers/customer_list_screen.h"

#include "core/records/records.h"
#include "customers/customers_db.h"
#include "platform/forms/forms.h"
#include "screens/customers/customer_detail_screen.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

// The grid column of stato: the tenth field of the SELECT, counted from 1 because column 0 stands
// before the fields. Adding or moving a field before it means changing this number too.
constexpr int colonnaStato = 10;

const QString msgPrimaCliente = QStringLiteral("ATTENZIONE!!! Selezionare prima un Cliente...");

Elenco dichiarazione() {
    Elenco e;
    e.nome = QStringLiteral("cli03");
    e.caption = QStringLiteral("Gestione Clienti");
    e.titolo = QStringLiteral("GESTIONE CLIENTI");
    e.select = QStringLiteral(
        "SELECT [codcliente] AS Codice, [cognome] AS Cognome, [nome] AS Nome, [indirizzo] AS "
        "Indirizzo, [cap] AS Cap, [citta] AS Città, [provincia] AS PR, [piva] AS P_Iva, "
        "[telefono1] AS Telefono, [stato] AS Stato FROM clienti ");
    e.ordine = QStringLiteral(" ORDER BY [codcliente] ");
    e.colonnaChiave = QStringLiteral("Codice");
    // Eleven widths for ten fields, the first being column 0. Cap, Città, PR and Telefono have
    // width 0: they are read but take no room in the grid. The widths go by position, so they must
    // follow the order of the SELECT.
    e.colonne = {{300}, {600}, {2300}, {2300}, {2300}, {0}, {0}, {0}, {1600}, {0}, {1200}};
    e.ricerche = {
        {"ricw",
         "Ricerca per Cognome",
         {0, 840, 3495, 495},
         QStringLiteral("[cognome]"),
         ConfrontoRicerca::AlmenoTesto,
         10},
        {"pivaw",
         "Ricerca per Partita Iva",
         {3480, 840, 3255, 495},
         QStringLiteral("[piva]"),
         ConfrontoRicerca::AlmenoTesto,
         11,
         true},
        {"indw",
         "Ricerca per indirizzo",
         {6720, 840, 3615, 495},
         QStringLiteral("[indirizzo]"),
         ConfrontoRicerca::AlmenoTesto,
         11},
        {"codw",
         "Per Codice",
         {10320, 840, 1590, 495},
         QStringLiteral("[codcliente]"),
         ConfrontoRicerca::AlmenoIntero,
         12,
         true,
         nullptr,
         QStringLiteral(" ORDER BY [codcliente]")},
    };
    e.tasti = {
        {"Command2", "NUOVO", {0, 6960, 3000, 1560}, RuoloTasto::Altro, "clienti_gestione"},
        {"Command6",
         "CANCELLA",
         {3000, 6960, 3000, 1560},
         RuoloTasto::Cancella,
         "clienti_cancella"},
        {"Command4", "VEDI", {6000, 6960, 2880, 1560}, RuoloTasto::Vedi},
        {"Cmdesc", "ESCI", {8880, 6960, 3030, 1560}, RuoloTasto::Esci},
    };
    e.primaSeleziona = msgPrimaCliente;
    e.vediStop = true;
    e.domandaCancella = QStringLiteral("Sei sicuro di voler cancellare questo Cliente?");
    e.ritorno = RitornoDettaglio::RinfrescaChiamante;
    e.rinfrescoDallaCima = true; // a saved record shows in the whole list, counted again
    e.ricercaAzzeraScelta = true;
    e.dopoRicerche = "Command4";
    e.griglia = {0, 1320, 11145, 5655};
    e.su = {11160, 1320, 750, 2880};
    e.giu = {11160, 4200, 750, 2760};
    return e;
}

} // namespace

cli03::cli03() : SchermoElenco(dichiarazione()) {
    forms::collega(flex1->onKeyPress, this, &cli03::flex1_KeyPress);
    // Zeroing KeyAscii uses up the Enter, so that it is not handled again after vediInvio has
    // opened the editor and closed the list.
    tasto(QStringLiteral("Command4"))->onKeyPress = [this](int& KeyAscii) {
        if (KeyAscii == forms::vbKeyReturn) {
            KeyAscii = 0;
            vediInvio();
        }
    };
}

void cli03::preparaElenco() {
    const QString filtro = records::SelezioneCorrente.filtroStato.testo();
    if (!filtro.isEmpty()) {
        // The opening filter, read by the load's one refresh: the first
        // search drops it.
        StatoElenco.sqlWhere = QStringLiteral(" WHERE stato = ? ");
        // One parameter for the one question mark of sqlWhere; the two must change together.
        StatoElenco.parametri = {filtro};
    }
}

void cli03::caricato() {
    // All marks are blanked before the one at index 3 is set, so no mark from an earlier screen
    // stays beside it.
    for (auto& segno : records::SelezioneCorrente.chiamante)
        segno = " ";
    records::SelezioneCorrente.chiamante[3] = "S";
}

void cli03::Form_Unload(bool& cancel) {
    // The base closes first; the filter is then blanked, so that a state chosen for this list does
    // not narrow a later one.
    SchermoElenco::Form_Unload(cancel);
    records::SelezioneCorrente.filtroStato = " ";
}

// -------------------------------------------------- the chosen customer

void cli03::nessunaScelta() {
    records::SelezioneCorrente.codcliente = 0;
}

void cli03::scegli(const QString& chiave) {
    // A text that is not a number gives 0 from toInt, which scelta reads as no customer chosen.
    records::SelezioneCorrente.codcliente = chiave.toInt();
}

std::optional<db::Valore> cli03::scelta() const {
    if (records::SelezioneCorrente.codcliente == 0) {
        return std::nullopt;
    }
    return db::Valore(records::SelezioneCorrente.codcliente);
}

void cli03::rigaMancata() {
    nessunaScelta();
}

void cli03::mostraDettaglio(forms::Form* ritorno) {
    cli01& dettaglio = forms::schermo<cli01>();
    // The opener must be set before show. It decides where the editor returns: nuovo and vediInvio
    // pass the list's own opener because the list closes behind the editor.
    dettaglio.setChiamante(ritorno);
    dettaglio.show();
}

void cli03::cancella(const db::Valore& chiave) {
    customers::sospendiCliente(db(), static_cast<int>(chiave.intero()));
}

void cli03::vistaMostrata() {
    // Row 0 holds the headings and is skipped. A code other than "S", an empty one included, shows
    // as ATTIVO. The cells must still hold the stored codes: on a second pass "SOSPESO" would not
    // equal "S" and would turn into ATTIVO.
    for (int r = 1; r < flex1->rows() && colonnaStato < flex1->cols(); ++r)
        flex1->setTextMatrix(r, colonnaStato,
                             flex1->textMatrix(r, colonnaStato).trimmed() == QLatin1String("S")
                                 ? QStringLiteral("SOSPESO")
                                 : QStringLiteral("ATTIVO"));
}

// ------------------------------------------------------------------ keys

void cli03::tastoAltro(const TastoElenco& tasto) {
    (void)tasto; // NUOVO is the only one
    nuovo();
}

void cli03::nuovo() {
    const std::optional<int> codice = customers::nuovoCodiceCliente(db());
    // Without a free code the list stays open and the earlier choice is untouched, since
    // codcliente is written only after this check.
    if (!codice) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Non si possono inserire altri clienti: il codice "
                               "cliente ha raggiunto il valore più alto..."),
                vbOKOnly + vbCritical, this);
        return;
    }
    // The list closes: the editor returns to the list's own opener.
    records::SelezioneCorrente.codcliente = *codice;
    mostraDettaglio(chiamante());
    unload();
}

void cli03::vediInvio() {
    // The choice is checked first: with none the list stays, with its warning.
    if (!scelta()) {
        ShowMsg(msgPrimaCliente, vbOKOnly + vbCritical, this);
        return;
    }
    mostraDettaglio(chiamante());
    unload();
}

void cli03::flex1_KeyPress(int& KeyAscii) {
    if (KeyAscii != forms::vbKeyReturn) {
        return;
    }
    KeyAscii = 0;
    const int riga = flex1->row();
    // Enter chooses the current row first, column 1 being Codice. With the row outside the data,
    // the earlier choice stands and vedi works on that.
    if (riga >= 1 && riga < flex1->rows()) {
        scegli(flex1->textMatrix(riga, 1));
    }
    vedi();
}

} // namespace orvella
