// A close is all or nothing, whenever the program stops. A child process (this
// test program run again on one test of its own) opens the sales screen on a
// temporary installation and closes receipts one after another: three lines
// through movim with a loyalty card, then CONTANTI. The parent kills it with
// SIGKILL after a random delay, many times over. After each kill every
// receipt of the journal is either wholly open (its sale lines pending, no
// closing line) or wholly closed (its closing lines, every line closed), and
// the postings (operator, department, card points, stock, till totals) are exactly
// those of the closed receipts. The parent then closes the receipt the screen
// takes up again, which posts it once.

#include "closing/till_totals.h"
#include "closing_fixture.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

namespace orvella::test {
namespace {

const char* const cartellaFiglio = "ORVELLA_PROVA_CHIUSURA";
const QString carta = QStringLiteral("0401000000012");
// Each receipt: three articles of 4,00, 12,00 in cash; 1 point, doubled on
// the Saturday of the clock.
constexpr std::int64_t totaleScontrino = 1200;
constexpr std::int64_t puntiScontrino = 2;

// Rings up the three lines of a receipt with the card.
void riempi(ven02c& s) {
    s.inCorso.tesseraScontrino = carta;
    for (int n = 1; n <= 3; ++n)
        scrivi(s, articolo(n, 400));
}

// The child: closes receipts forever. Run only by the parent below.
TEST(ChiusuraFiglio, DISABLED_ChiudeScontriniSenzaFine) {
    ven02c* figlio = schermoDelFiglio(cartellaFiglio);
    if (!figlio)
        GTEST_SKIP() << "run by the kill test only";
    ven02c& s = *figlio;
    std::printf("PRONTO\n");
    std::fflush(stdout);
    for (;;) {
        riempi(s);
        std::printf("CHIUDO %d\n", records::ScontrinoCorrente.bnumer);
        std::fflush(stdout);
        s.contw->click();
        std::printf("CHIUSO\n");
        std::fflush(stdout);
    }
}

class Uccisione : public SalesTest {
protected:
    // Every receipt wholly open or wholly closed, and the postings those of
    // the closed ones; returns the closed receipts.
    int controlla() {
        auto db = database();
        int chiusi = 0;
        db::Query scontrini(*db, "SELECT bnumer, count(*), sum(tiporecord > 10), sum(bflag3 = 'S'),"
                                 " group_concat(tiporecord, ' ') FROM movimenti GROUP BY bnumer");
        while (scontrini.next()) {
            const auto numero = scontrini.valore(0).intero();
            const auto righe = scontrini.valore(1).intero();
            const auto chiusura = scontrini.valore(2).intero();
            const auto segnate = scontrini.valore(3).intero();
            SCOPED_TRACE("receipt " + std::to_string(numero) + ": " +
                         scontrini.valore(4).testo().toStdString());
            if (chiusura == 0) {
                EXPECT_EQ(segnate, 0) << "an open receipt has no line closed";
                EXPECT_LE(righe, 3);
            } else {
                ++chiusi;
                EXPECT_EQ(scontrini.valore(4).testo(), "3 3 3 13 17") << "its closing lines";
                EXPECT_EQ(segnate, righe) << "a closed receipt has every line closed";
            }
        }
        EXPECT_EQ(db->valore("SELECT tot_scontrini FROM commessi WHERE codcommesso = 2").intero(),
                  chiusi);
        EXPECT_EQ(db->valore("SELECT tot_incasso FROM commessi WHERE codcommesso = 2").centesimi(),
                  chiusi * totaleScontrino);
        EXPECT_EQ(db->valore("SELECT incasso FROM reparti WHERE reparto = 1").centesimi(),
                  chiusi * totaleScontrino);
        EXPECT_EQ(db->valore("SELECT punticalc FROM clienti WHERE tessera = ?", {carta}).intero(),
                  chiusi * puntiScontrino);
        EXPECT_EQ(db->valore("SELECT giacenza FROM codean WHERE eanare = '8001234000011'").reale(),
                  48 - 3 * chiusi)
            << "the stock of the closed receipts' articles";
        EXPECT_EQ(db->valore("SELECT count(*) FROM movimenti WHERE tessera IS NOT ? AND"
                             " bflag3 = 'S'",
                             {carta})
                      .intero(),
                  0)
            << "the card on every closed line";
        if (chiusi > 0) {
            EXPECT_EQ(db->valore("SELECT saldo FROM totali WHERE nrcassa = 1").centesimi(),
                      closing::calcolaTotaliDalGiornale(*db, 2026, 1).saldo());
        }
        return chiusi;
    }
};

TEST_F(Uccisione, AKillAtAnyMomentLeavesEachReceiptWhollyOpenOrWhollyClosed) {
    constexpr int giri = 25;
    QRandomGenerator caso(20260314);
    int uccisiInChiusura = 0, chiusiDalFiglio = 0;
    for (int giro = 0; giro < giri; ++giro) {
        SCOPED_TRACE(giro);
        QProcess figlio;
        avviaFiglio(figlio, cartellaFiglio, installazione_->dirCassa(),
                    QStringLiteral("ChiusuraFiglio.*"));
        ASSERT_TRUE(figlio.waitForStarted(10000));
        QByteArray uscita;
        ASSERT_TRUE(attendiPronto(figlio, uscita)) << figlio.readAllStandardError().toStdString();
        QThread::msleep(caso.bounded(400));
        figlio.kill(); // SIGKILL
        ASSERT_TRUE(figlio.waitForFinished(10000));
        uscita += figlio.readAllStandardOutput();
        chiusiDalFiglio += static_cast<int>(uscita.count("CHIUSO"));
        const QList<QByteArray> righe = uscita.trimmed().split('\n');
        uccisiInChiusura += righe.last().startsWith("CHIUDO");

        const int chiusi = controlla();
        // The screen takes the open receipt up again and closes it, once.
        ven02c& s = apri();
        if (records::ScontrinoCorrente.statoscontrino == "A") {
            s.inCorso.tesseraScontrino = carta;
            for (int n = records::ScontrinoCorrente.bns; n <= 3; ++n)
                scrivi(s, articolo(n, 400));
            s.contw->click();
            EXPECT_EQ(controlla(), chiusi + 1);
        }
        chiudi();
    }
    EXPECT_GT(chiusiDalFiglio, giri) << "the children closed receipts between the kills";
    std::printf("[          ] %d receipts closed by the children; %d kills fell inside a close\n",
                chiusiDalFiglio, uccisiInChiusura);
}

} // namespace
} // namespace orvella::test
