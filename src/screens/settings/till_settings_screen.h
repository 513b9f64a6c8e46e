#pragma once
// The company and till settings `ute01` ("Gestione Aziende"), opened by the
// archives menu's SOCIETA'. Six frames of company data above the tabs
// "Generale" (telephones, e-mail, accounting year, notes), "Altri Dati"
// (server, loyalty-card prefix, receipt back-up, on-screen keyboards; in
// front when it opens) and "Comunicazioni" (printer type and port, scanner,
// till number).
//
// CONFERMA (right società_gestione) stores the company record and the device
// rows (settings/till_settings_db.h), makes the AXON command folder for
// printer type "3", and leaves: the home screen comes back (its load reads
// the stored settings into ImpostazioniCassa, so the next document prints on
// the printer stored here) and the till's outside programs are ended, the
// AXON driver started again for type "3". The accounting year chosen in the
// list is taken at CONFERMA, for the rest of the run, and never stored.
// ANNULLA leaves without storing.
//
// The opener closes the home screen after showing this one, and says how it
// comes back (setRitorno): this screen never names the home screen.

#include "core/records/operator_rights.h"
#include "core/records/printer_type.h"
#include "platform/forms/form.h"

#include <functional>
#include <memory>
#include <optional>

namespace orvella::db {
class Database;
}

namespace orvella::forms {
class CheckBox;
class ComboBox;
class DataCombo;
class Frame;
class Label;
class MultiLineTextBox;
class MyCommandButton;
class OptionButton;
class TabControl;
class TextBox;
} // namespace orvella::forms

namespace orvella::settings {
struct ImpostazioniDaSalvare;
}

namespace orvella {

class ute01 : public forms::Form {
    Q_OBJECT
public:
    ute01();
    ~ute01() override;

    // What leaving the screen (CONFERMA or ANNULLA) shows again: the opener's
    // home screen, loaded afresh.
    void setRitorno(std::function<void()> ritorno) { ritorno_ = std::move(ritorno); }

    // The screen from the stored settings.
    void leggo();
    // Empties the boxes of the tax data, the address, the notes and the e-mail.
    void azzera();
    // The boxes that turn yellow with the focus back to their resting colour.
    void chiaro();

    forms::Frame* Frame1; // Ragione Sociale
    forms::TextBox* ragsocw;
    forms::TextBox* ragsoc2w;
    forms::Frame* Frame2; // Codice fiscale e Partita Iva
    forms::TextBox* codfiw;
    forms::TextBox* pivaw;
    forms::Frame* Frame3; // Indirizzo
    forms::TextBox* indirw;
    forms::Frame* Frame4; // Cap
    forms::TextBox* capw;
    forms::Frame* Frame5; // Località
    forms::TextBox* cittaw;
    forms::Frame* Frame6; // Prov.
    forms::TextBox* provw;

    forms::TabControl* SSTab1;
    // Generale
    forms::Frame* Frame7; // Telefoni e Fax
    forms::TextBox* tel1w;
    forms::TextBox* tel2w;
    forms::TextBox* faxw;
    forms::Frame* Frame8; // E-mail
    forms::TextBox* attivw;
    forms::Frame* Frame9; // Anno contabile Gestionale
    forms::DataCombo* DBCombo3;
    forms::Frame* Frame10; // Note
    forms::MultiLineTextBox* notew;
    // Altri Dati
    forms::Frame* Frame11; // Nome o Indirizzo IP Server
    forms::TextBox* serverw;
    forms::Label* Label1;
    forms::Frame* Frame12; // Carte Fidelity
    forms::TextBox* precartew;
    forms::Frame* Frame13; // Back-up Scontrini
    forms::CheckBox* fscontr;
    forms::Frame* Frame14;        // Tastiera Virtuale
    forms::OptionButton* Option3; // SI
    forms::OptionButton* Option4; // NO
    // Comunicazioni
    forms::Frame* Frame15; // Tipo Cassa Fiscale
    forms::OptionButton* xonoffC;
    forms::OptionButton* fp81;
    forms::OptionButton* axon;
    forms::OptionButton* xonxoff;
    forms::Frame* Frame16; // Porta Stampante Fiscale
    forms::DataCombo* porta1w;
    forms::Frame* Frame17;        // Scanner Ottico
    forms::OptionButton* Option1; // USB
    forms::OptionButton* Option2; // Seriale
    forms::DataCombo* porta2w;
    forms::Frame* Frame18; // Numero Cassa
    forms::ComboBox* nrcassaw;

    forms::MyCommandButton* Command2; // CONFERMA
    forms::MyCommandButton* Command6; // ANNULLA

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void creaSocieta();
    void creaGenerale(QWidget* pagina);
    void creaAltriDati(QWidget* pagina);
    void creaComunicazioni(QWidget* pagina);
    db::Database& database();

    void caricaElenchi();
    void scegliCassa(int nrcassa);
    void abilitaPulsanti(const records::DatiDirittiOperatore& diritti);
    // The check of CONFERMA before anything is stored: false (told) refuses.
    bool controlla();
    settings::ImpostazioniDaSalvare modulo() const;
    void lascia();
    void riavviaDriver();

    void casellaGialla();
    void tipoCassa_Click(records::TipoPorta tipo);
    void Option1_Click();
    void Option2_Click();
    void fscontr_Click();
    void DBCombo3_Click();
    void Command2_Click();
    void Command6_Click();

    std::shared_ptr<db::Database> db_;
    std::function<void()> ritorno_;
    std::optional<int> annoScelto_; // the year clicked in the list, taken at CONFERMA
    bool caricando_ = false;        // the load sets the year list: not a choice
};

} // namespace orvella
