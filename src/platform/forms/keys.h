#pragma once
// Key codes as the screens' key handlers know them: KeyDown gets the Windows
// virtual-key code and the Shift state, KeyPress the character typed.

#include <QKeyEvent>

namespace orvella::forms {

// Key codes of KeyDown (the Windows virtual-key codes).
enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48, // to vbKey0 + 9
    vbKeyA = 65, // to vbKeyA + 25
    vbKeyNumpad0 = 96,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112, // to vbKeyF1 + 11 (F12 = 123)
    vbKeyF7 = 118,
};

// The Shift argument of KeyDown: a sum of these.
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The key code of a key event, 0 for a key without one.
int vbKeyCode(const QKeyEvent& e);
int vbShift(Qt::KeyboardModifiers modifiers);
// The character that a key event types (its Unicode code, 13 for Enter, 8 for
// Backspace, 27 for Esc), 0 when it types none.
int vbKeyAscii(const QKeyEvent& e);
// A key event that types the character `ascii`.
QKeyEvent keyEventFor(int ascii);

} // namespace orvella::forms
