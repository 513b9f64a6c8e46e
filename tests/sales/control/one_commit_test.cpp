// Each change of a receipt is one commit: when the database refuses a later
// step of an annulment, a suspension, a recall or a line deletion, the
// operator is told and the journal holds the receipt as it was before the key.

#include "control_fixture.h"

namespace orvella::test {
namespace {

class UnCommit : public Controllo {};

TEST_F(UnCommit, ARefusedStepLeavesTheWholeReceiptAsItWas) {
    const struct {
        const char* caso;
        bool sospendiPrima; // the receipt suspended before the trigger is made
        const char* trigger;
        const char* domanda; // the answer to the question before the refusal; nullptr none
        std::function<void(ven02c&)> premi;
        const char* bflag1;
        const char* bflag2;
    } casi[] = {
        {"the annulment's counters refused", false,
         "CREATE TRIGGER rifiuta BEFORE UPDATE ON commessi"
         " BEGIN SELECT RAISE(ABORT, 'rifiutato'); END",
         "Yes", [](ven02c& s) { s.annSco->click(); }, "", ""},
        {"the suspension of the last line refused", false,
         "CREATE TRIGGER rifiuta BEFORE UPDATE OF bflag2 ON movimenti WHEN old.bns = 3"
         " BEGIN SELECT RAISE(ABORT, 'rifiutato'); END",
         nullptr, [](ven02c& s) { s.sosSco->click(); }, "", ""},
        {"the recall's open state refused", true,
         "CREATE TRIGGER rifiuta BEFORE UPDATE ON utenti WHEN new.statoscontrino = 'A'"
         " BEGIN SELECT RAISE(ABORT, 'rifiutato'); END",
         nullptr, [](ven02c& s) { s.sosSco->click(); }, "", "S"},
        {"the renumbering after a deletion refused", false,
         "CREATE TRIGGER rifiuta BEFORE UPDATE OF bns ON movimenti"
         " BEGIN SELECT RAISE(ABORT, 'rifiutato'); END",
         "Yes", [](ven02c& s) { clicRiga(s, 1); }, "", ""},
    };
    sessione(installazione_->dirCassa(), 1, QStringLiteral("SUPERVISORE")); // every right
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = funzioni();
        for (int n = 1; n <= 3; ++n)
            scrivi(s, articolo(n));
        if (c.sospendiPrima)
            s.sosSco->click();
        database()->exec(c.trigger);
        {
            ModalHelper dialoghi;
            if (c.domanda)
                dialoghi.press(c.domanda);
            dialoghi.press("OK");
            c.premi(s);
            dialoghi.verify();
            EXPECT_TRUE(testo(dialoghi, int(dialoghi.seen().size()) - 1)
                            .startsWith("ATTENZIONE!!! Errore nell'archivio"));
        }
        database()->exec("DROP TRIGGER rifiuta");
        EXPECT_EQ(descrizioni(1), (std::vector<QString>{"RIGA 1", "RIGA 2", "RIGA 3"}));
        for (const Riga& r : leggiRighe(*database())) {
            EXPECT_EQ(r.at("bflag1").testo(), c.bflag1);
            EXPECT_EQ(r.at("bflag2").testo(), c.bflag2);
            EXPECT_EQ(r.at("bflag3").testo(), "P");
        }
        EXPECT_EQ(contatori(1), Contatori(0, 0));
        if (!c.sospendiPrima) {
            EXPECT_EQ(records::ScontrinoCorrente.bnumer, 1) << "the receipt stays on the screen";
            EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
            EXPECT_EQ(s.flex1->rows(), 4);
        }
        chiudi();
        database()->exec("DELETE FROM movimenti");
    }
}

} // namespace
} // namespace orvella::test
