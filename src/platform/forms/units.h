#pragma once
// Places, sizes and colours as the screens give them: places and sizes in
// twips (15 to a pixel), colours as Windows colour values &H00BBGGRR&.

#include <QColor>
#include <QWidget>

namespace orvella::forms {

constexpr int twipsPerPixel = 15;

// Pixels for a length in twips (to the nearest pixel).
int twips(int n);
// Twips for a length in pixels.
constexpr int inTwips(int pixels) {
    return pixels * twipsPerPixel;
}

// A place and size in twips: left, top, width, height.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Moves a widget (a window: its frame) to left, top in twips, inside its
// container; with a width and height it is also sized. A window of fixed size
// keeps a fixed size.
void place(QWidget* w, int left, int top);
void place(QWidget* w, int left, int top, int width, int height);
void place(QWidget* w, const Twips& where);
int leftOf(const QWidget* w);
int topOf(const QWidget* w);
int widthOf(const QWidget* w);
int heightOf(const QWidget* w);

// The colour of a Windows colour value &H00BBGGRR&. The system colours
// (&H800000nn&) give the fixed colours this program shows for them.
QColor vbColor(quint32 value);
// The Windows colour value of red, green, blue: rgb(0xBE, 0xE7, 0xF3) is &H00F3E7BE&.
constexpr quint32 rgb(int red, int green, int blue) {
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}
quint32 toVbColor(const QColor& c);

// System colours that the screens name.
constexpr quint32 vbButtonFace = 0x8000000F;
constexpr quint32 vbButtonText = 0x80000012;
constexpr quint32 vbWindowBackground = 0x80000005;
constexpr quint32 vbWindowText = 0x80000008;
constexpr quint32 vbGrayText = 0x80000011;
constexpr quint32 vbHighlight = 0x8000000D;
constexpr quint32 vbHighlightText = 0x8000000E;

} // namespace orvella::forms
