/*
 * Shows a caption as plain text and turns left-button releases and double clicks into onClick and
 * onDblClick, keeping the caption as given apart from the text drawn.
 */
#include "platform/forms/label.h"

#include <QMouseEvent>

namespace orvella::forms {

Label::Label(QWidget* parent, const QString& name, const Twips& where)
    : QLabel(parent), Control(this, name, where) {
    // Without this QLabel guesses the format, and a caption such as "<b>" would be read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    setText(withLineBreaks(shownCaption(caption)));
}

void Label::setBackColor(quint32 vbColor) {
    Control::setBackColor(vbColor);
    setAutoFillBackground(true);
}

void Label::setTransparent() {
    setAutoFillBackground(false);
}

void Label::setBorderStyle(bool fixedSingle) {
    setFrameStyle(fixedSingle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void Label::copyFrom(const Label& other) {
    copyCommonFrom(other);
    // The caption as written is passed, not text(): "&&&&" is already drawn as "&&", and
    // converting that again would leave a single "&".
    setCaption(other.caption_);
    setAlignment(other.alignment());
    setWordWrap(other.wordWrap());
    setFrameStyle(other.frameStyle());
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && onClick)
        onClick();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && onDblClick)
        onDblClick();
}

} // namespace orvella::forms
