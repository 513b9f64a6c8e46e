// A sale with every discount key, closed with Stampa Scontrino and printed on
// each printer type that prints: "1" and "4" on the serial test printer,
// "3" through the command file taken by the stand-in driver. What the
// printer sums is the journal's total, and its tenders are the journal's.

#include "closing/closing_fixture.h"
#include "discounts_fixture.h"
#include "printing/axon/axon_driver.h"
#include "support/axon_driver_standin.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"
#include "support/wait_until.h"

#include <QDir>
#include <cmath>

namespace orvella::test {
namespace {

namespace k = records::TipoRecord;

// What a command-file receipt adds up to, read as the driver reads it.
struct ScontrinoAxon {
    std::int64_t totale = 0; // sales less voids, returns and discounts
    std::int64_t pagato = 0; // the tenders
    QStringList errori;
};

std::int64_t centesimi(const QByteArray& numero, QStringList& errori) {
    bool ok = false;
    const double valore = numero.toDouble(&ok);
    if (!ok || numero.contains(','))
        errori << QStringLiteral("not a number: ") + QString::fromLatin1(numero);
    return std::llround(valore * 100);
}

ScontrinoAxon leggiAxon(const QByteArray& documento) {
    ScontrinoAxon s;
    QList<QByteArray> righe = documento.split('\n');
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    for (QByteArray riga : righe) {
        if (!riga.endsWith('\r'))
            s.errori << QStringLiteral("a record without CR LF");
        riga.chop(1);
        const QList<QByteArray> campi = riga.split('/');
        const QByteArray tipo = campi.value(0);
        if (tipo == "3" && campi.size() == 8) {
            // 3/S|V|R/text//quantity/price/department/4
            const double quantita = campi[4].isEmpty() ? 0 : campi[4].toDouble();
            const auto importo =
                std::llround(quantita * static_cast<double>(centesimi(campi[5], s.errori)));
            s.totale += campi[1] == "S" ? importo : -importo;
        } else if (tipo == "4" && campi.size() == 7) {
            s.totale -= centesimi(campi[1], s.errori); // 4/amount/text//4/0|1/1
        } else if (tipo == "5" && campi.size() == 7) {
            s.pagato += centesimi(campi[2], s.errori); // 5/tender/amount////
        } else if (tipo != "W" && tipo != "j" && tipo != "7") {
            s.errori << QStringLiteral("an unknown record: ") + QString::fromLatin1(riga);
        }
    }
    return s;
}

class ScontiStampati : public Sconti {
protected:
    // The sale, on the payment panel: 3 x 3,33 with 10 % off the article
    // (0,333 brought to -0,33), 20,00 with 1,50 off, then 5 % off the
    // subtotal of 29,99 (1,4995: -1,50) and 2,00 off it. 24,66 to pay:
    // 10,00 by debit card, 20,00 in cash, 5,34 change.
    void venditaScontata(ven02c& s) {
        ModalHelper nessunDialogo;
        scrivi(s, {k::rigaArticolo, "8001234000011", "SPAGHETTI", 333, 3, 1});
        premi(s.scontoPerc1, s, "10");
        scrivi(s, {k::rigaArticolo, "8001234000035", "OLIO", 2000, 1, 3});
        premi(s.scontoVal1, s, "150");
        pannello(s);
        premi(s.scontoPerc2, s, "5");
        premi(s.scontoVal2, s, "200");
        EXPECT_EQ(s.totcow->text(), "24,66");
        QTest::keyClicks(s.eanw, QStringLiteral("1000"));
        s.pagBan->click();
        QTest::keyClicks(s.eanw, QStringLiteral("2000"));
        s.pagCon->click();
    }
    // The receipt `numero` closed in the journal: its lines, its total the
    // sum of its lines, every line closed.
    void controllaGiornale(int numero) {
        EXPECT_EQ(righeComeTesto(*db_, numero),
                  "3:999 4:-33 3:2000 5:-150 4:-150 5:-200 13:2466 16:1000 17:2000 18:534");
        EXPECT_EQ(db_->valore("SELECT sum(round(totrig * 100)) FROM movimenti"
                              " WHERE bnumer = ? AND tiporecord < 10",
                              {numero})
                      .intero(),
                  2466);
        EXPECT_EQ(db_->valore("SELECT count(*) FROM movimenti WHERE bnumer = ? AND bflag3 <> 'S'",
                              {numero})
                      .intero(),
                  0);
    }
};

TEST_F(ScontiStampati, ADiscountedSaleIsPrintedAsTheJournalHoldsItOnEveryPrinterType) {
    TestPrinter stampante;
    ASSERT_TRUE(stampante.pronta()) << stampante.errore().toStdString();
    stampante.installaComePorta(2);
    records::ImpostazioniCassa.portaStampante = 2;
    QDir().mkpath(installazione_->dirCassa() + QStringLiteral("axon"));
    DriverAxonFinto driver(printing::axon::percorsoDriver(installazione_->cartella()),
                           records::PercorsiCassa.fileAxon);
    QString errore;
    ASSERT_TRUE(printing::axon::avviaDriverAxon(driver.percorso(), &errore))
        << errore.toStdString();

    ven02c& s = apri();
    for (const records::TipoPorta tipo : {records::TipoPorta::customSeriale,
                                          records::TipoPorta::xonxoff, records::TipoPorta::axon}) {
        SCOPED_TRACE("printer type " + records::testoTipoPorta(tipo).toStdString());
        records::ImpostazioniCassa.tipoporta = tipo;
        const int numero = records::ScontrinoCorrente.bnumer;
        venditaScontata(s);
        if (tipo == records::TipoPorta::customSeriale) {
            // Each discount line went to the grid and to the customer display.
            const QByteArray atteso = "1:SCONTO IN VALORE";
            EXPECT_TRUE(attendiFinche(
                [&] { return analizzaFlusso(stampante.ricevuti()).display.contains(atteso); }));
            const QList<QByteArray> display = analizzaFlusso(stampante.ricevuti()).display;
            for (const char* riga : {"1:SCONTO 10,00 % ART.", "2:               -0,33",
                                     "1:SCONTO IN VALORE ART.", "1:SCONTO 5,00 %"})
                EXPECT_TRUE(display.contains(riga)) << riga;
            QStringList griglia;
            for (int r = 1; r < s.flex1->rows(); ++r)
                griglia << s.flex1->textMatrix(r, 2) + " " + s.flex1->textMatrix(r, 4);
            EXPECT_EQ(griglia.join(" | "), "SCONTO 10,00 % ART. -0,33 | OLIO 20,00 | "
                                           "SCONTO IN VALORE ART. -1,50 | SCONTO 5,00 % -1,50 | "
                                           "SCONTO IN VALORE -2,00");
        }
        stampante.svuota(); // the display's lines
        {
            ModalHelper nessunDialogo;
            s.stampa->click();
        }
        controllaGiornale(numero);
        EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero + 1);

        if (tipo == records::TipoPorta::axon) {
            // The one receipt among the display's documents.
            QByteArray documento;
            ASSERT_TRUE(attendiFinche([&] {
                for (const QByteArray& d : driver.documenti())
                    if (d.startsWith("W/"))
                        documento = d;
                return !documento.isEmpty();
            }));
            const ScontrinoAxon a = leggiAxon(documento);
            EXPECT_TRUE(a.errori.isEmpty()) << a.errori.join("; ").toStdString();
            EXPECT_EQ(a.totale, 2466) << documento.toStdString();
            EXPECT_EQ(a.pagato, 3000);
        } else {
            ASSERT_TRUE(attendiFinche(
                [&] { return analizzaFlusso(stampante.ricevuti()).scontrini.value(0).chiuso; }));
            const FlussoStampante f = analizzaFlusso(stampante.ricevuti());
            EXPECT_TRUE(f.valido()) << f.errori.join("; ").toStdString();
            ASSERT_EQ(f.scontrini.size(), 1);
            EXPECT_EQ(f.scontrini[0].totale, 2466) << f.comandi.join(' ').toStdString();
            EXPECT_EQ(f.scontrini[0].pagato, 3000);
        }
    }
}

} // namespace
} // namespace orvella::test
