// The article sales consultation art07 on the real widgets: the period's
// takings per article from both journals, the totals of the listed
// articles, and VEDI.

#include "catalogue_fixture.h"
#include "core/format/date_text.h"
#include "screens/catalogue/article_detail_screen.h"
#include "screens/catalogue/article_sales_screen.h"

namespace orvella::test {
namespace {

// Writes rows into the two journal tables, movimenti and venmo, opens the consultation from the
// menu and compares the listed figures and the two totals with sums worked out by hand. The rows
// go in before the screen is opened, and its opening period covers the fixture's day alone. An
// article may stand on any page of the list, so figure pages through it with the screen's own
// keys.
class ConsultazioneTest : public CatalogoTest {
protected:
    art07& consultazione() {
        mainA& m = menu();
        art07& c = forms::schermo<art07>();
        c.setChiamante(&m);
        c.show();
        return c;
    }

    // The table name is put into the text because an SQL placeholder can stand only for a value.
    // Without flag1 an empty value is written, which marks a row that counts. All rows share one
    // receipt and line number.
    void rigaGiornale(const char* tabella, const QDate& giorno, int tipo, const QString& eanrig,
                      double totale, double quantita, const char* flag1 = nullptr) {
        db_->exec(
            QStringLiteral("INSERT INTO %1 (bdator, tiporecord, eanrig, codrep, totrig, "
                           "quantita, bflag1, bannoc, bnumer, bns) VALUES (?, ?, ?, 1, ?, "
                           "?, ?, 2026, 1, 1)")
                .arg(QString::fromLatin1(tabella))
                .toStdString(),
            {giorno, tipo, eanrig, totale, quantita, flag1 ? db::Valore(flag1) : db::Valore()});
    }

    // Incasso, Quantità, MediaArticolo of the article `codice` as listed.
    static QStringList figure(art07& c, const QString& codice) {
        // Back to the first page, since an earlier call leaves the list on the page where it found
        // its article.
        while (c.StatoElenco.primaRiga > 1)
            c.suw->click();
        for (;;) {
            // Row 0 holds the headings.
            for (int r = 1; r < c.flex1->rows(); ++r)
                if (c.flex1->textMatrix(r, 1) == codice)
                    return {c.flex1->textMatrix(r, 5), c.flex1->textMatrix(r, 6),
                            c.flex1->textMatrix(r, 7)};
            const auto prima = c.StatoElenco.primaRiga;
            c.giuw->click();
            // The key no longer moves the list, so this was the last page. The empty result
            // differs from the zero figures of an article that is listed but unsold.
            if (c.StatoElenco.primaRiga == prima)
                return {};
        }
    }

    static QDate oggi() { return momento().date(); }
};

TEST_F(ConsultazioneTest, EachArticleShowsItsPeriodTakingsInExactCents) {
    db_->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart)"
              " VALUES ('1234', 'CODICE CORTO', 1, 1, 1)");
    // Article 0000000000031 takes 3 x 1,50 here, 0,10 from venmo and 0,20 below: 4,80 for 4
    // pieces, on average 1,20. Added as doubles, 0.1 and 0.2 do not give exactly 0.3.
    for (int i = 0; i < 3; ++i)
        rigaGiornale("movimenti", oggi(), 3, "0000000000031", 1.5, 1);
    rigaGiornale("venmo", oggi(), 3, "0000000000031", 0.1, 1);
    rigaGiornale("movimenti", oggi(), 3, "0000000000031", 0.2, 0.4);   // adds 0 pieces
    rigaGiornale("movimenti", oggi(), 3, "1234         ", 2.0, 1);     // padded with blanks
    rigaGiornale("movimenti", oggi(), 2, "1            ", 50, 1);      // a department key
    rigaGiornale("movimenti", oggi(), 5, "SCONTO TOT. %", -3, 1);      // a discount
    rigaGiornale("movimenti", oggi(), 3, "0000000000031", 99, 1, "A"); // annulled
    rigaGiornale("movimenti", oggi(), 13, "0000000000031", 99, 1);     // a total
    rigaGiornale("movimenti", oggi().addDays(-1), 3, "0000000000017", 1.1, 2);

    art07& c = consultazione();
    EXPECT_EQ(c.caption(), "Consultazione Articoli");
    EXPECT_EQ(c.Label1->caption(), "CONSULAZIONE ARTICOLI");
    EXPECT_EQ(riga(c, 0), QStringList({"Codice", "Descrizione", "Iva", "Prezzo", "Incasso",
                                       "Quantità", "MediaArticolo"}));
    EXPECT_EQ(figure(c, "0000000000031"), QStringList({"4,80", "4", "1,20"}));
    EXPECT_EQ(figure(c, "1234"), QStringList({"2,00", "1", "2,00"}));
    // Its sale is of the day before, outside the period. With no pieces to divide by, the average
    // stays blank.
    EXPECT_EQ(figure(c, "0000000000017"), QStringList({"0,00", "0", ""}));
    // 4,80 + 2,00, and 4 + 1 pieces below; the department key's 50 and the discount's -3 are left
    // out.
    EXPECT_EQ(c.imptotw->text(), "6,80") << "the listed articles only";
    EXPECT_EQ(c.impmedw->text(), "5");

    c.Option1->setValue(true);
    // Moving the start back one day takes in the 1,10 for 2 pieces, so the total goes from 6,80 to
    // 7,90. The new text is enough to recalculate.
    c.data1w->setText(format::testoData(oggi().addDays(-1)));
    EXPECT_EQ(figure(c, "0000000000017"), QStringList({"1,10", "2", "0,55"}));
    EXPECT_EQ(c.imptotw->text(), "7,90");
    // Start and end are now the same day and its sale still counts: both ends belong to the
    // period.
    c.data2w->setText(format::testoData(oggi().addDays(-1)));
    EXPECT_EQ(c.imptotw->text(), "1,10");
}

TEST_F(ConsultazioneTest, VEDIOpensTheChosenArticleOverItAndItsFiguresStay) {
    rigaGiornale("movimenti", oggi(), 3, "8001234000097", 1.5, 1);
    art07& c = consultazione();
    // With no row chosen, the key only shows this message.
    EXPECT_EQ(premi(c.tasto("Command3"), {"OK"}),
              QStringList({"Prima devi selezionare un articolo..."}));
    EXPECT_FALSE(forms::formCaricato<art15>());
    const int r = 1; // ACQUA FRIZZANTE 0,5L, the first by description
    ASSERT_EQ(c.flex1->textMatrix(r, 1), "8001234000097");
    // The click chooses the row and the double click opens its article.
    c.flex1->onClick(r);
    c.flex1->onDblClick(r);
    ASSERT_TRUE(forms::formCaricato<art15>());
    art15& d = forms::schermo<art15>();
    EXPECT_EQ(d.caption(), "Modifica articolo");
    EXPECT_EQ(d.desarw->text(), "ACQUA FRIZZANTE 0,5L");
    EXPECT_TRUE(c.isVisible());
    d.desarw->setText("ACQUA FRIZZANTE GRANDE");
    premi(d.Command1, {"OK"});
    EXPECT_FALSE(forms::formCaricato<art15>());
    // Saving changes the article, but the open list is not read again.
    EXPECT_EQ(c.flex1->textMatrix(r, 2), "ACQUA FRIZZANTE 0,5L") << "the list stays as it was";
    EXPECT_EQ(c.imptotw->text(), "1,50");
    premi(c.tasto("Command2"), QStringList());
    EXPECT_FALSE(forms::formCaricato<art07>());
}

} // namespace
} // namespace orvella::test
