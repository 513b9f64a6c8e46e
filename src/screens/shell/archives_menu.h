#pragma once
// The archives menu `mainA`, opened by the home screen's ARCHIVI DI BASE. The
// left panel is the home screen's (company data read again, the lamps, the
// operator and the window caption copied from the home screen as it shows
// them); on the right one key per master-data screen, enabled from the
// operator's rights (AGGIORNA SOFTWARE and USCITA for everyone). The screens
// it opens are shown without waiting, over it; USCITA closes the menu and
// uncovers the home screen. SOCIETA' also closes the home screen and the menu:
// the settings screen shows the home screen again when it is left.

#include "core/records/operator_rights.h"
#include "platform/forms/form.h"

#include <memory>

namespace orvella::db {
class Database;
}

namespace orvella::forms {
class MyCommandButton;
class PictureBox;
class Timer;
} // namespace orvella::forms

namespace orvella {

class PannelloCassa;

class mainA : public forms::Form {
    Q_OBJECT
public:
    mainA();
    ~mainA() override;

    PannelloCassa* Picture1;
    forms::PictureBox* Picture9;
    forms::MyCommandButton* articoli;
    forms::MyCommandButton* offerte;
    forms::MyCommandButton* reparti;
    forms::MyCommandButton* iva;
    forms::MyCommandButton* clienti;
    forms::MyCommandButton* operatori;
    forms::MyCommandButton* societa;
    forms::MyCommandButton* ristampa; // DATI GENERALI
    forms::MyCommandButton* aggiorna;
    forms::MyCommandButton* uscita;
    forms::Timer* Timer1;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void abilitaPulsanti(const records::DatiDirittiOperatore& diritti);
    void copiaDallaHome();
    void uscita_Click();
    void clienti_Click();
    void societa_Click();

    std::shared_ptr<db::Database> db_;
};

} // namespace orvella
