#pragma once
// Touches as a person gives them on a touch screen: the X server moves its
// pointer to a point of the screen and presses and releases the button there
// (the XTest extension), and the program gets whatever the server delivers.
// A control under another window cannot be touched: the window on top gets
// the touch. The program must run on a real X server (support/x_server.h).
//
//   QWidget* preso = tocca(schermo.passw);    // where the box shows
//   EXPECT_EQ(preso, schermo.passw);          // the press reached the box
//   EXPECT_TRUE(inVista(schermo.Command4));   // nothing covers its middle
//
// The point comes from the control's own geometry (mapToGlobal): its middle
// when a fingertip's square there shows, else the nearest point where one
// does, as a person touches the part of a box that another window leaves
// free; a control that shows no such part is touched in its middle, and the
// window above gets the touch. Before the touch the program's requests to the
// server (a raise, a move) are let through, and a window manager is given
// time to stack; after it the events are processed until the program has had
// the release and handled it. A touch that opens a modal dialog returns when
// the dialog has gone: answer it from inside its loop
// (support/modal_helper.h, ModalHelper::then).
//
// Link the test program with the X libraries (pkg-config x11 xtst xcb).

#include <QPoint>
#include <QWidget>

namespace orvella::test {

// Touches `w` where it shows, or at its point `dove` (in w's coordinates).
// The widget of the program that got the press, to compare with: the touch
// may have closed it. Null when none did (the touch fell on no window of the
// program, or on one a modal dialog blocks, or w is hidden).
QWidget* tocca(QWidget* w);
QWidget* tocca(QWidget* w, QPoint dove);
// Touches a point of the screen.
QWidget* toccaSchermo(QPoint globale);
// What the last touch pressed, for a failure's message ("CommandButton
// tasto(3) of tastieraNum", "nothing").
QString ultimoToccato();

// The X server shows w's window at w's middle (at `dove`): no other window
// covers that point. False for a hidden widget.
bool inVista(QWidget* w);
bool inVista(QWidget* w, QPoint dove);

// Some part of `w` as large as a fingertip shows: a touch can reach it.
bool toccabile(QWidget* w);

// Lets the program's pending requests reach the X server and waits until the
// server has handled them (a raise or a move then shows in inVista).
void sincronizzaX();

} // namespace orvella::test
