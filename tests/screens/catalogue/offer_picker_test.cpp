// The offer's article picker art06b on the real widgets, opened on its own as
// the offer editor opens it: its list and searches, the article put into the
// offer (moved from any other), and what its opener is told when it closes.

#include "catalogue_fixture.h"
#include "screens/catalogue/offer_article_picker_screen.h"

#include <optional>

namespace orvella::test {
namespace {

class PickerTest : public CatalogoTest {
protected:
    // The picker for offer `numero` over the menu; each close is recorded.
    art06b& picker(int numero) {
        mainA& m = menu();
        chiusure_.clear();
        prima_.clear();
        return art06b::perOfferta(numero, &m, [this](const std::optional<art06b::Inserito>& i) {
            chiusure_.push_back(i ? std::optional<QString>(i->eanare) : std::nullopt);
            prima_.push_back(i ? i->offertaPrima : std::nullopt);
        });
    }

    static void cerca(art06b& p, const char* casella, const QString& testo) {
        forms::TextBox* box = p.casella(QString::fromLatin1(casella));
        box->setText(testo);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The row of the grid with code `codice` (0: not shown).
    static int rigaDi(const art06b& p, const QString& codice) {
        for (int r = 1; r < p.flex1->rows(); ++r)
            if (p.flex1->textMatrix(r, 1) == codice)
                return r;
        return 0;
    }

    QString offerta(const char* eanare) {
        return valore("SELECT numpro FROM codean WHERE eanare = ?", {eanare});
    }

    std::vector<std::optional<QString>> chiusure_;
    std::vector<std::optional<int>> prima_; // the offer each article was in before
};

TEST_F(PickerTest, TheChosenArticleMovesIntoTheOfferAndTheOpenerIsTold) {
    art06b& p = picker(5);
    EXPECT_EQ(p.caption(), "Ricerca Articolo da inserire in Offerta");
    EXPECT_EQ(p.nrartw->caption(), valore("SELECT count(*) FROM codean"));
    EXPECT_EQ(riga(p, 0),
              QStringList({"CodiceEan", "Descrizione", "Iva", "PrzPub", "Reparto", "numpro"}));

    EXPECT_EQ(premi(p.tasto("Command1"), {"OK"}),
              QStringList({"Devi prima selezionare un articolo..."}));
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(chiusure_.empty());

    // The beer of offer 2 moves to offer 5 without a question.
    cerca(p, "ricw", "BIRRA");
    ASSERT_EQ(rigaDi(p, "8001234000127"), 1);
    EXPECT_EQ(riga(p, 1).last(), "2");
    p.flex1->onClick(1);
    EXPECT_EQ(premi(p.tasto("Command1"), QStringList()), QStringList());
    EXPECT_FALSE(forms::formCaricato<art06b>());
    EXPECT_EQ(offerta("8001234000127"), "5");
    ASSERT_EQ(chiusure_.size(), 1u);
    EXPECT_EQ(chiusure_[0], QString("8001234000127"));
    EXPECT_EQ(prima_[0], 2) << "the opener is told the offer it came from";
    EXPECT_TRUE(forms::schermo<mainA>().isVisible());

    // Chosen again by a double click: the offer stays as it is.
    art06b& q = picker(5);
    cerca(q, "eanw", "8001234000127");
    q.flex1->onClick(1);
    q.flex1->onDblClick(1);
    EXPECT_EQ(offerta("8001234000127"), "5");
    EXPECT_EQ(chiusure_, std::vector<std::optional<QString>>({QString("8001234000127")}));
}

TEST_F(PickerTest, ANNULLAOrAnArticleNoLongerListedWritesNothing) {
    art06b& p = picker(7);
    p.flex1->onClick(1);
    premi(p.tasto("cmdesc"), QStringList());
    EXPECT_EQ(chiusure_, std::vector<std::optional<QString>>({std::nullopt}));
    EXPECT_EQ(valore("SELECT count(*) FROM codean WHERE numpro = 7"), "0");

    art06b& q = picker(7);
    cerca(q, "ricw", "CAFFE' D'ORZO"); // an apostrophe typed is found as it is
    ASSERT_EQ(q.nrartw->caption(), "1");
    q.flex1->onClick(1);
    cerca(q, "ricw", "CAPPUCCINO"); // the chosen article is no longer listed
    premi(q.tasto("Command1"), QStringList());
    EXPECT_FALSE(forms::formCaricato<art06b>());
    EXPECT_EQ(chiusure_, std::vector<std::optional<QString>>({std::nullopt}));
    EXPECT_EQ(valore("SELECT count(*) FROM codean WHERE numpro = 7"), "0");
}

TEST_F(PickerTest, SearchesRunOnEnterAndADepartmentOfNoneListsNothing) {
    art06b& p = picker(3);
    const QString tutti = valore("SELECT count(*) FROM codean");
    cerca(p, "gruw", "NESSUNO");
    EXPECT_EQ(p.nrartw->caption(), "0");
    EXPECT_EQ(p.flex1->rows(), 1);
    p.giuw->click();
    EXPECT_EQ(p.StatoElenco.primaRiga, 1);
    cerca(p, "gruw", "");
    EXPECT_EQ(p.nrartw->caption(), tutti);
    cerca(p, "gruw", "EDIC");
    EXPECT_EQ(chiavi(p), QStringList({"8001234000158", "8001234000165"}));
    // Enter in an empty code box changes nothing; its text as typed counts.
    cerca(p, "eanw", "");
    EXPECT_EQ(chiavi(p), QStringList({"8001234000158", "8001234000165"}));
    cerca(p, "eanw", "%");
    EXPECT_EQ(p.nrartw->caption(), "0");
    // Enter on a grid row chooses it.
    cerca(p, "ricw", "");
    p.flex1->setFocus();
    p.flex1->setRow(2);
    QTest::keyClick(p.flex1, Qt::Key_Return);
    EXPECT_EQ(p.scelto(), p.flex1->textMatrix(2, 1));
}

} // namespace
} // namespace orvella::test
