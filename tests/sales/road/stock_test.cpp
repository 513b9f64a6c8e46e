// The stock update of a closed receipt, as the closing runs it inside its own
// transaction: article lines move the stock of the row as it is in the table,
// redeemed vouchers go, and a closing that rolls back moves nothing.

#include "core/db/transazione.h"
#include "road_fixture.h"
#include "sales/stock_update.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

const QString spaghetti = QStringLiteral("8001234000011"); // 48 received
const QString latte = QStringLiteral("8001234000042");
const QString olio = QStringLiteral("8001234000035");
const QString buono = QStringLiteral("9000000000100");

class Giacenze : public Strada {
protected:
    void SetUp() override {
        Strada::SetUp();
        database()->exec("UPDATE codean SET qtaEntrata = NULL, qtaUscita = NULL WHERE eanare = ?",
                         {latte});
        database()->exec("UPDATE codean SET qtaEntrata = 10.5, qtaUscita = 0 WHERE eanare = ?",
                         {olio});
    }
    // A receipt of every kind of line.
    ven02c& scontrino() {
        ven02c& s = apri();
        ModalHelper nessunDialogo;
        for (const QString& codice : {"2X" + spaghetti, spaghetti, "2X" + latte, "2X" + olio, buono,
                                      QStringLiteral("3X8001234000127")})
            digita(s, codice);
        s.eanw->setText(QStringLiteral("100"));
        s.rep[1].click();
        return s;
    }
    struct Stock {
        db::Valore uscita, giacenza;
    };
    Stock stock(const QString& eanare) const {
        return {campoArticolo(eanare, "qtaUscita"), campoArticolo(eanare, "giacenza")};
    }
};

TEST_F(Giacenze, AClosingThatRollsBackMovesNoStock) {
    ven02c& s = scontrino();
    ASSERT_EQ(righe().size(), 8u);
    {
        db::Transazione chiusura(s.database());
        sales::aggiornaGiacenze(s.database(), records::ImpostazioniCassa.bannoc,
                                records::ScontrinoCorrente.bnumer);
        EXPECT_EQ(stock(spaghetti).uscita.reale(), 3) << "seen inside the closing";
    } // no commit
    EXPECT_EQ(stock(spaghetti).uscita.reale(), 0);
    EXPECT_EQ(stock(spaghetti).giacenza.reale(), 48);
    EXPECT_FALSE(campoArticolo(buono, "eanare").isNull()) << "the voucher is still there";
}

TEST_F(Giacenze, ArticleLinesMoveTheStockAndVouchersAreTakenOnce) {
    ven02c& s = scontrino();
    // The article screen changed a figure while the receipt was open.
    database()->exec("UPDATE codean SET qtaEntrata = 60 WHERE eanare = ?", {spaghetti});
    {
        db::Transazione chiusura(s.database());
        sales::aggiornaGiacenze(s.database(), records::ImpostazioniCassa.bannoc,
                                records::ScontrinoCorrente.bnumer);
        chiusura.commit();
    }
    struct Caso {
        QString eanare;
        double uscita, giacenza;
    } casi[] = {
        {spaghetti, 3, 57}, // two lines of one article, on the row as it is now
        {latte, 2, -2},     // empty figures count 0; the balance may go below 0
        {olio, 2, 8.5},
        {QStringLiteral("8001234000127"), 3, 45}, // the offer line (quantity 0) adds nothing
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.eanare.toStdString());
        EXPECT_EQ(stock(c.eanare).uscita.reale(), c.uscita);
        EXPECT_EQ(stock(c.eanare).giacenza.reale(), c.giacenza);
    }
    EXPECT_TRUE(campoArticolo(buono, "eanare").isNull()) << "the redeemed voucher is gone";

    // A voucher line whose article is gone deletes nothing more.
    const auto articoli = database()->valore("SELECT count(*) FROM codean").intero();
    sales::aggiornaGiacenze(s.database(), records::ImpostazioniCassa.bannoc,
                            records::ScontrinoCorrente.bnumer);
    EXPECT_EQ(database()->valore("SELECT count(*) FROM codean").intero(), articoli);
    EXPECT_EQ(stock(spaghetti).uscita.reale(), 6) << "outside a closing it still works";
}

} // namespace
} // namespace orvella::test
