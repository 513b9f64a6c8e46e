#pragma once
// Small screens for the tests of the forms layer, and a fixture that leaves no
// screen loaded behind a test.

#include "platform/forms/form.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace orvella::forms::testing {

// A screen that counts what happens to it. Screen<N> is named "screenN".
template <int N> class Screen : public Form {
public:
    Screen() : Form(QStringLiteral("screen%1").arg(N), 6000, 4500) { serial = ++made; }
    static inline int made = 0;
    int serial;
    int loads = 0, unloads = 0, activations = 0;
    bool refuseUnload = false;
    QString note;

protected:
    void Form_Load() override { ++loads; }
    void Form_Unload(bool& cancel) override {
        ++unloads;
        cancel = refuseUnload;
    }
    void Form_Activate() override { ++activations; }
};

class ScreensTest : public ::testing::Test {
protected:
    // Shows a screen and waits until it is the active window.
    static void showActive(Form& screen) {
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    void TearDown() override {
        for (Form* f : loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace orvella::forms::testing
