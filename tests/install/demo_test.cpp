// The demo data set: a small bar and shop whose articles, cards and offers
// the sales screen can really sell.

#include "core/password/password.h"
#include "lettura.h"
#include "platform/system/clock.h"
#include "support/temp_installation.h"

#include <gtest/gtest.h>

using orvella::test::ean13Valido;
using orvella::test::InstallazioneTemporanea;
using orvella::test::Lettura;

namespace {

// The tests of this class only read the data. Keep it so: they can then run in any order over one
// installation.
class DatiDemo : public orvella::test::InstallazioneCondivisa<true, 1234> {};

TEST_F(DatiDemo, AboutFortyArticlesWithValidCodesInExistingDepartmentsAndRates) {
    const Lettura lettura = db();
    const QStringList codici = lettura.colonna("SELECT eanare FROM codean");
    // A range rather than an exact count, so an article can be added or dropped without touching
    // this test.
    EXPECT_GE(codici.size(), 35);
    EXPECT_LE(codici.size(), 45);
    for (const QString& codice : codici) {
        EXPECT_TRUE(ean13Valido(codice)) << codice.toStdString();
    }
    EXPECT_EQ(lettura
                  .valore("SELECT count(*) FROM codean WHERE codrep NOT IN "
                          "(SELECT reparto FROM reparti)")
                  .toInt(),
              0);
    // The cast lets a rate code kept as text, with a leading zero for instance, equal the number
    // in ivart.
    EXPECT_EQ(lettura
                  .valore("SELECT count(*) FROM codean WHERE ivart NOT IN "
                          "(SELECT CAST(codali AS INTEGER) FROM aliquote)")
                  .toInt(),
              0);
    EXPECT_EQ(
        lettura.valore("SELECT count(*) FROM codean WHERE trim(desart) = '' OR przpub IS NULL")
            .toInt(),
        0);
}

// The sales screen takes a code by its form: "2..." finds the article by its
// first six characters, a 13-character "9..." is a voucher whose article is
// deleted at the close. Only articles meant so may have such codes.
TEST_F(DatiDemo, WeighedArticlesAndTheVoucherHaveTheirCodeForms) {
    const Lettura lettura = db();
    const auto pesati = lettura.righe("SELECT eanare, tipart FROM codean WHERE eanare LIKE '2%'");
    EXPECT_GE(pesati.size(), 3u);
    for (const auto& riga : pesati) {
        const QString codice = riga[0].toString();
        // Type 5 goes with the codes that start with 2, which the sales screen finds by their
        // first six characters.
        EXPECT_EQ(riga[1].toInt(), 5) << codice.toStdString();
        // Exactly one article may share these six characters. The other digits of a scale label
        // carry the price, so a second article with the same start could not be told apart.
        EXPECT_EQ(lettura
                      .valore("SELECT count(*) FROM codean WHERE substr(eanare, 1, 6) = ?",
                              {codice.left(6)})
                      .toInt(),
                  1)
            << codice.toStdString();
    }
    // A scale label for 12,50 of the first weighed article.
    EXPECT_TRUE(ean13Valido("2000010012503"));
    // The label reads 200001 for the article, 001250 for the price and 3 as check digit: with
    // weights 1 and 3 in turn the first twelve digits add up to 17, and 3 more make 20. Only the
    // first six characters are used to find the article.
    EXPECT_EQ(lettura.valore("SELECT tipart FROM codean WHERE eanare GLOB '200001*'").toInt(), 5);

    const auto buoni =
        lettura.righe("SELECT eanare, tipart, przpub FROM codean WHERE eanare LIKE '9%'");
    // ASSERT, because the row is reached by index below; more than one voucher article also fails
    // here.
    ASSERT_EQ(buoni.size(), 1u);
    EXPECT_EQ(buoni[0][1].toInt(), 3);
    EXPECT_LT(buoni[0][2].toDouble(), 0.0); // redeeming it lowers the receipt
}

TEST_F(DatiDemo, GiftsCostPoints) {
    // Type 2 articles have a price of zero and carry their cost in valore_app, which must
    // therefore be above zero.
    const auto regali = db().righe("SELECT przpub, valore_app FROM codean WHERE tipart = 2");
    EXPECT_GE(regali.size(), 2u);
    for (const auto& riga : regali) {
        EXPECT_EQ(riga[0].toDouble(), 0.0);
        EXPECT_GT(riga[1].toDouble(), 0.0);
    }
}

TEST_F(DatiDemo, SixDepartmentsAndTheItalianRates) {
    const Lettura lettura = db();
    EXPECT_EQ(lettura.colonna("SELECT reparto FROM reparti ORDER BY reparto"),
              (QStringList{"1", "2", "3", "4", "5", "6"}));
    // Six distinct descriptions for six departments, so no two share a name.
    EXPECT_EQ(lettura.valore("SELECT count(DISTINCT descrizione) FROM reparti").toInt(), 6);
    // The cast gives whole numbers, so the texts are "22" and not "22.0".
    EXPECT_EQ(lettura.colonna("SELECT CAST(perce AS INTEGER) FROM aliquote ORDER BY perce DESC"),
              (QStringList{"22", "10", "5", "4", "0"}));
    // The zero rate in the list above must have a code other than '00'.
    EXPECT_EQ(lettura.valore("SELECT count(*) FROM aliquote WHERE codali = '00'").toInt(), 0);
    EXPECT_EQ(lettura
                  .valore("SELECT count(*) FROM reparti WHERE iva NOT IN "
                          "(SELECT codali FROM aliquote)")
                  .toInt(),
              0);
}

TEST_F(DatiDemo, SupervisorAndCashierWithTheirPasswords) {
    const Lettura lettura = db();
    // The checks below reach the columns by position: 1 is the login hash, 2 the whole-text hash,
    // 3 to 5 the rights. A column added in the middle of the SELECT shifts them. The order by code
    // puts the supervisor in row 0 and the cashier in row 1.
    const auto righe = lettura.righe(
        "SELECT codcommesso, password, password_intera, vendita, annulla_scontrino, archivi "
        "FROM commessi ORDER BY codcommesso");
    ASSERT_EQ(righe.size(), 2u);
    using orvella::password::verificaIntera;
    using orvella::password::verificaLogin;
    EXPECT_TRUE(verificaLogin(righe[0][1].toString(), "1234").valida);
    EXPECT_TRUE(verificaLogin(righe[1][1].toString(), "1111").valida);
    EXPECT_TRUE(verificaIntera(righe[1][2].toString(), righe[1][1].toString(), "1111").valida);
    // The supervisor's password must not open the cashier's login.
    EXPECT_FALSE(verificaLogin(righe[1][1].toString(), "1234").valida);
    // The cashier sells, and needs the supervisor for an annulment.
    EXPECT_EQ(righe[1][3].toInt(), 1);
    EXPECT_EQ(righe[1][4].toInt(), 0);
    EXPECT_EQ(righe[1][5].toInt(), 0);
}

TEST_F(DatiDemo, ThreeCustomersWithCardsOfTheShop) {
    const Lettura lettura = db();
    const QString prefisso = lettura.valore("SELECT tessera FROM utenti").toString();
    // ASSERT, because every text starts with an empty prefix: without a prefix of real length the
    // check of the cards below would prove nothing.
    ASSERT_EQ(prefisso.size(), 7);
    const QStringList tessere = lettura.colonna("SELECT tessera FROM clienti WHERE stato = 'A'");
    ASSERT_EQ(tessere.size(), 3);
    for (const QString& tessera : tessere) {
        EXPECT_TRUE(ean13Valido(tessera)) << tessera.toStdString();
        EXPECT_TRUE(tessera.startsWith(prefisso)) << tessera.toStdString();
        // A card wins over an article with the same code, which could then never be sold.
        EXPECT_EQ(lettura.valore("SELECT count(*) FROM codean WHERE eanare = ?", {tessera}).toInt(),
                  0);
    }
    EXPECT_EQ(lettura.valore("SELECT count(DISTINCT tessera) FROM clienti").toInt(), 3);
}

TEST_F(DatiDemo, APriceOfferAndAThresholdOfferValidTodayWithTheirArticles) {
    const Lettura lettura = db();
    // Dates written year first sort as text in the order of time, so the query can compare them
    // with <= and >=. ?1 stands twice in the query but is bound once.
    const QString oggi = orvella::system::oggi().toString("yyyy-MM-dd");
    const auto offerte = lettura.righe(
        "SELECT offerta, soglia, omaggio, sconto, scoval, puntif, prezzo, progressivo, tipo, "
        "operazione FROM offerte WHERE data_inizio <= ?1 AND data_fine >= ?1 AND "
        "ora_inizio = '00:00:00' AND ora_fine = '23:59:59' ORDER BY offerta",
        {oggi});
    ASSERT_EQ(offerte.size(), 2u);
    // The order by offer number decides which is which: the price offer comes first, the threshold
    // offer second.
    const auto& taglio = offerte[0];
    const auto& omaggio = offerte[1];
    // Columns 1 to 5 are soglia, omaggio, sconto, scoval and puntif. All are zero in the price
    // offer, which works through its prezzo alone.
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(taglio[c].toDouble(), 0.0) << c;
    }
    // The threshold offer needs both a threshold to reach and something to give.
    EXPECT_GT(omaggio[1].toDouble(), 0.0);
    EXPECT_GT(omaggio[2].toDouble(), 0.0);
    for (const auto& offerta : offerte) {
        EXPECT_GT(offerta[6].toDouble(), 0.0);
        EXPECT_EQ(offerta[7].toInt(), offerta[0].toInt());
        EXPECT_EQ(offerta[8].toInt(), 1);
        EXPECT_EQ(offerta[9].toString(), "I");
        // Articles point to their offer through numpro, so an offer that no article names could
        // never apply.
        EXPECT_GE(
            lettura.valore("SELECT count(*) FROM codean WHERE numpro = ?", {offerta[0].toInt()})
                .toInt(),
            1);
    }
    // The opposite direction: an article may not name an offer that does not exist. A numpro of 0
    // means no offer.
    EXPECT_EQ(lettura
                  .valore("SELECT count(*) FROM codean WHERE numpro <> 0 AND numpro NOT IN "
                          "(SELECT offerta FROM offerte)")
                  .toInt(),
              0);
}

TEST_F(DatiDemo, PointsRuleInForceToday) {
    const QString oggi = orvella::system::oggi().toString("yyyy-MM-dd");
    // The rule must have begun and not yet ended today, both days included, and its threshold must
    // be above zero.
    EXPECT_GT(db().valore("SELECT soglia FROM funzioni WHERE codice = 1 AND data_in <= ?1 AND "
                          "data_fi >= ?1",
                          {oggi})
                  .toDouble(),
              0.0);
}

} // namespace
