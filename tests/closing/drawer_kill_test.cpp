// A drawer document is all or nothing, whenever the program stops, and never
// part of a sale. A child process (this test program run again on one test of
// its own) opens the sales screen on a temporary installation and makes, one
// after another and through the screen's keys, a deposit of two amounts, a
// withdrawal of two amounts with their descriptions and a sale receipt,
// printed on printer type "2" (nothing sent), "1" (the serial test printer)
// or "3" (the AXON command file and the stand-in driver). The parent kills it
// with SIGKILL after a random delay, or inside a drawer document (after its
// first amount), or just as the child presses the key that ends one. After each
// kill every receipt of the journal is either a drawer document (its lines of
// one drawer kind, all pending or all closed) or a sale (no drawer line), the
// till totals are those of the journal, and at most one receipt is pending.
// A document closed but not yet printed whole when the kill fell, a drawer
// document as a sale, is marked. The parent then opens the screen: a pending
// drawer document comes back as that document, its mode on, and its key ends
// it; a pending sale is closed; what the kill left unprinted is printed from
// the trouble panel.

#include "closing/drawer_closing.h"
#include "closing/till_totals.h"
#include "closing_fixture.h"
#include "printing/axon/axon_driver.h"
#include "support/axon_driver_standin.h"
#include "support/test_printer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <cstdio>

namespace orvella::test {
namespace {

const char* const cartellaFiglio = "ORVELLA_PROVA_CASSETTO";
const char* const tipoFiglio = "ORVELLA_PROVA_CASSETTO_STAMPANTE";

void dice(const char* testo) {
    std::printf("%s\n", testo);
    std::fflush(stdout);
}

// One amount of the drawer mode on, through Invio; a withdrawal's
// description through its frame.
void importo(ven02c& s, const char* testo, bool prelievo) {
    s.eanw->setText(QString::fromLatin1(testo));
    s.ci->click();
    if (prelievo) {
        s.prelw->setText(QStringLiteral("BANCA"));
        QTest::keyClick(s.prelw, Qt::Key_Return);
    }
}

void documento(ven02c& s, forms::MyCommandButton* tasto, bool prelievo) {
    tasto->click();
    importo(s, "2550", prelievo);
    dice("SCRITTO");
    QThread::msleep(10); // time for a kill inside the document
    importo(s, "450", prelievo);
    dice("FINISCO");
    tasto->click();
    dice("FINITO");
}

// The child: drawer documents and sales forever. Run only by the parent below.
TEST(CassettoFiglio, DISABLED_DocumentiDiCassaSenzaFine) {
    auto avviso = avvisoAllAvvioDelFiglio(cartellaFiglio);
    ven02c* figlio = schermoDelFiglio(cartellaFiglio);
    if (!figlio)
        GTEST_SKIP() << "run by the kill test only";
    avviso.reset();
    ven02c& s = *figlio;
    records::ImpostazioniCassa.tipoporta =
        records::tipoPortaDaCampo(qEnvironmentVariable(tipoFiglio));
    records::ImpostazioniCassa.portaStampante = 2;
    s.mostraFunzioni();
    dice("PRONTO");
    for (;;) {
        documento(s, s.versamento, false);
        documento(s, s.prelievo, true);
        for (int n = 1; n <= 2; ++n)
            scrivi(s, articolo(n, 400));
        s.contw->click();
        s.mostraFunzioni();
    }
}

class UccisioneCassetto : public SalesTest {
protected:
    // Every receipt a whole drawer document or a sale; returns the pending
    // receipt's number (0: none).
    int controlla() {
        auto db = database();
        int pendenti = 0, pendente = 0;
        db::Query scontrini(
            *db, "SELECT bnumer, count(*), sum(tiporecord IN (19, 20, 22)), min(tiporecord),"
                 " max(tiporecord), sum(bflag3 = 'S'), group_concat(bns, ' ')"
                 " FROM (SELECT * FROM movimenti ORDER BY bnumer, bns) GROUP BY bannoc, bnumer");
        while (scontrini.next()) {
            const int numero = static_cast<int>(scontrini.valore(0).intero());
            const auto righe = scontrini.valore(1).intero();
            const auto cassetto = scontrini.valore(2).intero();
            const auto chiuse = scontrini.valore(5).intero();
            SCOPED_TRACE("receipt " + std::to_string(numero));
            QStringList numeri;
            for (int n = 1; n <= righe; ++n)
                numeri << QString::number(n);
            EXPECT_EQ(scontrini.valore(6).testo(), numeri.join(u' ')) << "lines 1..n";
            if (cassetto > 0) {
                EXPECT_EQ(cassetto, righe) << "a drawer document holds no sale";
                EXPECT_EQ(scontrini.valore(3).intero(), scontrini.valore(4).intero())
                    << "one drawer kind";
                EXPECT_TRUE(chiuse == 0 || chiuse == righe) << "wholly open or wholly closed";
            } else {
                EXPECT_TRUE(chiuse == 0 || chiuse == righe);
            }
            if (chiuse == 0) {
                ++pendenti;
                pendente = numero;
            }
        }
        EXPECT_LE(pendenti, 1) << "one receipt at a time is open";
        EXPECT_EQ(db->valore("SELECT count(*) FROM movimenti WHERE bflag3 = 'P' AND bnumer <> ?",
                             {pendente})
                      .intero(),
                  0);
        const closing::TotaliCassa dalGiornale =
            closing::calcolaTotaliDalGiornale(*db, records::ImpostazioniCassa.bannoc, 1);
        EXPECT_EQ(closing::calcolaTotali(*db, records::ImpostazioniCassa.bannoc, 1), dalGiornale);
        return pendente;
    }
};

TEST_F(UccisioneCassetto, AKillNeverLeavesADrawerDocumentHalfClosedOrPartOfASale) {
    constexpr int giriPerTipo = 6;
    QRandomGenerator caso(20260315);
    int uccisiAllaFine = 0, finitiDalFiglio = 0, ripresi = 0;
    // The cashier withdraws without the supervisor here.
    database()->exec("UPDATE commessi SET prelievo = 1 WHERE codcommesso = 2");
    // The parent prints what a kill left unprinted, as the cashier would.
    database()->exec("UPDATE commessi SET ristampa_scontrino = 1 WHERE codcommesso = 2");
    records::PercorsiCassa.unita = installazione_->cartella();
    StampantiDelFiglio stampanti(*installazione_);
    ASSERT_TRUE(stampanti.pronte());
    records::ImpostazioniCassa.portaStampante = 2;
    for (const records::TipoPorta tipo :
         {records::TipoPorta::epsonFp81, records::TipoPorta::customSeriale,
          records::TipoPorta::axon}) {
        for (int giro = 0; giro < giriPerTipo; ++giro) {
            SCOPED_TRACE("printer type " + records::testoTipoPorta(tipo).toStdString() +
                         ", round " + std::to_string(giro));
            QProcess figlio;
            QByteArray uscita;
            ASSERT_TRUE(figlioPronto(figlio, tipoFiglio, tipo, cartellaFiglio,
                                     installazione_->dirCassa(), QStringLiteral("CassettoFiglio.*"),
                                     uscita));
            if (giro % 3 == 0) {
                QThread::msleep(caso.bounded(400)); // at any moment
            } else {
                // Inside a drawer document (its first amount written), or just
                // as the child ends one; its second or third.
                const char* segno = giro % 3 == 1 ? "SCRITTO" : "FINISCO";
                attendiSegno(figlio, uscita, segno, 2 + caso.bounded(2));
                QThread::usleep(caso.bounded(3000));
            }
            ASSERT_TRUE(uccidi(figlio, uscita));
            finitiDalFiglio += static_cast<int>(uscita.count("FINITO"));
            uccisiAllaFine += uscita.trimmed().split('\n').last().startsWith("FINISCO");

            const int pendente = controlla();
            auto db = database();
            const auto genere = pendente ? closing::documentoCassettoPendente(
                                               *db, {records::ImpostazioniCassa.bannoc, pendente})
                                         : std::nullopt;
            // A document the child closed but had not printed is marked, the
            // sale and the drawer document alike, and marked alone.
            const auto segnati = printing::leggiStatoStampa(*db, 1).daStampare;
            EXPECT_LE(segnati.size(), 1u);
            for (const printing::DocumentoDaStampare& d : segnati) {
                const auto tipi = db->valore("SELECT group_concat(DISTINCT tiporecord) FROM"
                                             " movimenti WHERE bnumer = ? AND bflag3 = 'S'",
                                             {d.bnumer})
                                      .testo();
                EXPECT_EQ(d.cassetto == printing::GenereCassetto::Prelievo, tipi == "19")
                    << tipi.toStdString();
                EXPECT_EQ(d.cassetto == printing::GenereCassetto::Versamento, tipi == "20")
                    << tipi.toStdString();
                EXPECT_EQ(d.scontrino(), tipi.contains("13")) << tipi.toStdString();
            }
            // The screen takes the open receipt up again, as what it is, and ends it
            // (a document the child closed but had not printed is told first), then
            // the trouble panel prints what the kill left unprinted.
            ven02c& s = apriDopoUccisione(*db, [this]() -> ven02c& { return apri(); });
            if (genere) {
                forms::MyCommandButton* tasto =
                    *genere == printing::GenereCassetto::Prelievo ? s.prelievo : s.versamento;
                EXPECT_NE(s.inCorso.modoCassetto, ven02c::ModoCassetto::nessuno);
                EXPECT_TRUE(tasto->isLatched());
                EXPECT_EQ(records::ScontrinoCorrente.bnumer, pendente);
                ++ripresi;
                chiudiConIDaStampare(*db, [&] { tasto->click(); });
            } else if (pendente) {
                EXPECT_EQ(s.inCorso.modoCassetto, ven02c::ModoCassetto::nessuno);
                EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
                chiudiConIDaStampare(*db, [&] { s.contw->click(); });
            }
            if (stampaIDaStampare(s, *db))
                stampanti.avviaDriver();
            EXPECT_EQ(controlla(), 0) << "nothing left open";
            EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
            chiudi();
        }
    }
    qunsetenv(tipoFiglio);
    EXPECT_TRUE(stampanti.seriale.ricevuti().contains("\"VERSAMENTO CONTANTI\""))
        << "type 1 printed on the test printer";
    EXPECT_FALSE(stampanti.driver.documenti().isEmpty())
        << "type 3 wrote command files the driver took";
    constexpr int giri = 3 * giriPerTipo;
    EXPECT_GT(finitiDalFiglio, giri) << "the children ended documents between the kills";
    EXPECT_GE(ripresi, giri / 6) << "too few kills left a drawer document open";
    std::printf("[          ] %d drawer documents ended by the children; %d kills fell at an "
                "end, %d left one open\n",
                finitiDalFiglio, uccisiAllaFine, ripresi);
}

} // namespace
} // namespace orvella::test
