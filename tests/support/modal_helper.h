#pragma once
// Drives the real modal dialogs of the program from inside their nested event
// loops. Arm it before the call that opens a dialog, one step per dialog
// expected, in order:
//
//   ModalHelper dialogs;
//   dialogs.press("Yes");                 // the next dialog: press its key "Yes"
//   dialogs.pressCode(2).pressEscape();   // the two after: the key of code 2, then Esc
//   screen.uscita->click();               // opens them
//   EXPECT_EQ(dialogs.seen().at(0).texts.at(0), "Sei sicuro di voler uscire dal programma?");
//
// What each dialog showed is recorded (title, texts, captions of its keys).
// A dialog that appears with no step left is a test failure and is closed; so
// is a dialog still open `timeoutMs` after its step. A step whose dialog never
// appeared is a failure when the helper goes (or at verify()). With no step
// armed, the helper asserts that no dialog appears.
//
// With no helper at all, the watchdog of the tests' main does the same: a
// dialog nobody expects fails the running test at once with its texts and
// is closed, so no test waits on a box it did not expect (a dialog is any
// modal window: the message box, the supervisor's authorisation).

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>

namespace orvella::testing {

struct DialogSeen {
    QString name;  // the screen's object name ("frmMsgBox")
    QString title; // the window's caption
    QStringList texts;
    QStringList keys; // captions of the visible keys, left to right
};

// The dialogs a helper saw, in order. Reading one that was not seen (the
// dialog a failed expectation never brought) is a test failure that gives
// an empty record, never a read past the end.
class DialogsSeen : public QList<DialogSeen> {
public:
    const DialogSeen& operator[](qsizetype i) const { return at(i); }
    const DialogSeen& at(qsizetype i) const;
    const DialogSeen& first() const { return at(0); }
    const DialogSeen& last() const { return at(size() - 1); }
};

class ModalHelper : public QObject {
public:
    explicit ModalHelper(int timeoutMs = 5000);
    ~ModalHelper() override;

    // The key with this caption.
    ModalHelper& press(const QString& caption);
    // The key whose Tag is this code (the message box's keys).
    ModalHelper& pressCode(int code);
    ModalHelper& pressEscape();
    // The window's Close command (Alt+F4, the title bar's close button).
    ModalHelper& closeWindow();
    // The program hides the dialog: neither a key nor the Close command.
    ModalHelper& hideIt();
    // Nothing: whoever opened the dialog closes it (a tool that draws it, a
    // signal that ends the program), within the helper's timeout.
    ModalHelper& leave();
    // Anything else, done to the dialog inside its loop.
    ModalHelper& then(std::function<void(QWidget* dialog)> step);

    const DialogsSeen& seen() const { return seen_; }
    int pending() const { return int(steps_.size()); }
    // Fails for each armed step whose dialog has not appeared.
    void verify();

private:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void handle(QPointer<QWidget> dialog);

    int timeoutMs_;
    std::deque<std::function<void(QWidget*)>> steps_;
    DialogsSeen seen_;
    QList<QPointer<QWidget>> handled_;
};

// What a dialog shows, as recorded in DialogSeen.
DialogSeen describe(QWidget* dialog);

// Installed once by the tests' main, after the application object: while no
// ModalHelper lives, a dialog that appears is a failure of the running test,
// told with its texts, and is closed at once.
void installDialogWatchdog();

} // namespace orvella::testing
