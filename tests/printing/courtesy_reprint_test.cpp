// The non-fiscal copy of a stored receipt on both printer types, byte for
// byte, from the receipt's stored lines.

#include "core/records/line_kinds.h"
#include "document_fixtures.h"
#include "printing/courtesy_reprint.h"
#include "support/printer_stream.h"

#include <gtest/gtest.h>

using namespace orvella;
using namespace orvella::test;
using namespace orvella::records::TipoRecord;
using printing::RigaRistampa;
using printing::RistampaScontrino;

namespace {

using Comandi = QList<QByteArray>;

const QByteArray trattini = linea(QByteArray(32, '-'));
const QByteArray puntinato = "7/1/1/-- - - - - - - -- - - - - - - --";
const QByteArray chiusa = "7/1/3/- - - - - - - - ";

// A stored line of receipt 57 of till 1, by ANNA.
RigaRistampa riga(int tipo, const QString& descrizione, double quantita, std::int64_t prezzo,
                  std::int64_t totrig) {
    return {tipo, quantita, prezzo, totrig, descrizione, QStringLiteral("ANNA"), 1, 57};
}

RigaRistampa articolo(const QString& descrizione, double quantita, std::int64_t prezzo) {
    return riga(rigaArticolo, descrizione, quantita, prezzo, std::llround(quantita * prezzo));
}

RigaRistampa chiusura(int tipo, std::int64_t importo) {
    return riga(tipo, QString(), 1, importo, importo);
}

RistampaScontrino ristampa(std::vector<RigaRistampa> righe) {
    return {std::move(righe), barRossi()};
}

// Three waters, a long sandwich, 10 % off, paid 10,00 in notes with change.
RistampaScontrino scontrino57() {
    return ristampa({
        articolo("ACQUA NATURALE", 3, 120),
        articolo("PANINO CON PROSCIUTTO CRUDO", 1, 350),
        riga(rigaScontoPerc, "SCONTO 10 %", 0, -71, -71),
        chiusura(rigaTotale, 639),
        chiusura(rigaContanti, 1000),
        chiusura(rigaResto, 361),
    });
}

TEST(RistampaCortesia, LoScontrino57SullaSeriale) {
    const Comandi atteso = Comandi{"j"} + printing::intestazioneXONXOFFc(barRossi(), 32) +
                           Comandi{linea("3  X      1,20"),
                                   linea("ACQUA NATURALE" + sp(14) + "3,60"),
                                   linea("PANINO CON PROSCIUTT" + sp(8) + "3,50"),
                                   linea("SCONTO 10 %" + sp(16) + "-0,71"),
                                   trattini,
                                   linea("OPERATORE: ANNA"),
                                   linea("CASSA NUM. 1"),
                                   linea("RIFERIMENTO NUM. 57"),
                                   trattini,
                                   linea("T O T A L E" + sp(17) + "6,39"),
                                   linea("CONTANTI" + sp(19) + "10,00"),
                                   linea("RESTO" + sp(23) + "3,61"),
                                   linea("N. PEZZI 4"),
                                   "J"};
    EXPECT_EQ(elenco(printing::documentoRistampaXONXOFFc(scontrino57())), elenco(atteso));
}

TEST(RistampaCortesia, LoScontrino57NelFileAxon) {
    const Comandi atteso{"7/1/2/" + sp(12) + "BAR ROSSI",
                         "7/1/1/" + sp(11) + "VIA ROMA 1",
                         "7/1/1/" + sp(10) + "MILANO (MI)",
                         "7/1/1/    PARTITA IVA 01234567890",
                         puntinato,
                         "7/1/1/" + sp(28) + "EURO",
                         "7/1/1/ 3  X      1,20",
                         "7/1/1/ACQUA NATURALE" + sp(14) + "3,60",
                         "7/1/1/PANINO CON PROSCIUTT" + sp(8) + "3,50",
                         "7/1/1/SCONTO 10 %" + sp(16) + "-0,71",
                         puntinato,
                         "7/1/2/T O T A L E" + sp(15) + "\x80 6,39",
                         "7/1/1/CONTANTI" + sp(19) + "10,00",
                         "7/1/1/RESTO" + sp(23) + "3,61",
                         "7/1/1/NUMERO PEZZI 4",
                         chiusa,
                         "7/1/1/ANNOTAZIONE RICEVUTA",
                         "7/1/1/OPERATORE: ANNA",
                         "7/1/1/CASSA NUM. 1",
                         "7/1/1/RIFERIMENTO NUM. 57",
                         chiusa,
                         "m/"};
    EXPECT_EQ(elenco(printing::documentoRistampaAXON(scontrino57())), elenco(atteso));
}

// The pieces line and the quantity lines of a receipt of `quantita`.
TEST(RistampaCortesia, IPezziSiArrotondanoAlPariDopoOgniRiga) {
    struct Caso {
        const char* nome;
        std::vector<double> quantita;
        int righeQuantita;
        QByteArray pezzi;
    };
    const Caso casi[] = {
        {"all of quantity 1", {1, 1, 1}, 0, "3"},
        {"half a kilo: no quantity line, 0", {0.5}, 0, "0"},
        {"2,5: a quantity line, 2", {2.5}, 1, "2"},
        {"1,5 and 1,5: 2, then 4", {1.5, 1.5}, 2, "4"},
        {"1,5 then 1: 2, then 3", {1.5, 1}, 1, "3"},
        {"a return takes pieces back", {2, -1}, 1, "1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<RigaRistampa> linee;
        for (const double q : c.quantita) {
            linee.push_back(articolo("ACQUA", q, 100));
        }
        linee.push_back(chiusura(rigaTotale, 100));
        const Comandi seriale = printing::documentoRistampaXONXOFFc(ristampa(linee));
        // "j", the header, the items, the reference block, the total, the pieces, "J"
        ASSERT_EQ(seriale.size(), 8 + qsizetype(c.quantita.size()) + c.righeQuantita + 5 + 3);
        EXPECT_EQ(seriale[seriale.size() - 2], linea("N. PEZZI " + c.pezzi));
        const QList<QByteArray> axon = righe(printing::documentoRistampaAXON(ristampa(linee)));
        EXPECT_EQ(axon.size(), 6 + qsizetype(c.quantita.size()) + c.righeQuantita + 1 + 1 + 8);
        EXPECT_EQ(axon[axon.size() - 8], "7/1/1/NUMERO PEZZI " + c.pezzi);
    }
}

TEST(RistampaCortesia, RigheENomi) {
    struct Caso {
        const char* nome;
        RistampaScontrino ristampa;
        Comandi seriale; // the texts after the header, up to the pieces
    };
    RigaRistampa senzaOperatore = chiusura(rigaTotale, 250);
    senzaOperatore.operatore = std::nullopt;
    senzaOperatore.numcassa = std::nullopt;
    senzaOperatore.bnumer = std::nullopt;
    RigaRistampa nomeLungo = articolo("  ACQUA \"BLU\"", 2.5, 100);
    nomeLungo.operatore = QStringLiteral("  ALESSANDRA MARIA ROSSINI DI VERONA");
    nomeLungo.numcassa = 2;
    nomeLungo.bnumer = 1234;
    const Caso casi[] = {
        {"paid by card: no notes, no change",
         ristampa({articolo("PIZZA", 1, 1750), chiusura(rigaTotale, 1750),
                   chiusura(rigaCartaCredito, 1750)}),
         {linea("PIZZA" + sp(22) + "17,50"), trattini, linea("OPERATORE: ANNA"),
          linea("CASSA NUM. 1"), linea("RIFERIMENTO NUM. 57"), trattini,
          linea("T O T A L E" + sp(16) + "17,50"), linea("CARTA" + sp(22) + "17,50"),
          linea("N. PEZZI 1")}},
        {"every tender in its order, the first line of each",
         ristampa({articolo("PIZZA", 1, 1750), chiusura(rigaResto, 50), chiusura(rigaContanti, 300),
                   chiusura(rigaBancomat, 500), chiusura(rigaCartaCredito, 500),
                   chiusura(rigaTickets, 500), chiusura(rigaTotale, 1750),
                   chiusura(rigaTickets, 999)}),
         {linea("PIZZA" + sp(22) + "17,50"), trattini, linea("OPERATORE: ANNA"),
          linea("CASSA NUM. 1"), linea("RIFERIMENTO NUM. 57"), trattini,
          linea("T O T A L E" + sp(16) + "17,50"), linea("TICKET" + sp(22) + "5,00"),
          linea("CARTA" + sp(23) + "5,00"), linea("BANCOMAT" + sp(20) + "5,00"),
          linea("CONTANTI" + sp(20) + "3,00"), linea("RESTO" + sp(23) + "0,50"),
          linea("N. PEZZI 1")}},
        {"drawer and voucher kinds print nothing",
         ristampa({articolo("PIZZA", 1, 1750), riga(rigaPrelievo, "X", 1, 100, 100),
                   riga(rigaAcconto, "BUONO", 1, -100, -100), chiusura(rigaTotale, 1650)}),
         {linea("PIZZA" + sp(22) + "17,50"), trattini, linea("OPERATORE: ANNA"),
          linea("CASSA NUM. 1"), linea("RIFERIMENTO NUM. 57"), trattini,
          linea("T O T A L E" + sp(16) + "16,50"), linea("N. PEZZI 1")}},
        {"an operator without a row, no till, no number",
         ristampa({senzaOperatore}),
         {trattini, linea("OPERATORE: --------"), linea("CASSA NUM. "), linea("RIFERIMENTO NUM. "),
          trattini, linea("T O T A L E" + sp(17) + "2,50"), linea("N. PEZZI 0")}},
        {"a name cut to 21, a quote a blank, a description as stored",
         ristampa({nomeLungo, chiusura(rigaTotale, 250)}),
         {linea("2,5  X      1,00"), linea("  ACQUA  BLU " + sp(15) + "2,50"), trattini,
          linea("OPERATORE: ALESSANDRA MARIA ROSS"), linea("CASSA NUM. 2"),
          linea("RIFERIMENTO NUM. 1234"), trattini, linea("T O T A L E" + sp(17) + "2,50"),
          linea("N. PEZZI 2")}},
        {"an amount too wide follows its text",
         ristampa(
             {articolo("ARTICOLO DI GRAN LUSSO", 1, 1234567890), chiusura(rigaTotale, 1234567890)}),
         {linea("ARTICOLO DI GRAN LUS12.345.678,90"), trattini, linea("OPERATORE: ANNA"),
          linea("CASSA NUM. 1"), linea("RIFERIMENTO NUM. 57"), trattini,
          linea("T O T A L E" + sp(8) + "12.345.678,90"), linea("N. PEZZI 1")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Comandi seriale = printing::documentoRistampaXONXOFFc(c.ristampa);
        ASSERT_GE(seriale.size(), 10);
        EXPECT_EQ(elenco(seriale.mid(8, seriale.size() - 9)), elenco(c.seriale));
        EXPECT_EQ(seriale.last(), "J");
    }
}

TEST(RistampaCortesia, NelFileAxonIlRiferimentoEDellUltimoPagamento) {
    RistampaScontrino r = scontrino57();
    r.righe[5].operatore = QStringLiteral("MARCO");
    r.righe[5].bnumer = 58;
    const QList<QByteArray> axon = righe(printing::documentoRistampaAXON(r));
    ASSERT_EQ(axon.size(), 22);
    EXPECT_EQ(axon.mid(17, 3), (QList<QByteArray>{"7/1/1/OPERATORE: MARCO", "7/1/1/CASSA NUM. 1",
                                                  "7/1/1/RIFERIMENTO NUM. 58"}));
    // The serial copy takes the receipt's first line.
    EXPECT_EQ(printing::documentoRistampaXONXOFFc(r)[13], linea("OPERATORE: ANNA"));

    // No total or tender line: the first line.
    const QList<QByteArray> senza =
        righe(printing::documentoRistampaAXON(ristampa({articolo("PIZZA", 1, 1750)})));
    EXPECT_EQ(senza[senza.size() - 5], "7/1/1/OPERATORE: ANNA");
}

TEST(RistampaCortesia, LAziendaSuiDueTipi) {
    RistampaScontrino virgolette = scontrino57();
    virgolette.azienda->dscutente = QStringLiteral("BAR \"ROSSI\"");
    EXPECT_EQ(printing::documentoRistampaXONXOFFc(virgolette)[1], linea(sp(10) + "BAR  ROSSI "));
    EXPECT_EQ(righe(printing::documentoRistampaAXON(virgolette))[0],
              "7/1/2/" + sp(10) + "BAR \"ROSSI\"");

    RistampaScontrino senza = scontrino57();
    senza.azienda = std::nullopt;
    const QByteArray mancante = sp(12) + "--------";
    EXPECT_EQ(elenco(printing::documentoRistampaXONXOFFc(senza).mid(1, 7)),
              elenco(printing::intestazioneXONXOFFc(std::nullopt, 32)));
    EXPECT_EQ(elenco(righe(printing::documentoRistampaAXON(senza)).mid(0, 6)),
              elenco({"7/1/2/" + mancante, "7/1/1/" + mancante, "7/1/1/" + mancante,
                      "7/1/1/    PARTITA IVA -----------", puntinato, "7/1/1/" + sp(28) + "EURO"}));
}

TEST(RistampaCortesia, SenzaRigheNonCeCopia) {
    EXPECT_TRUE(printing::documentoRistampaXONXOFFc(ristampa({})).isEmpty());
    EXPECT_TRUE(printing::documentoRistampaAXON(ristampa({})).isEmpty());
}

TEST(RistampaCortesia, TestiOstiliNonCambianoLaCopia) {
    RistampaScontrino ostili = scontrino57();
    ostili.azienda = aziendaOstile();
    RistampaScontrino pulita = scontrino57();
    for (std::size_t i = 0; i < ostili.righe.size(); ++i) {
        ostili.righe[i].descrizione = ostile();
        ostili.righe[i].operatore = ostile();
        pulita.righe[i].descrizione = QStringLiteral("A");
    }
    // "j" and "J" are no printed lines.
    unNonFiscale(printing::documentoRistampaXONXOFFc(ostili),
                 printing::documentoRistampaXONXOFFc(pulita).size() - 2);
    stessiRecord(printing::documentoRistampaAXON(ostili), printing::documentoRistampaAXON(pulita));
    const QList<QByteArray> axon = righe(printing::documentoRistampaAXON(ostili));
    // The amounts still end in column 32.
    EXPECT_EQ(axon[7].size(), QByteArray("7/1/1/").size() + 32);
}

} // namespace
