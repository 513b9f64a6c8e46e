#pragma once
// The two on-screen keyboards of a till without a physical keyboard: the full
// keyboard `tastiera` (keyboard_full.h) and the numeric keypad `tastieraNum`
// (keyboard_numeric.h). They are small windows shown without waiting, each
// brought to the front when a box shows it, and type into the text box whose
// slot is attached (keyboard_slots.h holds both slot tables).
//
// What a screen does for a box of the tables (its object name as the table
// gives it):
//
//   agganciaCasella(ricw, 10, this);      // cli03.ricw: its click opens the full keyboard
//   agganciaCasellaNum(codw, 12, this);   // cli03.codw: the numeric keypad
//   void Form_Unload(bool&) override { scaricaTastiere(); }
//
// apriTastiera does what the box's click does: when the keyboards are switched
// on (tastieraAbilitata), it attaches the keyboard to the slot at the place
// the table gives, with the screen as owner, and shows it. A screen that skips
// a locked box tests that before. The login screen's password box opens the
// full keyboard whatever the setting:
//
//   passw->onClick = [this] { apriTastieraPassword(this); };
//   Form_Unload, and a good login:  scaricaTastiera();      // the full one only
//
// The lower level, as the screens of the original call it:
//   agganciaTastiera(slot, left, top, owner)     only attaches (shows nothing);
//   forms::schermo<tastiera>().show()            then shows it.

#include "screens/shared/keyboard_full.h"
#include "screens/shared/keyboard_numeric.h"

namespace orvella::forms {
class TextBox;
}

namespace orvella {

// Makes `slotTastiera` (1 .. 50) the only target of the full keyboard, which
// opens at left, top (twips) and belongs to `owner`. Shows nothing.
void agganciaTastiera(int slotTastiera, int left, int top, QWidget* owner);
// The same for the numeric keypad (the position is shared by both).
void agganciaTastieraNum(int slotTastiera, int left, int top, QWidget* owner);

// The on-screen keyboards are switched on (ImpostazioniCassa.tastVirt).
bool tastieraAbilitata();

// A box's click: when tastieraAbilitata, attach the keyboard to the slot at
// its place in the table, owner `owner`, and show it. A slot the table does
// not have does nothing.
void apriTastiera(int slotTastiera, QWidget* owner);
void apriTastieraNum(int slotTastiera, QWidget* owner);
// Makes `casella`'s click do apriTastiera (apriTastieraNum) for its slot.
void agganciaCasella(forms::TextBox* casella, int slotTastiera, QWidget* owner);
void agganciaCasellaNum(forms::TextBox* casella, int slotTastiera, QWidget* owner);
// The login screen's password box (slot 1): always the full keyboard, along
// the bottom of the display.
void apriTastieraPassword(QWidget* login);

// Unloads each keyboard that is loaded: every screen's unload.
void scaricaTastiere();
// Unloads the full keyboard when it is loaded: the login screen's unload and
// its good login.
void scaricaTastiera();
// Blanks every slot mark of the full keyboard: the home screen's load.
void liberaTastiera();

} // namespace orvella
