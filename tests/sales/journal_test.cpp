// movim on the real screen and database: the exact row of each kind of line,
// the receipt state it opens, a line refused for want of a description, the
// article discount keys after each line; and which lines reach the display.

#include "printing/customer_display.h"
#include "sales/journal.h"
#include "sales_fixture.h"
#include "support/log_reader.h"
#include "support/modal_helper.h"
#include "support/test_printer.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

class Movim : public SalesTest {};

// One case of the row test: the line handed to movim and the columns that change from case to
// case. Voce carries the price in cents while the row holds it with decimals, so 125 goes in and
// 1.25 is expected.
struct Atteso {
    const char* caso;
    Voce voce;
    // In discount mode the row takes the whole amount as its price and 0 as its quantity: -150
    // cents times 2 is stored as prezzo -3, quantita 0, totrig -3.
    bool modoSconto;
    const char* tessera; // attached to the receipt; "" none
    // totrig is price times quantity rounded to the cent: 1.5 x 0.333 = 0.4995 becomes 0.5, and
    // 0.05 x 0.5 = 0.025 becomes 0.03.
    double prezzo, quantita, totrig;
    const char* eanrig; // as stored, 13 characters
    // A single blank, neither empty nor null, when the department has no name to give, as with
    // codes 0 and 99.
    const char* desrep;
};

TEST_F(Movim, WritesTheRowOfEachKindOfLine) {
    const Atteso casi[] = {
        {"article 2 x 1,25",
         {records::TipoRecord::rigaArticolo, "8001234000011", "ACQUA", 125, 2, 1},
         false,
         "",
         1.25,
         2,
         2.5,
         "8001234000011",
         "BAR"},
        {"offer line in discount mode, 2 x -1,50",
         {records::TipoRecord::rigaArticolo, "8001234000127", "BIRRA PRENDI 3", -150, 2, 4},
         true,
         "",
         -3,
         0,
         -3,
         "8001234000127",
         "BEVANDE"},
        {"department line: its number left-aligned",
         {records::TipoRecord::rigaReparto, "3", "ALIMENTARI", 420, 1, 3},
         false,
         "",
         4.2,
         1,
         4.2,
         "3            ",
         "ALIMENTARI"},
        {"tender line, department 0",
         {records::TipoRecord::rigaContanti, "CONTANTI", "== CONTANTI ==", 1000, 1, 0},
         false,
         "",
         10,
         1,
         10,
         "CONTANTI     ",
         " "},
        {"a department that does not exist",
         {records::TipoRecord::rigaArticolo, "8001234000011", "ACQUA", 100, 1, 99},
         false,
         "",
         1,
         1,
         1,
         "8001234000011",
         " "},
        {"a fractional quantity: the amount to the cent",
         {records::TipoRecord::rigaArticolo, "2000010000005", "PROSCIUTTO", 150, 0.333, 5},
         false,
         "",
         1.5,
         0.333,
         0.5,
         "2000010000005",
         "GASTRONOMIA"},
        {"half a cent goes away from zero",
         {records::TipoRecord::rigaArticolo, "8001234000011", "MEZZO", 5, 0.5, 1},
         false,
         "",
         0.05,
         0.5,
         0.03,
         "8001234000011",
         "BAR"},
        {"the card of the receipt",
         {records::TipoRecord::rigaArticolo, "8001234000011", "ACQUA", 100, 1, 1},
         false,
         "0401000000012",
         1,
         1,
         1,
         "8001234000011",
         "BAR"},
    };
    ven02c& s = apri();
    int bns = 0;
    for (const Atteso& c : casi) {
        SCOPED_TRACE(c.caso);
        // Set for every case, the empty ones included, because the card belongs to the receipt and
        // would otherwise carry over to the next line. It is put straight into inCorso;
        // associaTessera would also write it on the lines already in the journal.
        s.inCorso.tesseraScontrino = QString::fromLatin1(c.tessera);
        scrivi(s, c.voce, c.modoSconto);
        ++bns;
        const auto righe = leggiRighe(*database(), "bns = ?", {bns});
        ASSERT_EQ(righe.size(), 1u);
        const Riga& r = righe[0];
        EXPECT_EQ(r.at("bannoc").intero(), 2026);
        EXPECT_EQ(r.at("bnumer").intero(), 1);
        EXPECT_EQ(r.at("progressivo").intero(), 1);
        EXPECT_EQ(r.at("bdator").testo(), "2026-03-14");
        EXPECT_EQ(r.at("bora").testo(), "10:30:00");
        EXPECT_DOUBLE_EQ(r.at("prezzo").reale(), c.prezzo);
        EXPECT_DOUBLE_EQ(r.at("quantita").reale(), c.quantita);
        EXPECT_DOUBLE_EQ(r.at("totrig").reale(), c.totrig);
        EXPECT_EQ(r.at("codutente").intero(), 1);
        EXPECT_EQ(r.at("tiporecord").intero(), c.voce.tipo);
        EXPECT_EQ(r.at("sconto").intero(), 0);
        EXPECT_EQ(r.at("descrizione").testo(), c.voce.descrizione);
        // desoff is stored as empty text and codofferta as null; SQL keeps the two apart, so a
        // query that looks for one does not find the other.
        EXPECT_EQ(r.at("desoff"), db::Valore(""));
        EXPECT_TRUE(r.at("codofferta").isNull());
        EXPECT_EQ(r.at("codrep").intero(), c.voce.codrep);
        EXPECT_EQ(r.at("desrep").testo(), c.desrep);
        EXPECT_EQ(r.at("eanrig").testo(), c.eanrig);
        EXPECT_EQ(r.at("operatore").intero(), 2);
        if (*c.tessera) {
            EXPECT_EQ(r.at("tessera").testo(), c.tessera);
        } else {
            EXPECT_TRUE(r.at("tessera").isNull());
        }
        // P marks the line as pending, which is what lets calcolaNumero resume the receipt; a null
        // bflag2 means that it is not suspended.
        EXPECT_EQ(r.at("bflag3").testo(), "P");
        EXPECT_TRUE(r.at("bflag1").isNull());
        EXPECT_TRUE(r.at("bflag2").isNull());
        EXPECT_TRUE(r.at("numcassa").isNull());
        EXPECT_EQ(records::ScontrinoCorrente.bns, bns);
        EXPECT_EQ(s.ultimaRigaVisibile, bns);
    }
}

// The state of the receipt is kept twice, in ScontrinoCorrente and in the utenti table, so both
// are read before and after the first line: C when nothing is rung up, A once a line is in.
TEST_F(Movim, TheFirstLineOpensTheReceiptAndMovimLeavesRigaCorrenteAlone) {
    ven02c& s = apri();
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    EXPECT_EQ(database()->valore("SELECT statoscontrino FROM utenti").testo(), "C");
    s.rw->setText(QStringLiteral("7,50")); // the change of the receipt before
    scrivi(s, articolo(1));
    // An empty receipt already stands at 1, so the first line takes that number instead of moving
    // the counter to 2.
    EXPECT_EQ(records::ScontrinoCorrente.bns, 1);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    EXPECT_EQ(records::ScontrinoCorrente.ultimoScontrino, records::ScontrinoCorrente.bnumer);
    EXPECT_EQ(database()->valore("SELECT statoscontrino FROM utenti").testo(), "A");
    EXPECT_TRUE(s.rw->text().isEmpty());
    // RigaCorrente still describes the line after movim has returned, with its price in cents: 100
    // here, where the row holds 1.
    EXPECT_EQ(records::RigaCorrente.descrizioneRiga, "RIGA 1");
    EXPECT_EQ(records::RigaCorrente.prezzoRiga, 100);
    EXPECT_EQ(records::RigaCorrente.eanrig, "8001234000011");
}

TEST_F(Movim, ALineWithoutDescriptionIsRefusedAndWritesNothing) {
    ven02c& s = apri();
    // A line that is accepted comes first: it turns the discount keys on and leaves the counters
    // at 1, so the checks below show that the refusal turns the keys off and moves no counter.
    scrivi(s, articolo(1));
    // The helper and its answer must be ready before scrivi, because the message is modal and the
    // call does not return until OK is pressed.
    ModalHelper dialoghi;
    dialoghi.press("OK");
    scrivi(s, {records::TipoRecord::rigaArticolo, "8001234000011", "", 100, 1, 1});
    ASSERT_EQ(dialoghi.seen().size(), 1);
    EXPECT_EQ(dialoghi.seen()[0].texts, QStringList{"ATTENZIONE!!! Articolo inesistente..."});
    EXPECT_EQ(leggiRighe(*database()).size(), 1u);
    EXPECT_EQ(records::ScontrinoCorrente.bns, 1);
    EXPECT_EQ(s.ultimaRigaVisibile, 1);
    EXPECT_FALSE(s.rigaScontabile);
    EXPECT_FALSE(s.scontoPerc1->isEnabled());
    EXPECT_FALSE(s.scontoVal1->isEnabled());
}

// The rule that the cases trace: an article or department line, outside discount mode, with a
// price above 0 and a quantity that is not 0.
TEST_F(Movim, OnlyASaleLineAtAPositivePriceTakesAnArticleDiscount) {
    struct Caso {
        const char* caso;
        Voce voce;
        bool modoSconto;
        bool scontabile;
    } casi[] = {
        {"article",
         {records::TipoRecord::rigaArticolo, "8001234000011", "ACQUA", 100, 1, 1},
         false,
         true},
        {"department", {records::TipoRecord::rigaReparto, "1", "BAR", 250, 2, 1}, false, true},
        {"price 0",
         {records::TipoRecord::rigaArticolo, "8001234000011", "ACQUA", 0, 1, 1},
         false,
         false},
        {"negative price",
         {records::TipoRecord::rigaAcconto, "9000000000100", "BUONO", -1000, 1, 1},
         false,
         false},
        {"negative article",
         {records::TipoRecord::rigaArticolo, "8001234000011", "RESO", -100, 1, 1},
         false,
         false},
        {"offer line",
         {records::TipoRecord::rigaArticolo, "8001234000127", "BIRRA", -150, 1, 4},
         true,
         false},
        {"quantity 0",
         {records::TipoRecord::rigaArticolo, "8001234000011", "ACQUA", 100, 0, 1},
         false,
         false},
        {"tender",
         {records::TipoRecord::rigaContanti, "CONTANTI", "== CONTANTI ==", 500, 1, 0},
         false,
         false},
    };
    ven02c& s = apri();
    EXPECT_FALSE(s.scontoPerc1->isEnabled()) << "disabled at load, although the rules hold";
    EXPECT_FALSE(s.scontoVal1->isEnabled());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        // Switched on again before each line, because a discountable line switches
        // scontoPercArticoloAttivo off; without this the later cases, which expect it still on,
        // would start with it off.
        s.scontoPercArticoloAttivo = s.scontoValArticoloAttivo = true;
        scrivi(s, c.voce, c.modoSconto);
        EXPECT_EQ(s.rigaScontabile, c.scontabile);
        EXPECT_EQ(s.scontoPerc1->isEnabled(), c.scontabile);
        EXPECT_EQ(s.scontoVal1->isEnabled(), c.scontabile);
        // With the modes on, a discountable line leaves the keys enabled and released, while any
        // other leaves them disabled and shown pressed.
        EXPECT_EQ(s.scontoPerc1->isLatched(), !c.scontabile);
        EXPECT_EQ(s.scontoVal1->isLatched(), !c.scontabile);
        EXPECT_EQ(s.scontoPercArticoloAttivo, !c.scontabile);
    }
}

// The order is the point: the department goes into reparti after apri, and movim works from the
// names the screen already has. The row gets the same blank as for a code that does not exist.
TEST_F(Movim, ADepartmentAddedAfterTheScreenOpenedHasNoName) {
    ven02c& s = apri();
    database()->exec("INSERT INTO reparti (reparto, descrizione, prezzo) VALUES (7, 'NUOVO', 0)");
    scrivi(s, {records::TipoRecord::rigaReparto, "7", "NUOVO", 100, 1, 7});
    EXPECT_EQ(leggiRighe(*database())[0].at("desrep").testo(), " ");
}

TEST_F(Movim, ALineTheDatabaseRefusesIsToldAndWritesNeitherLineNorState) {
    ven02c& s = apri();
    // RAISE(ABORT) undoes the INSERT and hands the error to the program. The trigger is on
    // movimenti only and does not stop a change of state in utenti, so keeping that at C is up to
    // the sales code.
    database()->exec("CREATE TRIGGER rifiuta BEFORE INSERT ON movimenti"
                     " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END");
    ModalHelper dialoghi;
    dialoghi.press("OK");
    EXPECT_FALSE(forms::proteggi(&s, [&] { scrivi(s, articolo(1)); }));
    ASSERT_EQ(dialoghi.seen().size(), 1);
    EXPECT_TRUE(dialoghi.seen()[0].texts.value(0).startsWith(
        "ATTENZIONE!!! Errore nell'archivio: l'archivio ha rifiutato il dato"));
    EXPECT_TRUE(testoRegistro().contains("disco pieno")) << "the database's words are logged";
    EXPECT_TRUE(leggiRighe(*database()).empty());
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    // The counter still offers number 1, so the line can be tried again without leaving a gap.
    EXPECT_EQ(records::ScontrinoCorrente.bns, 1);
    EXPECT_EQ(database()->valore("SELECT statoscontrino FROM utenti").testo(), "C")
        << "the open state goes with the line";
    database()->exec("DROP TRIGGER rifiuta");
    scrivi(s, articolo(1));
    EXPECT_EQ(leggiRighe(*database()).size(), 1u);
}

TEST_F(Movim, TheSerialPrinterShowsEachLineButTheEqualsOnesOnTheDisplay) {
    TestPrinter stampante;
    ASSERT_TRUE(stampante.pronta()) << stampante.errore().toStdString();
    stampante.installaComePorta(2);
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    records::ImpostazioniCassa.portaStampante = 2;
    ven02c& s = apri();
    scrivi(s,
           {records::TipoRecord::rigaArticolo, "8001234000011", "ACQUA \"NATURALE\"", 125, 2, 1});
    scrivi(s, {records::TipoRecord::rigaArticolo, "8001234000127", "BIRRA 3X2", -150, 2, 4}, true);
    scrivi(s, {records::TipoRecord::rigaTotale, "TOTALE", "  == TOTALE ==", 100, 1, 0});
    // The expected bytes are built with the program's own comandiDisplayXONXOFFc, so the test
    // checks which lines are sent, in which order and with which amount, not the commands
    // themselves. The amounts are in cents: 125 x 2 = 250 and -150 x 2 = -300.
    QByteArray attesi;
    for (const auto& [testo, centesimi] : {std::pair{QStringLiteral("ACQUA \"NATURALE\""), 250},
                                           {QStringLiteral("BIRRA 3X2"), -300}})
        for (const QByteArray& comando : printing::comandiDisplayXONXOFFc(testo, centesimi, 20))
            attesi += comando;
    ASSERT_TRUE(stampante.attendiByte(attesi.size()));
    EXPECT_EQ(stampante.ricevuti(), attesi) << "the line's amount; nothing for the total line";
}

// Blanks in front are skipped, and one equals sign is not enough to hide a line: a lone = is
// shown, and so is TOTALE ==, where the signs come at the end.
TEST(Display, OnlyTheSerialAndAxonPrintersShowLinesThatDoNotBeginWithEquals) {
    const struct {
        const char* descrizione;
        const char* tipoporta;
        bool mostrata;
    } casi[] = {
        {"ACQUA", "1", true},         {"ACQUA", "3", true},
        {"ACQUA", "2", false},        {"ACQUA", "4", false},
        {"== TOTALE ==", "1", false}, {"   == CONTANTI ==", "3", false},
        {"TOTALE ==", "1", true},     {"=", "1", true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(sales::perIlDisplay(QString::fromLatin1(c.descrizione),
                                      records::tipoPortaDaCampo(QString::fromLatin1(c.tipoporta))),
                  c.mostrata)
            << c.descrizione << " on type " << c.tipoporta;
}

} // namespace
} // namespace orvella::test
