#pragma once
// Receipt control on the real sales screen: the screen on its functions
// panel, the supervisor's answers in the authorisation dialog, a click on a
// row of the receipt grid, and reads of the journal and of the operators'
// counters.

#include "sales/road/road_fixture.h"
#include "support/supervisor_answers.h"

#include <QHeaderView>
#include <QTest>

namespace orvella::test {

using testing::ModalHelper;

class Controllo : public Strada {
protected:
    // The sales screen on its functions panel, where the receipt keys are.
    ven02c& funzioni() {
        ven02c& s = apri();
        s.mostraFunzioni();
        return s;
    }

    // A click with the pointer on row `riga` of the grid: 0 is the heading
    // row, a row past the last one is the empty space below the lines.
    static void clicRiga(ven02c& s, int riga) {
        forms::FlexGrid& g = *s.flex1;
        if (riga == 0) {
            QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (riga < g.rows()) {
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                              g.visualItemRect(g.item(riga - 1, 1)).center());
        } else {
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                              QPoint(5, g.viewport()->height() - 2));
        }
    }

    // The descriptions of a receipt's lines, in bns order; the bns must run
    // 1..n.
    std::vector<QString> descrizioni(int bnumer) {
        std::vector<QString> testi;
        int bns = 0;
        for (const Riga& r : leggiRighe(*database(), "bnumer = ?", {bnumer})) {
            EXPECT_EQ(r.at("bns").intero(), ++bns) << "lines numbered without gaps";
            testi.push_back(r.at("descrizione").testo());
        }
        return testi;
    }

    // tot_scontrini and tot_scontrini_annullati of an operator.
    using Contatori = std::pair<std::int64_t, std::int64_t>;
    Contatori contatori(int codcommesso) {
        db::Query q(*database(),
                    "SELECT tot_scontrini, tot_scontrini_annullati FROM commessi"
                    " WHERE codcommesso = ?",
                    {codcommesso});
        EXPECT_TRUE(q.next());
        return {q.valore(0).intero(), q.valore(1).intero()};
    }

    // Presses `tasto`, which shows one message and nothing else; answers it
    // OK and gives its text.
    static QString messaggio(forms::MyCommandButton* tasto) {
        ModalHelper dialoghi;
        dialoghi.press("OK");
        tasto->click();
        return testo(dialoghi, 0);
    }

    // The one text of the dialog at `i` (empty when there was none).
    static QString testo(const ModalHelper& dialoghi, int i) {
        return dialoghi.seen().value(i).texts.value(0);
    }
};

} // namespace orvella::test
