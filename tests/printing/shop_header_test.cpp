// The shop header of the non-fiscal documents, byte for byte on every width,
// and the centring it shares with the reports and the reprint.

#include "document_fixtures.h"
#include "printing/printed_layout.h"
#include "printing/shop_header.h"
#include "support/printer_stream.h"

#include <gtest/gtest.h>

using namespace orvella;
using namespace orvella::test;
using printing::DatiAzienda;
using printing::intestazioneXONXOFFc;

namespace {

using Comandi = QList<QByteArray>;

// The pad is half of the free columns, (width - length) / 2, and an exact half goes to the even
// neighbour: 9 on 32 leaves 23, so 11.5 becomes 12, while 11 on 32 leaves 21, so 10.5 becomes 10.
// Always cutting or always rounding up would fail some of these rows.
TEST(Intestazione, LaCentraturaMandaLaMetaAlPari) {
    struct Caso {
        int lunghezza;
        int larghezza;
        int spazi;
    };
    // Wherever the text is shorter than the width the remainder is odd, so the row lands on an
    // exact half. The others hold the floor: 40 on 32, or any text on a zero or negative width,
    // gives 0 and never a negative pad.
    const Caso casi[] = {
        {9, 32, 12}, {11, 32, 10}, {0, 27, 14}, {11, 27, 8}, {29, 32, 2}, {27, 32, 2},
        {25, 32, 4}, {31, 32, 0},  {40, 32, 0}, {5, 32, 14}, {7, 32, 12}, {6, 27, 10},
        {3, 0, 0},   {0, 0, 0},    {3, -5, 0},  {0, 1, 0},   {0, 3, 2},   {0, 5, 2},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(printing::spaziCentratura(QString(c.lunghezza, u'x'), c.larghezza), c.spazi)
            << c.lunghezza << " on " << c.larghezza;
    }
}

// The four lines above the VAT number are centred with the half-to-even pad. On 24 columns "BAR
// ROSSI" has 15 free, 7.5, and gets 8, while "MILANO (MI)" has 13 free, 6.5, and gets 6.
TEST(Intestazione, LeSetteRigheSuOgniLarghezza) {
    struct Caso {
        int larghezza;
        Comandi righe;
    };
    // The VAT line keeps four fixed blanks on every width: they equal its centring on 32 (23
    // characters, 4.5 to 4), but on 40 centring would give 8. "EURO" ends at the right edge, so
    // its pad is the width less 4.
    const Caso casi[] = {
        {32,
         {linea(sp(12) + "BAR ROSSI"), linea(sp(11) + "VIA ROMA 1"),
          linea(sp(8) + "TEL. 0612 345678"), linea(sp(10) + "MILANO (MI)"),
          linea("    PARTITA IVA 01234567890"), "@", linea(sp(28) + "EURO")}},
        {40,
         {linea(sp(16) + "BAR ROSSI"), linea(sp(15) + "VIA ROMA 1"),
          linea(sp(12) + "TEL. 0612 345678"), linea(sp(14) + "MILANO (MI)"),
          linea("    PARTITA IVA 01234567890"), "@", linea(sp(36) + "EURO")}},
        {24,
         {linea(sp(8) + "BAR ROSSI"), linea(sp(7) + "VIA ROMA 1"),
          linea(sp(4) + "TEL. 0612 345678"), linea(sp(6) + "MILANO (MI)"),
          linea("    PARTITA IVA 01234567890"), "@", linea(sp(20) + "EURO")}},
        // Narrower than the texts: printed whole, without pad.
        {9,
         {linea("BAR ROSSI"), linea("VIA ROMA 1"), linea("TEL. 0612 345678"), linea("MILANO (MI)"),
          linea("    PARTITA IVA 01234567890"), "@", linea(sp(5) + "EURO")}},
        {4,
         {linea("BAR ROSSI"), linea("VIA ROMA 1"), linea("TEL. 0612 345678"), linea("MILANO (MI)"),
          linea("    PARTITA IVA 01234567890"), "@", linea("EURO")}},
        // No line width: every line unpadded, "EURO" alone.
        {0,
         {linea("BAR ROSSI"), linea("VIA ROMA 1"), linea("TEL. 0612 345678"), linea("MILANO (MI)"),
          linea("    PARTITA IVA 01234567890"), "@", linea("EURO")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.larghezza);
        EXPECT_EQ(elenco(intestazioneXONXOFFc(barRossi(), c.larghezza)), elenco(c.righe));
    }
}

// Each case changes the sample record and compares one line on 32 columns; the other six lines are
// only counted.
TEST(Intestazione, ICampiComeSonoScritti) {
    struct Caso {
        const char* nome;
        DatiAzienda azienda;
        int riga; // 0 to 6
        QByteArray attesa;
    };
    // Every call edits a fresh copy, so no change leaks from one case into the next.
    auto con = [](auto modifica) {
        DatiAzienda a = barRossi();
        modifica(a);
        return a;
    };
    // The pad is worked out on the text as printed, after trimming and dropping control
    // characters. The name with a tab and a line end is 12 characters as stored, which would give
    // 10 blanks; the 9 printed ones give 12.
    const Caso casi[] = {
        {"a name of 11 characters", con([](DatiAzienda& a) { a.dscutente = "BAR BIANCHI"; }), 0,
         linea(sp(10) + "BAR BIANCHI")},
        {"a name longer than the width, whole",
         con([](DatiAzienda& a) { a.dscutente = "BAR PASTICCERIA GELATERIA DEL CORSO"; }), 0,
         linea("BAR PASTICCERIA GELATERIA DEL CORSO")},
        {"the name trimmed before it is centred",
         con([](DatiAzienda& a) { a.dscutente = "   BAR ROSSI    "; }), 0,
         linea(sp(12) + "BAR ROSSI")},
        {"an empty name: 16 blanks", con([](DatiAzienda& a) { a.dscutente = ""; }), 0,
         linea(sp(16))},
        {"an empty telephone", con([](DatiAzienda& a) { a.telefono1 = ""; }), 2,
         linea(sp(14) + "TEL. ")},
        {"a town without province: empty brackets", con([](DatiAzienda& a) { a.pr = ""; }), 3,
         linea(sp(10) + "MILANO ()")},
        {"a longer province, whole", con([](DatiAzienda& a) { a.pr = " MIL "; }), 3,
         linea(sp(10) + "MILANO (MIL)")},
        {"a double quote is a blank, the line keeps its length",
         con([](DatiAzienda& a) { a.indirizzo = "VIA \"ROMA\" 1"; }), 1,
         linea(sp(10) + "VIA  ROMA  1")},
        {"the VAT number as stored, trailing blanks included",
         con([](DatiAzienda& a) { a.piva = "0123456789  "; }), 4,
         linea("    PARTITA IVA 0123456789  ")},
        {"an empty VAT number", con([](DatiAzienda& a) { a.piva = ""; }), 4,
         linea("    PARTITA IVA ")},
        {"a control character is not printed and not counted",
         con([](DatiAzienda& a) { a.dscutente = "BAR\t ROSSI\r\n"; }), 0,
         linea(sp(12) + "BAR ROSSI")},
        {"Windows-1252", con([](DatiAzienda& a) {
             // The accented letter is one byte on the wire and one column in the pad: "CANTÙ (CO)"
             // counts 10 and gets 11 blanks. Counted as UTF-8 bytes it would be 11 and get 10.
             a.localita = "CANTÙ";
             a.pr = "CO";
         }),
         3, linea(sp(11) + "CANT\xD9 (CO)")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Comandi righe = intestazioneXONXOFFc(c.azienda, 32);
        // The count must stop the test before the index below, which would otherwise read past the
        // end of a shorter list.
        ASSERT_EQ(righe.size(), 7);
        EXPECT_EQ(righe[c.riga], c.attesa);
    }
}

TEST(Intestazione, SenzaLaRigaDellAzienda) {
    // The 12 blanks are those of 8 dashes centred on 32, and they stay 12 on 40 and on 0 as well.
    // Without a company record, "EURO" is the one line that follows the width.
    const QByteArray mancante = linea(sp(12) + "--------");
    for (const int larghezza : {32, 40, 0}) {
        SCOPED_TRACE(larghezza);
        // The floor at 0 is for width 0, where the pad would be -4; on 40 it is 36.
        EXPECT_EQ(
            elenco(intestazioneXONXOFFc(std::nullopt, larghezza)),
            elenco({mancante, mancante, mancante, mancante, linea("    PARTITA IVA -----------"),
                    "@", linea(sp(std::max(larghezza - 4, 0)) + "EURO")}));
    }
}

TEST(Intestazione, TestiOstiliNonCambianoLeSetteRighe) {
    // The header opens a non-fiscal document: whatever the company record
    // holds, the printer gets seven text lines inside it, nothing else.
    for (const int larghezza : {32, 0}) {
        SCOPED_TRACE(larghezza);
        const Comandi righe = intestazioneXONXOFFc(aziendaOstile(), larghezza);
        ASSERT_EQ(righe.size(), 7);
        // The header returns its lines without the commands that open and close the document, so
        // they are put around it here before the whole is checked.
        unNonFiscale(Comandi{"j"} + righe + Comandi{"J"}, 7);
    }
}

} // namespace
