/*
 * Application-wide event filters notice a modal window when it is shown and queue a zero-delay
 * timer, so the real work runs inside the dialog's nested loop. A ModalHelper then records what
 * the dialog shows and runs the next armed step on it. The watchdog acts only while liveHelpers is
 * zero: it fails the test and closes the dialog. Both describe a dialog through the same
 * functions, so records, key lookups and failure messages agree on what is visible.
 */
#include "support/modal_helper.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace orvella::testing {

namespace {

// Visibility is taken relative to the dialog, so the keys count even while the dialog itself is
// hidden. They come out in reading order: keys at (90,10), (10,40) and (10,10) are returned as
// (10,10), (90,10), (10,40). One pixel of difference in y already makes another row.
QList<QAbstractButton*> visibleKeys(QWidget* dialog) {
    QList<QAbstractButton*> keys;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(dialog))
            keys.append(b);
    std::sort(keys.begin(), keys.end(), [dialog](QAbstractButton* a, QAbstractButton* b) {
        const QPoint pa = a->mapTo(dialog, QPoint()), pb = b->mapTo(dialog, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return keys;
}

// With a null key nothing is pressed, so the dialog stays open until the timeout in handle()
// closes it.
void click(QWidget* dialog, QAbstractButton* key, const QString& what) {
    if (!key) {
        ADD_FAILURE() << "no key " << what.toStdString() << " on dialog \""
                      << describe(dialog).texts.join(" | ").toStdString()
                      << "\", keys: " << describe(dialog).keys.join(", ").toStdString();
        return;
    }
    // Qt ignores click() on a disabled button; such a step shows up later as a dialog still open.
    key->click();
}

// The helpers alive now: while there is one, the watchdog leaves every
// dialog to it.
int liveHelpers = 0;

// A window being shown modal: a dialog.
bool isDialog(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    return w->isWindow() && w->isModal();
}

// A form gets the chance to unload itself first. If it declines, or the dialog is no form, hide()
// ends it without a close event that could be refused.
void closeDialog(QWidget* dialog) {
    if (auto* form = qobject_cast<forms::Form*>(dialog); form && form->unload())
        return;
    dialog->hide();
}

std::string textsOf(QWidget* dialog) {
    return describe(dialog).texts.join(" | ").toStdString();
}

class DialogWatchdog : public QObject {
public:
    explicit DialogWatchdog(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The count is read when the dialog is shown, not when the timer fires.
        if (liveHelpers == 0 && isDialog(watched, e)) {
            // Inside the dialog's own loop, once it runs.
            QTimer::singleShot(
                0, this, [dialog = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
                    // The dialog may be deleted or hidden before the timer fires; QPointer turns a
                    // deleted one into null.
                    if (!dialog || !dialog->isVisible() || !dialog->isModal())
                        return;
                    ADD_FAILURE() << "unexpected dialog " << dialog->objectName().toStdString()
                                  << " \"" << textsOf(dialog)
                                  << "\" (no ModalHelper expects it): closed";
                    closeDialog(dialog);
                });
        }
        return QObject::eventFilter(watched, e);
    }
};

} // namespace

// On an empty list last() asks for index -1 and first() for index 0, hence the two messages.
// Positions are told from 1.
const DialogSeen& DialogsSeen::at(qsizetype i) const {
    if (i >= 0 && i < size())
        return QList<DialogSeen>::at(i);
    if (i < 0)
        ADD_FAILURE() << "no dialog was seen";
    else
        ADD_FAILURE() << "dialog " << i + 1 << " was not seen (" << size() << " seen)";
    // Static, so the returned reference stays valid after the call.
    static const DialogSeen none;
    return none;
}

void installDialogWatchdog() {
    new DialogWatchdog(qApp);
}

DialogSeen describe(QWidget* dialog) {
    DialogSeen d{dialog->objectName(), dialog->windowTitle(), {}, {}};
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->isVisibleTo(dialog) && !l->text().isEmpty())
            d.texts.append(l->text());
    for (QAbstractButton* b : visibleKeys(dialog))
        d.keys.append(b->text());
    return d;
}

ModalHelper::ModalHelper(int timeoutMs) : timeoutMs_(timeoutMs) {
    qApp->installEventFilter(this);
    ++liveHelpers;
}

// Timers still pending have this object as context, so Qt drops them with it and their lambdas
// never see a dead helper.
ModalHelper::~ModalHelper() {
    --liveHelpers;
    qApp->removeEventFilter(this);
    verify();
}

void ModalHelper::verify() {
    if (!steps_.empty())
        ADD_FAILURE() << steps_.size() << " expected dialog(s) did not appear";
    // Cleared so that the destructor's own call does not report the same steps twice.
    steps_.clear();
}

ModalHelper& ModalHelper::then(std::function<void(QWidget*)> step) {
    steps_.push_back(std::move(step));
    return *this;
}

ModalHelper& ModalHelper::press(const QString& caption) {
    return then([caption](QWidget* dialog) {
        const QList<QAbstractButton*> keys = visibleKeys(dialog);
        // The match is exact, including any "&" shortcut mark in the text; of equal captions the
        // first in reading order wins.
        auto it = std::find_if(keys.begin(), keys.end(),
                               [&](QAbstractButton* b) { return b->text() == caption; });
        click(dialog, it == keys.end() ? nullptr : *it, '"' + caption + '"');
    });
}

ModalHelper& ModalHelper::pressCode(int code) {
    return then([code](QWidget* dialog) {
        const QList<QAbstractButton*> keys = visibleKeys(dialog);
        auto it = std::find_if(keys.begin(), keys.end(), [&](QAbstractButton* b) {
            auto* c = dynamic_cast<forms::Control*>(b);
            return c && c->tag() == QString::number(code);
        });
        click(dialog, it == keys.end() ? nullptr : *it, "of code " + QString::number(code));
    });
}

ModalHelper& ModalHelper::pressEscape() {
    return then([](QWidget* dialog) {
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key_Escape);
    });
}

ModalHelper& ModalHelper::closeWindow() {
    return then([](QWidget* dialog) { dialog->close(); });
}

ModalHelper& ModalHelper::hideIt() {
    return then([](QWidget* dialog) { dialog->hide(); });
}

ModalHelper& ModalHelper::leave() {
    return then([](QWidget*) {});
}

bool ModalHelper::eventFilter(QObject* watched, QEvent* e) {
    if (isDialog(watched, e)) {
        auto* w = static_cast<QWidget*>(watched);
        if (!handled_.contains(w)) {
            handled_.append(w);
            // Inside the dialog's own loop, once it runs.
            QTimer::singleShot(0, this, [this, dialog = QPointer<QWidget>(w)] { handle(dialog); });
        }
    } else if (e->type() == QEvent::Hide && watched->isWidgetType()) {
        // Forgetting a hidden dialog lets the same window, shown again, count as a new one and
        // take the next step.
        handled_.removeAll(static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, e);
}

void ModalHelper::handle(QPointer<QWidget> dialog) {
    if (!dialog || !dialog->isVisible())
        return;
    // Recorded before the step runs, since the step may change or destroy the dialog.
    seen_.append(describe(dialog));
    if (steps_.empty()) {
        ADD_FAILURE() << "unexpected dialog \"" << seen_.last().texts.join(" | ").toStdString()
                      << "\"";
        closeDialog(dialog);
        return;
    }
    // The step leaves the queue before it runs: it may open another dialog, whose nested handle()
    // must find the following step at the front.
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step(dialog);
    QTimer::singleShot(timeoutMs_, this, [this, dialog] {
        if (dialog && dialog->isVisible() && dialog->isModal()) {
            ADD_FAILURE() << "dialog \"" << textsOf(dialog) << "\" still open after its step";
            closeDialog(dialog);
        }
    });
}

} // namespace orvella::testing
