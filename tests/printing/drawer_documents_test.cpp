// The drawer documents (withdrawal, deposit, float) and the drawer opening of
// every printer type, byte for byte, from the amounts of their lines.

#include "document_fixtures.h"
#include "printing/drawer_documents.h"
#include "support/printer_stream.h"

#include <gtest/gtest.h>

using namespace orvella;
using namespace orvella::test;
using Cassetto = printing::DocumentoCassetto;
using printing::GenereCassetto;

namespace {

using Comandi = QList<QByteArray>;

// Builds the drawer documents of the printer types in memory and compares them with written-out
// bytes; no port or file is involved. The type "1" checks rely on fixed positions: "j" at 0, seven
// header lines at 1 to 7, the title at 8, the amounts from 9, then six closing lines and "J". One
// amount therefore gives 17 commands with the operator at 11, and two amounts give 18 with the
// operator at 12. A change to the header's length moves every index used below.
const QByteArray trattini = linea(QByteArray(32, '-'));

// Document 57 of till 1 by BANCO (stored with 25 blanks), on 32 columns.
Cassetto documento(std::vector<std::int64_t> importi) {
    Cassetto d;
    d.importi = std::move(importi);
    // Padded to 30 characters as a stored name would be, so the blanks must show up in the
    // expected operator line.
    d.operatore = QStringLiteral("BANCO").leftJustified(30, u' ');
    d.nrcassa = 1;
    d.bnumer = 57;
    d.largScontrino = 32;
    d.azienda = barRossi();
    return d;
}

// The document is taken by value, so the caller's own keeps its width.
Cassetto largo(Cassetto d, int larghezza) {
    d.largScontrino = larghezza;
    return d;
}

Comandi custom(GenereCassetto genere, const Cassetto& d) {
    const printing::ComandiSeriali c = printing::documentoCassettoXONXOFFc(genere, d);
    // A non-fatal check, since GoogleTest's fatal ones need a void function. After a failure the
    // list may be empty, so callers check its size before using an index.
    EXPECT_TRUE(c.esito.riuscito()) << c.esito.messaggio.toStdString();
    return c.comandi;
}

// The type "1" document: "j", the header on its width, the title, then
// `righe` (its amount lines), the reference block and the total line.
Comandi attesoCustom(const QByteArray& titolo, const Cassetto& d, const Comandi& righe,
                     const QByteArray& totale) {
    // The header comes from the same function the document uses, so its content is not tested
    // here, only its place. The operator line has 11 + 30 = 41 characters and is expected whole on
    // 32 columns: it is not held to the width as the amounts and the total are.
    return Comandi{"j"} + printing::intestazioneXONXOFFc(d.azienda, d.largScontrino) +
           Comandi{linea(titolo)} + righe +
           Comandi{trattini,
                   linea("OPERATORE: BANCO" + sp(25)),
                   linea("CASSA NUM. 1"),
                   linea("RIFERIMENTO NUM. 57"),
                   trattini,
                   linea(totale),
                   "J"};
}

TEST(DocumentiCassetto, IlVersamentoDiOgniTipo) {
    const Cassetto d = documento({2550, 1050});
    // The blanks fill each line to 32: 8 + 19 + 5 for an amount and 11 + 16 + 5 for the total,
    // where 2550 + 1050 = 3600 prints as 36,00.
    EXPECT_EQ(elenco(custom(GenereCassetto::Versamento, d)),
              elenco(attesoCustom(
                  "VERSAMENTO CONTANTI", d,
                  {linea("CONTANTI" + sp(19) + "25,50"), linea("CONTANTI" + sp(19) + "10,50")},
                  "T O T A L E" + sp(16) + "36,00")));
    EXPECT_EQ(elenco(printing::documentoCassettoXONXOFF(GenereCassetto::Versamento, d)),
              "10M2550H1T1050H1T=");
    // Type "3" writes amounts with a point and no trailing zero, so 2550 becomes 25.5. The name is
    // cut to 20 characters, BANCO and 15 blanks.
    EXPECT_EQ(elenco(printing::documentoCassettoAXON(GenereCassetto::Versamento, d)),
              elenco({"6/0", "5/1/25.5////", "5/1/10.5////",
                      "j/Operatore: BANCO" + sp(15) + "/Cassa num. 1/////0", "5/1/0////"}));
}

TEST(DocumentiCassetto, IlPrelievoDiOgniTipo) {
    const Cassetto uno = documento({5000});
    EXPECT_EQ(elenco(custom(GenereCassetto::Prelievo, uno)),
              elenco(attesoCustom("PRELIEVO CONTANTI", uno, {linea("CONTANTI" + sp(19) + "50,00")},
                                  "T O T A L E" + sp(16) + "50,00")));
    EXPECT_EQ(elenco(printing::documentoCassettoXONXOFF(GenereCassetto::Prelievo, uno)),
              "11M5000H1T=");
    // The first record tells the kinds apart: 6/1 for a withdrawal, 6/0 for a deposit.
    EXPECT_EQ(elenco(printing::documentoCassettoAXON(GenereCassetto::Prelievo, uno)),
              elenco({"6/1", "5/1/50////", "j/Operatore: BANCO" + sp(15) + "/Cassa num. 1/////0",
                      "5/1/0////"}));
    EXPECT_EQ(elenco(printing::documentoCassettoXONXOFF(GenereCassetto::Prelievo,
                                                        documento({5000, 2000}))),
              "11M5000H1T2000H1T=");

    // 100000 + 23456 = 123456, so the thousands point is needed both in an amount and in the
    // total.
    const Cassetto migliaia = documento({100000, 23456});
    const Comandi c = custom(GenereCassetto::Prelievo, migliaia);
    ASSERT_GE(c.size(), 3);
    // The total is the last line before the closing "J".
    EXPECT_EQ(c[c.size() - 2], linea("T O T A L E" + sp(13) + "1.234,56"));
    EXPECT_EQ(c[9], linea("CONTANTI" + sp(16) + "1.000,00"));
    // The width of the total line exactly: no blank.
    const Comandi stretto = custom(GenereCassetto::Prelievo, largo(documento({12345}), 17));
    ASSERT_EQ(stretto.size(), 17);
    EXPECT_EQ(stretto[15], linea("T O T A L E123,45"));
}

TEST(DocumentiCassetto, IlFondoCassaEIlVersamentoConUnAltroTitolo) {
    const Cassetto d = documento({2550, 1050});
    Comandi fondo = custom(GenereCassetto::FondoCassa, d);
    Comandi versamento = custom(GenereCassetto::Versamento, d);
    ASSERT_EQ(fondo.size(), versamento.size());
    EXPECT_EQ(fondo[8], linea("FONDO CASSA"));
    // With the title made equal, the whole lists must match, so the title is the only difference
    // allowed between the two.
    fondo[8] = versamento[8];
    EXPECT_EQ(elenco(fondo), elenco(versamento));
    // These two types carry no title, so a float cannot be told from a deposit in what they
    // receive.
    EXPECT_EQ(printing::documentoCassettoXONXOFF(GenereCassetto::FondoCassa, d),
              printing::documentoCassettoXONXOFF(GenereCassetto::Versamento, d));
    EXPECT_EQ(printing::documentoCassettoAXON(GenereCassetto::FondoCassa, d),
              printing::documentoCassettoAXON(GenereCassetto::Versamento, d));
}

TEST(DocumentiCassetto, ImportiENomi) {
    struct Caso {
        const char* nome;
        Cassetto documento;
        QByteArray rigaImporto; // type "1", the first amount line
        QByteArray operatore;   // type "1"
        QByteArray xonxoff;     // type "4"
        QByteArray axon;        // type "3", the amount and operator records
    };
    // Works on a copy and sets the name without padding, so that the builders have to pad or cut
    // it themselves.
    auto conOperatore = [](Cassetto d, const QString& nome) {
        d.operatore = nome;
        return d;
    };
    // Below one euro each type writes 50 in its own way: 0,50 on type "1", 050 on type "4" and 0.5
    // on type "3". The long name stops after "DI VE" at 30 characters and after "ROS" at 20.
    const Caso casi[] = {
        {"under one euro", documento({50}), linea("CONTANTI" + sp(20) + "0,50"),
         linea("OPERATORE: BANCO" + sp(25)),
         "11M050H1T=", "5/1/0.5////|j/Operatore: BANCO" + sp(15) + "/Cassa num. 1/////0"},
        {"a name shorter than stored is padded: 30 and 20", conOperatore(documento({100}), "ANNA"),
         linea("CONTANTI" + sp(20) + "1,00"), linea("OPERATORE: ANNA" + sp(26)),
         "11M100H1T=", "5/1/1////|j/Operatore: ANNA" + sp(16) + "/Cassa num. 1/////0"},
        {"a longer name is cut: 30 and 20",
         conOperatore(documento({100}), "ALESSANDRA MARIA ROSSINI DI VERONA"),
         linea("CONTANTI" + sp(20) + "1,00"), linea("OPERATORE: ALESSANDRA MARIA ROSSINI DI VE"),
         "11M100H1T=", "5/1/1////|j/Operatore: ALESSANDRA MARIA ROS/Cassa num. 1/////0"},
        {"40 columns", largo(documento({2550}), 40), linea("CONTANTI" + sp(27) + "25,50"),
         linea("OPERATORE: BANCO" + sp(25)),
         "11M2550H1T=", "5/1/25.5////|j/Operatore: BANCO" + sp(15) + "/Cassa num. 1/////0"},
        {"just wide enough: the total without a blank", largo(documento({12345}), 17),
         linea("CONTANTI" + sp(3) + "123,45"), linea("OPERATORE: BANCO" + sp(25)),
         "11M12345H1T=", "5/1/123.45////|j/Operatore: BANCO" + sp(15) + "/Cassa num. 1/////0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Comandi custom1 = custom(GenereCassetto::Prelievo, c.documento);
        // "j", 7 header lines, the title, 1 amount, 6 closing lines and "J" make 17; the indexes
        // below hold only for that count.
        ASSERT_EQ(custom1.size(), 17);
        EXPECT_EQ(custom1[9], c.rigaImporto);
        EXPECT_EQ(custom1[11], c.operatore);
        EXPECT_EQ(elenco(printing::documentoCassettoXONXOFF(GenereCassetto::Prelievo, c.documento)),
                  c.xonxoff.toStdString());
        const QList<QByteArray> axon =
            righe(printing::documentoCassettoAXON(GenereCassetto::Prelievo, c.documento));
        ASSERT_EQ(axon.size(), 4);
        // Leaves out the opening and closing records, which do not depend on the amount or the
        // name.
        EXPECT_EQ(axon.mid(1, 2).join('|'), c.axon);
    }
}

TEST(DocumentiCassetto, UnaLarghezzaTroppoPiccolaNonStampaNulla) {
    struct Caso {
        const char* nome;
        Cassetto documento;
        const char* servono;
    };
    // The needed width is that of the widest line. For 123456 the amount line needs 8 + 8 = 16 but
    // the total 11 + 8 = 19, and 19 is told. In the last case 999,99 fits in 18 columns, but 99999
    // + 1 = 100000 prints as 1.000,00 and the total needs 19.
    const Caso casi[] = {
        {"the total is one character too wide", largo(documento({2550, 1050}), 15),
         "ne servono almeno 16"},
        {"the widest line is told", largo(documento({123456}), 15), "ne servono almeno 19"},
        {"no width", largo(documento({50}), 0), "ne servono almeno 15"},
        {"a wide total of narrow amounts", largo(documento({99999, 1}), 18),
         "ne servono almeno 19"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const GenereCassetto genere :
             {GenereCassetto::Prelievo, GenereCassetto::Versamento, GenereCassetto::FondoCassa}) {
            const printing::ComandiSeriali r =
                printing::documentoCassettoXONXOFFc(genere, c.documento);
            // The list must be empty, not cut short, so that a caller has no partial document to
            // send.
            EXPECT_TRUE(r.comandi.isEmpty());
            EXPECT_EQ(r.esito.causa, printing::Causa::RigaTroppoLarga);
            EXPECT_TRUE(r.esito.messaggio.contains(c.servono)) << r.esito.messaggio.toStdString();
            EXPECT_TRUE(r.esito.messaggio.contains("non è stato stampato"));
            // The other types have no width to fit.
            EXPECT_FALSE(printing::documentoCassettoXONXOFF(genere, c.documento).isEmpty());
            EXPECT_FALSE(printing::documentoCassettoAXON(genere, c.documento).isEmpty());
        }
    }
}

// No amounts is a success with nothing to print, not an error: even the header and the closing
// command are left out.
TEST(DocumentiCassetto, SenzaRigheNonCeDocumento) {
    const Cassetto vuoto = documento({});
    for (const GenereCassetto genere :
         {GenereCassetto::Prelievo, GenereCassetto::Versamento, GenereCassetto::FondoCassa}) {
        const printing::ComandiSeriali c = printing::documentoCassettoXONXOFFc(genere, vuoto);
        EXPECT_TRUE(c.esito.riuscito());
        EXPECT_TRUE(c.comandi.isEmpty());
        EXPECT_TRUE(printing::documentoCassettoXONXOFF(genere, vuoto).isEmpty());
        EXPECT_TRUE(printing::documentoCassettoAXON(genere, vuoto).isEmpty());
    }
}

TEST(DocumentiCassetto, LAperturaDelCassetto) {
    // The helper joins commands with a line end, so equality with a bare "a" also proves that
    // there is only one command.
    EXPECT_EQ(elenco(printing::comandiApriCassettoXONXOFFc()), "a");
    EXPECT_EQ(elenco(printing::recordApriCassettoAXON()), "q/2");
}

TEST(DocumentiCassetto, TestiOstiliNonCambianoIlDocumento) {
    Cassetto d = documento({2550, 1050});
    // Both the operator and all the company fields are hostile, so every free text of the document
    // is covered.
    d.operatore = ostile();
    d.azienda = aziendaOstile();
    for (const GenereCassetto genere :
         {GenereCassetto::Prelievo, GenereCassetto::Versamento, GenereCassetto::FondoCassa}) {
        // header 7, title, 2 amounts, dashes, operator, till, number, dashes, total
        const Comandi c = custom(genere, d);
        // Counts printed lines, 16 here, without the "j" and "J" around them. A fatal failure
        // inside the helper ends only the helper, and the loop goes on.
        unNonFiscale(c, 7 + 1 + 2 + 6);
        // The operator keeps its 30 characters.
        EXPECT_TRUE(c[12].startsWith("\"OPERATORE: ")) << c[12].toStdString();
        // The quotes, the label and the closing command are measured apart, so the 30 counts the
        // name alone: characters are replaced one for one, not dropped.
        EXPECT_EQ(c[12].size(), QByteArray("\"OPERATORE: \"@").size() + 30);

        const FlussoStampante f4 =
            analizzaFlusso(printing::documentoCassettoXONXOFF(genere, d).join());
        ASSERT_TRUE(f4.valido()) << f4.errori.join('\n').toStdString();
        ASSERT_EQ(f4.documentiCassetto.size(), 1);
        // The type "4" string is read back into amounts, which shows that the texts added none and
        // changed none.
        EXPECT_EQ(f4.documentiCassetto[0].importi, (QList<qint64>{2550, 1050}));

        const QList<printing::axon::Record> ostili = printing::documentoCassettoAXON(genere, d);
        const QList<printing::axon::Record> puliti =
            printing::documentoCassettoAXON(genere, documento({2550, 1050}));
        // Compares with the same amounts under plain texts, so any separator let through by a name
        // would raise a record's field count.
        stessiRecord(ostili, puliti);
        // The name keeps its 20 characters in the trailer.
        EXPECT_EQ(righe(ostili)[3].size(), righe(puliti)[3].size());
    }
}

} // namespace
