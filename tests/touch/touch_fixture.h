#pragma once
// The program on a real X server, driven by touches alone (support/touch.h):
// a demo installation in a temporary folder that is the till's "drive", the
// clock fixed, the program's records fresh; nothing is typed or clicked but
// through the on-screen keyboards and the screens' own controls, at the
// points the X server shows them.

#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/shared/keyboard.h"
#include "screens/shell/archives_menu.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/screens_fixture.h"
#include "support/modal_helper.h"
#include "support/touch.h"
#include "support/wait_until.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Texts in failure messages as texts.
inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << '"' << testo.toStdString() << '"';
}

namespace orvella::test {

class Tocchi : public SchermiTest {
protected:
    // The archives menu of the supervisor (every right), over the home
    // screen, as a login leaves them: the till's settings read (the
    // on-screen keyboards on).
    mainA& menu() {
        comeOperatore(1, "SUPERVISORE");
        forms::schermo<main>().show();
        mainA& m = forms::schermo<mainA>();
        m.show();
        return m;
    }

    // Touches the key `tasto` and returns the screen T it opens, loaded;
    // null when it did not open.
    template <class T> static T* apre(QWidget* tasto) {
        EXPECT_EQ(tocca(tasto), tasto) << tasto->objectName().toStdString() << " got no touch, "
                                       << ultimoToccato().toStdString() << " did";
        return forms::formCaricato<T>() ? &forms::schermo<T>() : nullptr;
    }
    template <class T> static T* apre(QWidget* schermo, const char* tasto) {
        QWidget* t = schermo->findChild<QWidget*>(QString::fromLatin1(tasto));
        EXPECT_TRUE(t) << "no key " << tasto;
        return t ? apre<T>(t) : nullptr;
    }

    // Empties a box with its keyboard's canc.
    static bool svuota(TastieraSuSchermo& k, QLineEdit* casella) {
        for (int i = casella->text().size(); i > 0 && !casella->text().isEmpty(); --i)
            if (!premi(k, QStringLiteral("canc")))
                return false;
        return casella->text().isEmpty();
    }

    // The two keyboards as they are now (a screen's unload unloads them, the
    // next box makes them anew).
    static tastiera& completa() { return forms::schermo<tastiera>(); }
    static tastieraNum& numerica() { return forms::schermo<tastieraNum>(); }

    // The keyboard is shown, on top where its keys are.
    static bool inCima(TastieraSuSchermo& k) {
        return k.isVisible() && inVista(&k.tasto[0]) && inVista(&k.tasto[k.tasto.ubound()]);
    }

    // The key of the keyboard whose caption is `caption` now; null for none.
    static forms::CommandButton* tastoDi(TastieraSuSchermo& k, const QString& caption) {
        for (int i = k.tasto.lbound(); i <= k.tasto.ubound(); ++i)
            if (k.tasto.exists(i) && k.caption(i) == caption)
                return &k.tasto[i];
        return nullptr;
    }

    // Touches the key of the keyboard whose caption is `caption` ("invio",
    // "canc", "7", "a"); false when the keyboard has none or the touch did
    // not reach it.
    static bool premi(TastieraSuSchermo& k, const QString& caption) {
        forms::CommandButton* t = tastoDi(k, caption);
        if (!t) {
            ADD_FAILURE() << "no key \"" << caption.toStdString() << "\" on "
                          << k.objectName().toStdString();
            return false;
        }
        const bool preso = tocca(t) == t;
        EXPECT_TRUE(preso) << "key \"" << caption.toStdString() << "\" got no touch, "
                           << ultimoToccato().toStdString() << " did";
        return preso;
    }

    // Types `testo` on the keyboard, one key a character; a character the
    // layout does not show with shift (on, then off again).
    static bool digita(TastieraSuSchermo& k, const QString& testo) {
        constexpr int shift = 41; // the full keyboard's left shift
        const auto premiShift = [&k] {
            const bool preso = tocca(&k.tasto[shift]) == &k.tasto[shift];
            EXPECT_TRUE(preso) << "shift got no touch, " << ultimoToccato().toStdString() << " did";
            return preso;
        };
        for (const QChar c : testo) {
            const bool conShift = !tastoDi(k, QString(c)) && k.tasto.exists(shift);
            if (conShift && !premiShift())
                return false;
            if (!premi(k, QString(c)))
                return false;
            if (conShift && !premiShift())
                return false;
        }
        return true;
    }

    // Chooses the item of a combo by touch: the combo, then the item in its
    // list.
    static bool scegli(QComboBox* combo, const QString& testo) {
        if (!toccaCasella(combo))
            return false;
        QAbstractItemView* elenco = combo->view();
        if (!attendiFinche([&] { return elenco->isVisible(); }))
            return false;
        const int riga = combo->findText(testo);
        if (riga < 0) {
            ADD_FAILURE() << "no item \"" << testo.toStdString() << "\" in "
                          << combo->objectName().toStdString();
            combo->hidePopup(); // the test goes on, with nothing chosen
            return false;
        }
        const QModelIndex indice = combo->model()->index(riga, combo->modelColumn());
        elenco->scrollTo(indice);
        const QRect r = elenco->visualRect(indice);
        tocca(elenco->viewport(), r.center());
        return attendiFinche([&] { return !elenco->isVisible(); }) && combo->currentIndex() == riga;
    }

    // Touches the control of the screen with this object name; true when the
    // press reached it.
    static bool toccaNome(QWidget* schermo, const char* nome) {
        QWidget* w = schermo->findChild<QWidget*>(QString::fromLatin1(nome));
        if (!w) {
            ADD_FAILURE() << "no control " << nome << " on " << schermo->objectName().toStdString();
            return false;
        }
        const bool preso = tocca(w) == w;
        EXPECT_TRUE(preso) << nome << " got no touch, " << ultimoToccato().toStdString() << " did";
        return preso;
    }

    // Touches a box (any control) as a person reaches one that a keyboard
    // hides: the screen first, where it shows, then the box. True when the
    // press reached the box.
    static bool toccaCasella(QWidget* casella) {
        if (!toccabile(casella))
            toccaLibero(casella->window());
        const bool preso = tocca(casella) == casella;
        EXPECT_TRUE(preso) << casella->objectName().toStdString() << " got no touch, "
                           << ultimoToccato().toStdString() << " did";
        return preso;
    }

    // Touches a box, whose keyboard K comes on top, and types `testo` on it.
    template <class K> static bool scrivi(QWidget* casella, const QString& testo) {
        if (!toccaCasella(casella))
            return false;
        K& k = forms::schermo<K>();
        EXPECT_TRUE(inCima(k)) << casella->objectName().toStdString() << ": "
                               << k.objectName().toStdString() << " is not on top";
        return inCima(k) && digita(k, testo);
    }

    // Touches the screen where it shows and nothing answers a touch: its
    // background, a frame, a caption. True when the press reached the screen.
    static bool toccaLibero(QWidget* schermo) {
        const auto inerte = [schermo](QWidget* w) {
            return !w || w == schermo || qobject_cast<QLabel*>(w) ||
                   (qobject_cast<QFrame*>(w) && !qobject_cast<QAbstractScrollArea*>(w)) ||
                   w->metaObject()->className() == QByteArrayLiteral("QWidget");
        };
        for (int y = 4; y < schermo->height(); y += 12)
            for (int x = 4; x < schermo->width(); x += 12) {
                const QPoint p(x, y);
                QWidget* sotto = schermo->childAt(p);
                if (inerte(sotto) && sotto == schermo->childAt(p + QPoint(6, 6)) &&
                    inVista(schermo, p)) {
                    QWidget* preso = tocca(schermo, p);
                    return preso && (preso == schermo || schermo->isAncestorOf(preso));
                }
            }
        ADD_FAILURE() << schermo->objectName().toStdString() << " shows nowhere";
        return false;
    }

    // Touches a key whose dialogs are answered by touch, one key each; what
    // the dialogs said (their first lines).
    static QStringList conRisposte(QWidget* tasto, const QStringList& risposte) {
        testing::ModalHelper dialoghi;
        for (const QString& r : risposte)
            dialoghi.then(toccaTasto(r));
        EXPECT_TRUE(toccaCasella(tasto));
        dialoghi.verify();
        QStringList testi;
        for (const testing::DialogSeen& d : dialoghi.seen())
            testi << d.texts.value(0);
        return testi;
    }

    // CONFERMA of a detail screen that saves and says so (after the
    // questions answered by `prima`): true when it said "Operazione eseguita
    // con successo".
    static bool salvato(QWidget* conferma, const QStringList& prima = {}) {
        const QStringList detto = conRisposte(conferma, prima + QStringList{QStringLiteral("OK")});
        const bool si = detto.value(prima.size()).startsWith(u"Operazione eseguita con successo");
        EXPECT_TRUE(si) << detto.join(" | ").toStdString();
        return si;
    }

    // A step for a ModalHelper: touches the dialog's key of this caption.
    static std::function<void(QWidget*)> toccaTasto(const QString& caption) {
        return [caption](QWidget* dialogo) {
            for (QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(dialogo) && b->text() == caption) {
                    tocca(b);
                    return;
                }
            ADD_FAILURE() << "no key \"" << caption.toStdString() << "\" on the dialog";
        };
    }
};

} // namespace orvella::test
