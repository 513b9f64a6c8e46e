// What the settings and general-data screens store takes effect where the
// till uses it, tested as the operator sees it: the printer type and port
// confirmed in ute01 are the ones the next receipt goes to; the points rule
// and the article and subtotal discount rules confirmed in info01 are the
// ones the next sale applies.

#include "core/db/query.h"
#include "screens/sales/sales_screen.h"
#include "settings_screens_fixture.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"
#include "support/wait_until.h"

#include <QTest>

namespace orvella::test {
namespace {

using testing::ModalHelper;

const QString carta = QStringLiteral("0401000000012"); // MARIO ROSSI

class EffettoImpostazioni : public SchermiImpostazioni {
protected:
    // VENDITA of the home screen the settings screens came back to.
    static ven02c& vendita() {
        main& home = forms::schermo<main>();
        if (!home.isVisible())
            home.show();
        home.vendita->click();
        EXPECT_TRUE(forms::formCaricato<ven02c>());
        return forms::schermo<ven02c>();
    }
    static void digita(ven02c& s, const QString& testo) {
        s.eanw->setFocus();
        QTest::keyClicks(s.eanw, testo);
        QTest::keyClick(s.eanw, Qt::Key_Return);
    }
    double punti() {
        return db_->valore("SELECT puntisal FROM clienti WHERE tessera = ?", {carta}).reale();
    }
    // The sales screen's ESCI, with no receipt open.
    static void esci(ven02c& s) {
        s.uscita->click();
        lasciaAndare();
    }
};

TEST_F(EffettoImpostazioni, ThePrinterConfirmedHereIsTheOneTheNextReceiptGoesTo) {
    TestPrinter prima; // the demo's printer, type "1" on COM1
    TestPrinter nuova; // the one the settings choose: type "4" on COM2
    ASSERT_TRUE(prima.pronta() && nuova.pronta());
    prima.installaComePorta(1);
    nuova.installaComePorta(2);
    ute01& s = apriImpostazioni();
    s.xonxoff->click();
    s.porta1w->setBoundText("2");
    premi(s.Command2, {"OK"});
    lasciaAndare();
    ASSERT_TRUE(forms::schermo<main>().isVisible());

    ven02c& v = vendita();
    ModalHelper nessunDialogo;
    digita(v, "8001234000011"); // SPAGHETTI 500G, 0,99
    v.contw->click();           // CONTANTI
    ASSERT_TRUE(
        attendiFinche([&] { return analizzaFlusso(nuova.ricevuti()).scontrini.value(0).chiuso; }));
    const FlussoStampante f = analizzaFlusso(nuova.ricevuti());
    EXPECT_TRUE(f.valido()) << f.errori.join("; ").toStdString();
    ASSERT_EQ(f.scontrini.size(), 1);
    EXPECT_EQ(f.scontrini[0].totale, 99);
    EXPECT_TRUE(prima.ricevuti().isEmpty()) << "nothing goes to the old port";
}

TEST_F(EffettoImpostazioni, ThePointsRuleConfirmedHereIsTheOneTheNextSaleApplies) {
    // A type that prints nothing: the close needs no printer.
    db_->exec("UPDATE utenti SET tipoporta = '2'");
    info01& d = apriDatiGenerali();
    d.punti->click();
    // One point every 2 euro, on this day only, no double points (the demo
    // gives one every 10, doubled on Saturdays, and this is a Saturday).
    d.sogliaw->setText("2");
    d.sogliaG1w->setText("14/03/2026");
    d.sogliaG2w->setText("14/03/2026");
    d.sab->setValue(0);
    premi(d.confPunti, {"OK"});
    d.esci->click();
    lasciaAndare();
    forms::schermo<mainA>().uscita->click();
    lasciaAndare();

    // The last minute of the rule's last day: still in force.
    system::impostaOrologio(QDateTime(QDate(2026, 3, 14), QTime(23, 59, 30)));
    const double prima = punti();
    ven02c& v = vendita();
    ModalHelper nessunDialogo;
    digita(v, "8001234000035"); // OLIO EXTRAVERGINE 1L, 8,90
    digita(v, carta);
    v.contw->click();
    EXPECT_EQ(records::ScontrinoCorrente.sogliaPunti, 2);
    EXPECT_EQ(punti() - prima, 4) << "8,90 at one point every 2 euro, not doubled";
    esci(v);

    // The next day the rule is over: no points for the receipt's total.
    system::impostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(0, 0, 30)));
    ven02c& w = vendita();
    digita(w, "8001234000035");
    digita(w, carta);
    w.contw->click();
    EXPECT_EQ(punti() - prima, 4);
}

TEST_F(EffettoImpostazioni, TheArticleDiscountDaysConfirmedHereDecideTheSalesScreensKeys) {
    struct Caso {
        const char* dal;
        const char* al;
        bool inVigore;
    };
    for (const Caso& c :
         {Caso{"01/01/2026", "13/03/2026", false}, Caso{"14/03/2026", "14/03/2026", true}}) {
        SCOPED_TRACE(c.al);
        info01& d = apriDatiGenerali();
        d.articolo->click();
        for (forms::TextBox* t : {d.artpercG1w, d.artvalG1w})
            t->setText(c.dal);
        for (forms::TextBox* t : {d.artpercG2w, d.artvalG2w})
            t->setText(c.al);
        premi(d.artConf, {"OK"});
        d.esci->click();
        lasciaAndare();
        ven02c& v = vendita();
        digita(v, "8001234000011");
        EXPECT_EQ(v.scontoPerc1->isEnabled(), c.inVigore);
        EXPECT_EQ(v.scontoVal1->isEnabled(), c.inVigore);
        v.unload();
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        lasciaAndare();
    }
}

TEST_F(EffettoImpostazioni, TheSubtotalPresetsConfirmedHereAreTheOnesTheNextSubtotalKeysGive) {
    db_->exec("UPDATE utenti SET tipoporta = '2'"); // the close needs no printer
    // The presets confirmed on the subtotal page; then a sale of 8,90 with
    // both subtotal keys pressed after `digitato` was typed; its discount
    // lines as "description:cents", and the receipt closed in cash.
    const auto scontiDellaVendita = [&](const char* percentuale, const char* importo,
                                        const char* digitato) {
        info01& d = apriDatiGenerali();
        d.totale->click();
        d.totpercw->setText(percentuale);
        d.totvalw->setText(importo);
        premi(d.totConf, {"OK"});
        d.esci->click();
        lasciaAndare();

        ven02c& v = vendita();
        ModalHelper nessunDialogo;
        digita(v, "8001234000035"); // OLIO EXTRAVERGINE 1L, 8,90
        v.pagam->click();
        const int numero = records::ScontrinoCorrente.bnumer;
        for (forms::MyCommandButton* tasto : {v.scontoPerc2, v.scontoVal2}) {
            v.eanw->setText(digitato);
            tasto->click();
        }
        QStringList righe;
        db::Query q(*db_,
                    "SELECT descrizione, totrig FROM movimenti WHERE bnumer = ?"
                    " AND tiporecord IN (4, 5) ORDER BY bns",
                    {numero});
        while (q.next())
            righe << q.valore(0).testo() + ":" + QString::number(q.valore(1).centesimi());
        v.stampa->click();
        esci(v);
        return righe.join(" | ");
    };
    // The presets count, whatever the code box holds.
    EXPECT_EQ(scontiDellaVendita("10", "1,5", "20"), "SCONTO 10,00 %:-89 | SCONTO IN VALORE:-150");
    // Back to 0: the value is typed at the keys (an amount in cents).
    EXPECT_EQ(scontiDellaVendita("0", "0", "20"), "SCONTO 20,00 %:-178 | SCONTO IN VALORE:-20");
}

} // namespace
} // namespace orvella::test
