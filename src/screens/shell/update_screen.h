#pragma once
// The software update `aggSW` ("Aggiorna Programma da Internet"), opened by
// the archives menu's AGGIORNA SOFTWARE over the menu. CONFERMA, once the
// question is answered Yes, unloads the login screen, the home screen and the
// archives menu, then downloads and checks the update (shell/software_update.h)
// while Label2 tells each step; the transfer runs on a thread of its own, so
// the screen repaints and answers meanwhile, with the hourglass pointer and
// both keys disabled. A good archive: the update script aggiorna.sh is
// written and started, and this screen unloads, which ends the program; the
// script installs the update and starts the till again. A failure: Label2
// shows its text, the keys come back, and CONFERMA tries again from the
// connection; ANNULLA then closes this last screen and the program ends.
// ANNULLA before CONFERMA returns to the archives menu. Why an update stopped
// goes to the program's log.
//
// After an update whose new program did not stay up, the script puts the
// previous set back and leaves a notice: avvisaRipristino, at the login
// screen's first showing, tells the operator once.

#include "platform/forms/form.h"
#include "shell/software_update.h"

namespace orvella::forms {
class Label;
class MyCommandButton;
class Shape;
} // namespace orvella::forms

namespace orvella {

// Tells the operator, over `owner`, that the last update was undone because
// its program did not stay up, when the update script left that notice; the
// notice goes once told.
void avvisaRipristino(QWidget* owner);

class aggSW : public forms::Form {
    Q_OBJECT
public:
    aggSW();
    ~aggSW() override;

    forms::Label* Label1;
    forms::Shape* Shape1;
    forms::Label* Label2;
    forms::MyCommandButton* Command1; // CONFERMA
    forms::MyCommandButton* Command2; // ANNULLA

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Command1_Click();
    void Command2_Click();
    void mostra(const QString& testo);
    void inCorso(bool si);
    void terminato(const shell::EsitoAggiornamento& esito);
    void avviaScript(const shell::EsitoAggiornamento& esito);

    shell::Scaricamento ftp_;
};

} // namespace orvella
