// The subtotal discount keys of the payment panel's Frame4, SCONTO %
// (scontoPerc2) and SCONTO € (scontoVal2), on the real sales screen: the
// percent that follows the receipt and the amount that stays, each taken
// back by a second press and only its own line; the values and refusals;
// the right with the supervisor; the customer's discount and the offers.

#include "discounts_fixture.h"

#include <optional>

namespace orvella::test {
namespace {

namespace k = records::TipoRecord;

const QString bianchi = QStringLiteral("0401000000029"); // a customer discount
const QString birra = QStringLiteral("8001234000127");   // BIRRA BIONDA 33CL, 3 for 2

class ScontiTotale : public Sconti {};

TEST_F(ScontiTotale, APercentFollowsTheSalesOfTheReceiptUntilItIsTakenBack) {
    ven02c& s = apri();
    scrivi(s, articolo(1, 1000));
    scrivi(s, articolo(2, 2000));
    std::optional<ModalHelper> nessunDialogo(std::in_place);
    premi(s.scontoVal1, s, "200"); // an article discount, not in the subtotal
    pannello(s);
    premi(s.scontoPerc2, s, "5");
    controllaRighe({vendita(1, 1000), vendita(2, 2000), scontoValArticolo(-200),
                    scontoPercTotale("5,00", -150)});
    EXPECT_EQ(s.totcow->text(), "26,50");
    EXPECT_EQ(s.tot2w->caption(), "26,50");
    EXPECT_TRUE(s.scontoPerc2->isLatched());
    EXPECT_TRUE(s.inCorso.scontoPercTotaleAttivo);
    EXPECT_EQ(s.inCorso.percentualeSconto, 5);
    EXPECT_TRUE(s.eanw->text().isEmpty());
    EXPECT_EQ(s.focusWidget(), s.eanw);

    s.Command2->click(); // back to the home panel, selling on
    scrivi(s, articolo(3, 1000));
    EXPECT_EQ(rigaScontrino(3).at("totrig").centesimi(), -200);
    EXPECT_EQ(s.totcow->text(), "36,00");
    nessunDialogo.reset();
    cancellaRiga(s, 5); // the sale of 10,00 again
    nessunDialogo.emplace();
    controllaRighe({vendita(1, 1000), vendita(2, 2000), scontoValArticolo(-200),
                    scontoPercTotale("5,00", -150)});
    pannello(s);
    premi(s.scontoPerc2, s, "1"); // the take-back reads nothing
    controllaRighe({vendita(1, 1000), vendita(2, 2000), scontoValArticolo(-200)});
    EXPECT_FALSE(s.scontoPerc2->isLatched());
    EXPECT_FALSE(s.inCorso.scontoPercTotaleAttivo);
    EXPECT_EQ(s.totcow->text(), "28,00");
    s.Command2->click();
    scrivi(s, articolo(3, 1000));
    EXPECT_EQ(s.totcow->text(), "38,00") << "nothing recomputed any more";
}

TEST_F(ScontiTotale, AnAmountStaysAsGivenAndIsTakenBackByASecondPress) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    scrivi(s, articolo(1, 1000));
    pannello(s);
    premi(s.scontoVal2, s, "300");
    controllaRighe({vendita(1, 1000), scontoValTotale(-300)});
    EXPECT_EQ(s.inCorso.importoSconto, 300);
    EXPECT_TRUE(s.scontoVal2->isLatched());
    EXPECT_EQ(s.tot2w->caption(), "7,00");
    s.Command2->click();
    scrivi(s, articolo(2, 1000));
    controllaRighe({vendita(1, 1000), scontoValTotale(-300), vendita(2, 1000)});
    pannello(s);
    premi(s.scontoVal2, s);
    controllaRighe({vendita(1, 1000), vendita(2, 1000)});
    EXPECT_FALSE(s.scontoVal2->isLatched());
    EXPECT_EQ(s.tot2w->caption(), "20,00");
}

TEST_F(ScontiTotale, AValueNoDiscountCanTakeIsRefusedWithItsMessageAndWritesNothing) {
    struct Caso {
        const char* caso;
        bool percentuale;
        const char* testo;
        QString messaggio;
        bool svuotato;
    } casi[] = {
        {"a blank box, percent", true, "", closing::msgPercentualeTotale, false},
        {"a percent of 0", true, "0", closing::msgPercentualeTotale, false},
        {"a percent of 0,00", true, "0,00", closing::msgPercentualeTotale, false},
        {"letters in a percent", true, "5a", sales::msgImporto, true},
        {"a percent above 100", true, "150", closing::msgPercentualeOltre, true},
        {"a blank box, amount", false, " ", closing::msgImportoSconto, false},
        {"an amount of 0", false, "0", sales::msgImporto, true},
        {"two decimal commas", false, "1,2,3", sales::msgImporto, true},
        // 10,00 sold, 2,00 off the article already: 8,00 is left.
        {"more than the receipt's total", false, "801", closing::msgOltreTotale, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = apri();
        scrivi(s, articolo(1, 1000));
        {
            ModalHelper nessunDialogo;
            premi(s.scontoVal1, s, "200");
        }
        pannello(s);
        forms::MyCommandButton* tasto = c.percentuale ? s.scontoPerc2 : s.scontoVal2;
        EXPECT_EQ(premiConMessaggio(tasto, s, QString::fromLatin1(c.testo)), c.messaggio);
        controllaRighe({vendita(1, 1000), scontoValArticolo(-200)});
        EXPECT_FALSE(tasto->isLatched());
        EXPECT_FALSE(s.inCorso.scontoPercTotaleAttivo || s.inCorso.scontoValTotaleAttivo);
        EXPECT_EQ(s.eanw->text(), c.svuotato ? QString() : QString::fromLatin1(c.testo));
        chiudi();
        db_->exec("DELETE FROM movimenti");
    }
    ven02c& s = apri();
    scrivi(s, articolo(1, 1000));
    pannello(s);
    {
        ModalHelper nessunDialogo;
        premi(s.scontoPerc2, s, "0,5");
    }
    // All that is left would leave nothing to pay: a receipt of 0,00 cannot
    // be closed. One cent less is taken.
    EXPECT_EQ(premiConMessaggio(s.scontoVal2, s, "995"), closing::msgOltreTotale);
    EXPECT_FALSE(s.scontoVal2->isLatched());
    ModalHelper nessunDialogo;
    premi(s.scontoVal2, s, "994");
    controllaRighe({vendita(1, 1000), scontoPercTotale("0,50", -5), scontoValTotale(-994)});
    EXPECT_EQ(s.totcow->text(), "0,01");
}

TEST_F(ScontiTotale, NoDiscountTakesTheReceiptsTotalBelowZero) {
    ven02c& s = apri();
    scrivi(s, articolo(1, 1000));
    {
        ModalHelper nessunDialogo;
        premi(s.scontoVal1, s, "900"); // 1,00 left
    }
    pannello(s);
    EXPECT_EQ(premiConMessaggio(s.scontoPerc2, s, "20"), closing::msgOltreTotale);
    EXPECT_FALSE(s.scontoPerc2->isLatched() || s.inCorso.scontoPercTotaleAttivo);
    EXPECT_TRUE(s.eanw->text().isEmpty());
    controllaRighe({vendita(1, 1000), scontoValArticolo(-900)});
    chiudi();
    db_->exec("DELETE FROM movimenti");

    // 100 % off the subtotal would leave nothing to pay; 90 % follows the
    // sales and leaves 1,50, which an article discount on the next sale may
    // neither take whole nor pass.
    ven02c& t = apri();
    scrivi(t, articolo(1, 1000));
    pannello(t);
    EXPECT_EQ(premiConMessaggio(t.scontoPerc2, t, "100"), closing::msgOltreTotale);
    EXPECT_FALSE(t.scontoPerc2->isLatched() || t.inCorso.scontoPercTotaleAttivo);
    controllaRighe({vendita(1, 1000)});
    {
        ModalHelper nessunDialogo;
        premi(t.scontoPerc2, t, "90");
        t.Command2->click();
        scrivi(t, articolo(2, 500));
    }
    EXPECT_EQ(t.totcow->text(), "1,50");
    for (const auto& [tasto, testo] : {std::pair{t.scontoVal1, "150"}, {t.scontoPerc1, "100"}}) {
        SCOPED_TRACE(tasto->objectName().toStdString());
        EXPECT_EQ(premiConMessaggio(tasto, t, QString::fromLatin1(testo)), closing::msgOltreTotale);
        EXPECT_FALSE(tasto->isLatched());
    }
    controllaRighe({vendita(1, 1000), scontoPercTotale("90,00", -1350), vendita(2, 500)});
}

// Each key may take the receipt's total down to 0,01: exactly what is left
// would leave nothing to pay and is refused, writing nothing; one cent less
// is written.
TEST_F(ScontiTotale, EachKeyLeavesAtLeastOneCentToPay) {
    struct Caso {
        const char* caso;
        bool suTotale; // a key of Frame4, else of the home panel
        bool percentuale;
        const char* esatto; // exactly what is left
        const char* meno;   // one cent less
        RigaAttesa scritta;
    } casi[] = {
        // 10,00 sold, 9,00 off the article: 1,00 left.
        {"subtotal percent", true, true, "10", "9,9", scontoPercTotale("9,90", -99)},
        {"subtotal amount", true, false, "100", "99", scontoValTotale(-99)},
        // 15,00 sold, 90 % off the subtotal: 1,50 left, less than the last line.
        {"article percent", false, true, "30", "29,8", scontoPercArticolo("29,80", -149)},
        {"article amount", false, false, "150", "149", scontoValArticolo(-149)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = apri();
        std::vector<RigaAttesa> righe;
        {
            ModalHelper nessunDialogo;
            scrivi(s, articolo(1, 1000));
            if (c.suTotale) {
                premi(s.scontoVal1, s, "900");
                pannello(s);
                righe = {vendita(1, 1000), scontoValArticolo(-900)};
            } else {
                pannello(s);
                premi(s.scontoPerc2, s, "90");
                s.Command2->click();
                scrivi(s, articolo(2, 500));
                righe = {vendita(1, 1000), scontoPercTotale("90,00", -1350), vendita(2, 500)};
            }
        }
        forms::MyCommandButton* tasto = c.suTotale ? (c.percentuale ? s.scontoPerc2 : s.scontoVal2)
                                                   : (c.percentuale ? s.scontoPerc1 : s.scontoVal1);
        EXPECT_EQ(premiConMessaggio(tasto, s, QString::fromLatin1(c.esatto)),
                  closing::msgOltreTotale);
        controllaRighe(righe);
        EXPECT_FALSE(tasto->isLatched());
        {
            ModalHelper nessunDialogo;
            premi(tasto, s, QString::fromLatin1(c.meno));
        }
        righe.push_back(c.scritta);
        controllaRighe(righe);
        EXPECT_TRUE(tasto->isLatched());
        EXPECT_EQ(s.totcow->text(), "0,01");
        chiudi();
        db_->exec("DELETE FROM movimenti");
    }
}

// A deposit voucher counts in the total, so it bounds the discounts too.
TEST_F(ScontiTotale, ADepositVoucherOnTheReceiptBoundsTheDiscounts) {
    ven02c& s = apri();
    scrivi(s, articolo(1, 2000));
    digita(s, QStringLiteral("9000000000100")); // BUONO ACCONTO 10 EURO, -10,00
    ASSERT_EQ(righe().size(), 2u);
    EXPECT_EQ(righe()[1].at("tiporecord").intero(), k::rigaAcconto);
    EXPECT_EQ(s.totcow->text(), "10,00");
    pannello(s);
    EXPECT_EQ(premiConMessaggio(s.scontoVal2, s, "1500"), closing::msgOltreTotale);
    EXPECT_EQ(premiConMessaggio(s.scontoVal2, s, "1000"), closing::msgOltreTotale);
    EXPECT_EQ(premiConMessaggio(s.scontoPerc2, s, "60"), closing::msgOltreTotale);
    EXPECT_EQ(righe().size(), 2u) << "nothing written";
    ModalHelper nessunDialogo;
    premi(s.scontoVal2, s, "999");
    EXPECT_EQ(s.totcow->text(), "0,01");
}

TEST_F(ScontiTotale, APresetCountsAndAKeyWithoutItsRowAsksForTheValue) {
    preset(2, 10);
    preset(3, 2.5);
    ven02c& s = apri();
    scrivi(s, articolo(1, 1000));
    pannello(s);
    {
        ModalHelper nessunDialogo;
        premi(s.scontoPerc2, s, "3");
        premi(s.scontoVal2, s, "abc");
        controllaRighe({vendita(1, 1000), scontoPercTotale("10,00", -100), scontoValTotale(-250)});
        premi(s.scontoVal2, s);
    }
    // Without its row the key asks for the value: it never repeats the
    // amount it gave last.
    db_->exec("DELETE FROM funzioni WHERE codice = 3");
    EXPECT_EQ(premiConMessaggio(s.scontoVal2, s), closing::msgImportoSconto);
    controllaRighe({vendita(1, 1000), scontoPercTotale("10,00", -100)});
    ModalHelper nessunDialogo;
    premi(s.scontoVal2, s, "120");
    controllaRighe({vendita(1, 1000), scontoPercTotale("10,00", -100), scontoValTotale(-120)});
}

TEST_F(ScontiTotale, EachKeyTakesBackItsOwnLineWhateverCameAfterIt) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    scrivi(s, articolo(1, 1000));
    pannello(s);
    premi(s.scontoPerc2, s, "5");
    premi(s.scontoVal2, s, "100");
    s.Command2->click();
    scrivi(s, articolo(2, 2000));
    premi(s.scontoPerc1, s, "50"); // a percent on the article: another kind-4 line
    scrivi(s, articolo(3, 1000));
    premi(s.scontoVal1, s, "100"); // an amount on the article: another kind-5 line
    // The subtotal's line follows the sales with its own 5 %; the article's
    // 50 % is never taken for it and never recomputed.
    controllaRighe({vendita(1, 1000), scontoPercTotale("5,00", -200), scontoValTotale(-100),
                    vendita(2, 2000), scontoPercArticolo("50,00", -1000), vendita(3, 1000),
                    scontoValArticolo(-100)});
    EXPECT_EQ(s.inCorso.percentualeSconto, 5);
    pannello(s);
    premi(s.scontoPerc2, s);
    premi(s.scontoVal2, s);
    controllaRighe({vendita(1, 1000), vendita(2, 2000), scontoPercArticolo("50,00", -1000),
                    vendita(3, 1000), scontoValArticolo(-100)});
    EXPECT_EQ(s.totcow->text(), "29,00");
}

TEST_F(ScontiTotale, AGridDeletionOfTheLineEndsTheKeysState) {
    ven02c& s = apri();
    scrivi(s, articolo(1, 1000));
    pannello(s);
    {
        ModalHelper nessunDialogo;
        premi(s.scontoPerc2, s, "10");
        premi(s.scontoVal2, s, "100");
    }
    s.Command2->click();
    cancellaRiga(s, 2); // the percent
    cancellaRiga(s, 2); // the amount
    ModalHelper nessunDialogo;
    controllaRighe({vendita(1, 1000)});
    EXPECT_FALSE(s.inCorso.scontoPercTotaleAttivo || s.inCorso.scontoValTotaleAttivo);
    EXPECT_FALSE(s.scontoPerc2->isLatched() || s.scontoVal2->isLatched());
    scrivi(s, articolo(2, 1000));
    controllaRighe({vendita(1, 1000), vendita(2, 1000)});
    pannello(s);
    premi(s.scontoPerc2, s, "10"); // a new discount, never a take-back of a sale
    premi(s.scontoVal2, s, "100");
    controllaRighe({vendita(1, 1000), vendita(2, 1000), scontoPercTotale("10,00", -200),
                    scontoValTotale(-100)});
}

TEST_F(ScontiTotale, WithoutTheRightTheSupervisorDecidesEachDiscountButNoTakeBack) {
    db_->exec("UPDATE commessi SET sconto_totale = 0 WHERE codcommesso = 2");
    ven02c& s = apri();
    scrivi(s, articolo(1, 1000));
    pannello(s);
    for (forms::MyCommandButton* tasto : {s.scontoVal2, s.scontoPerc2}) {
        SCOPED_TRACE(tasto->objectName().toStdString());
        {
            ModalHelper dialoghi;
            rifiuta(dialoghi);
            premi(tasto, s, "300");
            dialoghi.verify();
        }
        controllaRighe({vendita(1, 1000)});
        EXPECT_FALSE(tasto->isLatched());
        EXPECT_TRUE(s.eanw->text().isEmpty());
        EXPECT_EQ(s.focusWidget(), s.eanw);
        {
            ModalHelper dialoghi;
            concedi(dialoghi);
            premi(tasto, s, "3");
            dialoghi.verify();
        }
        EXPECT_EQ(righe().size(), 2u);
        {
            ModalHelper nessunDialogo;
            premi(tasto, s);
        }
        controllaRighe({vendita(1, 1000)});
    }
}

TEST_F(ScontiTotale, TheCustomersDiscountKeepsItsOwnPercentAndHoldsTheKey) {
    db_->exec("UPDATE clienti SET sconto = 10 WHERE tessera = ?", {bianchi});
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    digita(s, bianchi); // on an empty receipt: a line of 0 opens it
    controllaRighe({scontoCliente(0)});
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    scrivi(s, articolo(1, 500));
    premi(s.scontoPerc1, s, "50"); // the article's percent is not the customer's
    scrivi(s, articolo(2, 1000));
    controllaRighe({scontoCliente(-150), vendita(1, 500), scontoPercArticolo("50,00", -250),
                    vendita(2, 1000)});
    pannello(s);
    EXPECT_FALSE(s.scontoPerc2->isEnabled()) << "one percent on the subtotal";
    EXPECT_TRUE(s.scontoVal2->isEnabled());
    premi(s.scontoVal2, s, "100");
    EXPECT_EQ(s.totcow->text(), "10,00");

    s.stampa->click(); // closed in cash, the next receipt
    EXPECT_TRUE(righe().empty());
    EXPECT_TRUE(s.scontoPerc2->isEnabled());
    EXPECT_FALSE(s.scontoPerc2->isLatched() || s.scontoVal2->isLatched());
}

TEST_F(ScontiTotale, ACardOnAReceiptWithTheKeysPercentRecomputesThatLine) {
    db_->exec("UPDATE clienti SET sconto = 10 WHERE tessera = ?", {bianchi});
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    scrivi(s, articolo(1, 3000));
    pannello(s);
    premi(s.scontoPerc2, s, "5");
    s.Command2->click();
    digita(s, bianchi);
    controllaRighe({vendita(1, 3000), scontoPercTotale("5,00", -300)});
    EXPECT_FALSE(s.scontoPerc2->isEnabled());
    scrivi(s, articolo(2, 1000));
    EXPECT_EQ(rigaScontrino(1).at("totrig").centesimi(), -400);
}

TEST_F(ScontiTotale, AnOfferLineIsInTheSubtotalAndTakesNoArticleDiscount) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    digita(s, "3X" + birra); // 3 x 1,80 and the offer's -1,80
    EXPECT_FALSE(s.scontoPerc1->isEnabled() || s.scontoVal1->isEnabled());
    pannello(s);
    premi(s.scontoPerc2, s, "10");
    const auto r = righe();
    ASSERT_EQ(r.size(), 3u);
    confronta(r[2], scontoPercTotale("10,00", -36));
    EXPECT_EQ(s.totcow->text(), "3,24");
}

TEST_F(ScontiTotale, APercentIsBroughtToTheCentAndTheTotalIsTheSumOfTheLines) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    scrivi(s, articolo(1, 333));
    pannello(s);
    premi(s.scontoPerc2, s, "10");
    controllaRighe({vendita(1, 333), scontoPercTotale("10,00", -33)});
    EXPECT_EQ(db_->valore("SELECT totrig FROM movimenti WHERE tiporecord = 4").reale(), -0.33);
    EXPECT_EQ(s.totcow->text(), "3,00");
}

} // namespace
} // namespace orvella::test
