// ANNULLA SCONTRINO on the real screen: the refusal with no receipt open, the
// question, the flags on every line and the counters of the logged-in
// operator, the next receipt; a card attached posts no points.

#include "control_fixture.h"

namespace orvella::test {
namespace {

class Annulla : public Controllo {};

const QString domanda = QStringLiteral("Sei sicuro di voler annullare questo scontrino?");

TEST_F(Annulla, WithNoReceiptOpenItSaysSoAndAsksNothingElse) {
    ven02c& s = funzioni();
    EXPECT_EQ(messaggio(s.annSco), "Non esiste nessuno scontrino aperto...")
        << "and no authorisation asked";
}

TEST_F(Annulla, NoChangesNothingYesAnnulsEveryLineAndCountsForTheLoggedInOperator) {
    // A receipt left pending by the cashier, taken up by the supervisor.
    for (int bns = 1; bns <= 3; ++bns)
        inserisci(1, bns, "P", {}, {}, 4);
    sessione(installazione_->dirCassa(), 1, QStringLiteral("SUPERVISORE"));
    database()->exec("UPDATE commessi SET tot_scontrini = 7, tot_scontrini_annullati = NULL"
                     " WHERE codcommesso = 1");
    database()->exec("UPDATE offerte SET pezzi_app = 2");
    ven02c& s = funzioni();
    ASSERT_EQ(records::ScontrinoCorrente.statoscontrino, "A");

    ModalHelper dialoghi;
    dialoghi.press("No");
    s.annSco->click();
    EXPECT_EQ(testo(dialoghi, 0), domanda);
    EXPECT_EQ(dialoghi.seen().value(0).keys, (QStringList{"Yes", "No"}));
    for (const Riga& r : leggiRighe(*database())) {
        EXPECT_TRUE(r.at("bflag1").isNull());
        EXPECT_EQ(r.at("bflag3").testo(), "P");
    }
    EXPECT_EQ(contatori(1), Contatori(7, 0));
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 1);

    dialoghi.press("Yes");
    s.annSco->click();
    const auto righe = leggiRighe(*database());
    ASSERT_EQ(righe.size(), 3u) << "the annulled lines stay in the journal";
    for (const Riga& r : righe) {
        EXPECT_EQ(r.at("bflag1").testo(), "A");
        EXPECT_EQ(r.at("bflag3").testo(), "S");
        EXPECT_EQ(r.at("progressivo").intero(), 4) << "numbers kept";
    }
    EXPECT_EQ(contatori(1), Contatori(8, 1))
        << "the operator who annulled (an empty counter counts as 0)";
    EXPECT_EQ(contatori(2), Contatori(0, 0)) << "not the one who wrote the lines";
    // The next receipt: its own number and progressive, an empty screen.
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 2);
    EXPECT_EQ(records::ScontrinoCorrente.progressivo, 5);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    EXPECT_EQ(s.flex1->rows(), 1);
    EXPECT_TRUE(s.home->isVisible()) << "back to the home panel";
    EXPECT_EQ(database()->valore("SELECT sum(pezzi_app) FROM offerte").intero(), 0);
}

TEST_F(Annulla, AReceiptWithACardIsAnnulledWithoutPostingPoints) {
    const QString carta = QStringLiteral("0401000000012"); // ROSSI, 150 points
    ven02c& s = apri();
    {
        ModalHelper nessunDialogo;
        digita(s, QStringLiteral("8001234000141")); // VINO ROSSO 6,50
        digita(s, carta);
        digita(s, QStringLiteral("2X8001234000141"));
    }
    ASSERT_EQ(righe().size(), 2u) << "ROSSI has no discount: no line of its own";
    s.mostraFunzioni();
    ModalHelper dialoghi;
    concedi(dialoghi); // the cashier has no right to annul
    dialoghi.press("Yes");
    s.annSco->click();
    for (const Riga& r : leggiRighe(*database())) {
        EXPECT_EQ(r.at("tessera").testo(), carta);
        EXPECT_EQ(r.at("bflag1").testo(), "A");
    }
    EXPECT_EQ(
        database()->valore("SELECT puntisal FROM clienti WHERE tessera = ?", {carta}).intero(),
        150);
    EXPECT_TRUE(s.inCorso.tesseraScontrino.vuoto()) << "the next receipt has no card";
}

} // namespace
} // namespace orvella::test
