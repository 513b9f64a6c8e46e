#pragma once
// frmMsgBox: the program's one message box. ShowMsg shows the prompt modally
// and returns the code of the key pressed, with the arguments and codes of the
// Windows message box:
//
//   Buttons = button set (0 OK, 1 OK Cancel, 2 Abort Retry Ignore,
//             3 Yes No Cancel, 4 Yes No, 5 Retry Cancel, 6..15 Cancel)
//           + icon (16 stop, 32 question, 48 exclamation, 64 information)
//           + default key (256 the second, 512 the third)
//           + 0x80000 right-aligned text, 0x100000 right-to-left reading
//   result  = 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No
//
// Esc presses the set's cancel key (OK for set 0, Cancel where there is one);
// sets 2 and 4 have none and cannot be closed by the window's Close command.
// A box that ends in any other way than by one of its keys (the Close command,
// or hidden by the program) returns the code of its last key: never the answer
// of an earlier showing.
//
// Every caller of the program passes the title "ORVELLA", its own screen as
// owner, alignment 0 and X = Y = -1: the short ShowMsg(Prompt, Buttons, owner)
// does just that.

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/my_command_button.h"

#include <QLabel>

namespace orvella {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 0x100,
    vbDefaultButton3 = 0x200,
    vbMsgBoxRight = 0x80000,
    vbMsgBoxRtlReading = 0x100000,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

// The title of every message of the program.
inline const QString titoloMessaggi = QStringLiteral("ORVELLA");

class frmMsgBox : public forms::Form {
    Q_OBJECT
public:
    frmMsgBox();

    // X, Y in twips: -1 centres on the owner (on the screen without one), -2 on
    // the screen; the box always stays inside the screen.
    int ShowMsg(const QString& Prompt, int Buttons = vbOKOnly, const QString& Title = QString(),
                QWidget* frmOwner = nullptr, int TextAlignment = 0, int X = -1, int Y = -1);

    forms::ControlArray<forms::MyCommandButton> cmdAction{QStringLiteral("cmdAction")};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel) override;

private:
    struct Key {
        const char* caption;
        int code;
    };
    QList<Key> keys() const;
    int cancelKey() const; // -1: none
    bool closable() const;
    int iconNumber() const { return (buttons_ & 0xF0) / 16; }
    int textFlags() const;

    void setMessageFont();
    void drawMsgIcon();
    void measurePrompt();
    void createButtons();
    void drawPrompt();
    void placeForm();
    void cmdAction_Click(int Index);

    QString prompt_;
    int buttons_ = 0;
    QString title_;
    QPointer<QWidget> owner_;
    int alignment_ = 0;
    int x_ = -1;
    int y_ = -1;
    int result_ = 0;
    QRect textRect_;
    bool iconDrawn_ = false;
    bool activated_ = false;
    QLabel* imgIcon;
    QLabel* lblPrompt;
};

// The common call: title "ORVELLA", left alignment, centred on the owner.
int ShowMsg(const QString& Prompt, int Buttons, QWidget* frmOwner);

} // namespace orvella
