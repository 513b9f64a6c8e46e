#pragma once
// autorizza01, "Autorizza Operazione": the supervisor's authorisation of one
// operation that the operator's rights do not allow. The supervisor is
// operator 1 of commessi; the dialog asks for their password on its own digit
// keys (or a physical keyboard) and hands the outcome back in
// OperatoreCorrente.autorizzato:
//
//   CONFERMA (or Enter in the box)  the whole typed text is checked against
//       operator 1's password (same characters, same case, same length; the
//       stored hashes of shell/password.h). Right: autorizzato = true and the
//       dialog closes. Wrong: "Password errata...", the dialog stays open and
//       the box keeps what was typed. An empty box, and a supervisor without a
//       password, never match. Without an operator 1 nothing happens: only
//       ANNULLA leads out.
//   ANNULLA  autorizzato = false and the dialog closes.
//   digit keys append their digit, "canc" removes the last character.
//
// The typed text is shown only as "*" and goes nowhere but into the check.
// The dialog is loaded afresh for each request; the on-screen keyboards are
// unloaded when it opens and when it closes.
//
// A protected operation asks like this:
//
//   if (!permesso && !richiediAutorizzazione(this))
//       return;   // refused: the operation does not happen

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/my_command_button.h"
#include "platform/forms/text_box.h"
#include "sales/sales_rights.h"

namespace orvella {

class autorizza01 : public forms::Form {
    Q_OBJECT
public:
    autorizza01();

    forms::Label* Label1;
    forms::Label* Label2;
    forms::TextBox* Text1;
    forms::ControlArray<forms::CommandButton> tasto{QStringLiteral("tasto")};
    forms::MyCommandButton* Command1;
    forms::MyCommandButton* Command2;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Text1_KeyPress(int& KeyAscii);
    void Command1_Click();
    void Command2_Click();
    void tasto_Click(int Index);
};

// The whole request: clears OperatoreCorrente.autorizzato, shows autorizza01
// modally (centred on `owner`, on the screen without one) and returns the
// flag once the dialog has closed. While a request is open, another one is
// refused at once (one password grants one operation).
bool richiediAutorizzazione(QWidget* owner = nullptr);

// The supervisor check of a protected sales key: true when `permessi` holds
// the right, otherwise the authorisation dialog decides (owned by `owner`).
// An authorisation covers that one press: the next press asks again.
bool verificaPermesso(const sales::Permessi& permessi, sales::Permesso permesso, QWidget* owner);

} // namespace orvella
