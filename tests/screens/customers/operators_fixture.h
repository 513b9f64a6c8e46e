#pragma once
// The operator list ope01 and the operator screen ope02 on a demo
// installation (the supervisor 1 and the cashier 2), opened over the archives
// menu as the operator does, with helpers to tick boxes and read rows back.

#include "core/records/operator_rights.h"
#include "platform/forms/forms.h"
#include "screens/catalogue/catalogue_fixture.h"
#include "screens/customers/operator_detail_screen.h"
#include "screens/customers/operator_list_screen.h"
#include "support/operator_rows.h"

namespace orvella::test {

class OperatoriTest : public CatalogoTest {
protected:
    ope01& lista(int operatore = 1) {
        mainA& m = menu(operatore);
        m.operatori->click();
        EXPECT_TRUE(forms::formCaricato<ope01>());
        return forms::schermo<ope01>();
    }

    // NUOVO, or VEDI on the grid row `riga`: the operator screen over the list.
    static ope02& nuovo(ope01& l) {
        premi(l.tasto("Command1"), QStringList());
        return forms::schermo<ope02>();
    }
    static ope02& vedi(ope01& l, int riga) {
        l.flex1->onClick(riga);
        premi(l.tasto("Command3"), QStringList());
        return forms::schermo<ope02>();
    }

    static forms::CheckBox* box(ope02& d, const char* colonna) {
        forms::CheckBox* b = d.casellaDi(QString::fromUtf8(colonna));
        EXPECT_NE(b, nullptr) << colonna;
        return b;
    }
    static bool spuntata(ope02& d, const char* colonna) { return box(d, colonna)->value() == 1; }
    // A touch on the box.
    static void tocca(ope02& d, const char* colonna) { box(d, colonna)->click(); }
    static bool schedaMostrata(ope02& d, records::SchedaDiritti s) {
        return d.tab1->isTabVisible(int(s));
    }

    QString dirittiSalvati(int codice) { return test::dirittiSalvati(*db_, codice); }
    void impostaDiritti(int codice, int valore) { test::impostaDiritti(*db_, codice, valore); }
};

} // namespace orvella::test
