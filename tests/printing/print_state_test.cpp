// The till's print state in a real installation's database: the points a
// close stored print with the receipt whenever it prints; every document
// closed and not yet sent whole stays marked, in the order of the closes,
// however many documents follow, until its own send goes out whole; a send
// cut off part-way leaves the printer marked until a document goes out whole;
// and a database made before these tables works and tells nothing.

#include "core/db/database.h"
#include "printing/print_state.h"
#include "printing/unprinted_notice.h"
#include "support/temp_installation.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace orvella;
using printing::DocumentoDaStampare;
using printing::Esito;
using printing::GenereCassetto;

namespace {

using Documenti = std::vector<DocumentoDaStampare>;

// The SQL block of install/README.md that brings an earlier print state up to
// date: the one that creates documenti_da_stampare.
std::string istruzioniDelReadme() {
    // ORVELLA_SOURCE_DIR is joined to the path as a string literal at compile time, so the test
    // reads the README of the source tree it was built from, not a copy of the text kept here.
    QFile readme(QStringLiteral(ORVELLA_SOURCE_DIR "/install/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QString testo = QString::fromUtf8(readme.readAll());
    // The fence and the first words of its statement are searched as one string, so an SQL block
    // placed earlier in the README is not taken by mistake. The match is exact: changing the two
    // spaces of indent or the table name in the README makes the search fail.
    const qsizetype inizio =
        testo.indexOf(QStringLiteral("```sql\n  CREATE TABLE documenti_da_stampare"));
    // An empty string stands for both a file that cannot be opened and a block not found; the
    // calling test asserts on it before running anything.
    if (inizio < 0)
        return {};
    // The body starts after the newline that ends the opening fence. The closing fence is looked
    // for from there, since a search from inizio would find the opening one again.
    const qsizetype corpo = testo.indexOf(u'\n', inizio) + 1;
    const qsizetype fine = testo.indexOf(QStringLiteral("```"), corpo);
    return testo.mid(corpo, fine - corpo).toStdString();
}

// Gives each test its own temporary installation and an open database, so marks and points left by
// one test never reach the next.
class StatoStampa : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on to use a
        // null db.
        ASSERT_TRUE(installazione.valida()) << installazione.errore().toStdString();
        db = db::Database::apri(installazione.percorsoDatabase());
    }

    // A failed send that also has troncato set, the case of a document cut off part-way. The flag
    // is set by hand because fallito takes only the cause and the text.
    static Esito troncato() {
        Esito e = Esito::fallito(printing::Causa::ScritturaNonRiuscita, QStringLiteral("x"));
        e.troncato = true;
        return e;
    }
    // A failed send with troncato left alone: the document stays to be printed, but the printer is
    // not left in the middle of one.
    static Esito nonInviato() {
        return Esito::fallito(printing::Causa::PortaNonDisponibile, QStringLiteral("porta"));
    }

    // Returns just the list of marks; tests that care about the printer's own flag read troncato
    // from leggiStatoStampa.
    Documenti segnati(int codutente = 1) {
        return printing::leggiStatoStampa(*db, codutente).daStampare;
    }

    // Declared before db, because members are destroyed in reverse order: the fixture lets go of
    // the database before the temporary installation is taken down.
    test::InstallazioneTemporanea installazione{false};
    std::shared_ptr<db::Database> db;
};

TEST_F(StatoStampa, IPuntiRegistratiSonoQuelliDelloScontrino) {
    printing::registraPunti(*db, 2026, 7, printing::PuntiRegistrati{3, 10, 42.5});
    printing::registraPunti(*db, 2026, 8, printing::PuntiRegistrati{1, 0, std::nullopt});
    const auto sette = printing::puntiRegistrati(*db, 2026, 7);
    // Fatal, since the lines below dereference the optional.
    ASSERT_TRUE(sette);
    EXPECT_EQ(sette->guadagnati, 3);
    EXPECT_EQ(sette->usati, 10);
    EXPECT_EQ(sette->saldo, 42.5);
    // An unknown balance must come back as no value and not as 0, which would be a real balance.
    EXPECT_EQ(printing::puntiRegistrati(*db, 2026, 8)->saldo, std::nullopt);
    // A receipt of the same number without a card holder takes the row away.
    printing::registraPunti(*db, 2026, 7, std::nullopt);
    EXPECT_FALSE(printing::puntiRegistrati(*db, 2026, 7));
    // Receipt 8 of 2026 is still stored at this point, so a lookup by number alone would find it
    // and fail here.
    EXPECT_FALSE(printing::puntiRegistrati(*db, 2025, 8)) << "the year is part of the key";
}

// Takes the same receipt through the three ways a send can end. The mark is set before the send
// and is removed by a whole send only, while troncato follows the cut-off case alone.
TEST_F(StatoStampa, IlSegnoVaSoloConUnInvioIntero) {
    const Esito inviato = Esito::inviato();
    struct Caso {
        const char* nome;
        Esito esito;
        bool restaSegnato;
        bool troncato;
    };
    for (const Caso& c : {Caso{"sent whole", inviato, false, false},
                          Caso{"not sent at all", nonInviato(), true, false},
                          Caso{"cut off", troncato(), true, true}}) {
        SCOPED_TRACE(c.nome);
        printing::segnaDaStampare(*db, 1, {.bannoc = 2026, .bnumer = 12});
        // The expected mark has fallito at its default: a send that has begun and not ended is
        // told apart from one that is known to have failed.
        EXPECT_EQ(segnati(), (Documenti{{.bannoc = 2026, .bnumer = 12}}))
            << "marked, its send not ended";
        printing::registraScontrinoInviato(*db, 1, 2026, 12, c.esito);
        const printing::StatoStampa s = printing::leggiStatoStampa(*db, 1);
        // After a failure the same mark is still there, now with fallito set; after a whole send
        // the list is empty.
        const Documenti attesi = c.restaSegnato
                                     ? Documenti{{.bannoc = 2026, .bnumer = 12, .fallito = true}}
                                     : Documenti{};
        EXPECT_EQ(s.daStampare, attesi);
        EXPECT_EQ(s.troncato, c.troncato);
        // Clears the mark and the troncato flag so that the next case starts clean. After the
        // first case the mark is already gone, and recording the send again must do no harm.
        printing::registraScontrinoInviato(*db, 1, 2026, 12, inviato);
    }
    // A reprint of an older receipt sent whole settles the printer, and
    // leaves the mark of the newer one.
    printing::segnaDaStampare(*db, 1, {.bannoc = 2026, .bnumer = 13});
    printing::registraScontrinoInviato(*db, 1, 2026, 13, troncato());
    printing::registraScontrinoInviato(*db, 1, 2026, 12, inviato);
    // Receipt 12 has no mark of its own here, so its whole send may change only the printer's
    // flag; 13 keeps both its mark and its fallito.
    EXPECT_EQ(segnati(), (Documenti{{.bannoc = 2026, .bnumer = 13, .fallito = true}}));
    EXPECT_FALSE(printing::leggiStatoStampa(*db, 1).troncato);
    // Each till record has its own state.
    EXPECT_TRUE(segnati(2).empty());
}

TEST_F(StatoStampa, OgniDocumentoNonStampatoRestaSegnatoQualunqueCosaSegua) {
    // Receipt 12 fails, 13 prints, 14 fails, a withdrawal 15 fails, 16 prints.
    const struct {
        int bnumer;
        std::optional<GenereCassetto> cassetto;
        Esito esito;
    } chiusure[] = {{12, std::nullopt, nonInviato()},
                    {13, std::nullopt, Esito::inviato()},
                    {14, std::nullopt, troncato()},
                    {15, GenereCassetto::Prelievo, nonInviato()},
                    {16, std::nullopt, Esito::inviato()}};
    for (const auto& c : chiusure) {
        printing::segnaDaStampare(*db, 1,
                                  {.bannoc = 2026, .bnumer = c.bnumer, .cassetto = c.cassetto});
        // Drawer documents and receipts have their sends recorded by different functions, yet
        // their marks share one list and one order.
        if (c.cassetto)
            printing::registraInviato(*db, 1, 2026, c.bnumer, c.esito);
        else
            printing::registraScontrinoInviato(*db, 1, 2026, c.bnumer, c.esito);
    }
    // Documents 13 and 16 went out whole and are gone. Of the five closes 12, 14 and 15 remain, in
    // closing order, and 15 still carries its kind of drawer document.
    const Documenti attesi{
        {.bannoc = 2026, .bnumer = 12, .fallito = true},
        {.bannoc = 2026, .bnumer = 14, .fallito = true},
        {.bannoc = 2026, .bnumer = 15, .cassetto = GenereCassetto::Prelievo, .fallito = true}};
    EXPECT_EQ(segnati(), attesi) << "oldest first";
    EXPECT_FALSE(printing::leggiStatoStampa(*db, 1).troncato) << "16 went out whole";

    // A send begun again keeps its place; ended whole, its mark goes alone.
    printing::segnaDaStampare(*db, 1, attesi[0]);
    // The document passed in has fallito set, but marking it again starts a new send, so the
    // stored flag goes back to false. It is still at the front, ahead of 14 and 15, although it
    // was marked last.
    EXPECT_FALSE(segnati().front().fallito) << "its send has not ended";
    printing::registraScontrinoInviato(*db, 1, 2026, 12, Esito::inviato());
    EXPECT_EQ(segnati(), (Documenti{attesi[1], attesi[2]}));
    // The operator saw 14 on the paper.
    printing::togliSegno(*db, 1, 2026, 14);
    // togliSegno removes one mark without any send being recorded, leaving 15 untouched.
    EXPECT_EQ(segnati(), (Documenti{attesi[2]}));
    // The same number of another year is another document.
    printing::segnaDaStampare(*db, 1, {.bannoc = 2027, .bnumer = 15});
    // Number 15 is now marked for both 2026 and 2027; a key without the year would leave a single
    // mark.
    EXPECT_EQ(segnati().size(), 2u);
}

// A force-close acts on the printer's flag and not on the documents: cut off, it leaves troncato
// set; sent whole, it clears it, and the mark of receipt 12 outlives both.
TEST_F(StatoStampa, LoSbloccoInviatoInteroSistemaLaStampante) {
    printing::segnaDaStampare(*db, 1, {.bannoc = 2026, .bnumer = 12});
    printing::registraScontrinoInviato(*db, 1, 2026, 12, troncato());
    printing::registraSblocco(*db, 1, troncato());
    EXPECT_TRUE(printing::leggiStatoStampa(*db, 1).troncato) << "a force-close cut off too";
    printing::registraSblocco(*db, 1, Esito::inviato());
    EXPECT_FALSE(printing::leggiStatoStampa(*db, 1).troncato);
    EXPECT_EQ(segnati(), (Documenti{{.bannoc = 2026, .bnumer = 12, .fallito = true}}))
        << "the receipt itself is still not printed";
}

TEST_F(StatoStampa, UnDatabaseSenzaLeTabelleFunzionaENonDiceNulla) {
    // All three tables go, so each call below meets a table that is not there. An exception from
    // any of them would fail the test.
    db->exec("DROP TABLE punti_scontrino");
    db->exec("DROP TABLE stato_stampa");
    db->exec("DROP TABLE documenti_da_stampare");
    printing::registraPunti(*db, 2026, 7, printing::PuntiRegistrati{3, 10, 42.5});
    EXPECT_FALSE(printing::puntiRegistrati(*db, 2026, 7));
    printing::segnaDaStampare(*db, 1, {.bannoc = 2026, .bnumer = 12});
    printing::registraScontrinoInviato(*db, 1, 2026, 12, troncato());
    printing::registraSblocco(*db, 1, Esito::inviato());
    printing::togliSegno(*db, 1, 2026, 12);
    // Reading must fall back to an empty state, with nothing marked and the printer not cut off.
    const printing::StatoStampa s = printing::leggiStatoStampa(*db, 1);
    EXPECT_TRUE(s.daStampare.empty());
    EXPECT_FALSE(s.troncato);
}

TEST_F(StatoStampa, UnDatabaseConIlVecchioStatoSiAggiornaConLeIstruzioniDelReadme) {
    // The print state as an earlier release kept it: one receipt per till.
    db->exec("DROP TABLE stato_stampa");
    db->exec("DROP TABLE documenti_da_stampare");
    // In this layout the mark and the flag share one row, and codutente as primary key allows one
    // receipt for each till.
    db->exec("CREATE TABLE stato_stampa (codutente INTEGER PRIMARY KEY, bannoc INTEGER,"
             " bnumer INTEGER, troncato INTEGER NOT NULL DEFAULT 0)");
    // Till 1 has receipt 41 of 2026 marked and its printer cut off, so the update has both facts
    // to carry over.
    db->exec("INSERT INTO stato_stampa VALUES (1, 2026, 41, 1)");
    // The statements of install/README.md.
    const std::string istruzioni = istruzioniDelReadme();
    // Without this check an empty script would run and the test would fail further down for a
    // reason hard to trace.
    ASSERT_FALSE(istruzioni.empty());
    db->eseguiScript(istruzioni);
    const printing::StatoStampa s = printing::leggiStatoStampa(*db, 1);
    // The old row had no column for a failed send, so the moved mark has fallito false and counts
    // as a send that never ended.
    EXPECT_EQ(s.daStampare, (Documenti{{.bannoc = 2026, .bnumer = 41}}))
        << "the old mark kept, its paper to be checked";
    EXPECT_TRUE(s.troncato);
    // The names are joined in column order, so the check also proves that bannoc and bnumer are
    // gone from the table.
    EXPECT_EQ(db->valore("SELECT group_concat(name, ' ') FROM pragma_table_info('stato_stampa')")
                  .testo(),
              "codutente troncato")
        << "as a new installation has it";
}

TEST(AvvisoDaStampare, NominaOgniDocumentoEDoveSiStampa) {
    // The three documents cover both states and both kinds: 5 has a send that never ended, 6 and 7
    // failed, and 7 is a withdrawal.
    const Documenti documenti{
        {.bannoc = 2026, .bnumer = 5},
        {.bannoc = 2026, .bnumer = 6, .fallito = true},
        {.bannoc = 2026, .bnumer = 7, .cassetto = GenereCassetto::Prelievo, .fallito = true}};
    // Commas separate the names and "e" stands before the last one; the state of each send plays
    // no part in this list.
    EXPECT_EQ(printing::elencoDocumenti(documenti),
              "lo scontrino numero 5, lo scontrino numero 6 e il prelievo numero 7");
    // The warning splits the list by fallito: 5 may be on paper already, so the operator is told
    // to check it, while 6 and 7 are known to be unprinted and are sent to the reprint.
    EXPECT_EQ(printing::avvisoDaStampare(documenti, false),
              "ATTENZIONE!!! La cassa si è fermata mentre stampava lo scontrino numero 5, chiuso "
              "e registrato: controllare se è uscito per intero dalla stampante. Sono chiusi e "
              "registrati, ma non ancora stampati: lo scontrino numero 6 e il prelievo numero 7. "
              "Per stamparli, nell'ordine in cui sono stati chiusi, usare GESTIONE PROBLEMI, "
              "Ristampa fiscale...");
    // A single document changes the grammar: it opens the sentence with a capital, the verbs turn
    // singular and the words about order go away.
    EXPECT_EQ(printing::avvisoDaStampare({documenti[2]}, false),
              "ATTENZIONE!!! Il prelievo numero 7 è chiuso e registrato, ma non è ancora stato "
              "stampato. Per stamparlo usare GESTIONE PROBLEMI, Ristampa fiscale...");
    // With the second argument true, the printer has to be unblocked before any reprint, so the
    // advice names that step first.
    EXPECT_TRUE(printing::avvisoDaStampare({documenti[1]}, true)
                    .endsWith("usare prima \"Risolvi problema\" di Scontrino bloccato, poi "
                              "Ristampa fiscale..."));
    // A failed close: its cause, what to do, and the others waiting.
    const QString testo = printing::msgNonStampato(
        {.bannoc = 2026, .bnumer = 8, .cassetto = GenereCassetto::FondoCassa},
        Esito::fallito(printing::Causa::ComandoNonPreso, QStringLiteral("non preso")),
        {documenti[1]});
    // Three parts are joined: the failed document with the text of its Esito, the remedy that goes
    // with ComandoNonPreso, and the documents still waiting. Document 8 is not repeated among
    // those waiting.
    EXPECT_EQ(testo, "ATTENZIONE!!! Il fondo cassa numero 8 è chiuso e registrato, ma non è stato "
                     "stampato: non preso. Il driver della stampante AXON non prende i documenti: "
                     "in GESTIONE PROBLEMI \"Risolvi problema\" di Scontrino non stampato lo fa "
                     "ripartire. Restano da stampare anche lo scontrino numero 6. Per stamparli, "
                     "nell'ordine in cui sono stati chiusi, usare GESTIONE PROBLEMI, Ristampa "
                     "fiscale...");
}

} // namespace
