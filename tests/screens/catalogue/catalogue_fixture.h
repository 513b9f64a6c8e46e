#pragma once
// The catalogue's list and detail screens on a demo installation (the shell's
// fixture), opened over the archives menu as the operator does, with helpers
// to type into their boxes and read their grids.

#include "platform/forms/forms.h"
#include "screens/shared/list_screen.h"
#include "screens/shell/archives_menu.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/screens_fixture.h"
#include "support/modal_helper.h"

#include <QTest>

namespace orvella::test {

class CatalogoTest : public SchermiTest {
protected:
    // The archives menu of operator `codice` (1 the supervisor: every right).
    mainA& menu(int codice = 1) {
        comeOperatore(codice, codice == 1 ? "SUPERVISORE" : "OPERATORE");
        forms::schermo<main>().show();
        mainA& m = forms::schermo<mainA>();
        m.show();
        return m;
    }

    // An operator with only the rights named (1) and every other right 0.
    void operatoreCon(int codice, const QStringList& diritti) {
        db_->exec("INSERT INTO commessi (codcommesso, dsccommesso) VALUES (?, 'PROVA')", {codice});
        for (const QString& d : diritti)
            db_->exec(QStringLiteral("UPDATE commessi SET \"%1\" = 1 WHERE codcommesso = ?")
                          .arg(d)
                          .toStdString(),
                      {codice});
    }

    // The key column (grid column 1) of the rows the grid shows.
    static QStringList chiavi(const SchermoElenco& elenco) {
        QStringList k;
        for (int r = 1; r < elenco.flex1->rows(); ++r)
            k << elenco.flex1->textMatrix(r, 1);
        return k;
    }

    static QStringList riga(const SchermoElenco& elenco, int r) {
        QStringList celle;
        for (int c = 1; c < elenco.flex1->cols(); ++c)
            celle << elenco.flex1->textMatrix(r, c);
        return celle;
    }

    // Presses a key whose dialogs `dialoghi` answers, and returns what they said.
    static QStringList premi(forms::MyCommandButton* tasto, testing::ModalHelper& dialoghi) {
        tasto->click();
        dialoghi.verify();
        QStringList testi;
        for (const testing::DialogSeen& d : dialoghi.seen())
            testi << d.texts.value(0);
        return testi;
    }
    static QStringList premi(forms::MyCommandButton* tasto, const QStringList& risposte) {
        testing::ModalHelper dialoghi;
        for (const QString& r : risposte)
            dialoghi.press(r);
        return premi(tasto, dialoghi);
    }

    // Types `testo` into a box key by key, as the operator would.
    static void digita(QWidget* box, const QString& testo) {
        box->setFocus();
        QTest::keyClicks(box, testo);
    }
};

} // namespace orvella::test
