#pragma once
// A shape drawn on its container: rectangle, square, oval, circle, rounded
// rectangle or rounded square, with a border and an optional fill. It takes no
// clicks; what lies under it does.

#include "platform/forms/control.h"

#include <QWidget>

namespace orvella::forms {

class Shape : public QWidget, public Control {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

    Shape(QWidget* parent, const QString& name, const Twips& where = {});

    void setKind(Kind kind);
    Kind kind() const { return kind_; }
    void setBorderColor(quint32 vbColor);
    // Width of the border in pixels; 0 draws none.
    void setBorderWidth(int pixels);
    // A solid fill of this colour; without one the shape is transparent.
    void setFillColor(quint32 vbColor);
    void setTransparentFill();
    void copyFrom(const Shape& other);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Kind kind_ = Kind::Rectangle;
    QColor border_{0, 0, 0};
    int borderWidth_ = 1;
    QColor fill_;
};

} // namespace orvella::forms
