#pragma once
// The operator screen ope02 ("Gestione Operatore"), opened only by the
// operator list ope01 over itself: a new operator (SelezioneCorrente.
// operatoreScelto 0) or the chosen one, with its code, name, password and the
// 43 rights of records::tabellaDiritti as check boxes on the eight tabs of
// tab1. The screen is built from that table: each box where the table puts
// it, each group box with its rule (the tab it shows, the frame it shows or
// enables, the boxes it clears when unticked). "Tutte le operazioni" ticks or
// clears all 43; it opens ticked only for an operator who has them all.
//
// A new operator starts with every tab shown and every frame enabled, the
// frame "Archivi di base" hidden; each follows its group box from the box's
// first change. A loaded operator shows what its ticks give, clearing none.
//
// The password box starts empty and never shows a stored password: an
// existing operator keeps its own when the box is left empty, a new one must
// be given 1 to 20 digits; a typed password replaces both stored hashes. An
// existing operator's code is locked; a new one takes a code 2 to 32767 that
// no operator has. The supervisor (operator 1) is shown without CONFERMA: the
// set-up tool makes it and sets its password (orvella-setup
// --cambia-password), nothing here changes it.
//
// CONFERMA (enabled by operatori_gestione) asks "ATTENZIONE!!! Sei sicuro di
// voler confermare le abilitazioni attuali?"; Yes checks and writes the row in
// one transaction (a refusal keeps the screen open, the focus on the refused
// box); Yes or No then refreshes the list and closes. ANNULLA closes, writing
// nothing.

#include "core/records/operator_rights.h"
#include "screens/shared/detail_screen.h"

#include <array>

namespace orvella::forms {
class CheckBox;
class Frame;
class TabControl;
} // namespace orvella::forms

namespace orvella {

class ope02 : public SchermoDettaglio {
    Q_OBJECT
public:
    ope02();

    forms::Frame* Frame1; // "Dati Operatore"
    forms::TextBox* codw;
    forms::TextBox* descw;
    forms::TextBox* passwordw;
    forms::CheckBox* tutto; // "Tutte le operazioni"
    forms::TabControl* tab1;
    forms::Frame* Frame2; // "Archivi di base"
    forms::Frame* Frame3; // "Articoli"
    forms::Frame* Frame4; // "Aliquote IVA"
    forms::Frame* Frame5; // "Società"
    forms::Frame* Frame6; // "Dati Generali"
    // The 43 right boxes, in records::tabellaDiritti's order.
    std::array<forms::CheckBox*, records::tabellaDiritti.size()> diritti;

    // The box of a right column ("vendita"); null for a name that is not one.
    forms::CheckBox* casellaDi(const QString& colonna) const;
    // The frame of the table's place; null for none.
    forms::Frame* riquadro(records::RiquadroDiritti r) const;

    // "Tutte le operazioni": every right box takes the box's tick.
    void impostaTutteAbilitazioni();

protected:
    bool consegnato() const override;
    bool carica() override;
    void nessunaScelta() override;
    bool salva() override;
    forms::Form& elencoDaRicaricare() override;

private:
    void creaDiritti();
    void cambiato(std::size_t i);
    void regolaGruppo(std::size_t i, bool pulisci);

    bool caricando_ = false;
};

} // namespace orvella
