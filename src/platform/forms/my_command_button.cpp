/*
 * Paints a key whose colours follow its state, and reports its presses. The setters store a value
 * and queue a repaint; paintEvent asks state() which state holds now and takes that state's entry
 * from back_ and fore_. Mouse, keyboard and click() all end in QAbstractButton's clicked signal,
 * and the one handler connected to it flips the latch if asked and then raises onClick.
 */
#include "platform/forms/my_command_button.h"

#include "platform/forms/form.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvella::forms {

namespace {

// The value of State is the index into back_ and fore_, so the enum's order must match the lists
// in the constructor and its size the arrays' five entries.
int slot(MyCommandButton::State s) {
    return int(s);
}

// The caption shrinks until it fits the key, down to 8 pixels.
QFont fitted(QFont font, const QRect& room, const QString& text) {
    // QFontInfo gives the size in use in pixels, even for a font set in points, where
    // QFont::pixelSize() is -1.
    for (int px = QFontInfo(font).pixelSize(); px > 8; --px) {
        font.setPixelSize(px);
        // Measured with the same flags paintEvent draws with, so both wrap alike. The width is
        // tested too, because a single long word cannot wrap.
        const QRect need =
            QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (need.width() <= room.width() && need.height() <= room.height())
            break;
    }
    return font;
}

} // namespace

MyCommandButton::MyCommandButton(QWidget* parent, const QString& name, const Twips& where)
    : QAbstractButton(parent), Control(this, name, where, QPalette::Button, QPalette::ButtonText) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    const QColor face = vbColor(vbButtonFace);
    // In State's order: rest, pressed, hover, focus, disabled.
    back_ = {face, face.darker(118), face.lighter(104), face, face};
    const QColor ink(0, 0, 0);
    fore_ = {ink, ink, ink, ink, QColor(0x6D, 0x6D, 0x6D)};
    // The latch flips first, so a handler that reads isLatched() sees the new value. clicked does
    // not come from a disabled key.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (toggleOnClick_)
            setLatched(!latched_);
        if (onClick)
            onClick();
    });
}

void MyCommandButton::setCaption(const QString& caption) {
    // setText makes a shortcut of its own from an "&" ("BAR &CAFFE" would answer to Alt+C), so the
    // clearing must come after it.
    setText(caption);
    setShortcut(QKeySequence()); // an "&" is shown as it is, it makes no access key
    update();
}

QString MyCommandButton::shownText() const {
    return withLineBreaks(text());
}

void MyCommandButton::setLatched(bool on) {
    if (latched_ == on)
        return;
    latched_ = on;
    update();
}

// Without a state all five entries are filled, which wipes colours set earlier for single states;
// set the common colour first and the exceptions after it.
void MyCommandButton::setColours(std::array<QColor, 5>& colours, std::optional<State> state,
                                 quint32 vbColor) {
    if (state)
        colours[slot(*state)] = forms::vbColor(vbColor);
    else
        colours.fill(forms::vbColor(vbColor));
    update();
}

void MyCommandButton::setBackColor(quint32 vbColor) {
    setColours(back_, {}, vbColor);
}
void MyCommandButton::setBackColor(State state, quint32 vbColor) {
    setColours(back_, state, vbColor);
}
quint32 MyCommandButton::backColor(State state) const {
    return toVbColor(back_[slot(state)]);
}
void MyCommandButton::setForeColor(quint32 vbColor) {
    setColours(fore_, {}, vbColor);
}
void MyCommandButton::setForeColor(State state, quint32 vbColor) {
    setColours(fore_, state, vbColor);
}
quint32 MyCommandButton::foreColor(State state) const {
    return toVbColor(fore_[slot(state)]);
}

void MyCommandButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void MyCommandButton::setCancel(bool on) {
    setCancelRole(this, on);
}

bool MyCommandButton::isCancel() const {
    return hasCancelRole(this);
}

// The first match wins: a disabled key looks disabled even when latched, a latched one ignores the
// pointer, and a focused key under the pointer shows Hover.
MyCommandButton::State MyCommandButton::state() const {
    if (!isEnabled())
        return State::Disabled;
    if (isDown() || latched_)
        return State::Pressed;
    if (underMouse())
        return State::Hover;
    if (hasFocus())
        return State::Focus;
    return State::Normal;
}

void MyCommandButton::copyFrom(const MyCommandButton& other) {
    copyCommonFrom(other);
    // The repaint that setCaption queues runs after this method, so it also shows the fields
    // copied below.
    setCaption(other.caption());
    back_ = other.back_;
    fore_ = other.fore_;
    picture_ = other.picture_;
    toggleOnClick_ = other.toggleOnClick_;
}

QSize MyCommandButton::sizeHint() const {
    return {twips(1200), twips(700)};
}

void MyCommandButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const State s = state();
    const bool down = s == State::Pressed;
    const QColor back = back_[slot(s)];
    // The pen is centred on the outline, so the pressed border, 2 wide, reaches 1 pixel outside
    // body; the inset keeps it within the widget.
    const QRectF body = QRectF(rect()).adjusted(1, 1, -1, -1);
    // Small keys get smaller corners: a body 16 pixels high has a radius of 4, not 6.
    const qreal radius = qMin(6.0, qMin(body.width(), body.height()) / 4);
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);

    // A raised key at rest; pressed, it sinks: darker edge, shadow along the
    // top, caption one pixel down.
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, down ? back.darker(112) : back.lighter(108));
    fill.setColorAt(1, down ? back : back.darker(106));
    p.fillPath(shape, fill);
    p.setPen(QPen(back.darker(down ? 190 : 150), down ? 2 : 1));
    p.drawPath(shape);
    if (down) {
        p.setPen(QPen(QColor(0, 0, 0, 60), 2));
        p.drawLine(body.topLeft() + QPointF(radius, 2), body.topRight() + QPointF(-radius, 2));
    }

    QRect room = rect().adjusted(6, 4, -6, -4);
    if (down)
        room.translate(1, 1);
    if (!picture_.isNull()) {
        QRect pictureRoom = room;
        // With a caption the picture has the upper three fifths: of a room 50 high it gets 30, and
        // the caption the 20 below.
        if (!text().isEmpty())
            pictureRoom.setHeight(room.height() * 3 / 5);
        // Equal sizes mean the picture fits both ways and is drawn as it is, never enlarged.
        // Otherwise it shrinks in proportion: 40 by 20 in a room of 30 by 30 becomes 30 by 15.
        const QPixmap scaled = picture_.size().boundedTo(pictureRoom.size()) == picture_.size()
                                   ? picture_
                                   : picture_.scaled(pictureRoom.size(), Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation);
        QRect target(QPoint(), scaled.size());
        target.moveCenter(pictureRoom.center());
        p.drawPixmap(target, scaled);
        room.setTop(pictureRoom.bottom() + 1);
    }
    const QString caption = shownText();
    if (!caption.isEmpty()) {
        p.setFont(fitted(font(), room, caption));
        p.setPen(fore_[slot(s)]);
        p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
}

void MyCommandButton::keyPressEvent(QKeyEvent* e) {
    // A held Enter counts as one press here; its repeats are left to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void MyCommandButton::enterEvent(QEnterEvent* e) {
    // Hover depends on underMouse(), which state() reads when the queued repaint runs.
    update();
    QAbstractButton::enterEvent(e);
}

void MyCommandButton::leaveEvent(QEvent* e) {
    update();
    QAbstractButton::leaveEvent(e);
}

} // namespace orvella::forms
