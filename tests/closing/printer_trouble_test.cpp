// The road of a receipt whose print failed, on the real sales screen with the
// test printer (a pseudo-terminal) or the AXON command file: the close tells
// the operator why it was not printed and sends them to GESTIONE PROBLEMI;
// there Ristampa fiscale, once the printer works again, prints that receipt
// whole, once, and the screen goes back to the next receipt. The fiscal
// reprint takes the last receipt with a total line, never a drawer document;
// a printer left holding part of a receipt is told, and settled by the
// force-close.

#include "printing/axon/axon_driver.h"
#include "printing/axon/axon_file.h"
#include "printing/print_state.h"
#include "printing/serial/serial_transport.h"
#include "support/axon_driver_standin.h"
#include "support/modal_helper.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"
#include "support/wait_until.h"
#include "trouble_fixture.h"

#include <QDir>
#include <QFile>

namespace orvella::test {
namespace {

using testing::ModalHelper;

constexpr std::int64_t totale = 1200;

class Problemi : public StampaInProva {
protected:
    // A receipt of one article paid in cash, closed by Stampa Scontrino; the
    // message it showed when `fallisce` (none expected otherwise).
    QStringList chiudiScontrino(ven02c& s, bool fallisce = true) {
        return StampaInProva::chiudiScontrino(s, totale, fallisce ? 1 : 0, s.stampa);
    }

    // The one whole fiscal receipt the printer received.
    void unoScontrinoIntero() {
        ASSERT_TRUE(attendiFinche([&] {
            const FlussoStampante f = analizzaFlusso(stampante_.ricevuti());
            return !f.scontrini.isEmpty() && f.scontrini.last().chiuso;
        })) << stampante_.ricevuti().toStdString();
        const FlussoStampante f = analizzaFlusso(stampante_.ricevuti());
        EXPECT_TRUE(f.valido()) << f.errori.join(u'\n').toStdString();
        ASSERT_EQ(f.scontrini.size(), 1);
        EXPECT_EQ(f.scontrini[0].totale, totale);
        EXPECT_EQ(f.scontrini[0].pagato, totale);
    }

    // The screen back on the next receipt, its view left.
    void prossimoScontrino(ven02c& s, int numero) {
        EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero + 1);
        EXPECT_FALSE(s.inCorso.vistaUltimo);
        EXPECT_EQ(s.flex1->rows(), 1) << "an empty grid";
        EXPECT_FALSE(s.ultSco->isLatched());
        EXPECT_TRUE(s.infoFr->isVisible()) << "the panel stays after each key";
    }
};

TEST_F(Problemi, UnoScontrinoNonStampatoSiRistampaInteroSullaStampanteSeriale) {
    for (const StampanteFerma& c : stampantiFerme) {
        SCOPED_TRACE(c.nome);
        ven02c& s = apriFerma(c);
        const int numero = records::ScontrinoCorrente.bnumer;
        const QStringList detti = chiudiScontrino(s);
        ASSERT_EQ(detti.size(), 1);
        controllaNonStampato(detti[0], numero);
        EXPECT_TRUE(detti[0].contains(c.causa)) << detti[0].toStdString();
        EXPECT_EQ(
            printing::leggiStatoStampa(*db_, 1).daStampare,
            (std::vector<printing::DocumentoDaStampare>{
                {.bannoc = records::ImpostazioniCassa.bannoc, .bnumer = numero, .fallito = true}}));

        // The printer works again.
        rimettiInFunzione(c);
        const auto visti = ristampaFiscale(s, {"Yes"});
        ASSERT_EQ(visti.size(), 1) << "the question only";
        EXPECT_EQ(visti[0],
                  QStringLiteral("Sei sicuro di voler stampare lo scontrino numero %1, chiuso e "
                                 "non ancora stampato?")
                      .arg(numero));
        unoScontrinoIntero();
        prossimoScontrino(s, numero);
        EXPECT_TRUE(printing::leggiStatoStampa(*db_, 1).daStampare.empty()) << "printed: mark gone";
        chiudi();
        stampante_.svuota();
    }
}

TEST_F(Problemi, UnoScontrinoNonPresoDalDriverAxonSiRistampaConIlDriverRiavviato) {
    const QString fileAxon = records::PercorsiCassa.fileAxon;
    DriverAxonFinto driver(printing::axon::percorsoDriver(installazione_->cartella()), fileAxon);
    // No driver runs and a document waits in the command file.
    QFile pendente(fileAxon);
    ASSERT_TRUE(pendente.open(QIODevice::WriteOnly));
    pendente.write("5/1/0////\r\n");
    pendente.close();

    ven02c& s = apriCon(records::TipoPorta::axon);
    const int numero = records::ScontrinoCorrente.bnumer;
    const QStringList detti = chiudiScontrino(s);
    ASSERT_EQ(detti.size(), 1);
    controllaNonStampato(detti[0], numero);
    EXPECT_TRUE(detti[0].contains("non ha preso")) << detti[0].toStdString();

    // Ristampa fiscale clears the command file, starts the driver and writes
    // the receipt, which the driver takes.
    const auto visti = ristampaFiscale(s, {"Yes"});
    ASSERT_EQ(visti.size(), 1);
    ASSERT_TRUE(driver.attendiDocumenti(1));
    const QByteArray preso = driver.documenti().value(0);
    EXPECT_TRUE(preso.startsWith("W/\r\n")) << preso.toStdString();
    EXPECT_TRUE(preso.contains("RIGA 1")) << preso.toStdString();
    EXPECT_TRUE(preso.endsWith("5/1/5////\r\n") || preso.contains("\r\n5/")) << preso.toStdString();
    EXPECT_FALSE(preso.contains("5/1/0////")) << "the stale document is gone";
    prossimoScontrino(s, numero);
    EXPECT_TRUE(printing::leggiStatoStampa(*db_, 1).daStampare.empty());
    chiudi();
    printing::axon::terminaProcessi(installazione_->cartella(),
                                    {QString::fromLatin1(printing::axon::nomeDriver)});
}

TEST_F(Problemi, LaRistampaFiscalePrendeLUltimoScontrinoConIlTotaleMaiUnDocumentoDiCassetto) {
    // Only a withdrawal in the year: no receipt to reprint.
    rigaGiornale(*db_, 1, records::TipoRecord::rigaPrelievo, QStringLiteral("PRELIEVO"), 500);
    db_->exec("UPDATE movimenti SET bflag3 = 'S'");
    ven02c& s = apriCon(records::TipoPorta::customSeriale);
    auto visti = ristampaFiscale(s, {"Yes", "OK"});
    ASSERT_EQ(visti.size(), 2);
    EXPECT_EQ(visti[1], "Non esiste uno scontrino precedente...");
    EXPECT_TRUE(stampante_.ricevuti().isEmpty());
    s.Command7->click();

    // A receipt, then a withdrawal numbered after it: the receipt is reprinted.
    const int numero = records::ScontrinoCorrente.bnumer;
    ASSERT_TRUE(chiudiScontrino(s, false).isEmpty());
    ASSERT_TRUE(
        attendiFinche([&] { return analizzaFlusso(stampante_.ricevuti()).scontrini.size() == 1; }));
    stampante_.svuota();
    rigaGiornale(*db_, numero + 1, records::TipoRecord::rigaPrelievo, QStringLiteral("PRELIEVO"),
                 500);
    db_->exec("UPDATE movimenti SET bflag3 = 'S'");
    visti = ristampaFiscale(s, {"Yes"});
    ASSERT_EQ(visti.size(), 1);
    unoScontrinoIntero();
    chiudi();
}

TEST_F(Problemi, UnaStampaInterrottaSiSistemaConLoSbloccoPrimaDellaRistampa) {
    // The till remembers that the last fiscal document was cut off.
    printing::Esito interrotto =
        printing::Esito::fallito(printing::Causa::ScritturaNonRiuscita, QStringLiteral("x"));
    interrotto.troncato = true;
    printing::registraScontrinoInviato(*db_, 1, 2026, 1, interrotto);
    ModalHelper avvio;
    avvio.press("OK");
    ven02c& s = apriCon(records::TipoPorta::customSeriale);
    ASSERT_EQ(avvio.seen().size(), 1) << "the start tells it";
    EXPECT_TRUE(avvio.seen()[0].texts.join(u' ').contains("solo in parte"));
    ASSERT_TRUE(chiudiScontrino(s, false).isEmpty())
        << "the close prints it and settles the printer";
    EXPECT_FALSE(printing::leggiStatoStampa(*db_, 1).troncato);
    printing::registraScontrinoInviato(*db_, 1, 2026, 1, interrotto);
    stampante_.svuota();

    // The panel says so; the reprint's question warns; No sends nothing.
    s.funz->click();
    {
        ModalHelper dialoghi;
        dialoghi.press("OK");
        s.info->click();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        EXPECT_TRUE(dialoghi.seen()[0].texts.join(u' ').contains("solo in parte"));
        EXPECT_TRUE(dialoghi.seen()[0].texts.join(u' ').contains("Risolvi problema"));
    }
    {
        ModalHelper dialoghi;
        dialoghi.press("No");
        s.ristampa->click();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        EXPECT_TRUE(dialoghi.seen()[0].texts.join(u' ').contains("Risolvi problema"));
        EXPECT_TRUE(dialoghi.seen()[0].texts.join(u' ').endsWith(
            "Sei sicuro di voler ristampare FISCALMENTE l'ultimo scontrino?"));
    }
    EXPECT_TRUE(stampante_.ricevuti().isEmpty());

    // The force-close: "K", then "1T"; the printer is settled.
    {
        ModalHelper dialoghi;
        dialoghi.press("Yes");
        s.MyButton1->click();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        EXPECT_TRUE(dialoghi.seen()[0].texts.join(u' ').startsWith(
            "Questa funzione forza la chiusura dello scontrino"));
    }
    ASSERT_TRUE(stampante_.attendiByte(3));
    EXPECT_EQ(stampante_.ricevuti(), "K1T");
    EXPECT_FALSE(printing::leggiStatoStampa(*db_, 1).troncato);
    EXPECT_TRUE(s.infoFr->isVisible()) << "the panel stays after each key";
    chiudi();
}

} // namespace
} // namespace orvella::test
