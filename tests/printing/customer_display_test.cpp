// The customer display: the two lines of each printer type, byte for byte,
// and the one entry the sales screen calls, wired to the configured type.

#include "core/records/records.h"
#include "printing/axon/axon_file.h"
#include "printing/customer_display.h"
#include "shell/till.h"
#include "support/temp_config.h"
#include "support/test_printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvella;

namespace {

// Builds the two display lines with each printer type's own function from one text, amount in
// cents and width, then sends them through aggiornaDisplay with the type taken from the till's
// settings. The first two tests call the builders directly and need no device. The fixture's tests
// change global records, so those are reset before and after each of them. Commands and records
// are joined with a bar, so one comparison covers their number, order and bytes.
QByteArray serie(const QList<QByteArray>& comandi) {
    return comandi.join('|');
}

// The bar after the last record is chopped; with no records chop has nothing to remove and the
// result is empty.
QByteArray records(const QList<printing::axon::Record>& r) {
    QByteArray t;
    for (const auto& record : r) {
        t += record.byte() + '|';
    }
    t.chop(1);
    return t;
}

TEST(Display, LeDueRigheDiOgniTipo) {
    struct Caso {
        const char* nome;
        QString testo;
        std::int64_t centesimi;
        int larghezza;
        QByteArray tipo1;
        QByteArray tipo3;
    };
    // At width 20 the four characters of 3,50 get 16 blanks in front. Each protocol replaces with
    // a blank only the character that would end its own text: the double quote in type 1, the
    // slash in type 3. Type 3 also cuts the text to 20 characters and shortens "Subtotale", while
    // type 1 sends all 30.
    const Caso casi[] = {
        {"width 20 and 3,50", "ACQUA", 350, 20, "\"ACQUA\"1%|\"                3,50\"2%",
         "7/0/1/ACQUA|7/0/0/                3,50"},
        {"width 0: no blank", "ACQUA", 350, 0, "\"ACQUA\"1%|\"3,50\"2%", "7/0/1/ACQUA|7/0/0/3,50"},
        {"thousands", "X", 123450, 0, "\"X\"1%|\"1.234,50\"2%", "7/0/1/X|7/0/0/1.234,50"},
        {"negative", "X", -150, 0, "\"X\"1%|\"-1,50\"2%", "7/0/1/X|7/0/0/-1,50"},
        {"under one euro", "X", 50, 0, "\"X\"1%|\"0,50\"2%", "7/0/1/X|7/0/0/0,50"},
        {"hundred thousands", "X", 12345670, 0, "\"X\"1%|\"123.456,70\"2%",
         "7/0/1/X|7/0/0/123.456,70"},
        {"width 8: a wider amount is whole", "X", 123450, 8, "\"X\"1%|\"1.234,50\"2%",
         "7/0/1/X|7/0/0/1.234,50"},
        {"width 8: three blanks", "X", -150, 8, "\"X\"1%|\"   -1,50\"2%", "7/0/1/X|7/0/0/   -1,50"},
        {"a double quote", "ACQUA \"BLU\"", 0, 0, "\"ACQUA  BLU \"1%|\"0,00\"2%",
         "7/0/1/ACQUA \"BLU\"|7/0/0/0,00"},
        {"a slash", "1/2 LITRO", 0, 0, "\"1/2 LITRO\"1%|\"0,00\"2%", "7/0/1/1 2 LITRO|7/0/0/0,00"},
        {"30 characters", "ACQUA MINERALE NATURALE GRANDE", 0, 0,
         "\"ACQUA MINERALE NATURALE GRANDE\"1%|\"0,00\"2%",
         "7/0/1/ACQUA MINERALE NATUR|7/0/0/0,00"},
        {"totale in any case", "Subtotale scontato", 0, 0, "\"Subtotale scontato\"1%|\"0,00\"2%",
         "7/0/1/SUBTOT. SCONTATO|7/0/0/0,00"},
        {"spaced letters are no total", "T O T A L E", 1250, 0, "\"T O T A L E\"1%|\"12,50\"2%",
         "7/0/1/T O T A L E|7/0/0/12,50"},
        {"a text is sent as it stands", "  ACQUA  ", 0, 0, "\"  ACQUA  \"1%|\"0,00\"2%",
         "7/0/1/  ACQUA  |7/0/0/0,00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(serie(printing::comandiDisplayXONXOFFc(c.testo, c.centesimi, c.larghezza)),
                  c.tipo1);
        EXPECT_EQ(records(printing::recordDisplayAXON(c.testo, c.centesimi, c.larghezza)), c.tipo3);
    }
}

TEST(Display, LEsempioByteDelTipo1) {
    // The hex spells "ACQUA"1% and then 3,50"2%, with the opening quote and 16 blanks between
    // them. Joined without a separator, the commands are the exact stream for the port.
    const QByteArray atteso = QByteArray::fromHex("224143515541223125") + "\"" +
                              QByteArray(16, ' ') + QByteArray::fromHex("332C3530223225");
    EXPECT_EQ(printing::comandiDisplayXONXOFFc("ACQUA", 350, 20).join(), atteso);
}

class DisplayCollegato : public ::testing::Test {
protected:
    void SetUp() override {
        records::azzeraRecord();
        ASSERT_TRUE(printer.pronta()) << printer.errore().toStdString();
        // The port number here and in portaStampante must agree, or the sender would open a port
        // with no test printer behind it.
        printer.installaComePorta(4);
        records::ImpostazioniCassa.portaStampante = 4;
        records::ImpostazioniCassa.largDisplay = 20;
        records::PercorsiCassa.dirCassa = cartella.path() + u'/';
        ASSERT_TRUE(QDir().mkpath(cartella.filePath("axon")));
    }
    // GoogleTest calls this even when SetUp fails, so the global records never leak into the next
    // test.
    void TearDown() override { records::azzeraRecord(); }

    QByteArray fileComandi() const {
        QFile f(shell::stampanteCassa().fileAxon);
        // A missing file reads as empty, so "nothing was written" compares equal to an empty
        // expectation.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    test::TempConfig conf;
    test::TestPrinter printer;
    QTemporaryDir cartella;
};

TEST_F(DisplayCollegato, OgniTipoMandaIlDisplayAlSuoCanale) {
    const QByteArray seriale = "\"ACQUA\"1%\"                3,50\"2%";
    const QByteArray file = "7/0/1/ACQUA\r\n7/0/0/                3,50\r\n";
    struct Caso {
        const char* tipo;
        QByteArray porta;
        QByteArray comandi;
    };
    // Types "2" and "4" expect both channels empty: the display call must leave them alone.
    const Caso casi[] = {{"1", seriale, {}}, {"3", {}, file}, {"2", {}, {}}, {"4", {}, {}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        printer.svuota();
        // Type "3" leaves its file behind, and without this removal the type "2" case after it
        // would read those records.
        QFile::remove(shell::stampanteCassa().fileAxon);
        // The type goes into the global record before stampanteCassa() is called, since the call
        // below takes its settings from there.
        records::ImpostazioniCassa.tipoporta =
            records::tipoPortaDaCampo(QString::fromLatin1(c.tipo));
        printing::aggiornaDisplay(shell::stampanteCassa(), "ACQUA", 350);
        // The serial port drains before it closes: all bytes are out on return.
        printer.attendiByte(c.porta.size(), 2000);
        EXPECT_EQ(printer.ricevuti(), c.porta);
        EXPECT_EQ(fileComandi(), c.comandi);
    }
}

TEST_F(DisplayCollegato, UnaPortaCheNonSiApreNonFermaLaVendita) {
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    records::ImpostazioniCassa.portaStampante = 9; // no device behind it
    // COM9 is mapped to a path that was never created in the temporary folder, so opening it
    // fails.
    system::scriviConf("serial/COM9", cartella.filePath("nessuna-porta"));
    // The first outcome is dropped; the checks on the second show that a repeated failure is still
    // reported.
    printing::aggiornaDisplay(shell::stampanteCassa(), "ACQUA", 350);
    const printing::Esito esito = printing::aggiornaDisplay(shell::stampanteCassa(), "ACQUA", 350);
    EXPECT_EQ(esito.causa, printing::Causa::PortaNonDisponibile);
    EXPECT_TRUE(esito.messaggio.contains("nessuna-porta")) << esito.messaggio.toStdString();
    EXPECT_TRUE(printer.ricevuti().isEmpty());
}

} // namespace
