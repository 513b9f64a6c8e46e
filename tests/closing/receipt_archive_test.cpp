// The receipt archive and viewer on a real demo installation: the list of
// either journal by day and operator, latest time of day first; the count,
// sum and average in exact cents (venmo's through its kept sums, and without
// them on an older database); the typed key that names one receipt; the
// viewer's lines, caption and non-fiscal copy; and the screens themselves.

#include "closing/receipt_archive_db.h"
#include "closing_fixture.h"
#include "core/db/list_state.h"
#include "screens/closing/receipt_archive_screen.h"
#include "screens/closing/receipt_viewer_screen.h"
#include "support/modal_helper.h"

namespace orvella::test {
namespace {

using records::ChiaveRistampa;
using records::Giornale;
using testing::ModalHelper;

// Fixed days keep the expected texts stable. The screen test expects its date box to open on
// 14/03/2026, so this day has to match the one the test installation's clock gives.
const QDate oggi(2026, 3, 14);
const QDate ieri = oggi.addDays(-1);

// Receipts are written straight into the journals by SQL, so a test controls day, time, operator
// and numbers without ringing anything up. The expected lists and sums are absolute, so the
// journals must hold no other closed receipts when a test starts.
class Archivio : public SalesTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: the database is taken from what it prepares, and the
        // helpers below dereference db_ without a check.
        SalesTest::SetUp();
        db_ = database();
    }

    // A closed receipt: an article, its total line and the cash; `totale` in
    // cents, written as the journal writes amounts (REAL).
    void scontrino(Giornale g, const QDate& giorno, int progressivo, const char* ora,
                   std::int64_t totale, int operatore = 2, int bnumer = 0,
                   const QString& tessera = {}) {
        const char* tabella = closing::tabellaGiornale(g);
        // A bnumer of 0 means "same as progressivo". Tests that must tell the receipt number from
        // the daily number pass both, such as progressivo 4 with bnumer 40.
        const int n = bnumer ? bnumer : progressivo;
        int bns = 1;
        for (int tipo : {3, 13, 17})
            db_->exec(std::string("INSERT INTO ") + tabella +
                          " (bannoc, bnumer, bns, bdator, bora, tiporecord, eanrig, descrizione,"
                          " quantita, prezzo, totrig, operatore, progressivo, tessera, bflag3)"
                          " VALUES (?, ?, ?, ?, ?, ?, 'E', ?, 1, ?, ?, ?, ?, ?, 'S')",
                      {giorno.year(), n, bns++, giorno, QString::fromLatin1(ora), tipo,
                       QStringLiteral("RIGA %1").arg(tipo), db::Valore::daCentesimi(totale),
                       db::Valore::daCentesimi(totale), operatore, progressivo,
                       tessera.isEmpty() ? db::Valore() : db::Valore(tessera)});
    }

    // The list's rows as "Nr Data Ora CodCommesso Totale" texts.
    QStringList elenco(const closing::FiltroArchivio& f) {
        // The page is capped at 100 rows, well above what these tests insert, so the rows read are
        // the whole list.
        db::DatiStatoElenco stato;
        closing::impostaElencoScontrini(stato, f);
        const db::PaginaElenco p = db::leggiPagina(*db_, stato, 100);
        QStringList righe;
        for (const auto& r : p.righe)
            righe << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(r[0].intero())
                         .arg(r[1].data().toString(u"dd/MM"), r[2].testo(), r[3].testo())
                         .arg(r[4].centesimi());
        // Each listing also checks that the separately computed count agrees under the same
        // filter, so an empty list demands a count of 0.
        EXPECT_EQ(closing::totaliArchivio(*db_, f).scontrini, righe.size());
        return righe;
    }

    std::shared_ptr<db::Database> db_;
};

TEST_F(Archivio, ElencaGliScontriniChiusiPerOraSoltantoConIFiltri) {
    for (Giornale g : {Giornale::Corrente, Giornale::Chiusure}) {
        SCOPED_TRACE(closing::tabellaGiornale(g));
        scontrino(g, ieri, 1, "18:00:00", 1000);
        scontrino(g, oggi, 1, "10:00:00", 250, 1);
        scontrino(g, oggi, 2, "11:30:00", 333);
        // Not listed: a drawer document and a receipt without a total line.
        rigaGiornale(*db_, 9, records::TipoRecord::rigaPrelievo, QStringLiteral("P"), 500);
    }
    // The helper that writes the drawer rows is not told which journal to use, so they are copied
    // by type into venmo. This has to happen before the listings, so that both journals hold a row
    // the list must leave out.
    db_->exec("INSERT INTO venmo SELECT * FROM movimenti WHERE tiporecord = 19");
    for (Giornale g : {Giornale::Corrente, Giornale::Chiusure}) {
        SCOPED_TRACE(closing::tabellaGiornale(g));
        // The 18:00 receipt of the 13th stands above those of 11:30 and 10:00 of the 14th; a sort
        // by date first would put it last.
        EXPECT_EQ(elenco({g, std::nullopt, std::nullopt}),
                  (QStringList{"1 13/03 18:00:00 CASSIERE 1000", "2 14/03 11:30:00 CASSIERE 333",
                               "1 14/03 10:00:00 SUPERVISORE 250"}))
            << "by time of day alone, every day";
        EXPECT_EQ(
            elenco({g, std::nullopt, oggi}),
            (QStringList{"2 14/03 11:30:00 CASSIERE 333", "1 14/03 10:00:00 SUPERVISORE 250"}));
        EXPECT_EQ(elenco({g, 2, std::nullopt}),
                  (QStringList{"1 13/03 18:00:00 CASSIERE 1000", "2 14/03 11:30:00 CASSIERE 333"}));
        EXPECT_EQ(elenco({g, 2, ieri}), (QStringList{"1 13/03 18:00:00 CASSIERE 1000"}));
        EXPECT_TRUE(elenco({g, 7, std::nullopt}).isEmpty());
    }
}

// Runs the same checks on four states of the database, in order: untouched, after changed rows,
// without one table of sums, then without both. The drops are not undone, so the steps cannot be
// reordered.
TEST_F(Archivio, SommeEMedieSonoCentesimiEsattiAncheSenzaLeSommeTenute) {
    // Amounts a float sum would get wrong: 0,10 + 0,20 + 0,05 three times.
    const std::int64_t importi[] = {10, 20, 5, 10, 20, 5, 10, 20, 5};
    for (Giornale g : {Giornale::Corrente, Giornale::Chiusure}) {
        int p = 0;
        for (std::int64_t c : importi)
            scontrino(g, oggi, ++p, "09:00:00", c);
    }
    // Both journals are checked at each step although only venmo is altered, so the current
    // journal shows that its figures do not depend on the kept sums.
    const auto controlla = [&](const char* come) {
        SCOPED_TRACE(come);
        for (Giornale g : {Giornale::Corrente, Giornale::Chiusure}) {
            const closing::TotaliArchivio t = closing::totaliArchivio(*db_, {g, 2, oggi});
            EXPECT_EQ(t.scontrini, 9);
            EXPECT_EQ(t.centesimi, 105);
            EXPECT_EQ(t.media(), 12) << "11,67 cents rounds to 12";
            EXPECT_EQ(closing::totaliArchivio(*db_, {g, 2, ieri}).media(), 0) << "none: 0";
            // All nine receipts are of one day and one operator, so dropping the day, or the day
            // and the operator, from the filter must give the same 9 receipts and 105 cents.
            for (const closing::FiltroArchivio& ogniGiorno :
                 {closing::FiltroArchivio{g, 2, std::nullopt},
                  closing::FiltroArchivio{g, std::nullopt, std::nullopt}}) {
                const closing::TotaliArchivio tutti = closing::totaliArchivio(*db_, ogniGiorno);
                EXPECT_EQ(tutti.scontrini, 9) << "every day";
                EXPECT_EQ(tutti.centesimi, 105) << "every day";
            }
        }
    };
    controlla("the kept sums");
    // A row changed and one removed move the kept sums with them.
    db_->exec("UPDATE venmo SET prezzo = 0.15 WHERE tiporecord = 13 AND progressivo = 1");
    // The row now holds 0,15, not the 0,10 it was inserted with, so the delete must take off the
    // changed amount: 105 + 5 - 15 + 10 = 105. Taking off the old 10 would leave 110.
    db_->exec("DELETE FROM venmo WHERE tiporecord = 13 AND progressivo = 1");
    scontrino(Giornale::Chiusure, oggi, 1, "09:00:00", 10);
    controlla("after an update and a delete");
    // The table by operator goes first while the general one remains, so a filter on operator 2
    // must still be answered correctly with only half of the sums present.
    db_->exec("DROP TABLE somme_archivio_operatori");
    controlla("a database without the sums by operator");
    db_->exec("DROP TABLE somme_archivio");
    controlla("a database without the kept sums");
    // The fields are count and cents, so 3 cents over 2 receipts is 1,5. The negative twin below
    // tells rounding away from zero (-2) from rounding up (-1).
    closing::TotaliArchivio mezzo{2, 3};
    EXPECT_EQ(mezzo.media(), 2) << "1,5 cents: half away from zero";
    closing::TotaliArchivio negativo{2, -3};
    EXPECT_EQ(negativo.media(), -2);
}

// A key is journal, day and daily number. All three receipts share number 4 and the same time, so
// a lookup that ignored the journal or the day would find the wrong one; the distinct bnumer and
// totals show which was found.
TEST_F(Archivio, LaChiaveTipizzataTrovaLoScontrinoDellaRigaScelta) {
    // The same daily number on two days and in both journals.
    scontrino(Giornale::Corrente, oggi, 4, "10:00:00", 100, 2, 40, QStringLiteral("0401000000012"));
    scontrino(Giornale::Corrente, ieri, 4, "10:00:00", 200, 2, 30);
    scontrino(Giornale::Chiusure, oggi, 4, "10:00:00", 300, 2, 20);
    // An empty bnumer marks a key that matches no receipt, for which the lines, the caption's
    // customer part and the copy must all be empty. The first receipt alone carries a card, hence
    // the single customer name.
    struct Caso {
        ChiaveRistampa chiave;
        std::int64_t totale;
        std::optional<int> bnumer;
        QString cliente;
    } casi[] = {
        {{Giornale::Corrente, oggi, 4}, 100, 40, QStringLiteral(" - Cliente: ROSSI MARIO")},
        {{Giornale::Corrente, ieri, 4}, 200, 30, QString()},
        {{Giornale::Chiusure, oggi, 4}, 300, 20, QString()},
        {{Giornale::Chiusure, ieri, 4}, 0, std::nullopt, QString()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.totale);
        db::DatiStatoElenco stato;
        closing::impostaRigheScontrino(stato, c.chiave);
        const db::PaginaElenco p = db::leggiPagina(*db_, stato, 100);
        EXPECT_EQ(p.colonne,
                  (QStringList{"Codice", "Descrizione", "Quantita", "Prezzo", "TotRig"}));
        QStringList righe;
        for (const auto& r : p.righe)
            righe << r[1].testo() + u' ' + QString::number(r[4].centesimi());
        const QString t = QString::number(c.totale);
        // The lines are expected in the order they were written, each with the receipt's own
        // total.
        const QStringList attese =
            c.bnumer ? QStringList{"RIGA 3 " + t, "RIGA 13 " + t, "RIGA 17 " + t} : QStringList{};
        EXPECT_EQ(righe, attese);
        const closing::TestataScontrino testata = closing::testataScontrino(*db_, c.chiave);
        EXPECT_EQ(testata.bnumer, c.bnumer);
        EXPECT_EQ(testata.parteCliente, c.cliente);
        const printing::RistampaScontrino copia = closing::ristampaScontrino(*db_, c.chiave);
        ASSERT_EQ(copia.righe.size(), c.bnumer ? 3u : 0u);
        // The copy of an unknown key has no lines, so indexing it is allowed only when a receipt
        // was found.
        if (c.bnumer) {
            EXPECT_EQ(copia.righe[1].tiporecord, 13);
            EXPECT_EQ(copia.righe[1].prezzo, c.totale);
            // The journal stores operator code 2; the copy carries the operator's name instead.
            EXPECT_EQ(copia.righe[0].operatore, QStringLiteral("CASSIERE"));
            EXPECT_EQ(copia.righe[0].bnumer, double(*c.bnumer));
        }
    }
}

// Both receipts have daily number 1 on the same day, and only the journal separates them. Amounts
// 1,00 and 9,00 and numbers 11 and 12 reveal which one a screen is showing.
TEST_F(Archivio, LoSchermoTieneLaSceltaTraIFiltriEVediApreQuelloScontrino) {
    scontrino(Giornale::Corrente, oggi, 1, "10:00:00", 100, 2, 11);
    scontrino(Giornale::Chiusure, oggi, 1, "10:00:00", 900, 2, 12);
    ristampa01& a = forms::schermo<ristampa01>();
    a.show();
    EXPECT_EQ(a.Text1->text(), "14/03/2026");
    EXPECT_EQ(a.nrtotw->text(), "1");
    EXPECT_EQ(a.imptotw->text(), "1,00");
    {
        ModalHelper dialoghi;
        dialoghi.press("OK");
        a.tasto(QStringLiteral("vedi"))->click();
        ASSERT_EQ(dialoghi.seen().size(), 1);
        EXPECT_EQ(dialoghi.seen()[0].texts.join(u' '),
                  "ATTENZIONE!!! Selezionare lo scontrino desiderato...");
    }
    // Row 0 is the heading, so row 1 is the first receipt. The choice made here must survive the
    // change of journal and the date typed below.
    a.flex1->onClick(1); // receipt 11 of the current journal
    a.Option1->click();  // CHIUSURE PRECEDENTI
    EXPECT_EQ(a.flex1->textMatrix(1, 5), "9,00");
    a.Text1->setText(QStringLiteral("31/02/2026")); // no date: the list stays
    EXPECT_EQ(a.flex1->rows(), 2);
    a.tasto(QStringLiteral("vedi"))->click();
    ASSERT_TRUE(forms::formCaricato<ristampa02>());
    ristampa02& v = forms::schermo<ristampa02>();
    // A choice remembered as a row position, or without its journal, would give number 12 here,
    // because the list now shows the archive.
    EXPECT_EQ(v.caption(), "Dettagli Scontrino rif. Numero 11 del 14/03/2026")
        << "the receipt first chosen, from its journal";
    // One heading row plus the three lines; row 2 is the total line, whose 1,00 would be 9,00 if
    // the lines came from the archive.
    EXPECT_EQ(v.flex1->rows(), 4);
    EXPECT_EQ(v.flex1->textMatrix(2, 4), "1,00");
    // RISTAMPA on a type without a copy: asked, nothing printed, nothing told.
    ModalHelper dialoghi;
    dialoghi.press("Yes");
    v.tasto(QStringLiteral("stampa"))->click();
    EXPECT_EQ(dialoghi.seen().size(), 1);
}

} // namespace
} // namespace orvella::test
