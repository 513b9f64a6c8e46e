// The printer-trouble frame infoFr of the sales screen: GESTIONE PROBLEMI
// opens it, CHIUDI closes it; the force-close of a stuck receipt, the retry
// and the fiscal reprint (their steps by printer type are
// printing/printer_trouble.h). The frame stays shown after each key.
//
// Each of the three keys asks first for the reprint right ristampa_scontrino
// (the supervisor authorises an operator without it): the force-close settles
// an open fiscal receipt in cash and the retry prints a fiscal receipt again.
// The retry of printer types "1" and "4" is the fiscal reprint itself (type
// "4" has the receipt writer stampaXONXOFF as type "1" has stampaXONXOFFc),
// asked once more with its own question; type "3" restarts the AXON driver;
// type "2" does nothing.
//
// The fiscal reprint prints the last FISCAL receipt of the year (the highest
// number with a total line, sales::ultimoScontrinoFiscale, never a drawer
// document): it shows it as ULTIMO SCONTRINO does, prints it with the receipt
// writer of the printer type and goes back to the next receipt, whatever the
// print did; a print that failed is told with its cause.
//
// The till remembers in its database (printing/print_state.h) a receipt
// closed but never printed, and a fiscal document cut off part-way, which may
// leave a receipt open inside the printer: the panel then says to settle the
// printer with the force-close before Ristampa fiscale, whose question warns
// of it too. A start of the sales screen tells of a receipt that was never
// printed (avvisaNonStampato).

#include "printing/printer_trouble.h"

#include "core/records/records.h"
#include "printing/print_state.h"
#include "printing/receipt_journal.h"
#include "sales/receipt_control.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"
#include "shell/till.h"

namespace orvella {

namespace {


const QString consiglioSblocco = QStringLiteral(
    "La stampante può avere lo scontrino ancora aperto: usare prima \"Risolvi problema\" di "
    "Scontrino bloccato, poi Ristampa fiscale...");

const QString msgStampaInterrotta =
    QStringLiteral("ATTENZIONE!!! L'ultimo scontrino fiscale è arrivato alla stampante solo in "
                   "parte. ") +
    consiglioSblocco;

const QString domandaRistampa =
    QStringLiteral("Sei sicuro di voler ristampare FISCALMENTE l'ultimo scontrino?");

const QString domandaRistampaInterrotta = QStringLiteral(
    "ATTENZIONE!!! L'ultimo scontrino fiscale è arrivato alla stampante solo in parte e la "
    "stampante può averlo ancora aperto: una ristampa ne aggiungerebbe le righe. Prima va usato "
    "\"Risolvi problema\" di Scontrino bloccato. Sei sicuro di voler ristampare FISCALMENTE "
    "l'ultimo scontrino?");

const QString domandaSblocco =
    QStringLiteral("Questa funzione forza la chiusura dello scontrino se sul display è presente "
                   "la scritta SALDO seguita da un importo. Vuoi procedere?");

const QString domandaRiprova =
    QStringLiteral("Questa funzione riprova la stampa dello scontrino se il comando è stato "
                   "inviato ma non eseguito. Vuoi procedere?");

QString msgNonRistampato(int bnumer, const printing::Esito& esito) {
    QString testo =
        QStringLiteral("ATTENZIONE!!! Lo scontrino numero %1 non è stato ristampato: %2.")
            .arg(bnumer)
            .arg(esito.messaggio);
    if (esito.troncato)
        testo += u' ' + consiglioSblocco;
    return testo;
}

QString msgDriverFermo(const QString& causa) {
    return QStringLiteral("ATTENZIONE!!! Il driver della stampante AXON non è partito: %1. I "
                          "documenti restano nel file dei comandi finché il driver non li "
                          "prende...")
        .arg(causa);
}

bool tipo(const char* tipoporta) {
    return records::ImpostazioniCassa.tipoporta == QLatin1String(tipoporta);
}

} // namespace

void ven02c::info_Click() {
    mostraInfo();
    if (printing::leggiStatoStampa(*db_, records::ImpostazioniCassa.codutente).troncato)
        ShowMsg(msgStampaInterrotta, vbOKOnly + vbExclamation, this);
}

void ven02c::Command7_Click() {
    chiudiRiquadro();
}

void ven02c::ristampa_Click() {
    if (!permessoOFocus(sales::Permesso::ristampaScontrino))
        return;
    ristampaFiscale();
}

void ven02c::ristampaFiscale() {
    const int codutente = records::ImpostazioniCassa.codutente;
    const bool troncato = printing::leggiStatoStampa(*db_, codutente).troncato;
    if (troncato ? ShowMsg(domandaRistampaInterrotta, vbYesNo + vbExclamation + vbDefaultButton2,
                           this) != vbYes
                 : ShowMsg(domandaRistampa, vbYesNo, this) != vbYes)
        return;

    const printing::Stampante stampante = shell::stampanteCassa();
    QString driverFermo;
    if (!printing::preparaRistampaFiscale(stampante, records::PercorsiCassa.unita, &driverFermo)) {
        // The receipt is written all the same; the operator hears why it waits.
        driverFermo = msgDriverFermo(driverFermo);
    }

    auto avvisaDriver = [&] {
        if (!driverFermo.isEmpty())
            ShowMsg(driverFermo, vbOKOnly + vbCritical, this);
    };
    if (records::ScontrinoCorrente.statoscontrino == "A") {
        ShowMsg(msgScontrinoAperto, vbOKOnly + vbCritical, this);
        avvisaDriver();
        return;
    }
    const std::optional<int> ultimo =
        sales::ultimoScontrinoFiscale(*db_, records::ImpostazioniCassa.bannoc);
    if (!ultimo) {
        ShowMsg(QStringLiteral("Non esiste uno scontrino precedente..."), vbOKOnly + vbInformation,
                this);
        avvisaDriver();
        focusCodice();
        return;
    }
    records::ScontrinoCorrente.ultimoScontrino = *ultimo;
    entraVista(*ultimo);
    const printing::Esito esito = printing::stampaScontrinoDaGiornale(
        *db_, stampante,
        {.bannoc = records::ImpostazioniCassa.bannoc,
         .bnumer = *ultimo,
         .operatore = records::OperatoreCorrente.dsccommesso.riempito(),
         .nrcassa = records::ImpostazioniCassa.nrcassa,
         .codutente = codutente});
    // Back to the next receipt whatever the print did.
    esciVista();
    if (!esito.riuscito())
        ShowMsg(msgNonRistampato(*ultimo, esito), vbOKOnly + vbCritical, this);
    avvisaDriver();
}

void ven02c::MyButton1_Click() {
    if (!permessoOFocus(sales::Permesso::ristampaScontrino))
        return;
    if (ShowMsg(domandaSblocco, vbYesNo + vbQuestion, this) != vbYes)
        return;
    const printing::Esito esito = printing::sbloccaScontrino(shell::stampanteCassa());
    printing::registraSblocco(*db_, records::ImpostazioniCassa.codutente, esito);
    if (!esito.riuscito())
        ShowMsg(QStringLiteral("ATTENZIONE!!! Il comando che chiude lo scontrino non è arrivato "
                               "alla stampante: %1...")
                    .arg(esito.messaggio),
                vbOKOnly + vbCritical, this);
}

void ven02c::MyButton2_Click() {
    if (!permessoOFocus(sales::Permesso::ristampaScontrino))
        return;
    if (ShowMsg(domandaRiprova, vbYesNo + vbQuestion, this) != vbYes)
        return;
    if (tipo(records::TipoPorta::customSeriale) || tipo(records::TipoPorta::xonxoff)) {
        ristampaFiscale();
        return;
    }
    if (tipo(records::TipoPorta::axon)) {
        QString causa;
        if (!printing::riavviaAXON(records::PercorsiCassa.unita, &causa))
            ShowMsg(msgDriverFermo(causa), vbOKOnly + vbCritical, this);
    }
}

void ven02c::avvisaNonStampato() {
    const printing::StatoStampa stato =
        printing::leggiStatoStampa(*db_, records::ImpostazioniCassa.codutente);
    if (!stato.daStampare) {
        if (stato.troncato)
            ShowMsg(msgStampaInterrotta, vbOKOnly + vbExclamation, this);
        return;
    }
    const int bnumer = stato.daStampare->bnumer;
    QString testo =
        QStringLiteral("ATTENZIONE!!! Lo scontrino numero %1 è stato chiuso e registrato, ma la "
                       "cassa si è fermata prima di averlo stampato per intero: controllare "
                       "l'ultimo scontrino uscito dalla stampante.")
            .arg(bnumer);
    // Ristampa fiscale prints the last fiscal receipt of the year: this one,
    // unless it has left the journal since.
    const bool ristampabile =
        stato.daStampare->bannoc == records::ImpostazioniCassa.bannoc &&
        sales::ultimoScontrinoFiscale(*db_, stato.daStampare->bannoc) == bnumer;
    if (ristampabile)
        testo += stato.troncato ? u' ' + consiglioSblocco
                                : QStringLiteral(" Se manca, lo stampa Ristampa fiscale di "
                                                 "GESTIONE PROBLEMI...");
    ShowMsg(testo, vbOKOnly + vbCritical, this);
}

} // namespace orvella
