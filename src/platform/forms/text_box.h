#pragma once
// Text boxes. TextBox is one line: password character, maximum length,
// locked (read-only, still focusable), alignment, colours, font. Change comes
// with every change of the text, typed or set by the program.
// MultiLineTextBox is the box of several lines (notes), with a vertical
// scroll bar when it has one.

#include "platform/forms/control.h"
#include "platform/forms/guard.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace orvella::forms {

class TextBox : public QLineEdit, public Control {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, const Twips& where = {});

    // The character shown for each one typed; a null character shows the text.
    void setPasswordChar(QChar c);
    QChar passwordChar() const;
    // At most `length` characters; 0 is no limit.
    void setMaxLength(int length);
    int maxLength() const;
    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }
    // With a border (the default) or flat.
    void setBorderStyle(bool fixedSingle) { setFrame(fixedSingle); }
    // The caret after the last character.
    void caretToEnd() { end(false); }
    void copyFrom(const TextBox& other);

    Evento<> onChange;
    Evento<> onClick;
    Evento<> onDblClick;

protected:
    bool event(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class MultiLineTextBox : public QPlainTextEdit, public Control {
    Q_OBJECT
public:
    MultiLineTextBox(QWidget* parent, const QString& name, const Twips& where = {});

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    void setMaxLength(int length);
    int maxLength() const { return maxLength_; }
    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }
    void setVerticalScrollBar(bool on);
    void setAlignment(Qt::Alignment alignment);
    void copyFrom(const MultiLineTextBox& other);

    Evento<> onChange;
    Evento<> onClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool cutToLength();
    int maxLength_ = 0;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

} // namespace orvella::forms
