#pragma once
// The department list ali04 ("Gestione Reparti"), opened by the archives
// menu's REPARTI and by the sales screen's CONSULTAZIONE REPARTI (each sets
// where it returns): every department of reparti by code with its takings,
// quantity and average price over a period of whole days ("Del Giorno":
// today; "Giorni precedenti": the days typed in Dal and Al, day before
// month), from the journal of the current period and of earlier closings,
// with the two totals under the grid. NUOVO, CANCELLA, VEDI create, delete
// and open a department through the detail ali04a, which shows the list
// again, loaded afresh; STAMPA prints the register totals report (the totals
// stored with each department) on the till's printer. The chosen department
// is RigaCorrente.codrep (0: none). A department that an article carries is
// not deleted.
//
// The grid shows the period's figures from the moment it opens; a delete keeps
// the period and its figures. A date that does not read as one leaves the
// figures as they are; Enter on it says so.

#include "catalogue/departments_db.h"
#include "screens/shared/list_screen.h"

#include <optional>

namespace orvella::forms {
class Frame;
class Label;
class OptionButton;
} // namespace orvella::forms

namespace orvella {

class ali04 : public SchermoElenco {
    Q_OBJECT
public:
    ali04();

    // The period's takings into the grid's columns and the totals.
    void calcolaVenditeReparti(const QDate& dal, const QDate& al);
    // Repaints the date boxes: grey while locked, yellow otherwise.
    void chiaroDate();

    forms::Frame* Frame1;         // "Selezione Date"
    forms::OptionButton* Option2; // "Del Giorno"
    forms::OptionButton* Option1; // "Giorni precedenti"
    forms::TextBox* data1w;
    forms::TextBox* data2w;
    forms::Frame* Frame2; // the totals
    forms::TextBox* imptotw;
    forms::TextBox* impmedw;

protected:
    void nessunaScelta() override;
    void scegli(const QString& chiave) override;
    std::optional<db::Valore> scelta() const override;
    void mostraDettaglio(forms::Form* ritorno) override;
    void cancella(const db::Valore& chiave) override;
    void tastoAltro(const TastoElenco& tasto) override;
    void caricato() override;
    void vistaMostrata() override;

private:
    forms::TextBox* casellaData(const char* nome, const forms::Twips& dove, int slot);
    void data_Change(forms::TextBox* box);
    void data_KeyPress(forms::TextBox* box, int& KeyAscii);
    void Option1_Click();
    void Option2_Click();
    void oggi();
    void stampa();

    std::optional<catalogue::IncassiReparti> incassi_;
    bool impostaDate_ = false;
};

} // namespace orvella
