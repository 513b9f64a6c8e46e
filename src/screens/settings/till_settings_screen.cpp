/*
 * Shows and saves the company's data together with the till's own settings: server, printer and
 * scanner ports, till number and keyboards. The constructor builds the company boxes and three
 * tabs; loading fills the lists first, then the stored values, then applies the operator's rights.
 * CONFERMA checks the boxes, gathers them with modulo, stores them in one call, then applies the
 * chosen year, prepares the AXON folder, leaves and restarts the driver. The printer type is not
 * kept in the form: the option buttons write it into the shared ImpostazioniCassa, where the save
 * and the driver restart read it.
 */
#include "screens/settings/till_settings_screen.h"

#include "core/db/database.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "printing/axon/axon_file.h"
#include "screens/shared/error_report.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"
#include "settings/till_settings_db.h"
#include "shell/mailbox.h"
#include "shell/session.h"
#include "shell/till.h"

namespace orvella {
namespace {

constexpr quint32 coloreFuoco = 0x0000FFFF; // the focused box: yellow

const char* const msgDatiNonCorretti = "Dati utente non corretti ...";
const char* const msgSenzaServer =
    "ATTENZIONE!!! Senza un server, i vecchi scontrini vengono cancellati ...";
const char* const msgSalvato = "Aggiornamento dati Utente eseguita con successo...";
// The company record is missing from the database: what was stored, and what not.
const char* const msgSenzaSocieta =
    "ATTENZIONE!!! I dati della società non sono stati salvati: nell'archivio manca il record "
    "della società. Sono state salvate solo le impostazioni di comunicazione ...";
const char* const msgServerNonValido =
    "ATTENZIONE!!! Nome del server non valido: scrivere il nome del computer (lettere, cifre, "
    "\"-\" e \".\") oppure il suo indirizzo IP ...";
const char* const msgPortaStampante =
    "ATTENZIONE!!! Scegliere la porta della stampante fiscale ...";
const char* const msgPortaScanner = "ATTENZIONE!!! Scegliere la porta dello scanner ...";

// These numbers follow the order of the addTab calls in the constructor. controlla uses them to
// bring a tab forward, so moving or inserting a tab means renumbering them.
constexpr int tabGenerale = 0;
constexpr int tabAltriDati = 1;
constexpr int tabComunicazioni = 2;

QFont fontCaselle() {
    return forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true);
}

forms::Frame* cornice(QWidget* parent, const char* nome, const char* titolo,
                      const forms::Twips& dove, quint32 colore) {
    auto* f = new forms::Frame(parent, QString::fromLatin1(nome), dove);
    f->setCaption(QString::fromUtf8(titolo));
    f->setBackColor(colore);
    f->setFont(forms::vbFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    return f;
}

forms::TextBox* casella(QWidget* parent, const char* nome, const forms::Twips& dove,
                        int lunghezza) {
    auto* t = new forms::TextBox(parent, QString::fromLatin1(nome), dove);
    t->setFont(fontCaselle());
    t->setMaxLength(lunghezza);
    return t;
}

forms::Label* etichetta(QWidget* parent, const char* nome, const char* testo,
                        const forms::Twips& dove) {
    auto* l = new forms::Label(parent, QString::fromLatin1(nome), dove);
    l->setCaption(QString::fromUtf8(testo));
    l->setFont(forms::vbFont(QStringLiteral("MS Sans Serif"), 12, true));
    return l;
}

forms::OptionButton* opzione(QWidget* parent, const char* nome, const char* testo,
                             const forms::Twips& dove) {
    auto* o = new forms::OptionButton(parent, QString::fromLatin1(nome), dove);
    o->setCaption(QString::fromUtf8(testo));
    o->setFont(forms::vbFont(QStringLiteral("MS Sans Serif"), 12, true));
    return o;
}

} // namespace

ute01::ute01() : Form(QStringLiteral("ute01"), 11910, 8520) {
    forms::place(this, 45, 435);
    setCaption(QStringLiteral("Gestione Aziende"));
    setBackColor(0x00F5D1B6);
    setBorder(Border::Fixed);
    // Without a control box the form is left through its two keys, and both go through lascia,
    // which brings the home screen back first.
    setControlBox(false);

    // The boxes must all exist before the keyboard and focus wiring further down, which uses their
    // pointers at once.
    creaSocieta();

    SSTab1 = new forms::TabControl(this, QStringLiteral("SSTab1"), {60, 2940, 11790, 4200});
    SSTab1->setFont(forms::vbFont(QStringLiteral("MS Sans Serif"), 12, true));
    SSTab1->setTabHeight(480);
    creaGenerale(SSTab1->addTab(QStringLiteral("Generale")));
    creaAltriDati(SSTab1->addTab(QStringLiteral("Altri Dati")));
    creaComunicazioni(SSTab1->addTab(QStringLiteral("Comunicazioni")));
    SSTab1->setTab(tabAltriDati);

    const QFont tasti = forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true);
    Command2 = new forms::MyCommandButton(this, QStringLiteral("Command2"), {60, 7260, 3615, 1155});
    Command2->setCaption(QStringLiteral("CONFERMA"));
    Command6 =
        new forms::MyCommandButton(this, QStringLiteral("Command6"), {8235, 7260, 3615, 1155});
    Command6->setCaption(QStringLiteral("ANNULLA"));
    for (forms::MyCommandButton* k : {Command2, Command6})
        k->setFont(tasti);
    forms::collega(Command2->onClick, this, &ute01::Command2_Click);
    forms::collega(Command6->onClick, this, &ute01::Command6_Click);

    // The boxes that open a keyboard when they are touched.
    agganciaCasella(ragsocw, 17, this);
    agganciaCasella(ragsoc2w, 18, this);
    agganciaCasella(indirw, 19, this);
    agganciaCasella(cittaw, 20, this);
    agganciaCasella(provw, 21, this);
    agganciaCasella(attivw, 22, this);
    // notew is a MultiLineTextBox, not a TextBox like the others, so its click opens keyboard slot
    // 23 directly instead of going through agganciaCasella.
    notew->onClick = [this] {
        apriTastiera(23, this);
    };
    agganciaCasella(serverw, 24, this);
    // The keypad has its own series of slots: 17 to 22 appear here as well as among the full
    // keyboard's boxes above, without meaning the same box.
    agganciaCasellaNum(codfiw, 16, this);
    agganciaCasellaNum(pivaw, 17, this);
    agganciaCasellaNum(capw, 18, this);
    agganciaCasellaNum(tel1w, 19, this);
    agganciaCasellaNum(tel2w, 20, this);
    agganciaCasellaNum(faxw, 21, this);
    agganciaCasellaNum(precartew, 22, this);

    // chiaro runs before the colour is set; the other way round it would wipe the yellow just
    // given. Each handler captures its own copy of t, so it still points to its box after the loop
    // has ended.
    for (forms::TextBox* t : {capw, cittaw, codfiw, indirw, provw})
        t->onGotFocus = [this, t] {
            chiaro();
            t->setBackColor(coloreFuoco);
        };
    notew->onGotFocus = [this] {
        chiaro();
        notew->setBackColor(coloreFuoco);
    };
}

ute01::~ute01() = default;

void ute01::creaSocieta() {
    Frame1 = cornice(this, "Frame1", "Ragione Sociale", {60, 60, 7000, 1740}, 0x00FFFFC0);
    ragsocw = casella(Frame1, "ragsocw", {120, 420, 6760, 495}, 50);
    ragsoc2w = casella(Frame1, "ragsoc2w", {120, 1080, 6760, 495}, 50);
    Frame2 =
        cornice(this, "Frame2", "Codice fiscale e Partita Iva", {7120, 60, 4730, 1740}, 0x0080FF80);
    // The lengths are those of the Italian codes: 16 characters for a codice fiscale and 11 for a
    // partita IVA, as further down 5 for the CAP and 2 for the province.
    codfiw = casella(Frame2, "codfiw", {120, 420, 4490, 495}, 16);
    pivaw = casella(Frame2, "pivaw", {120, 1080, 4490, 495}, 11);
    Frame3 = cornice(this, "Frame3", "Indirizzo", {60, 1860, 5000, 1020}, 0x0080FF80);
    indirw = casella(Frame3, "indirw", {120, 420, 4760, 495}, 30);
    Frame4 = cornice(this, "Frame4", "Cap", {5120, 1860, 1400, 1020}, 0x0080FF80);
    capw = casella(Frame4, "capw", {120, 420, 1160, 495}, 5);
    capw->setAlignment(Qt::AlignCenter);
    Frame5 = cornice(this, "Frame5", "Località", {6580, 1860, 4000, 1020}, 0x0080FF80);
    cittaw = casella(Frame5, "cittaw", {120, 420, 3760, 495}, 20);
    Frame6 = cornice(this, "Frame6", "Prov.", {10640, 1860, 1210, 1020}, 0x0080FF80);
    provw = casella(Frame6, "provw", {120, 420, 970, 495}, 2);
}

void ute01::creaGenerale(QWidget* p) {
    Frame7 = cornice(p, "Frame7", "Telefoni e Fax", {120, 600, 5600, 2160}, 0x00FFD0D0);
    const char* const etichette[] = {"1° Numero", "2° Numero", "Fax"};
    // Addresses of the member pointers, so that the loop can assign the members themselves. The
    // rows lie 540 twips apart: the fax, with i = 2, has its label at 1560 and its box at 1500.
    forms::TextBox** caselle[] = {&tel1w, &tel2w, &faxw};
    const char* const nomi[] = {"tel1w", "tel2w", "faxw"};
    for (int i = 0; i < 3; ++i) {
        etichetta(Frame7, "", etichette[i], {240, 480 + i * 540, 1500, 400});
        *caselle[i] = casella(Frame7, nomi[i], {1800, 420 + i * 540, 3600, 495}, 0);
    }
    Frame8 = cornice(p, "Frame8", "E-mail", {5840, 600, 5820, 1020}, 0x00E699D4);
    attivw = casella(Frame8, "attivw", {120, 420, 5580, 435}, 30);
    attivw->setFont(forms::vbFont(QStringLiteral("MS Sans Serif"), 9.75));
    Frame9 =
        cornice(p, "Frame9", "Anno contabile Gestionale", {5840, 1740, 5820, 1020}, 0x00FFC0FF);
    DBCombo3 = new forms::DataCombo(Frame9, QStringLiteral("DBCombo3"), {120, 420, 2400, 420});
    DBCombo3->setFont(fontCaselle());
    forms::collega(DBCombo3->onClick, this, &ute01::DBCombo3_Click);
    Frame10 = cornice(p, "Frame10", "Note", {120, 2820, 11540, 1260}, 0x00C0C0FF);
    notew = new forms::MultiLineTextBox(Frame10, QStringLiteral("notew"), {120, 360, 11300, 780});
    notew->setFont(fontCaselle());
    notew->setVerticalScrollBar(true);
}

void ute01::creaAltriDati(QWidget* p) {
    Frame11 =
        cornice(p, "Frame11", "Nome o Indirizzo IP Server", {120, 600, 5600, 1980}, 0x00C0FFFF);
    serverw = casella(Frame11, "serverw", {120, 420, 5360, 495}, 0);
    Label1 = etichetta(Frame11, "Label1", "Esempio: SERVER-NEGOZIO\rOppure: 192.168.1.10",
                       {120, 1020, 5360, 840});
    Label1->setFont(forms::vbFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Frame12 = cornice(p, "Frame12", "Carte Fidelity", {5840, 600, 5820, 1020}, 0x0091E9FF);
    etichetta(Frame12, "", "Prefisso (7 car.)", {120, 480, 2400, 400});
    precartew = casella(Frame12, "precartew", {2640, 420, 1800, 495}, 7);
    precartew->setAlignment(Qt::AlignCenter);
    precartew->setToolTip(QStringLiteral("Prefisso tessera lungo 7 caratteri: ad es. 0401000"));
    Frame13 = cornice(p, "Frame13", "Back-up Scontrini", {5840, 1740, 5820, 840}, 0x00C0E0FF);
    fscontr = new forms::CheckBox(Frame13, QStringLiteral("fscontr"), {120, 400, 5500, 400});
    fscontr->setCaption(QStringLiteral("Back-up Scontrini sulla cassa"));
    fscontr->setFont(forms::vbFont(QStringLiteral("MS Sans Serif"), 12, true));
    forms::collega(fscontr->onClick, this, &ute01::fscontr_Click);
    Frame14 = cornice(p, "Frame14", "Tastiera Virtuale", {120, 2700, 5600, 900}, 0x00DBEBFF);
    Option3 = opzione(Frame14, "Option3", "SI", {240, 420, 1500, 400});
    Option4 = opzione(Frame14, "Option4", "NO", {2000, 420, 1500, 400});
}

void ute01::creaComunicazioni(QWidget* p) {
    Frame15 = cornice(p, "Frame15", "Tipo Cassa Fiscale", {120, 600, 5600, 2280}, 0x0080C0FF);
    xonoffC = opzione(Frame15, "xonoffC", "XON/XOFF CUSTOM", {240, 420, 5200, 400});
    fp81 = opzione(Frame15, "fp81", "EPSON FP81", {240, 900, 5200, 400});
    axon = opzione(Frame15, "axon", "AXON", {240, 1380, 5200, 400});
    xonxoff = opzione(Frame15, "xonxoff", "XON/XOFF", {240, 1860, 5200, 400});
    // The four types share one handler that takes the type as an argument, hence the lambdas. They
    // must be set before leggo runs, because leggo selects the stored type by setting its button
    // and relies on this click.
    xonoffC->onClick = [this] {
        tipoCassa_Click(records::TipoPorta::customSeriale);
    };
    fp81->onClick = [this] {
        tipoCassa_Click(records::TipoPorta::epsonFp81);
    };
    axon->onClick = [this] {
        tipoCassa_Click(records::TipoPorta::axon);
    };
    xonxoff->onClick = [this] {
        tipoCassa_Click(records::TipoPorta::xonxoff);
    };

    Frame16 = cornice(p, "Frame16", "Porta Stampante Fiscale", {5840, 600, 5820, 1020}, 0x00FFFF80);
    porta1w = new forms::DataCombo(Frame16, QStringLiteral("porta1w"), {120, 420, 3000, 420});
    porta1w->setFont(fontCaselle());
    Frame17 = cornice(p, "Frame17", "Scanner Ottico", {5840, 1740, 5820, 1140}, 0x00FFFF80);
    Option1 = opzione(Frame17, "Option1", "USB", {120, 480, 1300, 400});
    Option2 = opzione(Frame17, "Option2", "Seriale", {1500, 480, 1500, 400});
    forms::collega(Option1->onClick, this, &ute01::Option1_Click);
    forms::collega(Option2->onClick, this, &ute01::Option2_Click);
    porta2w = new forms::DataCombo(Frame17, QStringLiteral("porta2w"), {3100, 420, 2600, 420});
    porta2w->setFont(fontCaselle());
    // Hidden until Option2_Click shows it: a port is needed only for a serial scanner.
    porta2w->setVisible(false);

    Frame18 = cornice(p, "Frame18", "Numero Cassa", {120, 3000, 5600, 1080}, 0x00C0FFC0);
    nrcassaw = new forms::ComboBox(Frame18, QStringLiteral("nrcassaw"), {120, 360, 2000, 600});
    nrcassaw->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 21.75, true));
}

// Callers that hand db_ itself to a function must call this first, since the pointer may be empty
// until then; Command2_Click does so before the save.
db::Database& ute01::database() {
    return db::Database::inUso(db_, records::PercorsiCassa.dbDati);
}

// The lists are filled before leggo, because leggo selects ports by their bound text among those
// rows. If a read fails, the steps after it are skipped and diritti keeps its empty start value;
// abilitaPulsanti stands outside proteggi so that it runs in that case too.
void ute01::Form_Load() {
    // While this is set, DBCombo3_Click ignores the year put into the list below. Otherwise merely
    // opening the screen would count as a choice of year, and CONFERMA would change the year in
    // force.
    caricando_ = true;
    records::DatiDirittiOperatore diritti; // none until the operator's row is read
    forms::proteggi(this, [&] {
        caricaElenchi();
        leggo();
        diritti = shell::leggiDiritti(database(), records::OperatoreCorrente.codcommesso);
    });
    // The list shows the current calendar year, whatever year is in force.
    DBCombo3->setBoundText(QString::number(system::oggi().year()));
    abilitaPulsanti(diritti);
    caricando_ = false;
}

// The keyboards opened from this form's boxes go with it. cancel is left as received, so this
// screen never refuses to unload.
void ute01::Form_Unload(bool& cancel) {
    (void)cancel;
    scaricaTastiere();
}

void ute01::caricaElenchi() {
    QList<forms::DataCombo::Row> porte;
    // Each row holds the text shown and then the key: the port's code written as text. leggo
    // selects by that text and modulo turns it back into a number, so both sides must keep the
    // same form. Printer and scanner choose from the same list.
    for (const settings::Porta& p : settings::leggiPorte(database()))
        porte.append({p.descPorta, QString::number(p.codPorta)});
    porta1w->setRows(porte);
    porta2w->setRows(porte);
    QList<forms::DataCombo::Row> anni;
    for (int anno : settings::leggiAnni(database()))
        anni.append({QString::number(anno), QString::number(anno)});
    DBCombo3->setRows(anni);
}

void ute01::azzera() {
    for (forms::TextBox* t : {codfiw, pivaw, indirw, capw, cittaw, provw, attivw})
        t->clear();
    notew->setText(QString());
}

// ragsocw is included because leggo paints it yellow when the screen loads; the first box that
// highlights itself on focus clears it through here.
void ute01::chiaro() {
    for (forms::TextBox* t : {ragsocw, indirw, codfiw, pivaw, capw, cittaw, provw, attivw})
        t->setBackColor(forms::vbWindowBackground);
    notew->setBackColor(forms::vbWindowBackground);
}

// Defaults go in first and the stored values over them, so a missing record or an empty field
// leaves a usable form: card prefix 0000000, keyboards on, USB scanner and till 1.
void ute01::leggo() {
    azzera();
    chiaro();
    ragsocw->setBackColor(coloreFuoco);
    precartew->setText(QStringLiteral("0000000"));
    Option3->setValue(true);
    const settings::ImpostazioniSalvate s =
        settings::leggiImpostazioni(database(), records::ImpostazioniCassa.codutente);
    // Zero stands for no stored number; scegliCassa turns it into 1.
    int nrcassa = 0;
    if (const auto& u = s.utente) {
        ragsocw->setText(u->dscutente);
        ragsoc2w->setText(u->ragsoc2);
        codfiw->setText(u->codfis);
        pivaw->setText(u->piva);
        indirw->setText(u->indirizzo);
        capw->setText(u->cap);
        cittaw->setText(u->localita);
        provw->setText(u->pr);
        attivw->setText(u->attivita);
        notew->setText(u->note);
        tel1w->setText(u->telefono1);
        tel2w->setText(u->telefono2);
        faxw->setText(u->fax);
        serverw->setText(u->nomedbrete);
        if (!u->tessera.isEmpty())
            precartew->setText(u->tessera);
        nrcassa = u->nrcassa;
        // fscontr_Click looks at serverw, so the server's name has to be in its box before the
        // tick is set.
        fscontr->setValue(u->backup ? 1 : 0);
        (u->tastiere ? Option3 : Option4)->setValue(true);
        // Choosing a type runs its click: ImpostazioniCassa.tipoporta takes it.
        const struct {
            records::TipoPorta tipo;
            forms::OptionButton* opzione;
        } tipi[] = {{records::TipoPorta::customSeriale, xonoffC},
                    {records::TipoPorta::epsonFp81, fp81},
                    {records::TipoPorta::axon, axon},
                    {records::TipoPorta::xonxoff, xonxoff}};
        // The stored type is compared as text. A text that matches none of the four selects no
        // button, and ImpostazioniCassa.tipoporta keeps the value it had.
        for (const auto& t : tipi)
            if (u->tipoporta == records::testoTipoPorta(t.tipo))
                t.opzione->setValue(true);
    }
    if (s.periferiche.portaStampante)
        porta1w->setBoundText(QString::number(*s.periferiche.portaStampante));
    // USB is chosen first as the default. A serial scanner then selects Option2, whose click makes
    // the port list visible.
    Option1->setValue(true);
    if (s.periferiche.scannerSeriale)
        Option2->setValue(true);
    // The port is selected even when the scanner is USB and the list hidden, so it is still there
    // if the operator switches to Seriale.
    if (s.periferiche.portaScanner)
        porta2w->setBoundText(QString::number(*s.periferiche.portaScanner));
    scegliCassa(nrcassa);
}

// The till numbers 1 to 20; a stored number outside them is offered too, so
// that a save keeps it.
void ute01::scegliCassa(int nrcassa) {
    // Emptied first, so that a second call does not double the numbers. A stored 0 selects 1; a
    // stored 25 gives a list of 1 to 20 followed by 25, with 25 selected. modulo reads the number
    // from the selected item's data, which is why the number must be in the list and not only in
    // the text.
    nrcassaw->clear();
    for (int n = 1; n <= 20; ++n)
        nrcassaw->addItem(QString::number(n), n);
    if (nrcassa == 0)
        nrcassa = 1;
    if (nrcassa < 1 || nrcassa > 20)
        nrcassaw->addItem(QString::number(nrcassa), nrcassa);
    nrcassaw->setText(QString::number(nrcassa));
}

// The right governs CONFERMA alone; ANNULLA stays available, so an operator without it can look at
// the data and leave.
void ute01::abilitaPulsanti(const records::DatiDirittiOperatore& diritti) {
    Command2->setEnabled(diritti.consentito(QStringLiteral("società_gestione")));
}

void ute01::tipoCassa_Click(records::TipoPorta tipo) {
    records::ImpostazioniCassa.tipoporta = tipo;
}

// Only the list's visibility changes. Its selection remains, and controlla asks for a scanner port
// only while Option2 is chosen.
void ute01::Option1_Click() {
    porta2w->setVisible(false);
}

void ute01::Option2_Click() {
    porta2w->setVisible(true);
}

void ute01::fscontr_Click() {
    // The tick can be removed only when a server is named. Setting the box back to 1 cannot repeat
    // the message, even if it runs this click again, because the first condition is then false.
    if (fscontr->value() == 0 && serverw->text().trimmed().isEmpty()) {
        ShowMsg(QString::fromUtf8(msgSenzaServer), vbInformation, this);
        fscontr->setValue(1);
    }
}

void ute01::DBCombo3_Click() {
    if (caricando_)
        return;
    // A bound text such as "2024" gives 2024; an empty or non-numeric one gives 0 and leaves an
    // earlier choice in place. The year is only noted here and takes effect in Command2_Click.
    const int anno = DBCombo3->boundText().left(4).toInt();
    if (anno != 0)
        annoScelto_ = anno;
}

// Stops at the first refusal, so the operator gets one message at a time. For a box on a tab, that
// tab is brought forward before the message, so the box is in view and can take the focus.
bool ute01::controlla() {
    if (ragsocw->text().isEmpty()) {
        ShowMsg(QString::fromUtf8(msgDatiNonCorretti), vbInformation, this);
        return false;
    }
    const QString server = serverw->text().trimmed();
    // An empty name is accepted and means a till without a server; only a name that was written is
    // checked.
    if (!server.isEmpty() && !shell::nomeServerValido(server)) {
        SSTab1->setTab(tabAltriDati);
        ShowMsg(QString::fromUtf8(msgServerNonValido), vbCritical, this);
        serverw->setFocus();
        return false;
    }
    // The printer port is required for every printer type, the scanner port only for a serial
    // scanner. When both are missing, the message names the printer first.
    if (porta1w->boundText().isEmpty() || (Option2->value() && porta2w->boundText().isEmpty())) {
        SSTab1->setTab(tabComunicazioni);
        ShowMsg(
            QString::fromUtf8(porta1w->boundText().isEmpty() ? msgPortaStampante : msgPortaScanner),
            vbCritical, this);
        return false;
    }
    return true;
}

// Gathers the form without checking it and relies on controlla having passed: a port list with no
// selection would give 0 here, which can then happen only for the port of a USB scanner.
settings::ImpostazioniDaSalvare ute01::modulo() const {
    settings::ImpostazioniDaSalvare n;
    settings::DatiUtente& u = n.utente;
    u.dscutente = ragsocw->text();
    u.ragsoc2 = ragsoc2w->text();
    u.codfis = codfiw->text();
    u.piva = pivaw->text();
    u.indirizzo = indirw->text();
    u.cap = capw->text();
    u.localita = cittaw->text();
    u.pr = provw->text();
    u.attivita = attivw->text();
    u.note = notew->text();
    u.telefono1 = tel1w->text();
    u.telefono2 = tel2w->text();
    u.fax = faxw->text();
    // Taken from the shared settings, where the option buttons have put it, rather than from the
    // buttons themselves.
    u.tipoporta = records::testoTipoPorta(records::ImpostazioniCassa.tipoporta);
    u.nrcassa = int(nrcassaw->itemData(nrcassaw->listIndex()));
    u.backup = fscontr->value() == 1;
    u.nomedbrete = serverw->text();
    // The keyboards are stored as on unless NO is chosen, in line with the default set by leggo.
    u.tastiere = !Option4->value();
    u.tessera = precartew->text();
    // Has no box on this screen: the current value is passed through so that the save writes it
    // back unchanged.
    n.tipo = records::ImpostazioniCassa.tipo.testo();
    n.portaStampante = porta1w->boundText().toInt();
    n.scannerSeriale = Option2->value();
    n.portaScanner = porta2w->boundText().toInt();
    return n;
}

void ute01::Command2_Click() {
    if (!controlla())
        return;
    // Set by the save: false means the company record was missing and only the communication
    // settings were stored. That is not a failure of the write, so the steps below still run and
    // only the final message differs.
    bool conSocieta = false;
    // A database that refuses the write is told; nothing is stored and the
    // screen stays as it is.
    if (!forms::proteggi(this, [&] {
            database(); // opens db_ when it is not open yet
            conSocieta =
                settings::salvaImpostazioni(db_, records::ImpostazioniCassa.codutente, modulo());
        }))
        return;
    // Runs only after a successful save, and only if the operator picked a year. The list opens on
    // the calendar year whatever year is in force, so without a pick the year in force must stay.
    if (annoScelto_)
        records::ImpostazioniCassa.bannoc = *annoScelto_;
    if (records::ImpostazioniCassa.tipoporta == records::TipoPorta::axon) {
        QString causa;
        // A folder that cannot be created is reported with its cause but does not undo the save or
        // keep the screen open.
        if (!printing::axon::preparaCartella(shell::stampanteCassa().fileAxon, &causa))
            mostraErrore(QStringLiteral("La cartella dei documenti AXON non può essere creata: %1")
                             .arg(causa),
                         this);
    }
    if (conSocieta)
        ShowMsg(QString::fromUtf8(msgSalvato), vbInformation, this);
    else
        ShowMsg(QString::fromUtf8(msgSenzaSocieta), vbCritical, this);
    // The driver restarts after the form has been unloaded, so riavviaDriver must keep to shell
    // and records and touch no box or other member of the form.
    lascia();
    riavviaDriver();
}

// A year picked in the list is dropped with the form, because only Command2_Click applies it.
void ute01::Command6_Click() {
    lascia();
}

// The home screen comes back before this screen goes, so that the program
// always has a screen.
void ute01::lascia() {
    // The callback is optional; without one the screen simply unloads.
    if (ritorno_)
        ritorno_();
    unload();
}

void ute01::riavviaDriver() {
    // Runs whatever the new type is, so that a change away from AXON also ends the driver started
    // for it. Only the AXON type starts one again.
    shell::terminaProgrammiEsterni();
    if (records::ImpostazioniCassa.tipoporta == records::TipoPorta::axon) {
        // A driver that cannot be started is not told, as at the login: the
        // documents wait for it.
        shell::avviaDriverAxon();
    }
}

} // namespace orvella
