// The journal survives the program being killed. A child process (this test
// program run again on one test of its own) opens the sales screen on a
// temporary installation and appends lines through the real movim, telling
// each line once movim has returned; the parent kills it with SIGKILL after a
// random delay, many times over; a share of the kills must fall inside an
// append (the child says when it starts one). After each kill the journal holds every line
// the child was told was written (and at most the one being written), numbered
// 1..n without a gap or a double, and the sales screen resumes that receipt
// with all of them.

#include "sales_fixture.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

namespace orvella::test {
namespace {

const char* const cartellaFiglio = "ORVELLA_PROVA_UCCISIONE";

// The child: appends lines forever. Run only by the parent below.
TEST(UccisioneFiglio, DISABLED_AppendeRigheSenzaFine) {
    ven02c* figlio = schermoDelFiglio(cartellaFiglio);
    if (!figlio)
        GTEST_SKIP() << "run by the kill test only";
    ven02c& s = *figlio;
    std::printf("PRONTO %d %d\n", records::ScontrinoCorrente.bnumer,
                records::ScontrinoCorrente.bns);
    std::fflush(stdout);
    for (int prossima = records::ScontrinoCorrente.bns;;
         prossima = records::ScontrinoCorrente.bns + 1) {
        std::printf("SCRIVO\n");
        std::fflush(stdout);
        scrivi(s, articolo(prossima));
        std::printf("RIGA %d %d\n", records::ScontrinoCorrente.bnumer,
                    records::ScontrinoCorrente.bns);
        std::fflush(stdout);
    }
}

class Uccisione : public SalesTest {
protected:
    // Every receipt of the journal numbered 1..n, each line the one the child
    // meant for its place; returns the lines of receipt `bnumer`.
    int controllaGiornale(int bnumer) {
        std::map<int, int> righe; // bnumer -> lines
        for (const Riga& r : leggiRighe(*database())) {
            const int numero = static_cast<int>(r.at("bnumer").intero());
            const int bns = static_cast<int>(r.at("bns").intero());
            EXPECT_EQ(bns, ++righe[numero]) << "receipt " << numero << ": a gap or a double";
            EXPECT_EQ(r.at("descrizione").testo(), QStringLiteral("RIGA %1").arg(bns));
        }
        return righe[bnumer];
    }
};

TEST_F(Uccisione, AKillAtAnyMomentLeavesEveryAppendedLineAndTheReceiptResumes) {
    constexpr int giri = 30;
    QRandomGenerator caso(20260314);
    int uccisiInScrittura = 0, uccisiInMovim = 0, uccisiScrivendo = 0;
    int ricevute = 0;
    for (int giro = 0; giro < giri; ++giro) {
        SCOPED_TRACE(giro);
        QProcess figlio;
        figlio.setProcessChannelMode(QProcess::SeparateChannels);
        avviaFiglio(figlio, cartellaFiglio, installazione_->dirCassa(),
                    QStringLiteral("UccisioneFiglio.*"));
        ASSERT_TRUE(figlio.waitForStarted(10000));

        QByteArray uscita;
        // Mostly killed while appending; every fifth time while it starts up.
        const bool duranteAvvio = giro % 5 == 4;
        if (!duranteAvvio) {
            ASSERT_TRUE(attendiPronto(figlio, uscita))
                << figlio.readAllStandardError().toStdString();
        }
        QThread::msleep(caso.bounded(duranteAvvio ? 150 : 120));
        figlio.kill(); // SIGKILL
        ASSERT_TRUE(figlio.waitForFinished(10000));
        uscita += figlio.readAllStandardOutput();
        if (!duranteAvvio) {
            ++uccisiScrivendo;
            uccisiInMovim += uscita.trimmed().split('\n').last() == "SCRIVO";
        }

        // The last line the child was told was written.
        int bnumer = 0, ultima = 0;
        for (const QByteArray& l : uscita.split('\n')) {
            const QList<QByteArray> parti = l.split(' ');
            if (parti.size() == 3 && (parti[0] == "RIGA" || parti[0] == "PRONTO")) {
                bnumer = parti[1].toInt();
                ultima = parti[0] == "RIGA" ? parti[2].toInt() : parti[2].toInt() - 1;
                ricevute += parti[0] == "RIGA";
            }
        }

        const int scritte = controllaGiornale(bnumer);
        if (bnumer > 0) {
            EXPECT_GE(scritte, ultima) << "a line movim had appended is lost";
            EXPECT_LE(scritte, ultima + 1) << "more lines than were being written";
            uccisiInScrittura += scritte == ultima + 1;
        }

        // The sales screen takes the receipt up again with all its lines.
        const int pendente = static_cast<int>(
            database()->valore("SELECT max(bnumer) FROM movimenti WHERE bflag3 = 'P'").intero());
        const int righe = pendente ? controllaGiornale(pendente) : 0;
        {
            ven02c& s = apri();
            if (pendente) {
                EXPECT_EQ(records::ScontrinoCorrente.bnumer, pendente);
                EXPECT_EQ(records::ScontrinoCorrente.bns, righe + 1);
                EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
                EXPECT_EQ(s.flex1->rows(), 1 + std::min(righe, 5));
            }
            chiudi();
        }
        // Now and then the receipt is closed, so the next one starts afresh.
        if (giro % 7 == 6)
            database()->exec("UPDATE movimenti SET bflag3 = 'S'");
    }
    EXPECT_GT(ricevute, giri) << "the child appended lines between the kills";
    EXPECT_GE(uccisiInMovim, uccisiScrivendo / 3) << "too few kills fell inside an append";
    std::printf("[          ] %d lines appended by the children; %d kills fell inside an append;"
                " %d left a line the child had not yet told\n",
                ricevute, uccisiInMovim, uccisiInScrittura);
}

} // namespace
} // namespace orvella::test
