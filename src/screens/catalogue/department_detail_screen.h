#pragma once
// The department detail ali04a, opened only by the department list ali04: a
// new department ("Inserimento reparto", the highest code + 1 proposed) or the
// department RigaCorrente.codrep ("Modifica reparto", its code locked), with
// its name, VAT rate (chosen among aliquote by description), price, fixed
// margin and notes. CONFERMA checks the code (a whole number 1 to 32767) and
// writes the department, keeping its cumulated takings and quantity; a new
// department whose code exists already is refused. Either key shows ali04
// again.

#include "screens/shared/detail_screen.h"

namespace orvella::forms {
class DataCombo;
class Frame;
class MultiLineTextBox;
class OptionButton;
} // namespace orvella::forms

namespace orvella {

class ali04a : public SchermoDettaglio {
    Q_OBJECT
public:
    ali04a();

    forms::Frame* Frame1; // "Dati reparto"
    forms::TextBox* codw;
    forms::TextBox* descw;
    forms::Frame* Frame2; // "Informazioni reparto"
    forms::DataCombo* ivaw;
    forms::TextBox* przw;
    forms::Frame* Frame3; // "Margine fisso"
    forms::OptionButton* opt1;
    forms::OptionButton* opt2;
    forms::TextBox* margw;
    forms::Frame* Frame4; // "Note"
    forms::MultiLineTextBox* notew;

protected:
    void prepara() override;
    bool consegnato() const override;
    bool carica() override;
    void nuovo() override;
    void nessunaScelta() override;
    bool salva() override;
    forms::Form& elencoDaRicaricare() override;

private:
    void opt1_Click();
    void opt2_Click();
};

} // namespace orvella
