#pragma once
// The keystrokes of the on-screen keyboards' special keys, delivered to the
// box as Qt key events (a press and its release), straight to that widget and
// processed before the call returns: the box and its screen handle them as if
// they had been typed on a real keyboard (Backspace deletes, Tab moves on,
// Enter reaches the box's key handler, Esc presses the screen's cancel key).
//
// A keystroke text is a name in braces: "{BKSP}", "{TAB}", "{ENTER}", "{UP}",
// "{DOWN}", "{LEFT}", "{RIGHT}", "{ESC}", "{F1}" .. "{F12}"; or one character
// in braces ("{!}"), which types that character.

#include <QString>

class QWidget;

namespace orvella {

// False, and nothing sent, for a text that is no keystroke of the list above.
bool inviaTasti(QWidget* casella, const QString& tasti);

} // namespace orvella
