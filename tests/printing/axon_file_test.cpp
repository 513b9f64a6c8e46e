// The AXON command file with a stand-in driver that takes each document as
// the real one does, by removing the file: documents arrive whole and in
// order, a pending document is never overwritten, and the driver is started
// and ended through the process layer.

#include "core/records/records.h"
#include "platform/process/processes.h"
#include "platform/system/config.h"
#include "printing/axon/axon_driver.h"
#include "printing/axon/axon_file.h"
#include "printing/axon/receipt_axon.h"
#include "printing/customer_display.h"
#include "printing/receipt_printer.h"
#include "receipt_fixtures.h"
#include "shell/till.h"
#include "support/axon_driver_standin.h"
#include "support/log_reader.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvella;
using namespace orvella::test;
using namespace orvella::records::TipoRecord;
namespace axon = orvella::printing::axon;

namespace {

const QByteArray file57 = "W/\r\n"
                          "3/S/ACQUA NATURALE//2/1.50/3/4\r\n"
                          "4/0.5/OFFERTA ACQUA//4/0/1\r\n"
                          "4/0.25/SCONTO 10 %//4/1/1\r\n"
                          "j/OPERATORE: ANNA                /CASSA NUM. 1/RIFERIMENTO NUM. "
                          "57///////0\r\n"
                          "5/1/5////\r\n";

// Whether a copy of this stand-in still runs (an ended one is not listed).
bool inEsecuzione(const DriverAxonFinto& driver) {
    const QList<qint64> avviati = driver.avvii();
    const QList<process::Processo> tutti = process::elenca();
    return std::any_of(tutti.begin(), tutti.end(),
                       [&](const process::Processo& p) { return avviati.contains(p.pid); });
}

const QByteArray display = "7/0/1/ACQUA\r\n7/0/0/                3,50\r\n";

class FileAxon : public ::testing::Test {
protected:
    void SetUp() override {
        records::azzeraRecord();
        // As the login and home screens set them for a till started in `radice`.
        records::PercorsiCassa.unita = radice.path();
        records::PercorsiCassa.dirCassa = radice.filePath("orvella") + u'/';
        records::PercorsiCassa.fileAxon = records::PercorsiCassa.dirCassa + "axon/scontrino.tx";
        records::ImpostazioniCassa.tipoporta = records::TipoPorta::axon;
        records::ImpostazioniCassa.largDisplay = 20;
        ASSERT_TRUE(axon::preparaCartella(shell::stampanteCassa().fileAxon));
    }
    void TearDown() override { records::azzeraRecord(); }

    QByteArray contenuto() const {
        QFile f(records::PercorsiCassa.fileAxon);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir radice;
};

TEST_F(FileAxon, IlDocumentoEScrittoInteroEMessoAlPostoConUnNome) {
    EXPECT_EQ((records::PercorsiCassa.dirCassa + "axon/"), radice.filePath("orvella/axon/"));
    struct stat info {};
    ASSERT_EQ(
        ::stat(QFile::encodeName((records::PercorsiCassa.dirCassa + "axon/")).constData(), &info),
        0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Watch the folder: the file must appear whole (a rename, or the link of a
    // finished temporary file), never be written in place.
    const int notifiche = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(notifiche, 0);
    ::inotify_add_watch(notifiche,
                        QFile::encodeName((records::PercorsiCassa.dirCassa + "axon/")).constData(),
                        IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);

    const printing::Esito esito = printing::stampaScontrino(shell::stampanteCassa(), esempio57());
    ASSERT_TRUE(esito.riuscito()) << esito.messaggio.toStdString();
    EXPECT_EQ(contenuto(), file57);

    QStringList eventi;
    alignas(inotify_event) char buffer[8192];
    ssize_t letti;
    while ((letti = ::read(notifiche, buffer, sizeof buffer)) > 0) {
        for (char* p = buffer; p < buffer + letti;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0 && QString::fromLocal8Bit(e->name) == "scontrino.tx") {
                eventi.append(e->mask & (IN_MOVED_TO | IN_CREATE) ? "comparso"
                                                                  : "scritto sul posto");
            }
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(notifiche);
    EXPECT_EQ(eventi, QStringList{"comparso"});
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir((records::PercorsiCassa.dirCassa + "axon/")).entryList(QDir::Files),
              QStringList{"scontrino.tx"});
}

TEST_F(FileAxon, UnDocumentoInAttesaNonVieneMaiSovrascritto) {
    // No driver runs: the receipt stays in the file, untaken.
    ASSERT_TRUE(printing::stampaScontrino(shell::stampanteCassa(), esempio57()).riuscito());

    // A display update is dropped.
    printing::aggiornaDisplay(shell::stampanteCassa(), "ACQUA", 350);
    const printing::Esito disp = printing::aggiornaDisplay(shell::stampanteCassa(), "ACQUA", 350);
    EXPECT_EQ(disp.causa, printing::Causa::ComandoNonPreso);
    EXPECT_EQ(contenuto(), file57);

    // Another document waits for the driver, then is reported as not sent.
    const printing::Esito secondo = printing::stampaScontrino(shell::stampanteCassa(), esempio57());
    EXPECT_EQ(secondo.causa, printing::Causa::ComandoNonPreso);
    EXPECT_TRUE(secondo.messaggio.contains("non ha preso")) << secondo.messaggio.toStdString();
    EXPECT_FALSE(secondo.messaggio.contains("scontrino.tx")) << "the path goes to the log only";
    EXPECT_EQ(contenuto(), file57);
}

TEST_F(FileAxon, LaRistampaSaCosaAttendeNelFileDeiComandi) {
    // What the fiscal reprint must keep for the driver: a receipt (with its
    // number) or a drawer document; not a force-close, a report, a display.
    const struct {
        const char* nome;
        QByteArray contenuto;
        bool inAttesa;
        bool daConservare;
        std::optional<int> scontrino;
    } casi[] = {
        {"a receipt", file57, true, true, 57},
        {"a withdrawal",
         "6/1\r\n5/1/50////\r\nj/Operatore: ANNA/Cassa num. 1/////0\r\n5/1/0////\r\n", true, true,
         std::nullopt},
        {"a force-close", "5/1/0////\r\n", true, false, std::nullopt},
        {"a drawer opening", "q/2\r\n", true, false, std::nullopt},
        {"a display update", display, false, false, std::nullopt},
    };
    const QString percorso = shell::stampanteCassa().fileAxon;
    EXPECT_FALSE(axon::documentoInAttesa(percorso)) << "no file, nothing waits";
    EXPECT_TRUE(axon::attendiPresa(percorso, 0));
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contenuto);
        f.close();
        const auto attesa = axon::documentoInAttesa(percorso);
        ASSERT_EQ(attesa.has_value(), c.inAttesa);
        EXPECT_EQ(axon::attendiPresa(percorso, 0), !c.inAttesa) << "nobody takes it";
        if (attesa) {
            EXPECT_EQ(attesa->daConservare, c.daConservare);
            EXPECT_EQ(attesa->scontrino, c.scontrino);
        }
    }
}

TEST_F(FileAxon, IlDriverPrendeOgniDocumentoInOrdine) {
    DriverAxonFinto driver(axon::percorsoDriver(records::PercorsiCassa.unita),
                           records::PercorsiCassa.fileAxon);
    QString errore;
    ASSERT_TRUE(axon::avviaDriverAxon(axon::percorsoDriver(records::PercorsiCassa.unita), &errore))
        << errore.toStdString();
    ASSERT_TRUE(driver.attendiAvvii(1));

    // A display update, then at once the receipt: the receipt goes at once,
    // in place of the update when the driver has not taken it yet.
    ASSERT_TRUE(printing::aggiornaDisplay(shell::stampanteCassa(), "ACQUA", 350).riuscito());
    const printing::Esito ricevuta =
        printing::stampaScontrino(shell::stampanteCassa(), esempio57());
    ASSERT_TRUE(ricevuta.riuscito()) << ricevuta.messaggio.toStdString();
    ASSERT_TRUE(attendiFinche([&] { return driver.documenti().endsWith(file57); }));
    // The test print of the home screen, as a list of records.
    const QList<axon::Record> prova = {axon::Record("7/1/1/##TEST CASSA#"), axon::Record("w/1/1"),
                                       axon::Record("7/1/1/##TEST CASSA#"), axon::Record("w/1/1"),
                                       axon::Record("m/")};
    ASSERT_TRUE(axon::scriviDocumento(shell::stampanteCassa().fileAxon, prova).riuscito());
    const QByteArray fileProva = "7/1/1/##TEST CASSA#\r\nw/1/1\r\n7/1/1/##TEST CASSA#\r\n"
                                 "w/1/1\r\nm/\r\n";
    ASSERT_TRUE(attendiFinche([&] { return driver.documenti().endsWith(fileProva); }));

    QList<QByteArray> presi = driver.documenti();
    if (presi.first() == display)
        presi.removeFirst(); // the driver was quick enough to show it
    EXPECT_EQ(presi, (QList<QByteArray>{file57, fileProva}));
    EXPECT_FALSE(QFile::exists(records::PercorsiCassa.fileAxon));
}

TEST_F(FileAxon, UnAggiornamentoDelDisplayInAttesaCedeIlPostoAQualsiasiDocumento) {
    // No driver runs. A pending display update is replaced by the next update
    // and by a receipt, at once; the receipt then stays, as every document.
    ASSERT_TRUE(printing::aggiornaDisplay(shell::stampanteCassa(), "ACQUA", 350).riuscito());
    ASSERT_TRUE(printing::aggiornaDisplay(shell::stampanteCassa(), "ACQUA", 350).riuscito());
    EXPECT_EQ(contenuto(), display);
    QElapsedTimer tempo;
    tempo.start();
    const printing::Esito ricevuta =
        printing::stampaScontrino(shell::stampanteCassa(), esempio57());
    ASSERT_TRUE(ricevuta.riuscito()) << ricevuta.messaggio.toStdString();
    EXPECT_LT(tempo.elapsed(), 1000) << "the receipt does not wait for the display update";
    EXPECT_EQ(contenuto(), file57);
    EXPECT_EQ(printing::aggiornaDisplay(shell::stampanteCassa(), "ACQUA", 350).causa,
              printing::Causa::ComandoNonPreso);
    EXPECT_EQ(contenuto(), file57);
}

TEST_F(FileAxon, UnFileCheNonESoloDisplayNonVieneSovrascritto) {
    // A pending file that holds a display record and anything else (a
    // document the driver has not read whole, say) is a document.
    for (const QByteArray& pendente : {QByteArray("7/0/1/ACQUA\r\n5/1/0////\r\n"),
                                       QByteArray("5/1/0////\r\n"), QByteArray("x")}) {
        SCOPED_TRACE(pendente.toStdString());
        QFile f(records::PercorsiCassa.fileAxon);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(pendente);
        f.close();
        EXPECT_EQ(printing::aggiornaDisplay(shell::stampanteCassa(), "ACQUA", 350).causa,
                  printing::Causa::ComandoNonPreso);
        EXPECT_EQ(contenuto(), pendente);
    }
}

TEST_F(FileAxon, IlNomeDelProgrammaConfrontaLeMaiuscoleSoloSeRichiesto) {
    // A program of a name no other test uses: ending by name ends every
    // program whose name holds the text. (The home screen's unload compares
    // "axonFPiD.exe" with its case, so the program file axonfpid.exe is not it.)
    const QString nome = QStringLiteral("AxOn%1.exe").arg(QCoreApplication::applicationPid());
    DriverAxonFinto driver(radice.filePath("programmi/prova/" + nome),
                           records::PercorsiCassa.fileAxon);
    ASSERT_TRUE(axon::avviaDriverAxon(driver.percorso()));
    ASSERT_TRUE(driver.attendiAvvii(1));

    axon::terminaProcessi(records::PercorsiCassa.unita,
                          {nome.toLower(), axon::nomeAgenteAggiornamento}, Qt::CaseSensitive);
    EXPECT_TRUE(inEsecuzione(driver));
    axon::terminaProcessi(records::PercorsiCassa.unita,
                          {nome.toLower(), axon::nomeAgenteAggiornamento}, Qt::CaseInsensitive);
    EXPECT_TRUE(attendiFinche([&] { return !inEsecuzione(driver); }));
}

TEST_F(FileAxon, UnDocumentoCheNonSiScriveEDetto) {
    QString errore;
    EXPECT_FALSE(
        axon::avviaDriverAxon(axon::percorsoDriverRiprova(records::PercorsiCassa.unita), &errore));
    EXPECT_FALSE(errore.isEmpty());

    ASSERT_TRUE(QDir((records::PercorsiCassa.dirCassa + "axon/")).removeRecursively());
    const QString cartellaConf = system::cartellaConf();
    system::impostaCartellaConf(records::PercorsiCassa.dirCassa); // where the log goes
    const printing::Esito esito = printing::stampaScontrino(shell::stampanteCassa(), esempio57());
    EXPECT_EQ(esito.causa, printing::Causa::FileNonScritto);
    EXPECT_EQ(esito.messaggio, "il file dei comandi della stampante non si può scrivere");
    EXPECT_TRUE(test::testoRegistro().contains(records::PercorsiCassa.fileAxon))
        << "the maintainer finds the file in the log";
    system::impostaCartellaConf(cartellaConf);
    printing::aggiornaDisplay(shell::stampanteCassa(), "ACQUA",
                              350); // silent, and the sale goes on

    // The settings' confirmation makes the folder again, in the installation folder.
    ASSERT_TRUE(axon::preparaCartella(shell::stampanteCassa().fileAxon));
    EXPECT_TRUE(printing::stampaScontrino(shell::stampanteCassa(), esempio57()).riuscito());
    EXPECT_EQ(contenuto(), file57);
}

} // namespace
