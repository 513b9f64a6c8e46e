/*
 * Translates between Qt key events and the numeric codes that the screens' handlers take.
 * Form::handleKey asks for the key code and the Shift state first, then for the typed character,
 * so one press can yield both; a 0 from either lookup skips that stage. The reverse direction
 * builds a press from a character code. The functions keep no state, so they can be called in any
 * order.
 */
#include "platform/forms/keys.h"

#include <array>
#include <utility>

namespace orvella::forms {

int vbKeyCode(const QKeyEvent& e) {
    const int key = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    // Qt's digit values equal the main keyboard's codes; keypad 5 becomes 96 + 5 = 101.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? vbKeyNumpad0 + (key - Qt::Key_0) : key;
    // Qt names letters by their capital, so "a" and "A" both give 65.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vbKeyF1 + (key - Qt::Key_F1);
    static constexpr std::array<std::pair<int, int>, 34> table{{
        {Qt::Key_Backspace, vbKeyBack},
        {Qt::Key_Tab, vbKeyTab},
        {Qt::Key_Backtab, vbKeyTab},
        {Qt::Key_Return, vbKeyReturn},
        {Qt::Key_Enter, vbKeyReturn},
        {Qt::Key_Shift, vbKeyShift},
        {Qt::Key_Control, vbKeyControl},
        {Qt::Key_Alt, vbKeyMenu},
        {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, vbKeyEscape},
        {Qt::Key_Space, vbKeySpace},
        {Qt::Key_PageUp, vbKeyPageUp},
        {Qt::Key_PageDown, vbKeyPageDown},
        {Qt::Key_End, vbKeyEnd},
        {Qt::Key_Home, vbKeyHome},
        {Qt::Key_Left, vbKeyLeft},
        {Qt::Key_Up, vbKeyUp},
        {Qt::Key_Right, vbKeyRight},
        {Qt::Key_Down, vbKeyDown},
        {Qt::Key_Print, 44},
        {Qt::Key_Insert, vbKeyInsert},
        {Qt::Key_Delete, vbKeyDelete},
        {Qt::Key_NumLock, 144},
        {Qt::Key_ScrollLock, 145},
        {Qt::Key_Asterisk, vbKeyMultiply},
        {Qt::Key_Plus, vbKeyAdd},
        {Qt::Key_Minus, vbKeySubtract},
        {Qt::Key_Slash, vbKeyDivide},
        {Qt::Key_Period, 190},
        {Qt::Key_Comma, 188},
        {Qt::Key_Semicolon, 186},
        {Qt::Key_Equal, 187},
        {Qt::Key_Apostrophe, 222},
    }};
    for (const auto& [qt, vb] : table)
        if (qt == key) {
            // The keypad's operators have codes of their own; on the main
            // keyboard "-", "." and "/" have the codes of their keys.
            if (!keypad && vb == vbKeySubtract)
                return 189;
            // The table holds the main keyboard's code for the period but the keypad's for minus
            // and slash, hence the opposite tests.
            if (keypad && key == Qt::Key_Period)
                return vbKeyDecimal;
            if (!keypad && vb == vbKeyDivide)
                return 191;
            return vb;
        }
    // A key without a code can still type a character, which vbKeyAscii reports separately.
    return 0;
}

// Shift with Alt gives 1 + 4 = 5; other modifiers, the keypad's included, add nothing.
int vbShift(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0) |
           (modifiers & Qt::ControlModifier ? vbCtrlMask : 0) |
           (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

int vbKeyAscii(const QKeyEvent& e) {
    const QString text = e.text();
    if (text.isEmpty())
        return 0;
    // Only the first UTF-16 unit counts; further text in the same event is ignored.
    const int c = text.at(0).unicode();
    if (c == 127)
        return 0; // Delete types nothing
    // Backspace, Tab, Enter and Esc pass as they are; other control codes, such as 1, pass only
    // with Ctrl held.
    if (c < 32 && c != 8 && c != 9 && c != 13 && c != 27 && !(e.modifiers() & Qt::ControlModifier))
        return 0;
    return c;
}

QKeyEvent keyEventFor(int ascii) {
    int key = Qt::Key_unknown;
    switch (ascii) {
    case 8:
        key = Qt::Key_Backspace;
        break;
    case 9:
        key = Qt::Key_Tab;
        break;
    case 13:
        key = Qt::Key_Return;
        break;
    case 27:
        key = Qt::Key_Escape;
        break;
    default:
        // Qt's key values for printable ASCII use capitals: 97 becomes key 65. Characters outside
        // this range keep Key_unknown and travel as text alone.
        if (ascii >= 32 && ascii < 127)
            key = QChar(ascii).toUpper().unicode();
    }
    // The text keeps the case, so vbKeyAscii reads 97 back.
    return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(ascii)));
}

} // namespace orvella::forms
