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
