/*
 * Edits the offer SelezioneCorrente.numOfferta, its period, its kind and amounts, together with
 * the articles tied to it. The kind decides which amount boxes are open, and choosing one empties
 * all six, so loading picks the kind before it writes the amounts. Two lifetimes meet here: the
 * offer's own fields reach the database only in salva, while adding or removing an article takes
 * effect at once. legami_ remembers the offer each changed article came from; a save forgets these
 * notes, and an unload without a save uses them to put the articles back.
 */
#include "screens/customers/offer_detail_screen.h"

#include "core/format/date_text.h"
#include "core/format/number_text.h"
#include "core/format/rounding.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/catalogue/offer_article_picker_screen.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/list_screen.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

using customers::TipoOfferta;

// Stands for no article chosen: caricaOfferta sets it, a click on a row replaces it, and
// Command4_Click refuses to go on while it is there.
const QString nessunArticolo = QStringLiteral("0000000000000");

// The six amount boxes open (true) for each kind, in the order przw, sogliaw,
// omaggiow, percw, valw, puntifw.
struct Aperte {
    TipoOfferta tipo;
    bool prezzo, soglia, omaggio, percentuale, valore, punti;
};
// The price is open in every kind. PuntiFedelta, for example, opens przw, sogliaw and puntifw and
// closes the other three. A kind without a row here would leave the boxes as the previous kind had
// them, because tipo_Click would find nothing to apply.
constexpr Aperte aperte[] = {
    {TipoOfferta::SogliaOmaggio, true, true, true, false, false, false},
    {TipoOfferta::SogliaSenzaOmaggio, true, true, false, false, false, false},
    {TipoOfferta::TaglioPrezzo, true, false, false, false, false, false},
    {TipoOfferta::Percentuale, true, false, false, true, false, false},
    {TipoOfferta::Valore, true, false, false, false, true, false},
    {TipoOfferta::PuntiFedelta, true, true, false, false, false, true},
};

constexpr Qt::Alignment aDestra = Qt::AlignRight | Qt::AlignVCenter;

// The discount is stored as a fraction and shown as a percentage: 0.15 becomes 15. The rounding
// comes before the text because the product is not exact in a double; 0.07 times 100 gives
// 7.000000000000001.
QString testoPercento(double percento) {
    return format::testoImporto(format::arrotonda(percento * 100.0));
}

} // namespace

off02::off02()
    : SchermoDettaglio({.nome = QStringLiteral("off02"),
                        .caption = QStringLiteral("Gestione offerta"),
                        .captionNuovo = QStringLiteral("Gestione offerta"),
                        .ritorno = RitornoDettaglio::RinfrescaChiamante,
                        .dirittoConferma = "offerte_gestione",
                        .conferma = {0, 7200, 3615, 1320},
                        .annulla = {8295, 7200, 3615, 1320}}),
      articoloScelto(nessunArticolo) {
    Frame1 = riquadroArchivio(this, "Frame1", "DATI OFFERTA", {0, 0, 11895, 3735});
    Frame1->setBackColor(0x00FFC0C0);
    etichettaArchivio(Frame1, "Label1", "NUM.", {360, 420, 800, 375}, 13.5);
    codw = casella(Frame1, "codw", {1200, 360, 1455, 495}, 10);
    casellaChiave(codw);
    bloccaChiave();
    etichettaArchivio(Frame1, "Label2", "DESCRIZIONE", {3000, 420, 2100, 375}, 13.5);
    descw = casella(Frame1, "descw", {5160, 360, 6615, 495}, 50);
    descw->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Frame2 = riquadroArchivio(Frame1, "Frame2", "Dal", {360, 960, 2295, 1320});
    Frame2->setBackColor(0x00C0E0FF);
    dat1w = casella(Frame2, "dat1w", {240, 240, 1695, 495}, 10);
    h1w = casella(Frame2, "h1w", {360, 750, 1455, 495}, 8);
    Frame3 = riquadroArchivio(Frame1, "Frame3", "Al", {360, 2400, 2295, 1320});
    Frame3->setBackColor(0x00C0E0FF);
    dat2w = casella(Frame3, "dat2w", {240, 240, 1695, 495}, 10);
    h2w = casella(Frame3, "h2w", {360, 750, 1455, 495}, 8);
    for (forms::TextBox* box : {dat1w, h1w, dat2w, h2w}) {
        // Focus selects the whole text, so that typing replaces it.
        const auto colori = box->onGotFocus;
        // The assignment replaces the handler the box already had, so that one is copied first and
        // called from the new one. It is captured by value, as the local copy ends with each turn
        // of the loop.
        box->onGotFocus = [box, colori] {
            colori();
            box->selectAll();
        };
    }

    Frame4 = riquadroArchivio(Frame1, "Frame4", "Tipo offerta", {2640, 960, 9015, 2775});
    Frame4->setBackColor(0x00FFFFC0);
    struct Opzione {
        forms::OptionButton* off02::*membro;
        const char* nome;
        const char* testo;
        int top;
        TipoOfferta tipo;
    };
    // Each entry names the member that receives its button, so the loop below can fill the six
    // pointers. The doubled ampersand in a caption shows as a single one.
    const Opzione opzioni[] = {
        {&off02::sow, "sow", "Soglia && Omaggio", 300, TipoOfferta::SogliaOmaggio},
        {&off02::smow, "smow", "Soglia senza Omaggio", 700, TipoOfferta::SogliaSenzaOmaggio},
        {&off02::tagliow, "tagliow", "Taglio Prezzo", 1100, TipoOfferta::TaglioPrezzo},
        {&off02::spw, "spw", "Sconto Percentuale", 1500, TipoOfferta::Percentuale},
        {&off02::svw, "svw", "Sconto Valore", 1900, TipoOfferta::Valore},
        {&off02::pfw, "pfw", "Punti Fedeltà", 2300, TipoOfferta::PuntiFedelta},
    };
    for (const Opzione& o : opzioni) {
        auto* b =
            new forms::OptionButton(Frame4, QString::fromLatin1(o.nome), {240, o.top, 3180, 390});
        b->setCaption(QString::fromUtf8(o.testo));
        b->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 11, true));
        // Copied so that the handler holds the kind itself: the opzioni array is gone when the
        // constructor ends, long before a click.
        const TipoOfferta tipo = o.tipo;
        b->onClick = [this, tipo] {
            tipo_Click(tipo);
        };
        this->*o.membro = b;
    }

    // Must exist before the calls below, as importo places its label and its box inside this
    // frame.
    Frame5 = new forms::Frame(Frame4, QStringLiteral("Frame5"), {3480, 0, 5535, 2775});
    Frame5->setBackColor(0x00FFFF80);
    przw = importo("przw", "Prezzo", 360, 440);
    puntifw = importo("puntifw", "Punti Fidelity", 3000, 440);
    sogliaw = importo("sogliaw", "Soglia", 360, 1280);
    omaggiow = importo("omaggiow", "Omaggio", 3000, 1280);
    percw = importo("percw", "Percentuale", 360, 2160);
    valw = importo("valw", "Valore", 3000, 2160);

    Frame6 = riquadroArchivio(this, "Frame6", "ARTICOLI IN OFFERTA", {0, 3720, 11895, 3480});
    // Six columns: column 0, then the five fields of the SELECT below in order. The last, numpro,
    // has width 0 and takes no room. The database is passed as a function, so it is asked for when
    // the grid needs it and not while the form is being built.
    articoli_ = std::make_unique<GrigliaElenco>(
        Frame6, StatoElenco,
        std::vector<ColonnaElenco>{
            {200}, {1800}, {5500}, {1300, FormatoColonna::Importo, aDestra}, {2000}, {0}},
        forms::Twips{0, 270, 11145, 2010}, forms::Twips{11145, 0, 750, 1200},
        forms::Twips{11145, 1200, 750, 1080}, [this]() -> db::Database& { return db(); });
    flex1 = articoli_->flex1;
    suw = articoli_->suw;
    giuw = articoli_->giuw;
    flex1->setBackColor(coloreBianco);
    forms::collega(flex1->onClick, this, &off02::flex1_Click);
    forms::collega(flex1->onDblClick, this, &off02::flex1_DblClick);
    Command3 = tastoArchivio(Frame6, "Command3", "AGGIUNGI ARTICOLO", {0, 2280, 6000, 1200});
    Command4 = tastoArchivio(Frame6, "Command4", "TOGLI ARTICOLO", {6000, 2280, 5880, 1200});
    forms::collega(Command3->onClick, this, &off02::Command3_Click);
    forms::collega(Command4->onClick, this, &off02::Command4_Click);

    // The LEFT JOIN keeps an article whose department has no row in reparti; an inner join would
    // hide it from its own offer.
    StatoElenco.sqlSelect = QStringLiteral(
        "SELECT codean.eanare AS CodiceEan, codean.desart AS Descrizione, codean.przpub AS "
        "PrzPub, reparti.descrizione AS Reparto, codean.numpro AS numpro FROM codean LEFT JOIN "
        "reparti ON (codean.codrep = reparti.reparto) ");
    // Descriptions are ordered without regard to case, and the article code settles equal ones, so
    // that the rows keep the same order at each refresh.
    StatoElenco.sqlOrder = QStringLiteral(" ORDER BY codean.desart COLLATE NOCASE, codean.eanare");

    // Comes last because the click it sets off runs tipo_Click, which needs all six amount boxes
    // to exist.
    tagliow->setValue(true); // as designed: only the price open
}

// Defined here, where GrigliaElenco is a complete type, as the destruction of articoli_ requires.
off02::~off02() = default;

// Makes an amount box with its label 360 units above it: for przw, with top 440, the label stands
// at 80. The label's object name is the box's name after "Label_".
forms::TextBox* off02::importo(const char* nome, const char* etichetta, int left, int top) {
    auto* l = new forms::Label(Frame5, QStringLiteral("Label_") + QString::fromLatin1(nome),
                               {left, top - 360, 2415, 345});
    l->setCaption(QString::fromUtf8(etichetta));
    l->setFont(forms::vbFont(QStringLiteral("Trebuchet MS"), 14.25));
    return casella(Frame5, nome, {left, top, 2415, 495}, 10);
}

// ------------------------------------------------------------------ load

bool off02::consegnato() const {
    // The number 0 means that the opener handed over no offer.
    return records::SelezioneCorrente.numOfferta != 0;
}

bool off02::carica() {
    caricaOfferta();
    return true; // a number without a row is a new offer of that number
}

void off02::nuovo() {
    // No opener hands over "no offer"; should one, it is a new offer with the
    // next number, as NUOVO gives.
    records::SelezioneCorrente.numOfferta = customers::nuovoNumeroOfferta(db()).value_or(0);
    caricaOfferta();
}

void off02::nessunaScelta() {
    // The offer stays chosen in the list after its editor closes.
}

void off02::caricato() {
    // CONFERMA has its right declared in the constructor; these two keys need the same check of
    // their own, because they change articles without passing through CONFERMA.
    const bool gestione = diritti().consentito(QStringLiteral("offerte_gestione"));
    Command3->setEnabled(gestione);
    Command4->setEnabled(gestione);
}

void off02::caricaOfferta() {
    // The article choice of an offer shown earlier must not carry over, or TOGLI ARTICOLO could
    // act on an article that is not in this list.
    articoloScelto = nessunArticolo;
    records::RigaCorrente.eanrig = "";
    const int numero = records::SelezioneCorrente.numOfferta;
    codw->setText(QString::number(numero));
    if (const auto offerta = customers::leggiOfferta(db(), numero)) {
        descw->setText(offerta->descrizione);
        dat1w->setText(format::testoData(offerta->dataInizio));
        h1w->setText(format::testoOraDuePunti(offerta->oraInizio));
        dat2w->setText(format::testoData(offerta->dataFine));
        h2w->setText(format::testoOraDuePunti(offerta->oraFine));
        // The stored offer is not asked for a kind directly: tipoOfferta works it out from the
        // row. TaglioPrezzo needs no call, since the constructor has already chosen it.
        const TipoOfferta tipo = customers::tipoOfferta(*offerta);
        if (tipo != TipoOfferta::TaglioPrezzo) {
            scegliTipo(tipo);
        }
        // Only now can the amounts be written, as choosing the kind has just emptied the boxes.
        // Each case fills the boxes its kind opens; the price, common to all, follows after the
        // switch.
        switch (tipo) {
        case TipoOfferta::SogliaOmaggio:
            // A threshold with a gift needs both numbers, so this case goes on into the next one
            // for the threshold.
            omaggiow->setText(format::testoIntero(offerta->omaggio));
            [[fallthrough]];
        case TipoOfferta::SogliaSenzaOmaggio:
            sogliaw->setText(format::testoIntero(offerta->soglia));
            break;
        case TipoOfferta::PuntiFedelta:
            sogliaw->setText(format::testoIntero(offerta->soglia));
            puntifw->setText(format::testoIntero(offerta->puntif));
            break;
        case TipoOfferta::Percentuale:
            percw->setText(testoPercento(offerta->sconto));
            break;
        case TipoOfferta::Valore:
            valw->setText(format::testoImporto(offerta->scoval));
            break;
        case TipoOfferta::TaglioPrezzo:
            break;
        }
        przw->setText(format::testoImporto(offerta->prezzo));
    } else {
        // A new offer shows the expected form of dates and times as ordinary text. Entering the
        // box selects it all, so typing replaces it; left as it is, it reaches controllaOfferta
        // like any typed value.
        for (forms::TextBox* data : {dat1w, dat2w})
            data->setText(QStringLiteral("gg/mm/aaaa"));
        for (forms::TextBox* ora : {h1w, h2w})
            ora->setText(QStringLiteral("hh:mm:ss"));
    }
    // The number is bound as a parameter, and the condition stays in StatoElenco, so later calls
    // of aggiornaArticoli list the same offer's articles.
    db::impostaFiltro(StatoElenco, QStringLiteral("codean.numpro = ?"), {numero});
    aggiornaArticoli();
}

// ------------------------------------------------------------------ kind

customers::TipoOfferta off02::tipo() const {
    // tagliow is not asked: it is the answer when none of the other five is on, so there is a kind
    // in every case.
    for (const auto& [bottone, tipo] :
         {std::pair{sow, TipoOfferta::SogliaOmaggio},
          std::pair{smow, TipoOfferta::SogliaSenzaOmaggio},
          std::pair{spw, TipoOfferta::Percentuale}, std::pair{svw, TipoOfferta::Valore},
          std::pair{pfw, TipoOfferta::PuntiFedelta}})
        if (bottone->value()) {
            return tipo;
        }
    return TipoOfferta::TaglioPrezzo;
}

void off02::scegliTipo(TipoOfferta tipo) {
    forms::OptionButton* bottone = tipo == TipoOfferta::SogliaOmaggio        ? sow
                                   : tipo == TipoOfferta::SogliaSenzaOmaggio ? smow
                                   : tipo == TipoOfferta::Percentuale        ? spw
                                   : tipo == TipoOfferta::Valore             ? svw
                                   : tipo == TipoOfferta::PuntiFedelta       ? pfw
                                                                             : tagliow;
    // Setting a button that is already on would bring no click, so the boxes would be neither
    // opened nor emptied; hence the direct call.
    if (bottone->value()) {
        tipo_Click(tipo); // already chosen: its action all the same
    } else {
        bottone->setValue(true); // its click runs the action
    }
}

// Applies the kind's row of the table to the six boxes. Amounts typed before are lost at each
// call, the price included. For Percentuale, przw and percw become white and writable, and the
// other four grey and locked.
void off02::tipo_Click(TipoOfferta tipo) {
    for (const Aperte& a : aperte) {
        if (a.tipo != tipo) {
            continue;
        }
        impostaCasella(przw, !a.prezzo);
        impostaCasella(sogliaw, !a.soglia);
        impostaCasella(omaggiow, !a.omaggio);
        impostaCasella(percw, !a.percentuale);
        impostaCasella(valw, !a.valore);
        impostaCasella(puntifw, !a.punti);
    }
}

void off02::impostaCasella(forms::TextBox* casella, bool bloccata) {
    casella->setLocked(bloccata);
    casella->setBackColor(bloccata ? coloreGrigio : coloreBianco);
    // Emptied whether open or closed, so that an amount typed for one kind is not read by caselle
    // under another.
    casella->clear();
}

// -------------------------------------------------------------- CONFERMA

customers::CaselleOfferta off02::caselle() const {
    // The values go by position, so their order must match the fields of CaselleOfferta. Closed
    // boxes are passed too, as empty texts.
    return {descw->text(), dat1w->text(), h1w->text(),     dat2w->text(),
            h2w->text(),   przw->text(),  sogliaw->text(), omaggiow->text(),
            percw->text(), valw->text(),  puntifw->text()};
}

bool off02::salva() {
    // Read once, so that the texts checked and the texts saved are the same, even though a
    // question is asked in between.
    const customers::CaselleOfferta digitate = caselle();
    if (const auto errore = customers::controllaOfferta(digitate, tipo())) {
        forms::TextBox* dove = nullptr;
        // Finds the box the error belongs to, so that the focus lands there after the message. A
        // new value of CampoOfferta needs its case here; without one, focusSu would receive a null
        // pointer.
        switch (errore->campo) {
        case customers::CampoOfferta::Descrizione:
            dove = descw;
            break;
        case customers::CampoOfferta::DataInizio:
            dove = dat1w;
            break;
        case customers::CampoOfferta::DataFine:
            dove = dat2w;
            break;
        case customers::CampoOfferta::OraInizio:
            dove = h1w;
            break;
        case customers::CampoOfferta::OraFine:
            dove = h2w;
            break;
        case customers::CampoOfferta::Prezzo:
            dove = przw;
            break;
        case customers::CampoOfferta::Soglia:
            dove = sogliaw;
            break;
        case customers::CampoOfferta::Omaggio:
            dove = omaggiow;
            break;
        case customers::CampoOfferta::Percentuale:
            dove = percw;
            break;
        case customers::CampoOfferta::Valore:
            dove = valw;
            break;
        case customers::CampoOfferta::Punti:
            dove = puntifw;
            break;
        }
        ShowMsg(errore->messaggio, vbOKOnly + vbInformation, this);
        focusSu(dove);
        return false;
    }
    // Asked only once the texts have passed the check. Any answer but yes returns false with the
    // offer unwritten and legami_ untouched, so the article changes can still be taken back.
    if (ShowMsg(QStringLiteral("Sei sicuro di voler procedere?"), vbYesNo + vbQuestion, this) !=
        vbYes) {
        return false;
    }
    // The chosen kind is not passed on: the offer is built from its number and the texts alone,
    // and at the next load tipoOfferta derives the kind again from what was saved.
    customers::salvaOfferta(
        db(), customers::offertaDigitata(records::SelezioneCorrente.numOfferta, digitate),
        system::adesso());
    // Must follow the write: if salvaOfferta throws, the notes are still there and closing can
    // restore the articles.
    legami_.dimentica(); // the offer is saved with its articles as they are
    return true;
}

void off02::Form_Unload(bool& cancel) {
    // Left without a save: the articles go back to the offers they were in.
    // Should that fail the editor stays, told why, with what it changed.
    if (!legami_.vuoto() && !forms::proteggi(this, [this] { legami_.ripristina(db()); })) {
        cancel = true;
        return;
    }
    // Reached only when there was nothing to put back or the restoring succeeded. After a save
    // legami_ is empty, so the articles stay where they are.
    SchermoDettaglio::Form_Unload(cancel);
}

forms::Form& off02::elencoDaRicaricare() {
    return *this; // never asked: the editor returns by refreshing its opener
}

// -------------------------------------------------------------- articles

void off02::aggiornaArticoli() {
    articoli_->aggiornaElenco();
}

void off02::vedo() {
    articoli_->vedo();
}

void off02::flex1_Click(int riga) {
    // The record count is checked as well as the row, so that a grid without articles yields no
    // choice. Column 1 is the article's code, the first field of the SELECT.
    if (StatoElenco.numRecord > 0 && riga >= 1 && riga < flex1->rows()) {
        articoloScelto = flex1->textMatrix(riga, 1);
    }
}

void off02::flex1_DblClick(int riga) {
    (void)riga; // its click has chosen the row
    // A double click does not pass through the key, so its state is checked here; otherwise an
    // operator without the right could remove articles this way.
    if (Command4->isEnabled()) {
        Command4_Click();
    }
}

void off02::Command3_Click() {
    records::RigaCorrente.eanrig = "";
    // The picker reports through the callback. An empty result means nothing was added, though the
    // grid is refreshed even then. Otherwise the article's earlier offer is noted: one taken from
    // offer 4 into offer 7 is noted with 4 and goes back there if the editor closes without a
    // save.
    art06b::perOfferta(records::SelezioneCorrente.numOfferta, this,
                       [this](const std::optional<art06b::Inserito>& inserito) {
                           if (inserito)
                               legami_.cambiato(inserito->eanare, inserito->offertaPrima);
                           aggiornaArticoli();
                       });
}

void off02::Command4_Click() {
    if (articoloScelto == nessunArticolo) {
        ShowMsg(QStringLiteral("Selezionare prima l'articolo..."), vbOKOnly + vbInformation, this);
        return;
    }
    if (ShowMsg(QStringLiteral("Sei sicuro di voler togliere l'articolo selezionato dall'offerta?"),
                vbYesNo + vbQuestion, this) != vbYes) {
        return;
    }
    // Noted only when togliArticolo reports a change. The offer recorded is this one, as that is
    // where the article must return if the removal is not kept.
    if (customers::togliArticolo(db(), records::SelezioneCorrente.numOfferta, articoloScelto))
        legami_.cambiato(articoloScelto, records::SelezioneCorrente.numOfferta);
    aggiornaArticoli();
    // The article of the grid's current row is the one chosen now; with no
    // row left the removed one stays, and removing it again changes nothing.
    const int riga = flex1->row();
    if (StatoElenco.numRecord > 0 && riga >= 1 && riga < flex1->rows()) {
        articoloScelto = flex1->textMatrix(riga, 1);
    }
}

} // namespace orvella
