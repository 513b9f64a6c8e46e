// SOSPENDI SCONTRINO on the real screen: a suspension and the recall of the
// receipt with its own number and progressive; a suspended receipt waiting
// after a restart; two suspended receipts taken back one at a time; the
// refusals and the recall that finds nothing.

#include "control_fixture.h"

namespace orvella::test {
namespace {

class Sospendi : public Controllo {
protected:
    // The receipt on the screen closed, as the closing leaves it.
    void chiudiScontrino(ven02c& s) {
        database()->exec("UPDATE movimenti SET bflag3 = 'S' WHERE bnumer = ?",
                         {records::ScontrinoCorrente.bnumer});
        s.nuovoScontrino();
        s.mostraFunzioni();
    }
    // bflag2 of each line of a receipt.
    std::vector<QString> sospensioni(int bnumer) {
        std::vector<QString> flag;
        for (const Riga& r : leggiRighe(*database(), "bnumer = ?", {bnumer}))
            flag.push_back(r.at("bflag2").isNull() ? QStringLiteral("null")
                                                   : r.at("bflag2").testo());
        return flag;
    }
    using Flag = std::vector<QString>;
};

TEST_F(Sospendi, TheRecalledReceiptKeepsItsOwnNumberAndProgressive) {
    ven02c& s = funzioni();
    scrivi(s, articolo(1));
    scrivi(s, articolo(2));
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 1);
    {
        ModalHelper nessunDialogo; // the cashier may suspend
        s.sosSco->click();
    }
    EXPECT_EQ(sospensioni(1), (Flag{"S", "S"}));
    for (const Riga& r : leggiRighe(*database(), "bnumer = 1"))
        EXPECT_EQ(r.at("bflag3").testo(), "P") << "still pending";
    EXPECT_TRUE(s.scontrinoSospeso);
    EXPECT_TRUE(s.sosSco->isLatched());
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 2);
    EXPECT_EQ(records::ScontrinoCorrente.progressivo, 2);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    EXPECT_EQ(s.flex1->rows(), 1);

    // Another receipt rung up and closed meanwhile.
    scrivi(s, articolo(3));
    chiudiScontrino(s);
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 3);

    // With a receipt open the recall is refused and both stay as they are.
    scrivi(s, articolo(4));
    EXPECT_EQ(messaggio(s.sosSco),
              "ATTENZIONE!!! Scontrino aperto. Non puoi riprendere lo scontrino sospeso...");
    EXPECT_TRUE(s.sosSco->isLatched()) << "shown pressed again";
    EXPECT_TRUE(s.scontrinoSospeso);
    EXPECT_EQ(sospensioni(1), (Flag{"S", "S"}));
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 3);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    chiudiScontrino(s);
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 4);
    ASSERT_EQ(records::ScontrinoCorrente.progressivo, 4);

    {
        ModalHelper nessunDialogo;
        s.sosSco->click();
    }
    EXPECT_EQ(sospensioni(1), (Flag{" ", " "}));
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 1);
    EXPECT_EQ(records::ScontrinoCorrente.progressivo, 1) << "its own progressive";
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    EXPECT_EQ(database()->valore("SELECT statoscontrino FROM utenti").testo(), "A");
    EXPECT_FALSE(s.scontrinoSospeso);
    EXPECT_FALSE(s.sosSco->isLatched());
    EXPECT_EQ(s.flex1->rows(), 3);
    EXPECT_EQ(s.totcow->text(), "2,00");

    // A line added now joins the receipt under the same numbers.
    scrivi(s, articolo(5));
    const auto righe = leggiRighe(*database(), "bnumer = 1");
    ASSERT_EQ(righe.size(), 3u);
    for (const Riga& r : righe)
        EXPECT_EQ(r.at("progressivo").intero(), 1);
    EXPECT_EQ(righe[2].at("bns").intero(), 3);
    chiudiScontrino(s);
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 4) << "the highest number plus 1";
}

// A receipt suspended when the program stops is waiting at the next opening:
// the key shows pressed, ESCI is refused, SOSPENDI recalls it.
TEST_F(Sospendi, ASuspendedReceiptWaitsForItsRecallAfterARestart) {
    {
        ven02c& s = funzioni();
        scrivi(s, articolo(1));
        scrivi(s, articolo(2));
        ModalHelper nessunDialogo;
        s.sosSco->click();
        chiudi();
    }
    ven02c& s = funzioni();
    EXPECT_TRUE(s.scontrinoSospeso) << "the journal holds a suspended receipt";
    EXPECT_TRUE(s.sosSco->isLatched()) << "the key shows it";
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 2) << "the suspended receipt is not resumed";
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    EXPECT_EQ(messaggio(s.uscita),
              "ATTENZIONE!!! C'è uno scontrino sospeso. Chiudere prima il conto...");
    EXPECT_TRUE(forms::formCaricato<ven02c>());

    {
        ModalHelper nessunDialogo;
        s.sosSco->click();
    }
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 1);
    EXPECT_EQ(records::ScontrinoCorrente.progressivo, 1);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    EXPECT_EQ(sospensioni(1), (Flag{" ", " "}));
    EXPECT_FALSE(s.scontrinoSospeso);
    EXPECT_FALSE(s.sosSco->isLatched());
    EXPECT_EQ(s.flex1->rows(), 3);
    chiudiScontrino(s);
    {
        ModalHelper nessunDialogo;
        s.uscita->click();
    }
    EXPECT_FALSE(forms::formCaricato<ven02c>()) << "nothing waits any more";
}

TEST_F(Sospendi, TwoSuspendedReceiptsComeBackOneAtATimeTheHighestFirst) {
    // Receipt 1 suspended, then the program stopped.
    {
        ven02c& s = funzioni();
        scrivi(s, articolo(1));
        scrivi(s, articolo(2));
        s.sosSco->click();
        chiudi();
    }
    ven02c& s = funzioni();
    EXPECT_TRUE(s.scontrinoSospeso);
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 2) << "the suspended receipt is not resumed";
    // A second suspended receipt, as a journal written by an older program
    // that forgot the first one at the restart may hold.
    s.scontrinoSospeso = false;
    s.sosSco->setLatched(false);
    scrivi(s, articolo(3));
    s.sosSco->click();
    EXPECT_EQ(sospensioni(2), (Flag{"S"}));
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 3);

    s.sosSco->click();
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 2);
    EXPECT_EQ(records::ScontrinoCorrente.progressivo, 2);
    EXPECT_EQ(sospensioni(2), (Flag{" "}));
    EXPECT_EQ(sospensioni(1), (Flag{"S", "S"})) << "the other one stays suspended";
    EXPECT_TRUE(s.scontrinoSospeso) << "one is still to be recalled";
    EXPECT_TRUE(s.sosSco->isLatched());
    EXPECT_EQ(s.flex1->rows(), 2);
    chiudiScontrino(s);

    s.sosSco->click();
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 1);
    EXPECT_EQ(records::ScontrinoCorrente.progressivo, 1);
    EXPECT_EQ(sospensioni(1), (Flag{" ", " "}));
    EXPECT_FALSE(s.scontrinoSospeso);
    EXPECT_FALSE(s.sosSco->isLatched());
    EXPECT_EQ(s.flex1->rows(), 3);
}

TEST_F(Sospendi, NothingToSuspendOrNothingToRecall) {
    const struct {
        const char* caso;
        bool sospeso; // the key in its recall role, with no suspended line left
        QString messaggio;
    } casi[] = {
        {"no receipt open", false, QStringLiteral("Nessun scontrino aperto da sospendere...")},
        {"the suspended lines are gone", true,
         QStringLiteral("ERRORE INTERNO: scontrino sospeso non trovato...")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = funzioni();
        s.scontrinoSospeso = c.sospeso;
        s.sosSco->setLatched(c.sospeso);
        const int numero = records::ScontrinoCorrente.bnumer;
        EXPECT_EQ(messaggio(s.sosSco), c.messaggio);
        EXPECT_FALSE(s.scontrinoSospeso);
        EXPECT_FALSE(s.sosSco->isLatched()) << "the key released";
        EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero) << "an empty receipt";
        EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
        chiudi();
    }
}

} // namespace
} // namespace orvella::test
