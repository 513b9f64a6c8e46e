// A whole sale as a new user makes it on the demo installation, with the
// test printer on the printer port (COM1) and a serial scanner on COM3: the
// demo cashier logs in, VENDITA, three articles (typed, scanned, typed), a
// weighed article, a department sale after a typed amount, the loyalty card;
// ALTRI PAGAMENTI, part by debit card, the rest in cash with change, Stampa
// Scontrino. The printer receives one whole fiscal receipt matching the grid,
// the journal holds the sale closed, every posting moved by its amount and
// the next receipt number is shown. Then the same sale with the printer
// holding XOFF: the operator is told within the writer's limit, the journal
// is closed and consistent and the next receipt is sold and printed.

#include "closing/till_totals.h"
#include "closing_fixture.h"
#include "sales/road/road_fixture.h"
#include "support/printer_stream.h"
#include "support/test_printer.h"
#include "support/wait_until.h"

#include <QSignalSpy>

namespace orvella::test {
namespace {

using testing::ModalHelper;

const QString carta = QStringLiteral("0401000000012"); // MARIO ROSSI, 150 points

// What the sale moves, before and after.
struct Stato {
    QString giacenze; // SPAGHETTI, OLIO, LATTE
    QString incassi;  // departments 1, 3, 5
    QString commesso; // receipts and takings of the cashier
    double punti = 0; // the card's balance
};

class VenditaCompleta : public AvvioCassa<Strada> {
protected:
    void SetUp() override {
        AvvioCassa<Strada>::SetUp();
        ASSERT_TRUE(stampante_.pronta()) << stampante_.errore().toStdString();
        ASSERT_TRUE(scanner_.pronta()) << scanner_.errore().toStdString();
        stampante_.installaComePorta(1); // the demo's printer port
        scanner_.installaComePorta(3);
        database()->exec("UPDATE comunicazioni SET param1 = 'S' WHERE codCom = 2");
        database()->exec("UPDATE comunicazioni SET param2 = 3 WHERE codCom = 3");
        db_ = database();
    }

    Stato stato() const {
        return {db_->valore("SELECT group_concat(g, ' ') FROM (SELECT CAST(giacenza AS INTEGER) AS "
                            "g FROM codean"
                            " WHERE eanare IN ('8001234000035', '8001234000042',"
                            " '8001234000011') ORDER BY eanare)")
                    .testo(),
                db_->valore("SELECT group_concat(i, ' ') FROM (SELECT printf('%.2f', incasso) AS i "
                            "FROM reparti"
                            " WHERE reparto IN (1, 3, 5) ORDER BY reparto)")
                    .testo(),
                db_->valore("SELECT CAST(tot_scontrini AS INTEGER) || ' ' || printf('%.2f', "
                            "tot_incasso) FROM commessi"
                            " WHERE codcommesso = 2")
                    .testo(),
                db_->valore("SELECT puntisal FROM clienti WHERE tessera = ?", {carta}).reale()};
    }

    // Logs in, VENDITA, rings up the sale and fills the payment panel: 10,00
    // by debit card, 20,00 in cash. The screen, on the payment panel.
    ven02c* venditaSulPannello() {
        ven02c* vendita = entraInVendita(QStringLiteral("2"), QStringLiteral("1111"));
        if (!vendita)
            return nullptr;
        ven02c& s = *vendita;
        EXPECT_TRUE(s.MSComm2.portOpen()) << s.MSComm2.lastError().toStdString();
        ModalHelper nessunDialogo;
        digita(s, QStringLiteral("8001234000035")); // OLIO EXTRAVERGINE 1L
        {
            QSignalSpy letto(&s.MSComm2, &serial::MSComm::onComm);
            EXPECT_TRUE(scanner_.invia("8001234000042\r")); // LATTE INTERO 1L
            EXPECT_TRUE(letto.wait(5000)) << "the scanner's read arrived";
        }
        digita(s, QStringLiteral("8001234000011")); // SPAGHETTI 500G
        digita(s, QStringLiteral("2000010012503")); // ham weighed at 12,50
        s.eanw->setFocus();
        QTest::keyClicks(s.eanw, QStringLiteral("250"));
        s.rep[1].click(); // BAR at 2,50
        digita(s, carta);

        s.pagam->click(); // ALTRI PAGAMENTI
        QTest::keyClicks(s.eanw, QStringLiteral("1000"));
        s.pagBan->click();
        QTest::keyClicks(s.eanw, QStringLiteral("2000"));
        s.pagCon->click();
        return vendita;
    }

    // The grid of the sale as it stands before the close.
    void controllaGriglia(ven02c& s) {
        const QStringList descrizioni = {"OLIO EXTRAVERGINE 1L", "LATTE INTERO 1L",
                                         "SPAGHETTI 500G", "PROSCIUTTO COTTO AL KG", "BAR"};
        const QStringList prezzi = {"8,90", "1,59", "0,99", "12,50", "2,50"};
        ASSERT_EQ(s.flex1->rows(), 6) << "a header and the five lines";
        for (int r = 1; r <= 5; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(s.flex1->textMatrix(r, 2), descrizioni[r - 1]);
            EXPECT_EQ(s.flex1->textMatrix(r, 4), prezzi[r - 1]);
        }
        EXPECT_EQ(s.totcow->text(), "26,48");
        EXPECT_EQ(s.tot2w->caption(), "26,48");
        EXPECT_EQ(s.bancow->caption(), "10,00");
        EXPECT_EQ(s.contaw->caption(), "20,00");
        EXPECT_EQ(s.restow->caption(), "3,52");
        EXPECT_TRUE(s.caption().endsWith(" - Cliente: ROSSI MARIO"));
    }

    // The receipt closed in the journal with its postings, and the next one
    // on the screen.
    void controllaChiusura(ven02c& s, int numero, const Stato& prima) {
        EXPECT_EQ(righeComeTesto(*db_, numero), "3:890 3:159 3:99 3:1250 2:250"
                                                " 13:2648 16:1000 17:2000 18:352");
        EXPECT_EQ(db_->valore("SELECT count(*) FROM movimenti WHERE bnumer = ?"
                              " AND bflag3 = 'S' AND tessera = ?",
                              {numero, carta})
                      .intero(),
                  9)
            << "every line closed, with the card";
        EXPECT_EQ(prima.giacenze.toStdString(), "48 12 24");
        const Stato dopo = stato();
        EXPECT_EQ(dopo.giacenze.toStdString(), "47 11 23");
        EXPECT_EQ(prima.incassi, "0.00 0.00 0.00");
        EXPECT_EQ(dopo.incassi, "2.50 11.48 12.50");
        EXPECT_EQ(prima.commesso, "0 0.00");
        EXPECT_EQ(dopo.commesso, "1 26.48");
        EXPECT_EQ(dopo.punti - prima.punti, 4) << "2 points, doubled on a Saturday";
        const closing::TotaliCassa t = closing::calcolaTotaliDalGiornale(*db_, 2026, 1);
        EXPECT_EQ(t.contanti, 2000 - 352);
        EXPECT_EQ(t.bancomat, 1000);
        EXPECT_EQ(t.saldo(), 2648);
        EXPECT_EQ(db_->valore("SELECT saldo FROM totali WHERE nrcassa = 1").centesimi(), t.saldo());

        EXPECT_EQ(records::ScontrinoCorrente.bnumer, numero + 1);
        EXPECT_TRUE(s.caption().startsWith(
            QStringLiteral("Gestione Vendite - Numero %1 del 14/03/2026").arg(numero + 1)))
            << s.caption().toStdString();
        EXPECT_EQ(s.flex1->rows(), 1) << "an empty grid";
        EXPECT_EQ(s.rw->text(), "3,52") << "the change stays on view";
        EXPECT_TRUE(s.home->isVisible());
        EXPECT_EQ(s.focusWidget(), s.eanw);
    }

    // The fiscal receipts the printer has received.
    FlussoStampante flusso() const { return analizzaFlusso(stampante_.ricevuti()); }

    TestPrinter stampante_;
    TestPrinter scanner_;
    std::shared_ptr<db::Database> db_;
};

TEST_F(VenditaCompleta, FromTheFirstCodeToTheNextReceipt) {
    const Stato prima = stato();
    ven02c* vendita = venditaSulPannello();
    ASSERT_TRUE(vendita) << "the demo cashier logs in and VENDITA opens the sales screen";
    ven02c& s = *vendita;
    controllaGriglia(s);
    const int numero = records::ScontrinoCorrente.bnumer;
    // The customer display's lines so far; the total that ALTRI PAGAMENTI
    // showed is the last of them.
    ASSERT_TRUE(stampante_.svuotaDopo("26,48\"2%")) << stampante_.ricevuti().toStdString();

    {
        ModalHelper nessunDialogo;
        s.stampa->click();
    }
    ASSERT_TRUE(attendiFinche([&] { return flusso().scontrini.value(0).chiuso; }));
    const FlussoStampante f = flusso();
    EXPECT_TRUE(f.valido()) << f.errori.join("; ").toStdString();
    ASSERT_EQ(f.scontrini.size(), 1) << "one fiscal receipt";
    EXPECT_EQ(f.scontrini[0].totale, 2648);
    EXPECT_EQ(f.scontrini[0].pagato, 3000);
    EXPECT_FALSE(f.scontrini[0].annullato);
    // The grid's lines as sold (the printer takes 20 characters of text),
    // then the two tenders.
    const QByteArray stampato = f.comandi.join(' ');
    EXPECT_TRUE(stampato.startsWith("\"OLIO EXTRAVERGINE 1L\" 890H3R \"LATTE INTERO 1L\" 159H3R"
                                    " \"SPAGHETTI 500G\" 099H3R \"PROSCIUTTO COTTO AL \" 1250H5R"
                                    " \"BAR\" 250H1R "))
        << stampato.toStdString();
    EXPECT_TRUE(stampato.endsWith(" 1000H1T 2000H1T")) << stampato.toStdString();
    EXPECT_TRUE(stampato.contains("\"PUNTI SCONTRINO: 4\"")) << stampato.toStdString();

    controllaChiusura(s, numero, prima);
}

TEST_F(VenditaCompleta, APrinterHoldingXoffIsToldAndTheTillSellsOn) {
    const Stato prima = stato();
    ven02c* vendita = venditaSulPannello();
    ASSERT_TRUE(vendita);
    ven02c& s = *vendita;
    const int numero = records::ScontrinoCorrente.bnumer;
    ASSERT_TRUE(stampante_.trattieniXoff());
    {
        ModalHelper dialoghi(60000);
        dialoghi.press("OK");
        s.stampa->click();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        const QString testo = dialoghi.seen()[0].texts.value(0);
        controllaNonStampato(testo, numero);
        EXPECT_TRUE(testo.contains("tempo scaduto")) << "the writer's time limit";
    }
    controllaChiusura(s, numero, prima);

    // The printer takes again: the next receipt is sold and printed whole,
    // and its close says the one before still waits.
    ASSERT_TRUE(stampante_.rilasciaXon());
    stampante_.svuota();
    ModalHelper avviso;
    avviso.press("OK");
    digita(s, QStringLiteral("8001234000042"));
    s.contw->click();
    avviso.verify();
    EXPECT_EQ(avviso.seen().value(0).texts.join(u' '),
              QStringLiteral("ATTENZIONE!!! Lo scontrino numero %1 è chiuso e registrato, ma non "
                             "è ancora stato stampato. Per stamparlo usare GESTIONE PROBLEMI, "
                             "Ristampa fiscale...")
                  .arg(numero));
    ASSERT_TRUE(attendiFinche([&] { return flusso().scontrini.value(0).chiuso; }));
    EXPECT_EQ(flusso().scontrini[0].totale, 159);
    EXPECT_EQ(righeComeTesto(*db_, numero + 1), "3:159 13:159 17:159");
    EXPECT_EQ(stato().giacenze.toStdString(), "47 11 22");
}

} // namespace
} // namespace orvella::test
