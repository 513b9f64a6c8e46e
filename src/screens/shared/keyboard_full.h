#pragma once
// tastiera: the full on-screen keyboard, 62 keys `tasto` (0 .. 61) in the
// Italian layout, in five rows:
//
//   \ 1 2 3 4 5 6 7 8 9 0 ' ì canc
//   tab q w e r t y u i o p è + ù
//   lock a s d f g h j k l ò à invio
//   shift z x c v b n m , . - < su shift
//   ctrl alt [space] alt sx giu dx
//
// Three modifiers, all off when it loads: shift (keys 41, 54) shows the
// shifted layout until it is pressed again, lock (28) the capital letters, alt
// (56, 58) Esc and F1 .. F12 on the top row and €, [, ], @, # on keys 17, 25,
// 26, 38, 39. A modifier that is on is lit. Each only touches its own state:
// switching shift or alt off brings back the small letters even while lock
// stays on, and switching alt off brings back the plain layout even while
// shift stays on.
//
// Key texts: "canc" {BKSP}, "tab" {TAB}, "invio" {ENTER}, "su" {UP}, "giu"
// {DOWN}, "sx" {LEFT}, "dx" {RIGHT}; keys 0 .. 12 while alt is on the keystroke
// of their caption in braces ({ESC}, {F1} ..); "ctrl" nothing; any other key
// its caption, typed at the end of the target box (keyboard_window.h).

#include "screens/shared/keyboard_window.h"

namespace orvella {

class tastiera : public TastieraSuSchermo {
    Q_OBJECT
public:
    // The window, in twips: the key rows fill it exactly.
    static constexpr int larghezza = 11760;
    static constexpr int altezza = 3500;
    static constexpr int numeroTasti = 62;

    tastiera();

    bool shiftAttivo() const { return shift_; }
    bool lockAttivo() const { return lock_; }
    bool altAttivo() const { return alt_; }

    // The layouts: each sets the captions of the keys it names.
    void tastiNormali();
    void tastiShift();
    void tastiAlt();
    void lettereMinuscole();
    void lettereMaiuscole();

    void toggleShift();
    void toggleLock();
    void toggleAlt();

protected:
    void Form_Load() override;

private:
    void tasto_Click(int Index);
    void applica(const std::array<const char*, numeroTasti>& layout);
    void accendi(std::initializer_list<int> tasti, bool acceso);

    bool shift_ = false;
    bool lock_ = false;
    bool alt_ = false;
};

} // namespace orvella
