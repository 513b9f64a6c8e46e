#pragma once
// tastieraNum: the numeric on-screen keypad, 15 keys `tasto`:
//
//   7 8 9 canc
//   4 5 6 00 -
//   1 2 3 0  ,
//   invio
//
// "canc" gives {BKSP}, "invio" {ENTER}, every other key its caption, typed at
// the end of the target box (keyboard_window.h).

#include "screens/shared/keyboard_window.h"

namespace orvella {

class tastieraNum : public TastieraSuSchermo {
    Q_OBJECT
public:
    // The window, in twips: the key rows fill it exactly.
    static constexpr int larghezza = 4200;
    static constexpr int altezza = 2800;

    tastieraNum();

private:
    void tasto_Click(int Index);
};

} // namespace orvella
