#pragma once
// The target tables of the two on-screen keyboards: each slot number names one
// text box of one screen (by the screen's and the box's object names) and the
// place, in twips, at which that box's screen opens the keyboard.
//
//   campiTastiera     the full keyboard's slots 1 .. 47 (slot 1 is the login
//                     screen's password box com02.passw)
//   campiTastieraNum  the numeric keypad's slots 1 .. 42
//
// A slot's box is found when a key is pressed: the loaded screen of that name,
// its child of that name. A screen that is not loaded, or not built yet, and a
// box it does not have, take nothing. So a screen only has to name its boxes as
// the table does and attach the keyboard from the box's click (keyboard.h).

#include <QString>
#include <span>

class QWidget;

namespace orvella {

struct SlotTastiera {
    int slot;
    const char* schermo; // object name of the screen ("cli03")
    const char* casella; // object name of the text box ("codw")
    int left;            // where the keyboard opens for this box (twips)
    int top;
};

std::span<const SlotTastiera> campiTastiera();
std::span<const SlotTastiera> campiTastieraNum();

// The entry of a slot in a table; null for a slot the table does not have.
const SlotTastiera* slotIn(std::span<const SlotTastiera> tabella, int slot);

// The box a slot names, when its screen is loaded and has it; null otherwise.
QWidget* casellaDelSlot(const SlotTastiera& voce);

} // namespace orvella
