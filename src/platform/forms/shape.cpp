/*
 * Draws one of six outlines centred on the widget, from the kind, border and fill that the setters
 * store before they queue a repaint.
 */
#include "platform/forms/shape.h"

#include <QPainter>

namespace orvella::forms {

Shape::Shape(QWidget* parent, const QString& name, const Twips& where)
    : QWidget(parent), Control(this, name, where) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setKind(Kind kind) {
    kind_ = kind;
    update();
}

void Shape::setBorderColor(quint32 vbColor) {
    border_ = forms::vbColor(vbColor);
    update();
}

void Shape::setBorderWidth(int pixels) {
    borderWidth_ = qMax(0, pixels);
    update();
}

void Shape::setFillColor(quint32 vbColor) {
    fill_ = forms::vbColor(vbColor);
    update();
}

void Shape::setTransparentFill() {
    // An invalid colour is the mark for "no fill"; paintEvent tests it with isValid().
    fill_ = QColor();
    update();
}

void Shape::copyFrom(const Shape& other) {
    copyCommonFrom(other);
    kind_ = other.kind_;
    border_ = other.border_;
    borderWidth_ = other.borderWidth_;
    fill_ = other.fill_;
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its outline, so the rectangle shrinks by half the border on each side: a
    // border of 4 moves it in by 2 and ends at the widget's edge.
    QRectF r = QRectF(rect()).adjusted(borderWidth_ / 2.0, borderWidth_ / 2.0, -borderWidth_ / 2.0,
                                       -borderWidth_ / 2.0);
    const bool square =
        kind_ == Kind::Square || kind_ == Kind::Circle || kind_ == Kind::RoundedSquare;
    // These kinds use the largest centred square: an area of 100 by 60 gives a side of 60,
    // starting 20 from the left.
    if (square) {
        const qreal side = qMin(r.width(), r.height());
        QRectF s(0, 0, side, side);
        s.moveCenter(r.center());
        r = s;
    }
    // Width 0 needs NoPen, because a QPen of width 0 still draws a one-pixel line.
    p.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
    p.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    const qreal radius = qMin(r.width(), r.height()) / 6;
    switch (kind_) {
    case Kind::Oval:
    case Kind::Circle:
        p.drawEllipse(r);
        break;
    case Kind::RoundedRectangle:
    case Kind::RoundedSquare:
        p.drawRoundedRect(r, radius, radius);
        break;
    default:
        p.drawRect(r);
    }
}

} // namespace orvella::forms
