// The fiscal receipt in the AXON command file and the record number forms:
// every example, record for record.

#include "printing/axon/receipt_axon.h"
#include "receipt_fixtures.h"

#include <gtest/gtest.h>

using namespace orvella;
using namespace orvella::test;
using namespace orvella::records::TipoRecord;
using printing::ClienteScontrino;
using printing::documentoAXON;
namespace axon = orvella::printing::axon;

namespace {

using Righe = QList<QByteArray>;

// Takes the bytes out of the records so that expected documents can be written as plain literals.
Righe righe(const QList<axon::Record>& records) {
    Righe r;
    for (const axon::Record& record : records) {
        r.append(record.byte());
    }
    return r;
}

// One record to a line, so a failed comparison shows which record differs.
std::string testo(const Righe& r) {
    return r.join('\n').toStdString();
}

// The operator's name is padded with spaces to the 20 characters at which a longer one is cut.
const QByteArray trailer57 =
    "j/OPERATORE: ANNA                /CASSA NUM. 1/RIFERIMENTO NUM. 57///////0";

TEST(RecordAxon, LeFormeDeiNumeri) {
    // A number comes out with a decimal point and no grouping. A text in Italian form loses its
    // thousands point and has its comma turned into a point, but keeps its last zero: 1.234,50
    // gives 1234.50.
    EXPECT_EQ(axon::invertiSegni(1234.5), "1234.5");
    EXPECT_EQ(axon::invertiSegni(QStringLiteral("1.234,50")), "1234.50");
    EXPECT_EQ(axon::invertiSegni(-2), "-2");
    EXPECT_EQ(axon::invertiSegni(0.345), "0.345");
    EXPECT_EQ(axon::invertiSegni(12.5), "12.5");
    EXPECT_EQ(axon::invertiSegni(20), "20");
    EXPECT_EQ(axon::invertiSegni(QString()), ""); // Null
    EXPECT_EQ(axon::dueDecimali(0), "0.00");
    EXPECT_EQ(axon::dueDecimali(-150), "-1.50");
    EXPECT_EQ(axon::dueDecimali(300), "3.00");
    EXPECT_EQ(axon::dueDecimali(123450), "1234.50");
    // Takes cents like dueDecimali but drops zeros at the end: 150 gives 1.5 here and 1.50 there.
    // Prices use the fixed form, discounts and tenders the short one.
    EXPECT_EQ(axon::decimale(150), "1.5");
    EXPECT_EQ(axon::decimale(200), "2");
    EXPECT_EQ(axon::decimale(25), "0.25");
    EXPECT_EQ(axon::decimale(0), "0");
    EXPECT_EQ(axon::decimale(750), "7.5");
}

TEST(RicevutaAxon, LEsempioDelloScontrino57) {
    // The figures can be followed by hand: 2 x 1.50 less the offer of 0.50 leaves 2.50, and 10 %
    // of that is the 0.25 of the last discount.
    const IstantaneaScontrino s = esempio57();
    EXPECT_EQ(testo(righe(documentoAXON(s))),
              testo({"W/", "3/S/ACQUA NATURALE//2/1.50/3/4", "4/0.5/OFFERTA ACQUA//4/0/1",
                     "4/0.25/SCONTO 10 %//4/1/1", trailer57, "5/1/5////"}));
}

TEST(RicevutaAxon, OgniRigaDiventaIlSuoRecord) {
    const RigaScontrino acqua = articolo("ACQUA", 1, 150, 3);
    struct Caso {
        const char* nome;
        IstantaneaScontrino scontrino;
        Righe corpo; // between "W/" and the trailer
        // Empty unless a case is about tenders, so most rows can leave it out.
        Righe pagamenti = {};
    };
    // Position matters as much as content. An offer stays right after its article, while subtotal
    // discounts wait until every sale is out. A negative quantity is a void (V) when the article
    // was sold earlier in the receipt and a return (R) otherwise; a return does not count as a
    // sale, so a second one is R again. In the tender case cash comes last although it was entered
    // first, and the second cash row of 5 gives no record.
    const Caso casi[] = {
        {"a gift: price 0, quantity 1", scontrino57({con(acqua, 1, 0)}), {"3/S/ACQUA//1/0.00/3/4"}},
        {"price 0 and quantity 0", scontrino57({con(acqua, 0, 0)}), {"4/0/ACQUA//4/0/1"}},
        {"an offer right after its article",
         scontrino57({acqua, riga(rigaArticolo, "OFFERTA", 0, -120, 3, "ACQUA"),
                      articolo("PANE", 1, 100, 2)}),
         {"3/S/ACQUA//1/1.50/3/4", "4/1.2/OFFERTA//4/0/1", "3/S/PANE//1/1.00/2/4"}},
        {"subtotal discounts after every sale, percent before value",
         scontrino57({acqua, riga(rigaScontoValore, "SCONTO IN VALORE", 1, -100),
                      riga(rigaScontoPerc, "SCONTO 10 %", 1, -25), articolo("PANE", 1, 100, 2)}),
         {"3/S/ACQUA//1/1.50/3/4", "3/S/PANE//1/1.00/2/4", "4/0.25/SCONTO 10 %//4/1/1",
          "4/1/SCONTO IN VALORE//4/1/1"}},
        {"a void of one piece sold before",
         scontrino57({acqua, con(acqua, -1)}),
         {"3/S/ACQUA//1/1.50/3/4", "3/V/ACQUA//1/1.50/3/4"}},
        {"a return of an article not sold",
         scontrino57({con(acqua, -1)}),
         {"3/R/ACQUA//1/1.50/3/4"}},
        {"two voids of an article never sold are returns",
         scontrino57({con(acqua, -1), con(acqua, -1)}),
         {"3/R/ACQUA//1/1.50/3/4", "3/R/ACQUA//1/1.50/3/4"}},
        {"half a kilogram: sold 0.5, voided 0,5",
         scontrino57({con(acqua, 0.5), con(acqua, -0.5)}),
         {"3/S/ACQUA//0.5/1.50/3/4", "3/V/ACQUA//0,5/1.50/3/4"}},
        {"a void of quantity 0 has an empty quantity",
         scontrino57({acqua, con(acqua, 0)}),
         {"3/S/ACQUA//1/1.50/3/4", "3/V/ACQUA///1.50/3/4"}},
        {"a text for the fiscal printer: 20 characters, no slash, TOT.",
         scontrino57({articolo("Subtotale/2 CONFEZIONI GRANDI", 1, 150, 3)}),
         {"3/S/SUBTOT. 2 CONFEZIO//1/1.50/3/4"}},
        {"tenders in their order, the first of each kind",
         scontrino57({acqua, chiusura(contanti, 100), chiusura(bancomat, 20),
                      chiusura(cartaCredito, 10), chiusura(tickets, 20), chiusura(contanti, 5)}),
         {"3/S/ACQUA//1/1.50/3/4"},
         {"5/5/0.2////", "5/4/0.1////", "5/3/0.2////", "5/1/1////"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The trailer stands between the body and the payments, so a record that strays across it
        // fails the comparison.
        const Righe attese = Righe{"W/"} + c.corpo + Righe{trailer57} + c.pagamenti;
        EXPECT_EQ(testo(righe(documentoAXON(c.scontrino))), testo(attese));
    }
}

TEST(RicevutaAxon, OperatoreETessera) {
    struct Caso {
        const char* nome;
        QString operatore;
        std::optional<ClienteScontrino> cliente;
        bool stampaNome;
        QString carta;
        // The card lines, expected after the trailer and before the payment.
        Righe dopoTrailer;
        QByteArray trailer = trailer57;
    };
    // The spaces around the surname must be gone in print. The points follow from the 15 and 5 set
    // in the loop: 15 - 5 = 10 for this receipt, and the balance of 120 less those 10 gives the
    // 110 before it.
    const ClienteScontrino rossi{" ROSSI ", "MARIO", 120};
    const Righe punti{"7/1/1/TESSERA: 2000000000123", "7/1/1/PUNTI AD OGGI: 110",
                      "7/1/1/PUNTI SCONTRINO: 10", "7/1/1/SALDO PUNTI: 120"};
    const QByteArray trattini = "7/1/1/--------------------------------";
    // The card block needs both a card code and a customer; with either one missing nothing is
    // printed, not even the dashes. With no balance, the two lines that depend on it stay with an
    // empty value, while the receipt's own 10 points are still shown.
    const Caso casi[] = {
        {"with the name", "ANNA", rossi, true, "2000000000123",
         Righe{trattini, "7/1/1/ROSSI", "7/1/1/MARIO"} + punti},
        {"without the name", "ANNA", rossi, false, "2000000000123", Righe{trattini} + punti},
        {"a balance of nothing",
         "ANNA",
         ClienteScontrino{"ROSSI", "MARIO", std::nullopt},
         false,
         "2000000000123",
         {trattini, "7/1/1/TESSERA: 2000000000123",
          "7/1/1/PUNTI AD OGGI: ", "7/1/1/PUNTI SCONTRINO: 10", "7/1/1/SALDO PUNTI: "}},
        {"a card nobody holds", "ANNA", std::nullopt, true, "2000000000123", {}},
        {"no card", "ANNA", rossi, true, "", {}},
        {"a name longer than 20 is cut",
         "ALESSANDRA MARIA ROSSINI",
         std::nullopt,
         false,
         "",
         {},
         "j/OPERATORE: ALESSANDRA MARIA ROS/CASSA NUM. 1/RIFERIMENTO NUM. 57///////0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        IstantaneaScontrino s =
            scontrino57({articolo("ACQUA", 1, 150, 3), chiusura(contanti, 150)});
        s.operatore = c.operatore;
        s.cliente = c.cliente;
        s.stampaNomeCliente = c.stampaNome;
        s.tessera = c.carta;
        s.puntiScontrino = 15;
        s.puntiRegalo = 5;
        const Righe attese =
            Righe{"W/", "3/S/ACQUA//1/1.50/3/4", c.trailer} + c.dopoTrailer + Righe{"5/1/1.5////"};
        EXPECT_EQ(testo(righe(documentoAXON(s))), testo(attese));
    }
}

// The sum a fiscal printer makes of the receipt's records, and its tenders.
struct Somma {
    // Both sums are in cents, so they can be compared exactly with the receipt's total.
    std::int64_t totale = 0;
    std::int64_t pagato = 0;
};

std::int64_t centesimi(const QByteArray& numero) {
    // Rounded and not truncated: 1.15 * 100 is slightly under 115 as a double and would lose a
    // cent. The comma is accepted as well as the point.
    return std::llround(QString::fromLatin1(numero).replace(u',', u'.').toDouble() * 100);
}

Somma somma(const Righe& records) {
    Somma s;
    for (const QByteArray& r : records) {
        // The empty field after the description counts too: in 3/S/ACQUA//1/1.50/3/4 the quantity
        // is field 4 and the price field 5.
        const QList<QByteArray> campi = r.split('/');
        if (r.startsWith("3/")) {
            const double quantita = QString::fromLatin1(campi[4]).replace(u',', u'.').toDouble();
            // Each row is rounded to whole cents before it is added: 0.5 at 1.50 is 75.
            const std::int64_t riga = std::llround(quantita * double(centesimi(campi[5])));
            // Voids and returns carry a positive quantity, so the letter alone decides the sign.
            s.totale += campi[1] == "S" ? riga : -riga;
        } else if (r.startsWith("4/")) {
            // Discounts and offers are written without a sign, and so are taken off here.
            s.totale -= centesimi(campi[1]);
        } else if (r.startsWith("5/")) {
            s.pagato += centesimi(campi[2]);
        }
    }
    return s;
}

TEST(RicevutaAxon, IlBuonoAccontoTornaNellaSommaDellaStampante) {
    struct Caso {
        const char* nome;
        std::int64_t buono;
        QByteArray record;
    };
    // The sign of the voucher chooses the record: below zero it goes out as a reduction, above
    // zero as a sale of quantity 1.
    const Caso casi[] = {
        {"a voucher that lowers the total", -2000, "4/20/BUONO ACCONTO N.//4/0/1"},
        {"a voucher that raises it", 500, "3/S/BUONO ACCONTO N. 12//1/5.00/0/4"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::int64_t totaleScontrino = 0;
        IstantaneaScontrino s = scontrinoConBuono(c.buono, totaleScontrino);
        s.bnumer = 57;
        s.operatore = QStringLiteral("ANNA");
        const Righe records = righe(documentoAXON(s));
        // Fatal, so that the third record can be read below.
        ASSERT_GE(records.size(), 3);
        EXPECT_EQ(records[2], c.record);
        const Somma stampata = somma(records);
        // The total and the tenders added up from the records must both equal the receipt's total,
        // or the printed receipt would not balance.
        EXPECT_EQ(stampata.totale, totaleScontrino);
        EXPECT_EQ(stampata.pagato, totaleScontrino);
    }
}

} // namespace
