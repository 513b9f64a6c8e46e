// The operators' data file on a real installation database: the checks of the
// operator screen, a save (one transaction; both hashes; counters and the
// supervisor untouched; an existing code refused), the deletions it refuses,
// and the counters the report prints.

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/password/password.h"
#include "customers/operators_db.h"
#include "support/operator_rows.h"
#include "support/temp_installation.h"

#include <gtest/gtest.h>

namespace orvella::test {
namespace {

using customers::CampoOperatore;
using customers::EsitoCancellazione;
using customers::EsitoOperatore;
using customers::OperatoreDaSalvare;

// Also the length of the text of zeros and ones that diritti() returns, one character for each
// right.
constexpr std::size_t tutti = records::colonneDiritti.size();

// GoogleTest builds a new fixture object for each test, and with it a new installation, so rows
// that one test changes or deletes are not missing in the next.
class OperatoriDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // a valid installation.
        ASSERT_TRUE(installazione_.valida());
        db_ = db::Database::apri(installazione_.percorsoDatabase());
    }

    // Reads a single value as text, so that counts and joined columns compare with plain literals
    // such as "2" or "0|0|0.0".
    QString testo(const char* sql, const db::Parametri& parametri = {}) {
        return db_->valore(sql, parametri).testo();
    }

    QString diritti(int codice) { return dirittiSalvati(*db_, codice); }

    // Builds the data of a save. Without a password, std::nullopt, a save keeps the stored one and
    // is refused where there is none.
    static OperatoreDaSalvare operatore(int codice, const char* nome,
                                        std::optional<QString> password) {
        OperatoreDaSalvare o;
        o.codcommesso = codice;
        o.dsccommesso = QString::fromUtf8(nome);
        o.password = std::move(password);
        // With 43 columns this grants 22 rights and leaves 21 off. The alternation would expose a
        // right written into the column next to its own.
        for (std::size_t i = 0; i < tutti; i += 2)
            o.diritti[i] = true; // every other right, from the first
        return o;
    }

    // Declared before db_ on purpose to keep: members are destroyed in reverse order, so the
    // fixture lets go of the database before the installation goes away.
    InstallazioneTemporanea installazione_{true}; // the supervisor and the demo cashier 2
    std::shared_ptr<db::Database> db_;
};

TEST(CodiceOperatore, AWholeNumberFrom2To32767) {
    // Blanks around the digits are dropped, but a sign is refused, even in "+5". "1234567890"
    // would fit an int, so it is the upper limit that refuses it.
    const struct {
        const char* digitato;
        std::optional<int> atteso;
    } casi[] = {{"2", 2},
                {" 42 ", 42},
                {"32767", 32767},
                {"1", std::nullopt},
                {"0", std::nullopt},
                {"32768", std::nullopt},
                {"-3", std::nullopt},
                {"+5", std::nullopt},
                {"2.5", std::nullopt},
                {"2,5", std::nullopt},
                {"12a", std::nullopt},
                {"", std::nullopt},
                {"1234567890", std::nullopt}};
    for (const auto& c : casi)
        EXPECT_EQ(customers::codiceOperatore(QString::fromUtf8(c.digitato)), c.atteso)
            << c.digitato;
}

TEST(ControlloOperatore, TheChecksInTheirOrderAndThePasswordAnExistingOneMayKeep) {
    // Code, name and password are checked in this order and the first failure is reported: with
    // all three empty it is the code, and "x" as password is not reached while the name is blank.
    // A password has one to twenty digits and nothing else; only an existing operator may leave it
    // empty.
    const struct {
        const char* codice;
        const char* nome;
        const char* password;
        bool nuovo;
        std::optional<CampoOperatore> rifiutato;
    } casi[] = {
        {"5", "ANNA", "1234", true, std::nullopt},
        {"5", "ANNA", "12345678901234567890", true, std::nullopt},
        {"5", "ANNA", "", false, std::nullopt}, // kept
        {"", "", "", true, CampoOperatore::Codice},
        {"1", "ANNA", "1234", true, CampoOperatore::Codice},
        {"abc", "ANNA", "1234", false, CampoOperatore::Codice},
        {"5", "   ", "x", true, CampoOperatore::Nome},
        {"5", "ANNA", "", true, CampoOperatore::Password},
        {"5", "ANNA", " 1234", true, CampoOperatore::Password},
        {"5", "ANNA", "12 34", false, CampoOperatore::Password},
        {"5", "ANNA", "   ", false, CampoOperatore::Password},
        {"5", "ANNA", "12a4", false, CampoOperatore::Password},
        {"5", "ANNA", "123456789012345678901", true, CampoOperatore::Password},
    };
    for (const auto& c : casi) {
        const auto errore = customers::controllaOperatore(c.codice, c.nome, c.password, c.nuovo);
        SCOPED_TRACE(std::string(c.codice) + "|" + c.nome + "|" + c.password);
        // ASSERT, because the comparison below dereferences c.rifiutato whenever errore holds a
        // value.
        ASSERT_EQ(errore.has_value(), c.rifiutato.has_value());
        if (errore) {
            EXPECT_EQ(errore->campo, *c.rifiutato);
        }
    }
    // Each call puts right the field on which the one before failed, so the three messages appear
    // in the order of the checks.
    EXPECT_EQ(customers::controllaOperatore("1", "", "", true)->messaggio,
              "ATTENZIONE!!! Codice operatore non valido...");
    EXPECT_EQ(customers::controllaOperatore("5", "", "", true)->messaggio,
              "ATTENZIONE!!! Descrizione operatore non può essere vuota...");
    EXPECT_EQ(customers::controllaOperatore("5", "A", "", true)->messaggio,
              "ATTENZIONE!!! Password operatore non valida...");
}

TEST_F(OperatoriDbTest, ANewOperatorGetsBothHashesItsRightsAndZeroCounters) {
    // The blanks around the name are there to be dropped: the name is read back as "ANNA". The
    // password has twelve digits, two more than the login form holds, so the two hashes can be
    // told apart.
    ASSERT_EQ(customers::salvaOperatore(*db_, operatore(5, "  ANNA  ", "123456789012"), true),
              EsitoOperatore::Salvato);
    const auto credenziali = customers::leggiCredenziali(*db_, 5);
    ASSERT_TRUE(credenziali);
    EXPECT_EQ(credenziali->dsccommesso, "ANNA");
    EXPECT_TRUE(password::eHash(credenziali->password));
    EXPECT_TRUE(password::verificaLogin(credenziali->password, "1234567890").valida)
        << "the first 10 digits log in";
    EXPECT_FALSE(password::verificaLogin(credenziali->password, "123456789").valida);
    // Unlike the login check, this one needs all twelve digits. It takes both stored values
    // because the login value stands in when the whole-text one is empty.
    EXPECT_TRUE(
        password::verificaIntera(credenziali->passwordIntera, credenziali->password, "123456789012")
            .valida);
    EXPECT_FALSE(testo("SELECT password || password_intera FROM commessi WHERE codcommesso = 5")
                     .contains("123456789012"))
        << "never in the clear";
    EXPECT_EQ(diritti(5), QString("1010101010101010101010101010101010101010101"));
    // In SQL a NULL operand makes the whole joined text NULL, so "0|0|0.0" also shows that a new
    // row has its three counters filled.
    EXPECT_EQ(testo("SELECT tot_scontrini || '|' || tot_scontrini_annullati || '|' || "
                    "tot_incasso FROM commessi WHERE codcommesso = 5"),
              "0|0|0.0");

    const auto scheda = customers::leggiOperatore(*db_, 5);
    ASSERT_TRUE(scheda);
    EXPECT_EQ(scheda->dsccommesso, "ANNA");
    // One right granted and one left off by the alternating pattern, this time read back by column
    // name.
    EXPECT_TRUE(scheda->diritti.consentito("archivi"));
    EXPECT_FALSE(scheda->diritti.consentito("chiusura_fiscale"));
    EXPECT_FALSE(customers::leggiOperatore(*db_, 77));
}

TEST_F(OperatoriDbTest, ACodeInUseTheSupervisorAndAMissingPasswordWriteNothing) {
    // Taken before the refused saves and compared after them, so that even a partly written row
    // would show.
    const QString cassiere = testo("SELECT dsccommesso FROM commessi WHERE codcommesso = 2");
    const QString dirittiCassiere = diritti(2);
    const QString supervisore = testo("SELECT password FROM commessi WHERE codcommesso = 1");
    EXPECT_EQ(customers::salvaOperatore(*db_, operatore(2, "INTRUSO", "9999"), true),
              EsitoOperatore::CodiceInUso);
    // The supervisor's row exists, yet the answer is Supervisore and not CodiceInUso: that check
    // comes first, and it holds for a new operator as well as for a change.
    EXPECT_EQ(customers::salvaOperatore(*db_, operatore(1, "INTRUSO", "9999"), true),
              EsitoOperatore::Supervisore);
    EXPECT_EQ(customers::salvaOperatore(*db_, operatore(1, "INTRUSO", "9999"), false),
              EsitoOperatore::Supervisore);
    EXPECT_EQ(customers::salvaOperatore(*db_, operatore(6, "SENZA", std::nullopt), true),
              EsitoOperatore::SenzaPassword);
    EXPECT_EQ(testo("SELECT dsccommesso FROM commessi WHERE codcommesso = 2"), cassiere);
    EXPECT_EQ(diritti(2), dirittiCassiere);
    EXPECT_EQ(testo("SELECT password FROM commessi WHERE codcommesso = 1"), supervisore);
    // Still the supervisor and the demo cashier: the refused operator 6 left no row.
    EXPECT_EQ(testo("SELECT count(*) FROM commessi"), "2");
}

TEST_F(OperatoriDbTest, AChangeKeepsThePasswordUnlessGivenAndTheCounters) {
    // Counters other than zero, so that a save which reset them would show.
    db_->exec("UPDATE commessi SET tot_scontrini = 12, tot_scontrini_annullati = 1, tot_incasso "
              "= 345.6 WHERE codcommesso = 2");
    ASSERT_EQ(customers::salvaOperatore(*db_, operatore(2, "CASSA 2", "5555"), false),
              EsitoOperatore::Salvato);
    const QString hash = testo("SELECT password FROM commessi WHERE codcommesso = 2");
    EXPECT_TRUE(password::verificaLogin(hash, "5555").valida);

    OperatoreDaSalvare senza = operatore(2, "CASSA DUE", std::nullopt);
    // Clearing all rights checks that a save also takes rights away: the stored pattern must
    // become 43 zeros.
    senza.diritti.fill(false);
    ASSERT_EQ(customers::salvaOperatore(*db_, senza, false), EsitoOperatore::Salvato);
    // The very same hash, not merely one that matches the same password.
    EXPECT_EQ(testo("SELECT password FROM commessi WHERE codcommesso = 2"), hash);
    EXPECT_EQ(testo("SELECT dsccommesso FROM commessi WHERE codcommesso = 2"), "CASSA DUE");
    EXPECT_EQ(diritti(2), QString(int(tutti), u'0'));
    EXPECT_EQ(testo("SELECT tot_scontrini || '|' || tot_scontrini_annullati || '|' || "
                    "tot_incasso FROM commessi WHERE codcommesso = 2"),
              "12|1|345.6");

    // A row that went while its screen was open comes back only with a password.
    db_->exec("DELETE FROM commessi WHERE codcommesso = 2");
    EXPECT_EQ(customers::salvaOperatore(*db_, senza, false), EsitoOperatore::SenzaPassword);
    EXPECT_EQ(testo("SELECT count(*) FROM commessi WHERE codcommesso = 2"), "0");
    // Asked for as a change, but with a password at hand the save inserts the missing row.
    EXPECT_EQ(customers::salvaOperatore(*db_, operatore(2, "CASSA", "7777"), false),
              EsitoOperatore::Salvato);
    EXPECT_EQ(testo("SELECT dsccommesso FROM commessi WHERE codcommesso = 2"), "CASSA");
}

TEST_F(OperatoriDbTest, TheSupervisorTheLoggedInAndTheLastOperatorStay) {
    // The third operator is the one that may go; it leaves the two rows expected below.
    db_->exec("INSERT INTO commessi (codcommesso, dsccommesso) VALUES (3, 'TERZO')");
    struct Caso {
        int codice;
        int collegato;
        EsitoCancellazione esito;
    };
    // The order of the cases matters: operator 3 is first refused as the one logged in and only
    // then deleted while operator 1 is logged in.
    for (const Caso c :
         {Caso{1, 2, EsitoCancellazione::Supervisore}, Caso{3, 3, EsitoCancellazione::Collegato},
          Caso{77, 1, EsitoCancellazione::NonTrovato}, Caso{3, 1, EsitoCancellazione::Cancellato}})
        EXPECT_EQ(customers::cancellaOperatore(*db_, c.codice, c.collegato), c.esito) << c.codice;
    EXPECT_EQ(testo("SELECT group_concat(codcommesso) FROM commessi"), "1,2");

    // A database without a supervisor (made outside the system): the last one stays.
    db_->exec("DELETE FROM commessi WHERE codcommesso = 1");
    // The logged-in code 9 differs from 2, so the refusal comes from being the last row and not
    // from the login check.
    EXPECT_EQ(customers::cancellaOperatore(*db_, 2, 9), EsitoCancellazione::Ultimo);
    EXPECT_EQ(testo("SELECT count(*) FROM commessi"), "1");
}

TEST_F(OperatoriDbTest, TheCountersAsStoredByCodeAnEmptyOneNone) {
    // 1234.565 euro are 123456.5 cents and must come out as 123457. The NULL counter must stay
    // empty instead of turning into 0.
    db_->exec("UPDATE commessi SET tot_incasso = 1234.565, tot_scontrini = 7, "
              "tot_scontrini_annullati = NULL WHERE codcommesso = 2");
    db_->exec("INSERT INTO commessi (codcommesso, dsccommesso, tot_incasso, tot_scontrini) "
              "VALUES (40, NULL, NULL, NULL)");
    const auto righe = customers::contatoriOperatori(*db_);
    // ASSERT, because the rows are reached by index below. They come ordered by code: 1, 2, 40.
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0].codcommesso, 1);
    // A stored zero is an amount, unlike the empty counters further down.
    EXPECT_EQ(righe[0].incasso, 0);
    EXPECT_EQ(righe[1].codcommesso, 2);
    EXPECT_EQ(righe[1].incasso, 123457) << "cents, half away from zero";
    EXPECT_EQ(righe[1].scontrini, 7.0);
    EXPECT_FALSE(righe[1].annullati);
    // A NULL name reads as empty text, while NULL counters stay without a value.
    EXPECT_EQ(righe[2].dsccommesso, "");
    EXPECT_FALSE(righe[2].incasso);
    EXPECT_FALSE(righe[2].scontrini);
}

} // namespace
} // namespace orvella::test
