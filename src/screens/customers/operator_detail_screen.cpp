/*
 * Builds and runs the editor of an operator's rights, with one check box for each entry of
 * tabellaDiritti. One index ties it together: entry i of the table, diritti[i] on the screen and
 * diritti[i] of the record to save are the same right. The constructor makes tabs and frames
 * before creaDiritti() puts the boxes into them. A click goes through cambiato() to
 * regolaGruppo(), which opens or closes the frame and tab that depend on the box. carica() holds
 * those reactions back with caricando_ while it sets the boxes, then applies the rules itself;
 * salva() reads the boxes back.
 */
#include "screens/customers/operator_detail_screen.h"

#include "core/records/records.h"
#include "customers/operators_db.h"
#include "platform/forms/forms.h"
#include "screens/customers/operator_list_screen.h"
#include "screens/shared/archive_look.h"

namespace orvella {

using records::RiquadroDiritti;
using records::SchedaDiritti;
using records::tabellaDiritti;

namespace {

// Colours are in the Visual Basic order, 0x00BBGGRR: blue is the high byte, so 0x00FF0000 is blue
// and not red.
constexpr quint32 sfondoDatiOperatore = 0x00FFFFC0;
constexpr quint32 sfondoArchiviDiBase = 0x00FFC0C0;
constexpr quint32 testoBlu = 0x00FF0000;
constexpr int altezzaCasella = 480;

// Where the boxes of one place of the table stand (twips, in their container):
// the left edge of each column, the boxes' width, the first box's top and the
// step from one box to the next below it.
struct Posto {
    SchedaDiritti scheda;
    RiquadroDiritti riquadro;
    // Indexed by posto.lato, so a right's side can only be 0 or 1.
    std::array<int, 2> sinistra;
    int larghezza;
    int alto;
    int passo;
};

// With boxes 480 high, a step of 800 leaves 320 twips between them; Vendita uses 560, leaving 80,
// to fit more rows in each of its two columns.
constexpr Posto posti[] = {
    {SchedaDiritti::Principale, RiquadroDiritti::Nessuno, {300, 0}, 3000, 1200, 800},
    {SchedaDiritti::Principale, RiquadroDiritti::ArchiviDiBase, {300, 4200}, 3600, 450, 800},
    {SchedaDiritti::ArticoliIva, RiquadroDiritti::Articoli, {300, 0}, 4800, 500, 800},
    {SchedaDiritti::ArticoliIva, RiquadroDiritti::AliquoteIva, {300, 0}, 5000, 500, 800},
    {SchedaDiritti::Clienti, RiquadroDiritti::Nessuno, {600, 0}, 9000, 1300, 800},
    {SchedaDiritti::Offerte, RiquadroDiritti::Nessuno, {600, 0}, 9000, 1300, 800},
    {SchedaDiritti::Operatori, RiquadroDiritti::Nessuno, {600, 0}, 9000, 1300, 800},
    {SchedaDiritti::Reparti, RiquadroDiritti::Nessuno, {600, 0}, 9000, 1300, 800},
    {SchedaDiritti::SocietaDati, RiquadroDiritti::Societa, {300, 0}, 4800, 500, 800},
    {SchedaDiritti::SocietaDati, RiquadroDiritti::DatiGenerali, {300, 0}, 5000, 500, 800},
    {SchedaDiritti::Vendita, RiquadroDiritti::Nessuno, {300, 6100}, 5400, 1050, 560},
};

// A linear search by tab and frame together. A place added to tabellaDiritti needs a row in posti
// as well, or its boxes would take the coordinates of the first row while sitting in another
// container.
const Posto& postoDi(const records::Diritto& d) {
    for (const Posto& p : posti)
        if (p.scheda == d.posto.scheda && p.riquadro == d.posto.riquadro)
            return p;
    return posti[0]; // every place of the table is listed above
}

// The box's place: its row among the boxes of the same place and column
// before it in the table.
forms::Twips doveDi(std::size_t i) {
    const records::Diritto& d = tabellaDiritti[i];
    int riga = 0;
    // Only earlier entries are counted, so the order of the table is the order on the screen, and
    // inserting a right moves down those after it in the same place and column.
    for (std::size_t j = 0; j < i; ++j)
        riga += tabellaDiritti[j].posto.scheda == d.posto.scheda &&
                tabellaDiritti[j].posto.riquadro == d.posto.riquadro &&
                tabellaDiritti[j].posto.lato == d.posto.lato;
    const Posto& p = postoDi(d);
    // For the third Vendita right of side 1, riga is 2: left 6100, top 1050 + 2 * 560 = 2170,
    // width 5400.
    return {p.sinistra[std::size_t(d.posto.lato)], p.alto + riga * p.passo, p.larghezza,
            altezzaCasella};
}

// The order must follow SchedaDiritti, whose values are used as tab indexes throughout. A doubled
// && shows as a single ampersand.
const QString didascalieSchede[records::numeroSchede] = {
    QStringLiteral("Principale"),
    QStringLiteral("Articoli && Aliquote IVA"),
    QStringLiteral("Clienti"),
    QStringLiteral("Offerte"),
    QStringLiteral("Operatori"),
    QStringLiteral("Reparti"),
    QStringLiteral("Società && Dati Generali"),
    QStringLiteral("Vendita"),
};

} // namespace

ope02::ope02()
    : SchermoDettaglio(
          {.nome = QStringLiteral("ope02"),
           .caption = QStringLiteral("Gestione Operatore"),
           .captionNuovo = QStringLiteral("Gestione Operatore"),
           .ritorno = RitornoDettaglio::RinfrescaChiamante,
           .dirittoConferma = "operatori_gestione",
           .conferma = {0, 6960, 3600, 1560},
           .annulla = {8310, 6960, 3600, 1560},
           .domandaConferma = QStringLiteral(
               "ATTENZIONE!!! Sei sicuro di voler confermare le abilitazioni attuali?"),
           .messaggioSalvato = QString(),
           .domandaAnnulla = QString(),
           .erroreCaricamento =
               QStringLiteral("ATTENZIONE!!! Errore nel caricamento dell'operatore...")}) {
    Frame1 = riquadroArchivio(this, "Frame1", "Dati Operatore", {0, 0, 11910, 1700});
    Frame1->setBackColor(sfondoDatiOperatore);
    etichettaArchivio(Frame1, "Label1", "Codice", {200, 330, 1400, 375});
    etichettaArchivio(Frame1, "Label2", "Nome visualizzato", {1750, 330, 4000, 375});
    etichettaArchivio(Frame1, "Label3", "Password di accesso", {5900, 330, 2500, 375});
    etichettaArchivio(Frame1, "Label4", "(solo cifre)", {5900, 1300, 2500, 300}, 9, false);
    codw = casella(Frame1, "codw", {200, 720, 1400, 555}, 10, Tastiera::Numerica, 14);
    descw = casella(Frame1, "descw", {1750, 720, 4000, 555}, 30, Tastiera::Completa, 6);
    passwordw = casella(Frame1, "passwordw", {5900, 720, 2500, 555}, 20, Tastiera::Numerica, 15);
    passwordw->setPasswordChar(u'*');
    casellaChiave(codw);
    tutto = new forms::CheckBox(Frame1, QStringLiteral("tutto"), {8700, 720, 3050, 555});
    tutto->setCaption(QStringLiteral("Tutte le operazioni"));
    tutto->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));
    tutto->setForeColor(testoBlu);
    tutto->setBackColor(sfondoDatiOperatore);
    forms::collega(tutto->onClick, this, &ope02::impostaTutteAbilitazioni);

    tab1 = new forms::TabControl(this, QStringLiteral("tab1"), {0, 1700, 11910, 5220});
    tab1->setBackColor(sfondoArchivio);
    tab1->setTabsPerRow(4);
    tab1->setTabHeight(435);
    tab1->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 9.75, true));
    // The tabs have to exist before the page() calls below, which ask for them by index.
    for (const QString& didascalia : didascalieSchede)
        tab1->addTab(didascalia);

    QWidget* principale = tab1->page(int(SchedaDiritti::Principale));
    Frame2 = riquadroArchivio(principale, "Frame2", "Archivi di base", {3600, 1050, 8100, 3900});
    Frame2->setBackColor(sfondoArchiviDiBase);
    Frame2->setForeColor(testoBlu);
    Frame2->setVisible(false); // shown while "Archivi di base" is ticked
    QWidget* articoliIva = tab1->page(int(SchedaDiritti::ArticoliIva));
    Frame3 = riquadroArchivio(articoliIva, "Frame3", "Articoli", {300, 1200, 5400, 2400});
    Frame4 = riquadroArchivio(articoliIva, "Frame4", "Aliquote IVA", {6000, 1200, 5600, 2400});
    QWidget* societaDati = tab1->page(int(SchedaDiritti::SocietaDati));
    Frame5 = riquadroArchivio(societaDati, "Frame5", "Società", {300, 1200, 5400, 3000});
    Frame6 = riquadroArchivio(societaDati, "Frame6", "Dati Generali", {6000, 1200, 5600, 3000});

    // Comes last because riquadro() and tab1->page() must already return real containers for the
    // boxes.
    creaDiritti();
}

void ope02::creaDiritti() {
    const QFont carattere = forms::vbFont(QStringLiteral("Times New Roman"), 12, true);
    for (std::size_t i = 0; i < tabellaDiritti.size(); ++i) {
        const records::Diritto& d = tabellaDiritti[i];
        // A right without a frame of its own sits directly on its tab page. The coordinates from
        // doveDi() are relative to whichever of the two is chosen.
        forms::Frame* f = riquadro(d.posto.riquadro);
        QWidget* contenitore = f ? static_cast<QWidget*>(f) : tab1->page(int(d.posto.scheda));
        auto* box = new forms::CheckBox(contenitore, QString::fromUtf8(d.casella), doveDi(i));
        box->setCaption(QString::fromUtf8(d.didascalia));
        box->setFont(carattere);
        box->setBackColor(d.posto.riquadro == RiquadroDiritti::ArchiviDiBase ? sfondoArchiviDiBase
                                                                             : sfondoArchivio);
        // i is captured by value, so each box keeps reporting its own position in the table after
        // the loop has ended.
        box->onClick = [this, i] {
            cambiato(i);
        };
        diritti[i] = box;
    }
}

forms::CheckBox* ope02::casellaDi(const QString& colonna) const {
    const int i = records::posizioneDiritto(colonna);
    // A column that is not in the table gives null, so the result has to be tested before use.
    return i < 0 ? nullptr : diritti[std::size_t(i)];
}

// Null means "no frame", and the callers rely on it: creaDiritti() falls back to the tab page, and
// regolaGruppo() has no frame to enable or disable.
forms::Frame* ope02::riquadro(RiquadroDiritti r) const {
    switch (r) {
    case RiquadroDiritti::Nessuno:
        return nullptr;
    case RiquadroDiritti::ArchiviDiBase:
        return Frame2;
    case RiquadroDiritti::Articoli:
        return Frame3;
    case RiquadroDiritti::AliquoteIva:
        return Frame4;
    case RiquadroDiritti::Societa:
        return Frame5;
    case RiquadroDiritti::DatiGenerali:
        return Frame6;
    }
    return nullptr;
}

// ------------------------------------------------------ the group rules

void ope02::cambiato(std::size_t i) {
    // While loading, boxes change one at a time; reacting then could clear ticks of a group that
    // were set a moment earlier.
    if (!caricando_) {
        regolaGruppo(i, true);
    }
}

// Applies the two effects a box may have: governing a frame (gruppo.guida) and opening a tab
// (gruppo.apre). With pulisci false only visibility and enabling change, no values.
void ope02::regolaGruppo(std::size_t i, bool pulisci) {
    const records::Diritto& d = tabellaDiritti[i];
    const bool spuntata = diritti[i]->value() == 1;
    if (d.gruppo.guida == RiquadroDiritti::ArchiviDiBase) {
        // This frame is only shown or hidden; its boxes keep their values.
        Frame2->setVisible(spuntata);
    } else if (forms::Frame* f = riquadro(d.gruppo.guida)) {
        f->setEnabled(spuntata);
        // Unticking the guide of Articoli, for example, disables Frame3 and sets every box placed
        // in it to 0. Those boxes report their own change through cambiato(), so their rules run
        // as well.
        if (pulisci && !spuntata) {
            for (std::size_t j = 0; j < tabellaDiritti.size(); ++j)
                if (tabellaDiritti[j].posto.riquadro == d.gruppo.guida)
                    diritti[j]->setValue(0);
        }
    }
    // Principale here means "opens no tab": that page is not hidden by any rule.
    if (d.gruppo.apre != SchedaDiritti::Principale) {
        bool mostra = false;
        // Several boxes may open the same tab, so all are looked at and not just the one that
        // changed: if two open it and one is unticked, the tab stays until the other is unticked
        // too.
        for (std::size_t j = 0; j < tabellaDiritti.size(); ++j)
            mostra = mostra ||
                     (tabellaDiritti[j].gruppo.apre == d.gruppo.apre && diritti[j]->value() == 1);
        tab1->setTabVisible(int(d.gruppo.apre), mostra);
    }
}

void ope02::impostaTutteAbilitazioni() {
    // carica() sets tutto to show whether every right is granted. Without this guard, that could
    // push its value onto all the boxes and overwrite the rights just loaded.
    if (caricando_) {
        return;
    }
    const int valore = tutto->value() == 1 ? 1 : 0;
    for (forms::CheckBox* box : diritti)
        box->setValue(valore); // each group box applies its rule as it changes
}

// ------------------------------------------------------ load and save

bool ope02::consegnato() const {
    return records::SelezioneCorrente.operatoreScelto != 0;
}

void ope02::nessunaScelta() {
    records::SelezioneCorrente.operatoreScelto = 0;
}

bool ope02::carica() {
    const auto operatore =
        customers::leggiOperatore(db(), records::SelezioneCorrente.operatoreScelto);
    // Leaves before any box is touched when the chosen operator cannot be read.
    if (!operatore) {
        return false;
    }
    codw->setText(QString::number(operatore->codcommesso));
    // salva() takes the code back from codw to know which operator to write, so it must not change
    // once a record is loaded.
    bloccaChiave();
    descw->setText(operatore->dsccommesso);
    caricando_ = true;
    bool tutti = true;
    for (std::size_t i = 0; i < tabellaDiritti.size(); ++i) {
        const bool consentito =
            operatore->diritti.consentito(QString::fromUtf8(tabellaDiritti[i].colonna));
        diritti[i]->setValue(consentito ? 1 : 0);
        tutti = tutti && consentito;
    }
    // Ticked only when every right is granted; a single missing one leaves it empty.
    tutto->setValue(tutti ? 1 : 0);
    // The rules wait for a second pass because a tab depends on all the boxes that open it: they
    // give the right answer only once every box has its loaded value.
    caricando_ = false;
    // The loaded ticks alone decide the tabs and frames; no box is cleared.
    for (std::size_t i = 0; i < tabellaDiritti.size(); ++i)
        regolaGruppo(i, false);
    // The supervisor is looked at, never changed here.
    Command1->setVisible(operatore->codcommesso != customers::codiceSupervisore);
    return true;
}

bool ope02::salva() {
    // The code typed does not decide whether the operator is new; what decides is whether one was
    // chosen when the editor opened.
    const bool nuovo = !consegnato();
    // These checks see only the texts, without the database; a code already taken is discovered
    // later, by salvaOperatore(). The field named in the error picks the box handed to rifiuta().
    if (const auto errore =
            customers::controllaOperatore(codw->text(), descw->text(), passwordw->text(), nuovo)) {
        QWidget* dove = errore->campo == customers::CampoOperatore::Codice ? codw
                        : errore->campo == customers::CampoOperatore::Nome ? descw
                                                                           : passwordw;
        rifiuta(errore->messaggio, dove);
        return false;
    }
    customers::OperatoreDaSalvare operatore;
    // The optional is read without a test, relying on controllaOperatore() having accepted the
    // same text above, so this must stay after that check.
    operatore.codcommesso = *customers::codiceOperatore(codw->text());
    operatore.dsccommesso = descw->text();
    for (std::size_t i = 0; i < tabellaDiritti.size(); ++i)
        operatore.diritti[i] = diritti[i]->value() == 1;
    // carica() does not fill the password box, so an empty one means that nothing was typed: the
    // password of the record is then left unset instead of being passed as an empty text.
    if (!passwordw->text().isEmpty()) {
        operatore.password = passwordw->text();
    }
    // The refusals found while writing also return false, each with its message and the box to
    // correct.
    switch (customers::salvaOperatore(db(), operatore, nuovo)) {
    case customers::EsitoOperatore::Salvato:
        return true;
    case customers::EsitoOperatore::CodiceInUso:
        rifiuta(QStringLiteral("ATTENZIONE!!! Esiste già un operatore con il codice %1: "
                               "l'operatore non è stato salvato...")
                    .arg(operatore.codcommesso),
                codw);
        return false;
    case customers::EsitoOperatore::Supervisore:
        rifiuta(QStringLiteral("ATTENZIONE!!! Codice operatore non valido..."), codw);
        return false;
    case customers::EsitoOperatore::SenzaPassword:
        rifiuta(QStringLiteral("ATTENZIONE!!! Password operatore non valida..."), passwordw);
        return false;
    }
    // Reached only by a value outside the cases above, which counts as not saved.
    return false;
}

forms::Form& ope02::elencoDaRicaricare() {
    return forms::schermo<ope01>();
}

} // namespace orvella
