// The sales rights: what leggiPermessi reads from commessi (fail closed), and
// the supervisor check through the real authorisation dialog: no dialog with
// the right, a refused and a granted authorisation without it, one press per
// authorisation; on the screen's keys.

#include "sales/sales_rights.h"
#include "sales_fixture.h"
#include "screens/shared/authorization_dialog.h"
#include "support/supervisor_answers.h"

namespace orvella::test {
namespace {

using sales::Permesso;
using testing::ModalHelper;

// Checks the rights at three levels: the flags read from commessi, the verificaPermesso call that
// decides with them, and the keys of an open screen that depend on its answer. The supervisor's
// answers are queued on a ModalHelper before the call or click that needs them, and are used up in
// that order. A helper with nothing queued states the opposite, that no dialog may appear. The
// number of dialogs seen then shows whether an earlier authorisation was wrongly reused.
class Diritti : public SalesTest {
protected:
    // The rights that have a column. The slots 2 and 10 of Permessi belong to none of them, which
    // is why they are checked apart below.
    static constexpr Permesso tutti[] = {
        Permesso::scontoArticoli,    Permesso::scontoTotale, Permesso::prelievo,
        Permesso::versamento,        Permesso::fondoCassa,   Permesso::annullaScontrino,
        Permesso::sospendiScontrino, Permesso::apriCassetto, Permesso::articoli,
        Permesso::clienti,           Permesso::cancellaRiga, Permesso::ristampaScontrino,
        Permesso::visualizzaTotali,  Permesso::storno,       Permesso::resoMerce};
};

TEST_F(Diritti, EachSlotReadsItsColumnAndOnlyTheTextOneAllows) {
    // A value allows when it reads as exactly 1, be it integer, text or real. NULL, empty text,
    // other text and near values such as 1.5, 2 or -1 all refuse.
    const struct {
        db::Valore valore;
        bool consente;
    } valori[] = {{1, true},   {"1", true}, {1.0, true},  {0, false},   {2, false},
                  {"", false}, {{}, false}, {"x", false}, {1.5, false}, {-1, false}};
    // The new row names no right at all, so columns not yet tested must read as refused too.
    database()->exec("INSERT INTO commessi (codcommesso, dsccommesso) VALUES (9, 'PROVA')");
    for (const Permesso p : tutti) {
        const std::string colonna = sales::colonnaPermesso(p);
        for (const auto& v : valori) {
            SCOPED_TRACE(colonna + " = " + v.valore.testoUtf8());
            // A column name cannot be a bound parameter, so it is built into the statement, while
            // the value is bound and keeps its own type.
            database()->exec("UPDATE commessi SET \"" + colonna + "\" = ? WHERE codcommesso = 9",
                             {v.valore});
            const sales::Permessi letti = sales::leggiPermessi(*database(), 9);
            // All the slots are compared, not just the one set, so a column read into the wrong
            // slot fails twice: once where it is missing and once where it turns up.
            for (const Permesso altro : tutti)
                EXPECT_EQ(letti[static_cast<std::size_t>(altro)], altro == p && v.consente)
                    << sales::colonnaPermesso(altro);
        }
        database()->exec("UPDATE commessi SET \"" + colonna + "\" = 0 WHERE codcommesso = 9");
    }
}

TEST_F(Diritti, NoRowNoRightsAndTheSupervisorHoldsThemAll) {
    const sales::Permessi nessuno = sales::leggiPermessi(*database(), 77);
    EXPECT_EQ(std::count(nessuno.begin(), nessuno.end(), true), 0);
    const sales::Permessi supervisore = sales::leggiPermessi(*database(), 1);
    for (const Permesso p : tutti)
        EXPECT_TRUE(supervisore[static_cast<std::size_t>(p)]) << sales::colonnaPermesso(p);
    // Not even the supervisor gets a slot without a right behind it.
    for (const int libero : {2, 10})
        EXPECT_FALSE(supervisore[static_cast<std::size_t>(libero)]) << "slot " << libero;
}

TEST_F(Diritti, WithTheRightNoDialogWithoutItTheSupervisorDecidesEachPress) {
    sales::Permessi permessi{};
    permessi[static_cast<std::size_t>(Permesso::clienti)] = true;
    {
        ModalHelper nessunDialogo; // asserts that no dialog appears
        EXPECT_TRUE(verificaPermesso(permessi, Permesso::clienti, nullptr));
    }
    ModalHelper dialoghi;
    // Three answers for three calls: refuse, grant, refuse. If the grant were remembered, the
    // third call would return true and leave its answer unused.
    rifiuta(dialoghi);
    concedi(dialoghi);
    rifiuta(dialoghi);
    records::OperatoreCorrente.autorizzato = true; // an earlier grant does not count
    EXPECT_FALSE(verificaPermesso(permessi, Permesso::annullaScontrino, nullptr));
    EXPECT_TRUE(verificaPermesso(permessi, Permesso::annullaScontrino, nullptr));
    EXPECT_FALSE(verificaPermesso(permessi, Permesso::annullaScontrino, nullptr))
        << "one authorisation, one press";
    EXPECT_EQ(dialoghi.seen().size(), 3);
}

TEST_F(Diritti, VisualizzaTotaliAsksTheSupervisorOfTheCashier) {
    ven02c& s = apri(); // the demo cashier: no visualizza_totali
    s.mostraFunzioni();
    ModalHelper dialoghi;
    rifiuta(dialoghi);
    s.totale->click();
    EXPECT_EQ(dialoghi.seen().size(), 1);
    EXPECT_FALSE(s.totax->isVisible()) << "refused";
    // After a refusal the function panel stays as it was, so the same key can be pressed again at
    // once.
    EXPECT_TRUE(s.funzioni2->isVisible());
    concedi(dialoghi);
    s.totale->click();
    EXPECT_TRUE(s.totax->isVisible()) << "granted";
    // While the totals are open the panel beneath them is disabled.
    EXPECT_FALSE(s.funzioni2->isEnabled());
}

TEST_F(Diritti, TheCashiersOwnRightsOpenTheirFramesWithoutAsking) {
    ven02c& s = apri();
    s.mostraFunzioni();
    ModalHelper nessunDialogo;
    s.cliente->click();
    EXPECT_TRUE(s.Frame3->isVisible());
    s.Command6->click();
    EXPECT_FALSE(s.Frame3->isVisible());
    s.articolo->click();
    EXPECT_TRUE(s.visualizza->isVisible());
    s.Command4->click();
    EXPECT_FALSE(s.visualizza->isVisible());
}

TEST_F(Diritti, AnOperatorWithoutARowIsAskedAtEveryProtectedKey) {
    // The session changes before the screen opens, so the screen works from the start for a code
    // that has no row in commessi.
    sessione(installazione_->dirCassa(), 77, QStringLiteral("SCONOSCIUTO"));
    ven02c& s = apri();
    s.mostraFunzioni();
    ModalHelper dialoghi;
    for (int i = 0; i < 4; ++i)
        rifiuta(dialoghi);
    s.cliente->click();
    s.articolo->click();
    s.forza->click();
    s.totale->click();
    // One dialog for each of the four keys. This count is also the check on forza, which has no
    // frame among those tested below.
    EXPECT_EQ(dialoghi.seen().size(), 4);
    EXPECT_FALSE(s.Frame3->isVisible());
    EXPECT_FALSE(s.visualizza->isVisible());
    EXPECT_FALSE(s.totax->isVisible());
}

} // namespace
} // namespace orvella::test
