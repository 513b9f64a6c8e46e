// The drawer documents of the sales screen: PRELIEVO, VERSAMENTO and FONDO
// CASSA (modes whose amounts Invio turns into journal lines), the withdrawal
// description frame descPrelievo with its box prelw, and APRI CASSETTO.
//
// A mode key pressed while its mode is off begins the document: refused while
// a receipt is open, then its right (sales::Permesso prelievo, versamento,
// fondoCassa; refused: the key released). The same key pressed again ends it
// (neither state nor right tested): the document's lines closed and the
// document marked "not yet printed" in one transaction, its print, the next
// receipt number, then a print that failed told with its cause and what to
// do (closing/drawer_closing.h): Ristampa fiscale of GESTIONE PROBLEMI prints
// it again, as a drawer document, and the documents still waiting are told
// after each close. While a mode is on, no
// sale can be entered (code_entry.cpp: Enter and Invio give amounts, a plain
// amount only; a scanner read is refused with the error tone), and every other
// key but ESCI is disabled; the withdrawal key is disabled too while its
// description frame is open, so the document never ends with an amount
// half entered.
//
// A drawer document left open (by a program that stopped, or behind a newer
// receipt in a database written otherwise) is taken up again as the same
// document, its mode on, whenever it is the receipt the screen takes up: at
// load, after a receipt is closed, annulled or suspended, after another drawer
// document (riprendiDocumentoCassetto). Never as a sale receipt.
//
// APRI CASSETTO: its right (sales::Permesso apriCassetto) first (refused:
// focus to the code box); the drawer opens on types "1" and "3", types "2"
// and "4" have no drawer command and say nothing; a command that could not
// be sent is told.

#include "printing/drawer_documents.h"

#include "closing/drawer_closing.h"
#include "core/records/line_kinds.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"
#include "shell/till.h"

namespace orvella {

namespace {

using printing::GenereCassetto;

const QString msgDescrizioneVuota =
    QStringLiteral("ATTENZIONE!!! Inserire la descrizione del prelievo...");

constexpr int tastoEsc = 27;

// What each mode is: its key, its right, the label of its lines, its document.
struct Cassetto {
    ven02c::ModoCassetto modo;
    forms::MyCommandButton* ven02c::*tasto;
    sales::Permesso permesso;
    records::TipoRecord::Etichetta etichetta;
    GenereCassetto genere;
};

const Cassetto cassetti[] = {
    {ven02c::ModoCassetto::prelievo, &ven02c::prelievo, sales::Permesso::prelievo,
     records::TipoRecord::prelievo, GenereCassetto::Prelievo},
    {ven02c::ModoCassetto::versamento, &ven02c::versamento, sales::Permesso::versamento,
     records::TipoRecord::versamento, GenereCassetto::Versamento},
    {ven02c::ModoCassetto::fondo, &ven02c::fondo, sales::Permesso::fondoCassa,
     records::TipoRecord::fondoCassa, GenereCassetto::FondoCassa},
};

const Cassetto* delModo(ven02c::ModoCassetto modo) {
    for (const Cassetto& c : cassetti)
        if (c.modo == modo)
            return &c;
    return nullptr;
}

const Cassetto* delGenere(GenereCassetto genere) {
    for (const Cassetto& c : cassetti)
        if (c.genere == genere)
            return &c;
    return nullptr;
}

} // namespace

// ------------------------------------------------------------- the modes

void ven02c::prelievo_Click() {
    tastoCassetto(ModoCassetto::prelievo);
}

void ven02c::versamento_Click() {
    tastoCassetto(ModoCassetto::versamento);
}

void ven02c::fondo_Click() {
    tastoCassetto(ModoCassetto::fondo);
}

void ven02c::tastoCassetto(ModoCassetto modo) {
    const Cassetto& c = *delModo(modo);
    forms::MyCommandButton* tasto = this->*c.tasto;
    if (inCorso.modoCassetto == modo) {
        fineCassetto();
        return;
    }
    // The key of another mode is disabled while one is on; a press that
    // reaches it all the same changes nothing.
    if (modoCassetto()) {
        tasto->setLatched(false);
        return;
    }
    if (records::ScontrinoCorrente.statoscontrino == "A") {
        ShowMsg(msgScontrinoAperto, vbOKOnly + vbCritical, this);
        tasto->setLatched(false);
        return;
    }
    if (!permesso(c.permesso)) {
        tasto->setLatched(false);
        return;
    }
    iniziaCassetto(modo);
}

void ven02c::iniziaCassetto(ModoCassetto modo) {
    const Cassetto& c = *delModo(modo);
    forms::MyCommandButton* tasto = this->*c.tasto;
    records::RigaCorrente.tiporecord = c.etichetta.tiporecord;
    records::RigaCorrente.eanrig = QString::fromLatin1(c.etichetta.eanrig);
    // The withdrawal's text is typed for each amount; the others' is fixed.
    records::RigaCorrente.descrizioneRiga = QString::fromLatin1(c.etichetta.descrizione);
    records::RigaCorrente.quantitaRiga = 1;
    records::RigaCorrente.prezzoRiga = 0;
    records::RigaCorrente.codrep = 0; // a drawer line belongs to no department
    records::ScontrinoCorrente.statoscontrino = "A";
    salvaStatoScontrino();
    abilitaTasti(false, tasto);
    numeri->setEnabled(true);
    inCorso.modoCassetto = modo;
    tasto->setLatched(true);
    focusCodice();
}

void ven02c::fineCassetto() {
    const Cassetto& c = *delModo(inCorso.modoCassetto);
    forms::MyCommandButton* tasto = this->*c.tasto;
    // Down until the document has ended: a failure of the database keeps
    // the mode on, with the document open as it was.
    tasto->setLatched(true);
    const int bnumer = records::ScontrinoCorrente.bnumer;
    const closing::DatiDocumentoCassetto dati{
        .scontrino = {records::ScontrinoCorrente.bannoc, bnumer},
        .codutente = records::ImpostazioniCassa.codutente,
        .genere = c.genere,
        .operatore = records::OperatoreCorrente.dsccommesso.riempito(),
        .nrcassa = records::ImpostazioniCassa.nrcassa,
        .azienda = shell::leggiAzienda(*db_)};
    const closing::EsitoDocumentoCassetto esito =
        closing::chiudiEStampaDocumentoCassetto(*db_, dati, shell::stampanteCassa());

    // The next receipt: its number (the document's is used up once it had
    // a line), the line back to a sale, state "C", the caption renewed.
    abilitaTasti(true, tasto);
    numeri->setEnabled(true);
    ricominciaScontrino();
    tasto->setLatched(false);
    riprendiDocumentoCassetto();
    focusCodice();
    if (!esito.importi.empty())
        avvisaDopoChiusura(
            {.bannoc = dati.scontrino.bannoc, .bnumer = bnumer, .cassetto = c.genere},
            esito.stampa);
}

void ven02c::riprendiDocumentoCassetto() {
    if (modoCassetto() || inCorso.vistaUltimo)
        return;
    const auto genere = closing::documentoCassettoPendente(
        *db_, {records::ScontrinoCorrente.bannoc, records::ScontrinoCorrente.bnumer});
    if (!genere)
        return;
    // The document goes on where it was left, on the panel of its key.
    mostraFunzioni();
    iniziaCassetto(delGenere(*genere)->modo);
}

// ---------------------------------------------- the withdrawal description

void ven02c::prelw_Click() {
    // The full on-screen keyboard types the description (slot 7).
    apriTastiera(7, this);
}

void ven02c::prelw_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    if (KeyCode == tastoEsc) {
        KeyCode = 0;
        chiudiDescPrelievo(); // the amount is dropped
        return;
    }
    if (KeyCode != tastoInvio)
        return;
    KeyCode = 0;
    if (inCorso.modoCassetto != ModoCassetto::prelievo || !descPrelievo->isVisible()) {
        chiudiDescPrelievo();
        return;
    }
    const QString descrizione = prelw->text().trimmed();
    if (descrizione.isEmpty()) {
        // Nothing recorded; the frame stays open for the text.
        ShowMsg(msgDescrizioneVuota, vbCritical, this);
        prelw->setFocus();
        return;
    }
    // The amount Invio checked against the balance is in RigaCorrente.prezzoRiga.
    records::RigaCorrente.descrizioneRiga = descrizione;
    movim();
    records::RigaCorrente.descrizioneRiga.clear();
    chiudiDescPrelievo();
}

void ven02c::chiudiDescPrelievo() {
    mostraFunzioni(); // hides descPrelievo
    if (forms::formCaricato<tastiera>())
        forms::schermo<tastiera>().hide();
    numeri->setEnabled(true);
    if (inCorso.modoCassetto == ModoCassetto::prelievo)
        prelievo->setEnabled(true);
    prelw->clear();
    eanw->clear();
    focusCodice();
}

// ---------------------------------------------------------- APRI CASSETTO

void ven02c::apri_Click() {
    if (!permessoOFocus(sales::Permesso::apriCassetto))
        return;
    const printing::Esito esito = printing::apriCassetto(shell::stampanteCassa());
    // Types "2" and "4" have no drawer command: nothing is sent, nothing said.
    if (!esito.riuscito() && esito.causa != printing::Causa::DocumentoNonPrevisto)
        ShowMsg(QStringLiteral("ATTENZIONE!!! Il cassetto non è stato aperto: ") + esito.messaggio,
                vbCritical, this);
    focusCodice();
}

} // namespace orvella
