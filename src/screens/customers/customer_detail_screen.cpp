/*
 * Lays out the customer editor in five frames and moves one customer between its boxes and the
 * archive. SelezioneCorrente.codcliente says which customer it is, with 0 for none; the code box
 * only displays it. On loading, prepara() fits the boxes to the widths of the table's fields, and
 * anagr() fills them from the row, if there is one. salva() checks the code, the typed data and
 * the fidelity card in that order, and writes only when all have passed. Unloading sets the code
 * back to 0.
 */
#include "screens/customers/customer_detail_screen.h"

#include "core/db/database.h"
#include "core/format/number_text.h"
#include "core/format/rounding.h"
#include "core/records/records.h"
#include "customers/customers_db.h"
#include "platform/forms/forms.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

const QString msgNuovoImpossibile =
    QStringLiteral("ATTENZIONE!!! Non si possono inserire altri clienti: il codice cliente ha "
                   "raggiunto il valore più alto...");

constexpr Qt::Alignment aSinistra = Qt::AlignLeft | Qt::AlignVCenter;

// An archive frame with a background of its own: the colour is set after riquadroArchivio() has
// built the frame, so it replaces whatever that function gave it.
forms::Frame* riquadro(QWidget* parent, const char* nome, const char* testo,
                       const forms::Twips& dove, quint32 sfondo) {
    forms::Frame* f = riquadroArchivio(parent, nome, testo, dove);
    f->setBackColor(sfondo);
    return f;
}

// A label over the box that starts at `box` (the label stands 360 twips above).
void etichetta(QWidget* parent, const char* nome, const char* testo, const forms::Twips& box) {
    // The label is 330 high and starts 330 above the box, so it ends where the box begins: a box
    // at top 600 has its label from 270 to 600. Boxes need that much room above them in their
    // frame.
    etichettaArchivio(parent, nome, testo, {box.left, box.top - 330, box.width, 330}, 11);
}

} // namespace

// Both captions are the same, so the title does not tell a new customer from an existing one. With
// RinfrescaChiamante the screen goes back by refreshing its opener, and messaggioSalvato is left
// empty.
cli01::cli01()
    : SchermoDettaglio({.nome = QStringLiteral("cli01"),
                        .caption = QStringLiteral("Gestione Clienti"),
                        .captionNuovo = QStringLiteral("Gestione Clienti"),
                        .ritorno = RitornoDettaglio::RinfrescaChiamante,
                        .dirittoConferma = "clienti_gestione",
                        .conferma = {0, 6960, 3600, 1560},
                        .annulla = {8310, 6960, 3600, 1560},
                        .nomeConferma = "Command4",
                        .nomeAnnulla = "Command6",
                        .messaggioSalvato = {}}) {
    Frame1 = riquadro(this, "Frame1", "Dati Generali", {0, 0, 11910, 2520}, 0x00C0E0FF);
    // Each position is declared once and used for both the label and the box, so moving a field
    // here moves the two together.
    const forms::Twips codice{120, 600, 1200, 495}, cognome{1500, 600, 4900, 495},
        nome{6600, 600, 5160, 495}, nascita{120, 1440, 1800, 495}, fiscale{2100, 1440, 3300, 495},
        iva{5600, 1440, 2500, 495}, sconto{8300, 1440, 1500, 495};
    etichetta(Frame1, "Label1", "Codice", codice);
    etichetta(Frame1, "Label2", "Cognome", cognome);
    etichetta(Frame1, "Label3", "Nome", nome);
    etichetta(Frame1, "Label4", "Data nascita", nascita);
    etichetta(Frame1, "Label5", "Codice Fiscale", fiscale);
    etichetta(Frame1, "Label6", "Part. IVA", iva);
    etichetta(Frame1, "Label7", "Sconto %", sconto);
    codicew = new forms::TextBox(Frame1, QStringLiteral("codicew"), codice);
    // The code is shown, never typed: the box is locked and takes no focus. salva() takes the code
    // from SelezioneCorrente, not from this text.
    codicew->setLocked(true);
    codicew->setBackColor(coloreGrigio);
    codicew->setAlignment(Qt::AlignCenter);
    codicew->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true));
    codicew->setFocusPolicy(Qt::NoFocus);
    // A length of 0 sets no limit here; prepara() later gives such a box the width of its field.
    cognomew = casella(Frame1, "cognomew", cognome, 0, Tastiera::Completa, 25);
    nomew = casella(Frame1, "nomew", nome, 0, Tastiera::Completa, 26);
    dtnasw = casella(Frame1, "dtnasw", nascita, 10, Tastiera::Completa, 27);
    codfiw = casella(Frame1, "codfiw", fiscale, 16, Tastiera::Numerica, 24);
    pivaw = casella(Frame1, "pivaw", iva, 11, Tastiera::Numerica, 25);
    scontow = casella(Frame1, "scontow", sconto, 0, Tastiera::Numerica, 23);
    selw = new forms::CheckBox(Frame1, QStringLiteral("selw"), {120, 2020, 5400, 420});
    selw->setCaption(QStringLiteral("Mostra Cognome Nome sullo scontrino"));
    selw->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 11, true));

    Frame2 = riquadro(this, "Frame2", "Altri Dati", {0, 2520, 11910, 1080}, 0x00FFC0C0);
    const forms::Twips indirizzo{120, 540, 5200, 495}, cap{5500, 540, 1200, 495},
        citta{6900, 540, 3600, 495}, prov{10700, 540, 1000, 495};
    etichetta(Frame2, "Label8", "Indirizzo", indirizzo);
    etichetta(Frame2, "Label9", "C.A.P.", cap);
    etichetta(Frame2, "Label10", "Città", citta);
    etichetta(Frame2, "Label11", "Prov.", prov);
    indirw = casella(Frame2, "indirw", indirizzo, 0, Tastiera::Completa, 28);
    capw = casella(Frame2, "capw", cap, 5, Tastiera::Numerica, 26);
    cittaw = casella(Frame2, "cittaw", citta, 20, Tastiera::Completa, 29);
    provw = casella(Frame2, "provw", prov, 2, Tastiera::Completa, 30);

    Frame3 = riquadro(this, "Frame3", "Contatti", {0, 3600, 5880, 2280}, 0x00C0FFC0);
    // The three arrays below run in parallel, and one index picks the caption, the member to fill
    // and the keyboard slot. A contact added or moved must be added or moved in all of them, and
    // the loop's count and the test for index 3 must follow.
    const char* contatti[][2] = {{"1° Numero", "tel1w"},
                                 {"2° Numero", "tel2w"},
                                 {"Tel. / Fax", "faxw"},
                                 {"E-mail", "emailw"}};
    forms::TextBox** caselleContatti[] = {&tel1w, &tel2w, &faxw, &emailw};
    const int slotContatti[] = {27, 28, 29, 31};
    for (int i = 0; i < 4; ++i) {
        // Rows start at 300, 780, 1260 and 1740. A box is 450 high, so 30 stay free between rows
        // and the last ends at 2190, inside the frame's 2280.
        const int top = 300 + 480 * i;
        // The labels are numbered on from those of the frames above: index 0 gives Label12, index
        // 3 gives Label15.
        etichettaArchivio(Frame3, QStringLiteral("Label%1").arg(12 + i).toLatin1().constData(),
                          contatti[i][0], {120, top + 60, 1500, 375}, 11);
        *caselleContatti[i] =
            casella(Frame3, contatti[i][1], {1700, top, 4000, 450}, i == 3 ? 35 : 0,
                    i == 3 ? Tastiera::Completa : Tastiera::Numerica, slotContatti[i]);
    }

    Frame4 = riquadro(this, "Frame4", "Tessera Fidelity", {5880, 3600, 6030, 2280}, 0x00C0C0FF);
    etichettaArchivio(Frame4, "Label16", "Numero", {120, 360, 1300, 375}, 11);
    // The card box is built by hand and not through casella(), because its colours follow a rule
    // of their own: blank it is white, and anagr() repaints it only when it holds no card.
    tesseraw = new forms::TextBox(Frame4, QStringLiteral("tesseraw"), {1500, 300, 4400, 495});
    tesseraw->setAlignment(Qt::AlignCenter);
    tesseraw->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true));
    tesseraw->setForeColor(0x00FF0000);
    tesseraw->setBackColor(coloreBianco);
    agganciaCasellaNum(tesseraw, 30, this);
    tesseraw->onGotFocus = [this] {
        // chiaro leaves the card box: it keeps the focus colour afterwards.
        chiaro();
        tesseraw->setBackColor(coloreFocus);
    };
    const char* nomiPunti[][2] = {{"Accumulati", "accumulatiw"},
                                  {"Utilizzati", "utilizzatiw"},
                                  {"Calcolati", "calcolatiw"},
                                  {"Saldo", "saldow"}};
    forms::TextBox** casellePunti[] = {&accumulatiw, &utilizzatiw, &calcolatiw, &saldow};
    for (int i = 0; i < 4; ++i) {
        // The boxes start at 120, 1600, 3080 and 4560, each 1400 wide with 80 between them; the
        // last ends at 5960 of the frame's 6030. Their labels are Label17 to Label20.
        const forms::Twips dove{120 + 1480 * i, 1320, 1400, 495};
        etichetta(Frame4, QStringLiteral("Label%1").arg(17 + i).toLatin1().constData(),
                  nomiPunti[i][0], dove);
        *casellePunti[i] = punti(nomiPunti[i][1], dove);
    }

    Frame5 = riquadro(this, "Frame5", "", {0, 5880, 11910, 1080}, 0x00FFFFC0);
    etichettaArchivio(Frame5, "Label21", "Note", {120, 360, 900, 375}, 11);
    notew = new forms::MultiLineTextBox(Frame5, QStringLiteral("notew"), {1100, 150, 10650, 830});
    notew->setVerticalScrollBar(true);
    notew->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));
    registra(notew, notew);
    notew->onClick = [this] {
        // The keyboard opens only if the notes can be edited at that moment; otherwise the click
        // does nothing.
        if (modificabile(notew)) {
            apriTastiera(32, this);
        }
    };

    // These four hold names and places and read from the left; the alignment is set once the boxes
    // exist, so the loop must stay after their creation.
    for (forms::TextBox* box : {cognomew, nomew, indirw, cittaw})
        box->setAlignment(aSinistra);
}

// Builds one of the four points boxes inside Frame4, which must already exist. Taking the focus
// only calls chiaro(), so the box left before loses its colour and this one gains none.
forms::TextBox* cli01::punti(const char* nome, const forms::Twips& dove) {
    // Grey but not locked: typed points are saved; no keyboard, no focus colour.
    auto* box = new forms::TextBox(Frame4, QString::fromLatin1(nome), dove);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true));
    box->setForeColor(0x00FF0000);
    box->setBackColor(coloreGrigio);
    box->onGotFocus = [this] {
        chiaro();
    };
    return box;
}

// ------------------------------------------------------------------ load

void cli01::prepara() {
    // Boxes that the screen leaves without a limit take no more than their
    // field holds, so that nothing typed is cut when it is written.
    const db::InfoTabella& clienti = db().infoTabella("clienti");
    // Pairs each text box with the field that stores it. The discount, the birth date, the points
    // and the notes are not listed, so their boxes keep the limits they were built with.
    const std::pair<forms::TextBox*, const char*> campi[] = {
        {cognomew, "cognome"}, {nomew, "nome"}, {indirw, "indirizzo"}, {tel1w, "telefono1"},
        {tel2w, "telefono2"},  {faxw, "fax"},   {tesseraw, "tessera"}, {codfiw, "codfis"},
        {pivaw, "piva"},       {capw, "cap"},   {cittaw, "citta"},     {provw, "provincia"},
        {emailw, "email"}};
    for (const auto& [box, campo] : campi) {
        const int p = clienti.posizione(campo);
        // A field missing from the table has a negative position and counts as width 0, which
        // leaves the box's limit untouched.
        const int larghezza = p < 0 ? 0 : clienti.colonne[static_cast<std::size_t>(p)].larghezza;
        // A limit is only ever tightened. With codfiw at 16, a field of 20 changes nothing and a
        // field of 11 brings it down to 11; a box at 0, without limit, takes the field's width
        // whatever it is.
        if (larghezza > 0 && (box->maxLength() == 0 || larghezza < box->maxLength())) {
            box->setMaxLength(larghezza);
        }
    }
}

bool cli01::consegnato() const {
    return records::SelezioneCorrente.codcliente != 0;
}

bool cli01::carica() {
    anagr();
    return true; // a code without a row is a new customer of that code
}

void cli01::nuovo() {
    // No opener hands over "no customer"; should one, it is a new customer
    // with the next code, as NUOVO gives.
    records::SelezioneCorrente.codcliente = customers::nuovoCodiceCliente(db()).value_or(0);
    anagr();
}

void cli01::nessunaScelta() {
    records::SelezioneCorrente.codcliente = 0;
}

void cli01::azzera() {
    for (forms::TextBox* box :
         {cognomew, nomew, codfiw, pivaw, indirw, scontow, capw, cittaw, provw, tel1w, tel2w, faxw,
          emailw, dtnasw, accumulatiw, utilizzatiw, saldow})
        box->clear();
    notew->setText(QString());
}

// Shows the customer of the current code. The order matters: azzera() first, then the row's values
// over the emptied boxes, and last the defaults, which go only into boxes still empty.
void cli01::anagr() {
    azzera();
    codicew->setText(QString::number(records::SelezioneCorrente.codcliente));
    // Without a row this block is skipped, and the code box already shows the code that salva()
    // will write.
    if (const auto c = customers::leggiCliente(db(), records::SelezioneCorrente.codcliente)) {
        cognomew->setText(c->cognome);
        nomew->setText(c->nome);
        // The discount is turned into whole hundredths before it is formatted, since
        // testoImporto() takes an integer: 12.5 becomes 1250 and is shown as "12,50". Rounding
        // absorbs the small errors of the floating-point product.
        scontow->setText(format::testoImporto(format::arrotonda(c->sconto * 100.0)));
        indirw->setText(c->indirizzo);
        selw->setValue(c->sel ? 1 : 0);
        cittaw->setText(c->citta);
        codfiw->setText(c->codfis);
        emailw->setText(c->email);
        pivaw->setText(c->piva);
        capw->setText(c->cap);
        provw->setText(c->provincia);
        tel1w->setText(c->telefono1);
        tel2w->setText(c->telefono2);
        faxw->setText(c->fax);
        notew->setText(c->note);
        dtnasw->setText(testoColonna(FormatoColonna::Data, c->datanascita));
        tesseraw->setText(c->tessera);
        accumulatiw->setText(customers::testoPunti(c->puntiaccum));
        utilizzatiw->setText(customers::testoPunti(c->puntiutil));
        saldow->setText(customers::testoPunti(c->puntisal));
        calcolatiw->setText(customers::testoPunti(c->punticalc));
    }
    // chiaro() leaves this box out, so a focus colour from earlier would stay on; without a card
    // it is put back to white here.
    if (tesseraw->text().isEmpty()) {
        tesseraw->setBackColor(coloreBianco);
    }
    // A new customer starts with a written discount of zero, so that the box already holds a
    // figure when salva() reads it.
    if (scontow->text().isEmpty()) {
        scontow->setText(QStringLiteral("0,00"));
    }
    for (forms::TextBox* box : {accumulatiw, utilizzatiw, saldow, calcolatiw})
        if (box->text().isEmpty()) {
            box->setText(QStringLiteral("0"));
        }
}

// The code goes back to 0 along with the boxes, so consegnato() answers false until an opener
// hands over another customer. The base class does its own unloading last.
void cli01::Form_Unload(bool& cancel) {
    azzera();
    records::SelezioneCorrente.codcliente = 0;
    SchermoDettaglio::Form_Unload(cancel);
}

// -------------------------------------------------------------- CONFERMA

void cli01::rifiutaQui(const QString& messaggio, forms::TextBox* casella) {
    // The box turns yellow; the focus stays where it is.
    ShowMsg(messaggio, vbOKOnly + vbCritical, this);
    // chiaro() has to come before the colouring: it puts the boxes back to their resting colour
    // and would wipe out the mark on the refused one.
    chiaro();
    casella->setBackColor(coloreFocus);
}

// Returns true only after the write. Each refusal shows its message and returns false with the
// boxes as typed, so the user can correct them and confirm again.
bool cli01::salva() {
    // Code 0 means that nuovo() found no code to give. It is checked first, because nothing typed
    // in the boxes could make the customer saveable.
    if (records::SelezioneCorrente.codcliente == 0) {
        ShowMsg(msgNuovoImpossibile, vbOKOnly + vbCritical, this);
        return false;
    }
    if (const auto errore = customers::controllaCliente(cognomew->text(), nomew->text(),
                                                        dtnasw->text(), scontow->text())) {
        // Surname and first name are refused through rifiutaQui(), which leaves the focus alone,
        // while the birth date and the discount go through the rifiuta() of the base class.
        switch (errore->campo) {
        case customers::CampoCliente::Cognome:
            rifiutaQui(errore->messaggio, cognomew);
            break;
        case customers::CampoCliente::Nome:
            rifiutaQui(errore->messaggio, nomew);
            break;
        case customers::CampoCliente::DataNascita:
            rifiuta(errore->messaggio, dtnasw);
            break;
        case customers::CampoCliente::Sconto:
            rifiuta(errore->messaggio, scontow);
            break;
        }
        return false;
    }
    if (!tesseraw->text().isEmpty()) {
        // The number typed is checked against the prefix that belongs to this till's codutente, so
        // a card can be refused for the shop even though it is well formed.
        if (!customers::tesseraValida(
                tesseraw->text(),
                customers::prefissoTessera(db(), records::ImpostazioniCassa.codutente))) {
            ShowMsg(QStringLiteral(
                        "ATTENZIONE!!! Questa tessera non è valida per questo punto vendita..."),
                    vbOKOnly + vbCritical, this);
            return false;
        }
        // One card, one customer: the till would give this one's discount
        // and points to the other.
        if (customers::tesseraDiAltri(db(), tesseraw->text(),
                                      records::SelezioneCorrente.codcliente)) {
            // The customer's own code was passed to the search, so saving again with an unchanged
            // card does not end here.
            ShowMsg(customers::msgTesseraDiAltri, vbOKOnly + vbCritical, this);
            return false;
        }
    } else if (ShowMsg(
                   QStringLiteral("Il cliente non ha una tessera. Sei sicuro di voler procedere?"),
                   vbYesNo, this) != vbYes) {
        // A missing card is allowed but has to be confirmed: any answer other than yes returns to
        // the form with nothing written.
        return false;
    }

    // The record is filled only now, after the checks, directly from the boxes. A field added to
    // the form needs its line here and in anagr(), or it would be shown and not saved, or saved
    // and not shown.
    customers::Cliente c;
    c.codcliente = records::SelezioneCorrente.codcliente;
    c.cognome = cognomew->text();
    c.nome = nomew->text();
    c.codfis = codfiw->text();
    c.piva = pivaw->text();
    // The box holds text such as "12,50"; scontoDigitato() turns it back into the number that
    // anagr() multiplies by 100 for display.
    c.sconto = customers::scontoDigitato(scontow->text());
    c.indirizzo = indirw->text();
    c.cap = capw->text();
    c.citta = cittaw->text();
    c.provincia = provw->text();
    c.telefono1 = tel1w->text();
    c.telefono2 = tel2w->text();
    c.email = emailw->text();
    c.fax = faxw->text();
    c.tessera = tesseraw->text();
    // The four points figures are saved as they stand in their boxes. Nothing here works out the
    // balance from the others, so a change to one does not move the rest.
    c.puntiaccum = customers::puntiDigitati(accumulatiw->text());
    c.puntiutil = customers::puntiDigitati(utilizzatiw->text());
    c.puntisal = customers::puntiDigitati(saldow->text());
    c.punticalc = customers::puntiDigitati(calcolatiw->text());
    c.note = notew->text();
    // Only the value 1 counts as ticked, matching the 1 or 0 that anagr() sets.
    c.sel = selw->value() == 1;
    c.datanascita = customers::dataNascitaDigitata(dtnasw->text());
    customers::salvaCliente(db(), c);
    return true;
}

// The base class wants a reference, so the screen gives itself; with RinfrescaChiamante as the way
// back there is no separate list to name.
forms::Form& cli01::elencoDaRicaricare() {
    return *this; // never asked: the editor returns by refreshing its opener
}

} // namespace orvella
