#pragma once
// The standard buttons: the command button (the on-screen keyboards' keys and
// the arrow keys beside the grids), the check box and the option button.
// Option buttons in the same container exclude each other.

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace orvella::forms {

class CommandButton : public QPushButton, public Control {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& name, const Twips& where = {});
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
    // The key that Esc presses on its screen.
    void setCancel(bool on) { setCancelRole(this, on); }
    void copyFrom(const CommandButton& other);
    Evento<> onClick;
};

// Value: 0 unticked, 1 ticked, 2 greyed. Click comes whenever the value
// changes, by the user or by the program.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const Twips& where = {});
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
    int value() const;
    void setValue(int value);
    void copyFrom(const CheckBox& other);
    Evento<> onClick;
};

// Value: chosen or not. Click comes when it becomes chosen, by the user or by
// the program.
class OptionButton : public QRadioButton, public Control {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& name, const Twips& where = {});
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
    bool value() const { return isChecked(); }
    void setValue(bool chosen) { setChecked(chosen); }
    void copyFrom(const OptionButton& other);
    Evento<> onClick;
};

} // namespace orvella::forms
