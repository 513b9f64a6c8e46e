#pragma once
// The VAT-rate detail iva02, opened only by the list iva01: a new rate
// ("Inserimento aliquota IVA") or the rate SelezioneCorrente.codali
// ("Modifica aliquota", its code locked). CONFERMA checks the code (two
// digits, not "00"), the description and the percent, and writes the rate; a
// new rate whose code exists already is refused. Either key shows iva01 again.

#include "screens/shared/detail_screen.h"

namespace orvella::forms {
class Frame;
class Label;
} // namespace orvella::forms

namespace orvella {

class iva02 : public SchermoDettaglio {
    Q_OBJECT
public:
    iva02();

    forms::Frame* Frame1;
    forms::TextBox* codw;
    forms::TextBox* descw;
    forms::TextBox* dscbrevew;
    forms::TextBox* percw;

protected:
    bool consegnato() const override;
    bool carica() override;
    void nessunaScelta() override;
    bool salva() override;
    forms::Form& elencoDaRicaricare() override;
};

} // namespace orvella
