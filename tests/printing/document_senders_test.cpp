// The senders of the non-fiscal documents on the test printer (a
// pseudo-terminal) and in the command file: each printer type gets its
// document whole, a type "2" drawer document sends nothing and succeeds, a
// type without the document says so, and nothing goes out when a line does
// not fit the width.

#include "core/records/line_kinds.h"
#include "core/records/records.h"
#include "document_fixtures.h"
#include "printing/axon/axon_file.h"
#include "printing/courtesy_reprint.h"
#include "printing/drawer_documents.h"
#include "printing/register_reports.h"
#include "shell/till.h"
#include "support/printer_stream.h"
#include "support/temp_config.h"
#include "support/test_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace orvella;
using namespace orvella::test;
using printing::Causa;
using printing::Esito;
using printing::GenereCassetto;

namespace {

// Sends each non-fiscal document through its sender for the printer types and compares both places
// it can reach, the serial port and the command file. Most expected bytes come from the document
// builders, so what is tested here is the choice of builder and channel, not the layout. The same
// sample data feeds the sender and the expectation. The fixture puts a test printer on port 3 and
// the command file in a temporary folder, stampante() changes the type on a copy of those
// settings, and verifica empties both channels before each send.
printing::DocumentoCassetto cassetto(int larghezza = 32) {
    return {{2550, 1050}, QStringLiteral("BANCO").leftJustified(30), 1, 57, larghezza, barRossi()};
}

// The lines agree with each other: 2 at 150 make the 300 of the total, paid with 500 in cash.
printing::RistampaScontrino ristampa() {
    using namespace records::TipoRecord;
    return {{{rigaArticolo, 2, 150, 300, "ACQUA", "ANNA", 1, 57},
             {rigaTotale, 1, 300, 300, "== TOTALE ==", "ANNA", 1, 57},
             {rigaContanti, 1, 500, 500, "== CONTANTI ==", "ANNA", 1, 57}},
            barRossi()};
}

// Both reports are constant and shared by the sender and the builder of the expected bytes, so a
// difference can only come from the sending.
const printing::ReportReparti reparti{barRossi(), {{3, "BEVANDE", "22", 123450, 25}}};
const printing::ReportOperatori operatori{barRossi(), {{1, "ANNA", 98050, 40, 1}}};

// Every record ends with CR LF, the last one too. An empty list gives empty bytes, which is also
// what fileComandi returns when there is no file.
QByteArray file(const QList<printing::axon::Record>& records) {
    QByteArray f;
    for (const auto& r : records) {
        f += r.byte() + "\r\n";
    }
    return f;
}

// The till's printer as the fixture sets it up, of the type stored as `tipo`.
printing::Stampante stampante(const char* tipo) {
    // This is a local copy, so the type changes for one send only and the global settings keep
    // theirs. Port and file path come from the fixture, so call it only after SetUp has run.
    printing::Stampante s = shell::stampanteCassa();
    s.tipoporta = records::tipoPortaDaCampo(QString::fromLatin1(tipo));
    return s;
}

class InvioDocumenti : public ::testing::Test {
protected:
    void SetUp() override {
        records::azzeraRecord();
        // A fatal failure here skips the test body, so no test sends to a printer that did not
        // start.
        ASSERT_TRUE(printer.pronta()) << printer.errore().toStdString();
        // The number must match portaStampante below, which the senders use to find the port.
        printer.installaComePorta(3);
        records::ImpostazioniCassa.portaStampante = 3;
        records::PercorsiCassa.dirCassa = cartella.path() + u'/';
        // The folder for the command file is made here, before any test sends a type "3" document.
        ASSERT_TRUE(QDir().mkpath(cartella.filePath("axon")));
    }
    // Runs after a failed SetUp as well, so the port and folder of this test do not stay in the
    // global records.
    void TearDown() override { records::azzeraRecord(); }

    QByteArray fileComandi() const {
        QFile f(shell::stampanteCassa().fileAxon);
        // A file that cannot be opened counts as empty, so cases that write no file can expect
        // empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Sends with `invia` and checks what reached the port and the command
    // file; each starts empty.
    void verifica(const std::function<Esito()>& invia, const QByteArray& porta,
                  const QByteArray& comandi, Causa causa) {
        // One test calls this many times, and bytes or a file left by the previous send would be
        // taken for this one's.
        printer.svuota();
        QFile::remove(shell::stampanteCassa().fileAxon);
        const Esito esito = invia();
        EXPECT_EQ(esito.causa, causa) << esito.messaggio.toStdString();
        // Ties message and outcome together in both directions: a success carries no text, and a
        // failure must explain itself.
        EXPECT_EQ(esito.riuscito(), esito.messaggio.isEmpty()) << esito.messaggio.toStdString();
        // Waits for the expected number of bytes, with a limit so that a short document fails
        // instead of hanging. The comparison below is on all that was received, so extra bytes
        // already there fail too.
        printer.attendiByte(porta.size(), 2000);
        EXPECT_EQ(printer.ricevuti(), porta);
        // The stream is parsed only when bytes are expected. The parse checks that they form a
        // valid sequence, which equality with a builder's output alone would not show.
        if (!porta.isEmpty()) {
            const FlussoStampante f = analizzaFlusso(printer.ricevuti());
            EXPECT_TRUE(f.valido()) << f.errori.join('\n').toStdString();
        }
        // Checked for the serial types too, so a document sent to both channels does not pass.
        EXPECT_EQ(fileComandi(), comandi);
    }

    TempConfig conf;
    TestPrinter printer;
    QTemporaryDir cartella;
};

TEST_F(InvioDocumenti, OgniTipoHaIlSuoDocumentoOLoDice) {
    struct Documento {
        const char* nome;
        std::function<Esito(const char*)> invia;
        QByteArray tipo1, tipo3, tipo4;
        // Type "2" needs its own column because its outcome differs: drawer documents succeed
        // without sending, while the drawer opening, the reprint and the reports are refused.
        Causa senza2; // type "2"
    };
    const printing::DocumentoCassetto d = cassetto();
    auto cassa = [&](GenereCassetto genere) {
        // The kind is captured by value because the outer lambda's parameter is gone when the
        // inner one runs. The document is captured by reference and lives until the end of the
        // test.
        return [&d, genere](const char* tipo) {
            return printing::stampaDocumentoCassetto(stampante(tipo), genere, d);
        };
    };
    // Type "4" is written out in full: 2550 and 1050 each followed by H1T, after 11M for a
    // withdrawal and 10M for a deposit or a float. An empty type "4" column means that the type
    // lacks the document.
    const Documento documenti[] = {
        {"withdrawal", cassa(GenereCassetto::Prelievo),
         printing::documentoCassettoXONXOFFc(GenereCassetto::Prelievo, d).comandi.join(),
         file(printing::documentoCassettoAXON(GenereCassetto::Prelievo, d)),
         "11M2550H1T1050H1T=", Causa::Nessuna},
        {"deposit", cassa(GenereCassetto::Versamento),
         printing::documentoCassettoXONXOFFc(GenereCassetto::Versamento, d).comandi.join(),
         file(printing::documentoCassettoAXON(GenereCassetto::Versamento, d)),
         "10M2550H1T1050H1T=", Causa::Nessuna},
        {"float", cassa(GenereCassetto::FondoCassa),
         printing::documentoCassettoXONXOFFc(GenereCassetto::FondoCassa, d).comandi.join(),
         file(printing::documentoCassettoAXON(GenereCassetto::FondoCassa, d)),
         "10M2550H1T1050H1T=", Causa::Nessuna},
        {"drawer opening",
         [](const char* tipo) { return printing::apriCassetto(stampante(tipo)); },
         "a",
         "q/2\r\n",
         {},
         Causa::DocumentoNonPrevisto},
        {"courtesy reprint",
         [](const char* tipo) { return printing::ristampaCortesia(stampante(tipo), ristampa()); },
         printing::documentoRistampaXONXOFFc(ristampa()).join(),
         file(printing::documentoRistampaAXON(ristampa())),
         {},
         Causa::DocumentoNonPrevisto},
        {"department report",
         [](const char* tipo) { return printing::stampaReparti(stampante(tipo), reparti); },
         printing::documentoRepartiXONXOFFc(reparti).join(),
         file(printing::documentoRepartiAXON(reparti)),
         {},
         Causa::DocumentoNonPrevisto},
        {"operator report",
         [](const char* tipo) { return printing::stampaOperatori(stampante(tipo), operatori); },
         printing::documentoOperatoriXONXOFFc(operatori).join(),
         file(printing::documentoOperatoriAXON(operatori)),
         {},
         Causa::DocumentoNonPrevisto},
    };
    for (const Documento& doc : documenti) {
        SCOPED_TRACE(doc.nome);
        // If a builder returned nothing, a sender that sent nothing would match it and the case
        // would prove nothing.
        ASSERT_FALSE(doc.tipo1.isEmpty());
        verifica([&] { return doc.invia("1"); }, doc.tipo1, {}, Causa::Nessuna);
        verifica([&] { return doc.invia("3"); }, {}, doc.tipo3, Causa::Nessuna);
        // The expected cause follows from the column: no bytes for type "4" means a refusal, not a
        // silent success.
        verifica([&] { return doc.invia("4"); }, doc.tipo4, {},
                 doc.tipo4.isEmpty() ? Causa::DocumentoNonPrevisto : Causa::Nessuna);
        verifica([&] { return doc.invia("2"); }, {}, {}, doc.senza2);
        // An unknown type is refused for every document, also for the drawer documents on which
        // type "2" succeeds.
        verifica([&] { return doc.invia("9"); }, {}, {}, Causa::DocumentoNonPrevisto);
    }
}

TEST_F(InvioDocumenti, IlMessaggioDiUnDocumentoCheIlTipoNonHa) {
    struct Caso {
        Esito esito;
        const char* testo;
    };
    // The senders run while this table is built, so the loop below only compares stored outcomes.
    // The known types get a message without a number, while the unknown type "9" is named in it.
    const Caso casi[] = {
        {printing::apriCassetto(stampante("4")), "La stampante configurata non apre il cassetto."},
        {printing::ristampaCortesia(stampante("2"), ristampa()),
         "La stampante configurata non stampa la copia non fiscale dello scontrino."},
        {printing::stampaReparti(stampante("4"), reparti),
         "La stampante configurata non stampa il report dei reparti."},
        {printing::stampaOperatori(stampante("2"), operatori),
         "La stampante configurata non stampa il report degli operatori."},
        {printing::stampaDocumentoCassetto(stampante("9"), GenereCassetto::Prelievo, cassetto()),
         "La stampante configurata (tipo 9) non stampa i documenti di cassa."},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(c.esito.causa, Causa::DocumentoNonPrevisto);
        EXPECT_EQ(c.esito.messaggio, QString::fromUtf8(c.testo));
    }
}

TEST_F(InvioDocumenti, GliScrittoriDiOgniTipo) {
    // Each drawer document and the drawer opening through the one dispatch, on
    // each type that prints it: a float is the deposit's string and file.
    const printing::DocumentoCassetto d = cassetto();
    const QByteArray prelievo1 =
        printing::documentoCassettoXONXOFFc(GenereCassetto::Prelievo, d).comandi.join();
    const QByteArray versamento1 =
        printing::documentoCassettoXONXOFFc(GenereCassetto::Versamento, d).comandi.join();
    // The float has its own expected bytes on type 1 because its title differs from the deposit's.
    const QByteArray fondo1 =
        printing::documentoCassettoXONXOFFc(GenereCassetto::FondoCassa, d).comandi.join();
    const QByteArray prelievo3 = file(printing::documentoCassettoAXON(GenereCassetto::Prelievo, d));
    // Used for the deposit and for the float: on type "3" the two files must be identical.
    const QByteArray versamento3 =
        file(printing::documentoCassettoAXON(GenereCassetto::Versamento, d));
    auto cassa = [&d](const char* tipo, GenereCassetto genere) {
        // Type and kind are copied into the sender, which runs after this lambda has returned;
        // only the document is shared.
        return [&d, tipo, genere] {
            return printing::stampaDocumentoCassetto(stampante(tipo), genere, d);
        };
    };
    struct Caso {
        const char* nome;
        std::function<Esito()> invia;
        QByteArray porta, comandi;
    };
    // A port value with empty file bytes, or the reverse, also states which channel must stay
    // untouched.
    const Caso casi[] = {
        {"withdrawal, type 1", cassa("1", GenereCassetto::Prelievo), prelievo1, {}},
        {"withdrawal, type 4", cassa("4", GenereCassetto::Prelievo), "11M2550H1T1050H1T=", {}},
        {"withdrawal, type 3", cassa("3", GenereCassetto::Prelievo), {}, prelievo3},
        {"deposit, type 1", cassa("1", GenereCassetto::Versamento), versamento1, {}},
        {"deposit, type 4", cassa("4", GenereCassetto::Versamento), "10M2550H1T1050H1T=", {}},
        {"deposit, type 3", cassa("3", GenereCassetto::Versamento), {}, versamento3},
        {"float, type 1", cassa("1", GenereCassetto::FondoCassa), fondo1, {}},
        {"float, type 4", cassa("4", GenereCassetto::FondoCassa), "10M2550H1T1050H1T=", {}},
        {"float, type 3", cassa("3", GenereCassetto::FondoCassa), {}, versamento3},
        {"drawer opening, type 1", [] { return printing::apriCassetto(stampante("1")); }, "a", {}},
        {"drawer opening, type 3",
         [] { return printing::apriCassetto(stampante("3")); },
         {},
         "q/2\r\n"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        verifica(c.invia, c.porta, c.comandi, Causa::Nessuna);
    }
}

TEST_F(InvioDocumenti, UnaRigaCheNonEntraNonMandaNulla) {
    // At 15 columns the amount lines fit, 8 characters of CONTANTI and 5 of 25,50, but the total
    // needs 11 + 5 = 16. The line that fails is near the end, so the width must be checked before
    // the first byte goes out.
    const printing::DocumentoCassetto stretto = cassetto(15);
    for (const GenereCassetto genere :
         {GenereCassetto::Prelievo, GenereCassetto::Versamento, GenereCassetto::FondoCassa}) {
        // Both channels must be empty: a header without its total would already be a partial
        // document on paper.
        verifica([&] { return printing::stampaDocumentoCassetto(stampante("1"), genere, stretto); },
                 {}, {}, Causa::RigaTroppoLarga);
    }
    // The other types have no width to fit.
    verifica(
        [&] {
            return printing::stampaDocumentoCassetto(stampante("4"), GenereCassetto::Versamento,
                                                     stretto);
        },
        "10M2550H1T1050H1T=", {}, Causa::Nessuna);
}

TEST_F(InvioDocumenti, UnaPortaCheNonCeEDettaConLaSuaCausa) {
    // Replaces the fixture's port 3. COM8 then leads to a path that does not exist, so the open
    // fails.
    records::ImpostazioniCassa.portaStampante = 8;
    system::scriviConf("serial/COM8", cartella.filePath("nessun-dispositivo"));
    // Only types that use the serial port are listed; type "3" writes a file and would not meet
    // this failure.
    const std::function<Esito()> invii[] = {
        [] {
            return printing::stampaDocumentoCassetto(stampante("1"), GenereCassetto::Prelievo,
                                                     cassetto());
        },
        [] {
            return printing::stampaDocumentoCassetto(stampante("4"), GenereCassetto::FondoCassa,
                                                     cassetto());
        },
        [] { return printing::apriCassetto(stampante("1")); },
        [] { return printing::ristampaCortesia(stampante("1"), ristampa()); },
        [] { return printing::stampaReparti(stampante("1"), reparti); },
        [] { return printing::stampaOperatori(stampante("1"), operatori); },
    };
    for (const auto& invia : invii) {
        const Esito esito = invia();
        EXPECT_EQ(esito.causa, Causa::PortaNonDisponibile);
        // The message must name the device path, so that the operator can tell which port is
        // wrong.
        EXPECT_TRUE(esito.messaggio.contains("nessun-dispositivo"))
            << esito.messaggio.toStdString();
    }
    // The test printer is still on port 3, so any byte here would mean that a sender ignored the
    // configured port.
    EXPECT_TRUE(printer.ricevuti().isEmpty());
}

} // namespace
