// The department and PLU keys on the real sales screen with the demo
// departments: typed amounts and fixed prices, the PLU pages with their
// captions and colours, and the department pages.

#include "road_fixture.h"
#include "sales/code_entry.h"
#include "sales/department_keys.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

// Presses the department and PLU keys of an open screen and checks the line that results, the key
// captions and the page numbers. A department key takes the amount in the code box, or else the
// fixed price in reparti; with a fixed price of 0 and no amount it sells nothing and puts its
// articles on the PLU keys. A PLU key then sells the article whose code is in its tag. The prices
// are changed in the database before apri, except where a test changes departments under an open
// screen to see the page keys read them again.
class Reparti : public Strada {
protected:
    void SetUp() override {
        Strada::SetUp();
        // Department 2 gets a fixed price of 2,50 and department 3 none at all. NULL is not the
        // same as 0: with an empty box, NULL brings the amount warning, while 0 shows the
        // articles.
        database()->exec("UPDATE reparti SET prezzo = 2.5 WHERE reparto = 2");
        database()->exec("UPDATE reparti SET prezzo = NULL WHERE reparto = 3");
    }
};

TEST_F(Reparti, AKeySellsTheTypedAmountOrTheFixedPrice) {
    struct Caso {
        const char* casella;
        int tasto;
        const char* descrizione; // "" nothing sold
        double quantita;
        std::int64_t prezzo;
        bool messaggio; // the amount warning
        // Departments count from 1, so 0 can mean that the case does not check the PLU keys.
        int pluDi = 0;  // the PLU keys now show this department
    } casi[] = {
        {"250", 1, "BAR", 1, 250, false},
        {"3X250", 1, "BAR", 3, 250, false},
        {"3X10,00", 1, "BAR", 3, 1000, false},
        {"", 2, "PASTICCERIA", 1, 250, false},
        {"3X", 2, "PASTICCERIA", 3, 250, false},
        {"X", 2, "PASTICCERIA", 1, 250, false},
        {"300", 2, "PASTICCERIA", 1, 300, false},
        {"", 3, "", 0, 0, true},     // no fixed price: an empty box is no amount
        {"0,5X", 2, "", 0, 0, true}, // a quantity that reads as 0
        {"0X", 2, "", 0, 0, true},
        {"1,2,3", 1, "", 0, 0, true},
        {"abc", 1, "", 0, 0, true},
        {"2x'1", 1, "", 0, 0, true},
        {"3X", 4, "", 0, 0, false, 4}, // fixed price 0: its articles on the PLU keys
        {"", 5, "", 0, 0, false, 5},
    };
    ven02c& s = apri();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.casella) + " on " + std::to_string(c.tasto));
        ModalHelper dialoghi;
        if (c.messaggio)
            dialoghi.press("OK");
        // The cases share one receipt, so a sale is seen as one line more than before.
        const auto prima = righe().size();
        s.eanw->setText(QString::fromUtf8(c.casella));
        s.rep[c.tasto].click();
        dialoghi.verify();
        if (c.messaggio) {
            EXPECT_EQ(dialoghi.seen().value(0).texts.value(0), sales::msgImporto);
        }
        const auto r = righe();
        if (*c.descrizione) {
            ASSERT_EQ(r.size(), prima + 1);
            // The quantities sold here are whole numbers, so the cast cuts nothing off: 3 x 250 is
            // 750.
            confronta(r.back(), {records::TipoRecord::rigaReparto, QString::number(c.tasto),
                                 QString::fromUtf8(c.descrizione), c.quantita, c.prezzo,
                                 std::int64_t(c.quantita * c.prezzo)});
        } else {
            EXPECT_EQ(r.size(), prima);
        }
        // The box and the current line go back to their defaults after every outcome, a refusal
        // included; otherwise a leftover quantity would multiply the next sale.
        EXPECT_EQ(s.eanw->text(), "");
        EXPECT_EQ(records::RigaCorrente.tiporecord, records::TipoRecord::rigaArticolo);
        EXPECT_EQ(records::RigaCorrente.quantitaRiga, 1);
        // The key pressed becomes the PLU department even when it sold something or was refused.
        EXPECT_EQ(s.repartoPlu, c.tasto);
        if (c.pluDi) {
            EXPECT_EQ(s.plu[2].backColor(), sales::colorePluReparto(c.pluDi));
            EXPECT_EQ(s.paginaPlu, 0);
        }
    }
}

TEST_F(Reparti, ThePluKeysPageThroughTheDepartmentsArticles) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    // Department 1 (fixed price 0) fills them when the screen opens.
    EXPECT_EQ(s.plu[2].caption(), QString::fromUtf8("APERITIVO  € 4,00"));
    EXPECT_EQ(s.plu[2].tag(), "0000000000093");
    // A caption is the first ten characters of the description, a space and the price. For
    // APERITIVO the tenth character is itself a space, hence the two before the euro sign.
    EXPECT_EQ(s.plu[3].caption(), QString::fromUtf8("CAFFE' D'O € 1,30"));
    EXPECT_EQ(s.plu[14].caption(), QString::fromUtf8("TRAMEZZINO € 2,50"));
    for (int i = 15; i <= 31; ++i) { // every key after the last article is empty
        EXPECT_EQ(s.plu[i].caption(), "") << i;
        EXPECT_EQ(s.plu[i].tag(), "") << i;
    }
    for (int i : {1, 2, 20, 32})
        EXPECT_EQ(s.plu[i].backColor(), 0x7C7CFFu) << i;
    EXPECT_EQ(s.rep[1].caption(), "BAR");
    // The eleven letters of PASTICCERIA are cut to eight and three dots, while the ten of
    // ALIMENTARI fit.
    EXPECT_EQ(s.rep[2].caption(), "PASTICCE...");
    EXPECT_EQ(s.rep[3].caption(), "ALIMENTARI");

    // A quantity waiting in the box applies to a PLU key as well: 3 x 4,00 gives 12,00.
    s.eanw->setText(QStringLiteral("3X"));
    s.plu[2].click();
    ASSERT_EQ(righe().size(), 1u);
    confronta(rigaScontrino(0), {records::TipoRecord::rigaArticolo, "0000000000093",
                                 "APERITIVO DELLA CASA", 3, 400, 1200});
    s.plu[15].click(); // no article: nothing
    EXPECT_EQ(righe().size(), 1u);

    // 31 articles in department 6: the second page has one, the third none.
    for (int i = 0; i < 29; ++i)
        database()->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart, numpro)"
                         " VALUES (?, ?, 1, 6, 1, 0)",
                         {QStringLiteral("6%1").arg(i, 12, 10, QLatin1Char('0')),
                          QStringLiteral("RIVISTA %1").arg(i, 2, 10, QLatin1Char('0'))});
    // A page has 30 articles, on keys 2 to 31; key 1 goes back and key 32 forward. In order of
    // description QUOTIDIANO is on key 2, RIVISTA 00 to 28 fill keys 3 to 31, and SETTIMANALE is
    // left for the next page.
    s.rep[6].click();
    EXPECT_EQ(s.plu[2].caption(), QString::fromUtf8("QUOTIDIANO € 1,50"));
    EXPECT_EQ(s.plu[31].caption(), QString::fromUtf8("RIVISTA 28 € 1,00"));
    EXPECT_EQ(s.plu[32].backColor(), 0xFF6DC1u);
    s.plu[32].click();
    EXPECT_EQ(s.paginaPlu, 1);
    EXPECT_EQ(s.plu[2].tag(), "8001234000165"); // SETTIMANALE DI ENIGMISTICA
    for (int i = 3; i <= 31; ++i) {
        EXPECT_EQ(s.plu[i].caption(), "") << i;
        EXPECT_EQ(s.plu[i].tag(), "") << i;
    }
    // Going forward does not stop at the last article: this press reaches a blank page, so two
    // presses back are needed to return to page 0.
    s.plu[32].click();
    for (int i = 2; i <= 31; ++i) {
        EXPECT_EQ(s.plu[i].caption(), "") << i;
        EXPECT_EQ(s.plu[i].tag(), "") << i;
    }
    s.plu[1].click();
    s.plu[1].click();
    EXPECT_EQ(s.paginaPlu, 0);
    EXPECT_EQ(s.plu[2].caption(), QString::fromUtf8("QUOTIDIANO € 1,50"));
    s.plu[1].click();
    EXPECT_EQ(s.paginaPlu, 0) << "never below 0";
}

TEST_F(Reparti, OpeningSellsNothingWhateverDepartmentOneIs) {
    // With a fixed price, pressing the key of department 1 would be a sale. Opening the screen
    // must not become one, and the PLU keys stay at their dots.
    database()->exec("UPDATE reparti SET prezzo = 3 WHERE reparto = 1");
    {
        ModalHelper nessunDialogo;
        ven02c& s = apri();
        EXPECT_EQ(s.plu[2].caption(), "...");
        EXPECT_TRUE(righe().empty());
    }
    // The screen is closed before the department is deleted, so that the next apri starts without
    // it.
    chiudi();
    database()->exec("DELETE FROM reparti WHERE reparto = 1");
    ModalHelper nessunDialogo;
    ven02c& s = apri();
    EXPECT_EQ(s.plu[2].caption(), "...");
    EXPECT_FALSE(s.rep[1].isEnabled());
    EXPECT_EQ(s.rep[1].caption(), "...");
    EXPECT_TRUE(s.rep[2].isEnabled());
}

// A copy of the six keys at one moment, since turning the page rewrites the same keys.
struct Tasti {
    QStringList captions;
    QList<bool> abilitati;
};

Tasti tasti(ven02c& s) {
    Tasti t;
    // The keys count from 1 and the lists from 0, so captions.value(5) is key 6.
    for (int i = 1; i <= 6; ++i) {
        t.captions << s.rep[i].caption();
        t.abilitati << s.rep[i].isEnabled();
    }
    return t;
}

TEST_F(Reparti, ThePageKeysFindTheNextPageWithDepartments) {
    database()->exec("INSERT INTO reparti (reparto, descrizione, prezzo) VALUES"
                     " (7, 'SURGELATI', 0), (8, 'TABACCHI', 0)");
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    s.avw->click();
    EXPECT_EQ(s.paginaReparti, 0);
    s.inw->click();
    EXPECT_EQ(s.paginaReparti, 1);
    Tasti t = tasti(s);
    EXPECT_EQ(t.captions, QStringList({"SURGELATI", "TABACCHI", "", "", "", ""}));
    EXPECT_EQ(t.abilitati, QList<bool>({true, true, false, false, false, false}));
    // There are no departments after 8, so the page stays where it is.
    s.inw->click();
    EXPECT_EQ(s.paginaReparti, 1);
    s.eanw->setText(QStringLiteral("100"));
    // A key sells the department it shows, not its own number: on page 1 the second key is 6 + 2 =
    // 8.
    s.rep[2].click();
    ASSERT_EQ(righe().size(), 1u);
    EXPECT_EQ(rigaScontrino(0).at("descrizione").testo(), "TABACCHI");
    EXPECT_EQ(rigaScontrino(0).at("codrep").intero(), 8);
    s.avw->click();
    EXPECT_EQ(s.paginaReparti, 0);
    EXPECT_EQ(tasti(s).captions.value(5), "EDICOLA");

    // A gap: 1 to 6 and 13 to 18.
    database()->exec("DELETE FROM reparti WHERE reparto IN (7, 8)");
    for (int r = 13; r <= 18; ++r)
        database()->exec("INSERT INTO reparti (reparto, descrizione, prezzo) VALUES (?, 'X', 0)",
                         {r});
    s.inw->click();
    EXPECT_EQ(s.paginaReparti, 0);
    EXPECT_EQ(tasti(s).captions.value(0), "BAR");

    // No department at all: the search ends at page 0, the keys blank and off.
    database()->exec("DELETE FROM reparti");
    // The page key reads reparti again, so it notices the deletion although the screen is already
    // open.
    s.inw->click();
    EXPECT_EQ(s.paginaReparti, 0);
    t = tasti(s);
    EXPECT_EQ(t.captions, QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(t.abilitati, QList<bool>({false, false, false, false, false, false}));
}

} // namespace
} // namespace orvella::test
