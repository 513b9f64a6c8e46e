// The serial receipts on the test printer (a pseudo-terminal): what arrives is
// the whole document, byte for byte, and the printer model accepts it; a
// printer holding XOFF fails the document within its time limit.

#include "core/records/records.h"
#include "printing/customer_display.h"
#include "printing/receipt_printer.h"
#include "printing/serial/receipt_serial.h"
#include "printing/serial/serial_transport.h"
#include "receipt_fixtures.h"
#include "shell/till.h"
#include "support/printer_stream.h"
#include "support/printer_type_text.h"
#include "support/temp_config.h"
#include "support/test_printer.h"
#include "support/wait_until.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

using namespace orvella;
using namespace orvella::test;
using namespace orvella::records::TipoRecord;

namespace {

// A receipt with something of everything the serial receipts send.
IstantaneaScontrino scontrinoCompleto() {
    IstantaneaScontrino s = scontrino({
        articolo("ACQUA NATURALE", 2, 50, 1),
        articolo("ACQUA NATURALE", -1, 50, 1),
        articolo("PANINO", 1, 350, 2),
        riga(rigaArticolo, "OFFERTA PANINO", 0, -50, 2, "PANINO"),
        riga(rigaReparto, "REPARTO 4", 1.5, 200, 4, "4"),
        articolo("RESO", -1, 120, 1),
        riga(rigaScontoValore, "SCONTO IN VALORE", 1, -30),
        riga(rigaScontoPerc, "SCONTO 10 %", 1, -20),
        chiusura(totale, 480),
        chiusura(tickets, 480),
        chiusura(restoTicket, 20),
    });
    s.tessera = QStringLiteral("2000000000123");
    s.cliente = printing::ClienteScontrino{QStringLiteral("ROSSI"), QStringLiteral("MARIA"), 42};
    s.stampaNomeCliente = true;
    s.puntiScontrino = 2;
    return s;
}

// The till's printer as the fixture sets it up, of type `tipo`.
printing::Stampante stampanteDiTipo(records::TipoPorta tipo) {
    printing::Stampante s = shell::stampanteCassa();
    s.tipoporta = tipo;
    return s;
}

class StampanteSeriale : public ::testing::Test {
protected:
    void SetUp() override {
        records::azzeraRecord();
        ASSERT_TRUE(printer.pronta()) << printer.errore().toStdString();
        printer.installaComePorta(2);
        records::ImpostazioniCassa.portaStampante = 2;
        records::PercorsiCassa.dirCassa = cartella.path() + u'/';
    }
    void TearDown() override { records::azzeraRecord(); }

    // Flow control comes on with the first document on the line; then the
    // printer can hold it.
    void trattieni() {
        ASSERT_TRUE(
            printing::serial::inviaDocumento(records::ImpostazioniCassa.portaStampante, {"@"})
                .riuscito());
        ASSERT_TRUE(printer.attendiByte(1));
        printer.svuota();
        ASSERT_TRUE(printer.trattieniXoff());
    }

    TempConfig conf;
    TestPrinter printer;
    QTemporaryDir cartella;
};

TEST_F(StampanteSeriale, LoScontrinoDiOgniTipoArrivaIntero) {
    const IstantaneaScontrino s = scontrinoCompleto();
    struct Caso {
        records::TipoPorta tipo;
        QByteArray atteso;
        int nonFiscali;
    };
    const Caso casi[] = {
        {records::TipoPorta::customSeriale, printing::documentoXONXOFFc(s).join(), 1},
        {records::TipoPorta::xonxoff, printing::documentoXONXOFF(s).join(), 0},
        {records::TipoPorta::epsonFp81, {}, 0},
        {records::tipoPortaDaCampo(QStringLiteral("9")), {}, 0}, // a type of no kind
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        printer.svuota();
        records::ImpostazioniCassa.tipoporta = c.tipo;
        const printing::Esito esito = printing::stampaScontrino(shell::stampanteCassa(), s);
        ASSERT_TRUE(esito.riuscito()) << esito.messaggio.toStdString();
        printer.attendiByte(c.atteso.size(), 2000);
        EXPECT_EQ(printer.ricevuti(), c.atteso);
        const FlussoStampante f = analizzaFlusso(printer.ricevuti());
        ASSERT_TRUE(f.valido()) << f.errori.join('\n').toStdString();
        if (!c.atteso.isEmpty()) {
            ASSERT_EQ(f.scontrini.size(), 1);
            EXPECT_EQ(f.scontrini[0].totale, 480);
            EXPECT_EQ(f.scontrini[0].pagato, 480);
            EXPECT_TRUE(f.scontrini[0].chiuso);
        }
        EXPECT_EQ(f.nonFiscali.size(), c.nonFiscali);
        EXPECT_EQ(printer.scartiUscita(), 0);
    }
    EXPECT_FALSE(QFile::exists(cartella.filePath("axon/scontrino.tx")));
}

TEST(LimiteDocumento, DueSecondiPiuTreVolteIlTempoSulFilo) {
    // At 9600 baud a byte takes 10 bits: 960 bytes are one second on the wire.
    const struct {
        qsizetype byte;
        int ms;
    } casi[] = {{0, 2000}, {1, 2003}, {96, 2300}, {960, 5000}, {9600, 32000}};
    for (const auto& c : casi)
        EXPECT_EQ(printing::serial::limiteDocumentoMs(c.byte), c.ms) << c.byte << " byte";
}

TEST_F(StampanteSeriale, LaStampanteCheTrattieneIlDocumentoLoFaFallireEntroIlLimite) {
    const IstantaneaScontrino s =
        scontrino({articolo("ACQUA", 1, 150, 3), chiusura(contanti, 200)});
    const QByteArray documento = printing::documentoXONXOFF(s).join();
    trattieni();

    QElapsedTimer tempo;
    tempo.start();
    const printing::Esito esito =
        printing::stampaScontrino(stampanteDiTipo(records::TipoPorta::xonxoff), s);
    const qint64 trascorso = tempo.elapsed();

    EXPECT_EQ(esito.causa, printing::Causa::ScritturaNonRiuscita);
    EXPECT_TRUE(esito.messaggio.contains("tempo scaduto")) << esito.messaggio.toStdString();
    // Bounded: it gave up at its limit, two seconds and three times the wire
    // time, not later (a wide margin for a busy machine).
    const qint64 limite = 2000 + 3 * (documento.size() * 10 * 1000 / 9600);
    EXPECT_GE(trascorso, limite - 100);
    EXPECT_LT(trascorso, limite + 3000);
    EXPECT_TRUE(attendiFinche([&] { return printer.scartiUscita() > 0; })); // queue discarded
    ASSERT_TRUE(printer.rilasciaXon());
    EXPECT_TRUE(printer.ricevuti().isEmpty()) << printer.ricevuti().toStdString();

    // The port was closed: the next document goes through whole.
    const printing::Esito dopo =
        printing::stampaScontrino(stampanteDiTipo(records::TipoPorta::xonxoff), s);
    ASSERT_TRUE(dopo.riuscito()) << dopo.messaggio.toStdString();
    printer.attendiByte(documento.size(), 2000);
    EXPECT_EQ(printer.ricevuti(), documento);
}

TEST_F(StampanteSeriale, LoScontrinoFiniscePrimaCheLaPortaSiChiuda) {
    // The printer stalls the document for a while; the writer waits for the
    // last byte to go before it closes the port and reports success.
    const IstantaneaScontrino s = scontrinoCompleto();
    const QByteArray documento = printing::documentoXONXOFFc(s).join();
    trattieni();
    std::thread rilascio([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        printer.rilasciaXon();
    });
    QElapsedTimer tempo;
    tempo.start();
    const printing::Esito esito =
        printing::stampaScontrino(stampanteDiTipo(records::TipoPorta::customSeriale), s);
    const qint64 trascorso = tempo.elapsed();
    rilascio.join();
    ASSERT_TRUE(esito.riuscito()) << esito.messaggio.toStdString();
    EXPECT_GE(trascorso, 290) << "it returned before the printer let the bytes out";
    // Every byte is out when it returns: the printer has them at once (its
    // reading thread given a moment), not eventually.
    EXPECT_TRUE(printer.attendiByte(documento.size(), 100));
    EXPECT_EQ(printer.ricevuti(), documento);
    EXPECT_EQ(printer.scartiUscita(), 0);
}

TEST_F(StampanteSeriale, UnaPortaCheNonCeDiceIlPerche) {
    const IstantaneaScontrino s = scontrino({articolo("ACQUA", 1, 150, 3)});
    struct Caso {
        const char* nome;
        int porta;
        const char* causa;
    };
    system::scriviConf("serial/COM7", cartella.filePath("nessun-dispositivo"));
    const Caso casi[] = {{"no port set", 0, "numero di porta non valido"},
                         {"no device", 7, "nessun-dispositivo"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        records::ImpostazioniCassa.portaStampante = c.porta;
        for (const printing::Esito& esito :
             {printing::stampaScontrino(stampanteDiTipo(records::TipoPorta::customSeriale), s),
              printing::stampaScontrino(stampanteDiTipo(records::TipoPorta::xonxoff), s)}) {
            EXPECT_EQ(esito.causa, printing::Causa::PortaNonDisponibile);
            EXPECT_TRUE(esito.messaggio.contains(c.causa)) << esito.messaggio.toStdString();
        }
    }
    // A receipt without lines sends nothing and does not touch the port.
    EXPECT_TRUE(
        printing::stampaScontrino(stampanteDiTipo(records::TipoPorta::customSeriale), scontrino({}))
            .riuscito());
    EXPECT_TRUE(printer.ricevuti().isEmpty());
}

TEST(FlussoStampante, IlModelloRifiutaCioCheLaStampanteRifiuterebbe) {
    struct Caso {
        QByteArray flusso;
        const char* errore;
    };
    const Caso casi[] = {
        {"\"ACQUA\"150H3R", "aperto"},                              // no tender
        {"\"ACQUA\"150H3R100H1T", "aperto"},                        // tender short
        {"\"AC\"QUA\"150H3R150H1T", "sconosciuto"},                 // a quote ended the text early
        {"\"ACQUA\r\n\"150H3R150H1T", "controllo"},                 // a line end in a text
        {"\"ACQUA\"50H3R50H1T", "importo"},                         // two-digit amount
        {"150H3R150H1T", "senza testo"},                            // sale without text
        {"0M150H1T", "forma incompleta"},                           // void without its sale
        {"\"ACQUA\"150H3R=050H4M050H3M100H1T", "forma incompleta"}, // discount without text
        {"\"ACQUA\"150H3R050H4M100H1T", "\"=\""},                   // subtotal discount without "="
        {"100H1T", "fuori"},                                        // tender without receipt
        {"j\"RIGA\"@", "aperto"},                                   // non-fiscal without J
        {"\"RIGA\"", "nessun comando"},                             // text nobody uses
    };
    for (const Caso& c : casi) {
        const FlussoStampante f = analizzaFlusso(c.flusso);
        EXPECT_FALSE(f.valido()) << c.flusso.toStdString();
        EXPECT_TRUE(f.errori.join('\n').contains(c.errore))
            << c.flusso.toStdString() << ": " << f.errori.join('\n').toStdString();
    }
    const FlussoStampante buono =
        analizzaFlusso("a\"X\"1%\"Y\"2%K1Tj\"##TEST CASSA#\"@@J11M5000H1T=");
    EXPECT_TRUE(buono.valido()) << buono.errori.join('\n').toStdString();
    EXPECT_EQ(buono.apertureCassetto, 1);
    EXPECT_EQ(buono.display.size(), 2);
    ASSERT_EQ(buono.documentiCassetto.size(), 1);
    EXPECT_EQ(buono.documentiCassetto[0].importi, QList<qint64>{5000});
}

} // namespace

TEST_F(StampanteSeriale, DopoUnDocumentoScadutoIlDisplayNonAttendeFinoAUnDocumentoIntero) {
    const IstantaneaScontrino s =
        scontrino({articolo("ACQUA", 1, 150, 3), chiusura(contanti, 200)});
    const QByteArray documento = printing::documentoXONXOFFc(s).join();
    const printing::Stampante stampante = stampanteDiTipo(records::TipoPorta::customSeriale);
    trattieni();

    const printing::Esito scaduto = printing::stampaScontrino(stampante, s);
    ASSERT_EQ(scaduto.causa, printing::Causa::ScritturaNonRiuscita);
    // The message says how much of the document reached the printer: none.
    EXPECT_TRUE(scaduto.messaggio.contains(
        QStringLiteral("la stampante ha ricevuto 0 byte del documento su %1")
            .arg(documento.size())))
        << scaduto.messaggio.toStdString();
    EXPECT_FALSE(scaduto.troncato);

    // While the printer holds XOFF, each display update gives up at once and
    // sends nothing: ringing up stays instant.
    QElapsedTimer tempo;
    tempo.start();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(printing::aggiornaDisplay(stampante, "ACQUA", 150).riuscito());
    EXPECT_LT(tempo.elapsed(), 500);
    ASSERT_TRUE(printer.rilasciaXon());
    EXPECT_TRUE(printer.ricevuti().isEmpty()) << printer.ricevuti().toStdString();
    // Still skipped once the printer takes data again, until a document goes
    // through whole; then the display follows the sale again.
    EXPECT_FALSE(printing::aggiornaDisplay(stampante, "ACQUA", 150).riuscito());
    ASSERT_TRUE(printing::stampaScontrino(stampante, s).riuscito());
    ASSERT_TRUE(printer.attendiByte(documento.size(), 2000));
    EXPECT_EQ(printer.ricevuti(), documento) << "nothing of the abandoned document came after XON";
    EXPECT_TRUE(printing::aggiornaDisplay(stampante, "ACQUA", 150).riuscito());
}
