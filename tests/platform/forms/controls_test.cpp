// The controls' events as screens see them: keys, focus, change, click,
// control arrays, containers, the data-bound combo, the tab control, the timer.

#include "platform/forms/forms.h"
#include "screens.h"

#include <QTest>

namespace orvella::forms::testing {
namespace {

// The screen that the tests below work on, with one control of each kind they share. Positions are
// in twips and relative to the parent given, so eanw and the cx array lie inside the frame, while
// passw and annulla lie on the screen itself.
class Panel : public Form {
public:
    Panel() : Form(QStringLiteral("panel"), 9000, 6000) {
        // Created first because eanw and the elements of cx take it as their parent.
        numeri = new Frame(this, "numeri", {1500, 1500, 6000, 3000});
        eanw = new TextBox(numeri, "eanw", {300, 150, 3000, 450});
        passw = new TextBox(this, "passw", {300, 300, 3000, 450});
        annulla = new MyCommandButton(this, "annulla", {6000, 300, 1500, 600});
        cx.create(0, numeri, {300, 1200, 840, 700}).setCaption("X");
        cx.create(1, numeri, {1200, 1200, 840, 700}).setCaption("1");
        // One handler serves the whole array and learns from Index which element was clicked. It
        // is set after elements 0 and 1 exist, and also serves those loaded later.
        cx.onClick = [this](int Index) {
            clicks.append(Index);
        };
    }
    Frame* numeri;
    TextBox* eanw;
    TextBox* passw;
    MyCommandButton* annulla;
    ControlArray<MyCommandButton> cx{"cx"};
    QList<int> clicks;
    QList<int> formKeys;
    using Form::setKeyPreview;

protected:
    // Records what reaches the screen's own key handler, which depends on setKeyPreview().
    void Form_KeyDown(int& KeyCode, int) override { formKeys.append(KeyCode); }
};

class ControlsTest : public ScreensTest {
protected:
    // Key and focus events go to the active window, so each test starts with the panel shown and
    // active.
    void SetUp() override { showActive(panel()); }
    static Panel& panel() { return schermo<Panel>(); }
};

TEST_F(ControlsTest, KeyDownGetsWindowsKeyCodesAndTheShiftState) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The expected values as the handler gets them. The 5 of the keypad must arrive as
        // vbKeyNumpad0 + 5, not as the code of the digit key, and Shift+A as the plain key code
        // with the shift reported separately.
        int code, shift;
    } cases[] = {
        {Qt::Key_F7, Qt::NoModifier, vbKeyF7, 0},
        {Qt::Key_F1, Qt::NoModifier, 112, 0},
        {Qt::Key_Return, Qt::NoModifier, vbKeyReturn, 0},
        {Qt::Key_Escape, Qt::NoModifier, vbKeyEscape, 0},
        {Qt::Key_Down, Qt::NoModifier, vbKeyDown, 0},
        {Qt::Key_A, Qt::ShiftModifier, vbKeyA, vbShiftMask},
        {Qt::Key_5, Qt::KeypadModifier, vbKeyNumpad0 + 5, 0},
        {Qt::Key_Backspace, Qt::ControlModifier, vbKeyBack, vbCtrlMask},
    };
    TextBox& box = *panel().eanw;
    // Start at -1, which no case expects, so a handler that is not called cannot pass the first
    // case.
    int code = -1, shift = -1;
    box.onKeyDown = [&](int& KeyCode, int Shift) {
        code = KeyCode, shift = Shift;
    };
    for (const Case& c : cases) {
        QTest::keyClick(&box, c.key, c.modifiers);
        EXPECT_EQ(code, c.code) << "Qt key " << c.key;
        EXPECT_EQ(shift, c.shift) << "Qt key " << c.key;
    }
}

TEST_F(ControlsTest, KeyPressCanDropOrChangeTheCharacterTyped) {
    TextBox& box = *panel().eanw;
    // KeyAscii is passed by reference, and what the handler leaves in it is what gets typed. For
    // "a1xb": a becomes 97 - 97 + 65 = 65, or A; 1 is left alone; x becomes 0 and is dropped; b
    // becomes B. The box holds "A1B".
    box.onKeyPress = [](int& KeyAscii) {
        if (KeyAscii == 'x')
            KeyAscii = 0; // dropped
        else if (KeyAscii >= 'a' && KeyAscii <= 'z')
            KeyAscii = KeyAscii - 'a' + 'A'; // typed in upper case
    };
    QTest::keyClicks(&box, "a1xb");
    EXPECT_EQ(box.text(), "A1B");

    QList<int> typed;
    // Replaces the first handler and changes nothing, so the keys have their normal effect. Return
    // and Backspace count as characters 13 and 8, and Backspace removes the B.
    box.onKeyPress = [&](int& KeyAscii) {
        typed.append(KeyAscii);
    };
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_F7); // types nothing
    EXPECT_EQ(typed, (QList<int>{13, 8}));
    EXPECT_EQ(box.text(), "A1");
}

TEST_F(ControlsTest, AKeyDownThatClearsTheCodeDropsTheKey) {
    TextBox& box = *panel().eanw;
    box.onKeyDown = [](int& KeyCode, int) {
        // KeyCode names the key, not the character, so the lower-case q typed below is compared
        // with 'Q'. Clearing it here stops the character before it reaches the text.
        if (KeyCode == 'Q')
            KeyCode = 0;
    };
    QTest::keyClicks(&box, "qwq");
    EXPECT_EQ(box.text(), "w");
}

TEST_F(ControlsTest, TheScreenSeesTheKeysFirstOnlyWithKeyPreview) {
    panel().eanw->setFocus();
    QTest::keyClick(panel().eanw, Qt::Key_F7);
    // Preview is off by default: the first F7 stays with the text box. The list checked below
    // therefore holds one F7, though the key was pressed twice.
    EXPECT_TRUE(panel().formKeys.isEmpty());
    panel().setKeyPreview(true);
    QTest::keyClick(panel().eanw, Qt::Key_F7);
    EXPECT_EQ(panel().formKeys, QList<int>{vbKeyF7});
}

TEST_F(ControlsTest, EscPressesTheCancelKeyOfTheScreen) {
    int pressed = 0;
    panel().annulla->onClick = [&] {
        ++pressed;
    };
    // The focus is in the text box, not on the button, so the button can react only through its
    // cancel role. Without that role Esc does nothing to it.
    QTest::keyClick(panel().eanw, Qt::Key_Escape);
    EXPECT_EQ(pressed, 0);
    panel().annulla->setCancel(true);
    EXPECT_TRUE(panel().annulla->isCancel());
    QTest::keyClick(panel().eanw, Qt::Key_Escape);
    EXPECT_EQ(pressed, 1);
    panel().annulla->setEnabled(false);
    QTest::keyClick(panel().eanw, Qt::Key_Escape);
    EXPECT_EQ(pressed, 1) << "a disabled key is not pressed";
}

TEST_F(ControlsTest, ChangeComesForTypedAndForSetText) {
    TextBox& box = *panel().eanw;
    int changes = 0;
    box.onChange = [&] {
        ++changes;
    };
    QTest::keyClicks(&box, "12");
    box.setText("abc");
    box.setText("abc");
    // Two typed characters and the first setText() make three. Setting "abc" again changes nothing
    // and raises no event.
    EXPECT_EQ(changes, 3);
}

TEST_F(ControlsTest, TextBoxLimitsMaskAndLock) {
    TextBox& box = *panel().passw;
    // The fifth and sixth digits are refused at the limit, leaving "1234". The mask affects
    // displayText() alone; text() still gives the real characters.
    box.setMaxLength(4);
    box.setPasswordChar('*');
    QTest::keyClicks(&box, "123456");
    EXPECT_EQ(box.text(), "1234");
    EXPECT_EQ(box.displayText(), "****");
    // Locked stops editing from the keyboard, so Backspace has no effect.
    box.setLocked(true);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "1234");
    // Zero means no limit, not a length of zero: "56" is added to the four characters already
    // there.
    box.setMaxLength(0);
    box.setLocked(false);
    QTest::keyClicks(&box, "56");
    EXPECT_EQ(box.text(), "123456");
}

TEST_F(ControlsTest, FocusEventsFollowTheControlsNotTheWindow) {
    QStringList events;
    panel().eanw->onGotFocus = [&] {
        events << "eanw+";
    };
    panel().eanw->onLostFocus = [&] {
        events << "eanw-";
    };
    panel().passw->onGotFocus = [&] {
        events << "passw+";
    };
    // Puts the focus in a known place and then discards the events this caused, so the log below
    // starts with the move to eanw.
    panel().passw->setFocus();
    events.clear();
    panel().eanw->setFocus();
    panel().passw->setFocus();
    EXPECT_EQ(events, (QStringList{"eanw+", "eanw-", "passw+"}));

    // Making another window active and returning would normally take the focus from passw and give
    // it back. The log must stay at its three entries, because within the panel the focus has not
    // moved.
    showActive(schermo<Screen<1>>()); // another window becomes active
    schermo<Screen<1>>().hide();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel()));
    EXPECT_EQ(events.size(), 3) << "leaving the window and coming back moves no focus";
    EXPECT_EQ(panel().activeControl(), panel().passw);
}

TEST_F(ControlsTest, ControlArrayClicksCarryTheIndexAndTheArrayGrows) {
    Panel& p = panel();
    // One click comes from the mouse and the other from click(); both must reach the shared
    // handler with their own index.
    QTest::mouseClick(&p.cx[1], Qt::LeftButton);
    p.cx[0].click();
    EXPECT_EQ(p.clicks, (QList<int>{1, 0}));

    // Colour and tag are changed before the load, because a new element takes its properties from
    // element 0 at that moment, along with its caption, geometry and parent.
    p.cx[0].setBackColor(rgb(0xB6, 0xD1, 0xF5));
    p.cx[0].setTag("T");
    MyCommandButton& added = p.cx.load(14);
    EXPECT_EQ(added.objectName(), "cx(14)");
    EXPECT_EQ(added.index(), 14);
    EXPECT_EQ(added.parentWidget(), p.numeri);
    EXPECT_EQ(added.caption(), "X");
    EXPECT_EQ(added.tag(), "T");
    EXPECT_EQ(added.geometry(), p.cx[0].geometry());
    EXPECT_EQ(added.backColor(), rgb(0xB6, 0xD1, 0xF5));
    EXPECT_FALSE(added.isVisibleTo(&p)) << "a loaded element waits hidden";
    added.setVisible(true);
    added.click();
    EXPECT_EQ(p.clicks.last(), 14);
    // Indexes may leave gaps: elements 0, 1 and 14 give a count of 3 but an upper bound of 14.
    EXPECT_EQ(p.cx.count(), 3);
    EXPECT_EQ(p.cx.ubound(), 14);

    p.cx.unload(14);
    EXPECT_FALSE(p.cx.exists(14));
    // Looked up with no event processing in between, so unload() has to take the widget out of the
    // screen at once.
    EXPECT_EQ(p.findChild<QWidget*>("cx(14)"), nullptr);
}

TEST_F(ControlsTest, AFrameHoldsItsControlsInItsOwnCoordinates) {
    Panel& p = panel();
    // At 15 twips a pixel, 1500 + 300 = 1800 twips is 120 pixels across and 1500 + 150 = 1650 is
    // 110 down. leftOf() still answers 300, the position within the frame.
    EXPECT_EQ(p.eanw->mapTo(&p, QPoint()), QPoint(twips(1500 + 300), twips(1500 + 150)));
    EXPECT_EQ(leftOf(p.eanw), 300);
    // Disabling or hiding the frame acts on the controls inside it, without a call to each of
    // them.
    p.numeri->setEnabled(false);
    EXPECT_FALSE(p.eanw->isEnabled());
    EXPECT_FALSE(p.cx[0].isEnabled());
    p.numeri->setEnabled(true);
    p.numeri->hide();
    EXPECT_FALSE(p.eanw->isVisible());
}

TEST_F(ControlsTest, CaptionsShowADoubledAmpersandAsOne) {
    // A doubled ampersand is shown as one, and a single one is a mark that is not shown.
    EXPECT_EQ(shownCaption("DATA && ORA"), "DATA & ORA");
    EXPECT_EQ(shownCaption("&Salva"), "Salva");
    Label l(&panel(), "Label1", {0, 0, 1500, 300});
    l.setCaption("Scontrino bloccato && SALDO");
    EXPECT_EQ(l.text(), "Scontrino bloccato & SALDO");
    // caption() returns the string as it was set; the conversions affect the shown text alone.
    EXPECT_EQ(l.caption(), "Scontrino bloccato && SALDO");
    // A lone carriage return and a carriage return with line feed each become a single line break,
    // so the pair does not leave an empty line.
    l.setCaption("prima riga \rseconda\r\nterza");
    EXPECT_EQ(l.text(), "prima riga \nseconda\nterza") << "a carriage return starts a line";
    EXPECT_EQ(l.caption(), "prima riga \rseconda\r\nterza");
}

TEST_F(ControlsTest, DataComboShowsTextAndGivesItsBoundValue) {
    DataCombo combo(&panel(), "DBCombo1", {300, 900, 3000, 450});
    int changes = 0;
    combo.onChange = [&] {
        ++changes;
    };
    // Each row pairs the text shown with the value it stands for. Filling the list selects nothing
    // and raises no change.
    combo.setRows({{"Mario", "3"}, {"Anna", "7"}});
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(combo.boundText(), "");
    combo.setBoundText("7");
    EXPECT_EQ(combo.text(), "Anna");
    EXPECT_EQ(combo.boundText(), "7");
    combo.setText("Mario");
    EXPECT_EQ(combo.boundText(), "3");
    combo.setBoundText("99");
    EXPECT_EQ(combo.text(), "") << "no row of that value";
    EXPECT_EQ(combo.boundText(), "");
    // One for each move: to Anna, to Mario, and to no selection when 99 matches no row.
    EXPECT_EQ(changes, 3);

    // Once editable, the combo keeps a text that matches no row, but its bound value is then
    // empty. A text that does match still selects its row.
    combo.setEditable(true);
    combo.setText("Anna");
    EXPECT_EQ(combo.boundText(), "7");
    combo.setText("Nessuno");
    EXPECT_EQ(combo.text(), "Nessuno");
    EXPECT_EQ(combo.boundText(), "");
}

TEST_F(ControlsTest, ComboBoxListIndexItemDataAndClick) {
    ComboBox combo(&panel(), "nrcassaw", {300, 900, 3000, 450});
    int clicks = 0;
    combo.onClick = [&] {
        ++clicks;
    };
    // The text counts from 1 and the list index from 0, so index 2 is the item "3" with data 30.
    for (int i = 1; i <= 3; ++i)
        combo.addItem(QString::number(i), i * 10);
    EXPECT_EQ(combo.listIndex(), -1);
    combo.setListIndex(2);
    EXPECT_EQ(combo.text(), "3");
    EXPECT_EQ(combo.itemData(2), 30);
    combo.setText("1");
    EXPECT_EQ(combo.listIndex(), 0);
    // Choosing by index and choosing by text each count as a click, though no mouse was used.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, CheckAndOptionClickWhenTheirValueChanges) {
    Frame group(&panel(), "Frame5", {300, 3000, 3000, 1500});
    OptionButton si(&group, "Option3", {100, 300, 1000, 300});
    OptionButton no(&group, "Option4", {1200, 300, 1000, 300});
    CheckBox backup(&panel(), "fscontr", {300, 4600, 3000, 300});
    si.setCaption("SI");
    no.setCaption("NO");
    backup.setCaption("Back-up Scontrini sulla cassa");
    for (QWidget* w : std::initializer_list<QWidget*>{&group, &si, &no, &backup})
        w->show(); // made after their screen was shown
    QStringList clicks;
    si.onClick = [&] {
        clicks << "si";
    };
    no.onClick = [&] {
        clicks << "no";
    };
    backup.onClick = [&] {
        clicks << QString::number(backup.value());
    };
    // Setting a value from code raises the click as well. The mouse click on the other option logs
    // "no" and nothing for si, although si loses its value by it.
    si.setValue(true);
    QTest::mouseClick(&no, Qt::LeftButton);
    EXPECT_FALSE(si.value()) << "options of one container exclude each other";
    backup.setValue(1);
    QTest::mouseClick(&backup, Qt::LeftButton);
    // The check box logs its value after the change: 1 when set from code, then 0 when the mouse
    // clears it.
    EXPECT_EQ(clicks, (QStringList{"si", "no", "1", "0"}));
}

TEST_F(ControlsTest, CheckAndOptionPaintTheirBackColor) {
    CheckBox box(&panel(), "archiviw", {300, 300, 3000, 400});
    OptionButton opzione(&panel(), "Option1", {300, 900, 3000, 400});
    for (Control* c : std::initializer_list<Control*>{&box, &opzione}) {
        // Colours hold red in the lowest byte, so 0x00FFC0C0 has blue FF and green and red C0,
        // which is the QColor expected below.
        c->setBackColor(0x00FFC0C0);
        c->widget()->show();
        const QImage disegno = c->widget()->grab().toImage();
        // Samples two pixels from the right edge at mid height, away from the mark at the left,
        // and no caption was set, so just the background should be there.
        EXPECT_EQ(disegno.pixelColor(disegno.width() - 2, disegno.height() / 2),
                  QColor(0xC0, 0xC0, 0xFF))
            << c->widget()->objectName().toStdString();
    }
}

TEST_F(ControlsTest, TabControlShowsTheChosenTabsControls) {
    TabControl tabs(&panel(), "SSTab1", {300, 300, 6000, 3000});
    QWidget* generale = tabs.addTab("Generale");
    QWidget* altri = tabs.addTab("Altri && Dati");
    TextBox notew(generale, "notew", {200, 600, 2000, 400});
    TextBox serverw(altri, "serverw", {200, 600, 2000, 400});
    for (QWidget* w : std::initializer_list<QWidget*>{&tabs, &notew, &serverw})
        w->show(); // made after their screen was shown
    QList<int> previous;
    tabs.onClick = [&](int tab) {
        previous.append(tab);
    };
    EXPECT_EQ(tabs.tab(), 0);
    // The page shares its origin with the tab control, so a control's position on a page is also
    // its position in the whole control, strip included.
    EXPECT_EQ(notew.mapTo(&tabs, QPoint()), QPoint(twips(200), twips(600)));
    EXPECT_TRUE(notew.isVisible());
    EXPECT_FALSE(serverw.isVisible());
    tabs.setTab(1);
    EXPECT_FALSE(notew.isVisible());
    EXPECT_TRUE(serverw.isVisible());
    // The page covers the strip too, so a click near its top left corner lands on the first tab.
    QTest::mouseClick(tabs.page(1), Qt::LeftButton, {}, QPoint(10, 5)); // the first tab
    EXPECT_EQ(tabs.tab(), 0);
    // The handler receives the tab being left, not the one chosen: 0 when going to the second tab,
    // 1 when coming back.
    EXPECT_EQ(previous, (QList<int>{0, 1}));
}

TEST_F(ControlsTest, AHiddenTabLeavesTheStripAndCannotStayChosen) {
    TabControl tabs(&panel(), "tab1", {0, 0, 6000, 3000}); // 2000 twips a tab
    tabs.setTabsPerRow(3);
    for (const char* caption : {"Principale", "Clienti", "Vendita"})
        tabs.addTab(caption);
    tabs.show();
    tabs.setTab(1);
    // Hides the tab that is chosen at that moment, which forces a new choice.
    tabs.setTabVisible(1, false);
    EXPECT_FALSE(tabs.isTabVisible(1));
    EXPECT_EQ(tabs.tab(), 0) << "the first shown tab is chosen in its place";
    EXPECT_FALSE(tabs.page(1)->isVisible());
    // With 6000 twips and three tabs a row, the second place starts at 2000 twips, or 133 pixels,
    // so x is 143. The same point is clicked twice and meets a different tab each time, depending
    // on whether Clienti is shown.
    const QPoint secondo(twips(2000) + 10, 5);
    QTest::mouseClick(tabs.page(0), Qt::LeftButton, {}, secondo);
    EXPECT_EQ(tabs.tab(), 2) << "Vendita moved into the hidden tab's place";
    tabs.setTab(1);
    EXPECT_EQ(tabs.tab(), 2) << "a hidden tab cannot be chosen";
    // Shown again, Clienti takes back the second place, and Vendita moves on to the third.
    tabs.setTabVisible(1, true);
    QTest::mouseClick(tabs.page(2), Qt::LeftButton, {}, secondo);
    EXPECT_EQ(tabs.tab(), 1);
}

TEST_F(ControlsTest, TimerTicksWhileEnabledWithAnInterval) {
    Timer clock(&panel(), "Timer1");
    int ticks = 0;
    clock.onTimer = [&] {
        ++ticks;
    };
    clock.setInterval(5);
    // Two ticks are awaited, not one, to show that the timer repeats. The wait ends as soon as
    // they have come, and after two seconds at the latest.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
    clock.setEnabled(false);
    const int stopped = ticks;
    // Twenty milliseconds is four intervals, enough for a timer still running to change the count.
    QTest::qWait(20);
    EXPECT_EQ(ticks, stopped);
}

TEST(Units, TwipsAndWindowsColours) {
    EXPECT_EQ(twips(11910), 794);
    EXPECT_EQ(twips(15), 1);
    // Rounded to the nearest pixel: 7 / 15 is below one half and gives 0, 8 / 15 is above it and
    // gives 1.
    EXPECT_EQ(twips(7), 0);
    EXPECT_EQ(twips(8), 1);
    EXPECT_EQ(inTwips(800), 12000);
    // The bytes run blue, green, red from the top: F7 is lowest, so it is the red of the QColor.
    EXPECT_EQ(vbColor(0x001E8FF7), QColor(0xF7, 0x8F, 0x1E));
    EXPECT_EQ(vbColor(0x0000FFFF), QColor(Qt::yellow));
    EXPECT_EQ(vbColor(vbWindowBackground), QColor(Qt::white));
    EXPECT_EQ(rgb(0xBE, 0xE7, 0xF3), 0x00F3E7BEu);
    EXPECT_EQ(toVbColor(QColor(0xBE, 0xE7, 0xF3)), 0x00F3E7BEu);
}

TEST(Fonts, WindowsFontsHaveFreeStandIns) {
    // QFontInfo tells the font really used, not the one asked for, so these checks need the
    // Liberation fonts on the machine that runs them.
    for (const char* name : {"Arial", "MS Sans Serif", "Tahoma"})
        EXPECT_EQ(QFontInfo(vbFont(name, 12)).family(), "Liberation Sans") << name;
    EXPECT_EQ(QFontInfo(vbFont("Times New Roman", 12)).family(), "Liberation Serif");
    // Points become pixels at 96 to the inch: 21.75 * 96 / 72 = 29.
    EXPECT_EQ(vbFont("Arial", 21.75).pixelSize(), 29);
    EXPECT_TRUE(vbFont("Arial Black", 21.75, true).bold());
}

} // namespace
} // namespace orvella::forms::testing
