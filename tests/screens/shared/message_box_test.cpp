// The message box, shown for real and answered from inside its loop: the
// button sets and their codes, Esc and the Close command, the answer of each
// showing, the default key, the texts, the placement rules.

#include "platform/forms/look.h"
#include "screens/shared/message_box.h"
#include "support/modal_helper.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace orvella {
namespace {

using testing::ModalHelper;

// Opens the message box for real and answers it with steps queued on a ModalHelper, which run
// while ShowMsg() blocks; the steps are therefore queued before the call. The tests compare the
// returned code with the keys, texts, focus and geometry seen while the box was open. show()
// covers calls without an owner or a position, and layoutOf() copies the geometry out before
// closing the box. The last two tests turn to the helper itself and to boxes that no test
// expected.
struct Set {
    int buttons;
    QStringList keys;
    QList<int> codes;
};

// keys[i] returns codes[i], so both lists keep the order on screen. The bare numbers 6 and 15 name
// no set and give a single Cancel key.
const QList<Set> sets = {
    {vbOKOnly, {"OK"}, {vbOK}},
    {vbOKCancel, {"OK", "Cancel"}, {vbOK, vbCancel}},
    {vbAbortRetryIgnore, {"Abort", "Retry", "Ignore"}, {vbAbort, vbRetry, vbIgnore}},
    {vbYesNoCancel, {"Yes", "No", "Cancel"}, {vbYes, vbNo, vbCancel}},
    {vbYesNo, {"Yes", "No"}, {vbYes, vbNo}},
    {vbRetryCancel, {"Retry", "Cancel"}, {vbRetry, vbCancel}},
    {6, {"Cancel"}, {vbCancel}},
    {15, {"Cancel"}, {vbCancel}},
};

// Buttons the current set does not use may exist as hidden children, hence the visibility check.
// The result is null if no key has this caption, and callers use it unchecked, so they must ask
// for a key of the set shown.
QAbstractButton* key(QWidget* dialog, const QString& caption) {
    for (auto* b : dialog->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(dialog) && b->text() == caption)
            return b;
    return nullptr;
}

// The cast is unchecked: dialog must be a frmMsgBox. Index 0 is the leftmost key, such as "Yes"
// for vbYesNo.
forms::MyCommandButton& firstKey(QWidget* dialog) {
    return static_cast<frmMsgBox*>(dialog)->cmdAction[0];
}

int show(const QString& prompt, int buttons) {
    return ShowMsg(prompt, buttons, nullptr);
}

TEST(MessageBox, EveryButtonSetReturnsTheCodeOfEachOfItsKeys) {
    // One showing for each key: the eight sets make 15 showings in all.
    for (const Set& set : sets)
        for (int i = 0; i < set.keys.size(); ++i) {
            ModalHelper dialogs;
            dialogs.press(set.keys[i]);
            EXPECT_EQ(show("Prova", set.buttons), set.codes[i]) << "set " << set.buttons;
            ASSERT_EQ(dialogs.seen().size(), 1);
            EXPECT_EQ(dialogs.seen()[0].keys, set.keys) << "set " << set.buttons;
        }
}

TEST(MessageBox, EscPressesTheCancelKeyAndDoesNothingWhereThereIsNone) {
    // With OK alone, Esc counts as OK. The icon is added to the set number without changing it: 15
    // + 16 for vbCritical is 31, whose low four bits are still 15.
    const QList<std::pair<int, int>> cancels = {
        {vbOKOnly, vbOK},          {vbOKCancel, vbCancel}, {vbYesNoCancel, vbCancel},
        {vbRetryCancel, vbCancel}, {6, vbCancel},          {15 + vbCritical, vbCancel}};
    for (const auto& [buttons, code] : cancels) {
        ModalHelper dialogs;
        dialogs.pressEscape();
        EXPECT_EQ(show("Esc", buttons), code) << "set " << buttons;
    }
    // Without a Cancel key Esc must leave the box open, so the step presses a key itself;
    // otherwise ShowMsg() would not return.
    for (const auto& [buttons, last] :
         {std::pair{vbYesNo, "No"}, std::pair{vbAbortRetryIgnore, "Ignore"}}) {
        ModalHelper dialogs;
        dialogs.then([last](QWidget* dialog) {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(dialog->isVisible()) << "no cancel key";
            key(dialog, last)->click();
        });
        EXPECT_EQ(show("Esc", buttons), buttons == vbYesNo ? vbNo : vbIgnore);
    }
}

TEST(MessageBox, TheCloseCommandReturnsTheLastKeysCodeWhereTheSetKeepsIt) {
    for (const auto& [buttons, code] :
         {std::pair{vbOKOnly, vbOK}, std::pair{vbOKCancel, vbCancel},
          std::pair{vbYesNoCancel, vbCancel}, std::pair{vbRetryCancel, vbCancel}}) {
        ModalHelper dialogs;
        dialogs.closeWindow();
        EXPECT_EQ(show("Chiudi", buttons), code) << "set " << buttons;
    }
    // The two sets without a Cancel key refuse close(). The first key then ends the box, and its
    // code shows that the refused close left no answer behind.
    for (int buttons : {int(vbYesNo + vbQuestion), int(vbAbortRetryIgnore)}) {
        ModalHelper dialogs;
        dialogs.then([](QWidget* dialog) {
            dialog->close();
            EXPECT_TRUE(dialog->isVisible()) << "this set has no Close command";
            firstKey(dialog).click();
        });
        EXPECT_EQ(show("Chiudi", buttons), buttons == vbAbortRetryIgnore ? vbAbort : vbYes);
    }
}

// A box ended by neither a key nor the Close command used to give the answer
// of the showing before: a question could pass as answered Yes.
TEST(MessageBox, EachShowingReturnsItsOwnAnswerNeverAnEarlierOne) {
    frmMsgBox& box = forms::schermo<frmMsgBox>();
    {
        ModalHelper dialogs;
        // The first answer leaves Yes as the value a later showing could wrongly repeat. hideIt()
        // ends the loop without any key, and each of those showings must give the code of its own
        // set's last key: No, OK, Cancel.
        dialogs.press("Yes").hideIt().hideIt().hideIt();
        EXPECT_EQ(box.ShowMsg("Sei sicuro di voler procedere?", vbYesNo + vbQuestion, "ORVELLA"),
                  vbYes);
        EXPECT_EQ(box.ShowMsg("Sei sicuro di voler procedere?", vbYesNo + vbQuestion, "ORVELLA"),
                  vbNo);
        EXPECT_EQ(show("Avviso", vbOKOnly + vbInformation), vbOK);
        EXPECT_EQ(show("Domanda", vbYesNoCancel), vbCancel);
    }
}

TEST(MessageBox, TheDefaultKeyBitsChooseTheFocusedKey) {
    // The default-key value counts from the first key: nothing for the first, 256 for the second,
    // 512 for the third. A position beyond the set falls back to its last key, so vbYesNo with the
    // third gives "No". Both bits together, 768, name no key and the first one gets the focus.
    struct Case {
        int buttons;
        QString focused;
    } cases[] = {
        {vbYesNo, "Yes"},
        {vbYesNo + vbQuestion + vbDefaultButton2, "No"},
        {vbYesNo + vbDefaultButton2, "No"},
        {vbYesNoCancel + vbDefaultButton3, "Cancel"},
        {vbYesNo + vbDefaultButton3, "No"},
        {vbOKOnly + vbDefaultButton2, "OK"},
        {vbYesNoCancel + vbDefaultButton2 + vbDefaultButton3, "Yes"},
    };
    for (const Case& c : cases) {
        ModalHelper dialogs;
        QString focused;
        dialogs.then([&](QWidget* dialog) {
            // Read while the box is open, since the focus is gone once it closes. The click on the
            // first key serves only to end the showing.
            auto* b = qobject_cast<QAbstractButton*>(dialog->focusWidget());
            focused = b ? b->text() : QString();
            firstKey(dialog).click();
        });
        show("Fuoco", c.buttons);
        EXPECT_EQ(focused, c.focused) << "Buttons " << c.buttons;
    }
}

TEST(MessageBox, ThePromptIsShownAsItIsUnderItsTitle) {
    ModalHelper dialogs;
    dialogs.press("OK").press("OK").press("Yes");
    // The "&" must appear as typed; a label that took it for a shortcut mark would drop it.
    show("Pane & coperto", vbOKOnly + vbInformation);
    // No title is passed, so the window takes the base name of the running program.
    forms::schermo<frmMsgBox>().ShowMsg("Senza titolo", vbOKOnly);
    forms::schermo<frmMsgBox>().ShowMsg(
        QStringLiteral("L'uscita dal programma comporta la disconnessione di Windows.\r"
                       "Sei sicuro di voler procedere?"),
        vbYesNo, titoloMessaggi, nullptr, 2);
    ASSERT_EQ(dialogs.seen().size(), 3);
    EXPECT_EQ(dialogs.seen()[0].texts, QStringList{"Pane & coperto"});
    EXPECT_EQ(dialogs.seen()[0].title, "ORVELLA");
    EXPECT_EQ(dialogs.seen()[1].title,
              QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // The prompt separates its lines with a carriage return, which the box turns into a line feed.
    EXPECT_EQ(dialogs.seen()[2].texts.value(0),
              "L'uscita dal programma comporta la disconnessione di Windows.\n"
              "Sei sicuro di voler procedere?");
}

struct Layout {
    QRect frame;  // the window with its border and caption, on the screen
    QRect dialog; // the client area, where the box lays its text and keys out
    QRect text;
    QList<QRect> keys;
    bool icon = false;
};

// x and y are passed on in twips; -1, the default, leaves the placing to the box.
Layout layoutOf(const QString& prompt, int buttons, QWidget* owner = nullptr, int x = -1,
                int y = -1) {
    Layout l;
    ModalHelper dialogs;
    // l is filled while the box is open and laid out; by the time ShowMsg() returns, the step has
    // closed it.
    dialogs.then([&l](QWidget* dialog) {
        auto* box = static_cast<frmMsgBox*>(dialog);
        l.frame = box->frameGeometry();
        l.dialog = box->geometry();
        l.text = box->findChild<QLabel*>("lblPrompt")->geometry();
        l.icon = box->findChild<QLabel*>("imgIcon")->isVisibleTo(box);
        for (int i : box->cmdAction.indices())
            l.keys.append(box->cmdAction[i].geometry());
        firstKey(dialog).click();
    });
    forms::schermo<frmMsgBox>().ShowMsg(prompt, buttons, titoloMessaggi, owner, 0, x, y);
    return l;
}

TEST(MessageBox, KeysStandBesideAShortTextWithAnIconAndBelowALongerOne) {
    // The text starts at 44 to leave room for the icon, against 12 without one. The key stands at
    // 48, and the window ends 3 pixels below it.
    const Layout beside = layoutOf("Nota", vbOKOnly + vbCritical);
    EXPECT_TRUE(beside.icon);
    EXPECT_EQ(beside.text.left(), 44);
    EXPECT_EQ(beside.keys[0].top(), 48);
    EXPECT_EQ(beside.dialog.height(), 48 + beside.keys[0].height() + 3);

    const Layout below = layoutOf("Prima riga\rseconda riga\rterza riga", vbYesNo + vbCritical);
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // the text; the other 4 are the gap.
    EXPECT_EQ(below.keys[0].top(), below.text.bottom() + 1 + 4);

    const Layout plain = layoutOf("Nota", vbOKOnly);
    EXPECT_FALSE(plain.icon);
    EXPECT_EQ(plain.text.left(), 12);
}

TEST(MessageBox, TheBoxIsWideEnoughForItsKeysAndWrapsALongText) {
    const Layout three = layoutOf("Ok?", vbYesNoCancel);
    // Key width plus an 8 pixel gap. If keys were 80 wide, the pitch would be 88, the window 3 *
    // 88 + 16 = 280, the row of keys 256 without its last gap, and the first key at (280 - 256) /
    // 2 = 12.
    const int pitch = three.keys[0].width() + 8;
    EXPECT_EQ(three.dialog.width(), 3 * pitch + 16);
    EXPECT_EQ(three.keys[0].left(), (three.dialog.width() - (3 * pitch - 8)) / 2)
        << "a centred row";
    EXPECT_EQ(three.keys[2].left() - three.keys[1].left(), pitch);

    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    const Layout wrapped = layoutOf(QString("parola ").repeated(80), vbOKOnly);
    // The limit follows the screen: at 1024 pixels it is 683 + 12 = 695. The height check below,
    // more than two lines, shows that the text was wrapped and not cut.
    EXPECT_LE(wrapped.dialog.width(), qRound(screenWidth * 0.667) + 12);
    EXPECT_GT(wrapped.text.height(), 2 * QFontMetrics(forms::vbFont("MS Sans Serif", 15)).height());
}

TEST(MessageBox, PlacementCentresOnTheOwnerAndStaysOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const Layout centred = layoutOf("Centro", vbOKOnly);
    // One pixel of tolerance, because QRect::center() works in whole pixels and rounds even sizes.
    EXPECT_LE(qAbs(centred.frame.center().x() - screen.center().x()), 1);

    QWidget owner;
    // The owner's middle falls on the screen's right edge, so a box centred there would have half
    // its width outside.
    owner.setGeometry(screen.width() - 150, 100, 300, 200); // past the right edge
    owner.show();
    const Layout onOwner = layoutOf("Sul proprietario", vbOKOnly, &owner);
    EXPECT_EQ(onOwner.frame.right(), screen.right()) << "pushed back inside the screen";

    // At 15 twips to the pixel, 1500 and 750 become 100 and 50.
    const Layout placed = layoutOf("Posto", vbOKOnly, nullptr, 1500, 750);
    EXPECT_EQ(placed.frame.topLeft(), QPoint(100, 50)) << "X and Y in twips";
    // -300 twips would be 20 pixels left of the screen, and the box is held at 0. Neither value is
    // -1, so both count as a given position.
    const Layout negative = layoutOf("Posto", vbOKOnly, nullptr, -300, -2);
    EXPECT_EQ(negative.frame.left(), 0);
}

TEST(MessageBox, AMessageAskedWhileABoxIsOpenGetsABoxOfItsOwn) {
    ModalHelper dialogs;
    int inner = 0;
    dialogs
        .then([&inner](QWidget* first) {
            // Runs inside the first box's loop and blocks until the queued "Yes" answers the
            // second one. Had the first box been reused for vbYesNo, it would have no Cancel key
            // left to click on the next line.
            inner = show("Il secondo", vbYesNo);
            key(first, "Cancel")->click();
        })
        .press("Yes");
    EXPECT_EQ(show("Il primo", vbOKCancel), vbCancel);
    EXPECT_EQ(inner, vbYes);
    ASSERT_EQ(dialogs.seen().size(), 2);
    // Dialogs are listed in the order they opened, so the inner one is second although it closed
    // first.
    EXPECT_EQ(dialogs.seen()[1].texts, QStringList{"Il secondo"});
}

// The tests' own guard: a box that no test expects fails the running test
// at once, with its text, and is closed as its Close command closes it, so
// that the test goes on to its end instead of waiting for a key.
TEST(MessageBox, ABoxNoTestExpectsFailsAtOnceWithItsTextAndIsClosed) {
    static int answer = 0;
    // No ModalHelper exists at this point, so the guard common to the tests has to catch the box.
    // The macro passes only if the statement raises exactly one non-fatal failure containing this
    // text.
    EXPECT_NONFATAL_FAILURE(answer = show("Nessuno lo aspetta", vbYesNo),
                            "unexpected dialog frmMsgBox \"Nessuno lo aspetta\"");
    EXPECT_EQ(answer, vbNo) << "the last key's code, as the Close command gives";
    // Here a helper exists but has no step queued, and it is the helper that reports and closes
    // the box, with a message of its own.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalHelper noDialog;
            answer = show("Neppure questo", vbOKCancel);
        },
        "unexpected dialog \"Neppure questo\"");
    EXPECT_EQ(answer, vbCancel);
}

TEST(MessageBox, ADialogThatNeverShowedReadsAsAFailureNeverPastTheEnd) {
    // Asking for a dialog that was not seen must record a failure and hand back an empty entry.
    // The inner EXPECT_TRUE then holds, so the helper's failure is the only one the macro finds.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalHelper dialogs;
            EXPECT_TRUE(dialogs.seen()[0].texts.isEmpty());
        },
        "dialog 1 was not seen (0 seen)");
    // The same for last() on an empty list, which has its own message.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalHelper dialogs;
            EXPECT_TRUE(dialogs.seen().last().keys.isEmpty());
        },
        "no dialog was seen");
}

} // namespace
} // namespace orvella
