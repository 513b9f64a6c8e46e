// The plain rules behind the code box, the offers and the department keys:
// each as a table of cases.

#include "closing/discounts.h"
#include "sales/code_entry.h"
#include "sales/department_keys.h"
#include "sales/offers.h"
#include "sales/sale_engine.h"

#include <gtest/gtest.h>

namespace orvella::sales {
namespace {

// Runs the sales and closing rules as plain functions: values go in, a result is compared, and no
// screen or database is opened. A typed code passes through dividiCodice, which splits off the
// quantity, then completaCodice, which brings the rest to 13 characters; amounts take a separate
// path through controllaImporto or calcolaMX. Offers are built in memory and given the moment to
// judge, so the clock plays no part. The tests share no state and can run in any order.
TEST(RegoleCodice, CodesArePaddedAndTheQuantityComesOffBeforeTheX) {
    struct Caso {
        const char* testo;
        double quantita;
        const char* codice; // after completaCodice
    } casi[] = {
        {"8001234000011", 1, "8001234000011"},
        {"3X8001234000011", 3, "8001234000011"},
        {"3x17", 3, "0000000000017"},
        {"X17", 0, "0000000000017"},         // a bare X: quantity 0
        {"1,5X17", 1, "0000000000017"},      // the leading number stops at the comma
        {"2.5x17x99", 2.5, "0000000000017"}, // the code ends at the next X
        {"3X", 3, "0000000000000"},
        {"12345678901234", 1, ""},           // 14 characters: no code
        {"2X' OR 1=1 --", 2, "' OR 1=1 --"}, // a text like any other
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const auto d = dividiCodice(QString::fromUtf8(c.testo));
        EXPECT_EQ(d.quantita, c.quantita);
        const QString codice = completaCodice(d.codice);
        // The table holds the code unpadded, so the expected text is filled with zeros here: the
        // 11 characters of the quoted row become 13 with two zeros in front. The width is 0 when
        // the result is empty, so that the 14-character row compares "" with "". An empty code
        // after "3X" is a different case and becomes thirteen zeros.
        EXPECT_EQ(codice,
                  QString::fromUtf8(c.codice).rightJustified(codice.isEmpty() ? 0 : 13, u'0'));
    }
}

TEST(RegoleCodice, InStoreVoucherAndWeighedPriceAreReadFromTheCode) {
    EXPECT_TRUE(codiceInterno("2000010012503"));
    EXPECT_FALSE(codiceInterno("0000000000017"));
    EXPECT_FALSE(codiceInterno("200001001250")); // 12 characters
    // Both the code and the article type must agree. Blanks around the code do not matter; the
    // voucher type with a code starting with 0 fails, and so does a code starting with 9 on
    // another article type.
    EXPECT_TRUE(codiceAcconto(" 9000000000100 ", tipartAcconto));
    EXPECT_FALSE(codiceAcconto("0900000000010", tipartAcconto));
    for (int tipart : {0, 1, tipartRegalo, 4, tipartPeso}) // a book, a magazine, a drink
        EXPECT_FALSE(codiceAcconto("9788800000019", tipart)) << tipart;
    // The price stands just before the last digit: in 2000010012503 the final 3 is left out and
    // 01250 gives 1250. A price of 0 is a valid reading, distinct from nullopt, which a letter
    // among the digits or a short code gives.
    EXPECT_EQ(prezzoNelCodice("2000010012503"), 1250);
    EXPECT_EQ(prezzoNelCodice("2000010000003"), 0);
    EXPECT_EQ(prezzoNelCodice("2000010A12503"), std::nullopt);
    EXPECT_EQ(prezzoNelCodice("200001"), std::nullopt);
    EXPECT_EQ(descrizioneRegalo("TAZZA"), "REGALO TAZZA");
    // The text is held to 30 characters with its prefix: "REGALO " takes 7, so 23 of the 30
    // letters remain.
    EXPECT_EQ(descrizioneRegalo(QString(30, u'A')), "REGALO " + QString(23, u'A'));
}

TEST(RegoleCodice, TheProductAndTheAmountCheck) {
    struct Caso {
        const char* testo;
        // With true, digits without a comma are cents: "750" becomes "7,50" and "1.234" becomes
        // "12,34". With false they are whole units, so "15" stays "15". A number that has a comma
        // is already in units either way.
        bool centesimi;
        const char* atteso; // "" refused
        // The quantity is the whole number before the X, while the product uses the full factor:
        // "0,5x4" gives "2" with quantity 0. An X with nothing on one side is no product, so "5x"
        // and "x5" set no quantity.
        double quantita;    // -1: not set
    } casi[] = {
        {"750", true, "7,50", -1},
        {"5", true, "0,05", -1},
        {"7,50", true, "7,50", -1},
        {"7,5", true, "7,5", -1},
        {"1.234", true, "12,34", -1},
        {"2x750", true, "15,00", 2},
        {"2x7,50", true, "15,00", 2},
        {"2x7,25", false, "14,5", 2},
        {"15", false, "15", -1},
        {"3X2,5", false, "7,5", 3},
        {"5x", true, "0,05", -1},
        {"x5", false, "5", -1},
        {"0,5x4", false, "2", 0},
        {"", true, "", -1},
        {"0", false, "", -1},
        {"-5", true, "", -1},
        {"1,2,3", true, "", -1},
        {"12a", true, "", -1},
        {"7.50", true, "", -1},
        {"2xx5", true, "", -1},
        {"2x3x4", false, "", -1},
        {"ax5", false, "", -1},
        {"2x'5", false, "", -1},
        {"0x5", true, "", 0},
        {"99999999999999999999", true, "", -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const auto esito = controllaImporto(QString::fromUtf8(c.testo), c.centesimi);
        EXPECT_EQ(esito.testo, QString::fromUtf8(c.atteso));
        // The quantity is compared only when the amount is accepted and the row expects one; for a
        // refused entry such as "0x5" the empty text is the whole check.
        if (c.quantita >= 0 && !esito.testo.isEmpty()) {
            EXPECT_EQ(esito.quantita, c.quantita);
        }
    }
    // M_X alone: Invio shows the product and keeps it.
    EXPECT_EQ(calcolaMX("2x5")->testo, "10");
    // In binary floating point 3 times 0.1 is slightly more than 0.3, so this holds the text to
    // the rounded decimal form.
    EXPECT_EQ(calcolaMX("3x0,1")->testo, "0,3");
    EXPECT_EQ(calcolaMX("12x")->testo, "12");
    EXPECT_EQ(calcolaMX("12x")->quantita, std::nullopt);
    EXPECT_EQ(calcolaMX(QString(20, u'1') + "x5"), std::nullopt); // the X beyond the 20th
    EXPECT_EQ(importoCasella("7,50"), 750);
    // The dot groups thousands and a single decimal counts as tenths: 1.234,5 is 1234.50, or
    // 123450 cents.
    EXPECT_EQ(importoCasella("1.234,5"), 123450);
}

TEST(RegoleCodice, ScannerReadsCountOnlyWhenEndedByCarriageReturn) {
    struct Caso {
        QByteArray dati;
        // The code comes without its carriage return. Bytes are read as Latin-1, one character for
        // each byte, so garbage stays a text that can be looked up and refused instead of
        // vanishing here.
        std::optional<QString> codice;
    } casi[] = {
        {"8001234000011\r", QStringLiteral("8001234000011")},
        {"8001234000011", std::nullopt},
        {"8001234000011\r\n", std::nullopt},
        {"\r", std::nullopt},
        {"  \r", std::nullopt},
        {"", std::nullopt},
        {"\x01\x02\xff?\r", QString::fromLatin1("\x01\x02\xff?")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dati.toStdString());
        EXPECT_EQ(letturaScanner(c.dati), c.codice);
    }
}

TEST(RegolePunti, AGiftCostsItsPointsForEachPiece) {
    const ArticoloDelCodice regalo{"0000000000918", tipartRegalo, 100};
    const ArticoloDelCodice normale{"8001234000066", 1, -5};
    EXPECT_EQ(puntiRegalo(regalo, 1), 100);
    EXPECT_EQ(puntiRegalo(regalo, 3), 300);
    // The -5 points of an ordinary article are not charged, because the type decides before the
    // points are multiplied.
    EXPECT_EQ(puntiRegalo(normale, 3), 0);
    EXPECT_FALSE(puntiInsufficienti(300, regalo, 3, 0));
    EXPECT_TRUE(puntiInsufficienti(299, regalo, 3, 0));
    // The last argument is added to the cost: 2 pieces at 100 plus 101 make 301, one more than the
    // 300 available. A balance equal to the cost is enough, as the 300 for 3 pieces above shows.
    EXPECT_TRUE(puntiInsufficienti(300, regalo, 2, 101));
    EXPECT_FALSE(puntiInsufficienti(0, normale, 3, 0));
}

TEST(RegoleReparti, CaptionsAndColours) {
    struct Caso {
        const char* descrizione;
        // A carriage return parts the two lines of a key. A lone word or a second word over 10
        // characters is cut to 8 plus dots, but a first word followed by another is cut to 10
        // without dots. A third word is dropped, and two blanks in a row make the second word
        // empty.
        const char* caption;
    } casi[] = {
        {"BAR", "BAR"},
        {" BEVANDE12 ", "BEVANDE12"},
        {"ALIMENTARI", "ALIMENTARI"},
        {"SUPERALCOLICI", "SUPERALC..."},
        {"ACQUA MINERALE NATURALE", "ACQUA\rMINERALE"},
        {"BEVANDE  CALDE", "BEVANDE\r"},
        {"GASTRONOMIA FRESCA", "GASTRONOMI\rFRESCA"},
        {"VINI ROSSIDITOSCANA", "VINI\rROSSIDIT..."},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(abbreviaReparto(QString::fromUtf8(c.descrizione)), QString::fromUtf8(c.caption))
            << c.descrizione;
    // The name is cut to 10 characters before the price is added; a shorter one is not padded.
    EXPECT_EQ(didascaliaPlu("ACQUA NATURALE", 100), "ACQUA NATU € 1,00");
    EXPECT_EQ(didascaliaPlu("OLIO", 123450), "OLIO € 1.234,50");
    const quint32 colori[] = {0xFF6DC1, 0x7C7CFF, 0x44B0FF, 0x40FF96, 0xCAFF64, 0xFFBE64};
    for (int reparto : {1, 2, 3, 4, 5, 6, 7, 12, 13})
        EXPECT_EQ(colorePluReparto(reparto), colori[reparto % 6]) << reparto;
    // In C++ -1 % 6 is -1, which would index before the array, so the negative department is
    // checked apart from the loop and must give the first colour.
    EXPECT_EQ(colorePluReparto(-1), 0xFF6DC1u);
}

TEST(RegoleOfferte, PeriodAndDailyRules) {
    Offerta o;
    o.dataInizio = QDate(2026, 3, 1);
    o.dataFine = QDate(2026, 3, 31);
    o.oraInizio = QTime(8, 0);
    o.oraFine = QTime(20, 0);
    struct Caso {
        QDateTime quando;
        // The period runs from the first date at its opening hour to the last date at its closing
        // hour, both ends included. The daily rule also wants the time of day within those hours:
        // 15 March at 21:00 is in the period but not in the day.
        bool periodo, giorno;
    } casi[] = {
        {{QDate(2026, 3, 15), QTime(21, 0)}, true, false},
        {{QDate(2026, 3, 15), QTime(7, 59, 59)}, true, false},
        {{QDate(2026, 3, 15), QTime(12, 0)}, true, true},
        {{QDate(2026, 3, 1), QTime(7, 0)}, false, false},
        {{QDate(2026, 3, 1), QTime(8, 0)}, true, true},
        {{QDate(2026, 3, 31), QTime(20, 0)}, true, true},
        {{QDate(2026, 3, 31), QTime(20, 0, 1)}, false, false},
        {{QDate(2026, 4, 1), QTime(12, 0)}, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(regolaPeriodo(o, c.quando), c.periodo);
        EXPECT_EQ(regolaGiornaliera(o, c.quando), c.giorno);
    }
    // Uses the noon row that passes both rules with the end date set, so the missing date alone
    // makes them fail.
    Offerta senzaDate = o;
    senzaDate.dataFine = QDate();
    EXPECT_FALSE(regolaPeriodo(senzaDate, casi[2].quando));
    EXPECT_FALSE(regolaGiornaliera(senzaDate, casi[2].quando));
}

TEST(RegoleOfferte, WhatEachKindOfOfferWrites) {
    const QString d = QStringLiteral("OFFERTA");
    // Leaves the dates unset, since calcolaRigaOfferta is tested on the amounts alone. The
    // arguments are the threshold in pieces, the free pieces, the percent, the value off in cents
    // and the price in cents.
    auto offerta = [&](double soglia, double omaggio, double sconto, std::int64_t scoval,
                       std::int64_t prezzo) {
        Offerta o;
        o.descrizione = d;
        o.soglia = soglia;
        o.omaggio = omaggio;
        o.sconto = sconto;
        o.scoval = scoval;
        o.prezzo = prezzo;
        return o;
    };
    struct Caso {
        const char* caso;
        Offerta offerta;
        double pezzi, quantita;
        std::int64_t prezzo;
        std::optional<std::int64_t> prezzoRiga; // none: no offer line
        double quantitaRiga;
        // Pieces left over towards the next group, none for an offer without a threshold. Seven at
        // 3 for 2 make two groups: the line is -200 times 2 and 1 piece stays. In the bundle row 2
        // + 1 pieces cost 600 against 500, so the line is -100 and 0 stay. 2.5 pieces round to 2
        // and earn nothing, yet 2.5 is carried on.
        std::optional<double> pezziDopo;
    } casi[] = {
        {"3 for 2, first piece", offerta(3, 1, 0, 0, 200), 0, 1, 200, {}, 0, 1},
        {"3 for 2, the third piece", offerta(3, 1, 0, 0, 200), 1, 2, 200, -200, 1, 0},
        {"3 for 2, seven at once", offerta(3, 1, 0, 0, 200), 0, 7, 200, -200, 2, 1},
        {"a half rounds to even", offerta(3, 1, 0, 0, 200), 2, 0.5, 200, {}, 0, 2.5},
        {"bundle of 3 at 5,00", offerta(3, 0, 0, 0, 500), 2, 1, 200, -100, 1, 0},
        {"percent 10", offerta(0, 0, 10, 0, 200), 0, 3, 200, -20, 3, std::nullopt},
        {"percent, half cent to even", offerta(0, 0, 12.5, 0, 100), 0, 1, 100, -12, 1,
         std::nullopt},
        {"value 0,50", offerta(0, 0, 0, 50, 200), 0, 2, 200, -50, 2, std::nullopt},
        {"price cut", offerta(0, 0, 0, 0, 150), 0, 1, 150, {}, 0, std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        const auto esito = calcolaRigaOfferta(c.offerta, c.pezzi, c.quantita, c.prezzo);
        // Must stop the test on a mismatch, because the expected price is dereferenced below
        // whenever a line exists.
        ASSERT_EQ(esito.riga.has_value(), c.prezzoRiga.has_value());
        if (esito.riga) {
            EXPECT_EQ(esito.riga->descrizione, d);
            EXPECT_EQ(esito.riga->prezzo, *c.prezzoRiga);
            EXPECT_EQ(esito.riga->quantita, c.quantitaRiga);
        }
        EXPECT_EQ(esito.pezzi, c.pezziDopo);
    }
    // The bundle price leaves the piece its own price; the others give theirs.
    const QDateTime adesso(QDate(2026, 3, 14), QTime(10, 30));
    // Puts the offer in force at the chosen moment, so that a missing price comes from the kind of
    // offer and not from its dates.
    auto valida = [&](Offerta o) {
        o.dataInizio = QDate(2026, 1, 1);
        o.dataFine = QDate(2026, 12, 31);
        o.oraInizio = QTime(0, 0);
        o.oraFine = QTime(23, 59, 59);
        return o;
    };
    EXPECT_EQ(prezzoOfferta(valida(offerta(3, 0, 0, 0, 500)), adesso), std::nullopt);
    EXPECT_EQ(prezzoOfferta(valida(offerta(3, 1, 0, 0, 180)), adesso), 180);
    EXPECT_EQ(prezzoOfferta(valida(offerta(0, 0, 0, 0, 150)), adesso), 150);
}

TEST(RegoleSconti, ThePercentOnTheSubtotalAndWhichLinesAreIt) {
    // The discount comes back as a negative amount in cents, rounded to a whole cent: 10 percent
    // of 333 is 33.3, giving -33.
    EXPECT_EQ(closing::importoScontoPerc(2000, 10), -200);
    EXPECT_EQ(closing::importoScontoPerc(2000, 0.5), -10);
    EXPECT_EQ(closing::importoScontoPerc(333, 10), -33);
    EXPECT_EQ(closing::importoScontoPerc(0, 10), 0);
    EXPECT_TRUE(closing::scontoSulTotale("SCONTO CLIENT", "SCONTO CLIENTE"));
    EXPECT_TRUE(closing::scontoSulTotale("SCONTO %     ", "SCONTO 5,00 %"));
    // The code column is the same as in the line above, so the description must tell a discount on
    // one article from one on the total.
    EXPECT_FALSE(closing::scontoSulTotale("SCONTO %     ", "SCONTO 10,00 % ART."));
}

} // namespace
} // namespace orvella::sales
