#pragma once
// The customer and loyalty-card editor cli01 ("Gestione Clienti"): the
// customer SelezioneCorrente.codcliente of clienti with its card and points,
// a code without a row being a new, empty customer of that code. Opened by
// the customer list cli03 (NUOVO, VEDI) and by the sales screen's card
// search; the opener sets where it returns (a list it opened over is
// refreshed after a save). CONFERMA checks the surname, the name, the birth
// date (day before month), the discount and the card (its first 7 characters
// are the shop's prefix utenti.tessera, and no other customer holds it;
// without a card it asks), then writes
// the customer, active, in one transaction, and closes; ANNULLA closes,
// writing nothing. Closing empties the boxes and chooses no customer.
//
// The four points boxes show the stored points in a form that reads back to
// the same value, so CONFERMA without a change keeps them exactly; they take
// neither an on-screen keyboard nor the focus colour.

#include "screens/shared/detail_screen.h"

namespace orvella::forms {
class CheckBox;
class Frame;
class MultiLineTextBox;
} // namespace orvella::forms

namespace orvella {

class cli01 : public SchermoDettaglio {
    Q_OBJECT
public:
    cli01();

    // Empties the boxes.
    void azzera();
    // Fills the boxes from the customer's row (a new customer: its code only).
    void anagr();

    forms::Frame* Frame1; // Dati Generali
    forms::Frame* Frame2; // Altri Dati
    forms::Frame* Frame3; // Contatti
    forms::Frame* Frame4; // Tessera Fidelity
    forms::Frame* Frame5; // the notes
    forms::TextBox* codicew;
    forms::TextBox* cognomew;
    forms::TextBox* nomew;
    forms::TextBox* dtnasw;
    forms::TextBox* codfiw;
    forms::TextBox* pivaw;
    forms::TextBox* scontow;
    forms::CheckBox* selw;
    forms::TextBox* indirw;
    forms::TextBox* capw;
    forms::TextBox* cittaw;
    forms::TextBox* provw;
    forms::TextBox* tel1w;
    forms::TextBox* tel2w;
    forms::TextBox* faxw;
    forms::TextBox* emailw;
    forms::MultiLineTextBox* notew;
    forms::TextBox* tesseraw;
    forms::TextBox* accumulatiw;
    forms::TextBox* utilizzatiw;
    forms::TextBox* calcolatiw;
    forms::TextBox* saldow;

protected:
    void Form_Unload(bool& cancel) override;
    void prepara() override;
    bool consegnato() const override;
    bool carica() override;
    void nuovo() override;
    void nessunaScelta() override;
    bool salva() override;
    forms::Form& elencoDaRicaricare() override;

private:
    forms::TextBox* punti(const char* nome, const forms::Twips& dove);
    void rifiutaQui(const QString& messaggio, forms::TextBox* casella);
};

} // namespace orvella
