#pragma once
// The screen base. Every screen is a subclass named as the screen
// (`class com02 : public forms::Form`) and exists once: `schermo<com02>()`
// makes it the first time it is used and returns it; making it does not load
// it. The screen then lives through its lifecycle:
//
//   load()       runs Form_Load once (show() and showModal() load first);
//   show()       shows it without waiting;
//   showModal()  shows it and returns when it is hidden or unloaded (a nested
//                event loop: the caller waits, timers and other events go on);
//   hide()       hides it; it stays loaded;
//   unload()     runs Form_Unload, which may cancel; otherwise the screen is
//                hidden and destroyed (later, once the handlers on the stack
//                have returned) and the next schermo<T>() makes a fresh one.
//
// Form_Activate runs each time the screen becomes the program's active window:
// when it is shown, when a window above it goes away, and when the user brings
// it to the front. When the last loaded screen that counts for the program's
// life is unloaded, the program ends (the on-screen keyboards do not count).
//
// Stacking, the same with or without a window manager: a screen comes to the
// front when it is shown (also when it was already shown), when the window
// above it goes away, and when it is touched (a press anywhere on it). No
// window is kept on top by a hint.
//
// Controls are made in the subclass's constructor, with the screen (or a frame
// of it) as parent. Places and sizes are in twips.

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <typeindex>

class QEventLoop;

namespace orvella::forms {

class Control;
class EventHook;

class Form : public QWidget {
    Q_OBJECT
public:
    enum class Border {
        Fixed, // a caption and a fixed single border
        None,  // neither caption nor border
    };
    enum class StartUp {
        Manual,       // where place() puts it (0, 0 if nowhere)
        CenterOwner,  // centred on its owner (showModal's, else the active screen)
        CenterScreen, // centred on the screen
    };

    // A screen of the given name (the object name) and size in twips.
    Form(const QString& name, int width, int height);
    ~Form() override;

    void load();
    // True when the screen is unloaded (or was not loaded); false when its
    // Form_Unload cancelled.
    bool unload();
    void showModal(QWidget* owner = nullptr);
    void setVisible(bool visible) override;

    bool isLoaded() const { return loaded_; }
    // The screen was unloaded: this object is about to go; schermo<T>() gives
    // the new one.
    bool isUnloaded() const { return unloaded_; }

    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QString caption() const { return windowTitle(); }
    void setBackColor(quint32 vbColor);
    quint32 backColor() const;
    void setBorder(Border border);
    // Whether the window has its Close command (the title bar's close button,
    // Alt+F4). Without it a close request does nothing.
    void setControlBox(bool on);
    void setStartUpPosition(StartUp where) { startUp_ = where; }
    // Whether the program lives on while this screen is loaded (default yes).
    void setCountsForQuit(bool counts) { countsForQuit_ = counts; }
    bool countsForQuit() const { return countsForQuit_; }
    // A window that never takes the focus from the others (on-screen keyboards);
    // Form_Activate then runs at each show(), which brings it to the front.
    void setAcceptsFocus(bool accepts);
    // The screen sees every key before its controls (Form_KeyDown, Form_KeyPress).
    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool keyPreview() const { return keyPreview_; }

    // The key that Esc presses (set by the keys' cancel role).
    void setCancelButton(QAbstractButton* button);
    QAbstractButton* cancelButton() const { return cancel_; }

    // The control that has the screen's focus as its GotFocus/LostFocus tell.
    QWidget* activeControl() const { return activeControl_; }

    // The screen that opened this one, to come back to when it goes. The
    // opener sets it when it shows the screen, so that a screen opened from
    // several places never has to name them.
    void setChiamante(Form* chiamante) { chiamante_ = chiamante; }
    Form* chiamante() const { return chiamante_; }
    // Shows the screen that opened this one, when it is still loaded.
    void tornaAlChiamante();

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload(bool& cancel) { (void)cancel; }
    // A close request of the user (the window's Close command). By default the
    // screen is unloaded when it has its Close command and stays otherwise;
    // setting `cancel` keeps it.
    virtual void Form_QueryUnload(bool& cancel);
    virtual void Form_Activate() {}
    virtual void Form_KeyDown(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }
    virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class Control;
    friend class EventHook;
    friend class Registry;
    // The key handling of a control (with its screen, when it has one) and of
    // a screen itself (control null): true when the key was taken.
    static bool handleKey(Form* form, Control* control, QKeyEvent* e);
    bool pressCancel();
    void activate();
    // Above every other window of the program (where the platform stacks).
    void raiseWindow();
    void placeAtStart();
    void applyFlags();

    bool loaded_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
    bool placed_ = false;
    bool countsForQuit_ = true;
    bool keyPreview_ = false;
    bool controlBox_ = false;
    bool acceptsFocus_ = true;
    Border border_ = Border::Fixed;
    StartUp startUp_ = StartUp::Manual;
    QPointer<QWidget> owner_;
    QPointer<QAbstractButton> cancel_;
    QPointer<QWidget> activeControl_;
    QPointer<Form> chiamante_;
    QEventLoop* loop_ = nullptr;
};

namespace detail {
Form* instance(std::type_index type);
void adopt(std::type_index type, std::unique_ptr<Form> form);
bool loaded(std::type_index type);
} // namespace detail

// The one instance of screen T, made (not loaded) when there is none.
template <class T> T& schermo() {
    static_assert(std::is_base_of_v<Form, T>, "a screen derives from forms::Form");
    if (Form* f = detail::instance(typeid(T)))
        return static_cast<T&>(*f);
    auto made = std::make_unique<T>();
    T& screen = *made;
    detail::adopt(typeid(T), std::move(made));
    return screen;
}

// Gives a key the cancel role on its screen (Esc presses it), or takes it away.
void setCancelRole(QAbstractButton* key, bool on);
bool hasCancelRole(const QAbstractButton* key);

// Whether a screen is loaded; it never makes nor loads one.
bool formCaricato(const QString& name);
bool formCaricato(const Form* screen);
template <class T> bool formCaricato() {
    return detail::loaded(typeid(T));
}

// The screens loaded now, in the order they were loaded.
QList<Form*> loadedForms();

// Emits programEnding() when the last loaded screen that counts has been
// unloaded, just before the program is asked to quit.
class Registry : public QObject {
    Q_OBJECT
public:
    static Registry& get();
signals:
    void programEnding();

private:
    friend class Form;
    friend Form* detail::instance(std::type_index);
    friend void detail::adopt(std::type_index, std::unique_ptr<Form>);
    friend bool detail::loaded(std::type_index);
    friend bool formCaricato(const QString&);
    friend bool formCaricato(const Form*);
    friend QList<Form*> loadedForms();
    explicit Registry(QObject* parent);
    ~Registry() override;

    void loadedNow(Form* f);
    void unloadedNow(Form* f);
    void forget(Form* f);
    void activated(Form* f);
    void deactivated(Form* f);
    void release(Form* f);
    void deleteAll();
    bool eventFilter(QObject* watched, QEvent* e) override;

    struct LaterDelete {
        void operator()(Form* f) const;
    };
    std::vector<std::pair<std::type_index, std::unique_ptr<Form, LaterDelete>>> owned_;
    std::vector<QPointer<Form>> loaded_;
    std::vector<QPointer<Form>> activations_; // most recent last
    QPointer<Form> active_;
    bool quitting_ = false;
};

} // namespace orvella::forms
