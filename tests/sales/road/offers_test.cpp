// Offers on the real sales screen: the offer price under the period rule and
// the offer line under the daily rule at set clock times, each kind of offer,
// and piece counts that belong to one receipt.

#include "road_fixture.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

// Sells articles tied to an offer and checks the lines that result: the article at its price,
// then, where the offer grants a discount, a second line of quantity 0 with a negative amount.
// Offers come from the demo data or from offerta(), which links one to an article. Offers that
// need several pieces keep a running count per receipt in offerte_scontrino, which pezzi() reads
// back. Time comes from the clock set with system::impostaOrologio, so it has to be set before the
// code is entered.
const QString birra = QStringLiteral("8001234000127"); // demo offer 2: 3 for 2 at 1,80
const QString succo = QStringLiteral("8001234000134");
const QString cola = QStringLiteral("8001234000110");
const QString aranciata = QStringLiteral("8001234000103");

class Offerte : public Strada {
protected:
    // An offer of March 2026 from 08:00 on the 1st to 20:00 on the 31st.
    void offerta(int numero, const char* descrizione, std::int64_t prezzo, double soglia,
                 double omaggio, double sconto, double scoval, const QString& articolo) {
        // prezzo is given in cents and converted, while scoval is in euros: 0.5 takes 0,50 off.
        // The values follow the order of the question marks, not that of the parameters' types, so
        // a new column must be added in both places.
        database()->exec("INSERT INTO offerte (offerta, descrizione, data_inizio, ora_inizio,"
                         " data_fine, ora_fine, prezzo, soglia, omaggio, sconto, scoval, puntif,"
                         " pezzi_app, valore_app) VALUES (?, ?, '2026-03-01', '08:00:00',"
                         " '2026-03-31', '20:00:00', ?, ?, ?, ?, ?, 0, 0, 0)",
                         {numero, descrizione, db::Valore::daCentesimi(prezzo), soglia, omaggio,
                          sconto, scoval});
        // numpro holds a single offer number, so this link replaces the one the article had.
        database()->exec("UPDATE codean SET numpro = ? WHERE eanare = ?", {numero, articolo});
    }
    // The pieces the receipt `bnumer` counts for `offerta`.
    double pezzi(int bnumer, int offerta) const {
        return database()
            ->valore("SELECT pezzi_app FROM offerte_scontrino WHERE bannoc = ? AND bnumer = ?"
                     " AND offerta = ?",
                     {records::ImpostazioniCassa.bannoc, bnumer, offerta})
            .reale();
    }
};

// The price follows the whole span from the first moment to the last, both included; the discount
// line also needs the hour to lie within 08:00 to 20:00 that day. Inside both, 3 × 200 = 600 and
// 10% of it gives -60. At 21:00 on the 15th the price stays 200 without the line, and outside the
// span the article is back at 130.
TEST_F(Offerte, ThePeriodRuleGivesThePriceTheDailyRuleTheLine) {
    offerta(3, "SUCCO -10%", 200, 0, 0, 10, 0, succo);
    struct Caso {
        QDateTime quando;
        std::int64_t prezzo;     // of the article line
        std::int64_t scontoRiga; // amount of the offer line, 0: none
    } casi[] = {
        {{QDate(2026, 3, 15), QTime(12, 0)}, 200, -60},
        {{QDate(2026, 3, 15), QTime(21, 0)}, 200, 0}, // outside the hours: price only
        {{QDate(2026, 3, 1), QTime(7, 0)}, 130, 0},   // before the start: neither
        {{QDate(2026, 3, 1), QTime(8, 0)}, 200, -60},
        {{QDate(2026, 3, 31), QTime(20, 0)}, 200, -60},
        {{QDate(2026, 3, 31), QTime(20, 0, 1)}, 130, 0}, // after the end
        {{QDate(2026, 4, 1), QTime(12, 0)}, 130, 0},
    };
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quando.toString(Qt::ISODate).toStdString());
        // The clock moves while the same receipt stays open, so the offer has to be judged anew at
        // each code.
        system::impostaOrologio(c.quando);
        const auto prima = righe().size();
        digita(s, "3X" + succo);
        const auto r = righe();
        ASSERT_EQ(r.size(), prima + (c.scontoRiga ? 2 : 1));
        confronta(r[prima], {records::TipoRecord::rigaArticolo, succo, "SUCCO DI FRUTTA ALLA PESCA",
                             3, c.prezzo, 3 * c.prezzo});
        if (c.scontoRiga)
            confronta(r[prima + 1], {records::TipoRecord::rigaArticolo, succo, "SUCCO -10%", 0,
                                     c.scontoRiga, c.scontoRiga});
    }
}

TEST_F(Offerte, EachKindOfOfferWritesItsLine) {
    offerta(3, "COLA 3 A 5 EURO", 500, 3, 0, 0, 0, cola);
    // At 2,00 each three colas come to 6,00, and the discount line brings them down to 5,00. For
    // this offer prezzo is what three cost together, so the article line keeps the 2,00.
    database()->exec("UPDATE codean SET przpub = 2 WHERE eanare = ?", {cola});
    offerta(4, "ARANCIATA -0,50", 120, 0, 0, 0, 0.5, aranciata);
    offerta(5, "PROSCIUTTO IN OFFERTA", 999, 0, 0, 0, 0, QStringLiteral("2000010000005"));
    struct Caso {
        const char* caso;
        QString digitato;
        QList<RigaAttesa> nuove;
        int offerta;
        // Pieces left over once the full groups are taken out: 1, then 1 + 2 = 3 leaves 0, then 7
        // gives two free beers and leaves 1.
        double pezziDopo;
    } casi[] = {
        {"3 for 2: one piece", "1X" + birra, {{3, birra, "BIRRA BIONDA 33CL", 1, 180, 180}}, 2, 1},
        {"3 for 2: two more make the third free",
         "2X" + birra,
         {{3, birra, "BIRRA BIONDA 33CL", 2, 180, 360},
          {3, birra, "BIRRA PRENDI 3 PAGHI 2", 0, -180, -180}},
         2,
         0},
        {"3 for 2: seven at once",
         "7X" + birra,
         {{3, birra, "BIRRA BIONDA 33CL", 7, 180, 1260},
          {3, birra, "BIRRA PRENDI 3 PAGHI 2", 0, -360, -360}},
         2,
         1},
        {"three colas cost 5,00",
         "3X" + cola,
         {{3, cola, "COLA LATTINA 33CL", 3, 200, 600}, {3, cola, "COLA 3 A 5 EURO", 0, -100, -100}},
         3,
         0},
        {"0,50 off each orange soda",
         "2X" + aranciata,
         {{3, aranciata, "ARANCIATA LATTINA 33CL", 2, 120, 240},
          {3, aranciata, "ARANCIATA -0,50", 0, -100, -100}},
         4,
         0},
        {"the offer price replaces the price in the code",
         QStringLiteral("2000010012503"),
         {{3, "2000010012503", "PROSCIUTTO COTTO AL KG", 1, 999, 999}},
         5,
         0},
        {"a price cut and no line",
         QStringLiteral("8001234000080"),
         {{3, "8001234000080", "ACQUA NATURALE 0,5L", 1, 35, 35}},
         1,
         0},
    };
    system::impostaOrologio({QDate(2026, 3, 14), QTime(10, 30)});
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        const auto prima = righe().size();
        digita(s, c.digitato);
        const auto r = righe();
        ASSERT_EQ(r.size(), prima + c.nuove.size());
        for (qsizetype i = 0; i < c.nuove.size(); ++i)
            confronta(r[prima + i], c.nuove[i]);
        EXPECT_EQ(pezzi(records::ScontrinoCorrente.bnumer, c.offerta), c.pezziDopo);
    }
    // In cents: beers 180 + 180 + 900, colas 500, orange sodas 140, ham 999 and water 35 make
    // 2934.
    EXPECT_EQ(s.totcow->text(), "29,34");
}

// The same offer is used on two receipts in turn. A stops at 2 pieces, B counts its own first
// piece, and closing B must not touch A's count, because A still needs it when it is recalled: 2 +
// 1 = 3 makes a beer free.
TEST_F(Offerte, PieceCountsBelongToTheirReceipt) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    // Receipt A: two beers, then suspended.
    digita(s, "2X" + birra);
    const int a = records::ScontrinoCorrente.bnumer;
    EXPECT_EQ(pezzi(a, 2), 2);
    // Suspending is done straight in the journal, before ricominciaScontrino() moves on to another
    // number.
    database()->exec("UPDATE movimenti SET bflag2 = 'S' WHERE bnumer = ?", {a});
    s.ricominciaScontrino();
    const int b = records::ScontrinoCorrente.bnumer;
    ASSERT_NE(a, b);
    // Receipt B: its first beer is its first piece, no free one.
    digita(s, "1X" + birra);
    EXPECT_EQ(righe().size(), 1u) << "A's pieces do not count here";
    EXPECT_EQ(pezzi(b, 2), 1);
    // B is closed; A keeps its count.
    database()->exec("UPDATE movimenti SET bflag3 = 'S' WHERE bnumer = ?", {b});
    s.nuovoScontrino();
    EXPECT_EQ(pezzi(a, 2), 2);
    // A recalled: its third beer is free.
    database()->exec("UPDATE movimenti SET bflag2 = ' ' WHERE bnumer = ?", {a});
    // The number has to be set first: leggo_scontrino() takes no argument and loads the receipt
    // that ScontrinoCorrente points to.
    records::ScontrinoCorrente.bnumer = a;
    s.leggo_scontrino();
    digita(s, "1X" + birra);
    const auto r = righe();
    ASSERT_EQ(r.size(), 3u);
    confronta(r[2], {3, birra, "BIRRA PRENDI 3 PAGHI 2", 0, -180, -180});
    EXPECT_EQ(pezzi(a, 2), 0);
}

TEST_F(Offerte, ANumberUsedAgainStartsFromNoPieces) {
    // A count left under receipt 1 by a journal that has been archived since.
    database()->exec("INSERT INTO offerte_scontrino (bannoc, bnumer, offerta, pezzi_app)"
                     " VALUES (?, 1, 2, 2)",
                     {records::ImpostazioniCassa.bannoc});
    ven02c& s = apri();
    // The leftover row is under number 1, so the test proves something only if the new receipt
    // gets that number. Were the old 2 pieces kept, the first beer would be the third and a free
    // one would appear.
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 1);
    ModalHelper nessunDialogo;
    digita(s, "1X" + birra);
    EXPECT_EQ(righe().size(), 1u) << "no free beer on the first one";
    EXPECT_EQ(pezzi(1, 2), 1);
}

} // namespace
} // namespace orvella::test
