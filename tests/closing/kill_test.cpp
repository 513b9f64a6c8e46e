// A close is all or nothing, whenever the program stops. A child process (this
// test program run again on one test of its own) opens the sales screen on a
// temporary installation and closes receipts one after another: three lines
// through movim with a loyalty card, then Stampa Scontrino with tenders drawn
// at random (cash, cards, meal tickets, change), printed on printer type "2"
// (nothing sent), "1" (the serial test printer) or "3" (the AXON command file
// and the stand-in driver). The parent kills it with SIGKILL, half the time
// after a random delay and half the time just after the child said it starts a
// close, many times over; a share of the kills must fall inside a close.
// After each kill every receipt of the journal is either wholly open (its sale
// lines pending and numbered 1..n, no closing line) or wholly closed (its
// total, tenders covering it, every line closed), and the postings (operator,
// department, card points, stock, till totals) are exactly those of the
// closed receipts. A receipt closed but not yet printed is marked in the
// close's own transaction: a mark left by a kill names the last closed
// receipt, and the next start tells the operator which one. The parent then
// closes the receipt the screen takes up again, which posts it once, and
// prints what the kill left unprinted from the trouble panel.
//
// The moment between the commit and the print is also taken on purpose: the
// serial test printer holds XOFF, so the child's print waits; the kill falls
// right after its close is committed. The next start names that receipt, and
// GESTIONE PROBLEMI -> Ristampa fiscale prints it whole once the printer
// takes data again.

#include "closing/till_totals.h"
#include "closing_fixture.h"
#include "core/format/format.h"
#include "printing/axon/axon_driver.h"
#include "printing/print_state.h"
#include "printing/serial/serial_transport.h"
#include "support/axon_driver_standin.h"
#include "support/modal_helper.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"
#include "support/wait_until.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

namespace orvella::test {
namespace {

using testing::ModalHelper;

const char* const cartellaFiglio = "ORVELLA_PROVA_CHIUSURA";
const char* const tipoFiglio = "ORVELLA_PROVA_CHIUSURA_STAMPANTE";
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

// The tenders of a receipt of 12,00 (cents): each covers it.
struct Tender {
    std::int64_t bancomat = 0, carte = 0, tickets = 0, contanti = 0;
};
const Tender tenders[] = {
    {.contanti = 1200},
    {.contanti = 2000},
    {.bancomat = 1200},
    {.carte = 500, .contanti = 700},
    {.tickets = 1500},
    {.tickets = 800, .contanti = 1000},
    {.bancomat = 300, .carte = 400, .contanti = 1000},
};

// The child: closes receipts forever. Run only by the parent below.
TEST(ChiusuraFiglio, DISABLED_ChiudeScontriniSenzaFine) {
    auto avviso = avvisoAllAvvioDelFiglio(cartellaFiglio);
    ven02c* figlio = schermoDelFiglio(cartellaFiglio);
    if (!figlio)
        GTEST_SKIP() << "run by the kill test only";
    avviso.reset();
    ven02c& s = *figlio;
    records::ImpostazioniCassa.tipoporta =
        records::tipoPortaDaCampo(qEnvironmentVariable(tipoFiglio));
    records::ImpostazioniCassa.portaStampante = 2;
    std::printf("PRONTO\n");
    std::fflush(stdout);
    for (;;) {
        riempi(s);
        const Tender& t = tenders[QRandomGenerator::global()->bounded(int(std::size(tenders)))];
        const std::pair<forms::MyCommandButton*, std::int64_t> importi[] = {{s.bancow, t.bancomat},
                                                                            {s.cartew, t.carte},
                                                                            {s.ticketw, t.tickets},
                                                                            {s.contaw, t.contanti}};
        for (const auto& [k, c] : importi)
            k->setCaption(c ? format::testoImporto(c) : QString());
        std::printf("CHIUDO %d\n", records::ScontrinoCorrente.bnumer);
        std::fflush(stdout);
        s.stampa->click();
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
        db::Query scontrini(
            *db, "SELECT bnumer, count(*), sum(tiporecord > 10), sum(bflag3 = 'S'),"
                 " group_concat(tiporecord, ' '), group_concat(bns, ' '),"
                 " sum(CASE WHEN tiporecord = 13 THEN round(totrig * 100) END),"
                 " sum(CASE WHEN tiporecord BETWEEN 14 AND 17 THEN round(totrig * 100)"
                 " WHEN tiporecord = 18 THEN -round(totrig * 100) ELSE 0 END)"
                 " FROM (SELECT * FROM movimenti ORDER BY bnumer, bns) GROUP BY bannoc, bnumer");
        while (scontrini.next()) {
            const auto numero = scontrini.valore(0).intero();
            const auto righe = scontrini.valore(1).intero();
            const auto chiusura = scontrini.valore(2).intero();
            const auto segnate = scontrini.valore(3).intero();
            SCOPED_TRACE("receipt " + std::to_string(numero) + ": " +
                         scontrini.valore(4).testo().toStdString());
            QStringList numeri;
            for (int n = 1; n <= righe; ++n)
                numeri << QString::number(n);
            EXPECT_EQ(scontrini.valore(5).testo(), numeri.join(u' '))
                << "its lines numbered 1..n, no double";
            if (chiusura == 0) {
                EXPECT_EQ(segnate, 0) << "an open receipt has no line closed";
                EXPECT_LE(righe, 3);
            } else {
                ++chiusi;
                EXPECT_TRUE(scontrini.valore(4).testo().startsWith("3 3 3 13 "))
                    << "its closing lines";
                EXPECT_EQ(scontrini.valore(6).intero(), totaleScontrino);
                EXPECT_EQ(scontrini.valore(7).intero(), totaleScontrino)
                    << "its tenders less the change cover the total";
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
        // The parent prints what a kill left marked before the next child:
        // at most the receipt the child was printing.
        const auto segnati = printing::leggiStatoStampa(*db, 1).daStampare;
        EXPECT_LE(segnati.size(), 1u);
        for (const printing::DocumentoDaStampare& d : segnati) {
            EXPECT_TRUE(d.scontrino());
            EXPECT_EQ(db->valore("SELECT count(*) FROM movimenti WHERE bnumer = ? AND"
                                 " tiporecord = 13 AND bflag3 = 'S'",
                                 {d.bnumer})
                          .intero(),
                      1)
                << "a mark names a closed receipt";
        }
        return chiusi;
    }

    // The receipt marked after a kill is the last one the child closed.
    void ilSegnoEDellUltimoChiuso() {
        auto db = database();
        for (const printing::DocumentoDaStampare& d : printing::leggiStatoStampa(*db, 1).daStampare)
            EXPECT_EQ(d.bnumer, db->valore("SELECT max(bnumer) FROM movimenti WHERE tiporecord = 13"
                                           " AND bflag3 = 'S'")
                                    .intero())
                << "the mark names the last closed receipt";
    }
};

TEST_F(Uccisione, AKillAtAnyMomentLeavesEachReceiptWhollyOpenOrWhollyClosed) {
    constexpr int giriPerTipo = 10;
    QRandomGenerator caso(20260314);
    int uccisiInChiusura = 0, chiusiDalFiglio = 0;
    // The printers of the three types.
    StampantiDelFiglio stampanti(*installazione_);
    ASSERT_TRUE(stampanti.pronte());
    // The parent prints what a kill left unprinted, as the cashier would.
    database()->exec("UPDATE commessi SET ristampa_scontrino = 1 WHERE codcommesso = 2");
    records::PercorsiCassa.unita = installazione_->cartella();
    for (const records::TipoPorta tipo :
         {records::TipoPorta::epsonFp81, records::TipoPorta::customSeriale,
          records::TipoPorta::axon}) {
        for (int giro = 0; giro < giriPerTipo; ++giro) {
            SCOPED_TRACE("printer type " + records::testoTipoPorta(tipo).toStdString() +
                         ", round " + std::to_string(giro));
            QProcess figlio;
            QByteArray uscita;
            ASSERT_TRUE(figlioPronto(figlio, tipoFiglio, tipo, cartellaFiglio,
                                     installazione_->dirCassa(), QStringLiteral("ChiusuraFiglio.*"),
                                     uscita));
            if (giro % 2 == 0) {
                QThread::msleep(caso.bounded(300)); // at any moment
            } else {
                // Right after the child said it starts a close (its second one).
                attendiSegno(figlio, uscita, "CHIUDO", 2);
                QThread::usleep(caso.bounded(3000));
            }
            ASSERT_TRUE(uccidi(figlio, uscita));
            chiusiDalFiglio += static_cast<int>(uscita.count("CHIUSO"));
            const QList<QByteArray> righe = uscita.trimmed().split('\n');
            uccisiInChiusura += righe.last().startsWith("CHIUDO");

            const int chiusi = controlla();
            ilSegnoEDellUltimoChiuso();
            // The screen takes the open receipt up again and closes it, once;
            // what the kill left unprinted is printed from the trouble panel.
            auto db = database();
            ven02c& s = apriDopoUccisione(*db, [this]() -> ven02c& { return apri(); });
            if (records::ScontrinoCorrente.statoscontrino == "A") {
                s.inCorso.tesseraScontrino = carta;
                for (int n = records::ScontrinoCorrente.bns; n <= 3; ++n)
                    scrivi(s, articolo(n, 400));
                chiudiConIDaStampare(*db, [&] { s.contw->click(); });
                EXPECT_EQ(controlla(), chiusi + 1);
            }
            if (stampaIDaStampare(s, *db))
                stampanti.avviaDriver();
            chiudi();
        }
    }
    qunsetenv(tipoFiglio);
    EXPECT_TRUE(stampanti.seriale.ricevuti().contains("H1T"))
        << "type 1 printed on the test printer";
    EXPECT_FALSE(stampanti.driver.documenti().isEmpty())
        << "type 3 wrote command files the driver took";
    constexpr int giri = 3 * giriPerTipo;
    EXPECT_GT(chiusiDalFiglio, giri) << "the children closed receipts between the kills";
    EXPECT_GE(uccisiInChiusura, giri / 4) << "too few kills fell inside a close";
    std::printf("[          ] %d receipts closed by the children; %d kills fell inside a close\n",
                chiusiDalFiglio, uccisiInChiusura);
}

TEST_F(Uccisione, UnoScontrinoChiusoMaNonStampatoEDettoAlRiavvioERistampato) {
    TestPrinter stampante;
    ASSERT_TRUE(stampante.pronta()) << stampante.errore().toStdString();
    stampante.installaComePorta(2);
    // Flow control comes on with a first document; then the printer holds.
    ASSERT_TRUE(printing::serial::inviaDocumento(2, {"@"}).riuscito());
    ASSERT_TRUE(stampante.attendiByte(1));
    ASSERT_TRUE(stampante.trattieniXoff());
    stampante.svuota();

    QProcess figlio;
    qputenv(tipoFiglio, records::testoTipoPorta(records::TipoPorta::customSeriale).toLatin1());
    avviaFiglio(figlio, cartellaFiglio, installazione_->dirCassa(),
                QStringLiteral("ChiusuraFiglio.*"));
    ASSERT_TRUE(figlio.waitForStarted(10000));
    QByteArray uscita;
    ASSERT_TRUE(attendiPronto(figlio, uscita)) << figlio.readAllStandardError().toStdString();
    // The first close commits, then its print waits on the held printer.
    auto db = database();
    const QDeadlineTimer limite(20000);
    std::vector<printing::DocumentoDaStampare> segnati;
    while ((segnati = printing::leggiStatoStampa(*db, 1).daStampare).empty() &&
           !limite.hasExpired())
        QThread::usleep(200);
    figlio.kill();
    ASSERT_TRUE(figlio.waitForFinished(10000));
    qunsetenv(tipoFiglio);
    ASSERT_EQ(segnati.size(), 1u) << "the close marked its receipt";
    EXPECT_EQ(controlla(), 1);

    // The next start names it; the printer takes data again, and the fiscal
    // reprint prints that receipt whole, once, and clears the mark.
    stampante.rilasciaXon();
    stampante.svuota();
    db->exec("UPDATE commessi SET ristampa_scontrino = 1 WHERE codcommesso = 2");
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    ven02c& s = apriDopoUccisione(*database(), [this]() -> ven02c& { return apri(); });
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    records::ImpostazioniCassa.portaStampante = 2;
    s.funz->click();
    s.info->click();
    ASSERT_TRUE(s.infoFr->isVisible());
    ModalHelper dialoghi;
    // Its question names it; the till stopped during its print, so the
    // operator checks the paper: it is not there.
    dialoghi.press("Yes").press("No");
    s.ristampa->click();
    dialoghi.verify();
    EXPECT_EQ(testiVisti(dialoghi).value(0),
              QStringLiteral("Sei sicuro di voler stampare lo scontrino numero %1, chiuso e non "
                             "ancora stampato?")
                  .arg(segnati[0].bnumer));
    EXPECT_TRUE(testiVisti(dialoghi).value(1).startsWith(
        QStringLiteral("La cassa si è fermata mentre stampava lo scontrino numero %1.")
            .arg(segnati[0].bnumer)));
    ASSERT_TRUE(attendiFinche([&] {
        const FlussoStampante f = analizzaFlusso(stampante.ricevuti());
        return !f.scontrini.isEmpty() && f.scontrini.last().chiuso;
    }));
    const FlussoStampante flusso = analizzaFlusso(stampante.ricevuti());
    EXPECT_TRUE(flusso.valido()) << flusso.errori.join(u'\n').toStdString();
    ASSERT_EQ(flusso.scontrini.size(), 1) << "one whole fiscal receipt";
    EXPECT_EQ(flusso.scontrini[0].totale, totaleScontrino);
    EXPECT_FALSE(flusso.scontrini[0].annullato);
    EXPECT_TRUE(printing::leggiStatoStampa(*db, 1).daStampare.empty())
        << "printed whole: mark gone";
    chiudi();
}

} // namespace
} // namespace orvella::test
