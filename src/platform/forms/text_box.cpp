/*
 * Two boxes for typed text, of one line and of several, that turn Qt's signals and mouse events
 * into onChange, onClick and, for the single line, onDblClick. The single line leaves its length
 * limit to QLineEdit. The other has to keep its own: keyPressEvent refuses typing into a full box,
 * and cutToLength trims what comes in by other ways, such as a paste or setText.
 */
#include "platform/forms/text_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>

namespace orvella::forms {

TextBox::TextBox(QWidget* parent, const QString& name, const Twips& where)
    : QLineEdit(parent), Control(this, name, where, QPalette::Base, QPalette::Text) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

void TextBox::setPasswordChar(QChar c) {
    if (c.isNull()) {
        // An invalid variant removes the property, and LookStyle::styleHint then falls back to
        // "*".
        setProperty("passwordCharacter", QVariant());
        setEchoMode(Normal);
        return;
    }
    // Set before the echo mode, so that the character is in place when the box starts to hide its
    // text.
    setProperty("passwordCharacter", int(c.unicode()));
    setEchoMode(Password);
}

QChar TextBox::passwordChar() const {
    return echoMode() == Password ? QChar(property("passwordCharacter").toInt()) : QChar();
}

void TextBox::setMaxLength(int length) {
    // Zero or less means no limit, held as 32767, QLineEdit's own default; maxLength() turns that
    // back into 0, so copyFrom carries it over unchanged.
    QLineEdit::setMaxLength(length > 0 ? length : 32767);
}

int TextBox::maxLength() const {
    const int length = QLineEdit::maxLength();
    return length >= 32767 ? 0 : length;
}

void TextBox::copyFrom(const TextBox& other) {
    copyCommonFrom(other);
    setPasswordChar(other.passwordChar());
    setMaxLength(other.maxLength());
    setLocked(other.isLocked());
    setAlignment(other.alignment());
    setFrame(other.hasFrame());
    // The text comes last, when the password mode and the length limit already hold.
    setText(other.text());
}

bool TextBox::event(QEvent* e) {
    // A character typed without Ctrl or Alt is the box's own, never a
    // shortcut: taken here as the line edit would take it, without first
    // comparing it with every standard key sequence (a cost on each key).
    if (e->type() == QEvent::ShortcutOverride && !isReadOnly()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Digits from the numeric pad carry KeypadModifier; without this mask they would not count
        // as plain typing.
        const auto modificatori = k->modifiers() & ~Qt::KeypadModifier;
        // Keys below Key_Escape are characters; Enter, Tab, the arrows and the function keys lie
        // from it upwards and go to the base class.
        if ((modificatori == Qt::NoModifier || modificatori == Qt::ShiftModifier) &&
            k->key() < Qt::Key_Escape) {
            // Accepting this event makes Qt send the key on as an ordinary key press instead of
            // trying shortcuts.
            k->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    // A drag that selects text and ends outside the box is not a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick)
        onClick();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && onDblClick)
        onDblClick();
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent, const QString& name, const Twips& where)
    : QPlainTextEdit(parent), Control(this, name, where, QPalette::Base, QPalette::Text) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // In a scroll area the mouse events go to the viewport, so clicks are caught there by
    // eventFilter.
    viewport()->installEventFilter(this);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // The cut changes the text and so runs this handler again inside itself. With a limit of 5
        // and 8 characters pasted, the inner run finds 5 and raises onChange, and the outer one
        // returns, so the handler hears of it once.
        if (cutToLength())
            return; // the cut has told the change
        if (onChange)
            onChange();
    });
}

void MultiLineTextBox::setText(const QString& text) {
    setPlainText(text);
    setAlignment(alignment_);
}

void MultiLineTextBox::setMaxLength(int length) {
    maxLength_ = qMax(0, length);
    // A lower limit cuts the text already in the box at once.
    cutToLength();
}

bool MultiLineTextBox::cutToLength() {
    if (maxLength_ <= 0 || toPlainText().size() <= maxLength_)
        return false;
    QTextCursor c(document());
    // Keeps the beginning: with a limit of 5, "ABCDEFG" has "FG" selected and removed. A line
    // break counts as one character both here and in toPlainText().
    c.setPosition(maxLength_);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    return true;
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* e) {
    // A full box takes no more characters.
    const bool typing = !e->text().isEmpty() && e->text().at(0).isPrint();
    // Backspace and Enter carry no printable character and pass. With a selection typing is let
    // through, since it replaces text.
    if (typing && maxLength_ > 0 && toPlainText().size() >= maxLength_ &&
        !textCursor().hasSelection())
        return;
    QPlainTextEdit::keyPressEvent(e);
}

void MultiLineTextBox::setVerticalScrollBar(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void MultiLineTextBox::setAlignment(Qt::Alignment alignment) {
    // Remembered because setText and copyFrom apply it again. QPlainTextEdit has no alignment of
    // its own, so it goes through the document's default option.
    alignment_ = alignment;
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void MultiLineTextBox::copyFrom(const MultiLineTextBox& other) {
    copyCommonFrom(other);
    setMaxLength(other.maxLength_);
    setLocked(other.isLocked());
    setVerticalScrollBarPolicy(other.verticalScrollBarPolicy());
    setAlignment(other.alignment_);
    setText(other.text());
}

bool MultiLineTextBox::eventFilter(QObject* watched, QEvent* e) {
    // The filter runs before the edit handles the release, so onClick comes first here, unlike in
    // TextBox.
    if (watched == viewport() && e->type() == QEvent::MouseButtonRelease && onClick)
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            onClick();
    return QPlainTextEdit::eventFilter(watched, e);
}

} // namespace orvella::forms
