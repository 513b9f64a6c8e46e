// Receipt numbering on the real journal (calcolaNumero), and the reload of a
// receipt into the screen: a pending receipt resumed with its numbers, lines,
// card and state; a card attached after the first line kept.

#include "sales/journal.h"
#include "sales_fixture.h"
#include "support/modal_helper.h"

namespace orvella::test {
namespace {

using testing::ModalHelper;

class Numerazione : public SalesTest {
public:
    // Archives one closed line of receipt 40, so the next number after it is 41. It is public
    // because the cases call it through a Numerazione reference, which protected access would not
    // allow even from the test's own class.
    void archiviato(int progressivo, const QDate& giorno) {
        database()->exec("INSERT INTO venmo (bns, bannoc, bnumer, bdator, progressivo, bflag3)"
                         " VALUES (1, ?, 40, ?, ?, 'S')",
                         {records::ImpostazioniCassa.bannoc, giorno, progressivo});
    }
};

// The number and the progressive follow different rules: the number goes by year and the
// progressive by day, each one above the highest found in movimenti and venmo together. A pending
// receipt that is not suspended comes before both and is resumed with its own values.
TEST_F(Numerazione, TheNumberAndTheDailyProgressive) {
    const QDate oggi = system::oggi();
    struct Caso {
        const char* caso;
        std::function<void(Numerazione&)> giornale;
        int bnumer, progressivo;
        bool ripreso;
        int bannoc = 0; // of the receipt; 0: the till's year
    };
    // The arguments of inserisci, in order: receipt, line, P pending or S closed, the annulment
    // mark, the suspension mark, the progressive, the card, the year and the day.
    const Caso casi[] = {
        {"an empty journal and no archived line of today", [](Numerazione&) {}, 1, 1, false},
        {"after a closed receipt", [](Numerazione& t) { t.inserisci(3, 1, "S", {}, {}, 4); }, 4, 5,
         false},
        {"two pending receipts: the higher one is resumed",
         [](Numerazione& t) {
             t.inserisci(2, 1, "P", {}, {}, 2);
             t.inserisci(5, 1, "P", {}, {}, 6);
             t.inserisci(5, 2, "P", {}, {}, 6);
         },
         5, 6, true},
        {"a suspended receipt is not resumed and its number not given again",
         [](Numerazione& t) {
             // The suspended receipt 7 still counts for both maxima: max(3, 7) + 1 = 8 and max(1,
             // 2) + 1 = 3.
             t.inserisci(3, 1, "S", {}, {}, 1);
             t.inserisci(7, 1, "P", {}, "S", 2);
         },
         8, 3, false},
        {"an annulled receipt's number is not given again",
         [](Numerazione& t) { t.inserisci(4, 1, "S", "A", {}, 1); }, 5, 2, false},
        {"a recalled receipt is pending again",
         [](Numerazione& t) { t.inserisci(6, 1, "P", {}, " ", 3); }, 6, 3, true},
        {"another year's closed lines do not number",
         [](Numerazione& t) { t.inserisci(9, 1, "S", {}, {}, 1, {}, 2025); }, 1, 2, false},
        {"a receipt left pending when the year changed is resumed with its year",
         [](Numerazione& t) { t.inserisci(9, 1, "P", {}, {}, 1, {}, 2025); }, 9, 1, true, 2025},
        {"this year's pending receipt comes before last year's",
         [](Numerazione& t) {
             // The year is weighed before the number, so receipt 3 of the till's year wins over
             // receipt 9 of 2025.
             t.inserisci(9, 1, "P", {}, {}, 1, {}, 2025);
             t.inserisci(3, 1, "P", {}, {}, 2);
         },
         3, 2, true},
        {"the journal archived today: the number and the progressive follow the archive",
         [oggi](Numerazione& t) { t.archiviato(17, oggi); }, 41, 18, false},
        {"the journal's lines and the archive of today: the higher of both",
         [oggi](Numerazione& t) {
             // Each maximum is taken over both tables: max(40, 2) + 1 = 41 and max(17, 3) + 1 =
             // 18.
             t.archiviato(17, oggi);
             t.inserisci(2, 1, "S", {}, {}, 3);
         },
         41, 18, false},
        {"a receipt suspended across the fiscal closing: no archived number again",
         [oggi](Numerazione& t) {
             t.archiviato(17, oggi);
             t.inserisci(7, 1, "P", {}, "S", 5);
         },
         41, 18, false},
        {"lines of other days do not count for the progressive",
         [oggi](Numerazione& t) {
             // Yesterday's 17 and 30 are left out, so the progressive starts at 1, while the
             // number still follows the archive: max(40, 2) + 1 = 41.
             t.archiviato(17, oggi.addDays(-1));
             t.inserisci(2, 1, "S", {}, {}, 30, {}, 0, oggi.addDays(-1));
         },
         41, 1, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        // The cases share one database, so a line left by the case before would raise the maxima
        // or be resumed.
        database()->exec("DELETE FROM movimenti");
        database()->exec("DELETE FROM venmo");
        c.giornale(*this);
        const auto n =
            sales::calcolaNumero(*database(), records::ImpostazioniCassa.bannoc, 1, oggi);
        EXPECT_EQ(n.bnumer, c.bnumer);
        EXPECT_EQ(n.progressivo, c.progressivo);
        EXPECT_EQ(n.ripreso, c.ripreso);
        EXPECT_EQ(n.bannoc, c.bannoc ? c.bannoc : records::ImpostazioniCassa.bannoc);
    }
}

TEST_F(Numerazione, TheScreenResumesThePendingReceiptWithEverythingItHad) {
    const QString carta = QStringLiteral("0401000000036"); // a customer without discount
    inserisci(5, 1, "P", {}, {}, 9);
    inserisci(5, 2, "P", {}, {}, 9, carta); // the card came after the first line
    inserisci(5, 3, "P", {}, {}, 9, carta);
    // The lines are in the journal before the screen opens, because the opening is what looks for
    // a pending receipt.
    ven02c& s = apri();
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 5);
    EXPECT_EQ(records::ScontrinoCorrente.progressivo, 9);
    // On a resumed receipt the counter is the number of the next line: three lines are there, so
    // 4.
    EXPECT_EQ(records::ScontrinoCorrente.bns, 4);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    EXPECT_EQ(database()->valore("SELECT statoscontrino FROM utenti").testo(), "A");
    EXPECT_EQ(s.inCorso.tesseraScontrino, carta) << "a card after the first line is not lost";
    EXPECT_EQ(s.flex1->rows(), 4);
    EXPECT_EQ(s.totcow->text(), "3,00");
    EXPECT_EQ(s.caption(), "Gestione Vendite - Numero 5 del 14/03/2026 - Operatore: CASSIERE"
                           " - Cliente: VERDI GIUSEPPE");
    for (const Riga& r : leggiRighe(*database()))
        EXPECT_EQ(r.at("tessera").testo(), carta) << "the card is on every line now";

    scrivi(s, articolo(4));
    const auto righe = leggiRighe(*database());
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[3].at("bns").intero(), 4);
    EXPECT_EQ(righe[3].at("bnumer").intero(), 5);
    EXPECT_EQ(righe[3].at("progressivo").intero(), 9);
    EXPECT_EQ(righe[3].at("tessera").testo(), carta);

    ModalHelper dialoghi;
    dialoghi.press("OK");
    s.uscita->click();
    EXPECT_EQ(dialoghi.seen().value(0).texts,
              QStringList{"ATTENZIONE!!! Scontrino aperto. Chiudere prima il conto..."});
    EXPECT_TRUE(forms::formCaricato<ven02c>());
}

TEST_F(Numerazione, ACardAttachedAfterTheFirstLineGoesIntoEveryLineAndComesBack) {
    const QString carta = QStringLiteral("0401000000012");
    {
        ven02c& s = apri();
        scrivi(s, articolo(1));
        scrivi(s, articolo(2));
        s.associaTessera(carta);
        scrivi(s, articolo(3));
        for (const Riga& r : leggiRighe(*database()))
            EXPECT_EQ(r.at("tessera").testo(), carta);
        chiudi();
    }
    // The records in memory are cleared and the session is set up anew, so what the second opening
    // shows comes from the database and not from values left by the first.
    records::azzeraRecord();
    sessione(installazione_->dirCassa());
    ven02c& s = apri();
    EXPECT_EQ(records::ScontrinoCorrente.bns, 4);
    EXPECT_EQ(s.inCorso.tesseraScontrino, carta);
}

TEST_F(Numerazione, AnEmptyReceiptIsClosedWithLineCounterOne) {
    inserisci(1, 1, "S");
    ven02c& s = apri();
    EXPECT_EQ(records::ScontrinoCorrente.bnumer, 2);
    EXPECT_EQ(records::ScontrinoCorrente.bns, 1);
    EXPECT_EQ(records::ScontrinoCorrente.statoscontrino, "C");
    EXPECT_TRUE(s.inCorso.tesseraScontrino.vuoto());
    EXPECT_EQ(s.flex1->rows(), 1);
    // The parameters follow the order of the question marks: receipt 2, one above the closed
    // receipt 1, then the year 2026.
    EXPECT_EQ(s.StatoElenco.sqlWhere, " WHERE bnumer = ? and bannoc = ?");
    EXPECT_EQ(s.StatoElenco.parametri, (db::Parametri{2, 2026}));
}

} // namespace
} // namespace orvella::test
