#pragma once
// The customer filter cli02 ("Clienti", band "RICERCA CLIENTI"), opened by
// the archives menu's CLIENTI: the operator chooses which customers the list
// shows, "Attivi", "Sospesi" or "Tutti" (SelezioneCorrente.filtroStato "A",
// "S" or a blank; "Tutti" when it opens). ELENCO closes it and opens the
// customer list cli03, which returns where the filter would; ESCI closes it.

#include "platform/forms/form.h"

namespace orvella::forms {
class Frame;
class Label;
class MyCommandButton;
class OptionButton;
} // namespace orvella::forms

namespace orvella {

class cli02 : public forms::Form {
    Q_OBJECT
public:
    cli02();

    forms::Label* Label2;
    forms::Frame* Frame4;
    forms::OptionButton* Option1;     // Attivi
    forms::OptionButton* Option2;     // Sospesi
    forms::OptionButton* Option3;     // Tutti
    forms::MyCommandButton* Command1; // ELENCO
    forms::MyCommandButton* Command2; // ESCI

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Command1_Click();
    void Command2_Click();
};

} // namespace orvella
