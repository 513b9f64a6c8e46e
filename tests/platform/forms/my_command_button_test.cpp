// The touch key: its own click with the element's index, the latched pressed
// look, the states whose colours it shows, the cancel role.

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/my_command_button.h"
#include "screens.h"

#include <QTest>

namespace orvella::forms::testing {
namespace {

using State = MyCommandButton::State;

// The three keys of the array log their index in presses; sconto stands apart, so a test can give
// it a handler without touching that log.
class Keys : public Form {
public:
    Keys() : Form(QStringLiteral("keys"), 9000, 6000) {
        // The left edges fall at 300, 2000 and 3700; with a width of 1600 that leaves a gap of
        // 100, so no key covers another's centre, where the mouse clicks land.
        for (int i = 0; i < 3; ++i)
            rep.create(i, this, {300 + i * 1700, 300, 1600, 1000})
                .setCaption("REPARTO\r" + QString::number(i));
        // One handler serves the whole array and learns from Index which key was pressed.
        rep.onClick = [this](int Index) {
            presses.append(Index);
        };
        sconto = new MyCommandButton(this, "scontoPerc1", {300, 2000, 1600, 1000});
    }
    ControlArray<MyCommandButton> rep{"rep"};
    MyCommandButton* sconto;
    QList<int> presses;
};

class MyCommandButtonTest : public ScreensTest {
protected:
    // The window must be active before a test begins, since a key shows State::Focus only when it
    // really has the keyboard focus.
    void SetUp() override { showActive(keys()); }
    static Keys& keys() { return schermo<Keys>(); }
};

TEST_F(MyCommandButtonTest, APressOfAnEnabledKeyClicksWithItsIndex) {
    Keys& k = keys();
    QTest::mouseClick(&k.rep[2], Qt::LeftButton);
    k.rep[0].setFocus();
    QTest::keyClick(&k.rep[0], Qt::Key_Return);
    QTest::keyClick(&k.rep[0], Qt::Key_Space);
    k.rep[1].setEnabled(false);
    QTest::mouseClick(&k.rep[1], Qt::LeftButton);
    // The 2 comes from the mouse, the two zeros from Return and Space; the disabled key 1 adds
    // nothing.
    EXPECT_EQ(k.presses, (QList<int>{2, 0, 0}));
    EXPECT_EQ(k.rep[2].caption(), "REPARTO\r2");
}

TEST_F(MyCommandButtonTest, TheLatchedLookIsTheProgramsAlone) {
    MyCommandButton& key = *keys().sconto;
    EXPECT_EQ(key.state(), State::Normal);
    key.setLatched(true);
    EXPECT_EQ(key.state(), State::Pressed);
    QTest::mouseClick(&key, Qt::LeftButton);
    EXPECT_TRUE(key.isLatched()) << "a press of the user does not change it";
    key.setLatched(false);
    EXPECT_EQ(key.state(), State::Focus) << "the press gave it the focus";

    // From here the key flips its own latch on a click: the first turns it on, the second off
    // again.
    key.setToggleOnClick(true);
    bool latchedInClick = false;
    key.onClick = [&] {
        latchedInClick = key.isLatched();
    };
    QTest::mouseClick(&key, Qt::LeftButton);
    EXPECT_TRUE(latchedInClick) << "flipped before the click is told";
    QTest::mouseClick(&key, Qt::LeftButton);
    EXPECT_FALSE(key.isLatched());
}

TEST_F(MyCommandButtonTest, EachStateHasItsColoursAndOneColourCanServeThemAll) {
    MyCommandButton& key = *keys().sconto;
    key.setBackColor(0x0000F500); // a lamp: green in every state
    for (State s : {State::Normal, State::Pressed, State::Hover, State::Focus, State::Disabled})
        EXPECT_EQ(key.backColor(s), 0x0000F500u);
    // The call without a state writes all five colours, so it has to come before the one for a
    // single state, which it would otherwise overwrite.
    key.setBackColor(State::Disabled, 0x000000F5);
    key.setForeColor(State::Focus, 0x00C66938);
    key.setEnabled(false);
    EXPECT_EQ(key.state(), State::Disabled);
    EXPECT_EQ(key.backColor(key.state()), 0x000000F5u);
    key.setEnabled(true);
    key.setFocus();
    EXPECT_EQ(key.state(), State::Focus);
    EXPECT_EQ(key.foreColor(State::Focus), 0x00C66938u);
    // The colour given to Focus must not spill over into Normal, which keeps its black text.
    EXPECT_EQ(key.foreColor(State::Normal), 0x00000000u);
}

TEST_F(MyCommandButtonTest, OnlyOneKeyOfAScreenHasTheCancelRole) {
    Keys& k = keys();
    // The role is one per form, whether the key is in an array or alone: giving it to sconto takes
    // it from rep[0].
    k.rep[0].setCancel(true);
    k.sconto->setCancel(true);
    EXPECT_FALSE(k.rep[0].isCancel());
    EXPECT_TRUE(k.sconto->isCancel());
    int cancelled = 0;
    k.sconto->onClick = [&] {
        ++cancelled;
    };
    // Escape goes to a key without the role, so the click on sconto shows that the screen passes
    // it on. Had rep[0] kept the role, presses would hold a 0.
    QTest::keyClick(&k.rep[1], Qt::Key_Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(k.presses.isEmpty());
}

} // namespace
} // namespace orvella::forms::testing
