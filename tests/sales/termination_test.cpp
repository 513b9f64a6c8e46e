// SIGTERM (what a system shutdown sends first) ends the till within a second,
// as its own exit does, wherever it waits: on the sales screen, in a message
// box, in the authorisation dialog. A child process (this test program run
// again on one test of its own) logs in as the demo cashier with the AXON
// printer, opens the sales screen, rings up an article and waits; the parent
// sends SIGTERM. The till is then marked closed, the driver it started is
// ended, and the open receipt is still open: the next sales screen resumes it.

#include "platform/system/termination.h"
#include "sales_fixture.h"
#include "screens/shell/program_end.h"
#include "support/modal_helper.h"
#include "support/standin_programs.h"

#include <QElapsedTimer>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <optional>

namespace orvella::test {
namespace {

const char* const cartellaFiglio = "ORVELLA_PROVA_FINE";
const char* const attesaFiglio = "ORVELLA_PROVA_FINE_ATTESA";

// The child: the till started in the installation the parent names, waiting
// where the parent says. Run only by the parent below.
TEST(FineFiglio, DISABLED_VendeEAttende) {
    const QString dirCassa = qEnvironmentVariable(cartellaFiglio);
    if (dirCassa.isEmpty())
        GTEST_SKIP() << "run by the termination test only";
    const QString attesa = qEnvironmentVariable(attesaFiglio);
    system::impostaOrologio(momentoDiProva(), false);
    CartellaCassa cartella(QDir(dirCassa).absoluteFilePath(QStringLiteral("..")));
    system::allaTerminazione(terminaProgramma);
    ven02c* vendita = entraInVendita(QStringLiteral("2"), QStringLiteral("1111"));
    ASSERT_TRUE(vendita);
    ven02c& s = *vendita;
    QTest::keyClicks(s.eanw, QStringLiteral("8001234000011"));
    QTest::keyClick(s.eanw, Qt::Key_Return);
    std::printf("NUMERO %d\n", records::ScontrinoCorrente.bnumer);
    // Told from inside the loop that waits: the parent's signal finds it there.
    QTimer::singleShot(0, [] {
        std::printf("PRONTO\n");
        std::fflush(stdout);
    });
    // The box or the dialog it waits in stays open until the signal ends
    // the program.
    std::optional<testing::ModalHelper> dialogo;
    if (attesa != QLatin1String("schermo"))
        dialogo.emplace(60000).leave();
    if (attesa == QLatin1String("messaggio")) {
        s.uscita->click(); // "Scontrino aperto": a message box waits for OK
    } else if (attesa == QLatin1String("autorizzazione")) {
        s.funz->click();
        s.annSco->click(); // the cashier may not annul: the supervisor's password is asked
    } else {
        QCoreApplication::exec();
    }
    std::printf("FINE\n");
    std::fflush(stdout);
}

class Terminazione : public AvvioCassa<> {};

TEST_F(Terminazione, SigtermEndsTheTillWithinASecondAndTheReceiptStaysOpen) {
    auto db = database();
    db->exec("UPDATE utenti SET tipoporta = '3'");
    StandIn driver(percorsoAxonfpid(installazione_->cartella()));
    int numero = 0;
    int avvii = 0;
    for (const char* attesa : {"schermo", "messaggio", "autorizzazione"}) {
        SCOPED_TRACE(attesa);
        qputenv(attesaFiglio, attesa);
        QProcess figlio;
        avviaFiglio(figlio, cartellaFiglio, installazione_->dirCassa(),
                    QStringLiteral("FineFiglio.DISABLED_VendeEAttende"));
        ASSERT_TRUE(figlio.waitForStarted(10000));
        QByteArray uscita;
        ASSERT_TRUE(attendiPronto(figlio, uscita)) << uscita.toStdString();
        ASSERT_TRUE(driver.attendiAvvii(++avvii)) << "the login started the AXON driver";
        const qint64 pidDriver = driver.avvii().last().pid;
        const int n = uscita.mid(uscita.indexOf("NUMERO ") + 7).split('\n').value(0).toInt();
        if (numero == 0)
            numero = n;
        EXPECT_EQ(n, numero) << "each start resumes the receipt left open";

        QElapsedTimer tempo;
        tempo.start();
        ::kill(pid_t(figlio.processId()), SIGTERM);
        ASSERT_TRUE(figlio.waitForFinished(10000));
        EXPECT_LT(tempo.elapsed(), 1000) << "the till ends within a second";
        uscita += figlio.readAllStandardOutput();
        EXPECT_EQ(figlio.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(figlio.exitCode(), 0) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains("FINE")) << "the program ended its own way";

        EXPECT_TRUE(driver.terminati().contains(pidDriver)) << "the driver it started is ended";
        EXPECT_EQ(db->valore("SELECT statocassa FROM utenti").testo(), "C");
        EXPECT_EQ(db->valore("SELECT statoscontrino FROM utenti").testo(), "A");
        EXPECT_EQ(
            db->valore("SELECT count(*) FROM movimenti WHERE bnumer = ? AND bflag3 = 'P'", {numero})
                .intero(),
            avvii)
            << "every line rung up is there, still open";
    }
    qunsetenv(attesaFiglio);

    // The next sales screen resumes the receipt with its lines.
    sessione(installazione_->dirCassa());
    ven02c& s = apri();
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    EXPECT_EQ(s.flex1->rows(), 1 + avvii);
}

} // namespace
} // namespace orvella::test
