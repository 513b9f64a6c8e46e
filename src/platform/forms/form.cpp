#include "platform/forms/form.h"

#include "platform/forms/control.h"
#include "platform/forms/keys.h"
#include "platform/forms/look.h"
#include "platform/forms/units.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace orvella::forms {

// ------------------------------------------------------------------ registry

Registry& Registry::get() {
    Q_ASSERT(qApp);
    static QPointer<Registry> registry;
    if (!registry)
        registry = new Registry(qApp);
    return *registry;
}

Registry::Registry(QObject* parent) : QObject(parent) {
    // Once the main event loop has ended nothing deletes later any more: the
    // screens still there go now.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Registry::deleteAll);
    qApp->installEventFilter(this);
}

// A touch (a press) on a screen brings it to the front, above the on-screen
// keyboards too, as a window manager does on a click; a bare X server stacks
// nothing by itself. The press goes on to its control.
bool Registry::eventFilter(QObject* watched, QEvent* e) {
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::TouchBegin) &&
        watched->isWindowType()) {
        for (const QPointer<Form>& f : loaded_)
            if (f && f->isVisible() && f->windowHandle() == watched) {
                f->raiseWindow();
                break;
            }
    }
    return QObject::eventFilter(watched, e);
}

Registry::~Registry() {
    // Reached while the application object itself is being destroyed, after it
    // has taken down its windows; deleting widgets then is unsafe, and the
    // process is ending anyway.
    for (auto& entry : owned_)
        (void)entry.second.release();
}

void Registry::LaterDelete::operator()(Form* f) const {
    f->deleteLater();
}

void Registry::deleteAll() {
    quitting_ = false;
    loaded_.clear();
    activations_.clear();
    active_ = nullptr;
    auto owned = std::move(owned_);
    owned_.clear();
    for (auto& entry : owned)
        delete entry.second.release();
}

void Registry::loadedNow(Form* f) {
    quitting_ = false;
    loaded_.emplace_back(f);
}

void Registry::forget(Form* f) {
    std::erase_if(loaded_, [f](const QPointer<Form>& p) { return !p || p == f; });
    std::erase_if(activations_, [f](const QPointer<Form>& p) { return !p || p == f; });
}

void Registry::unloadedNow(Form* f) {
    std::erase_if(loaded_, [f](const QPointer<Form>& p) { return !p || p == f; });
    if (!f->countsForQuit())
        return;
    const bool anyLeft = std::any_of(loaded_.begin(), loaded_.end(),
                                     [](const QPointer<Form>& p) { return p->countsForQuit(); });
    if (anyLeft)
        return;
    quitting_ = true;
    emit programEnding();
    QCoreApplication::quit();
}

void Registry::activated(Form* f) {
    if (active_ == f)
        return;
    active_ = f;
    std::erase_if(activations_, [f](const QPointer<Form>& p) { return !p || p == f; });
    activations_.emplace_back(f);
    f->Form_Activate();
}

// The window below comes back to the front, as on the desktop the original
// ran on; a window without a window manager (or the offscreen platform) would
// otherwise stay without an active window.
void Registry::deactivated(Form* f) {
    std::erase_if(activations_, [f](const QPointer<Form>& p) { return !p || p == f; });
    if (active_ != f)
        return;
    active_ = nullptr;
    if (quitting_)
        return;
    for (auto it = activations_.rbegin(); it != activations_.rend(); ++it) {
        Form* below = *it;
        if (below && below->isVisible() && below->isLoaded()) {
            below->activate();
            return;
        }
    }
}

void Registry::release(Form* f) {
    auto it = std::find_if(owned_.begin(), owned_.end(),
                           [f](const auto& entry) { return entry.second.get() == f; });
    if (it != owned_.end())
        owned_.erase(it); // the deleter deletes it later
}

namespace detail {

Form* instance(std::type_index type) {
    for (auto& [t, form] : Registry::get().owned_)
        if (t == type)
            return form.get();
    return nullptr;
}

void adopt(std::type_index type, std::unique_ptr<Form> form) {
    Registry::get().owned_.emplace_back(
        type, std::unique_ptr<Form, Registry::LaterDelete>(form.release()));
}

bool loaded(std::type_index type) {
    Form* f = instance(type);
    return f && f->isLoaded();
}

} // namespace detail

bool formCaricato(const QString& name) {
    const auto& loaded = Registry::get().loaded_;
    return std::any_of(loaded.begin(), loaded.end(),
                       [&name](const QPointer<Form>& p) { return p && p->objectName() == name; });
}

bool formCaricato(const Form* screen) {
    const auto& loaded = Registry::get().loaded_;
    return screen && std::any_of(loaded.begin(), loaded.end(),
                                 [screen](const QPointer<Form>& p) { return p == screen; });
}

QList<Form*> loadedForms() {
    QList<Form*> list;
    for (const auto& p : Registry::get().loaded_)
        if (p)
            list.append(p);
    return list;
}

// ---------------------------------------------------------------------- form

Form::Form(const QString& name, int width, int height) : QWidget(nullptr) {
    prepareLook();
    setObjectName(name);
    setWindowTitle(name);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(twips(width), twips(height));
    applyFlags();
}

Form::~Form() {
    // The subclass's members are gone: no control may call its handlers now.
    for (EventHook* hook : findChildren<EventHook*>())
        hook->disable();
    if (qApp)
        Registry::get().forget(this);
}

void Form::applyFlags() {
    Qt::WindowFlags flags = Qt::Window;
    if (border_ == Border::None)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox_ && border_ != Border::None)
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    // Not kept on top by a hint: a bare X server ignores it, and a keyboard
    // kept above its screen would hide the screen's own controls. Showing
    // a keyboard raises it instead, and touching a screen raises the screen.
    if (!acceptsFocus_)
        flags |= Qt::WindowDoesNotAcceptFocus;
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible)
        QWidget::setVisible(true);
}

void Form::setBorder(Border border) {
    border_ = border;
    applyFlags();
}

void Form::setControlBox(bool on) {
    controlBox_ = on;
    applyFlags();
}

void Form::setAcceptsFocus(bool accepts) {
    acceptsFocus_ = accepts;
    applyFlags();
}

void Form::setBackColor(quint32 vbColor) {
    QPalette p = palette();
    p.setColor(QPalette::Window, forms::vbColor(vbColor));
    setPalette(p);
    setAutoFillBackground(true);
}

quint32 Form::backColor() const {
    return toVbColor(palette().color(QPalette::Window));
}

void Form::setCancelButton(QAbstractButton* button) {
    cancel_ = button;
}

void Form::load() {
    if (loaded_)
        return;
    if (unloaded_) {
        qWarning("forms: %s was unloaded; use schermo<>() for the new one",
                 qPrintable(objectName()));
        return;
    }
    loaded_ = true;
    Registry::get().loadedNow(this);
    Form_Load();
}

bool Form::unload() {
    if (!loaded_ || unloading_)
        return !loaded_;
    unloading_ = true;
    bool cancel = false;
    Form_Unload(cancel);
    unloading_ = false;
    if (cancel || !loaded_)
        return !loaded_;
    loaded_ = false;
    unloaded_ = true;
    hide(); // ends a modal showing, and the window below comes to the front
    Registry& registry = Registry::get();
    registry.release(this);
    registry.unloadedNow(this);
    return true;
}

void Form::setVisible(bool visible) {
    if (!visible) {
        const bool was = isVisible();
        QWidget::setVisible(false);
        if (loop_)
            loop_->quit();
        if (was)
            Registry::get().deactivated(this);
        return;
    }
    if (unloaded_) {
        qWarning("forms: %s was unloaded; use schermo<>() for the new one",
                 qPrintable(objectName()));
        return;
    }
    load();
    if (!loaded_)
        return; // its load unloaded it
    placeAtStart();
    QWidget::setVisible(true);
    activate();
}

void Form::placeAtStart() {
    if (placed_)
        return;
    placed_ = true;
    if (startUp_ == StartUp::Manual)
        return;
    QWidget* owner = nullptr;
    if (startUp_ == StartUp::CenterOwner)
        owner = owner_ ? owner_.data() : Registry::get().active_.data();
    if (owner)
        owner = owner->window();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = owner ? owner->frameGeometry() : screen->geometry();
    winId(); // the window's border and caption count, where the platform tells them now
    QRect r = frameGeometry();
    r.moveCenter(area.center());
    move(r.topLeft());
}

void Form::raiseWindow() {
    // The offscreen platform has no stacking.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
}

void Form::activate() {
    if (!isVisible())
        return;
    // A window that takes no focus never becomes the active one: each showing
    // counts as its activation (the on-screen keyboards move to their place)
    // and brings it to the front, also when it was already shown.
    if (!acceptsFocus_) {
        Form_Activate();
        raiseWindow();
        return;
    }
    raiseWindow();
    activateWindow();
    Registry::get().activated(this);
}

void Form::showModal(QWidget* owner) {
    if (unloaded_)
        return;
    load();
    if (!loaded_)
        return;
    if (isVisible())
        QWidget::setVisible(false);
    owner_ = owner;
    setWindowModality(Qt::ApplicationModal);
    if (owner) {
        winId();
        if (QWindow* above = owner->window()->windowHandle())
            windowHandle()->setTransientParent(above);
    }
    QPointer<Form> self(this);
    show();
    if (self && isVisible() && loaded_) {
        QEventLoop loop;
        loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        if (self)
            loop_ = nullptr;
    }
    if (self)
        setWindowModality(Qt::NonModal);
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && loaded_ && isVisible())
        Registry::get().activated(this);
    return QWidget::event(e);
}

void Form::Form_QueryUnload(bool& cancel) {
    cancel = !controlBox_;
}

void Form::closeEvent(QCloseEvent* e) {
    // The program ending closes what is left without asking.
    if (Registry::get().quitting_) {
        e->accept();
        return;
    }
    e->ignore();
    if (!loaded_)
        return;
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (!cancel)
        unload();
}

void setCancelRole(QAbstractButton* key, bool on) {
    auto* form = qobject_cast<Form*>(key->window());
    if (!form)
        return;
    if (on)
        form->setCancelButton(key);
    else if (form->cancelButton() == key)
        form->setCancelButton(nullptr);
}

bool hasCancelRole(const QAbstractButton* key) {
    const auto* form = qobject_cast<const Form*>(key->window());
    return form && form->cancelButton() == key;
}

bool Form::pressCancel() {
    QAbstractButton* b = cancel_;
    if (!b || !b->isEnabled() || !b->isVisibleTo(this))
        return false;
    b->click();
    return true;
}

bool Form::handleKey(Form* form, Control* control, QKeyEvent* e) {
    QPointer<Form> alive(form);
    const auto gone = [&] {
        return form && !alive;
    };
    if (form && e->key() == Qt::Key_Escape && form->pressCancel())
        return true;
    const bool formFirst = form && (form->keyPreview_ || !control);
    if (int code = vbKeyCode(*e)) {
        const int shift = vbShift(e->modifiers());
        if (formFirst) {
            form->Form_KeyDown(code, shift);
            if (gone() || code == 0)
                return true;
        }
        if (control && !control->keyDown(code, shift))
            return true;
    }
    if (int ascii = vbKeyAscii(*e)) {
        const int typed = ascii;
        if (formFirst) {
            form->Form_KeyPress(ascii);
            if (gone() || ascii == 0)
                return true;
        }
        if (control && !control->keyPress(ascii))
            return true;
        if (ascii != typed) {
            if (control)
                control->retype(ascii);
            return true;
        }
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Keys that reach the screen itself, with no control to take them (keys
    // a control did not want pass by here too, but have been handled there).
    QWidget* focus = focusWidget();
    if ((!focus || focus == this) && handleKey(this, nullptr, e))
        return;
    QWidget::keyPressEvent(e);
}

void Form::tornaAlChiamante() {
    if (chiamante_ && chiamante_->isLoaded() && !chiamante_->isUnloaded())
        chiamante_->show();
}

} // namespace orvella::forms
