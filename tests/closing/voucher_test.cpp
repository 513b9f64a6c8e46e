// Codes beginning with 9: books (978, 979), the press (977) and imported
// goods (90, 91) are ordinary articles, sold, printed and posted as such and
// kept in the catalogue by the close; only an article of the deposit-voucher
// type is redeemed as a voucher and taken out of the catalogue. Rung up on
// the sales screen, closed with CONTANTI and printed on the serial test
// printer (type "1").

#include "closing/till_totals.h"
#include "closing_fixture.h"
#include "sales/road/road_fixture.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"
#include "support/wait_until.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

class CodiciNove : public Strada {
protected:
    void SetUp() override {
        Strada::SetUp();
        ASSERT_TRUE(stampante_.pronta()) << stampante_.errore().toStdString();
        stampante_.installaComePorta(2);
        records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
        records::ImpostazioniCassa.portaStampante = 2;
        db_ = database();
        const struct {
            const char* eanare;
            const char* desart;
            double przpub;
        } articoli[] = {{"9771234567003", "QUOTIDIANO LOCALE", 1.50},
                        {"9788804000001", "ROMANZO TASCABILE", 9.90},
                        {"9791234000007", "GUIDA DELLA CITTA", 12.00},
                        {"9002490100070", "ENERGY DRINK 250ML", 1.80}};
        for (const auto& a : articoli)
            db_->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart, numpro,"
                      " qtaEntrata, qtaUscita, giacenza) VALUES (?, ?, ?, 3, 1, 0, 10, 0, 10)",
                      {a.eanare, a.desart, a.przpub});
    }

    // Rings up `codici` and closes the receipt with CONTANTI; the fiscal
    // receipt printed.
    ScontrinoFiscale vendiEChiudi(ven02c& s, const QStringList& codici) {
        ModalHelper nessunDialogo;
        for (const QString& c : codici)
            digita(s, c);
        stampante_.svuota(); // the display's lines
        s.contw->click();
        EXPECT_TRUE(attendiFinche(
            [&] { return analizzaFlusso(stampante_.ricevuti()).scontrini.value(0).chiuso; }));
        const FlussoStampante f = analizzaFlusso(stampante_.ricevuti());
        EXPECT_TRUE(f.valido()) << f.errori.join("; ").toStdString();
        EXPECT_EQ(f.scontrini.size(), 1);
        return f.scontrini.value(0);
    }

    TestPrinter stampante_;
    std::shared_ptr<db::Database> db_;
};

TEST_F(CodiciNove, ArticlesWhoseCodeBeginsWithNineAreOrdinarySalesAndStayInTheCatalogue) {
    ven02c& s = apri();
    const int numero = records::ScontrinoCorrente.bnumer;
    const ScontrinoFiscale f =
        vendiEChiudi(s, {"9771234567003", "2X9788804000001", "9791234000007", "9002490100070"});
    EXPECT_EQ(f.totale, 150 + 1980 + 1200 + 180);
    EXPECT_EQ(righeComeTesto(*db_, numero), "3:150 3:1980 3:1200 3:180 13:3510 17:3510");
    EXPECT_EQ(
        db_->valore("SELECT count(*) FROM codean WHERE eanare LIKE '9%' AND tipart = 1").intero(),
        4)
        << "no article is deleted by the close";
    EXPECT_EQ(campoArticolo("9788804000001", "giacenza").reale(), 8) << "the stock moved";
    EXPECT_EQ(closing::calcolaTotaliDalGiornale(*db_, 2026, 1).acconti, 0);

    // The next day's customer scans the same paper: it sells again.
    ModalHelper nessunDialogo;
    digita(s, "9771234567003");
    ASSERT_EQ(righe().size(), 1u);
    EXPECT_EQ(rigaScontrino(0).at("tiporecord").intero(), records::TipoRecord::rigaArticolo);
}

TEST_F(CodiciNove, OnlyAVoucherIsRedeemedAndTakenOutOfTheCatalogue) {
    ven02c& s = apri();
    const int numero = records::ScontrinoCorrente.bnumer;
    const ScontrinoFiscale f = vendiEChiudi(s, {"2X9788804000001", "9000000000100"});
    EXPECT_EQ(f.totale, 980);
    EXPECT_EQ(righeComeTesto(*db_, numero), "3:1980 21:-1000 13:980 17:980");
    EXPECT_TRUE(campoArticolo("9000000000100", "eanare").isNull()) << "the voucher is used up";
    EXPECT_FALSE(campoArticolo("9788804000001", "eanare").isNull());
}

} // namespace
} // namespace orvella::test
