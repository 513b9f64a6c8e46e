// The list screens' searches by touch alone on the real X server: the search
// box's keyboard covers the top of the grid; a touch on the grid where it
// shows brings the screen, and the whole grid, above the keyboard. The
// article list goes on to a choice in its grid and VEDI; the receipt
// archive's day box selects its text at a touch and gives the list back at
// its invio.

#include "platform/forms/flex_grid.h"
#include "screens/catalogue/article_detail_screen.h"
#include "screens/catalogue/article_list_screen.h"
#include "screens/catalogue/article_search_screen.h"
#include "screens/catalogue/vat_list_screen.h"
#include "screens/closing/receipt_archive_screen.h"
#include "screens/customers/customer_filter_screen.h"
#include "screens/customers/customer_list_screen.h"
#include "screens/customers/offer_list_screen.h"
#include "touch_fixture.h"

#include <functional>

namespace orvella::test {
namespace {

class Elenchi : public Tocchi {
protected:
    // The middle of a data row of the grid, in its viewport's coordinates.
    static QPoint riga(forms::FlexGrid* griglia, int r) {
        return griglia->visualRect(griglia->model()->index(r - griglia->fixedRows(), 1)).center();
    }

    // The grid shows whole above the keyboard: its first and last rows.
    static bool grigliaInVista(forms::FlexGrid* griglia) {
        return griglia->rows() > griglia->fixedRows() &&
               inVista(griglia->viewport(), riga(griglia, griglia->fixedRows())) &&
               inVista(griglia->viewport(), riga(griglia, griglia->rows() - 1));
    }

    // Touches the grid where it shows: the first data row that shows, else
    // the grid below its rows (answering `fuoriRiga`, the message such a
    // touch gives, when the list has one). The row touched, 0 for none.
    static int toccaGriglia(forms::FlexGrid* griglia, const QString& fuoriRiga = {}) {
        for (int r = griglia->fixedRows(); r < griglia->rows(); ++r)
            if (inVista(griglia->viewport(), riga(griglia, r))) {
                EXPECT_EQ(tocca(griglia->viewport(), riga(griglia, r)), griglia->viewport())
                    << ultimoToccato().toStdString();
                return r;
            }
        testing::ModalHelper dialoghi;
        if (!fuoriRiga.isEmpty())
            dialoghi.then(toccaTasto(QStringLiteral("OK")));
        EXPECT_EQ(tocca(griglia->viewport()), griglia->viewport()) << ultimoToccato().toStdString();
        dialoghi.verify();
        if (!fuoriRiga.isEmpty()) {
            EXPECT_EQ(dialoghi.seen().value(0).texts.value(0), fuoriRiga);
        }
        return 0;
    }

    // The receipt archive, over the sales screen's session, with one closed
    // receipt of today.
    ristampa01& archivio() {
        menu(); // the session a login leaves
        db_->exec("INSERT INTO movimenti (bns, bannoc, bnumer, bdator, bora, prezzo, quantita,"
                  " codutente, tiporecord, totrig, sconto, descrizione, desoff, codrep, desrep,"
                  " eanrig, operatore, tessera, progressivo, bflag3)"
                  " VALUES (1, 2026, 1, '2026-03-14', '09:00:00', 5, 1, 1, 13, 5, 0, 'TOTALE', '',"
                  " 0, '', '', 1, NULL, 1, 'S')");
        ristampa01& r = forms::schermo<ristampa01>();
        r.show();
        return r;
    }
};

// Each list: its search box's keyboard over the grid, a search typed, then a
// touch on the grid where it shows brings the whole grid back.
TEST_F(Elenchi, ATouchOnTheGridBringsItAboveTheSearchKeyboard) {
    struct Caso {
        const char* nome;
        std::function<SchermoElenco*(mainA&)> apri;
        QString ricerca;
        bool invio;        // the search runs at Enter
        QString fuoriRiga; // what a touch below the rows says
    };
    const Caso casi[] = {
        {"art06",
         [](mainA& m) -> SchermoElenco* {
             lis01* ricerca = apre<lis01>(m.articoli);
             return ricerca ? apre<art06>(ricerca, "Command1") : nullptr;
         },
         QStringLiteral("caf"), true},
        {"iva01", [](mainA& m) -> SchermoElenco* { return apre<iva01>(m.iva); },
         QStringLiteral("iva"), false},
        {"cli03",
         [](mainA& m) -> SchermoElenco* {
             cli02* ricerca = apre<cli02>(m.clienti);
             return ricerca ? apre<cli03>(ricerca, "Command1") : nullptr;
         },
         QStringLiteral("r"), false},
        {"off01", [](mainA& m) -> SchermoElenco* { return apre<off01>(m.offerte); },
         QStringLiteral("p"), false, QStringLiteral("Selezionare l'offerta desiderata...")},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        SchermoElenco* elenco = caso.apri(menu());
        ASSERT_TRUE(elenco);
        auto* ricw = elenco->findChild<forms::TextBox*>(QStringLiteral("ricw"));
        ASSERT_TRUE(ricw);
        EXPECT_TRUE(toccaCasella(ricw));
        ASSERT_TRUE(inCima(completa()));
        EXPECT_TRUE(digita(completa(), caso.ricerca));
        if (caso.invio) {
            EXPECT_TRUE(premi(completa(), QStringLiteral("invio")));
        }
        EXPECT_EQ(ricw->text(), caso.ricerca);
        ASSERT_GT(elenco->flex1->rows(), elenco->flex1->fixedRows()) << "the search found rows";
        EXPECT_FALSE(grigliaInVista(elenco->flex1)) << "the keyboard covers the grid's top";

        toccaGriglia(elenco->flex1, caso.fuoriRiga);
        EXPECT_TRUE(grigliaInVista(elenco->flex1)) << "the grid comes above the keyboard";
        EXPECT_FALSE(inVista(&completa().tasto[0]));
        EXPECT_EQ(ricw->text(), caso.ricerca) << "the search stays";
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// art06: a search, then a choice in its grid where the keyboard was, and
// VEDI opens the chosen article.
TEST_F(Elenchi, ASearchInTheArticlesThenAChoiceInTheGrid) {
    lis01* ricerca = apre<lis01>(menu().articoli);
    ASSERT_TRUE(ricerca);
    art06* elenco = apre<art06>(ricerca, "Command1"); // ELENCO
    ASSERT_TRUE(elenco);
    EXPECT_TRUE(scrivi<tastiera>(elenco->findChild<QWidget*>(QStringLiteral("ricw")),
                                 QStringLiteral("caffe")));
    EXPECT_TRUE(premi(completa(), QStringLiteral("invio")));
    forms::FlexGrid* griglia = elenco->flex1;
    ASSERT_GT(griglia->rows(), 2);
    const QPoint prima = riga(griglia, 1);
    ASSERT_FALSE(inVista(griglia->viewport(), prima)) << "the keyboard covers the first row";

    toccaGriglia(griglia); // where it shows, below the rows
    ASSERT_TRUE(inVista(griglia->viewport(), prima));
    EXPECT_EQ(tocca(griglia->viewport(), prima), griglia->viewport());
    const QString codice = griglia->textMatrix(1, 1);
    art15* articolo = apre<art15>(elenco, "Command4"); // VEDI
    ASSERT_TRUE(articolo);
    EXPECT_EQ(articolo->eanw->text(), codice);
    EXPECT_TRUE(articolo->desarw->text().startsWith("CAFFE"))
        << articolo->desarw->text().toStdString();
}

// ristampa01's day box: a touch selects its whole text and opens the full
// keyboard over the list; its invio gives the list back, and so does a touch
// on the grid or elsewhere on the screen where it shows.
TEST_F(Elenchi, TheArchivesDayBoxGivesTheListBack) {
    ristampa01& r = archivio();
    ASSERT_EQ(r.flex1->rows(), 2) << "today's receipt";
    EXPECT_TRUE(toccaCasella(r.Text1));
    EXPECT_EQ(r.Text1->selectedText(), "14/03/2026") << "the whole text selected";
    ASSERT_TRUE(inCima(completa()));
    EXPECT_FALSE(grigliaInVista(r.flex1));
    EXPECT_TRUE(svuota(completa(), r.Text1));
    EXPECT_TRUE(digita(completa(), QStringLiteral("13/03/2026")));
    EXPECT_EQ(r.flex1->rows(), 1) << "no receipt on the 13th";
    EXPECT_TRUE(svuota(completa(), r.Text1));
    EXPECT_TRUE(digita(completa(), QStringLiteral("14/03/2026")));
    EXPECT_TRUE(premi(completa(), QStringLiteral("invio")));
    EXPECT_TRUE(grigliaInVista(r.flex1)) << "the list comes back at the invio";
    EXPECT_FALSE(inVista(&completa().tasto[0]));

    EXPECT_TRUE(toccaCasella(r.Text1));
    EXPECT_EQ(r.Text1->selectedText(), "14/03/2026");
    ASSERT_TRUE(inCima(completa())) << "the next touch of the box brings the keyboard back";
    toccaGriglia(r.flex1);
    EXPECT_TRUE(grigliaInVista(r.flex1)) << "a touch on the grid gives it back";
    EXPECT_TRUE(toccaCasella(r.Text1));
    ASSERT_TRUE(inCima(completa()));
    EXPECT_TRUE(toccaLibero(&r));
    EXPECT_TRUE(grigliaInVista(r.flex1)) << "a touch elsewhere gives the list back";
}

} // namespace
} // namespace orvella::test
