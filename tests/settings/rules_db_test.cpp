// The rules of funzioni as the general-data screen stores them, and as the
// sales screen then reads them.

#include "sales/sales_rules.h"
#include "settings/rules_db.h"
#include "settings_fixture.h"

namespace orvella::test {
namespace {

using settings::Regola;

class Regole : public ArchivioImpostazioni {};

TEST_F(Regole, AMissingRowIsCreatedWithItsDescriptionAndAnExistingOneKeepsIt) {
    db_->exec("DELETE FROM funzioni WHERE codice IN (1, 3)");
    db_->exec("UPDATE funzioni SET descrizione = 'COME ERA', lun = 'X' WHERE codice = 2");
    EXPECT_FALSE(settings::leggiRegola(*db_, 1).has_value());
    Regola punti{12.5, QDate(2026, 3, 1), QDate(2026, 3, 31), {}};
    punti.giorniDoppi[5] = true; // Saturday
    const Regola perc{10, QDate(2026, 1, 1), QDate(2026, 1, 1), {true, true}};
    const Regola val{2.5, QDate(2026, 2, 1), QDate(2026, 2, 28), {true}};
    settings::salvaRegole(db_, {{1, punti}});
    settings::salvaRegole(db_, {{2, perc}, {3, val}});

    EXPECT_EQ(testo("SELECT descrizione || '|' || soglia || '|' || data_in || '|' || data_fi || "
                    "'|' || lun || mar || mer || gio || ven || sab || dom || '|' FROM funzioni "
                    "WHERE codice = 1"),
              "SOGLIA PUNTI|12.5|2026-03-01|2026-03-31|P|");
    EXPECT_EQ(testo("SELECT descrizione || '|' || soglia || '|' || data_in || '|' || lun FROM "
                    "funzioni WHERE codice = 2"),
              "COME ERA|10.0|2026-01-01|X")
        << "the weekdays are row 1's only";
    EXPECT_EQ(testo("SELECT descrizione FROM funzioni WHERE codice = 3"), "SCONTO TOT. €");
    EXPECT_TRUE(nullo("SELECT lun FROM funzioni WHERE codice = 3"));
    const auto letta = settings::leggiRegola(*db_, 1);
    ASSERT_TRUE(letta.has_value());
    EXPECT_EQ(letta->soglia, 12.5);
    EXPECT_EQ(letta->inizio, QDate(2026, 3, 1));
    EXPECT_EQ(letta->fine, QDate(2026, 3, 31));
    EXPECT_EQ(letta->giorniDoppi, (std::array<bool, 7>{false, false, false, false, false, true}));

    // The installation's rows have no days yet.
    const auto installata = settings::leggiRegola(*db_, 4);
    ASSERT_TRUE(installata.has_value());
    EXPECT_FALSE(installata->inizio.isValid());
    EXPECT_EQ(installata->soglia, 0);
}

TEST_F(Regole, APairIsStoredWholeOrNotAtAll) {
    const QString prima = testo("SELECT group_concat(soglia || data_in, ';') FROM funzioni");
    // The second row's write is refused: the first must not stay written.
    db_->exec("CREATE TRIGGER rifiuta BEFORE UPDATE ON funzioni WHEN NEW.codice = 3"
              " BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    const Regola r{5, QDate(2026, 3, 1), QDate(2026, 3, 2), {}};
    EXPECT_THROW(settings::salvaRegole(db_, {{2, r}, {3, r}}), db::Errore);
    EXPECT_EQ(testo("SELECT group_concat(soglia || data_in, ';') FROM funzioni"), prima);
    EXPECT_FALSE(db_->inTransazione());
}

TEST_F(Regole, TheSalesScreenTakesTheStoredDaysWhole) {
    Regola punti{9.5, QDate(2026, 3, 10), QDate(2026, 3, 14), {}};
    punti.giorniDoppi[5] = true;
    settings::salvaRegole(db_, {{1, punti}, {4, {10, QDate(2026, 3, 14), QDate(2026, 3, 14)}}});
    const struct {
        QDateTime adesso;
        int soglia; // 0: not in force
        bool doppi;
    } casi[] = {
        {{QDate(2026, 3, 9), QTime(23, 59, 59)}, 0, false},
        {{QDate(2026, 3, 10), QTime(0, 0)}, 10, false},      // 9,5 rounds to the even 10
        {{QDate(2026, 3, 14), QTime(23, 59, 59)}, 10, true}, // the whole last day, a Saturday
        {{QDate(2026, 3, 15), QTime(0, 0)}, 0, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.adesso.toString(Qt::ISODate).toStdString());
        const sales::RegolaPunti r = sales::leggiRegolaPunti(*db_, c.adesso);
        EXPECT_EQ(r.sogliaPunti, c.soglia);
        EXPECT_EQ(r.puntiDoppi, c.doppi);
    }
    EXPECT_TRUE(sales::promozioneValida(*db_, 4, QDate(2026, 3, 14)));
    EXPECT_FALSE(sales::promozioneValida(*db_, 4, QDate(2026, 3, 15)));
    EXPECT_FALSE(sales::promozioneValida(*db_, 5, QDate(2026, 3, 14))) << "row 5 has no days";
}

} // namespace
} // namespace orvella::test
