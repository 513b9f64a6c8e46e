/*
 * Checks how Valore, the value type passed to and from the database, converts between numbers,
 * text, dates and NULL, and how typed text is made literal for a LIKE search. Most tests run a
 * table of inputs through several readers of the same value, so each row shows how one stored form
 * looks as a number, as text or as a date. The last test needs a database, because there SQLite
 * itself decides what matches.
 */
#include "core/db/query.h"
#include "db_fixture.h"

#include <cmath>

using namespace orvella::db;
using orvella::db::prova::CartellaDb;

TEST(Valore, CentsFromStoredEuroRoundHalfAwayFromZero) {
    // The nearest double to 1.005 lies slightly below it, and multiplied by 100 it gives
    // 100.49999999999999, which plain rounding would turn into 100. The expected 101 follows the
    // decimal value as written. Halves go away from zero on both sides, so 0.125 gives 13 and
    // -0.125 gives -13, while 0.0049 stays at 0. Text such as "12.345" follows the same rule.
    struct Caso {
        Valore euro;
        std::int64_t centesimi;
    } casi[] = {
        {0.1 + 0.2, 30},
        {1.005, 101},
        {2.675, 268},
        {0.125, 13},
        {-0.125, -13},
        {-1.005, -101},
        {0.005, 1},
        {0.0049, 0},
        {-0.0049, 0},
        {12.5, 1250},
        {1234567.89, 123456789},
        {-3.0, -300},
        {1e-12, 0},
        {Valore(3), 300},
        {Valore("12.345"), 1235},
        {Valore(), 0},
        {1.1f, 110},
        {0.3f * 3, 90},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(c.euro.centesimi(), c.centesimi) << c.euro.testoUtf8();
    }
    // Whole cents must survive the way through euro and back unchanged, including negative amounts
    // and large ones.
    for (std::int64_t c : {0LL, 1LL, -1LL, 5LL, 10LL, 99LL, 12345LL, -98765LL, 123456789012LL}) {
        EXPECT_EQ(Valore::daCentesimi(c).centesimi(), c);
    }
    EXPECT_DOUBLE_EQ(Valore::daCentesimi(1250).reale(), 12.5);
    // Amounts that do not fit a 64-bit count of cents raise an error; converting them directly
    // would be undefined behaviour in C++.
    EXPECT_THROW(Valore(1e300).centesimi(), Errore);
    EXPECT_THROW(Valore(INFINITY).centesimi(), Errore);
}

TEST(Valore, ConversionsGiveZeroOrEmptyForNull) {
    const Valore nullo;
    EXPECT_TRUE(nullo.isNull());
    EXPECT_EQ(nullo.intero(), 0);
    EXPECT_EQ(nullo.reale(), 0.0);
    EXPECT_EQ(nullo.testo(), "");
    EXPECT_FALSE(nullo.data().isValid());
    EXPECT_FALSE(nullo.variant().isValid());
    EXPECT_TRUE(Valore(nullptr).isNull());

    // intero rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. Text counts by the
    // number it begins with: " 7.5 pezzi" reads as 7.5 and so as 8, and "abc" as 0. A float is
    // taken by its short decimal form, since plain widening of 1.1f would give about 1.10000002.
    struct Caso {
        Valore v;
        std::int64_t intero;
        double reale;
        const char* testo;
    } casi[] = {
        {Valore(42), 42, 42.0, "42"},
        {Valore(2.5), 3, 2.5, "2.5"},
        {Valore(-2.5), -3, -2.5, "-2.5"},
        {Valore(3.0), 3, 3.0, "3"},
        {Valore(1.1f), 1, 1.1, "1.1"},
        {Valore("12abc"), 12, 12.0, "12abc"},
        {Valore(" 7.5 pezzi"), 8, 7.5, " 7.5 pezzi"},
        {Valore("abc"), 0, 0.0, "abc"},
        {Valore("8001234567890"), 8001234567890, 8001234567890.0, "8001234567890"},
        {Valore(true), 1, 1.0, "1"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(c.v.intero(), c.intero) << c.testo;
        EXPECT_DOUBLE_EQ(c.v.reale(), c.reale) << c.testo;
        EXPECT_EQ(c.v.testo(), QString::fromUtf8(c.testo));
    }
    EXPECT_EQ(Valore(QStringLiteral("perché")).testoUtf8(), "perch\xc3\xa9");
    EXPECT_EQ(Valore('P'), Valore("P")); // a flag, not the number 80
    // A null pointer becomes NULL, which is not the same as empty text.
    EXPECT_TRUE(Valore(static_cast<const char*>(nullptr)).isNull());
    EXPECT_EQ(Valore::daVariant(QVariant(QStringLiteral("x"))), Valore("x"));
    EXPECT_EQ(Valore::daVariant(QVariant(7)), Valore(7));
    EXPECT_EQ(Valore::daVariant(QVariant()), Valore());
    // Integers leave as qlonglong whatever type they came in as, since the value is held in 64
    // bits.
    EXPECT_EQ(Valore(5).variant(), QVariant(qlonglong(5)));
}

TEST(Valore, DatesAndTimesAreIsoText) {
    const QDate giorno(2024, 2, 29);
    const QTime ora(7, 5, 9);
    EXPECT_EQ(Valore(giorno).testo(), "2024-02-29");
    EXPECT_EQ(Valore(ora).testo(), "07:05:09");
    EXPECT_EQ(Valore(QDateTime(giorno, ora)).testo(), "2024-02-29 07:05:09");
    // An invalid date or time is stored as NULL, not as empty text.
    EXPECT_TRUE(Valore(QDate()).isNull());
    EXPECT_TRUE(Valore(QTime()).isNull());

    // A bare date read as a date with time gives midnight, but a bare time gives none, because no
    // day can be assumed. Forms are strict: "7:05" lacks digits, 30 February does not exist, and
    // an x between date and time spoils both parts.
    struct Caso {
        const char* testo;
        QDate data;
        QTime ora;
        QDateTime dataOra;
    } casi[] = {
        {"2024-02-29", giorno, QTime(), QDateTime(giorno, QTime(0, 0))},
        {"07:05:09", QDate(), ora, QDateTime()},
        {"2024-02-29 07:05:09", giorno, ora, QDateTime(giorno, ora)},
        {"2024-02-30", QDate(), QTime(), QDateTime()},
        {"29/02/2024", QDate(), QTime(), QDateTime()},
        {"7:05", QDate(), QTime(), QDateTime()},
        {"2024-02-29x07:05:09", QDate(), QTime(), QDateTime()},
    };
    for (const Caso& c : casi) {
        const Valore v(c.testo);
        EXPECT_EQ(v.data(), c.data) << c.testo;
        EXPECT_EQ(v.ora(), c.ora) << c.testo;
        EXPECT_EQ(v.dataOra(), c.dataOra) << c.testo;
    }
}

class LikeTest : public CartellaDb {};

// A user's percent sign, underscore or backslash must match itself. In the rows, near twins such
// as "vino_rosso" and "vino rosso" would both be found if the sign still acted as a wildcard.
TEST_F(LikeTest, TypedTextMatchesLiterally) {
    auto db = nuovo("CREATE TABLE a (d VARCHAR(30));");
    const char* descrizioni[] = {"sconto 50%", "sconto 500", "vino_rosso", "vino rosso",
                                 "l'oste",     "lo ste",     "birra*",     "birra chiara",
                                 "[offerta]",  "offerta",    "c:\\dati",   "c:dati"};
    for (const char* d : descrizioni) {
        db->exec("INSERT INTO a VALUES (?)", {d});
    }
    // A null trovati stands for all rows. For "%" the single result "sconto 50%" is the telling
    // case, as an unescaped percent sign would match all twelve.
    struct Caso {
        const char* digitato;
        const char* trovati;
    } casi[] = {
        {"50%", "sconto 50%"}, {"o_r", "vino_rosso"}, {"l'o", "l'oste"},
        {"a*", "birra*"},      {"[o", "[offerta]"},   {"\\d", "c:\\dati"},
        {"%", "sconto 50%"},   {"", nullptr},         {"_", "vino_rosso"},
    };
    for (const Caso& c : casi) {
        // The outer percent signs are added after escaping, so they remain wildcards and the typed
        // text may stand anywhere. The escape character named in the SQL is one backslash and must
        // be the one likeLetterale puts in.
        Query q(*db, "SELECT group_concat(d, '|') FROM a WHERE d LIKE ? ESCAPE '\\'",
                {"%" + likeLetterale(QString::fromUtf8(c.digitato)) + "%"});
        ASSERT_TRUE(q.next());
        if (c.trovati) {
            EXPECT_EQ(q.valore(0).testo(), QString::fromUtf8(c.trovati)) << c.digitato;
        } else {
            // Twelve descriptions joined by a bar contain eleven bars, as none of them has a bar
            // of its own.
            EXPECT_EQ(q.valore(0).testo().count('|'), 11); // empty text: every row
        }
    }
}
