#include "support/touch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace orvella::test {
namespace {

// How long a window manager may take to put a window where the program asked.
constexpr int attesaInVistaMs = 3000;
// How long the program may take to get a touch the server has delivered.
constexpr int attesaConsegnaMs = 15000;

// The test's own connection to the server, for XTest and for questions about
// the stacking; the program's connection is Qt's.
Display* connessione() {
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

// A window manager runs on the server.
bool conGestore() {
    Display* d = connessione();
    if (!d)
        return false;
    const Atom verifica = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    Atom tipo = None;
    int formato = 0;
    unsigned long quanti = 0, resto = 0;
    unsigned char* dati = nullptr;
    const bool c =
        XGetWindowProperty(d, DefaultRootWindow(d), verifica, 0, 1, False, AnyPropertyType, &tipo,
                           &formato, &quanti, &resto, &dati) == Success &&
        quanti == 1;
    if (dati)
        XFree(dati);
    return c;
}

// Waits until the window manager has handled every request that reached the
// server before: it answers a request for a window's frame extents, which it
// handles in turn after them, by setting a property of that window.
void sincronizzaGestore() {
    static const bool gestore = conGestore();
    Display* d = connessione();
    if (!gestore || !d)
        return;
    static const Window prova = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom richiesta = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom estensioni = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    XDeleteProperty(d, prova, estensioni);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = prova;
    e.xclient.message_type = richiesta;
    e.xclient.format = 32;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &e);
    XSync(d, False);
    const QDeadlineTimer limite(attesaInVistaMs);
    while (!limite.hasExpired()) {
        Atom tipo = None;
        int formato = 0;
        unsigned long quanti = 0, resto = 0;
        unsigned char* dati = nullptr;
        const bool fatto = XGetWindowProperty(d, prova, estensioni, 0, 4, False, AnyPropertyType,
                                              &tipo, &formato, &quanti, &resto, &dati) == Success &&
                           tipo != None;
        if (dati)
            XFree(dati);
        if (fatto)
            return;
        QThread::msleep(1);
    }
}

xcb_connection_t* connessioneQt() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The windows the server shows, the root's children from the bottom up with
// their places (a window manager's frame holds the program's window).
struct Finestra {
    Window id;
    QRect dove;
};

std::vector<Finestra> pila() {
    std::vector<Finestra> finestre;
    Display* d = connessione();
    if (!d)
        return finestre;
    Window radice = None, genitore = None, *figli = nullptr;
    unsigned int quanti = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &radice, &genitore, &figli, &quanti))
        return finestre;
    for (unsigned int i = 0; i < quanti; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, figli[i], &a) && a.map_state == IsViewable &&
            a.c_class == InputOutput)
            finestre.push_back({figli[i], QRect(a.x, a.y, a.width + 2 * a.border_width,
                                                a.height + 2 * a.border_width)});
    }
    if (figli)
        XFree(figli);
    return finestre;
}

// The root's child that holds `w` (`w` itself without a window manager).
Window cimaDi(Window w) {
    Display* d = connessione();
    for (;;) {
        Window radice = None, genitore = None, *figli = nullptr;
        unsigned int quanti = 0;
        if (!d || !XQueryTree(d, w, &radice, &genitore, &figli, &quanti))
            return None;
        if (figli)
            XFree(figli);
        if (genitore == radice || genitore == None)
            return w;
        w = genitore;
    }
}

// The server shows w's window where the program puts it: a window manager
// moves a window in its own time, and the program learns where it went later.
bool alSuoPosto(QWidget* w) {
    Display* d = connessione();
    QWidget* finestra = w->window();
    int x = 0, y = 0;
    Window figlio = None;
    return d &&
           XTranslateCoordinates(d, Window(finestra->winId()), DefaultRootWindow(d), 0, 0, &x, &y,
                                 &figlio) &&
           QPoint(x, y) == finestra->mapToGlobal(QPoint(0, 0));
}

// The root's child on top at a point of the screen.
Window inCimaA(const std::vector<Finestra>& finestre, QPoint p) {
    for (auto it = finestre.rbegin(); it != finestre.rend(); ++it)
        if (it->dove.contains(p))
            return it->id;
    return None;
}

// Half the side of the square a fingertip covers, in pixels.
constexpr int dito = 8;

// A point of `w` (its coordinates) where a fingertip lands on w's window:
// the centre when nothing covers the square around it, else the nearest
// such point. None when no part of w that large shows.
std::optional<QPoint> puntoInVista(QWidget* w) {
    if (!w || !w->isVisible())
        return std::nullopt;
    sincronizzaX();
    if (!alSuoPosto(w))
        return std::nullopt;
    const Window mia = cimaDi(Window(w->window()->winId()));
    const std::vector<Finestra> finestre = pila();
    const QRect area = w->rect();
    const int mx = std::min(dito, (area.width() - 1) / 2);
    const int my = std::min(dito, (area.height() - 1) / 2);
    const auto libero = [&](QPoint p) {
        const QPoint g = w->mapToGlobal(p);
        for (QPoint angolo : {g, g + QPoint(-mx, -my), g + QPoint(mx, -my), g + QPoint(-mx, my),
                              g + QPoint(mx, my)})
            if (inCimaA(finestre, angolo) != mia)
                return false;
        return true;
    };
    const QPoint centro = area.center();
    if (libero(centro))
        return centro;
    std::optional<QPoint> scelto;
    int distanza = 0;
    for (int y = area.top() + my; y <= area.bottom() - my; y += 4)
        for (int x = area.left() + mx; x <= area.right() - mx; x += 4) {
            const QPoint p(x, y);
            const int dd = (p - centro).manhattanLength();
            if ((!scelto || dd < distanza) && libero(p)) {
                scelto = p;
                distanza = dd;
            }
        }
    return scelto;
}

// What the program got of one touch.
class Consegna : public QObject {
public:
    QWidget* premuto = nullptr; // compared, never used: the touch may have closed it
    QString descrizione;
    bool pressione = false;
    bool rilascio = false;
    bool modale = false;

    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: // a second touch soon after one in the same place
            if (!pressione && o->isWidgetType()) {
                pressione = true;
                premuto = static_cast<QWidget*>(o);
                descrizione = QStringLiteral("%1 %2 of %3")
                                  .arg(QString::fromLatin1(o->metaObject()->className()),
                                       o->objectName(), premuto->window()->objectName());
            }
            break;
        case QEvent::MouseButtonRelease:
            if (o->isWindowType())
                rilascio = true;
            break;
        case QEvent::Show:
            if (o->isWidgetType() && static_cast<QWidget*>(o)->isModal())
                modale = true;
            break;
        default:
            break;
        }
        return false;
    }

    // The release was handled; or a dialog the press opened took it (the
    // window that had the press was blocked when it came).
    bool finita() const { return rilascio || (pressione && modale); }
};

QString& ultimo() {
    static QString descrizione;
    return descrizione;
}

} // namespace

QString ultimoToccato() {
    return ultimo();
}

void sincronizzaX() {
    QCoreApplication::processEvents();
    if (xcb_connection_t* c = connessioneQt())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    sincronizzaGestore();
    // What the server and the manager told the program meanwhile (where its
    // windows went).
    if (xcb_connection_t* c = connessioneQt())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QCoreApplication::processEvents();
}

bool inVista(QWidget* w, QPoint dove) {
    if (!w || !w->isVisible())
        return false;
    sincronizzaX();
    return alSuoPosto(w) &&
           inCimaA(pila(), w->mapToGlobal(dove)) == cimaDi(Window(w->window()->winId()));
}

bool inVista(QWidget* w) {
    return w && inVista(w, w->rect().center());
}

bool toccabile(QWidget* w) {
    return puntoInVista(w).has_value();
}

QWidget* toccaSchermo(QPoint globale) {
    Display* d = connessione();
    if (!d)
        return nullptr;
    sincronizzaX();
    Consegna consegna;
    qApp->installEventFilter(&consegna);
    XTestFakeMotionEvent(d, -1, globale.x(), globale.y(), CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    const QDeadlineTimer limite(attesaConsegnaMs);
    while (!consegna.finita() && !limite.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!consegna.finita())
            QThread::msleep(1);
    }
    qApp->removeEventFilter(&consegna);
    ultimo() = consegna.pressione ? consegna.descrizione : QStringLiteral("nothing");
    return consegna.premuto;
}

QWidget* tocca(QWidget* w, QPoint dove) {
    if (!w || !w->isVisible())
        return nullptr; // nothing to see, nothing to touch
    // A window manager stacks and moves windows in its own time; the program
    // alone has done it once its requests have been handled.
    const QDeadlineTimer limite(attesaInVistaMs);
    while (!inVista(w, dove) && !limite.hasExpired())
        QThread::msleep(5);
    return toccaSchermo(w->mapToGlobal(dove));
}

QWidget* tocca(QWidget* w) {
    if (!w || !w->isVisible())
        return nullptr;
    // As a person does: where the control shows, its middle if it can.
    const QDeadlineTimer limite(attesaInVistaMs);
    std::optional<QPoint> dove = puntoInVista(w);
    while (!dove && !limite.hasExpired()) {
        QThread::msleep(5);
        dove = puntoInVista(w);
    }
    return toccaSchermo(w->mapToGlobal(dove.value_or(w->rect().center())));
}

} // namespace orvella::test
