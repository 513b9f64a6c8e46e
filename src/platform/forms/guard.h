#pragma once
// The one guard of every event handler. A screen's handler (a key's click, a
// key typed in a box, a timer, a port's data) runs inside it: whatever the
// handler throws (a database that refuses a write, any error of the program)
// stops that handler only; the program's reporter tells the operator, and the
// screen carries on, usable. Nothing thrown ever leaves the event loop.
//
// Every event of the controls is an Evento, which runs its handler through
// the guard; a screen wires a control's event to its handler with collega:
//
//   forms::collega(contw->onClick, this, &ven02c::contw_Click);
//   forms::collega(eanw->onKeyPress, this, &ven02c::eanw_KeyPress);
//   forms::collegaSegnale(&MSComm2, &serial::MSComm::onComm, this, &ven02c::MSComm2_OnComm);
//
// Work that is not an event (a screen's load, a step whose failure must stop
// what follows) runs through the same guard with proteggi, which says whether
// it went through:
//
//   if (!forms::proteggi(this, [&] { leggiArchivi(); }))
//       return;   // the operator has been told why
//
// The reporter is set once at start by the program (the shell's message box);
// until then a failure is written to the program's log (platform/system/log.h).

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace orvella::forms {

// Tells the operator of a failure in a handler of `owner`'s (null: the window
// the operator is using).
using Segnalatore = std::function<void(QWidget* owner, const std::exception& errore)>;
void impostaSegnalatore(Segnalatore segnalatore);

namespace detail {
void segnala(QWidget* owner, const std::exception& errore);
void segnalaSconosciuto(QWidget* owner);
} // namespace detail

// Runs `azione` inside the guard: true when it ran through, false when it
// threw (and the operator was told).
template <class F> bool proteggi(QWidget* owner, F&& azione) {
    QPointer<QWidget> vivo(owner);
    try {
        std::forward<F>(azione)();
        return true;
    } catch (const std::exception& e) {
        detail::segnala(vivo, e);
    } catch (...) {
        detail::segnalaSconosciuto(vivo);
    }
    return false;
}

// A control's event: the handler a screen sets, run through the guard.
template <class... Args> class Evento {
public:
    Evento() = default;
    template <class F>
    requires std::is_invocable_v<F&, Args...> Evento& operator=(F&& gestore) {
        gestore_ = std::forward<F>(gestore);
        return *this;
    }
    Evento& operator=(std::nullptr_t) {
        gestore_ = nullptr;
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(gestore_); }

    // Runs the handler (nothing when none is set). The handler may set another
    // one meanwhile: the one running is kept until it returns.
    void operator()(Args... args) const {
        if (!gestore_)
            return;
        const auto gestore = gestore_;
        proteggi(nullptr, [&] { gestore(std::forward<Args>(args)...); });
    }

private:
    std::function<void(Args...)> gestore_;
};

// Sets `evento` to run `gestore` of `schermo`.
template <class... Args, class T, class... Params>
void collega(Evento<Args...>& evento, T* schermo, void (T::*gestore)(Params...)) {
    evento = [schermo, gestore](Args... args) {
        (schermo->*gestore)(std::forward<Args>(args)...);
    };
}

// Connects a Qt signal of `mittente` to `gestore` of `schermo`, through the
// guard; the connection ends with either object.
template <class S, class Signal, class T>
void collegaSegnale(S* mittente, Signal segnale, T* schermo, void (T::*gestore)()) {
    QObject::connect(mittente, segnale, schermo,
                     [schermo, gestore] { proteggi(schermo, [&] { (schermo->*gestore)(); }); });
}

} // namespace orvella::forms
