// The rights of the receipt control and price keys on the real screen: an
// operator without them meets the supervisor dialog at each key; a refusal
// changes nothing, an authorisation lets that one press through; the recall
// and the last-receipt view need no right.

#include "control_fixture.h"

namespace orvella::test {
namespace {

class DirittiControllo : public Controllo {};

// Every key is pressed twice, each time on a fresh screen with one line: once refused, when its
// work must not be done, and once granted, when it must.
TEST_F(DirittiControllo, EachKeyWithoutItsRightAsksTheSupervisorForThatPress) {
    const struct {
        const char* tasto;
        const char* domanda; // the answer to the key's question once granted; nullptr none
        std::function<void(ven02c&)> premi;
        // The same check serves both passes: it must give true after a grant and false after a
        // refusal.
        std::function<bool(ven02c&)> fatto; // the key did its work
    } tasti[] = {
        {"ANNULLA SCONTRINO", "Yes", [](ven02c& s) { s.annSco->click(); },
         [this](ven02c&) {
             // The line is still in the journal whether the annulment went through or not, so the
             // first row can be read in both passes.
             return leggiRighe(*database()).at(0).at("bflag1").testo() == "A";
         }},
        {"SOSPENDI SCONTRINO", nullptr, [](ven02c& s) { s.sosSco->click(); },
         [this](ven02c& s) {
             // Three signs together: the screen's own flag, the latched key and the mark on the
             // line in the journal.
             return s.scontrinoSospeso && s.sosSco->isLatched() &&
                    leggiRighe(*database()).at(0).at("bflag2").testo() == "S";
         }},
        {"a click on a line of the grid", "Yes", [](ven02c& s) { clicRiga(s, 1); },
         [this](ven02c&) {
             return leggiRighe(*database()).empty();
         }},
        {"VISUALIZZA PREZZO", nullptr, [](ven02c& s) { s.articolo->click(); },
         [](ven02c& s) {
             return s.visualizza->isVisible();
         }},
    };
    sessione(installazione_->dirCassa(), 77, QStringLiteral("SENZA DIRITTI")); // no commessi row
    for (const auto& t : tasti) {
        for (const bool concesso : {false, true}) {
            SCOPED_TRACE(std::string(t.tasto) + (concesso ? ", granted" : ", refused"));
            ven02c& s = funzioni();
            // Annulment, suspension and the click on row 1 need a receipt with a line to act on.
            scrivi(s, articolo(1));
            {
                ModalHelper dialoghi;
                if (concesso)
                    concedi(dialoghi);
                else
                    rifiuta(dialoghi);
                // Queued after the supervisor's answer, because the key asks its own question only
                // once the press is authorised.
                if (concesso && t.domanda)
                    dialoghi.press(t.domanda);
                t.premi(s);
                // The supervisor dialog must be the first, before any question of the key.
                EXPECT_EQ(dialoghi.seen().value(0).name, "autorizza01");
                if (!concesso) {
                    EXPECT_EQ(dialoghi.seen().size(), 1) << "nothing asked after a refusal";
                }
            }
            EXPECT_EQ(t.fatto(s), concesso);
            // A latched key stands for a suspended receipt, so after a refusal it may not stay
            // down.
            EXPECT_FALSE(s.sosSco->isLatched() && !s.scontrinoSospeso) << "key released";
            chiudi();
            database()->exec("DELETE FROM movimenti");
        }
    }
}

// The same key suspends and recalls, but only suspending asks for the right. The third press
// suspends again and must ask again, which shows that the first grant was not remembered.
TEST_F(DirittiControllo, AReceiptSuspendedWithAuthorisationIsRecalledWithoutOne) {
    sessione(installazione_->dirCassa(), 77, QStringLiteral("SENZA DIRITTI"));
    ven02c& s = funzioni();
    scrivi(s, articolo(1));
    {
        ModalHelper dialoghi;
        concedi(dialoghi);
        s.sosSco->click();
    }
    ASSERT_TRUE(s.scontrinoSospeso);
    {
        ModalHelper nessunDialogo;
        s.sosSco->click();
    }
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A") << "recalled";
    ModalHelper dialoghi;
    // A refusal this time, so the receipt must stay open and unsuspended.
    rifiuta(dialoghi);
    s.sosSco->click();
    EXPECT_EQ(dialoghi.seen().size(), 1) << "one authorisation, one press";
    EXPECT_FALSE(s.scontrinoSospeso);
}

TEST_F(DirittiControllo, TheViewAndTheRepeatNeedNoRight) {
    sessione(installazione_->dirCassa(), 77, QStringLiteral("SENZA DIRITTI"));
    // A closed receipt, so that the view has something to show.
    inserisci(1, 1, "S");
    ven02c& s = funzioni();
    ModalHelper nessunDialogo;
    s.ultSco->click();
    EXPECT_TRUE(s.inCorso.vistaUltimo);
    s.ultSco->click();
    EXPECT_FALSE(s.inCorso.vistaUltimo);

    // The entry is typed on the sales panel and the repeat key is on the functions panel, hence
    // the change there and back.
    s.mostraHome();
    digita(s, QStringLiteral("8001234000141"));
    s.mostraFunzioni();
    s.ripUlt->click();
    // The entry and its repetition; the line of receipt 1 is not among them.
    EXPECT_EQ(righe().size(), 2u);
}

// What was sold before decides which right applies. With 2 sold, -1 or -2 is a void and needs
// storno; -3 goes beyond what was sold and is a return, which needs reso_merce, and so is -1 with
// nothing sold. Neither right stands in for the other, as the last case shows.
TEST_F(DirittiControllo, ANegativeQuantityIsAVoidOrAReturnEachWithItsRight) {
    const QString spaghetti = QStringLiteral("8001234000011"); // 0,99
    const struct {
        const char* caso;
        bool storno, reso;    // the cashier's rights
        const char* venduto;  // sold before ("" for nothing)
        const char* digitato; // the negative entry
        bool chiede;          // the supervisor is asked
    } casi[] = {
        {"a void without the right", false, false, "2X", "-1X", true},
        {"a void with the right", true, false, "2X", "-2X", false},
        {"more than sold is a return, not a void", true, false, "2X", "-3X", true},
        {"a return with the right", false, true, "", "-1X", false},
        {"a return with the right but a void without", false, true, "2X", "-1X", true},
    };
    for (const auto& c : casi) {
        for (const bool concesso : {false, true}) {
            SCOPED_TRACE(std::string(c.caso) + (concesso ? ", granted" : ", refused"));
            database()->exec("DELETE FROM movimenti");
            // Set before the screen opens and written anew in each pass, so no case inherits the
            // rights of the one before.
            database()->exec("UPDATE commessi SET storno = ?, reso_merce = ? WHERE codcommesso = 2",
                             {c.storno ? 1 : 0, c.reso ? 1 : 0});
            ven02c& s = apri();
            {
                ModalHelper nessunDialogo;
                // Tests the first character: an empty text means that nothing is sold beforehand.
                if (*c.venduto)
                    digita(s, QString::fromLatin1(c.venduto) + spaghetti);
            }
            const auto prima = righe().size();
            {
                ModalHelper dialoghi;
                if (c.chiede && concesso)
                    concedi(dialoghi);
                else if (c.chiede)
                    rifiuta(dialoghi);
                digita(s, QString::fromLatin1(c.digitato) + spaghetti);
                EXPECT_EQ(dialoghi.seen().size(), c.chiede ? 1 : 0);
            }
            // The line is written when no authorisation was needed or when it was given.
            const bool scritta = !c.chiede || concesso;
            // Stops on a wrong count, because the next check reads the last line.
            ASSERT_EQ(righe().size(), prima + (scritta ? 1 : 0));
            if (scritta) {
                EXPECT_LT(righe().back().at("quantita").reale(), 0);
            }
            // The box is emptied after a refusal too, so the refused entry does not run into the
            // next one.
            EXPECT_EQ(s.eanw->text(), "");
            chiudi();
            // Without a dialog the second pass would only repeat the first.
            if (!c.chiede)
                break; // nothing to grant or refuse
        }
    }
}

} // namespace
} // namespace orvella::test
