// The information rows of info: read by kind, missing ones added.

#include "settings/general_data_db.h"
#include "settings_fixture.h"

namespace orvella::test {
namespace {

class Informazioni : public ArchivioImpostazioni {};

TEST_F(Informazioni, MissingRowsAreAddedInRisingOrderAndExistingOnesStayAsTheyAre) {
    db_->exec("DELETE FROM info WHERE codInfo IN (4, 7, 11)");
    db_->exec("UPDATE info SET par1 = 1234, dataOra = '2026-02-01 08:30:00' WHERE codInfo = 3");
    const QString prima = testo("SELECT group_concat(codInfo || dataOra || par1) FROM info");
    const QDateTime adesso(QDate(2026, 3, 14), QTime(10, 25, 30));
    EXPECT_EQ(settings::aggiungiInfoMancanti(*db_, 3, 11, adesso), (std::vector<int>{4, 7, 11}));
    EXPECT_EQ(testo("SELECT group_concat(codInfo || dataOra || par1) FROM info WHERE codInfo NOT "
                    "IN (4, 7, 11)"),
              prima);
    EXPECT_EQ(testo("SELECT group_concat(codInfo || ':' || descrizione || ':' || dataOra || ':' "
                    "|| par1, '|') FROM (SELECT * FROM info WHERE codInfo IN (4, 7, 11) ORDER BY "
                    "rowid)"),
              "4:OFFERTE:2026-03-14 10:25:30:0|7:TESSERE:2026-03-14 10:25:30:0|"
              "11:COMANDI:2026-03-14 10:25:30:0");
    EXPECT_TRUE(settings::aggiungiInfoMancanti(*db_, 1, 11, adesso).empty());

    const auto righe = settings::leggiInfo(*db_);
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe.at(3).par1, 1234);
    EXPECT_EQ(righe.at(3).dataOra, QDateTime(QDate(2026, 2, 1), QTime(8, 30)));
}

TEST_F(Informazioni, AKindThatIsThereIsNeverWrittenAgain) {
    EXPECT_THROW(settings::scriviInfo(*db_, 1, "CHIUSURA FISCALE", QDateTime::currentDateTime(), 0),
                 db::ChiaveDuplicata);
    EXPECT_EQ(settings::descrizioneInfo(2), "AGGIORN. ORVELLA");
    EXPECT_EQ(settings::descrizioneInfo(11), "COMANDI");
    EXPECT_TRUE(settings::descrizioneInfo(12).isEmpty());
    EXPECT_EQ(settings::informazioniProgramma().count(u'\r'), 5) << "six lines";
}

} // namespace
} // namespace orvella::test
