#include "platform/forms/containers.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvella::forms {

namespace {

void drawEtched(QPainter& p, const QRect& r, const QPalette& palette) {
    p.setPen(palette.color(QPalette::Mid));
    p.drawRect(r.adjusted(0, 0, -2, -2));
    p.setPen(palette.color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

} // namespace

Panel::Panel(QWidget* parent, const QString& name, const Twips& where)
    : QWidget(parent), Control(this, name, where) {
    setAutoFillBackground(true);
}

void Panel::setBorderStyle(bool border) {
    border_ = border;
    update();
}

void Panel::copyPanelFrom(const Panel& other) {
    copyCommonFrom(other);
    border_ = other.border_;
}

void Panel::mouseReleaseEvent(QMouseEvent* e) {
    QWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && onClick)
        onClick();
}

Frame::Frame(QWidget* parent, const QString& name, const Twips& where)
    : Panel(parent, name, where) {}

void Frame::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Frame::copyFrom(const Frame& other) {
    copyPanelFrom(other);
    caption_ = other.caption_;
}

void Frame::paintEvent(QPaintEvent*) {
    if (!hasBorder() && caption_.isEmpty())
        return;
    QPainter p(this);
    const QString shown = shownCaption(caption_);
    const QFontMetrics fm(font());
    // The border runs through the middle of the caption's line.
    const int lineY = shown.isEmpty() ? 0 : fm.height() / 2;
    if (hasBorder())
        drawEtched(p, rect().adjusted(0, lineY, 0, 0), palette());
    if (shown.isEmpty())
        return;
    const QRect text(8, 0, qMin(fm.horizontalAdvance(shown) + 4, width() - 12), fm.height());
    p.fillRect(text, palette().color(QPalette::Window));
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

PictureBox::PictureBox(QWidget* parent, const QString& name, const Twips& where)
    : Panel(parent, name, where) {}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::copyFrom(const PictureBox& other) {
    copyPanelFrom(other);
    picture_ = other.picture_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int inset = hasBorder() ? 2 : 0;
    if (!picture_.isNull())
        p.drawPixmap(inset, inset, picture_);
    if (!hasBorder())
        return;
    const QRect r = rect();
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace orvella::forms
