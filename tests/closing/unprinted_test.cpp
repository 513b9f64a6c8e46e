// Documents that did not print, on the real sales screen, as a cashier meets
// them with a printer that fails and comes back: the serial test printer
// (types "1" and "4": holding XOFF, or a port with no device), the AXON
// command file with the driver's stand-in (type "3"). Every document closed
// and not yet printed whole stays marked whatever follows; each close while
// one waits says so; GESTIONE PROBLEMI -> Ristampa fiscale prints what waits,
// oldest first, each once, a drawer document as a drawer document; a receipt
// the driver has not taken is never removed from the command file; a restart
// tells what waits, at the start and at the sales screen's load.

#include "printing/axon/axon_driver.h"
#include "printing/axon/axon_file.h"
#include "printing/drawer_documents.h"
#include "printing/serial/serial_transport.h"
#include "shell/till.h"
#include "support/axon_driver_standin.h"
#include "support/modal_helper.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"
#include "support/wait_until.h"
#include "trouble_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace orvella::test {
namespace {

using printing::GenereCassetto;
using testing::ModalHelper;

constexpr std::int64_t primo = 1200;  // receipt N
constexpr std::int64_t secondo = 700; // receipt N + 1
constexpr std::int64_t prelevato = 5000;

QString segnalato(int bnumer) {
    return QStringLiteral("ATTENZIONE!!! Lo scontrino numero %1 è chiuso e registrato, ma non è "
                          "ancora stato stampato. Per stamparlo usare GESTIONE PROBLEMI, Ristampa "
                          "fiscale...")
        .arg(bnumer);
}

// The totals of the fiscal receipts the printer received, each closed.
QList<qint64> totali(const QByteArray& flusso) {
    QList<qint64> t;
    for (const ScontrinoFiscale& s : analizzaFlusso(flusso).scontrini)
        t << (s.chiuso ? s.totale : -1);
    return t;
}

class NonStampati : public StampaInProva {
protected:
    // Waits until the printer has received `quanti` whole fiscal receipts.
    QList<qint64> ricevuti(int quanti) {
        EXPECT_TRUE(attendiFinche([&] {
            const QList<qint64> t = totali(stampante_.ricevuti());
            return t.size() >= quanti && !t.contains(-1);
        })) << stampante_.ricevuti().toStdString();
        EXPECT_TRUE(analizzaFlusso(stampante_.ricevuti()).valido())
            << analizzaFlusso(stampante_.ricevuti()).errori.join(u'\n').toStdString();
        return totali(stampante_.ricevuti());
    }

    // With nothing left waiting, Ristampa fiscale asks what the Part's key
    // asks; No prints nothing.
    void nullaInAttesa(ven02c& s) {
        EXPECT_EQ(ristampaFiscale(s, {"No"}),
                  QStringList{"Sei sicuro di voler ristampare FISCALMENTE l'ultimo scontrino?"});
    }

    // A float printed earlier, receipt 1 of the year: the balance a
    // withdrawal may take. The screen numbers its receipts after it.
    void fondoStampato() {
        rigaGiornale(*db_, 1, records::TipoRecord::rigaFondoCassa, QStringLiteral("FONDO CASSA"),
                     100000);
        db_->exec("UPDATE movimenti SET bflag3 = 'S'");
    }

    // A withdrawal of `prelevato` on the functions panel; its end's
    // messages answered. Its number, and what they said.
    std::pair<int, QStringList> prelievo(ven02c& s, int avvisi) {
        s.mostraFunzioni();
        {
            ModalHelper nessuno;
            s.prelievo->click();
            s.eanw->setText(QString::number(prelevato));
            s.ci->click();
            EXPECT_TRUE(s.descPrelievo->isVisible());
            QTest::keyClicks(s.prelw, QStringLiteral("BANCA"));
            QTest::keyClick(s.prelw, Qt::Key_Return);
        }
        const int numero = records::ScontrinoCorrente.bnumer;
        ModalHelper dialoghi(30000);
        for (int i = 0; i < avvisi; ++i)
            dialoghi.press("OK");
        s.prelievo->click();
        dialoghi.verify();
        return {numero, testiDi(dialoghi)};
    }
};

TEST_F(NonStampati, RistampaFiscaleStampaLoScontrinoNonStampatoUnaVoltaENonIlSuccessivo) {
    for (const StampanteFerma& c : stampantiFerme) {
        SCOPED_TRACE(c.nome);
        ven02c& s = apriFerma(c);
        const int numero = records::ScontrinoCorrente.bnumer;
        const QStringList fallito = chiudiScontrino(s, primo, 1);
        ASSERT_EQ(fallito.size(), 1);
        controllaNonStampato(fallito[0], numero);
        EXPECT_TRUE(fallito[0].contains(c.causa)) << fallito[0].toStdString();
        EXPECT_TRUE(fallito[0].contains(c.consiglio)) << "what to do next";

        // The printer works again: N + 1 prints, and its close says N waits.
        rimettiInFunzione(c);
        EXPECT_EQ(chiudiScontrino(s, secondo, 1), QStringList{segnalato(numero)});
        EXPECT_EQ(ricevuti(1), QList<qint64>{secondo});
        stampante_.svuota();

        // Ristampa fiscale names N and prints N, once; N + 1 is not sent again.
        EXPECT_EQ(ristampaFiscale(s, {"Yes"}),
                  QStringList{QStringLiteral("Sei sicuro di voler stampare lo scontrino numero "
                                             "%1, chiuso e non ancora stampato?")
                                  .arg(numero)});
        EXPECT_EQ(ricevuti(1), QList<qint64>{primo});
        EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero + 2) << "the next receipt stays";
        nullaInAttesa(s);
        EXPECT_EQ(totali(stampante_.ricevuti()), QList<qint64>{primo});
        chiudi();
        stampante_.svuota();
    }
}

TEST_F(NonStampati, DueScontriniNonStampatiSiStampanoEntrambiInOrdine) {
    for (const records::TipoPorta tipo :
         {records::TipoPorta::customSeriale, records::TipoPorta::xonxoff}) {
        SCOPED_TRACE(tipo);
        ven02c& s = apriCon(tipo, 5);
        const int numero = records::ScontrinoCorrente.bnumer;
        const QStringList primoFallito = chiudiScontrino(s, primo, 1);
        controllaNonStampato(primoFallito.value(0), numero);
        const QString secondoFallito = chiudiScontrino(s, secondo, 1).value(0);
        EXPECT_TRUE(secondoFallito.startsWith(
            QStringLiteral("ATTENZIONE!!! Lo scontrino numero %1 è chiuso e registrato, ma non è "
                           "stato stampato: ")
                .arg(numero + 1)))
            << secondoFallito.toStdString();
        EXPECT_TRUE(secondoFallito.endsWith(
            QStringLiteral("Restano da stampare anche lo scontrino numero %1. Per stamparli, "
                           "nell'ordine in cui sono stati chiusi, usare GESTIONE PROBLEMI, "
                           "Ristampa fiscale...")
                .arg(numero)))
            << secondoFallito.toStdString();

        records::ImpostazioniCassa.portaStampante = 2;
        EXPECT_EQ(ristampaFiscale(s, {"Yes"}),
                  QStringList{QStringLiteral("Sei sicuro di voler stampare, in quest'ordine, lo "
                                             "scontrino numero %1 e lo scontrino numero %2, "
                                             "chiusi e non ancora stampati?")
                                  .arg(numero)
                                  .arg(numero + 1)});
        EXPECT_EQ(ricevuti(2), (QList<qint64>{primo, secondo})) << "oldest first, each once";
        nullaInAttesa(s);
        chiudi();
        stampante_.svuota();
    }
}

TEST_F(NonStampati, LaChiusuraFiscaleNonFaDimenticareUnoScontrinoNonStampato) {
    ven02c& s = apriCon(records::TipoPorta::customSeriale, 5);
    const int numero = records::ScontrinoCorrente.bnumer;
    controllaNonStampato(chiudiScontrino(s, primo, 1).value(0), numero);
    chiudi();
    // The fiscal closing moves the closed lines into the journal of earlier
    // closings.
    const QString programma = installazione_->dirCassa() + QStringLiteral("chiusura.exe");
    ASSERT_TRUE(QFile::copy(ORVELLA_BUILD_DIR "/chiusura.exe", programma));
    QProcess chiusura;
    chiusura.start(programma, {});
    ASSERT_TRUE(chiusura.waitForFinished(30000));
    ASSERT_EQ(chiusura.exitCode(), 0) << chiusura.readAllStandardError().toStdString();
    ASSERT_EQ(db_->valore("SELECT count(*) FROM movimenti").intero(), 0);

    // The receipt still waits, and Ristampa fiscale prints it from there.
    ModalHelper avvio;
    avvio.press("OK");
    ven02c& v = apriCon(records::TipoPorta::customSeriale);
    avvio.verify();
    EXPECT_EQ(testiDi(avvio), QStringList{segnalato(numero)});
    EXPECT_EQ(ristampaFiscale(v, {"Yes"}),
              QStringList{QStringLiteral("Sei sicuro di voler stampare lo scontrino numero %1, "
                                         "chiuso e non ancora stampato?")
                              .arg(numero)});
    EXPECT_EQ(ricevuti(1), QList<qint64>{primo});
    stampante_.svuota();

    // A marked receipt whose lines are gone is told, and no longer waits.
    records::ImpostazioniCassa.portaStampante = 5;
    const int perso = records::ScontrinoCorrente.bnumer;
    controllaNonStampato(chiudiScontrino(v, secondo, 1).value(0), perso);
    db_->exec("DELETE FROM movimenti WHERE bnumer = ?", {perso});
    records::ImpostazioniCassa.portaStampante = 2;
    EXPECT_EQ(ristampaFiscale(v, {"OK", "No"}),
              (QStringList{QStringLiteral("ATTENZIONE!!! Lo scontrino numero %1 non è più nel "
                                          "giornale della cassa: Ristampa fiscale non lo può "
                                          "stampare...")
                               .arg(perso),
                           "Sei sicuro di voler ristampare FISCALMENTE l'ultimo scontrino?"}));
    EXPECT_TRUE(stampante_.ricevuti().isEmpty());
    chiudi();
}

TEST_F(NonStampati, UnoScontrinoNonPresoDalDriverAxonSopravviveAllaRistampaFiscale) {
    const QString fileAxon = records::PercorsiCassa.fileAxon;
    auto contenuto = [&] {
        QFile f(fileAxon);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto riferimento = [](int n) {
        return QStringLiteral("RIFERIMENTO NUM. %1/").arg(n).toUtf8();
    };
    std::unique_ptr<DriverAxonFinto> driver;
    // The fiscal receipts the driver took (it takes the display updates too).
    auto scontriniPresi = [&] {
        QList<QByteArray> presi;
        for (const QByteArray& d : driver ? driver->documenti() : QList<QByteArray>{})
            if (d.startsWith("W/\r\n"))
                presi << d;
        return presi;
    };
    // No driver runs: N waits in the command file; N + 1 finds it there.
    ven02c& s = apriCon(records::TipoPorta::axon);
    const int numero = records::ScontrinoCorrente.bnumer;
    EXPECT_TRUE(chiudiScontrino(s, primo, 0).isEmpty()) << "N is written";
    const QStringList fallito = chiudiScontrino(s, secondo, 1);
    controllaNonStampato(fallito.value(0), numero + 1);
    EXPECT_TRUE(fallito.value(0).contains("non ha preso")) << fallito.value(0).toStdString();
    EXPECT_TRUE(fallito.value(0).contains("\"Risolvi problema\" di Scontrino non stampato"))
        << "what to do next";
    EXPECT_FALSE(fallito.value(0).contains(installazione_->cartella())) << "no path on screen";
    EXPECT_FALSE(fallito.value(0).contains("scontrino.tx"));
    ASSERT_TRUE(contenuto().contains(riferimento(numero)));

    // The driver's program is missing: the reprint keeps N and says it waits.
    const QString domanda = QStringLiteral("Sei sicuro di voler stampare lo scontrino numero %1, "
                                           "chiuso e non ancora stampato?")
                                .arg(numero + 1);
    const QStringList detti = ristampaFiscale(s, {"Yes", "OK", "OK"});
    ASSERT_EQ(detti.size(), 3);
    EXPECT_EQ(detti[0], domanda);
    EXPECT_TRUE(detti[1].contains("contiene ancora un documento che il driver non ha preso"))
        << detti[1].toStdString();
    EXPECT_TRUE(detti[2].contains("Il driver della stampante AXON non è partito"))
        << detti[2].toStdString();
    EXPECT_TRUE(contenuto().contains(riferimento(numero))) << "N is never removed";

    // With its driver the reprint prints N, then N + 1, each once.
    driver = std::make_unique<DriverAxonFinto>(
        printing::axon::percorsoDriver(installazione_->cartella()), fileAxon);
    EXPECT_EQ(ristampaFiscale(s, {"Yes"}), QStringList{domanda});
    ASSERT_TRUE(attendiFinche([&] { return scontriniPresi().size() >= 2; }));
    const QList<QByteArray> presi = scontriniPresi();
    ASSERT_EQ(presi.size(), 2);
    EXPECT_TRUE(presi[0].contains(riferimento(numero))) << presi[0].toStdString();
    EXPECT_TRUE(presi[1].contains(riferimento(numero + 1))) << presi[1].toStdString();
    nullaInAttesa(s);

    // A receipt written but not taken when nothing is marked: the reprint of
    // the last receipt lets the driver take it, and does not write it again.
    printing::axon::terminaProcessi(installazione_->cartella(),
                                    {QString::fromLatin1(printing::axon::nomeDriver)});
    EXPECT_TRUE(chiudiScontrino(s, primo, 0).isEmpty());
    EXPECT_EQ(ristampaFiscale(s, {"Yes"}),
              QStringList{"Sei sicuro di voler ristampare FISCALMENTE l'ultimo scontrino?"});
    // Whatever the reprint wrote is taken (only a display update may wait).
    EXPECT_TRUE(attendiFinche(
        [&] { return scontriniPresi().size() >= 3 && !contenuto().startsWith("W/"); }));
    EXPECT_EQ(scontriniPresi().size(), 3) << "the last receipt once";
    EXPECT_TRUE(scontriniPresi().value(2).contains(riferimento(numero + 2)));
    chiudi();
    printing::axon::terminaProcessi(installazione_->cartella(),
                                    {QString::fromLatin1(printing::axon::nomeDriver)});
}

TEST_F(NonStampati, UnPrelievoNonStampatoSiStampaDalPannelloComeDocumentoDiCassa) {
    struct Caso {
        const char* nome;
        records::TipoPorta tipo;
        int porta;
        bool trattenuta;   // the printer holds XOFF
        int larghezza;     // the printed line's width at the withdrawal's end
        bool fileInAttesa; // a stale force-close waits in the command file, no driver runs
        const char* causa;
    } casi[] = {
        {"CUSTOM holding XOFF", records::TipoPorta::customSeriale, 2, true, 32, false,
         "tempo scaduto"},
        {"CUSTOM line too wide", records::TipoPorta::customSeriale, 2, false, 12, false,
         "non entra nella larghezza"},
        {"XON/XOFF unplugged", records::TipoPorta::xonxoff, 5, false, 32, false, "COM5"},
        {"AXON not taken", records::TipoPorta::axon, 2, false, 32, true, "non ha preso"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString fileAxon = records::PercorsiCassa.fileAxon;
        if (c.fileInAttesa) {
            QFile f(fileAxon);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("5/1/0////\r\n");
        }
        fondoStampato();
        ven02c& s = apriCon(c.tipo, c.porta);
        records::ImpostazioniCassa.largScontrino = c.larghezza;
        if (c.trattenuta)
            trattieni();
        const auto [numero, fallito] = prelievo(s, 1);
        ASSERT_EQ(fallito.size(), 1);
        EXPECT_TRUE(fallito[0].startsWith(
            QStringLiteral("ATTENZIONE!!! Il prelievo numero %1 è chiuso e registrato, ma non è "
                           "stato stampato: ")
                .arg(numero)))
            << fallito[0].toStdString();
        EXPECT_TRUE(fallito[0].contains(c.causa)) << fallito[0].toStdString();
        EXPECT_TRUE(
            fallito[0].endsWith("Per stamparlo usare GESTIONE PROBLEMI, Ristampa fiscale..."))
            << "what to do next: " << fallito[0].toStdString();

        // The printer is put right; the supervisor's Ristampa fiscale prints
        // the withdrawal, as a withdrawal, with the cashier who made it.
        records::OperatoreCorrente.dsccommesso = QStringLiteral("SUPERVISORE");
        records::ImpostazioniCassa.largScontrino = 32;
        records::ImpostazioniCassa.portaStampante = 2;
        if (c.trattenuta) {
            ASSERT_TRUE(stampante_.rilasciaXon());
        }
        stampante_.svuota();
        std::unique_ptr<DriverAxonFinto> driver;
        if (c.fileInAttesa)
            driver = std::make_unique<DriverAxonFinto>(
                printing::axon::percorsoDriver(installazione_->cartella()), fileAxon);
        EXPECT_EQ(ristampaFiscale(s, {"Yes"}),
                  QStringList{QStringLiteral("Sei sicuro di voler stampare il prelievo numero %1, "
                                             "chiuso e non ancora stampato?")
                                  .arg(numero)});
        const printing::DocumentoCassetto d{.importi = {prelevato},
                                            .operatore =
                                                QStringLiteral("CASSIERE").leftJustified(30),
                                            .nrcassa = 1,
                                            .bnumer = numero,
                                            .largScontrino = 32,
                                            .azienda = shell::leggiAzienda(*db_)};
        if (c.fileInAttesa) {
            QByteArray atteso;
            for (const auto& r : printing::documentoCassettoAXON(GenereCassetto::Prelievo, d))
                atteso += r.byte() + "\r\n";
            ASSERT_TRUE(driver->attendiDocumenti(1));
            QList<QByteArray> presi = driver->documenti();
            presi.removeIf([](const QByteArray& d) { return d.startsWith("7/0/"); });
            EXPECT_EQ(presi, QList<QByteArray>{atteso})
                << "the stale force-close gone, the withdrawal alone";
        } else {
            const QByteArray atteso =
                c.tipo == records::TipoPorta::customSeriale
                    ? printing::documentoCassettoXONXOFFc(GenereCassetto::Prelievo, d)
                          .comandi.join()
                    : printing::documentoCassettoXONXOFF(GenereCassetto::Prelievo, d).join();
            ASSERT_TRUE(stampante_.attendiByte(atteso.size()));
            EXPECT_EQ(stampante_.ricevuti(), atteso);
            EXPECT_TRUE(analizzaFlusso(stampante_.ricevuti()).scontrini.isEmpty())
                << "never as a fiscal receipt";
        }
        EXPECT_EQ(ristampaFiscale(s, {"Yes", "OK"}),
                  (QStringList{"Sei sicuro di voler ristampare FISCALMENTE l'ultimo scontrino?",
                               "Non esiste uno scontrino precedente..."}))
            << "nothing waits: the Part's reprint, which takes no drawer document";
        s.Command7->click();
        chiudi();
        records::OperatoreCorrente.dsccommesso = QStringLiteral("CASSIERE");
        db_->exec("DELETE FROM movimenti");
        stampante_.svuota();
        if (driver)
            printing::axon::terminaProcessi(installazione_->cartella(),
                                            {QString::fromLatin1(printing::axon::nomeDriver)});
    }
}

// A restart as the program makes it: the login, the home screen, VENDITA.
class RiavvioConNonStampati : public AvvioCassa<NonStampati> {};

TEST_F(RiavvioConNonStampati, IlRiavvioDiceIDocumentiNonStampatiAllAvvioEAllaVendita) {
    // The demo's printer port 1 has no device.
    system::scriviConf(QStringLiteral("serial/COM1"),
                       installazione_->cartella() + QStringLiteral("/staccata"));
    records::ImpostazioniCassa.bannoc = system::oggi().year(); // the year the login will set
    fondoStampato();
    ven02c* vendita = entraInVendita(QStringLiteral("2"), QStringLiteral("1111"));
    ASSERT_TRUE(vendita);
    const int numero = records::ScontrinoCorrente.bnumer;
    controllaNonStampato(chiudiScontrino(*vendita, primo, 1).value(0), numero);
    const auto [prelevatoNumero, prelievoFallito] = prelievo(*vendita, 1);
    ASSERT_EQ(prelievoFallito.size(), 1);
    EXPECT_TRUE(prelievoFallito[0].contains(
        QStringLiteral("Restano da stampare anche lo scontrino numero %1.").arg(numero)));

    // The program ends and starts again.
    for (forms::Form* f : forms::loadedForms())
        f->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    records::azzeraRecord();
    ModalHelper dialoghi;
    dialoghi.press("OK").press("OK");
    ASSERT_TRUE(entraInVendita(QStringLiteral("2"), QStringLiteral("1111")));
    dialoghi.verify();
    const QString atteso =
        QStringLiteral("ATTENZIONE!!! Sono chiusi e registrati, ma non ancora stampati: lo "
                       "scontrino numero %1 e il prelievo numero %2. Per stamparli, nell'ordine "
                       "in cui sono stati chiusi, usare GESTIONE PROBLEMI, Ristampa fiscale...")
            .arg(numero)
            .arg(prelevatoNumero);
    EXPECT_EQ(testiDi(dialoghi), (QStringList{atteso, atteso})) << "at the start, at VENDITA";
}

// The child of the kill test (kill_test.cpp), which closes receipts forever.
const char* const cartellaFiglio = "ORVELLA_PROVA_CHIUSURA";
const char* const tipoFiglio = "ORVELLA_PROVA_CHIUSURA_STAMPANTE";
constexpr std::int64_t totaleFiglio = 1200;

TEST_F(NonStampati, UnoScontrinoUccisoPrimaDellaStampaSiStampaDopoUnaVenditaSuccessiva) {
    // The child's first close commits, then its print waits on the held
    // printer: the kill falls there.
    trattieni();
    QProcess figlio;
    QByteArray uscita;
    ASSERT_TRUE(figlioPronto(figlio, tipoFiglio, records::TipoPorta::customSeriale, cartellaFiglio,
                             installazione_->dirCassa(), QStringLiteral("ChiusuraFiglio.*"),
                             uscita));
    const QDeadlineTimer limite(20000);
    while (db_->valore("SELECT count(*) FROM movimenti WHERE tiporecord = 13").intero() == 0 &&
           !limite.hasExpired())
        QThread::usleep(200);
    figlio.kill();
    ASSERT_TRUE(figlio.waitForFinished(10000));
    qunsetenv(tipoFiglio);
    const int ucciso = static_cast<int>(
        db_->valore("SELECT max(bnumer) FROM movimenti WHERE tiporecord = 13").intero());
    ASSERT_GT(ucciso, 0) << "the child closed a receipt";
    ASSERT_TRUE(stampante_.rilasciaXon());
    stampante_.svuota();

    // The next start tells it; the cashier reads it and serves the next
    // customer, whose receipt prints and whose close tells it again.
    ModalHelper avvio;
    avvio.press("OK");
    ven02c& s = apriCon(records::TipoPorta::customSeriale);
    avvio.verify();
    EXPECT_TRUE(testiDi(avvio).value(0).contains(
        QStringLiteral("lo scontrino numero %1").arg(ucciso), Qt::CaseInsensitive))
        << testiDi(avvio).value(0).toStdString();
    const QStringList dopo = chiudiScontrino(s, secondo, 1);
    EXPECT_TRUE(dopo.value(0).contains(QStringLiteral("lo scontrino numero %1").arg(ucciso),
                                       Qt::CaseInsensitive))
        << dopo.value(0).toStdString();
    EXPECT_EQ(ricevuti(1), QList<qint64>{secondo});
    stampante_.svuota();

    // The panel prints the killed one, after the operator found it missing
    // on the paper; not the later sale.
    const QStringList detti = ristampaFiscale(s, {"Yes", "No"});
    ASSERT_EQ(detti.size(), 2);
    EXPECT_EQ(detti[0], QStringLiteral("Sei sicuro di voler stampare lo scontrino numero %1, "
                                       "chiuso e non ancora stampato?")
                            .arg(ucciso));
    EXPECT_TRUE(detti[1].startsWith(
        QStringLiteral("La cassa si è fermata mentre stampava lo scontrino numero %1.")
            .arg(ucciso)));
    EXPECT_EQ(ricevuti(1), QList<qint64>{totaleFiglio});
    nullaInAttesa(s);
    chiudi();
}

} // namespace
} // namespace orvella::test
