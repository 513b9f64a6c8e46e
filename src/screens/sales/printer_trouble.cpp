// The printer-trouble frame infoFr of the sales screen: GESTIONE PROBLEMI
// opens it, CHIUDI closes it; the force-close of a stuck receipt, the retry
// and the fiscal reprint (their steps by printer type are
// printing/printer_trouble.h). The frame stays shown after each key.
//
// Each of the three keys asks first for the reprint right ristampa_scontrino
// (the supervisor authorises an operator without it): the force-close settles
// an open fiscal receipt in cash and the retry prints a fiscal receipt again.
// The retry of printer types "1" and "4" is the fiscal reprint itself (type
// "4" has a receipt writer, documentoXONXOFF, as type "1" has documentoXONXOFFc),
// asked once more with its own question; type "3" restarts the AXON driver;
// type "2" does nothing.
//
// The till keeps in its database every document closed and not yet printed
// whole (printing/print_state.h): fiscal receipts and drawer documents. While
// any is kept, Ristampa fiscale prints those, oldest first, each once: its
// question names them, a fiscal receipt goes to the receipt writer of the
// printer type and a drawer document to its own writer
// (closing/unprinted_documents.h), and the first that fails stops it, the
// rest waiting in their order. One whose print the till stopped during (a
// kill, a power cut) may be on the paper already: the operator is asked
// before it is printed again. The screen stays on its next receipt.
//
// With nothing kept, Ristampa fiscale prints the last FISCAL receipt of the
// year (the highest number with a total line, sales::ultimoScontrinoFiscale,
// never a drawer document): it shows it as ULTIMO SCONTRINO does, prints it
// with the receipt writer of the printer type and goes back to the next
// receipt, whatever the print did; a print that failed is told with its
// cause.
//
// On printer type "3" a fiscal receipt or drawer document still waiting in
// the command file is never removed by the reprint: the driver, started
// again, takes it first (a receipt it takes is not written a second time),
// or the operator hears that it still waits and nothing is written after it.
//
// A fiscal document cut off part-way may leave a receipt open inside the
// printer: the panel then says to settle the printer with the force-close
// before Ristampa fiscale, whose question warns of it too. The load of the
// sales screen, and every close while documents wait, tell which documents
// wait (avvisaNonStampato, avvisaDopoChiusura).

#include "printing/printer_trouble.h"

#include "closing/unprinted_documents.h"
#include "core/records/records.h"
#include "platform/system/log.h"
#include "printing/print_state.h"
#include "printing/receipt_journal.h"
#include "printing/unprinted_notice.h"
#include "sales/receipt_control.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"
#include "shell/till.h"

namespace orvella {

namespace {

using printing::DocumentoDaStampare;

const QString msgStampaInterrotta =
    QStringLiteral("ATTENZIONE!!! L'ultimo scontrino fiscale è arrivato alla stampante solo in "
                   "parte. ") +
    printing::consiglioSblocco();

const QString domandaRistampa =
    QStringLiteral("Sei sicuro di voler ristampare FISCALMENTE l'ultimo scontrino?");

const QString avvisoStampaInterrotta = QStringLiteral(
    "ATTENZIONE!!! L'ultimo scontrino fiscale è arrivato alla stampante solo in parte e la "
    "stampante può averlo ancora aperto: una ristampa ne aggiungerebbe le righe. Prima va usato "
    "\"Risolvi problema\" di Scontrino bloccato. ");

const QString domandaSblocco =
    QStringLiteral("Questa funzione forza la chiusura dello scontrino se sul display è presente "
                   "la scritta SALDO seguita da un importo. Vuoi procedere?");

const QString domandaRiprova =
    QStringLiteral("Questa funzione riprova la stampa dello scontrino se il comando è stato "
                   "inviato ma non eseguito. Vuoi procedere?");

const QString msgAncoraInAttesa = QStringLiteral(
    "ATTENZIONE!!! Il file dei comandi della stampante AXON contiene ancora un documento che il "
    "driver non ha preso: resta lì finché il driver non lo prende, e nulla è stato stampato. "
    "Quando il driver è ripartito (\"Risolvi problema\" di Scontrino non stampato), riprovare "
    "con Ristampa fiscale...");

QString domandaDaStampare(const std::vector<DocumentoDaStampare>& documenti) {
    if (documenti.size() == 1)
        return QStringLiteral("Sei sicuro di voler stampare %1, chiuso e non ancora stampato?")
            .arg(printing::nomeDocumento(documenti[0]));
    return QStringLiteral(
               "Sei sicuro di voler stampare, in quest'ordine, %1, chiusi e non ancora stampati?")
        .arg(printing::elencoDocumenti(documenti));
}

QString domandaUscito(const DocumentoDaStampare& d) {
    return QStringLiteral("La cassa si è fermata mentre stampava %1. È uscito per intero dalla "
                          "stampante? Sì: non viene stampato di nuovo. No: viene stampato ora.")
        .arg(printing::nomeDocumento(d));
}

// A sentence after the cause: what to do about it, and a printer that may
// hold a receipt open.
QString consigli(const printing::Esito& esito, bool fiscale) {
    QString testo;
    if (const QString c = printing::consiglioStampa(esito); !c.isEmpty())
        testo += u' ' + c;
    if (fiscale && esito.troncato)
        testo += u' ' + printing::consiglioSblocco();
    return testo;
}

QString msgNonRistampato(int bnumer, const printing::Esito& esito) {
    return QStringLiteral("ATTENZIONE!!! Lo scontrino numero %1 non è stato ristampato: %2.")
               .arg(bnumer)
               .arg(printing::causaStampa(esito)) +
           consigli(esito, true);
}

// A marked document whose print failed; `restano`: it and those after it.
QString msgNonRistampato(const DocumentoDaStampare& d, const printing::Esito& esito,
                         const std::vector<DocumentoDaStampare>& restano) {
    QString testo = QStringLiteral("ATTENZIONE!!! %1 non è stato stampato: %2.")
                        .arg(printing::nomeDocumento(d, true), printing::causaStampa(esito)) +
                    consigli(esito, d.scontrino());
    testo += QStringLiteral(" Restano da stampare: %1. Quando la stampante è pronta, riprovare "
                            "con Ristampa fiscale...")
                 .arg(printing::elencoDocumenti(restano));
    return testo;
}

QString msgDriverFermo(const QString& causa) {
    return QStringLiteral("ATTENZIONE!!! Il driver della stampante AXON non è partito: %1. I "
                          "documenti restano nel file dei comandi finché il driver non li "
                          "prende...")
        .arg(causa);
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
    // A document whose lines are gone has nothing left to print.
    const auto scomparsi = closing::togliScomparsi(*db_, records::ImpostazioniCassa.codutente);
    if (!scomparsi.empty())
        ShowMsg(printing::avvisoScomparsi(scomparsi), vbOKOnly + vbCritical, this);
    const printing::StatoStampa stato =
        printing::leggiStatoStampa(*db_, records::ImpostazioniCassa.codutente);
    if (stato.daStampare.empty())
        ristampaUltimo(stato.troncato);
    else
        stampaDaStampare(stato);
}

void ven02c::ristampaUltimo(bool troncato) {
    if (troncato ? ShowMsg(avvisoStampaInterrotta + domandaRistampa,
                           vbYesNo + vbExclamation + vbDefaultButton2, this) != vbYes
                 : ShowMsg(domandaRistampa, vbYesNo, this) != vbYes)
        return;

    const printing::Stampante stampante = shell::stampanteCassa();
    const printing::PreparazioneRistampa preparazione =
        printing::preparaRistampaFiscale(stampante, records::PercorsiCassa.unita);
    auto avvisaDriver = [&] {
        // The receipt is written all the same; the operator hears why it waits.
        if (!preparazione.driverAvviato)
            ShowMsg(msgDriverFermo(preparazione.errore), vbOKOnly + vbCritical, this);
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
    if (preparazione.inAttesa) {
        ShowMsg(msgAncoraInAttesa, vbOKOnly + vbCritical, this);
        avvisaDriver();
        focusCodice();
        return;
    }
    records::ScontrinoCorrente.ultimoScontrino = *ultimo;
    entraVista(*ultimo);
    // A receipt the driver has just taken from the command file is on its
    // way to the paper: it is not written a second time.
    const printing::Esito esito =
        preparazione.scontrinoPreso == *ultimo
            ? printing::Esito::inviato()
            : printing::stampaScontrinoDaGiornale(
                  *db_, stampante,
                  {.bannoc = records::ImpostazioniCassa.bannoc,
                   .bnumer = *ultimo,
                   .operatore = records::OperatoreCorrente.dsccommesso.riempito(),
                   .nrcassa = records::ImpostazioniCassa.nrcassa,
                   .codutente = records::ImpostazioniCassa.codutente});
    // Back to the next receipt whatever the print did.
    esciVista();
    if (!esito.riuscito())
        ShowMsg(msgNonRistampato(*ultimo, esito), vbOKOnly + vbCritical, this);
    avvisaDriver();
}

void ven02c::stampaDaStampare(const printing::StatoStampa& stato) {
    // The documents print one after the other, never into a receipt being rung up.
    if (records::ScontrinoCorrente.statoscontrino == "A") {
        ShowMsg(msgScontrinoAperto, vbOKOnly + vbCritical, this);
        return;
    }
    if (stato.troncato
            ? ShowMsg(avvisoStampaInterrotta + domandaDaStampare(stato.daStampare),
                      vbYesNo + vbExclamation + vbDefaultButton2, this) != vbYes
            : ShowMsg(domandaDaStampare(stato.daStampare), vbYesNo + vbQuestion, this) != vbYes) {
        focusCodice();
        return;
    }
    const int codutente = records::ImpostazioniCassa.codutente;
    const printing::Stampante stampante = shell::stampanteCassa();
    const printing::PreparazioneRistampa preparazione =
        printing::preparaRistampaFiscale(stampante, records::PercorsiCassa.unita);
    if (preparazione.inAttesa) {
        ShowMsg(msgAncoraInAttesa, vbOKOnly + vbCritical, this);
    } else {
        const closing::ChiStampa chi{.codutente = codutente,
                                     .nrcassa = records::ImpostazioniCassa.nrcassa,
                                     .operatore = records::OperatoreCorrente.dsccommesso.riempito(),
                                     .azienda = shell::leggiAzienda(*db_)};
        std::vector<DocumentoDaStampare> restano = stato.daStampare;
        while (!restano.empty()) {
            const DocumentoDaStampare d = restano.front();
            // The driver has just taken this receipt from the command file;
            // one the till stopped printing may be on the paper already.
            if ((d.scontrino() && preparazione.scontrinoPreso == d.bnumer) ||
                (!d.fallito && ShowMsg(domandaUscito(d), vbYesNo + vbQuestion + vbDefaultButton2,
                                       this) == vbYes)) {
                printing::togliSegno(*db_, codutente, d.bannoc, d.bnumer);
                restano.erase(restano.begin());
                continue;
            }
            const printing::Esito esito = closing::stampaDocumentoSegnato(*db_, stampante, d, chi);
            if (!esito.riuscito()) {
                ShowMsg(msgNonRistampato(d, esito, restano), vbOKOnly + vbCritical, this);
                break;
            }
            restano.erase(restano.begin());
        }
    }
    if (!preparazione.driverAvviato)
        ShowMsg(msgDriverFermo(preparazione.errore), vbOKOnly + vbCritical, this);
    focusCodice();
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
                               "alla stampante: %1.")
                        .arg(printing::causaStampa(esito)) +
                    consigli(esito, false),
                vbOKOnly + vbCritical, this);
}

void ven02c::MyButton2_Click() {
    if (!permessoOFocus(sales::Permesso::ristampaScontrino))
        return;
    if (ShowMsg(domandaRiprova, vbYesNo + vbQuestion, this) != vbYes)
        return;
    const records::TipoPorta tipo = records::ImpostazioniCassa.tipoporta;
    if (tipo == records::TipoPorta::customSeriale || tipo == records::TipoPorta::xonxoff) {
        ristampaFiscale();
        return;
    }
    if (tipo == records::TipoPorta::axon) {
        QString causa;
        if (!printing::riavviaAXON(records::PercorsiCassa.unita, &causa))
            ShowMsg(msgDriverFermo(causa), vbOKOnly + vbCritical, this);
    }
}

void ven02c::avvisaNonStampato() {
    const printing::StatoStampa stato =
        printing::leggiStatoStampa(*db_, records::ImpostazioniCassa.codutente);
    if (!stato.daStampare.empty())
        ShowMsg(printing::avvisoDaStampare(stato.daStampare, stato.troncato), vbOKOnly + vbCritical,
                this);
    else if (stato.troncato)
        ShowMsg(msgStampaInterrotta, vbOKOnly + vbExclamation, this);
}

void ven02c::avvisaDopoChiusura(const DocumentoDaStampare& chiuso, const printing::Esito& esito) {
    // The close is over: a state that cannot be read only costs the list.
    printing::StatoStampa stato;
    try {
        stato = printing::leggiStatoStampa(*db_, records::ImpostazioniCassa.codutente);
    } catch (const db::Errore& e) {
        system::registra(QStringLiteral("documenti da stampare non letti: %1").arg(e.messaggio()));
    }
    std::erase_if(stato.daStampare, [&](const DocumentoDaStampare& d) {
        return d.bannoc == chiuso.bannoc && d.bnumer == chiuso.bnumer;
    });
    if (!esito.riuscito())
        ShowMsg(printing::msgNonStampato(chiuso, esito, stato.daStampare), vbCritical, this);
    else if (!stato.daStampare.empty())
        ShowMsg(printing::avvisoDaStampare(stato.daStampare, stato.troncato), vbExclamation, this);
}

} // namespace orvella
