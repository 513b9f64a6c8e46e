// The keys of a receipt across days, years and fiscal closings, rung up and
// closed on the real sales screen: a receipt left open or suspended when the
// year changes is taken up after the restart with its own year and number;
// one suspended on one day and closed on a later one keeps its day and daily
// number on every line; one suspended across a fiscal closing does not make
// the next receipt repeat an archived number. Every line of a receipt carries
// one key, and no two receipts share one.

#include "closing_fixture.h"
#include "sales/road/road_fixture.h"

#include <map>
#include <set>

namespace orvella::test {
namespace {

using testing::ModalHelper;

const QString spaghetti = QStringLiteral("8001234000011"); // 0,99
const QString latte = QStringLiteral("8001234000042");     // 1,59

class ChiaviScontrino : public Strada {
protected:
    // The program stopped and started again at `quando` (the year of the
    // till is the clock's), with the sales screen open.
    ven02c& riavvia(const QDateTime& quando) {
        chiudi();
        records::azzeraRecord();
        system::impostaOrologio(quando);
        sessione(installazione_->dirCassa());
        return apri();
    }
    void sospendi(ven02c& s) {
        ModalHelper nessunDialogo;
        s.mostraFunzioni();
        s.sosSco->click();
        s.mostraHome();
    }
    void contanti(ven02c& s) {
        ModalHelper nessunDialogo;
        s.contw->click();
        EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C") << "closed";
    }
    // Each receipt's lines as "year/number day progressive" (one text when
    // every line carries the same key), journal and archive together.
    std::map<std::string, std::set<std::string>> chiavi() {
        std::map<std::string, std::set<std::string>> perScontrino;
        for (const char* tabella : {"movimenti", "venmo"}) {
            db::Query q(*database(), std::string("SELECT bannoc || '/' || bnumer, bdator || ' ' ||"
                                                 " progressivo FROM ") +
                                         tabella);
            while (q.next())
                perScontrino[q.valore(0).testo().toStdString()].insert(
                    q.valore(1).testo().toStdString());
        }
        return perScontrino;
    }
    // Every receipt has one key and no two receipts share one.
    void controllaChiavi() {
        std::map<std::string, std::string> diChi;
        for (const auto& [scontrino, chiave] : chiavi()) {
            EXPECT_EQ(chiave.size(), 1u) << scontrino << " is split over several keys";
            for (const std::string& c : chiave) {
                EXPECT_FALSE(diChi.count(c))
                    << scontrino << " and " << diChi[c] << " share the key " << c;
                diChi[c] = scontrino;
            }
        }
    }
};

TEST_F(ChiaviScontrino, ReceiptsLeftWhenTheYearChangesAreTakenUpWithTheirOwnYear) {
    ven02c& vecchia = riavvia(QDateTime(QDate(2025, 12, 31), QTime(23, 58)));
    ModalHelper nessunDialogo;
    digita(vecchia, spaghetti);
    sospendi(vecchia); // receipt 2025/1
    digita(vecchia, latte);
    digita(vecchia, "2X" + spaghetti); // receipt 2025/2 left open
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 2);

    ven02c& s = riavvia(QDateTime(QDate(2026, 1, 1), QTime(9, 0)));
    EXPECT_EQ(records::ScontrinoCorrente.bannoc, 2025) << "the open receipt is resumed";
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 2);
    EXPECT_EQ(s.totcow->text(), "3,57");
    EXPECT_TRUE(s.scontrinoSospeso) << "last year's suspended receipt waits for its recall";
    EXPECT_TRUE(s.sosSco->isLatched());
    contanti(s);
    EXPECT_EQ(database()
                  ->valore("SELECT group_concat(tiporecord || ':' || bflag3, ' ') FROM movimenti"
                           " WHERE bannoc = 2025 AND bnumer = 2")
                  .testo(),
              "3:S 3:S 13:S 17:S");
    EXPECT_EQ(records::ScontrinoCorrente.bannoc, 2026) << "the next receipt is of the new year";
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 1);

    // The suspended receipt comes back with its year and number, takes a
    // line and closes.
    sospendi(s);
    EXPECT_FALSE(s.scontrinoSospeso);
    EXPECT_EQ(records::ScontrinoCorrente.bannoc, 2025);
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 1);
    EXPECT_EQ(s.flex1->rows(), 2);
    digita(s, latte);
    contanti(s);
    EXPECT_EQ(database()
                  ->valore("SELECT group_concat(tiporecord || ':' || bflag3, ' ') FROM movimenti"
                           " WHERE bannoc = 2025 AND bnumer = 1")
                  .testo(),
              "3:S 3:S 13:S 17:S");
    EXPECT_EQ(database()->valore("SELECT count(*) FROM movimenti WHERE bflag3 = 'P'").intero(), 0)
        << "nothing stranded";
    // A receipt of the new year, suspended and recalled, then closed.
    digita(s, latte);
    EXPECT_EQ(records::ScontrinoCorrente.bannoc, 2026);
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 1);
    EXPECT_EQ(records::ScontrinoCorrente.progressivo, 1);
    sospendi(s);
    sospendi(s);
    EXPECT_EQ(records::ScontrinoCorrente.bannoc, 2026);
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 1);
    contanti(s);
    controllaChiavi();
}

TEST_F(ChiaviScontrino, AReceiptSuspendedOneDayAndClosedTheNextKeepsItsDayAndDailyNumber) {
    ven02c& primo = riavvia(QDateTime(QDate(2026, 3, 13), QTime(19, 0)));
    ModalHelper nessunDialogo;
    digita(primo, spaghetti);
    sospendi(primo); // 2026/1, the 13th's number 1
    digita(primo, latte);
    contanti(primo); // 2026/2, the 13th's number 2

    // The till left on overnight.
    system::impostaOrologio(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    ven02c& s = primo;
    digita(s, latte);
    contanti(s); // 2026/3, numbered on the 13th, its lines written on the 14th
    digita(s, latte);
    contanti(s); // 2026/4, the 14th's number 1
    sospendi(s);
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 1);
    digita(s, latte);
    contanti(s);
    const auto k = chiavi();
    EXPECT_EQ(k.at("2026/1"), std::set<std::string>{"2026-03-13 1"});
    controllaChiavi();
}

TEST_F(ChiaviScontrino, AReceiptSuspendedAcrossAFiscalClosingDoesNotRepeatAnArchivedNumber) {
    ven02c& s = riavvia(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    ModalHelper nessunDialogo;
    digita(s, spaghetti);
    sospendi(s); // 2026/1, number 1 of the day
    digita(s, latte);
    contanti(s); // 2026/2, number 2 of the day
    digita(s, latte);
    contanti(s); // 2026/3, number 3 of the day

    // The fiscal closing archives the closed receipts; the suspended one stays.
    chiudi();
    database()->exec("INSERT INTO venmo SELECT * FROM movimenti WHERE bflag3 = 'S'");
    database()->exec("DELETE FROM movimenti WHERE bflag3 = 'S'");
    ven02c& dopo = riavvia(QDateTime(QDate(2026, 3, 14), QTime(12, 0)));
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 4);
    EXPECT_EQ(records::ScontrinoCorrente.progressivo, 4);
    EXPECT_TRUE(dopo.scontrinoSospeso) << "2026/1 waits for its recall";
    sospendi(dopo);
    ASSERT_EQ(records::ScontrinoCorrente.bnumer, 1);
    digita(dopo, latte);
    contanti(dopo);
    digita(dopo, latte);
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 4) << "not an archived number";
    sospendi(dopo); // 2026/4 suspended and recalled
    sospendi(dopo);
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 4);
    contanti(dopo);
    controllaChiavi();
}

} // namespace
} // namespace orvella::test
