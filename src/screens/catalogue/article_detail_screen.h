#pragma once
// The article detail art15, the main writer of codean: a new article
// ("Inserimento articolo") or the article of a code ("Modifica articolo"),
// with its type, price, loyalty points, department, VAT rate and quantities,
// and the offer it belongs to (shown, never written here). It is opened from
// several places, and each says where it comes back to:
//
//   art15::apri(codice, "L", this);          // the article list: refreshed after a save
//   art15::apri(QString(), "N", menu, [menu] { ...the search afresh... });
//   art15::apri(codice, QString(), this);    // the till's price lookup
//
// CONFERMA checks the boxes in their order (a new article's code: digits
// only, at most 13, padded with "0" in front, and not already in the
// archive; the description; the rate "99"; a price of 0 other than for a
// gift; the department; the points, more than 0 for a gift; numbers that read
// as numbers), writes the article and returns; ANNULLA returns writing
// nothing, after a question for a new article. The code of an existing
// article is never changed: its box is locked and grey, as the key boxes of
// the other details are. The gift's points box is unlocked for the type
// "ARTICOLO DA REGALO PUNTI" only and shows "0" when it is empty; the other
// types lock it and empty it. Without the right articoli_gestione CONFERMA is
// off.

#include "screens/shared/detail_screen.h"

#include <functional>

namespace orvella::forms {
class DataCombo;
class Frame;
class OptionButton;
} // namespace orvella::forms

namespace orvella {

class art15 : public SchermoDettaglio {
    Q_OBJECT
public:
    art15();

    // Shows the detail (loaded afresh) for `codice` (blank: a new article)
    // over `ritorno`, which shows again when it closes. `modo` "N" is a new
    // article's opening (its caption and ANNULLA's question). `salvato`, when
    // given, is what the opener wants done after a save; without it a list
    // under the detail is read again.
    static art15& apri(const QString& codice, const QString& modo, forms::Form* ritorno,
                       std::function<void()> salvato = {});

    forms::Frame* Frame1; // code and description
    forms::TextBox* eanw;
    forms::TextBox* desarw;
    forms::Frame* Frame5; // "Tipologia articolo"
    forms::OptionButton* Option1;
    forms::OptionButton* Option2;
    forms::OptionButton* Option3;
    forms::OptionButton* Option4;
    forms::OptionButton* Option5;
    forms::Frame* Frame2; // "Prezzi di Vendita"
    forms::TextBox* przpuw;
    forms::TextBox* valore_appw;
    forms::DataCombo* DBCombo6; // the department
    forms::DataCombo* DBCombo4; // the VAT rate
    forms::Frame* Frame3;       // "Gestione quantità"
    forms::TextBox* qtaEntrataw;
    forms::TextBox* qtaUscitaw;
    forms::TextBox* qtaSaldow;
    forms::Frame* Frame4; // "Promozione e Offerta"
    forms::TextBox* numpw;
    forms::TextBox* desoffw;
    forms::TextBox* scosalw;
    forms::TextBox* przsalw;
    forms::TextBox* data1w;
    forms::TextBox* data2w;

protected:
    void prepara() override;
    bool consegnato() const override;
    bool carica() override;
    void nessunaScelta() override {}
    bool salva() override;
    forms::Form& elencoDaRicaricare() override { return *this; } // it returns by refresh
    bool chiediAnnulla() const override;
    void caricato() override;
    void dopoSalvataggio() override;

private:
    forms::TextBox* casellaBloccata(QWidget* parent, const char* nome, const forms::Twips& dove);
    void tipo_Click(int tipo);
    void bloccaPunti(bool bloccata);
    int tipoScelto() const;
    void mostraOfferta(int numero);

    QString codice_; // the code handed over
    QString modo_;
    std::function<void()> salvato_;
    bool nuovo_ = true; // no row for the code at the load
    bool caricamento_ = false;
    QString codali_; // the chosen VAT rate
    int codrep_ = 0; // the chosen department
};

} // namespace orvella
