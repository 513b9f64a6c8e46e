#include "platform/forms/units.h"

#include <QtMath>

namespace orvella::forms {

int twips(int n) {
    return qRound(double(n) / twipsPerPixel);
}

void place(QWidget* w, int left, int top) {
    w->move(twips(left), twips(top));
}

void place(QWidget* w, int left, int top, int width, int height) {
    place(w, left, top);
    // A control's edges are rounded each to its nearest pixel, so that two
    // controls that meet in twips meet in pixels too, neither overlapping nor
    // leaving a gap. A window keeps its size rounded as it is.
    const QSize size =
        w->isWindow() ? QSize(twips(width), twips(height))
                      : QSize(twips(left + width) - twips(left), twips(top + height) - twips(top));
    if (w->minimumSize() == w->maximumSize())
        w->setFixedSize(size);
    else
        w->resize(size);
}

void place(QWidget* w, const Twips& where) {
    if (where.width > 0 || where.height > 0)
        place(w, where.left, where.top, where.width, where.height);
    else
        place(w, where.left, where.top);
}

// A window's place is that of its frame, as the screens count it.
static QPoint origin(const QWidget* w) {
    return w->isWindow() ? w->frameGeometry().topLeft() : w->pos();
}

int leftOf(const QWidget* w) {
    return inTwips(origin(w).x());
}
int topOf(const QWidget* w) {
    return inTwips(origin(w).y());
}
int widthOf(const QWidget* w) {
    return inTwips(w->width());
}
int heightOf(const QWidget* w) {
    return inTwips(w->height());
}

QColor vbColor(quint32 value) {
    if (value & 0x80000000u) {
        switch (value) {
        case vbWindowBackground:
            return QColor(0xFF, 0xFF, 0xFF);
        case vbWindowText:
        case vbButtonText:
            return QColor(0, 0, 0);
        case vbGrayText:
            return QColor(0x6D, 0x6D, 0x6D);
        case vbHighlight:
            return QColor(0x00, 0x78, 0xD7);
        case vbHighlightText:
            return QColor(0xFF, 0xFF, 0xFF);
        default: // button face and the other 3-D colours
            return QColor(0xF0, 0xF0, 0xF0);
        }
    }
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

quint32 toVbColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace orvella::forms
