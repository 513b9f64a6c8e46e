#pragma once
// The login screen `com02`, the program's first window. Its load works out
// where the installation lives (PercorsiCassa, from the folder the program
// was started in) and lists the operators of commessi by name; the list is
// read again each time the screen comes back to the front, so that an
// operator made during a shift can log in at the next one. Choosing an
// operator and typing the password starts the shift (avviaSessione): the home
// screen `main` opens over this screen, which stays loaded behind it for the
// next operator.
//
// The password check: the typed text and the stored password compare in
// their first 10 characters (cut, or padded with blanks), case-sensitive; the
// stored password is a hash (shell/password.h), and a clear one of an older
// database is rewritten as hashes at its first good login.
//
// Exits: USCITA, confirmed, runs the system's log-off, shut-down and
// power-off commands (orvella.conf); F7 on the screen, the operator list or
// the password box closes the program and leaves the system alone.
//
// A database that cannot be opened is told once the screen shows; the list
// then stays empty, no login is possible, and F7 still ends the program.

#include "platform/forms/form.h"

#include <memory>
#include <optional>

namespace orvella::db {
class Database;
}

namespace orvella::forms {
class DataCombo;
class Frame;
class Label;
class MyCommandButton;
class TextBox;
} // namespace orvella::forms

namespace orvella {

class com02 : public forms::Form {
    Q_OBJECT
public:
    com02();
    ~com02() override;

    // The operator list's background back to the window background colour;
    // the password box keeps its own.
    void chiaro();

    forms::Frame* Frame1;
    forms::Label* Label1;
    forms::DataCombo* DBCombo1;
    forms::Label* Label2;
    forms::TextBox* passw;
    forms::MyCommandButton* Command4;
    forms::MyCommandButton* Command1;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void DBCombo1_GotFocus();
    void passw_GotFocus();
    void passw_KeyPress(int& KeyAscii);
    void passw_Click();
    // F7 in the operator list or the password box.
    void casella_KeyDown(int& KeyCode, int Shift);
    void caricaOperatori();
    // The list read again each time the screen comes back to the front (an
    // operator made meanwhile is there), the choice kept.
    void rileggiOperatori();
    void scegliOperatore();
    void login();
    void avviaSessione();
    void uscita();
    void tastoUscita(int KeyCode);
    void riscriviPassword(int codcommesso, const QString& chiara);

    std::shared_ptr<db::Database> db_;
    // The password of the chosen operator as commessi stores it; none when
    // no operator is chosen or the operator has no password.
    std::optional<QString> passwordOperatore_;
    int operatoreScelto_ = 0;
    // Why the database could not be opened, told once the screen shows.
    QString avvisoDatabase_;
};

} // namespace orvella
