#pragma once
// What every control has: its name (the object name), its place in twips, its
// index in a control array, its Tag, its colours, and the focus and key
// events. Each control class adds its own (Click, Change, ...).
//
// Events are std::function members set by the screen:
//
//   eanw->onKeyPress = [this](int& KeyAscii) { if (KeyAscii == 13) invio(); };
//
// onKeyDown gets the key code (vbKeyF7 = 118, vbKeyReturn = 13, ...) and the
// Shift state; setting KeyCode to 0 drops the key. onKeyPress gets the
// character; setting KeyAscii to 0 drops it, another value types that one
// instead. GotFocus and LostFocus come when the focus moves between controls,
// not when the window itself is left or comes back.

#include "platform/forms/guard.h"
#include "platform/forms/units.h"

#include <QPalette>
#include <QPointer>
#include <QString>

class QKeyEvent;

namespace orvella::forms {

class EventHook;
class Form;

// A caption as Windows shows it: "&&" is one "&", a single "&" marks the
// access key and is not shown.
QString shownCaption(const QString& caption);
// A text whose carriage returns (with or without a line feed) start new lines.
QString withLineBreaks(QString text);

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return widget_; }
    // The element's index in its control array, -1 outside an array.
    int index() const { return index_; }
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    virtual void setBackColor(quint32 vbColor);
    virtual quint32 backColor() const;
    virtual void setForeColor(quint32 vbColor);
    virtual quint32 foreColor() const;

    Evento<> onGotFocus;
    Evento<> onLostFocus;
    Evento<int&, int> onKeyDown;
    Evento<int&> onKeyPress;

protected:
    // `self` is the control's own widget; the control is placed in `parent`.
    Control(QWidget* self, const QString& name, const Twips& where,
            QPalette::ColorRole backRole = QPalette::Window,
            QPalette::ColorRole foreRole = QPalette::WindowText);
    // Copies what a new element of a control array takes from the element it
    // is loaded from: place, size, font, colours, Tag, enabled state, tool tip.
    void copyCommonFrom(const Control& other);

private:
    friend class EventHook;
    friend class Form;
    template <class T> friend class ControlArray;
    // The key handlers; false when the key is dropped.
    bool keyDown(int& code, int shift);
    bool keyPress(int& ascii);
    // Types `ascii` into the control in place of the key pressed.
    void retype(int ascii);
    void gotFocus();
    void lostFocus();

    QWidget* widget_;
    int index_ = -1;
    QString tag_;
    QPalette::ColorRole backRole_;
    QPalette::ColorRole foreRole_;
    EventHook* hook_ = nullptr;
};

// The event filter that turns a control's Qt events into its events.
class EventHook : public QObject {
    Q_OBJECT
public:
    EventHook(QWidget* widget, Control* control);
    void disable() { control_ = nullptr; }
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool retyping = false;

private:
    QWidget* widget_;
    Control* control_;
};

} // namespace orvella::forms
