/*
 * Connects Qt's button signals to the onClick handlers of the forms layer and maps the check box's
 * states to the numbers 0, 1 and 2. An onClick with no handler is skipped.
 */
#include "platform/forms/buttons.h"

#include "platform/forms/form.h"

namespace orvella::forms {

CommandButton::CommandButton(QWidget* parent, const QString& name, const Twips& where)
    : QPushButton(parent), Control(this, name, where, QPalette::Button, QPalette::ButtonText) {
    // In a dialog, Enter presses an auto-default button that has the focus; this turns that off.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void CommandButton::copyFrom(const CommandButton& other) {
    copyCommonFrom(other);
    setCaption(other.caption());
}

CheckBox::CheckBox(QWidget* parent, const QString& name, const Twips& where)
    : QCheckBox(parent), Control(this, name, where) {
    setBackgroundRole(QPalette::Window); // a button's is Button: BackColor paints Window
    connect(this, &QCheckBox::stateChanged, this, [this] {
        if (onClick)
            onClick();
    });
}

int CheckBox::value() const {
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::setValue(int value) {
    // Tristate is not switched off again, so after a 2 the user's own clicks pass through grey as
    // well. Values other than 1 and 2 untick the box.
    if (value == 2)
        setTristate(true);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::copyFrom(const CheckBox& other) {
    copyCommonFrom(other);
    setCaption(other.caption());
}

OptionButton::OptionButton(QWidget* parent, const QString& name, const Twips& where)
    : QRadioButton(parent), Control(this, name, where) {
    setBackgroundRole(QPalette::Window);
    connect(this, &QRadioButton::toggled, this, [this](bool chosen) {
        // Choosing B while A is chosen toggles both; the test lets only B's handler run.
        if (chosen && onClick)
            onClick();
    });
}

void OptionButton::copyFrom(const OptionButton& other) {
    copyCommonFrom(other);
    setCaption(other.caption());
}

} // namespace orvella::forms
