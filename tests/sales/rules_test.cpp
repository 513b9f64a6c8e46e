// The rules of funzioni read at the sales screen's load: the points rule in
// force at a moment (its last day counts whole), the doubled weekday, the
// threshold's rounding; the article discount rules on a day.

#include "sales/sales_rules.h"
#include "sales_fixture.h"

namespace orvella::test {
namespace {

// Writes rule rows into the funzioni table and reads them back through the sales rule functions at
// a fixed day or moment, so the real date has no influence. The points tests go through punti,
// which rewrites the row with codice 1, and leggi, which reads it afresh at the moment given. The
// discount test changes the row with codice 5 directly, while the first test hands its dates to
// nelPeriodo without the table. Deletions come at the end of a test, because the helpers update
// rows and do not insert them.
class Regole : public SalesTest {
protected:
    // Sets the Saturday column alone, so a check of the doubled day needs a Saturday. The defaults
    // give a threshold of 10 and doubled points, leaving the dates as the one thing a short call
    // varies.
    void punti(const db::Valore& inizio, const db::Valore& fine, double soglia = 10,
               const db::Valore& sabato = "P") {
        database()->exec("UPDATE funzioni SET data_in = ?, data_fi = ?, soglia = ?, sab = ?"
                         " WHERE codice = 1",
                         {inizio, fine, soglia, sabato});
    }
    sales::RegolaPunti leggi(const QDateTime& quando) {
        return sales::leggiRegolaPunti(*database(), quando);
    }
};

TEST_F(Regole, ARuleIsInForceFromItsFirstMomentToTheEndOfItsLastDay) {
    const QDate oggi(2026, 3, 14);
    const struct {
        const char* inizio;
        const char* fine;
        // The time is joined to the fixed 14 March. A bound without a time stretches to its whole
        // day, so an end of 2026-03-14 still holds at 23:59:59, while one with 20:00:00 holds at
        // that second and not at the next.
        QTime ora;
        bool inVigore;
    } casi[] = {
        {"2026-03-01", "2026-03-14", QTime(23, 59, 59), true}, // the last day counts whole
        {"2026-03-01", "2026-03-14", QTime(0, 0), true},
        {"2026-03-01", "2026-03-13", QTime(0, 0), false},
        {"2026-03-14", "2026-03-20", QTime(0, 0), true}, // from the first day's start
        {"2026-03-15", "2026-03-20", QTime(12, 0), false},
        {"2026-03-01 08:00:00", "2026-03-14 20:00:00", QTime(20, 0), true}, // a time is exact
        {"2026-03-01 08:00:00", "2026-03-14 20:00:00", QTime(20, 0, 1), false},
        {"2026-03-14 11:00:00", "2026-03-20", QTime(10, 59, 59), false},
        {"", "2026-03-20", QTime(12, 0), false}, // an empty date: not in force
        {"2026-03-01", "", QTime(12, 0), false},
        {"1 marzo", "2026-03-20", QTime(12, 0), false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.inizio) + " .. " + c.fine + " at " +
                     c.ora.toString().toStdString());
        EXPECT_EQ(sales::nelPeriodo(QDateTime(oggi, c.ora), c.inizio, c.fine), c.inVigore);
    }
    // A start that is missing altogether counts like the empty text in the table: the period is
    // not in force.
    EXPECT_FALSE(sales::nelPeriodo(QDateTime(oggi, QTime(12, 0)), {}, "2026-03-20"));
}

TEST_F(Regole, ThePointsRuleGivesItsRoundedThresholdAndTheDoubledDay) {
    // 14 March 2026 is a Saturday. The late hour also matters: the rows below end on this same day
    // and must still hold at 21:00.
    const QDateTime sabato(QDate(2026, 3, 14), QTime(21, 0));
    const struct {
        const char* caso;
        double soglia;
        db::Valore giorno;
        // Both halves are needed to pin the rounding: 2.5 to 2 rules out rounding halves up, and
        // 3.5 to 4 rules out cutting the decimals.
        int attesa;
        bool doppi;
    } casi[] = {
        {"whole", 10, "P", 10, true},
        {"a half goes to the even number", 2.5, "P", 2, true},
        {"and up to it", 3.5, "P", 4, true},
        {"a small p does not double", 10, "p", 10, false},
        {"an empty day does not double", 10, db::Valore(), 10, false},
        {"another letter does not double", 10, "S", 10, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        punti("2026-01-01", "2026-03-14", c.soglia, c.giorno);
        const auto regola = leggi(sabato);
        EXPECT_EQ(regola.sogliaPunti, c.attesa);
        EXPECT_EQ(regola.puntiDoppi, c.doppi);
    }
    // Threshold and letter keep their defaults, so the 0 and the undoubled points come from the
    // end date, one day before the Saturday.
    punti("2026-01-01", "2026-03-13");
    EXPECT_EQ(leggi(sabato).sogliaPunti, 0) << "out of its dates";
    EXPECT_FALSE(leggi(sabato).puntiDoppi);
    // The end is moved to December so that the Sunday below falls inside the period and the
    // weekday alone decides.
    punti("2026-01-01", "2026-12-31");
    EXPECT_FALSE(leggi(sabato.addDays(1)).puntiDoppi) << "Sunday reads the column dom";
    database()->exec("DELETE FROM funzioni WHERE codice = 1");
    EXPECT_EQ(leggi(sabato).sogliaPunti, 0) << "no rule";
}

TEST_F(Regole, TheArticleDiscountRulesHoldThroughTheirLastDay) {
    const QDate oggi(2026, 3, 14);
    const struct {
        // Either date may be null, and a rule with one open end is not valid.
        db::Valore inizio, fine;
        bool valida;
    } casi[] = {
        {"2026-03-14", "2026-03-14", true},
        {"2026-03-01", "2026-03-14 08:00:00", true}, // compared by day
        {"2026-03-15", "2026-03-20", false},
        {"2026-03-01", "2026-03-13", false},
        {db::Valore(), "2026-03-20", false},
        {"2026-03-01", db::Valore(), false},
    };
    for (const auto& c : casi) {
        database()->exec("UPDATE funzioni SET data_in = ?, data_fi = ? WHERE codice = 5",
                         {c.inizio, c.fine});
        // The function takes a day without a time, which is why an end at 08:00 on 14 March still
        // covers that day.
        EXPECT_EQ(sales::promozioneValida(*database(), 5, oggi), c.valida)
            << c.inizio.testoUtf8() << " .. " << c.fine.testoUtf8();
    }
    // Uses another rule number than the loop: a row that does not exist must answer false, as an
    // expired rule does, and not fail the read.
    database()->exec("DELETE FROM funzioni WHERE codice = 4");
    EXPECT_FALSE(sales::promozioneValida(*database(), 4, oggi)) << "a missing row";
}

} // namespace
} // namespace orvella::test
