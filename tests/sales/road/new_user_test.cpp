// As a new user rings up a sale on the demo installation: the demo cashier
// logs in, VENDITA, then a code typed with "3X", a weighed in-store code, a
// department key after a typed amount, a PLU key and a loyalty card. Each
// line shows in the grid with its description and amount, the total is right
// to the cent and the journal holds the lines pending.

#include "road_fixture.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

class NuovoUtente : public AvvioCassa<Strada> {};

TEST_F(NuovoUtente, RingsUpASaleOfEveryKind) {
    ven02c* vendita = entraInVendita(QStringLiteral("2"), QStringLiteral("1111"));
    ASSERT_TRUE(vendita) << "the demo cashier logs in and VENDITA opens the sales screen";
    ven02c& s = *vendita;

    ModalHelper nessunDialogo;
    ToneRecorder toni;
    digita(s, QStringLiteral("3X8001234000011")); // three packets of spaghetti
    digita(s, QStringLiteral("2000010012503"));   // ham weighed at 12,50
    s.eanw->setFocus();
    QTest::keyClicks(s.eanw, QStringLiteral("250"));
    s.rep[1].click();                           // BAR at 2,50
    s.plu[2].click();                           // APERITIVO DELLA CASA
    digita(s, QStringLiteral("0401000000012")); // MARIO ROSSI's card

    const QStringList descrizioni = {"SPAGHETTI 500G", "PROSCIUTTO COTTO AL KG", "BAR",
                                     "APERITIVO DELLA CASA"};
    const QStringList quantita = {"3", "1", "1", "1"};
    const QStringList prezzi = {"0,99", "12,50", "2,50", "4,00"};
    ASSERT_EQ(s.flex1->rows(), 5) << "a header and the four lines";
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(s.flex1->textMatrix(r, 2), descrizioni[r - 1]);
        EXPECT_EQ(s.flex1->textMatrix(r, 3), quantita[r - 1]);
        EXPECT_EQ(s.flex1->textMatrix(r, 4), prezzi[r - 1]);
    }
    EXPECT_EQ(s.totcow->text(), "21,97");
    EXPECT_EQ(s.quantiw->text(), "6");
    EXPECT_TRUE(s.caption().endsWith(" - Cliente: ROSSI MARIO"));
    EXPECT_TRUE(toni.toni.isEmpty());

    const auto r = righe();
    ASSERT_EQ(r.size(), 4u);
    const std::int64_t importi[] = {297, 1250, 250, 400};
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].at("bflag3").testo(), "P");
        EXPECT_EQ(r[i].at("totrig").centesimi(), importi[i]);
        EXPECT_EQ(r[i].at("tessera").testo(), "0401000000012");
        EXPECT_EQ(r[i].at("operatore").intero(), 2);
    }
}

} // namespace
} // namespace orvella::test
