#pragma once
// The settings and general-data screens on the demo installation, opened as
// the operator opens them: the home screen, ARCHIVI DI BASE, then SOCIETA' or
// DATI GENERALI of the archives menu.

#include "screens/settings/general_data_screen.h"
#include "screens/settings/till_settings_screen.h"
#include "screens/shared/keyboard.h"
#include "screens/shell/archives_menu.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/screens_fixture.h"

namespace orvella::test {

class SchermiImpostazioni : public SchermiTest {
protected:
    // The archives menu over the home screen, for operator `operatore`.
    static mainA& menu(int operatore, const char* nome) {
        comeOperatore(operatore, nome);
        forms::schermo<main>().show();
        mainA& m = forms::schermo<mainA>();
        m.show();
        return m;
    }
    static ute01& apriImpostazioni(int operatore = 1, const char* nome = "SUPERVISORE") {
        menu(operatore, nome).societa->click();
        return forms::schermo<ute01>();
    }
    static info01& apriDatiGenerali(int operatore = 1, const char* nome = "SUPERVISORE") {
        menu(operatore, nome).ristampa->click();
        return forms::schermo<info01>();
    }

    // Presses `tasto`, answering each dialog that follows with the next of
    // `risposte`; what the dialogs said.
    static QStringList premi(forms::MyCommandButton* tasto, const QStringList& risposte = {}) {
        testing::ModalHelper dialoghi;
        for (const QString& r : risposte)
            dialoghi.press(r);
        tasto->click();
        dialoghi.verify();
        QStringList testi;
        for (const testing::DialogSeen& d : dialoghi.seen())
            testi << d.texts.value(0);
        return testi;
    }

    // A box and the keyboard slot its touch opens.
    struct CasellaTastiera {
        forms::TextBox* casella;
        bool numerica;
        int slot;
    };
    // Each box opens its keyboard on its slot when the keyboards are on,
    // nothing when they are off.
    static void controllaTastiere(const std::vector<CasellaTastiera>& caselle) {
        for (bool accese : {false, true}) {
            records::ImpostazioniCassa.tastVirt = accese;
            for (const CasellaTastiera& c : caselle) {
                SCOPED_TRACE(c.casella->objectName().toStdString());
                c.casella->onClick();
                EXPECT_EQ(c.numerica ? forms::formCaricato<tastieraNum>()
                                     : forms::formCaricato<tastiera>(),
                          accese);
                if (accese) {
                    EXPECT_EQ((c.numerica
                                   ? records::AggancioTastiera.flagTastieraNum
                                   : records::AggancioTastiera.flagTastiera)[std::size_t(c.slot)],
                              "S");
                }
            }
        }
    }

    // Lets the screens unloaded meanwhile go.
    static void lasciaAndare() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace orvella::test
