// Code entry on the real sales screen with the demo catalogue: each way of
// entering a code, the keypad and Invio, the gift tests, the drawer amounts,
// and codes of any length and content, which are refused with the error tone
// and a message, writing nothing.

#include "road_fixture.h"
#include "sales/code_entry.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

// Drives code entry from the box to the journal: a test opens the screen with apri(), puts text in
// eanw, confirms with Enter or Invio, then reads the result from the journal rows, the box, the
// total and the shared records. RigaCorrente, ScontrinoCorrente and s.inCorso are the screen's own
// working state, so several tests set them by hand to reach a mode without its keys. A ModalHelper
// with its presses queued has to exist before the step that raises a dialog, because a modal
// dialog holds up the test until it is answered. Refusals are checked by their message and by the
// absence of a new line.
const QString nonTrovato = QStringLiteral("ATTENZIONE!!! 1-Codice non trovato...");

class Inserimento : public Strada {};

// An expected row holds type, code, description, quantity, unit price and line total, the last two
// in cents: "2x17" gives 2 × 110 = 220. Short codes are filled with zeros on the left to 13
// characters, and a small x multiplies like a capital one. In the weighed codes characters 8 to 12
// are the price: 01250 reads as 12,50 and 99999 as 999,99.
TEST_F(Inserimento, EachWayOfTypingACodeWritesItsLine) {
    struct Caso {
        const char* digitato;
        RigaAttesa riga;
    } casi[] = {
        {"8001234000011",
         {records::TipoRecord::rigaArticolo, "8001234000011", "SPAGHETTI 500G", 1, 99, 99}},
        {"3X8001234000011",
         {records::TipoRecord::rigaArticolo, "8001234000011", "SPAGHETTI 500G", 3, 99, 297}},
        {"2x17",
         {records::TipoRecord::rigaArticolo, "0000000000017", "CAFFE' ESPRESSO", 2, 110, 220}},
        // A capital A is a 0: "A17" is 017.
        {"A17",
         {records::TipoRecord::rigaArticolo, "0000000000017", "CAFFE' ESPRESSO", 1, 110, 110}},
        // The weighed article's price is in the code: 12,50.
        {"2000010012503",
         {records::TipoRecord::rigaArticolo, "2000010012503", "PROSCIUTTO COTTO AL KG", 1, 1250,
          1250}},
        // The same six characters with any seven after them.
        {"2000019999990",
         {records::TipoRecord::rigaArticolo, "2000019999990", "PROSCIUTTO COTTO AL KG", 1, 99999,
          99999}},
        // The price cut of the still water (offer 1, 0,35).
        {"8001234000080",
         {records::TipoRecord::rigaArticolo, "8001234000080", "ACQUA NATURALE 0,5L", 1, 35, 35}},
        // A deposit voucher counts against the total.
        {"9000000000100",
         {records::TipoRecord::rigaAcconto, "9000000000100", "BUONO ACCONTO 10 EURO", 1, -1000,
          -1000}},
    };
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    ToneRecorder toni;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        const auto prima = righe().size();
        digita(s, QString::fromUtf8(c.digitato));
        const auto dopo = righe();
        // Has to hold before dopo.back(): the ASSERT leaves the test when no line was added, so an
        // older line is not compared by mistake and back() is not called on an empty list.
        ASSERT_EQ(dopo.size(), prima + 1);
        confronta(dopo.back(), c.riga);
        EXPECT_EQ(s.eanw->text(), "");
        // The voucher's line is of type rigaAcconto, yet the current record must be back at
        // rigaArticolo afterwards, since the same shared record carries over to the next code.
        EXPECT_EQ(records::RigaCorrente.tiporecord, records::TipoRecord::rigaArticolo)
            << "also after a voucher";
        EXPECT_EQ(records::RigaCorrente.eanPrecedente.testo(), c.riga.eanrig);
    }
    EXPECT_TRUE(toni.toni.isEmpty());
    // In cents, 99 + 297 + 220 + 110 + 1250 + 99999 + 35 = 102010, less 1000 for the voucher,
    // makes 101010.
    EXPECT_EQ(s.totcow->text(), "1.010,10");
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
}

TEST_F(Inserimento, TheKeypadAndInvio) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    // 2 X 5 and Invio: the product, with the quantity.
    for (int tasto : {2, 0, 5})
        s.cx[tasto].click();
    // Index 0 of cx is the X key, not a zero. 2 and 5 type their own digits, while further down 11
    // types 00 and 13 clears the box.
    EXPECT_EQ(s.eanw->text(), "2X5");
    s.ci->click();
    // Here the two numbers are multiplied and 2 × 5 = 10 is left in the box. Nothing is written to
    // the journal, but the quantity 2 stays in RigaCorrente.
    EXPECT_EQ(s.eanw->text(), "10");
    EXPECT_EQ(records::RigaCorrente.quantitaRiga, 2);
    EXPECT_TRUE(righe().empty());
    // 1 and 00 make 100; canc empties the box.
    s.eanw->clear();
    s.cx[1].click();
    s.cx[11].click();
    EXPECT_EQ(s.eanw->text(), "100");
    s.cx[13].click();
    EXPECT_EQ(s.eanw->text(), "");
    // "3X" and an 8-digit code (10 characters) is no product: 3 pieces.
    s.eanw->setText(QStringLiteral("3X00000017"));
    // The 8 digits after the X are filled up to 0000000000017, so Invio sells 3 × 110 = 330
    // instead of leaving a product in the box.
    s.ci->click();
    ASSERT_EQ(righe().size(), 1u);
    confronta(rigaScontrino(0),
              {records::TipoRecord::rigaArticolo, "0000000000017", "CAFFE' ESPRESSO", 3, 110, 330});
    EXPECT_EQ(s.eanw->text(), "");
    // Invio on an empty box: nothing.
    s.ci->click();
    EXPECT_EQ(righe().size(), 1u);
    // A tap on the box empties it.
    s.eanw->setText(QStringLiteral("123"));
    QTest::mouseClick(s.eanw, Qt::LeftButton);
    EXPECT_EQ(s.eanw->text(), "");
}

// The code 17 would sell on an open receipt, so with vistaUltimo set it shows that both ways of
// confirming are held back. The flag is set directly, without going through the key that shows the
// last receipt.
TEST_F(Inserimento, AnEmptyBoxOrTheLastReceiptOnViewDoesNothing) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    invio(s);
    EXPECT_TRUE(righe().empty());
    s.inCorso.vistaUltimo = true;
    s.eanw->setText(QStringLiteral("17"));
    invio(s);
    EXPECT_EQ(s.eanw->text(), "17") << "Enter leaves the text";
    s.ci->click();
    EXPECT_EQ(s.eanw->text(), "") << "Invio empties the box";
    EXPECT_EQ(database()->valore("SELECT count(*) FROM movimenti").intero(), 0);
}

// Codes of any length and content, typed: the error tones, the message, no line.
TEST_F(Inserimento, AbsurdQuantitiesAndAmountsAreRefusedWithTheAmountMessage) {
    const QString spaghetti = QStringLiteral("8001234000011");  // 0,99
    const QString prosciutto = QStringLiteral("2000019999990"); // weighed: 999,99 in the code
    // The codes are good ones that sell further down, so the refusal comes from the quantity or
    // the line total. The bounds are a quantity of 9.999, three decimals and a total of 99.999,99.
    // An X with nothing before it is not read as one piece.
    const QString refusals[] = {
        "99999999999999X" + spaghetti, // beyond 9.999
        "10000X" + spaghetti,
        "-10000X" + spaghetti,
        "1e308X" + spaghetti,  // not a plain number
        "0,0001X" + spaghetti, // more than three decimals
        "0X" + spaghetti,      // nothing to sell
        "X" + spaghetti,
        "-0X" + spaghetti,
        "1,2,3X" + spaghetti,
        "2.5X" + spaghetti,  // a point is not a decimal comma
        "101X" + prosciutto, // 100.998,99: beyond 99.999,99
    };
    ven02c& s = apri();
    for (const QString& testo : refusals) {
        SCOPED_TRACE(testo.toStdString());
        // A new helper for each text, so that seen() counts the dialogs of this text alone. The
        // ASSERT on exactly one also guards the seen()[0] after it.
        ModalHelper dialoghi;
        dialoghi.press("OK");
        ToneRecorder toni;
        digita(s, testo);
        ASSERT_EQ(dialoghi.seen().size(), 1);
        EXPECT_EQ(dialoghi.seen()[0].texts.value(0), sales::msgImporto);
        EXPECT_TRUE(righe().empty());
        EXPECT_EQ(s.eanw->text(), "");
    }
    // The limits themselves sell, exact to the cent.
    ModalHelper nessunDialogo;
    // The point in 9.999 separates thousands, which is why 2.5 is refused above while 1,5 sells.
    digita(s, "9.999X" + spaghetti);
    digita(s, "100X" + prosciutto);
    digita(s, "0,125X" + spaghetti);
    digita(s, "1,5X" + spaghetti);
    const auto r = righe();
    ASSERT_EQ(r.size(), 4u);
    // 9.999 × 0,99 = 9.899,01. The next line is 100 × 999,99 = 99.999,00, the most whole pieces
    // that fit under the limit at that price.
    EXPECT_EQ(r[0].at("totrig").centesimi(), 989901);
    EXPECT_EQ(r[1].at("totrig").centesimi(), 9999900);
    EXPECT_EQ(r[2].at("quantita").reale(), 0.125);
    // 0,125 × 0,99 = 0,12375, rounded to 12 cents.
    EXPECT_EQ(r[2].at("totrig").centesimi(), 12);
    EXPECT_EQ(r[3].at("quantita").reale(), 1.5);
    // The total also fixes the rounding of the fourth line: 9.899,01 + 99.999,00 + 0,12 leaves
    // 1,49 for 1,5 × 0,99 = 1,485, so half a cent goes up.
    EXPECT_EQ(s.totcow->text(), "109.899,62");
}

TEST_F(Inserimento, BadCodesAreRefusedWithTheToneAndAMessage) {
    const QString lunghissimo(200, u'7');
    // Quotes, SQL and file wildcards, control characters and overlong text must be looked up as
    // plain characters, matching no article. A lone X has an empty quantity too but gets the
    // not-found message, whereas X before a known code gets the amount message.
    const QStringList casi = {
        QStringLiteral("ABC"), // A is 0, then 0BC: no article
        QStringLiteral("abc"),
        QStringLiteral("'"),
        QStringLiteral("17' OR '1'='1"), // 13 characters, no article of that code
        QStringLiteral("x'; DELETE FROM codean; --"),
        QStringLiteral("%"),
        QStringLiteral("*"),
        QStringLiteral("?"),
        QStringLiteral("_7"),
        QStringLiteral("2000%10000000"), // in-store: the six characters match as typed
        QStringLiteral("20000?0000000"),
        QStringLiteral("200_010000000"),
        QStringLiteral("2000010ABCDE3"), // a weighed article's price must be digits
        QStringLiteral("12345678901234"),
        lunghissimo,
        QStringLiteral("3X") + lunghissimo,
        QString::fromUtf8("\x01\x02\x1b\x7f"),
        QString::fromUtf8("17\t9"),
        QString::fromUtf8("€ùé"),
        QStringLiteral("X"),              // no code after the X: 0000000000000
        QStringLiteral("0401000000012%"), // a card followed by a character
    };
    ven02c& s = apri();
    for (const QString& codice : casi) {
        SCOPED_TRACE(codice.left(40).toStdString());
        ToneRecorder toni;
        ModalHelper dialoghi;
        dialoghi.press("OK");
        // The text is set rather than typed, so the tab and the control characters do not go
        // through key handling, where Tab could move the focus.
        s.eanw->setText(codice);
        invio(s);
        dialoghi.verify();
        EXPECT_EQ(toni.toni, toniErrore);
        // value(0) gives an empty entry when no dialog was seen, so a missing message shows up as
        // a failed comparison and not as an index out of range.
        EXPECT_EQ(dialoghi.seen().value(0).texts.value(0), nonTrovato);
        EXPECT_EQ(s.eanw->text(), "");
        // Matters for the last text: its first 13 characters are a real card number, and the extra
        // % must keep the card from being taken.
        EXPECT_TRUE(s.inCorso.tesseraScontrino.vuoto());
    }
    EXPECT_EQ(database()->valore("SELECT count(*) FROM movimenti").intero(), 0);
    // The figure is the number of articles in the demo catalogue, so it has to follow when
    // articles are added there or removed.
    EXPECT_EQ(database()->valore("SELECT count(*) FROM codean").intero(), 42) << "nothing deleted";
    // The screen still sells.
    ModalHelper nessunDialogo;
    digita(s, QStringLiteral("17"));
    EXPECT_EQ(righe().size(), 1u);
}

// The points asked for add up over the receipt and are held against the card's 400: 3 pieces take
// 300, 2 more would make 500 and are refused, 1 more makes 400 and passes. Cards must come before
// gifts, as the first block shows.
TEST_F(Inserimento, GiftsNeedACardWithPointsForEveryPiece) {
    ven02c& s = apri();
    const QString tazza = QStringLiteral("918"); // TAZZA DA CAFFE', 100 points
    {
        ToneRecorder toni;
        ModalHelper dialoghi;
        dialoghi.press("OK");
        digita(s, tazza);
        EXPECT_EQ(toni.toni, toniErrore);
        EXPECT_EQ(dialoghi.seen().value(0).texts.value(0),
                  "ATTENZIONE!!! Non puoi inserire un articolo da regalo senza una tessera ...");
        EXPECT_TRUE(righe().empty());
    }
    // GIUSEPPE VERDI, 400 points.
    {
        ModalHelper nessunDialogo;
        digita(s, QStringLiteral("0401000000036"));
        EXPECT_EQ(s.inCorso.tesseraScontrino, "0401000000036");
        digita(s, QStringLiteral("3X") + tazza);
    }
    ASSERT_EQ(righe().size(), 1u);
    // A gift is written with REGALO before its description and at price 0, so it costs points but
    // adds nothing to the total.
    confronta(rigaScontrino(0), {records::TipoRecord::rigaArticolo, "0000000000918",
                                 "REGALO TAZZA DA CAFFE'", 3, 0, 0});
    EXPECT_EQ(s.inCorso.puntiRegalo, 300) << "100 points for each of the 3 pieces";
    {
        ToneRecorder toni;
        ModalHelper dialoghi;
        dialoghi.press("OK");
        digita(s, QStringLiteral("2X") + tazza); // 200 more: 500 > 400
        EXPECT_EQ(toni.toni, toniErrore);
        EXPECT_EQ(dialoghi.seen().value(0).texts.value(0),
                  "ATTENZIONE!!! Punti non sufficienti per l'articolo da regalo...");
    }
    ModalHelper nessunDialogo;
    digita(s, tazza); // 400: just enough
    EXPECT_EQ(righe().size(), 2u);
    // Exactly 400 also shows that the refused 2 pieces left the count alone: had their 200 been
    // kept, this last cup would not have fitted.
    EXPECT_EQ(s.inCorso.puntiRegalo, 400);
    digita(s, QStringLiteral("8001234000011")); // an ordinary article needs no points
    EXPECT_EQ(righe().size(), 3u);
}

// An article is given the same code as a card, so the order of the two lookups decides. No line
// and a set tesseraScontrino mean the card was tried first. The second card then replaces the
// first, together with its caption and its stampaNomeCliente.
TEST_F(Inserimento, ACardWinsOverAnArticleAndTwelveCharactersGetTheirZero) {
    database()->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart, numpro)"
                     " VALUES ('0401000000012', 'STESSO CODICE', 1, 1, 1, 0)");
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    digita(s, QStringLiteral("0401000000012"));
    EXPECT_TRUE(righe().empty());
    EXPECT_EQ(s.inCorso.tesseraScontrino, "0401000000012");
    EXPECT_TRUE(s.inCorso.stampaNomeCliente);
    EXPECT_TRUE(s.caption().endsWith(" - Cliente: ROSSI MARIO"));
    digita(s, QStringLiteral("401000000036"));
    EXPECT_EQ(s.inCorso.tesseraScontrino, "0401000000036");
    EXPECT_FALSE(s.inCorso.stampaNomeCliente) << "VERDI's sel is N";
    EXPECT_TRUE(s.caption().endsWith(" - Cliente: VERDI GIUSEPPE"));
}

// The article is inserted after apri() on purpose: a screen that sold from a list loaded at
// opening would not find it.
TEST_F(Inserimento, ArticlesAddedAfterTheScreenOpenedAreSoldAtOnce) {
    ven02c& s = apri();
    database()->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart, numpro)"
                     " VALUES ('1111111111111', 'NUOVO', 2, 1, 1, 0)");
    {
        ModalHelper nessunDialogo;
        digita(s, QStringLiteral("1111111111111"));
        ASSERT_EQ(righe().size(), 1u);
        EXPECT_EQ(rigaScontrino(0).at("descrizione").testo(), "NUOVO");
        EXPECT_EQ(records::RigaCorrente.eanPrecedente, "1111111111111") << "kept for RIPETI ULTIMO";
    }
    // One without a description is still refused.
    database()->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart, numpro)"
                     " VALUES ('1111111111128', '', 2, 1, 1, 0)");
    // An article that exists with an empty description gets a message of its own, different from
    // the one for an unknown code.
    ModalHelper dialoghi;
    dialoghi.press("OK");
    digita(s, QStringLiteral("1111111111128"));
    EXPECT_EQ(dialoghi.seen().value(0).texts.value(0), "ATTENZIONE!!! Articolo inesistente...");
    EXPECT_EQ(righe().size(), 1u);
}

// A number without a comma is read as cents, one with a comma as euros: "1500" gives 1500 cents
// and "2,5" gives 250. The mode and the current record are both set by hand, since the line takes
// its type, code and description from the record.
TEST_F(Inserimento, InADrawerDocumentEnterAndInvioGiveItsAmounts) {
    ven02c& s = apri();
    // As VERSAMENTO leaves the screen.
    s.inCorso.modoCassetto = ven02c::ModoCassetto::versamento;
    records::RigaCorrente.tiporecord = records::TipoRecord::rigaVersamento;
    records::RigaCorrente.eanrig = records::TipoRecord::versamento.eanrig;
    records::RigaCorrente.descrizioneRiga = records::TipoRecord::versamento.descrizione;
    records::RigaCorrente.quantitaRiga = 1;
    {
        ModalHelper nessunDialogo;
        s.eanw->setText(QStringLiteral("1500"));
        s.ci->click();
        s.eanw->setText(QStringLiteral("2,5"));
        invio(s); // Enter too: no article lands in the document
    }
    {
        // One OK for each of the three amounts. An empty box is refused with a message here, while
        // in an ordinary sale Invio on an empty box does nothing.
        ModalHelper dialoghi;
        dialoghi.press("OK").press("OK").press("OK");
        for (const char* importo : {"", "1,2,3", "0"}) {
            s.eanw->setText(QString::fromUtf8(importo));
            s.ci->click();
            EXPECT_EQ(s.eanw->text(), "");
        }
        for (const testing::DialogSeen& d : dialoghi.seen())
            EXPECT_EQ(d.texts.value(0), sales::msgImporto);
    }
    // Two lines for five confirmations: the three refused amounts left none.
    const auto r = righe();
    ASSERT_EQ(r.size(), 2u);
    confronta(r[0], {records::TipoRecord::rigaVersamento, "VERSAMENTO", "== VERSAMENTO ==", 1, 1500,
                     1500});
    confronta(r[1],
              {records::TipoRecord::rigaVersamento, "VERSAMENTO", "== VERSAMENTO ==", 1, 250, 250});
}

// The float has to be in the database before apri(). With a balance of 50,00 the limit is
// inclusive: 5001 cents are refused and 5000 accepted.
TEST_F(Inserimento, AWithdrawalIsBoundByTheTillBalance) {
    // A float of 50,00 printed earlier: the balance cal_saldo finds, and keeps.
    database()->exec("INSERT INTO movimenti (bns, bannoc, bnumer, bdator, bora, prezzo, quantita,"
                     " codutente, tiporecord, totrig, descrizione, eanrig, progressivo, bflag3)"
                     " VALUES (1, ?, 1, ?, '08:00:00', 50, 1, 1, 22, 50, '== FONDO CASSA ==',"
                     " 'FONDO CASSA', 1, 'S')",
                     {records::ImpostazioniCassa.bannoc, system::oggi()});
    // The tables hold euros, so 50 is 50,00, while the box and prezzoRiga count in cents.
    database()->exec("INSERT INTO totali (nrcassa, apertura, saldo) VALUES (1, 50, 50)");
    ven02c& s = apri();
    s.inCorso.modoCassetto = ven02c::ModoCassetto::prelievo;
    records::RigaCorrente.tiporecord = records::TipoRecord::rigaPrelievo;
    records::RigaCorrente.eanrig = records::TipoRecord::prelievo.eanrig;
    records::RigaCorrente.quantitaRiga = 1;
    {
        ModalHelper dialoghi;
        dialoghi.press("OK");
        s.eanw->setText(QStringLiteral("5001"));
        s.ci->click();
        EXPECT_EQ(dialoghi.seen().value(0).texts.value(0),
                  "Impossibile fare un prelievo di importo superiore a € 50,00.");
        EXPECT_EQ(s.eanw->text(), "");
        EXPECT_FALSE(s.descPrelievo->isVisible());
    }
    ModalHelper nessunDialogo;
    s.eanw->setText(QStringLiteral("5000"));
    s.ci->click();
    EXPECT_TRUE(s.descPrelievo->isVisible()) << "the description comes next";
    // An accepted amount is only parked: it waits in prezzoRiga and is shown again as 50,00, and
    // no line exists yet while the description is asked for.
    EXPECT_EQ(records::RigaCorrente.prezzoRiga, 5000);
    EXPECT_EQ(s.eanw->text(), "50,00");
    EXPECT_TRUE(righe().empty());
}

} // namespace
} // namespace orvella::test
