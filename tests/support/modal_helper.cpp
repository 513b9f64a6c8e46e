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

void click(QWidget* dialog, QAbstractButton* key, const QString& what) {
    if (!key) {
        ADD_FAILURE() << "no key " << what.toStdString() << " on dialog \""
                      << describe(dialog).texts.join(" | ").toStdString()
                      << "\", keys: " << describe(dialog).keys.join(", ").toStdString();
        return;
    }
    key->click();
}

} // namespace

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
}

ModalHelper::~ModalHelper() {
    qApp->removeEventFilter(this);
    verify();
}

void ModalHelper::verify() {
    if (!steps_.empty())
        ADD_FAILURE() << steps_.size() << " expected dialog(s) did not appear";
    steps_.clear();
}

ModalHelper& ModalHelper::then(std::function<void(QWidget*)> step) {
    steps_.push_back(std::move(step));
    return *this;
}

ModalHelper& ModalHelper::press(const QString& caption) {
    return then([caption](QWidget* dialog) {
        const QList<QAbstractButton*> keys = visibleKeys(dialog);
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

bool ModalHelper::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && w->isModal() && !handled_.contains(w)) {
            handled_.append(w);
            // Inside the dialog's own loop, once it runs.
            QTimer::singleShot(0, this, [this, dialog = QPointer<QWidget>(w)] { handle(dialog); });
        }
    } else if (e->type() == QEvent::Hide && watched->isWidgetType()) {
        handled_.removeAll(static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, e);
}

void ModalHelper::handle(QPointer<QWidget> dialog) {
    if (!dialog || !dialog->isVisible())
        return;
    seen_.append(describe(dialog));
    if (steps_.empty()) {
        ADD_FAILURE() << "unexpected dialog \"" << seen_.last().texts.join(" | ").toStdString()
                      << "\"";
        forceClose(dialog);
        return;
    }
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step(dialog);
    QTimer::singleShot(timeoutMs_, this, [this, dialog] {
        if (dialog && dialog->isVisible() && dialog->isModal()) {
            ADD_FAILURE() << "dialog \"" << describe(dialog).texts.join(" | ").toStdString()
                          << "\" still open after its step";
            forceClose(dialog);
        }
    });
}

void ModalHelper::forceClose(QWidget* dialog) {
    if (auto* form = qobject_cast<forms::Form*>(dialog); form && form->unload())
        return;
    dialog->hide();
}

} // namespace orvella::testing
