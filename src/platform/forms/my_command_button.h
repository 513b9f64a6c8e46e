#pragma once
// MyCommandButton: the big touch key of every screen. It shows its caption
// (a carriage return, character 13, starts a second line) and picture on a
// background that follows its state: at rest, pressed, under the pointer,
// focused, disabled, each with its own background and caption colour. Besides
// the press of the user it has a latched pressed look that the program sets
// and clears (the mode and discount keys show their state with it).
//
// A press of an enabled key raises onClick (in a control array: the array's
// onClick with the element's index). Enter and the space bar press the
// focused key. A key with the cancel role is pressed by Esc anywhere on its
// screen. A disabled key ignores presses and only shows its caption on its
// colour (the lamps of the home screen).

#include "platform/forms/control.h"
#include "platform/forms/guard.h"

#include <QAbstractButton>
#include <QPixmap>
#include <array>
#include <optional>

namespace orvella::forms {

class MyCommandButton : public QAbstractButton, public Control {
    Q_OBJECT
public:
    enum class State { Normal, Pressed, Hover, Focus, Disabled };

    MyCommandButton(QWidget* parent, const QString& name, const Twips& where = {});

    // The caption as it is written ("BAR & CAFFE" shows its "&").
    void setCaption(const QString& caption);
    QString caption() const { return text(); }

    // The latched pressed look.
    void setLatched(bool on);
    bool isLatched() const { return latched_; }
    // Each press of the user also flips the latched look, before onClick
    // (off by default: only the program sets it).
    void setToggleOnClick(bool on) { toggleOnClick_ = on; }

    // One background for every state (as the PLU keys and the lamps are
    // coloured), or the background of one state.
    void setBackColor(quint32 vbColor) override;
    void setBackColor(State state, quint32 vbColor);
    quint32 backColor() const override { return backColor(State::Normal); }
    quint32 backColor(State state) const;
    void setForeColor(quint32 vbColor) override;
    void setForeColor(State state, quint32 vbColor);
    quint32 foreColor() const override { return foreColor(State::Normal); }
    quint32 foreColor(State state) const;

    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }

    // The key that Esc presses on its screen.
    void setCancel(bool on);
    bool isCancel() const;

    // The state whose colours the key shows now.
    State state() const;

    // For control arrays: what a loaded element copies.
    void copyFrom(const MyCommandButton& other);

    Evento<> onClick;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QString shownText() const;
    void setColours(std::array<QColor, 5>& colours, std::optional<State> state, quint32 vbColor);
    std::array<QColor, 5> back_;
    std::array<QColor, 5> fore_;
    QPixmap picture_;
    bool latched_ = false;
    bool toggleOnClick_ = false;
};

} // namespace orvella::forms
