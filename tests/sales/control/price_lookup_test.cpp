// The price lookup on the real screen: the codes it refuses, pads and finds;
// Enter in the box; the text kept by Annulla; an article added after the
// screen opened; the receipt left alone.

#include "control_fixture.h"

namespace orvella::test {
namespace {

// Fixture of the lookup tests, with one helper that brings the screen to the point just before the
// search.
class Prezzo : public Controllo {
protected:
    // The price frame open with `codice` typed into its box.
    ven02c& cornice(const QString& codice) {
        // The frame is opened first and the text set afterwards, replacing whatever the box held.
        // Setting the text starts no search; the caller does that with Command3 or Enter.
        ven02c& s = funzioni();
        s.articolo->click();
        s.riceanw->setText(codice);
        return s;
    }
};

// The two refusals come from different steps: this one from the check of the typed text, before
// any search, the next from a search that found nothing.
const QString soloEan = QStringLiteral("Qui devi inserire solo il codice EAN...");
const QString nonTrovato = QStringLiteral("ATTENZIONE!!! Codice EAN non trovato ...");

// The order is trim, check, pad, search. "17" is searched as "0000000000017", while fourteen
// digits, letters, an apostrophe or blanks stop at the check. "12,5" passes the check, is padded
// to "00000000012,5" and is then simply not found.
TEST_F(Prezzo, TheCodeIsTrimmedCheckedPaddedToThirteenAndLookedUpExactly) {
    const struct {
        const char* testo;
        QString messaggio;   // empty: found
        const char* cercato; // RigaCorrente.eanrig afterwards; "" untouched
        // Emptied when the code is found; after a refusal the typed text stays for the cashier to
        // correct.
        const char* resta;   // the box afterwards
    } casi[] = {
        {"17", {}, "0000000000017", ""},
        {"  8001234000011 ", {}, "8001234000011", ""},
        {"0000000000031", {}, "0000000000031", ""},
        {"80012340000111", soloEan, "", "80012340000111"},
        {"", soloEan, "", ""},
        {"   ", soloEan, "", ""},
        {"CAFFE", soloEan, "", "CAFFE"},
        {"8001234'00011", soloEan, "", "8001234'00011"},
        {"12,5", nonTrovato, "00000000012,5", "12,5"},
        {"2000010012345", nonTrovato, "2000010012345", "2000010012345"},
        {"99", nonTrovato, "0000000000099", "99"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string("\"") + c.testo + "\"");
        ven02c& s = cornice(QString::fromUtf8(c.testo));
        // Cleared first, so that an empty value afterwards proves the text was refused before a
        // code was stored.
        records::RigaCorrente.eanrig = QString();
        ModalHelper dialoghi;
        // An answer is queued only where a message is due; a found code must raise no dialog, and
        // the comparison below is then between two empty texts.
        if (!c.messaggio.isEmpty())
            dialoghi.press("OK");
        s.Command3->click();
        EXPECT_EQ(testo(dialoghi, 0), c.messaggio);
        EXPECT_EQ(records::RigaCorrente.eanrig.testo(), c.cercato);
        EXPECT_EQ(s.riceanw->text(), c.resta);
        // The frame closes only on success.
        EXPECT_EQ(s.visualizza->isVisible(), !c.messaggio.isEmpty());
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(s.funzioni2->isVisible() && s.funzioni2->isEnabled());
            EXPECT_EQ(s.focusWidget(), s.eanw);
            EXPECT_TRUE(records::SelezioneCorrente.modoArticolo.vuoto()) << "change mode";
        }
        // The journal needs no clearing here, since a lookup rings nothing up.
        chiudi();
    }
}

TEST_F(Prezzo, EnterInTheBoxLooksUpAndAnnullaKeepsTheText) {
    ven02c& s = cornice(QStringLiteral("99"));
    // The key press is meant for the box, so the box gets the focus first, as it would have when a
    // cashier types.
    s.riceanw->setFocus();
    {
        ModalHelper dialoghi;
        dialoghi.press("OK");
        QTest::keyClick(s.riceanw, Qt::Key_Return);
        EXPECT_EQ(testo(dialoghi, 0), nonTrovato);
    }
    // Closes the frame without a search and without touching the text, which is why "99" is there
    // when it opens again.
    s.Command4->click();
    EXPECT_FALSE(s.visualizza->isVisible());
    EXPECT_EQ(s.focusWidget(), s.eanw);
    s.articolo->click();
    EXPECT_EQ(s.riceanw->text(), "99") << "the text typed before";
    // Padded to "0000000000031", one of the codes found in the table of the test above.
    s.riceanw->setText(QStringLiteral("31"));
    s.riceanw->setFocus();
    ModalHelper nessunDialogo;
    QTest::keyClick(s.riceanw, Qt::Key_Return);
    EXPECT_FALSE(s.visualizza->isVisible()) << "found";
}

TEST_F(Prezzo, AnArticleAddedAfterTheScreenOpenedIsFoundAndTheReceiptIsLeftAlone) {
    ven02c& s = funzioni();
    scrivi(s, articolo(1));
    const auto prima = leggiRighe(*database());
    // Goes straight into the table after the screen has opened, so the article set the screen
    // already holds does not know the row yet.
    database()->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart)"
                     " VALUES ('0000000004242', 'NUOVO', 2.5, 1, 1)");
    s.articolo->click();
    // Padded with nine zeros this is exactly the code inserted above.
    s.riceanw->setText(QStringLiteral("4242"));
    {
        ModalHelper nessunDialogo;
        s.Command3->click();
    }
    EXPECT_FALSE(s.visualizza->isVisible());
    EXPECT_TRUE(s.codean->findFirst("eanare = ?", {"0000000004242"}))
        << "the sale engine's article set holds it from now on";
    // The article found costs 2,50; one line and a total of 1,00 show that it was looked up and
    // not sold.
    EXPECT_EQ(leggiRighe(*database()).size(), prima.size());
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    EXPECT_EQ(s.totcow->text(), "1,00");
}

} // namespace
} // namespace orvella::test
