// The general-data screen info01: its page keys and pages, the page
// "Informazioni generali" and the "Inserisci" keys that add missing rows of
// info. The server page is in server_update_page.cpp, the rule pages in
// rule_pages.cpp.

#include "screens/settings/general_data_screen.h"

#include "core/db/database.h"
#include "core/format/date_text.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/settings/general_data_controls.h"
#include "screens/shared/keyboard.h"
#include "settings/general_data_db.h"
#include "shell/till.h"

namespace orvella {

using namespace info01_controlli;

info01::info01() : Form(QStringLiteral("info01"), 11940, 8865) {
    forms::place(this, 0, 0);
    setCaption(QStringLiteral("Informazioni Generali sul Programma"));
    setBorder(Border::Fixed);
    setControlBox(false);

    // Each entry names the member that receives the key, so the loop both creates the key and
    // stores it. The tops and heights must add up to the form's height: seven keys of 1100 reach
    // 7700, and the last one's 1165 brings it to 8865. A new key has to take its room from the
    // others.
    const struct {
        forms::MyCommandButton* info01::*membro;
        const char* nome;
        const char* testo;
        int top;
        int altezza;
    } tasti[] = {
        {&info01::info, "info", "Informazioni generali", 0, 1100},
        {&info01::server, "server", "Aggiornamento server", 1100, 1100},
        {&info01::punti, "punti", "Impostazioni punti fedeltà", 2200, 1100},
        {&info01::totale, "totale", "Sconti sul totale", 3300, 1100},
        {&info01::articolo, "articolo", "Sconti sull'articolo", 4400, 1100},
        {&info01::MyButton1, "MyButton1", "-", 5500, 1100},
        {&info01::MyButton2, "MyButton2", "-", 6600, 1100},
        {&info01::esci, "esci", "Uscita", 7700, 1165},
    };
    // One under the other, each as high as the step between them (the last
    // down to the bottom edge), so that no two share a line of pixels.
    for (const auto& t : tasti)
        this->*t.membro = tastoPagina(this, t.nome, t.testo, {0, t.top, 2505, t.altezza});
    // The two spare keys have no handler, so they stay disabled. This must follow the loop, which
    // is what sets their pointers.
    MyButton1->setEnabled(false);
    MyButton2->setEnabled(false);

    creaPagine();

    // The handlers capture only this and read the page pointer at the click, so they follow
    // whatever creaPagine has stored in the members.
    info->onClick = [this] {
        mostraPagina(gen, &info01::caricaInfo);
    };
    server->onClick = [this] {
        mostraPagina(agg, &info01::caricaAggiornamento);
    };
    punti->onClick = [this] {
        mostraPagina(pun, &info01::caricaPunti);
    };
    totale->onClick = [this] {
        mostraPagina(sto, &info01::caricaScontiTotale);
    };
    articolo->onClick = [this] {
        mostraPagina(sar, &info01::caricaScontiArticolo);
    };
    esci->onClick = [this] {
        // unload() can report that the screen stayed open; control goes back to the caller only
        // once it has really closed.
        if (unload())
            tornaAlChiamante();
    };
}

info01::~info01() = default;

// The five frames come first because the functions called after the loop use them as parents for
// their own controls. Calling one of those earlier would hand it a frame not yet made.
void info01::creaPagine() {
    const struct {
        forms::Frame* info01::*membro;
        const char* nome;
        quint32 colore;
    } pagine[] = {
        {&info01::gen, "gen", 0x0091E9FF}, {&info01::agg, "agg", 0x00FAEA9C},
        {&info01::pun, "pun", 0x00ECBFAE}, {&info01::sto, "sto", 0x009DFF6D},
        {&info01::sar, "sar", 0x00E699D4},
    };
    for (const auto& p : pagine) {
        // All pages share one place, right of the 2505-wide keys, and start hidden; mostraPagina
        // decides which is seen. The negative top pushes the frame's upper edge out of view, and
        // the bottom falls at -120 + 8940 = 8820, inside the form's 8865.
        auto* f = new forms::Frame(this, QString::fromLatin1(p.nome), {2520, -120, 9405, 8940});
        f->setBackColor(p.colore);
        f->setFont(forms::vbFont(QStringLiteral("Verdana"), 14.25, true));
        f->setVisible(false);
        this->*p.membro = f;
    }
    creaGenerale();
    creaAggiornamento();
    creaPunti();
    // creaSconti builds the same set of controls for both discount pages and returns them as one
    // group. The named members set below are second pointers to those same controls, not copies,
    // so a change made through either is seen through both.
    scontiTotale_ = creaSconti(sto, false);
    Label32 = scontiTotale_.titolo;
    Frame9 = scontiTotale_.cornicePerc;
    totpercw = scontiTotale_.perc.importo;
    totpercG1w = scontiTotale_.perc.inizio;
    totpercG2w = scontiTotale_.perc.fine;
    Frame10 = scontiTotale_.corniceVal;
    totvalw = scontiTotale_.val.importo;
    totvalG1w = scontiTotale_.val.inizio;
    totvalG2w = scontiTotale_.val.fine;
    totConf = scontiTotale_.conferma;
    scontiArticolo_ = creaSconti(sar, true);
    Label31 = scontiArticolo_.titolo;
    Frame11 = scontiArticolo_.cornicePerc;
    artpercw = scontiArticolo_.perc.importo;
    artpercG1w = scontiArticolo_.perc.inizio;
    artpercG2w = scontiArticolo_.perc.fine;
    Frame12 = scontiArticolo_.corniceVal;
    artvalw = scontiArticolo_.val.importo;
    artvalG1w = scontiArticolo_.val.inizio;
    artvalG2w = scontiArticolo_.val.fine;
    artConf = scontiArticolo_.conferma;
}

void info01::creaGenerale() {
    const quint32 fondo = 0x00C0E0FF;
    Frame1 = riquadro(gen, "Frame1", "Ultima Chiusura Fiscale", {1200, 480, 6735, 1815}, fondo);
    etichettaDataOra(Frame1);
    chiusGw = casellaInfo(Frame1, "chiusGw", 360, 10);
    chiusHw = casellaInfo(Frame1, "chiusHw", 1080, 8);
    aggInfo1 = tastoInserisci(Frame1, "aggInfo1", 5400);
    Frame2 =
        riquadro(gen, "Frame2", "Ultimo Aggiornamento ORVELLA", {1200, 3240, 6735, 1815}, fondo);
    etichettaDataOra(Frame2);
    orvellaGw = casellaInfo(Frame2, "orvellaGw", 360, 10);
    orvellaHw = casellaInfo(Frame2, "orvellaHw", 1080, 8);
    aggInfo2 = tastoInserisci(Frame2, "aggInfo2", 5400);
    Frame3 =
        riquadro(gen, "Frame3", "Informazioni Programma ORVELLA", {1200, 6000, 6735, 2295}, fondo);
    Label5 = new forms::Label(Frame3, QStringLiteral("Label5"), {360, 480, 5895, 1635});
    Label5->setFont(forms::vbFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Label5->setTransparent();
    forms::collega(aggInfo1->onClick, this, &info01::aggInfo1_Click);
    forms::collega(aggInfo2->onClick, this, &info01::aggInfo2_Click);
}

// Callers run this under forms::proteggi, directly or through mostraPagina, because opening the
// database can fail. New callers should do the same.
db::Database& info01::database() {
    return db::Database::inUso(db_, records::PercorsiCassa.dbDati);
}

void info01::Form_Load() {
    tentativi_ = 0;
    if (!forms::proteggi(this, [this] { database(); })) {
        // Without its database the screen cannot work: it goes at once (the
        // message has told why).
        unload();
        // Without this return the lines below would load a page and read rights for a screen
        // already told to close.
        return;
    }
    // The screen opens on the general page by running the key's own handler, so the first display
    // and a later click take the same path.
    info->onClick();
    aggiornaVLS->setVisible(shell::reteCollegata(records::PercorsiCassa.dbRete));
    abilitaConferme();
}

// cancel is left untouched, so this screen never holds up its own closing.
void info01::Form_Unload(bool& cancel) {
    (void)cancel;
    Timer1->setEnabled(false); // an attempt under way ends with the screen
    scaricaTastiere();
}

// Each Conferma by its own right; an operator without a row has none.
void info01::abilitaConferme() {
    // If the read fails, diritti keeps its default state, and the three keys are then set from
    // that empty record rather than left as they were.
    records::DatiDirittiOperatore diritti;
    forms::proteggi(this, [&] {
        diritti = shell::leggiDiritti(database(), records::OperatoreCorrente.codcommesso);
    });
    confPunti->setEnabled(diritti.consentito(QStringLiteral("dati_punti")));
    totConf->setEnabled(diritti.consentito(QStringLiteral("dati_totale")));
    artConf->setEnabled(diritti.consentito(QStringLiteral("dati_articolo")));
}

void info01::nascondiPagine() {
    // Every page must be in this list: one left out would stay visible under or over the next page
    // shown.
    for (forms::Frame* p : {gen, agg, pun, sto, sar})
        p->setVisible(false);
}

// The page's rows are read again, then it is the one page shown. A load the
// database refuses is told; the page shows what it could fill.
void info01::mostraPagina(forms::Frame* pagina, void (info01::*carica)()) {
    // Loading comes before the switch, so the old page stays in view until the new one is filled.
    // The result of proteggi is ignored on purpose of the flow: the page is shown even after a
    // failed load.
    forms::proteggi(this, [&] { (this->*carica)(); });
    nascondiPagine();
    forms::place(pagina, 2520, -120);
    pagina->setVisible(true);
    repaint();
}

void info01::caricaInfo() {
    const auto righe = settings::leggiInfo(database());
    // The clock is read once, so a date and a time shown for a missing row belong to the same
    // instant even around midnight.
    const QDateTime adesso = system::adesso();
    const struct {
        int codInfo;
        forms::TextBox* data;
        forms::TextBox* ora;
        forms::MyCommandButton* inserisci;
    } caselle[] = {{1, chiusGw, chiusHw, aggInfo1}, {2, orvellaGw, orvellaHw, aggInfo2}};
    for (const auto& c : caselle) {
        const auto riga = righe.find(c.codInfo);
        // A missing row shows the present moment in place of a stored one, and its Inserisci key
        // appears. With only code 1 in the table, the first frame shows the stored closing and the
        // second shows now, with aggInfo2 visible.
        const QDateTime quando = riga == righe.end() ? adesso : riga->second.dataOra;
        c.data->setText(format::testoData(quando.date()));
        c.ora->setText(format::testoOra(quando.time()));
        if (riga == righe.end())
            c.inserisci->setVisible(true);
    }
    Label5->setCaption(settings::informazioniProgramma());
    repaint();
}

void info01::aggiungiInfo(int da, int a, forms::MyCommandButton* tasto) {
    // The key disappears only after the rows were written; on a failure it stays, so the operator
    // can try again. The time stored is read at the click, so it can be later than the one on
    // display, and the boxes keep their text until the page is loaded again.
    if (forms::proteggi(
            this, [&] { settings::aggiungiInfoMancanti(database(), da, a, system::adesso()); }))
        tasto->setVisible(false);
}

void info01::aggInfo1_Click() {
    aggiungiInfo(1, 1, aggInfo1);
}

void info01::aggInfo2_Click() {
    aggiungiInfo(2, 2, aggInfo2);
}

void info01::aggInfoR_Click() {
    // One key covers a whole run of codes. Since 1, 1 stands for code 1 alone, both ends count,
    // and 3, 11 spans nine codes.
    aggiungiInfo(3, 11, aggInfoR);
}

} // namespace orvella
