#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/forms/keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace orvella::forms {

QString shownCaption(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                shown.append(u'&'), ++i;
            continue;
        }
        shown.append(caption.at(i));
    }
    return shown;
}

QString withLineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

Control::Control(QWidget* self, const QString& name, const Twips& where,
                 QPalette::ColorRole backRole, QPalette::ColorRole foreRole)
    : widget_(self), backRole_(backRole), foreRole_(foreRole) {
    self->setObjectName(name);
    place(self, where);
    hook_ = new EventHook(self, this);
    self->installEventFilter(hook_);
}

Control::~Control() {
    if (hook_)
        hook_->disable();
}

void Control::setBackColor(quint32 vbColor) {
    QPalette p = widget_->palette();
    p.setColor(backRole_, forms::vbColor(vbColor));
    widget_->setPalette(p);
    if (backRole_ == QPalette::Window)
        widget_->setAutoFillBackground(true);
}

quint32 Control::backColor() const {
    return toVbColor(widget_->palette().color(backRole_));
}

void Control::setForeColor(quint32 vbColor) {
    QPalette p = widget_->palette();
    p.setColor(QPalette::Active, foreRole_, forms::vbColor(vbColor));
    p.setColor(QPalette::Inactive, foreRole_, forms::vbColor(vbColor));
    widget_->setPalette(p);
}

quint32 Control::foreColor() const {
    return toVbColor(widget_->palette().color(foreRole_));
}

void Control::copyCommonFrom(const Control& other) {
    const QWidget* from = other.widget_;
    widget_->setGeometry(from->geometry());
    widget_->setFont(from->font());
    widget_->setPalette(from->palette());
    widget_->setAutoFillBackground(from->autoFillBackground());
    widget_->setEnabled(from->isEnabled());
    widget_->setToolTip(from->toolTip());
    tag_ = other.tag_;
}

static Form* formOf(QWidget* w) {
    return qobject_cast<Form*>(w->window());
}

bool Control::keyDown(int& code, int shift) {
    if (onKeyDown)
        onKeyDown(code, shift);
    return code != 0;
}

bool Control::keyPress(int& ascii) {
    if (onKeyPress)
        onKeyPress(ascii);
    return ascii != 0;
}

void Control::retype(int ascii) {
    QKeyEvent replacement = keyEventFor(ascii);
    hook_->retyping = true;
    QApplication::sendEvent(widget_, &replacement);
    hook_->retyping = false;
}

// The focus as the screens see it: a control has it from its GotFocus to its
// LostFocus. Leaving the window and coming back moves nothing.
void Control::gotFocus() {
    Form* form = formOf(widget_);
    if (form) {
        if (form->activeControl_ == widget_)
            return;
        QWidget* before = form->activeControl_;
        form->activeControl_ = widget_;
        if (before)
            if (auto* c = dynamic_cast<Control*>(before); c && c->onLostFocus)
                c->onLostFocus();
    }
    if (onGotFocus)
        onGotFocus();
}

void Control::lostFocus() {
    if (Form* form = formOf(widget_)) {
        if (form->activeControl_ != widget_)
            return;
        form->activeControl_ = nullptr;
    }
    if (onLostFocus)
        onLostFocus();
}

EventHook::EventHook(QWidget* widget, Control* control)
    : QObject(widget), widget_(widget), control_(control) {}

bool EventHook::eventFilter(QObject* watched, QEvent* e) {
    if (!control_ || retyping)
        return QObject::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (watched == widget_ && reason != Qt::PopupFocusReason)
            control_->gotFocus();
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (watched == widget_ && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            control_->lostFocus();
        break;
    }
    case QEvent::KeyPress: {
        // Keys a control did not take go on to its container; a container
        // (frame, picture box) has no key events of its own.
        if (watched != widget_ || widget_->focusPolicy() == Qt::NoFocus)
            break;
        QPointer<QWidget> alive(widget_);
        const bool taken = Form::handleKey(formOf(widget_), control_, static_cast<QKeyEvent*>(e));
        return taken || !alive;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, e);
}

} // namespace orvella::forms
