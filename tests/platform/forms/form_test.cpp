// The lifecycle of screens: made once, loaded once, shown, shown modally,
// hidden, unloaded; the active window; the end of the program.

#include "platform/forms/units.h"
#include "screens.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace orvella::forms::testing {
namespace {

using A = Screen<1>;
using B = Screen<2>;

TEST_F(ScreensTest, MakingAScreenDoesNotLoadItAndFormCaricatoNeverLoads) {
    A& a = schermo<A>();
    EXPECT_EQ(&a, &schermo<A>()) << "one instance";
    EXPECT_EQ(a.objectName(), "screen1");
    EXPECT_FALSE(formCaricato<A>());
    EXPECT_FALSE(formCaricato("screen1"));
    EXPECT_FALSE(formCaricato(&a));
    // The question itself must not create the screen, unlike schermo<B>(), which makes it when
    // there is none.
    EXPECT_FALSE(formCaricato<B>()) << "asking about a screen never made";
    EXPECT_EQ(a.loads, 0);
    EXPECT_FALSE(a.isLoaded());
}

TEST_F(ScreensTest, LoadRunsOnceWhateverShowsTheScreen) {
    A& a = schermo<A>();
    a.show();
    EXPECT_EQ(a.loads, 1);
    EXPECT_TRUE(a.isVisible());
    EXPECT_TRUE(formCaricato("screen1"));
    EXPECT_TRUE(formCaricato(&a));
    // Loading explicitly, hiding and showing again must all leave the load count at 1.
    a.load();
    a.hide();
    a.show();
    EXPECT_EQ(a.loads, 1);
    a.hide();
    EXPECT_TRUE(formCaricato<A>()) << "hidden, still loaded";
}

TEST_F(ScreensTest, UnloadRunsItsHandlerAndTheNextScreenIsFresh) {
    A& first = schermo<A>();
    first.show();
    first.note = "state of the first";
    // Copied now, because first is destroyed further down. The serial is compared and not the
    // address, since a new screen may be given the same memory.
    const int serial = first.serial;
    QPointer<A> old(&first);

    EXPECT_TRUE(first.unload());
    EXPECT_EQ(first.unloads, 1);
    EXPECT_FALSE(first.isVisible());
    EXPECT_FALSE(formCaricato<A>());
    EXPECT_TRUE(old) << "destroyed only once the handlers on the stack are done";
    // Deferred deletions wait for the event loop, which does not run here, so they are delivered
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);

    A& second = schermo<A>();
    EXPECT_NE(second.serial, serial);
    EXPECT_TRUE(second.note.isEmpty());
    EXPECT_EQ(second.loads, 0);
    second.show();
    EXPECT_EQ(second.loads, 1);
}

TEST_F(ScreensTest, ACancelledUnloadKeepsTheScreen) {
    A& a = schermo<A>();
    a.show();
    // The refusal has to leave everything as it was: loaded, visible, and still the instance that
    // schermo() returns.
    a.refuseUnload = true;
    EXPECT_FALSE(a.unload());
    EXPECT_TRUE(formCaricato<A>());
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(&a, &schermo<A>());
    a.refuseUnload = false;
    EXPECT_TRUE(a.unload());
}

TEST_F(ScreensTest, ShowModalReturnsWhenTheScreenIsHiddenOrUnloaded) {
    A& a = schermo<A>();
    // Queued before showModal(), which does not return until the screen is gone. The call runs
    // from the event loop inside it.
    QTimer::singleShot(0, &a, [&a] { a.hide(); });
    a.showModal();
    EXPECT_FALSE(a.isVisible());
    EXPECT_TRUE(a.isLoaded());
    EXPECT_FALSE(a.isModal()) << "modal only while shown so";

    QTimer::singleShot(0, &a, [&a] { a.unload(); });
    a.showModal();
    EXPECT_FALSE(formCaricato<A>());
}

TEST_F(ScreensTest, ActivateComesWhenTheScreenBecomesTheActiveWindowAgain) {
    A& a = schermo<A>();
    B& b = schermo<B>();
    a.show();
    EXPECT_EQ(a.activations, 1);
    b.show();
    EXPECT_EQ(b.activations, 1);
    EXPECT_EQ(a.activations, 1);
    b.hide(); // the window above goes: the one below is active again
    EXPECT_EQ(a.activations, 2);
    // Sent by hand to a screen that is already active, so it must not count as another activation.
    // The same event counts further down, when b was the active one.
    QEvent again(QEvent::WindowActivate); // already the active one
    QCoreApplication::sendEvent(&a, &again);
    EXPECT_EQ(a.activations, 2);
    b.show();
    QEvent userBringsAToTheFront(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&a, &userBringsAToTheFront);
    EXPECT_EQ(a.activations, 3);
}

TEST_F(ScreensTest, AScreenThatTakesNoFocusIsActivatedByEachShow) {
    A& a = schermo<A>();
    B& keyboard = schermo<B>();
    keyboard.setAcceptsFocus(false);
    a.show();
    keyboard.show();
    keyboard.show();
    // Without focus the screen does not become the active window, so each show() counts, even the
    // second one, when it was already visible.
    EXPECT_EQ(keyboard.activations, 2);
    EXPECT_EQ(a.activations, 1) << "the screen below stays the active one";
}

TEST_F(ScreensTest, CentredOnItsOwnerIsCentredOnTheScreenThatShowsIt) {
    A& a = schermo<A>();
    B& b = schermo<B>();
    place(&a, 0, 0);
    a.show();
    // Given a small size of its own before it is shown, so that equal centres come from the
    // placement and not from two windows of the same size.
    b.setFixedSize(100, 50);
    b.setStartUpPosition(Form::StartUp::CenterOwner);
    b.show();
    EXPECT_EQ(b.frameGeometry().center(), a.frameGeometry().center());
}

TEST_F(ScreensTest, AModalScreenGivesTheActiveWindowBackWhenItCloses) {
    A& a = schermo<A>();
    B& b = schermo<B>();
    a.show();
    QTimer::singleShot(0, &b, [&b] { b.unload(); });
    b.showModal(&a);
    EXPECT_EQ(b.activations, 1);
    // One activation from its own show() and one when the modal screen above it closes.
    EXPECT_EQ(a.activations, 2);
}

TEST_F(ScreensTest, TheCloseCommandUnloadsOnlyAScreenThatHasOne) {
    A& a = schermo<A>();
    a.show();
    a.close();
    EXPECT_TRUE(formCaricato<A>()) << "no Close command: nothing happens";
    a.setControlBox(true);
    a.close();
    EXPECT_FALSE(formCaricato<A>());
    EXPECT_EQ(a.unloads, 1);
}

TEST_F(ScreensTest, UnloadingTheLastScreenThatCountsEndsTheProgram) {
    QSignalSpy ending(&Registry::get(), &Registry::programEnding);
    // Fetches the screen anew at each call, because unload() ends the instance and the next one is
    // fresh. The setting that keeps it out of the count therefore has to be made again each time.
    const auto keyboard = []() -> B& {
        B& k = schermo<B>();
        k.setCountsForQuit(false);
        return k;
    };
    A& a = schermo<A>();
    a.show();
    keyboard().show();
    keyboard().unload();
    EXPECT_EQ(ending.count(), 0) << "a screen that does not count";
    keyboard().show();
    a.unload();
    // The signal comes with the unloading of a, while the keyboard is still loaded. Unloading the
    // keyboard afterwards must not send it a second time.
    EXPECT_EQ(ending.count(), 1) << "the keyboard still loaded does not keep the program";
    keyboard().unload();
    EXPECT_EQ(ending.count(), 1);
}

TEST_F(ScreensTest, TheMainEventLoopEndsWithTheLastScreen) {
    schermo<A>().show();
    // Runs once exec() has started, so the unload happens inside the loop it is meant to end.
    QTimer::singleShot(0, [] { schermo<A>().unload(); });
    QTimer hang; // instead of hanging
    hang.setSingleShot(true);
    // Ends with 1 after five seconds, so a loop that does not stop by itself fails the check for
    // 0.
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    hang.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

} // namespace
} // namespace orvella::forms::testing
