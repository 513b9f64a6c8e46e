#pragma once
// The offer editor off02 ("Gestione offerta"): the offer
// SelezioneCorrente.numOfferta of offerte (a number without a row is a new,
// empty offer of that number) and the articles it covers. Opened by the
// offer list off01 (NUOVO, VEDI), which it refreshes after a save.
//
// The kind of the offer is one of six option buttons; choosing one empties
// the six amount boxes and opens those of the kind (the price always), the
// others locked and grey. An offer opens as the kind its amounts make
// (customers/offers_db.h). CONFERMA checks the description, the two dates
// (day before month), the two times, the price and the amounts of the kind
// (above 0), asks, writes the offer in one transaction and closes; ANNULLA
// closes, writing nothing.
//
// The articles of the offer (codean.numpro) are a list of their own, four rows
// with its paging keys, changed at once: AGGIUNGI ARTICOLO opens the article
// picker art06b over the editor (the editor reads its articles again when the
// picker closes), TOGLI ARTICOLO (or a double click) takes the article clicked
// out of the offer after asking. A save keeps those changes; leaving the
// editor any other way (ANNULLA) puts every article it changed back into the
// offer it was in when the editor opened (customers::LegamiCambiati). CONFERMA
// and the two article keys need the right offerte_gestione.

#include "core/db/list_state.h"
#include "customers/offers_db.h"
#include "screens/shared/detail_screen.h"

#include <memory>

namespace orvella::forms {
class FlexGrid;
class Frame;
class OptionButton;
} // namespace orvella::forms

namespace orvella {

class GrigliaElenco;

class off02 : public SchermoDettaglio {
    Q_OBJECT
public:
    off02();
    ~off02() override;

    // The offer's articles read again: count, page, first row, the grid laid out.
    void aggiornaArticoli();
    // The grid's column widths and prices.
    void vedo();

    forms::Frame* Frame1; // DATI OFFERTA
    forms::TextBox* codw;
    forms::TextBox* descw;
    forms::Frame* Frame2; // Dal
    forms::TextBox* dat1w;
    forms::TextBox* h1w;
    forms::Frame* Frame3; // Al
    forms::TextBox* dat2w;
    forms::TextBox* h2w;
    forms::Frame* Frame4; // Tipo offerta
    forms::OptionButton* sow;
    forms::OptionButton* smow;
    forms::OptionButton* tagliow;
    forms::OptionButton* spw;
    forms::OptionButton* svw;
    forms::OptionButton* pfw;
    forms::Frame* Frame5;
    forms::TextBox* przw;
    forms::TextBox* puntifw;
    forms::TextBox* sogliaw;
    forms::TextBox* omaggiow;
    forms::TextBox* percw;
    forms::TextBox* valw;
    forms::Frame* Frame6; // ARTICOLI IN OFFERTA
    forms::FlexGrid* flex1;
    forms::CommandButton* suw;
    forms::CommandButton* giuw;
    forms::MyCommandButton* Command3; // AGGIUNGI ARTICOLO
    forms::MyCommandButton* Command4; // TOGLI ARTICOLO
    db::DatiStatoElenco StatoElenco;
    // The article clicked in the grid; "0000000000000": none.
    QString articoloScelto;

    // The kind the option buttons show.
    customers::TipoOfferta tipo() const;

protected:
    void Form_Unload(bool& cancel) override;
    bool consegnato() const override;
    bool carica() override;
    void nuovo() override;
    void nessunaScelta() override;
    bool salva() override;
    forms::Form& elencoDaRicaricare() override;
    void caricato() override;

private:
    forms::TextBox* importo(const char* nome, const char* etichetta, int left, int top);
    void caricaOfferta();
    void scegliTipo(customers::TipoOfferta tipo);
    void tipo_Click(customers::TipoOfferta tipo);
    void impostaCasella(forms::TextBox* casella, bool bloccata);
    customers::CaselleOfferta caselle() const;
    void flex1_Click(int riga);
    void flex1_DblClick(int riga);
    void Command3_Click();
    void Command4_Click();

    std::unique_ptr<GrigliaElenco> articoli_;
    customers::LegamiCambiati legami_; // the links changed since the load
};

} // namespace orvella
