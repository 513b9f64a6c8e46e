// The article discount keys of the home panel, SCONTO % (scontoPerc1) and
// SCONTO € (scontoVal1), on the real sales screen: the line each writes on the
// last sale, the take-back by a second press, the typed and preset values and
// the refusals, and when the keys are at hand.

#include "discounts_fixture.h"

namespace orvella::test {
namespace {

namespace k = records::TipoRecord;

// Adds nothing to Sconti. It gives these tests a suite name of their own.
class ScontiArticolo : public Sconti {};

// Follows the percent key through three presses: give, take back, give again. The percent applies
// to one piece, so 10 % on 3 x 2,00 takes 0,20 and not 0,60, and the total goes from 6,00 to 5,80.
TEST_F(ScontiArticolo, APercentOnTheLastSaleIsTakenOnItsUnitPriceAndTakenBackByASecondPress) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    scrivi(s, {k::rigaArticolo, "8001234000011", "RIGA 1", 200, 3, 1}); // 3 pieces at 2,00
    // A sale as the last line is what enables both keys, and neither is down until its discount is
    // written.
    ASSERT_TRUE(s.scontoPerc1->isEnabled() && s.scontoVal1->isEnabled());
    EXPECT_FALSE(s.scontoPerc1->isLatched());

    premi(s.scontoPerc1, s, "10");
    controllaRighe({vendita(1, 200, 3), scontoPercArticolo("10,00", -20)});
    const auto r = righe();
    // The code is filled with blanks to 13 characters, so a comparison with the bare label would
    // fail. The line also takes the department of the sale it discounts.
    EXPECT_EQ(r[1].at("eanrig").testo(), "SCONTO %     ");
    EXPECT_EQ(r[1].at("codrep").intero(), 1);
    EXPECT_EQ(r[1].at("desrep").testo(), "BAR");
    EXPECT_EQ(r[1].at("sconto").intero(), 0);
    EXPECT_EQ(s.totcow->text(), "5,80");
    EXPECT_EQ(s.tot2w->caption(), "5,80");
    EXPECT_TRUE(s.eanw->text().isEmpty());
    EXPECT_EQ(s.focusWidget(), s.eanw);
    // Down and at hand for the take-back; the other key is off.
    EXPECT_TRUE(s.scontoPerc1->isEnabled() && s.scontoPerc1->isLatched());
    // A sale takes one discount at a time, so the key that did not give it stays off until the
    // take-back.
    EXPECT_FALSE(s.scontoVal1->isEnabled());
    // Writing the discount passes through the same shared record. It has to describe the sale
    // again afterwards, because price and quantity of the sale are what a later discount is worked
    // out on.
    EXPECT_EQ(records::RigaCorrente.prezzoRiga, 200) << "RigaCorrente describes the sale again";
    EXPECT_EQ(records::RigaCorrente.quantitaRiga, 3);
    EXPECT_EQ(records::RigaCorrente.tiporecord, k::rigaArticolo);

    premi(s.scontoPerc1, s, "99"); // the take-back reads nothing
    controllaRighe({vendita(1, 200, 3)});
    EXPECT_EQ(s.totcow->text(), "6,00");
    EXPECT_FALSE(s.scontoPerc1->isLatched());
    EXPECT_TRUE(s.scontoPerc1->isEnabled() && s.scontoVal1->isEnabled())
        << "the sale is the last line again";
    EXPECT_TRUE(s.eanw->text().isEmpty());

    // 7,5 % of 2,00 is 0,15, worked out again on the sale's own price and not on what the first
    // discount had left.
    premi(s.scontoPerc1, s, "7,5"); // a third press gives it again
    controllaRighe({vendita(1, 200, 3), scontoPercArticolo("7,50", -15)});
}

// Digits without a comma are cents, and with a comma they are euros with one or two decimals, so
// the three texts all mean 1,50. On a sale of 4,00 this leaves 2,50.
TEST_F(ScontiArticolo, AnAmountIsTypedInCentsOrWithItsCommaAndTakenBackTheSameWay) {
    for (const char* testo : {"150", "1,5", "1,50"}) {
        SCOPED_TRACE(testo);
        ven02c& s = apri();
        ModalHelper nessunDialogo;
        scrivi(s, articolo(1, 400));
        premi(s.scontoVal1, s, QString::fromLatin1(testo));
        controllaRighe({vendita(1, 400), scontoValArticolo(-150)});
        // The amount is kept positive here, while the line in the journal carries it as -150.
        EXPECT_EQ(s.inCorso.importoSconto, 150);
        EXPECT_TRUE(s.scontoVal1->isEnabled() && s.scontoVal1->isLatched());
        EXPECT_FALSE(s.scontoPerc1->isEnabled());
        EXPECT_EQ(s.totcow->text(), "2,50");
        premi(s.scontoVal1, s);
        controllaRighe({vendita(1, 400)});
        chiudi();
        // The rows go after the screen has been closed, so the next case starts on an empty
        // receipt and controllaRighe sees its lines alone.
        db_->exec("DELETE FROM movimenti");
    }
}

// After a refusal both keys must be up and enabled and both discount states off, so the cashier
// can try again at once. The second part looks at the highest values, where the line's own limit
// and the limit of the whole receipt give different answers.
TEST_F(ScontiArticolo, AValueNoDiscountCanTakeIsRefusedWithItsMessageAndWritesNothing) {
    struct Caso {
        const char* caso;
        bool percentuale;
        const char* testo;
        QString messaggio;
        // A blank box is left as it is, even when it holds two spaces, and has its own message for
        // each key. A value that was read and rejected is removed.
        bool svuotato; // the box emptied, else it keeps its text
    } casi[] = {
        {"a blank box, percent", true, "  ", closing::msgPercentualeArticolo, false},
        {"a blank box, amount", false, "", closing::msgImportoSconto, false},
        {"0 percent", true, "0", sales::msgImporto, true},
        {"0 amount", false, "0", sales::msgImporto, true},
        {"letters", false, "1a5", sales::msgImporto, true},
        {"two decimal commas", true, "1,2,3", sales::msgImporto, true},
        {"a percent above 100", true, "100,5", closing::msgPercentualeOltre, true},
        {"more than the line (2 x 2,00)", false, "401", closing::msgOltreArticolo, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = apri();
        scrivi(s, {k::rigaArticolo, "8001234000011", "RIGA 1", 200, 2, 1});
        forms::MyCommandButton* tasto = c.percentuale ? s.scontoPerc1 : s.scontoVal1;
        EXPECT_EQ(premiConMessaggio(tasto, s, QString::fromLatin1(c.testo)), c.messaggio);
        controllaRighe({vendita(1, 200, 2)});
        EXPECT_FALSE(tasto->isLatched()) << "the key is up again";
        EXPECT_TRUE(s.scontoPerc1->isEnabled() && s.scontoVal1->isEnabled());
        EXPECT_FALSE(s.scontoPercArticoloAttivo || s.scontoValArticoloAttivo);
        EXPECT_EQ(s.eanw->text(), c.svuotato ? QString() : QString::fromLatin1(c.testo));
        chiudi();
        db_->exec("DELETE FROM movimenti");
    }
    // The whole line is the most an amount may take, and 100 % the most a
    // percent may, as long as the receipt leaves something to pay.
    ven02c& s = apri();
    scrivi(s, {k::rigaArticolo, "8001234000011", "RIGA 1", 200, 2, 1});
    // 4,00 is not above the line of 2 x 2,00, so the check on the line lets it pass, unlike the
    // 401 above. It is the receipt that would drop to 0.
    EXPECT_EQ(premiConMessaggio(s.scontoVal1, s, "400"), closing::msgOltreTotale)
        << "nothing would be left to pay";
    controllaRighe({vendita(1, 200, 2)});
    chiudi();
    db_->exec("DELETE FROM movimenti");
    ven02c& t = apri();
    ModalHelper nessunDialogo;
    // This extra sale of 1,00 keeps the receipt above 0, so the same 4,00 is now accepted on the
    // second line.
    scrivi(t, articolo(1, 100));
    scrivi(t, {k::rigaArticolo, "8001234000011", "RIGA 2", 200, 2, 1});
    premi(t.scontoVal1, t, "400");
    premi(t.scontoVal1, t);
    // 100 % takes the price of one piece, 2,00, so the line of two pieces still leaves 2,00 to
    // pay.
    premi(t.scontoPerc1, t, "100");
    controllaRighe({vendita(1, 100), vendita(2, 200, 2), scontoPercArticolo("100,00", -200)});
}

// Row 4 presets the percent key and row 5 the amount key, the latter in euros: 2.5 becomes a
// discount of 250 cents. A preset replaces the typed value, so even letters in the box do no harm.
TEST_F(ScontiArticolo, APresetIsUsedWhateverTheBoxHoldsAndAPresetOutOfRangeIsRefused) {
    preset(4, 15);
    preset(5, 2.5);
    ven02c& s = apri();
    {
        ModalHelper nessunDialogo;
        scrivi(s, articolo(1, 800));
        // The typed 3 would take 0,24. The line shows 15 % of 8,00, which is 1,20, and the unused
        // text is removed from the box.
        premi(s.scontoPerc1, s, "3");
        controllaRighe({vendita(1, 800), scontoPercArticolo("15,00", -120)});
        EXPECT_TRUE(s.eanw->text().isEmpty());
        scrivi(s, articolo(2, 800));
        premi(s.scontoVal1, s, "abc");
        controllaRighe({vendita(1, 800), scontoPercArticolo("15,00", -120), vendita(2, 800),
                        scontoValArticolo(-250)});
    }
    // The general-data screen stores a percent below 100 and an amount of 0 or
    // more: anything else is a damaged row, refused.
    scrivi(s, articolo(3, 800));
    // The limit for a preset is stricter than for a typed percent: 100 is refused here, although
    // it is accepted when typed. A preset is checked at the press, so changing the row with the
    // screen open is enough.
    for (const auto& [codice, soglia] : {std::pair{4, 100.0}, {4, -5.0}, {5, -1.0}}) {
        SCOPED_TRACE(codice);
        preset(codice, soglia);
        EXPECT_EQ(premiConMessaggio(codice == 4 ? s.scontoPerc1 : s.scontoVal1, s, "10"),
                  closing::msgPresetNonValido);
    }
    preset(5, 9); // more than the line
    EXPECT_EQ(premiConMessaggio(s.scontoVal1, s), closing::msgOltreArticolo);
    // Three sales and the two discounts given at the start: none of the four refusals added a
    // line.
    EXPECT_EQ(righe().size(), 5u);
}

// The discount state belongs to the last sale only. 10 % of 10,00 and 20 % of 5,00 are both 1,00,
// and after the second is taken back the total is 10,00 - 1,00 + 5,00 = 14,00.
TEST_F(ScontiArticolo, EachSaleTakesItsOwnDiscountAndTheEarlierOneStays) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    scrivi(s, articolo(1, 1000));
    premi(s.scontoPerc1, s, "10");
    scrivi(s, articolo(2, 500));
    EXPECT_FALSE(s.scontoPercArticoloAttivo) << "the next sale ends the discount's state";
    EXPECT_TRUE(s.scontoPerc1->isEnabled() && !s.scontoPerc1->isLatched());
    premi(s.scontoPerc1, s, "20");
    controllaRighe({vendita(1, 1000), scontoPercArticolo("10,00", -100), vendita(2, 500),
                    scontoPercArticolo("20,00", -100)});
    premi(s.scontoPerc1, s); // takes back B's discount, never A's
    controllaRighe({vendita(1, 1000), scontoPercArticolo("10,00", -100), vendita(2, 500)});
    EXPECT_EQ(s.totcow->text(), "14,00");
}

// The keys follow the last line written: it must be an article or department sale with a price and
// a quantity above 0. Anything else switches them off, even with a sale just before it.
TEST_F(ScontiArticolo, OnlyASaleLineRearmsTheKeys) {
    struct Caso {
        const char* caso;
        Voce riga;
        bool modoSconto;
        bool scontabile;
    } casi[] = {
        {"a sale", articolo(1, 250), false, true},
        {"a department sale", {k::rigaReparto, "1", "BAR", 250, 1, 1}, false, true},
        {"a line of price 0", articolo(1, 0), false, false},
        {"a negative quantity",
         {k::rigaArticolo, "8001234000011", "RIGA", 250, -1, 1},
         false,
         false},
        {"an offer line", {k::rigaArticolo, "8001234000011", "OFFERTA", -50, 1, 1}, true, false},
        {"a subtotal discount",
         {k::rigaScontoValore, "SCONTO €", "SCONTO IN VALORE", -50, 1, 1},
         true,
         false},
        {"a deposit voucher", {k::rigaAcconto, "9000000000100", "BUONO", 500, 1, 3}, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = apri();
        EXPECT_FALSE(s.scontoPerc1->isEnabled() || s.scontoVal1->isEnabled())
            << "off on an empty receipt";
        // An ordinary sale comes first, so the keys are on before the line under test and an off
        // state can be put down to that line. It also keeps the total above 0 when the line is
        // negative.
        scrivi(s, articolo(9, 300));
        scrivi(s, c.riga, c.modoSconto);
        EXPECT_EQ(s.scontoPerc1->isEnabled(), c.scontabile);
        EXPECT_EQ(s.scontoVal1->isEnabled(), c.scontabile);
        chiudi();
        db_->exec("DELETE FROM movimenti");
    }
}

// Both end days belong to the promotion, as the cases of today show. The dates are counted from
// the current day, so the test does not depend on when it is run.
TEST_F(ScontiArticolo, ThePromotionsDaysAreTakenWhenTheScreenOpens) {
    const QDate oggi = system::oggi();
    struct Caso {
        const char* caso;
        QDate dal, al;
        bool inVigore;
    } casi[] = {
        {"ended yesterday", oggi.addDays(-10), oggi.addDays(-1), false},
        {"starts tomorrow", oggi.addDays(1), oggi.addDays(10), false},
        {"starts today", oggi, oggi.addDays(10), true},
        {"ends today", oggi.addDays(-10), oggi, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        db_->exec("UPDATE funzioni SET data_in = ?, data_fi = ? WHERE codice = 4", {c.dal, c.al});
        db_->exec("UPDATE funzioni SET data_in = NULL WHERE codice = 5"); // never in force
        // The dates have to be in the table before this call, since the screen reads them as it
        // opens.
        ven02c& s = apri();
        scrivi(s, articolo(1, 300));
        EXPECT_EQ(s.scontoPerc1->isEnabled(), c.inVigore);
        EXPECT_FALSE(s.scontoVal1->isEnabled());
        // Changed while the screen is open: nothing changes before it opens again.
        db_->exec("UPDATE funzioni SET data_in = ?, data_fi = ? WHERE codice = 5",
                  {oggi.addDays(-1), oggi.addDays(1)});
        // A new sale is the moment the keys are set again, so this is where dates read afresh
        // would show. The amount key stays off although its row is now in force.
        scrivi(s, articolo(2, 300));
        EXPECT_FALSE(s.scontoVal1->isEnabled());
        chiudi();
        db_->exec("DELETE FROM movimenti");
    }
}

// A take-back removes the discount line, so its state must end when that line is deleted by other
// means. Otherwise the next press would count as a take-back while a sale stands last.
TEST_F(ScontiArticolo, AGridDeletionOfTheDiscountEndsItsStateAndNoTakeBackDeletesASale) {
    ven02c& s = apri();
    scrivi(s, articolo(1, 1000));
    scrivi(s, articolo(2, 500));
    {
        ModalHelper nessunDialogo;
        premi(s.scontoVal1, s, "100");
    }
    ASSERT_TRUE(s.scontoValArticoloAttivo);
    // Rows count from 1, so with two sales the discount is row 3.
    cancellaRiga(s, 3); // the discount line
    controllaRighe({vendita(1, 1000), vendita(2, 500)});
    EXPECT_FALSE(s.scontoValArticoloAttivo);
    EXPECT_TRUE(s.scontoVal1->isEnabled() && !s.scontoVal1->isLatched());
    EXPECT_TRUE(s.scontoPerc1->isEnabled()) << "the sale is the last line again";
    {
        ModalHelper nessunDialogo;
        premi(s.scontoVal1, s, "50"); // a new discount, not a take-back of line 2
    }
    controllaRighe({vendita(1, 1000), vendita(2, 500), scontoValArticolo(-50)});

    // The sale deleted from under its discount: the discount line stays, as
    // any line does, and its key takes back that line and no other.
    cancellaRiga(s, 2);
    controllaRighe({vendita(1, 1000), scontoValArticolo(-50)});
    // The state depends on the discount line and not on the sale it was given for, so it lasts as
    // long as the line does.
    EXPECT_TRUE(s.scontoValArticoloAttivo);
    EXPECT_TRUE(s.scontoVal1->isEnabled() && s.scontoVal1->isLatched());
    EXPECT_FALSE(s.scontoPerc1->isEnabled());
    {
        ModalHelper nessunDialogo;
        premi(s.scontoVal1, s);
        controllaRighe({vendita(1, 1000)});
        EXPECT_TRUE(s.scontoPerc1->isEnabled() && s.scontoVal1->isEnabled());
        // The percent is worked out on the sale of 10,00 that is now last, giving 1,00, and not on
        // the deleted one of 5,00.
        premi(s.scontoPerc1, s, "10"); // on the line the receipt now ends with
    }
    controllaRighe({vendita(1, 1000), scontoPercArticolo("10,00", -100)});
}

// A discount needs a sale written since the receipt came on screen. The recalled receipt ends with
// a sale, yet the keys stay off until another one is added.
TEST_F(ScontiArticolo, AfterASuspensionOrARecallTheKeysWaitForTheNextSale) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    scrivi(s, articolo(1, 300));
    ASSERT_TRUE(s.scontoVal1->isEnabled());
    // Kept to recognise the receipt when it returns, as the suspension puts a new one in its
    // place.
    const int sospeso = records::ScontrinoCorrente.bnumer;
    s.mostraFunzioni(); // where SOSPENDI SCONTRINO is
    s.sosSco->click();
    ASSERT_TRUE(s.scontrinoSospeso);
    EXPECT_FALSE(s.scontoPerc1->isEnabled() || s.scontoVal1->isEnabled())
        << "no discount opens the new receipt with a negative line";
    premi(s.scontoVal1, s, "100"); // disabled: nothing
    EXPECT_TRUE(righe().empty());

    // The same key suspends and recalls: with a receipt set aside, a second press brings it back
    // under its old number.
    s.sosSco->click(); // the recall
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, sospeso);
    EXPECT_FALSE(s.scontoPerc1->isEnabled() || s.scontoVal1->isEnabled());
    scrivi(s, articolo(2, 300));
    EXPECT_TRUE(s.scontoPerc1->isEnabled() && s.scontoVal1->isEnabled());
}

// The right is looked at for each discount given: a refusal leaves no line and a raised key, the
// next press asks again, and a consent writes the discount. Taking a discount back needs no
// consent, even for an operator without the right.
TEST_F(ScontiArticolo, WithoutTheRightTheSupervisorDecidesEachDiscountButNoTakeBack) {
    db_->exec("UPDATE commessi SET sconto_articoli = 0 WHERE codcommesso = 2");
    ven02c& s = apri();
    scrivi(s, articolo(1, 1000));
    {
        ModalHelper dialoghi;
        // The supervisor's answer is set up before the press, because the request opens during it.
        // verify() then checks that the dialog was really met.
        rifiuta(dialoghi);
        premi(s.scontoPerc1, s, "10");
        dialoghi.verify();
        ASSERT_EQ(dialoghi.seen().size(), 1u);
        EXPECT_EQ(dialoghi.seen()[0].name, "autorizza01");
    }
    controllaRighe({vendita(1, 1000)});
    EXPECT_FALSE(s.scontoPerc1->isLatched());
    EXPECT_TRUE(s.eanw->text().isEmpty());
    EXPECT_EQ(s.focusWidget(), s.eanw);
    {
        ModalHelper dialoghi;
        concedi(dialoghi);
        premi(s.scontoPerc1, s, "10");
        dialoghi.verify();
    }
    controllaRighe({vendita(1, 1000), scontoPercArticolo("10,00", -100)});
    {
        ModalHelper nessunDialogo; // the take-back asks no one
        premi(s.scontoPerc1, s);
    }
    controllaRighe({vendita(1, 1000)});
}

} // namespace
} // namespace orvella::test
