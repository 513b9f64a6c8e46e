#pragma once
// Stand-ins for screens of the keyboards' slot tables, named and laid out as
// the tables name them, with the boxes attaching the keyboards as every
// screen does; and a fixture that leaves nothing loaded behind a test.

#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "screens/shared/keyboard.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace orvella::prova {

// What reached a box through its key events.
struct Tasti {
    QList<int> codici;    // KeyDown
    QList<int> caratteri; // KeyPress
    void ascolta(forms::Control& c) {
        c.onKeyDown = [this](int& KeyCode, int) {
            codici.append(KeyCode);
        };
        c.onKeyPress = [this](int& KeyAscii) {
            caratteri.append(KeyAscii);
        };
    }
};

// The customer list cli03: full keyboard slots 10 (ricw) and 11 (indw),
// keypad slots 11 (pivaw) and 12 (codw); a notes box of several lines as
// slot 23 of the full keyboard would have; ESCI is its cancel key. Enter in
// indw closes the screen.
class ElencoClienti : public forms::Form {
public:
    ElencoClienti() : Form(QStringLiteral("cli03"), 11910, 8520) {
        ricw = new forms::TextBox(this, "ricw", {300, 300, 4000, 450});
        indw = new forms::TextBox(this, "indw", {300, 900, 4000, 450});
        pivaw = new forms::TextBox(this, "pivaw", {5000, 300, 3000, 450});
        codw = new forms::TextBox(this, "codw", {5000, 900, 3000, 450});
        esci = new forms::CommandButton(this, "esci", {9000, 300, 1500, 600});
        esci->setCaption("ESCI");
        esci->setCancel(true);
        esci->onClick = [this] {
            ++uscite;
        };
        ricw->onClick = [this] {
            apriTastiera(10, this);
        };
        indw->onClick = [this] {
            apriTastiera(11, this);
        };
        pivaw->onClick = [this] {
            apriTastieraNum(11, this);
        };
        codw->onClick = [this] {
            apriTastieraNum(12, this);
        };
        tastiRicw.ascolta(*ricw);
        tastiCodw.ascolta(*codw);
        indw->onKeyPress = [this](int& KeyAscii) {
            if (KeyAscii == 13)
                unload();
        };
    }
    forms::TextBox* ricw;
    forms::TextBox* indw;
    forms::TextBox* pivaw;
    forms::TextBox* codw;
    forms::CommandButton* esci;
    Tasti tastiRicw, tastiCodw;
    int uscite = 0;

protected:
    void Form_Unload(bool&) override { scaricaTastiere(); }
};

// The offer list off01: full keyboard slot 12 (ricw), the same number as
// cli03.codw on the keypad.
class ElencoOfferte : public forms::Form {
public:
    ElencoOfferte() : Form(QStringLiteral("off01"), 11910, 8520) {
        ricw = new forms::TextBox(this, "ricw", {300, 300, 4000, 450});
        ricw->onClick = [this] {
            apriTastiera(12, this);
        };
    }
    forms::TextBox* ricw;

protected:
    void Form_Unload(bool&) override { scaricaTastiere(); }
};

// The settings screen ute01 with its notes box of several lines (slot 23).
class Impostazioni : public forms::Form {
public:
    Impostazioni() : Form(QStringLiteral("ute01"), 11910, 8520) {
        notew = new forms::MultiLineTextBox(this, "notew", {300, 300, 6000, 1500});
        notew->onClick = [this] {
            apriTastiera(23, this);
        };
    }
    forms::MultiLineTextBox* notew;

protected:
    void Form_Unload(bool&) override { scaricaTastiere(); }
};

// The login screen com02's password box (slot 1), as the login attaches it.
class Login : public forms::Form {
public:
    Login() : Form(QStringLiteral("com02"), 11910, 8520) {
        passw = new forms::TextBox(this, "passw", {2160, 1320, 5000, 615});
        passw->setPasswordChar(u'*');
        passw->onClick = [this] {
            apriTastieraPassword(this);
        };
    }
    forms::TextBox* passw;

protected:
    void Form_Unload(bool&) override { scaricaTastiera(); }
};

class Tastiere : public ::testing::Test {
protected:
    void SetUp() override { records::ImpostazioniCassa.tastVirt = true; }
    void TearDown() override {
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        records::azzeraRecord();
    }

    template <class S> static S& mostra() {
        S& s = forms::schermo<S>();
        s.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
        return s;
    }
    // A touch on a box (a box of several lines takes it on its viewport).
    static void tocca(QWidget* casella) {
        if (auto* righe = qobject_cast<QAbstractScrollArea*>(casella))
            casella = righe->viewport();
        QTest::mouseClick(casella, Qt::LeftButton);
    }

    // Presses the keys of the keyboard whose captions are given, in order.
    static void scrivi(TastieraSuSchermo& k, const QStringList& captions) {
        for (const QString& c : captions) {
            const QList<int> indici = k.tasto.indices();
            const auto i = std::find_if(indici.begin(), indici.end(),
                                        [&](int i) { return k.caption(i) == c; });
            ASSERT_NE(i, indici.end()) << "no key " << c.toStdString();
            k.tasto[*i].click();
        }
    }
    // Presses the keys of these indices, in order.
    static void premi(TastieraSuSchermo& k, const QList<int>& indici) {
        for (int i : indici)
            k.tasto[i].click();
    }
};

} // namespace orvella::prova
