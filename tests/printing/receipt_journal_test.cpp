// The receipt read back from a real journal (an SQLite file of a demo
// installation) and printed by the closing's one call on every printer type.

#include "core/db/database.h"
#include "core/records/records.h"
#include "printing/axon/axon_file.h"
#include "printing/receipt_journal.h"
#include "printing/serial/receipt_serial.h"
#include "shell/till.h"
#include "support/log_reader.h"
#include "support/printer_stream.h"
#include "support/temp_installation.h"
#include "support/test_printer.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace orvella;

namespace {

// Writes a small receipt into the journal table of a temporary installation, reads it back and
// prints it, so that database, snapshot and printer output are checked together. SetUp points the
// global till records at the installation and opens its database; riga inserts single lines and
// scontrino41 a whole receipt. The tests then either call leggiScontrino and inspect the snapshot,
// or choose a printer type in the global settings and call stampaScontrinoDaGiornale. Those
// records outlive a single test, so they are cleared before and after each one.
class GiornaleScontrino : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT here ends SetUp at once, so no path or database is taken from an installation
        // that could not be built. The reset has to come before the assignments below, which it
        // would otherwise undo.
        ASSERT_TRUE(installazione.valida()) << installazione.errore().toStdString();
        records::azzeraRecord();
        records::PercorsiCassa.dirCassa = installazione.dirCassa();
        records::PercorsiCassa.fileAxon = installazione.dirCassa() + "axon/scontrino.tx";
        records::ImpostazioniCassa.nrcassa = 3;
        records::ImpostazioniCassa.largScontrino = 32;
        records::OperatoreCorrente.dsccommesso = "CASSIERE";
        db = db::Database::apri(installazione.percorsoDatabase());
    }
    void TearDown() override { records::azzeraRecord(); }

    // One journal line of receipt 41 of 2025, as movim writes it.
    void riga(int bns, int tipo, const char* ean, const char* descrizione, double quantita,
              std::int64_t prezzo, int codrep, const char* tessera = "") {
        // The nine bound values follow the order of the question marks, not of riga's parameters:
        // the fixed year, number, date, time, operator 2 and progressive 7 stand between them. The
        // line amount is rounded half away from zero, so 1.5 x 199 = 298.5 is stored as 299 cents.
        db->exec("INSERT INTO movimenti (bns, bannoc, bnumer, bdator, bora, prezzo, quantita, "
                 "tiporecord, totrig, descrizione, codrep, eanrig, operatore, tessera, "
                 "progressivo, bflag3) VALUES (?, 2025, 41, '2025-03-14', '10:30:00', ?, ?, ?, "
                 "?, ?, ?, ?, 2, ?, 7, 'S')",
                 {bns, db::Valore::daCentesimi(prezzo), float(quantita), tipo,
                  db::Valore::daCentesimi(std::int64_t(std::llround(quantita * prezzo))),
                  descrizione, codrep, QString(ean).leftJustified(13, u' '), tessera});
    }

    void scontrino41(const char* tessera) {
        riga(1, 3, "8000001", "ACQUA NATURALE", 2, 50, 1, tessera);
        riga(2, 3, "8000001", "ACQUA NATURALE", -1, 50, 1, tessera);
        riga(3, 2, "4", "REPARTO 4", 1.5, 199, 4, tessera);
        riga(4, 4, "SCONTO", "SCONTO 10 %", 1, -35, 4, tessera);
        riga(5, 13, "TOTALE", "== TOTALE ==", 1, 314, 0, tessera);
        riga(6, 17, "CONTANTI", "== CONTANTI ==", 1, 500, 0, tessera);
        riga(7, 18, "RESTO", "== RESTO ==", 1, 186, 0, tessera);
    }

    // Declared before db so that it is destroyed after it: the fixture lets go of the database
    // before the temporary installation goes away.
    test::InstallazioneTemporanea installazione{true};
    std::shared_ptr<db::Database> db;
};

TEST_F(GiornaleScontrino, LeRigheIlClienteEQuelloCheIlChiamanteDa) {
    // The card as the lines hold it (13 characters); the customer's is the
    // demo's ROSSI MARIO, who wants the name printed.
    scontrino41("0401000000012");
    const printing::IstantaneaScontrino s = printing::leggiScontrino(
        *db,
        {.bannoc = 2025, .bnumer = 41, .puntiScontrino = 3, .operatore = "CASSIERE", .nrcassa = 3});
    // Stops the test on a wrong line count, since the checks below index into the lines.
    ASSERT_EQ(s.righe.size(), 7u);
    EXPECT_EQ(s.righe[2].quantita, 1.5);
    EXPECT_EQ(s.righe[2].prezzo, 199);
    // 1.5 is exact in the float column, so quantity and amount can be compared without a
    // tolerance.
    EXPECT_EQ(s.righe[2].totrig, 299);
    EXPECT_EQ(s.righe[3].prezzo, -35);
    EXPECT_EQ(s.righe[1].eanrig.trimmed(), "8000001");
    EXPECT_EQ(s.bnumer, 41);
    EXPECT_EQ(s.progressivo, 7);
    EXPECT_EQ(s.quando, QDateTime(QDate(2025, 3, 14), QTime(10, 30)));
    EXPECT_EQ(s.nrcassa, 3);
    // The name comes from the request, padded to 30 characters; the journal lines hold only the
    // operator number 2.
    EXPECT_EQ(s.operatore, QString("CASSIERE").leftJustified(30, u' '));
    EXPECT_EQ(s.tessera, "0401000000012");
    ASSERT_TRUE(s.cliente.has_value());
    EXPECT_EQ(s.cliente->cognome, "ROSSI");
    EXPECT_EQ(s.cliente->puntisal, 150);
    EXPECT_TRUE(s.stampaNomeCliente);

    // A card given by the sales screen wins; an unknown one has no customer.
    const printing::IstantaneaScontrino altro =
        printing::leggiScontrino(*db, {.bannoc = 2025, .bnumer = 41, .tessera = "0401000000036"});
    ASSERT_TRUE(altro.cliente.has_value());
    EXPECT_EQ(altro.cliente->cognome, "VERDI");
    EXPECT_FALSE(altro.stampaNomeCliente);
    EXPECT_FALSE(printing::leggiScontrino(*db, {.bannoc = 2025, .bnumer = 41, .tessera = "9999"})
                     .cliente.has_value());
    // Another year's receipt 41 has no lines.
    EXPECT_TRUE(printing::leggiScontrino(*db, {.bannoc = 2024, .bnumer = 41}).righe.empty());
}

TEST_F(GiornaleScontrino, LaTesseraStampataELaPrimaDelleRighe) {
    // The card as the sales screen reads it back: the first card of any line,
    // not the last one.
    riga(1, 3, "8000001", "ACQUA NATURALE", 1, 50, 1);
    riga(2, 3, "8000001", "ACQUA NATURALE", 1, 50, 1, "0401000000012");
    riga(3, 2, "4", "REPARTO 4", 1, 199, 4, "0401000000036");
    riga(4, 13, "TOTALE", "== TOTALE ==", 1, 299, 0, "0401000000036");
    const printing::IstantaneaScontrino s =
        printing::leggiScontrino(*db, {.bannoc = 2025, .bnumer = 41});
    EXPECT_EQ(s.tessera, "0401000000012");
    ASSERT_TRUE(s.cliente.has_value());
    EXPECT_EQ(s.cliente->cognome, "ROSSI");
}

TEST_F(GiornaleScontrino, LaChiusuraStampaConUnaChiamataSuOgniTipo) {
    scontrino41("");
    test::TestPrinter printer;
    ASSERT_TRUE(printer.pronta());
    // The port number given here and the one in the settings must agree, or the bytes would not
    // reach this test printer.
    printer.installaComePorta(1);
    records::ImpostazioniCassa.portaStampante = 1;
    const printing::RichiestaScontrino richiesta{
        .bannoc = 2025, .bnumer = 41, .operatore = "CASSIERE", .nrcassa = 3};

    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    const printing::Esito seriale =
        printing::stampaScontrinoDaGiornale(*db, shell::stampanteCassa(), richiesta);
    ASSERT_TRUE(seriale.riuscito()) << seriale.messaggio.toStdString();
    // The total and change lines send nothing: the stream goes from the subtotal discount to the
    // comment lines and ends with the tender. With an empty card there is no card block either.
    const QByteArray atteso = "2*\"ACQUA NATURALE\"050H1R"
                              "0M\"ACQUA NATURALE\"050H1R"
                              "1,5*\"REPARTO 4\"199H4R"
                              "=035H4M"
                              "\"--------------------------------\"@"
                              "\"OPERATORE: CASSIERE            \"@"
                              "\"CASSA NUM. 3\"@"
                              "\"RIFERIMENTO NUM. 41\"@"
                              "\"--------------------------------\"@"
                              "500H1T";
    printer.attendiByte(atteso.size(), 2000);
    EXPECT_EQ(printer.ricevuti(), atteso);
    const test::FlussoStampante f = test::analizzaFlusso(printer.ricevuti());
    ASSERT_TRUE(f.valido()) << f.errori.join('\n').toStdString();
    ASSERT_EQ(f.scontrini.size(), 1);
    EXPECT_EQ(f.scontrini[0].totale, 314); // the journal's total line

    records::ImpostazioniCassa.tipoporta = records::TipoPorta::axon;
    ASSERT_TRUE(
        printing::stampaScontrinoDaGiornale(*db, shell::stampanteCassa(), richiesta).riuscito());
    QFile file(shell::stampanteCassa().fileAxon);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The command file writes amounts in euros with a decimal point, 50 cents as 0.50, where the
    // serial stream sends 050. The void is a V record with the positive quantity 1, and the three
    // comment texts share one j record.
    EXPECT_EQ(file.readAll(), "W/\r\n3/S/ACQUA NATURALE//2/0.50/1/4\r\n"
                              "3/V/ACQUA NATURALE//1/0.50/1/4\r\n3/S/REPARTO 4//1.5/1.99/4/4\r\n"
                              "4/0.35/SCONTO 10 %//4/1/1\r\n"
                              "j/OPERATORE: CASSIERE            /CASSA NUM. 3/RIFERIMENTO NUM. "
                              "41///////0\r\n5/1/5////\r\n");

    records::ImpostazioniCassa.tipoporta = records::TipoPorta::epsonFp81;
    // Drops the bytes of the serial receipt, so the emptiness check below concerns this last call
    // alone: it reports success and sends nothing to the port.
    printer.svuota();
    EXPECT_TRUE(
        printing::stampaScontrinoDaGiornale(*db, shell::stampanteCassa(), richiesta).riuscito());
    EXPECT_TRUE(printer.ricevuti().isEmpty());
}

TEST_F(GiornaleScontrino, UnGiornaleIlleggibileEDettoConLaSuaCausa) {
    // Makes the read fail inside a database that is itself open. The table belongs to this test's
    // own installation, so the other tests keep theirs.
    db->exec("DROP TABLE movimenti");
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    const printing::Esito esito = printing::stampaScontrinoDaGiornale(
        *db, shell::stampanteCassa(), {.bannoc = 2025, .bnumer = 41});
    // The failure is split in two: the operator gets a cause and a fixed opening, while the detail
    // that names the table goes to the log.
    EXPECT_EQ(esito.causa, printing::Causa::GiornaleNonLetto);
    EXPECT_TRUE(esito.messaggio.startsWith("scontrino non letto dal giornale: "))
        << esito.messaggio.toStdString();
    EXPECT_FALSE(esito.messaggio.contains("movimenti")) << "no statement for the operator";
    EXPECT_TRUE(test::testoRegistro().contains("movimenti"));
}

} // namespace
