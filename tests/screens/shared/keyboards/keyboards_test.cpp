// The on-screen keyboards on real screens: each keyboard types into the box
// of its attached slot, the layouts and their modifiers, the special keys
// delivered to the box, the place each keyboard opens at, the setting that
// switches them off, and who unloads them.

#include "screens.h"

#include <QApplication>
#include <QSet>
#include <QSignalSpy>

namespace orvella::prova {
namespace {

// Keys of the full keyboard that have no character caption.
constexpr int canc = 13, tab = 14, lock = 28, invio = 40, shift = 41, shiftDestro = 54;
// Indices into the keyboard's tasto array, not key codes. Shift and alt have two keys each, 41 and
// 54, 56 and 58, and either one of a pair switches the same modifier.
constexpr int su = 53, ctrl = 55, alt = 56, altDestro = 58, spazio = 57, sx = 59, giu = 60, dx = 61;
// Keys of the keypad.
constexpr int cancNum = 13, invioNum = 14;

// Background colours of a modifier key: this one while it is on, the next while it is off.
constexpr quint32 acceso = forms::rgb(0x35, 0xAF, 0xFF);
constexpr quint32 spento = forms::rgb(0xCD, 0xEB, 0xFF);

TEST(TabelleTastiere, EverySlotNamesOneBoxOnceAndKeyboardsOpenOnTheDisplay) {
    struct Tabella {
        std::span<const SlotTastiera> voci;
        int ultimo;
        int altezza;
    };
    for (const auto& [tabella, ultimo, altezza] :
         {Tabella{campiTastiera(), 47, tastiera::altezza},
          Tabella{campiTastieraNum(), 42, tastieraNum::altezza}}) {
        // Fatal, because the loop below indexes the table up to ultimo.
        ASSERT_EQ(int(tabella.size()), ultimo);
        QSet<QString> caselle;
        for (int i = 0; i < ultimo; ++i) {
            const SlotTastiera& voce = tabella[std::size_t(i)];
            // Slots run from 1 without gaps, so slot n stands at index n - 1. slotIn() must return
            // the address of the table's own entry, not of a copy.
            EXPECT_EQ(voce.slot, i + 1);
            EXPECT_EQ(slotIn(tabella, i + 1), &voce);
            // Screen and box together identify a target, for instance "cli03.ricw"; the same box
            // name may appear on several screens.
            const QString nome = QStringLiteral("%1.%2").arg(voce.schermo, voce.casella);
            EXPECT_FALSE(caselle.contains(nome)) << nome.toStdString() << " twice";
            caselle.insert(nome);
            // Places are in twips on a display 9000 high: an entry's top plus the keyboard's
            // height may reach 9000 but not pass it.
            EXPECT_TRUE(voce.left >= 0 && voce.top >= 0 && voce.top + altezza <= 9000)
                << nome.toStdString();
        }
        // Slots outside 1 to ultimo, tried here just below and just above, give null.
        EXPECT_EQ(slotIn(tabella, 0), nullptr);
        EXPECT_EQ(slotIn(tabella, ultimo + 1), nullptr);
    }
}

TEST_F(Tastiere, EachKeyboardTypesIntoTheBoxOfItsSlot) {
    ElencoClienti& cli03 = mostra<ElencoClienti>();
    ElencoOfferte& off01 = forms::schermo<ElencoOfferte>();
    off01.show();
    Impostazioni& ute01 = forms::schermo<Impostazioni>();
    ute01.show();
    struct Caso {
        QWidget* casella;
        bool numerica;
        QStringList tasti;
        QString atteso;
    };
    // Boxes on three screens that stay loaded together. A caption may type more than one
    // character: "1", "2", "00", "-", "9" gives "1200-9".
    const QList<Caso> casi = {
        {cli03.ricw, false, {"r", "o", "s", "s", "i"}, "rossi"},
        {cli03.indw, false, {"v", "i", "a", " "}, "via "},
        {cli03.pivaw, true, {"1", "2", "00", "-", "9"}, "1200-9"},
        {cli03.codw, true, {"4", ",", "5"}, "4,5"},
        {off01.ricw, false, {"m", "è"}, "mè"},
        {ute01.notew, false, {"n", "o", "t", "a"}, "nota"},
    };
    for (const Caso& caso : casi) {
        tocca(caso.casella);
        // The cast to the common base gives both branches one type, so scrivi() can drive either
        // keyboard.
        TastieraSuSchermo& k = caso.numerica
                                   ? static_cast<TastieraSuSchermo&>(forms::schermo<tastieraNum>())
                                   : forms::schermo<tastiera>();
        ASSERT_TRUE(k.isVisible()) << caso.casella->objectName().toStdString();
        scrivi(k, caso.tasti);
    }
    // Texts are compared only after every case has typed, so a key that reached another case's box
    // shows up as well.
    for (const Caso& caso : casi) {
        // A TextBox offers its text as a Qt property; a box without that property is taken to be
        // the multi-line one and read through its own method.
        const QString testo = caso.casella->property("text").isValid()
                                  ? caso.casella->property("text").toString()
                                  : static_cast<forms::MultiLineTextBox*>(caso.casella)->text();
        EXPECT_EQ(testo, caso.atteso) << caso.casella->parent()->objectName().toStdString() << "."
                                      << caso.casella->objectName().toStdString();
    }
}

TEST_F(Tastiere, TheSameSlotNumberNamesOneBoxOnEachKeyboard) {
    ElencoClienti& cli03 = mostra<ElencoClienti>();
    ElencoOfferte& off01 = forms::schermo<ElencoOfferte>();
    off01.show();
    // Slot 12 means cli03.codw on the keypad and off01.ricw on the full keyboard. With both
    // attached and visible, a lookup in the wrong table would send "7" or "k" to another box.
    agganciaTastieraNum(12, 0, 0, &cli03);
    agganciaTastiera(12, 0, 0, &off01);
    forms::schermo<tastieraNum>().show();
    forms::schermo<tastiera>().show();
    scrivi(forms::schermo<tastieraNum>(), {"7"});
    scrivi(forms::schermo<tastiera>(), {"k"});
    EXPECT_EQ(cli03.codw->text(), "7");
    EXPECT_EQ(off01.ricw->text(), "k");
    EXPECT_EQ(cli03.ricw->text() + cli03.indw->text() + cli03.pivaw->text(), "");
}

TEST_F(Tastiere, AttachingMovesTheTargetAndThePlaceOfTheKeyboard) {
    ElencoClienti& cli03 = mostra<ElencoClienti>();
    tastiera& k = forms::schermo<tastiera>();
    tocca(cli03.ricw);
    // The slot tables and the attach calls hold twips, while pos() is in pixels, hence the
    // conversion.
    EXPECT_EQ(k.pos(), QPoint(forms::twips(70), forms::twips(2000)));
    tocca(cli03.pivaw); // the keypad, at its own place from the shared position
    EXPECT_EQ(forms::schermo<tastieraNum>().pos(), QPoint(forms::twips(3800), forms::twips(2000)));
    // The keyboard is already visible here. Attaching changes its target and its stored place, but
    // the window moves only at the next show().
    agganciaTastiera(11, 900, 4500, &cli03);
    EXPECT_EQ(k.pos(), QPoint(forms::twips(70), forms::twips(2000))) << "attaching shows nothing";
    k.show();
    EXPECT_EQ(k.pos(), QPoint(forms::twips(900), forms::twips(4500)));
    scrivi(k, {"x"});
    EXPECT_EQ(cli03.indw->text(), "x");
    EXPECT_EQ(cli03.ricw->text(), "") << "only the last attached slot is marked";
    liberaTastiera();
    scrivi(k, {"y"});
    EXPECT_EQ(cli03.indw->text(), "x") << "no slot marked, no target";
}

TEST_F(Tastiere, SwitchedOffOnlyTheLoginPasswordBoxOpensAKeyboard) {
    // Undoes the fixture's SetUp, which switches the keyboards on. Set before any box is touched.
    records::ImpostazioniCassa.tastVirt = false;
    ElencoClienti& cli03 = mostra<ElencoClienti>();
    for (QWidget* casella : {static_cast<QWidget*>(cli03.ricw), static_cast<QWidget*>(cli03.codw)})
        tocca(casella);
    EXPECT_FALSE(forms::formCaricato<tastiera>());
    EXPECT_FALSE(forms::formCaricato<tastieraNum>());

    // The login box opens its keyboard through apriTastieraPassword(), not apriTastiera(), which
    // is why the setting does not stop it.
    Login& com02 = mostra<Login>();
    tocca(com02.passw);
    tastiera& k = forms::schermo<tastiera>();
    ASSERT_TRUE(k.isVisible());
    EXPECT_EQ(k.pos(), QPoint(forms::twips(70), forms::twips(9000 - tastiera::altezza)))
        << "along the bottom of the display";
    EXPECT_EQ(k.height() + k.y(), forms::twips(9000));
    scrivi(k, {"p", "4"});
    EXPECT_EQ(com02.passw->text(), "p4");
    EXPECT_EQ(com02.passw->displayText(), "**");
}

// Key sequences of the full keyboard and the text they type.
TEST_F(Tastiere, TheModifiersGiveTheirLayouts) {
    struct Caso {
        const char* cosa;
        QList<int> tasti; // indices; 29 "a", 17 "e", 1 "1", 2 "2", 6 "6"
        QString atteso;
    };
    // Lock and shift are separate states, but the last key pressed decides the layout: lock, "a",
    // shift, shift, "a" gives "Aa", as releasing shift returns to small letters with lock still
    // on. Leaving alt goes back to the plain layout even if shift was on before it. Index 0 types
    // "|" when shifted.
    const QList<Caso> casi = {
        {"shift stays until pressed again", {29, shift, 29, 29}, "aAA"},
        {"shift, then off again", {shift, 29, shiftDestro, 29}, "Aa"},
        {"shifted digits", {shift, 1, 2, 6, 0}, "!\"&|"},
        {"lock gives capitals", {lock, 29, 17}, "AE"},
        {"shift off brings back small letters under lock", {lock, 29, shift, shift, 29}, "Aa"},
        {"alt characters", {alt, 17, 25, 26, 38, 39}, "€[]@#"},
        {"alt off gives the plain layout", {alt, 17, altDestro, 17, 25}, "€eè"},
        {"alt off under shift gives the plain layout", {shift, alt, alt, 29, 1}, "a1"},
        {"space and ctrl", {29, spazio, ctrl, 29}, "a a"},
        {"a character in braces types itself", {alt, shift, 1}, "!"},
    };
    ElencoClienti& cli03 = mostra<ElencoClienti>();
    for (const Caso& caso : casi) {
        cli03.ricw->clear();
        scaricaTastiere(); // each sequence starts from the layout of a fresh load
        tocca(cli03.ricw);
        // Pressed by index, since a key's caption changes with the layout and a modifier has none
        // to search for.
        premi(forms::schermo<tastiera>(), caso.tasti);
        EXPECT_EQ(cli03.ricw->text(), caso.atteso) << caso.cosa;
    }
}

TEST_F(Tastiere, ALitModifierShowsItAndTheLayoutSurvivesAnotherAttachment) {
    ElencoClienti& cli03 = mostra<ElencoClienti>();
    tocca(cli03.ricw);
    tastiera& k = forms::schermo<tastiera>();
    // Shift pressed twice is off again and takes the capitals with it, while lock stays on:
    // lockAttivo() alone does not tell the case of the letters.
    premi(k, {lock, shift, shift});
    EXPECT_TRUE(k.lockAttivo());
    EXPECT_FALSE(k.shiftAttivo());
    EXPECT_EQ(k.tasto[lock].backColor(), acceso) << "lock stays lit";
    EXPECT_EQ(k.tasto[shift].backColor(), spento);
    EXPECT_EQ(k.caption(29), "a");
    premi(k, {alt});
    EXPECT_EQ(k.tasto[alt].backColor(), acceso);
    EXPECT_EQ(k.tasto[altDestro].backColor(), acceso);
    EXPECT_EQ(k.caption(0), "Esc");
    EXPECT_EQ(k.caption(12), "F12");

    tocca(cli03.indw);
    EXPECT_TRUE(k.altAttivo()) << "the same keyboard, its state kept";
    // k must not be used after this. The next touch loads another keyboard, fetched below as
    // nuova, with no modifier on.
    k.unload();
    tocca(cli03.indw);
    tastiera& nuova = forms::schermo<tastiera>();
    EXPECT_FALSE(nuova.altAttivo() || nuova.lockAttivo() || nuova.shiftAttivo());
    EXPECT_EQ(nuova.caption(0), "\\");
}

TEST_F(Tastiere, SpecialKeysActOnTheBoxAsIfTyped) {
    ElencoClienti& cli03 = mostra<ElencoClienti>();
    tocca(cli03.ricw);
    tastiera& k = forms::schermo<tastiera>();
    scrivi(k, {"a", "b", "c"});
    EXPECT_EQ(QApplication::focusWidget(), cli03.ricw) << "the keyboard leaves the focus";

    // With the cursor before "a", "canc" still removes the "c" at the end and leaves the cursor at
    // 2; the arrow keys then take it to 1 and back to 2.
    cli03.ricw->setCursorPosition(0);
    premi(k, {canc});
    EXPECT_EQ(cli03.ricw->text(), "ab") << "canc deletes the last character";
    premi(k, {sx});
    EXPECT_EQ(cli03.ricw->cursorPosition(), 1);
    premi(k, {dx});
    EXPECT_EQ(cli03.ricw->cursorPosition(), 2);

    // Empties the record without detaching it: the handlers point at this member, whose address
    // stays the same.
    cli03.tastiRicw = {};
    // Once alt is on, keys 1 and 12 are F1 and F12, and F12 is vbKeyF1 + 11. Alt itself sends
    // nothing to the box, and of these keys only Enter also raises a KeyPress, 13.
    premi(k, {invio, su, giu, alt, 1, 12});
    EXPECT_EQ(cli03.tastiRicw.codici,
              (QList<int>{forms::vbKeyReturn, forms::vbKeyUp, forms::vbKeyDown, forms::vbKeyF1,
                          forms::vbKeyF1 + 11}));
    EXPECT_EQ(cli03.tastiRicw.caratteri, QList<int>{13});
    EXPECT_EQ(cli03.ricw->text(), "ab") << "no key typed its caption";

    // Alt is still on from the sequence above; without it key 0 would type "\". ESCI is the
    // screen's cancel button, so its click handler raises uscite to 1.
    premi(k, {0}); // Esc presses the screen's cancel key
    EXPECT_EQ(cli03.uscite, 1);

    // The first key switches alt off, so that tab is pressed in the plain layout.
    premi(k, {alt, tab});
    EXPECT_EQ(QApplication::focusWidget(), cli03.indw) << "tab moved on to the next box";

    tocca(cli03.codw);
    tastieraNum& n = forms::schermo<tastieraNum>();
    scrivi(n, {"3", "4"});
    premi(n, {cancNum, invioNum});
    EXPECT_EQ(cli03.codw->text(), "3");
    // Only "canc" (8) and Enter (13) raise KeyPress: the "3" and "4" typed before them reached the
    // text without one.
    EXPECT_EQ(cli03.tastiCodw.caratteri, (QList<int>{8, 13}));
}

TEST_F(Tastiere, AnEnterThatClosesTheOwnerLeavesTheFocusAndTheKeyboardsGo) {
    ElencoClienti& cli03 = mostra<ElencoClienti>();
    ElencoOfferte& off01 = forms::schermo<ElencoOfferte>();
    off01.show();
    // Two touches, so that both keyboards are loaded. The second must be on indw, the box whose
    // Enter closes the screen.
    tocca(cli03.pivaw);
    tocca(cli03.indw);
    // A QPointer, because the keyboard may be destroyed by its own key press; it then reads as
    // null where a reference would dangle.
    QPointer<tastiera> k(&forms::schermo<tastiera>());
    scrivi(*k, {"z"});
    // The click is still running while Enter reaches indw, the screen unloads and its Form_Unload
    // unloads this very keyboard, which has to survive until the click returns.
    premi(*k, {invio});
    EXPECT_FALSE(forms::formCaricato<ElencoClienti>());
    EXPECT_FALSE(forms::formCaricato<tastiera>()) << "a screen's unload unloads both keyboards";
    EXPECT_FALSE(forms::formCaricato<tastieraNum>());
    EXPECT_FALSE(k && k->chiamanteCaricato());
}

TEST_F(Tastiere, TheLoginUnloadsOnlyTheFullKeyboardAndKeyboardsKeepNoProgramAlive) {
    Login& com02 = mostra<Login>();
    tocca(com02.passw);
    // Attached by hand only to have a keypad loaded; no key is pressed on it.
    agganciaTastieraNum(12, 0, 0, &com02);
    forms::schermo<tastieraNum>().show();
    // Has to listen before the login unloads, as the signal is raised during that unload.
    QSignalSpy fine(&forms::Registry::get(), &forms::Registry::programEnding);
    // This screen's Form_Unload calls scaricaTastiera(), the full keyboard alone, where the other
    // screens call scaricaTastiere().
    com02.unload();
    EXPECT_FALSE(forms::formCaricato<tastiera>());
    EXPECT_TRUE(forms::formCaricato<tastieraNum>());
    EXPECT_EQ(fine.count(), 1) << "the program ends with the keypad still loaded";
}

} // namespace
} // namespace orvella::prova
