// The department takings and operator counters reports of both printer
// types, byte for byte.

#include "document_fixtures.h"
#include "printing/register_reports.h"
#include "support/printer_stream.h"

#include <gtest/gtest.h>

using namespace orvella;
using namespace orvella::test;
using printing::RigaOperatore;
using printing::RigaReparto;

namespace {

using Comandi = QList<QByteArray>;

// "j" and the header's lines 1 to 6 on 32 columns, then the title and "@".
Comandi inizio(const QByteArray& titolo) {
    // Both reports share this opening, and the tests below count on its length: "j", six header
    // lines, the title and "@" make nine commands, so the first department or operator starts at
    // index 9. The header is asked for 32 columns and cut to six because the reports do not print
    // the rest of it.
    return Comandi{"j"} + printing::intestazioneXONXOFFc(barRossi(), 32).mid(0, 6) +
           Comandi{linea(titolo), "@"};
}

printing::ReportReparti reparti(std::vector<RigaReparto> righe) {
    return {barRossi(), std::move(righe)};
}

printing::ReportOperatori operatori(std::vector<RigaOperatore> righe) {
    return {barRossi(), std::move(righe)};
}

// Chosen so that each value changes on its way to paper: the blanks around the name are trimmed,
// 123450 cents print as 1.234,50, and the quantity 2.5 rounds to 3.
const RigaReparto bevande{3, QStringLiteral("  BEVANDE  "), QStringLiteral("22"), 123450, 2.5};

TEST(ReportReparti, UnRepartoDiOgniTipo) {
    const Comandi seriale =
        inizio("    STAMPA TOTALI REGISTRI") + Comandi{linea("BEVANDE"),
                                                       linea("Cod.Rep.: 3 - IVA: 22"),
                                                       linea("Tot.Incasso: 1.234,50"),
                                                       linea("Tot.Quantit\xE0: 3"),
                                                       "@",
                                                       "J"};
    // Nine opening commands, four text lines, "@" and "J". This checks the expected list itself,
    // since the next test relies on the same count. The accented letter in it is the single byte
    // E0, not a two-byte UTF-8 sequence.
    EXPECT_EQ(seriale.size(), 15);
    EXPECT_EQ(elenco(printing::documentoRepartiXONXOFFc(reparti({bevande}))), elenco(seriale));
    EXPECT_EQ(elenco(printing::documentoRepartiAXON(reparti({bevande}))),
              elenco({"7/1/1/    STAMPA TOTALI REGISTRI", "w/1/1/", "7/1/1/BEVANDE",
                      "7/1/1/Cod.Rep.: 3 - IVA: 22", "7/1/1/Tot.Incasso: 1.234,50",
                      "7/1/1/Tot.Quantit\xE0: 3", "w/1/1/", "m/"}));
}

TEST(ReportReparti, IValoriDiOgniReparto) {
    struct Caso {
        const char* nome;
        RigaReparto reparto;
        QList<QByteArray> righe; // the texts of the department's four lines
    };
    // Names are cut to 32 characters. Quantities print as whole numbers with a point between
    // thousands, so 1234.4 becomes 1.234 and -3.5 becomes -4, while 99 cents become 0,99. An
    // absent value leaves its label with nothing after it, unlike a zero, which prints 0,00 or 0.
    const Caso casi[] = {
        {"nothing taken",
         {1, "PANE", "04", 0, 0},
         {"PANE", "Cod.Rep.: 1 - IVA: 04", "Tot.Incasso: 0,00", "Tot.Quantit\xE0: 0"}},
        {"a name of 40 characters prints 32",
         {12, "GELATERIA ARTIGIANALE E SEMIFREDDI VARI!", "10", 99, 1234.4},
         {"GELATERIA ARTIGIANALE E SEMIFRED", "Cod.Rep.: 12 - IVA: 10", "Tot.Incasso: 0,99",
          "Tot.Quantit\xE0: 1.234"}},
        {"values without content print their labels",
         {7, "", "", std::nullopt, std::nullopt},
         {"", "Cod.Rep.: 7 - IVA: ", "Tot.Incasso: ", "Tot.Quantit\xE0: "}},
        {"a quantity rounds half away from zero",
         {2, "FRUTTA", "04", -150, -3.5},
         {"FRUTTA", "Cod.Rep.: 2 - IVA: 04", "Tot.Incasso: -1,50", "Tot.Quantit\xE0: -4"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Comandi seriale = printing::documentoRepartiXONXOFFc(reparti({c.reparto}));
        ASSERT_EQ(seriale.size(), 15);
        const QList<QByteArray> axon = righe(printing::documentoRepartiAXON(reparti({c.reparto})));
        ASSERT_EQ(axon.size(), 8);
        // The serial texts start after the nine opening commands, the command file's after two
        // records, the title and the separator. The same four texts are expected from both, so
        // trimming, cutting and rounding must agree.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(seriale[9 + i], linea(c.righe[i]));
            EXPECT_EQ(axon[2 + i], "7/1/1/" + c.righe[i]);
        }
    }
}

TEST(ReportReparti, PiuRepartiNellOrdineDato) {
    const RigaReparto pane{1, "PANE", "04", 1000, 10};
    const Comandi seriale = printing::documentoRepartiXONXOFFc(reparti({pane, bevande}));
    // Each department adds five commands, its four lines and an "@", so the second name is at 9 +
    // 5 = 14 and the "@" that ends the first department at 13.
    ASSERT_EQ(seriale.size(), 9 + 5 + 5 + 1);
    EXPECT_EQ(seriale[9], linea("PANE"));
    EXPECT_EQ(seriale[14], linea("BEVANDE"));
    EXPECT_EQ(seriale[13], "@");
    EXPECT_EQ(righe(printing::documentoRepartiAXON(reparti({pane, bevande}))).size(),
              2 + 5 + 5 + 1);
    // No department: the frame alone (the screen does not print it).
    EXPECT_EQ(elenco(printing::documentoRepartiXONXOFFc(reparti({}))),
              elenco(inizio("    STAMPA TOTALI REGISTRI") + Comandi{"J"}));
}

TEST(ReportOperatori, UnOperatoreDiOgniTipo) {
    // Zero counters are real values and print as 0,00 or 0; the absent ones are covered by the
    // next test.
    const RigaOperatore anna{1, QStringLiteral("ANNA"), 0, 0, 0};
    const Comandi seriale =
        inizio("   STAMPA MOVIMENTI OPERATORI") + Comandi{linea("ANNA"),
                                                          linea("Cod.Operatore: 1"),
                                                          linea("Tot.Incasso: 0,00"),
                                                          linea("Tot.Scontrini: 0"),
                                                          linea("Tot.Scontr.Annull.: 0"),
                                                          "@",
                                                          "J"};
    // One more than for a department, because an operator has five text lines: 9 + 5 + "@" + "J".
    EXPECT_EQ(seriale.size(), 16);
    EXPECT_EQ(elenco(printing::documentoOperatoriXONXOFFc(operatori({anna}))), elenco(seriale));
    // The code line of the command file ends with a blank.
    EXPECT_EQ(elenco(printing::documentoOperatoriAXON(operatori({anna}))),
              elenco({"7/1/1/   STAMPA MOVIMENTI OPERATORI", "w/1/1/", "7/1/1/ANNA",
                      "7/1/1/Cod.Operatore: 1 ", "7/1/1/Tot.Incasso: 0,00",
                      "7/1/1/Tot.Scontrini: 0", "7/1/1/Tot.Scontr.Annull.: 0", "w/1/1/", "m/"}));
}

TEST(ReportOperatori, IContatoriDiOgniOperatore) {
    struct Caso {
        const char* nome;
        RigaOperatore operatore;
        QList<QByteArray> seriale; // the texts of the operator's five lines
    };
    // The cut leaves 32 of the 35 characters, as for department names. Receipt counts get a point
    // between thousands too, so 1234 prints as 1.234.
    const Caso casi[] = {
        {"a name of 35 characters prints 32",
         {12, "MARIA ANTONIETTA DE ROSSI BIANCHINI", 12345678, 1234, 5},
         {"MARIA ANTONIETTA DE ROSSI BIANCH", "Cod.Operatore: 12", "Tot.Incasso: 123.456,78",
          "Tot.Scontrini: 1.234", "Tot.Scontr.Annull.: 5"}},
        {"counters without content print their labels",
         {2, "  LUCA ", std::nullopt, std::nullopt, std::nullopt},
         {"LUCA", "Cod.Operatore: 2", "Tot.Incasso: ", "Tot.Scontrini: ", "Tot.Scontr.Annull.: "}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Comandi seriale = printing::documentoOperatoriXONXOFFc(operatori({c.operatore}));
        ASSERT_EQ(seriale.size(), 16);
        const QList<QByteArray> axon =
            righe(printing::documentoOperatoriAXON(operatori({c.operatore})));
        ASSERT_EQ(axon.size(), 9);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(seriale[9 + i], linea(c.seriale[i]));
            // Only the second text, the operator code, carries an extra blank in the command file,
            // so the shared list holds it without one and the blank is added here.
            EXPECT_EQ(axon[2 + i], "7/1/1/" + c.seriale[i] + (i == 1 ? " " : ""));
        }
    }
}

TEST(Report, LeVirgoletteSonoUnoSpazioSoloSullaSeriale) {
    const RigaReparto virgolette{5, "VINI \"DOC\"", "22", 0, 0};
    // Serial texts stand between double quotes, so a quote inside one would end it early. Each
    // becomes a blank after the trim, which is why the last one survives as a trailing blank. The
    // command file separates its fields with slashes and keeps the quotes.
    EXPECT_EQ(printing::documentoRepartiXONXOFFc(reparti({virgolette}))[9], linea("VINI  DOC "));
    EXPECT_EQ(righe(printing::documentoRepartiAXON(reparti({virgolette})))[2],
              "7/1/1/VINI \"DOC\"");
    const RigaOperatore nome{3, "GIO' \"IL BARISTA\"", 0, 0, 0};
    EXPECT_EQ(printing::documentoOperatoriXONXOFFc(operatori({nome}))[9],
              linea("GIO'  IL BARISTA "));
    EXPECT_EQ(righe(printing::documentoOperatoriAXON(operatori({nome})))[2],
              "7/1/1/GIO' \"IL BARISTA\"");
}

TEST(Report, TestiOstiliNonCambianoIlDocumento) {
    // The difficult texts fill the company data and every name, while codes and amounts stay
    // ordinary, so any change in the document's structure can come only from the texts.
    const printing::ReportReparti repartiOstili{
        aziendaOstile(), {{1, ostile(), ostile(), 100, 1}, {2, ostile(), ostile(), 200, 2}}};
    const printing::ReportOperatori operatoriOstili{aziendaOstile(), {{1, ostile(), 100, 1, 0}}};
    struct Caso {
        const char* nome;
        QList<QByteArray> seriale;
        qsizetype righe; // printed lines of the non-fiscal document
        QList<printing::axon::Record> axon;
        QList<printing::axon::Record> pulito;
    };
    // The line count leaves out the enclosing "j" and "J": six header lines, title and "@", then
    // five for each of two departments, 18 in all, or six for one operator, 14 in all. The plain
    // report used for comparison must have the same number of rows, or its records could not
    // correspond.
    const Caso casi[] = {
        {"departments", printing::documentoRepartiXONXOFFc(repartiOstili), 6 + 2 + 2 * 5,
         printing::documentoRepartiAXON(repartiOstili),
         printing::documentoRepartiAXON(reparti({{1, "A", "B", 100, 1}, {2, "A", "B", 200, 2}}))},
        {"operators", printing::documentoOperatoriXONXOFFc(operatoriOstili), 6 + 2 + 6,
         printing::documentoOperatoriAXON(operatoriOstili),
         printing::documentoOperatoriAXON(operatori({{1, "A", 100, 1, 0}}))},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The serial document is checked against its expected line count, the command file against
        // the records of the plain report.
        unNonFiscale(c.seriale, c.righe);
        stessiRecord(c.axon, c.pulito);
    }
}

} // namespace
