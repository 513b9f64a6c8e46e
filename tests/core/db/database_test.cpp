/*
 * Runs the database layer against real files in a temporary folder, from opening and creating them
 * to nested transactions. Most tests build a file with the fixture, act on it through Database,
 * Query or Transazione, and let codiceDi turn an expected exception into its code. Where locks or
 * committed data matter, a second connection made directly on the sqlite3 API plays another
 * program. Write connections to one path are shared while somebody holds them, so a test that
 * needs a fresh opening, or other options, first lets the earlier handle go.
 */
#include "core/db/query.h"
#include "core/db/transazione.h"
#include "db_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvella::db;
using orvella::db::prova::CartellaDb;

namespace {

// The constraints serve the error tests: eanare as key gives the duplicate case, and codrep
// accepts being left out (it becomes 1) but not an explicit NULL.
constexpr std::string_view schemaArticoli =
    "CREATE TABLE codean (eanare VARCHAR(13) PRIMARY KEY, desart VARCHAR(30), przpub REAL,"
    " codrep INTEGER NOT NULL DEFAULT 1);";

// A connection of "another program", straight on the sqlite3 C API.
struct AltroProgramma {
    sqlite3* conn = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is not made, so the database has to exist before
    // this connection is of use.
    explicit AltroProgramma(const QString& percorso) {
        sqlite3_open_v2(percorso.toUtf8().constData(), &conn, SQLITE_OPEN_READWRITE, nullptr);
    }
    // sqlite3_close refuses to close while a prepared statement is alive, so a test that prepares
    // one on conn must finalize it before this runs.
    ~AltroProgramma() { sqlite3_close(conn); }
    // Accepts several statements separated by semicolons and stops at the first that fails,
    // returning its result code.
    int esegui(const char* sql) { return sqlite3_exec(conn, sql, nullptr, nullptr, nullptr); }
};

// Runs azione and returns the code of the Errore it throws, copying its text to messaggio when one
// is given. Exceptions of other types pass through and fail the test by themselves.
Codice codiceDi(const std::function<void()>& azione, std::string* messaggio = nullptr) {
    try {
        azione();
    } catch (const Errore& e) {
        if (messaggio) {
            *messaggio = e.what();
        }
        return e.codice();
    }
    // The failure is recorded here because the value returned below is itself a code some callers
    // expect: without it, an action that threw nothing would pass as Codice::Sql. ADD_FAILURE is
    // used since FAIL cannot return from a function with a result.
    ADD_FAILURE() << "no error";
    return Codice::Sql;
}

} // namespace

class DatabaseTest : public CartellaDb {};

TEST_F(DatabaseTest, OpeningABadFileFailsClearlyAndLeavesItAsItWas) {
    // SQLite on its own takes a zero-length file as a new, empty database, yet here it must be
    // refused like the text file. The truncated case holds 13 bytes, fewer than the 16 of the
    // signature that starts a database file.
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> prepara; // makes the file (or not)
        Codice atteso;
    } casi[] = {
        {"missing.mdb", [](const QString&) {}, Codice::FileMancante},
        {"testo.mdb", [](const QString& p) { scriviFile(p, "non sono un database\n"); },
         Codice::NonDatabase},
        {"vuoto.mdb", [](const QString& p) { scriviFile(p, ""); }, Codice::NonDatabase},
        {"troncato.mdb", [](const QString& p) { scriviFile(p, QByteArray("SQLite format", 13)); },
         Codice::NonDatabase},
        {"cartella.mdb", [](const QString& p) { QDir().mkpath(p); }, Codice::NonDatabase},
    };
    for (const Caso& c : casi) {
        const QString p = percorso(c.nome);
        c.prepara(p);
        // contenuto gives an empty array for what it cannot read, so for the missing file and the
        // folder this compares empty with empty. That is why the missing file gets its own
        // existence check after the loop.
        const QByteArray prima = contenuto(p);
        std::string messaggio;
        EXPECT_EQ(codiceDi([&] { Database::apri(p); }, &messaggio), c.atteso) << c.nome;
        EXPECT_NE(messaggio.find(c.nome), std::string::npos) << messaggio;
        EXPECT_EQ(contenuto(p), prima) << c.nome;
        // A successful opening puts the file in WAL mode, which makes a -wal file beside it; a
        // refused one must not get that far.
        EXPECT_FALSE(QFileInfo::exists(p + "-wal")) << c.nome;
    }
    EXPECT_FALSE(QFileInfo::exists(percorso("missing.mdb")));
}

TEST_F(DatabaseTest, AFileThatCannotBeWrittenIsRefusedForWriting) {
    // The returned handle is dropped at once, which closes the connection. Were it kept, apri
    // below would hand back the open one and never meet the file's permissions.
    nuovo(schemaArticoli);
    const QString p = percorso();
    // The till opens for writing; a write-protected file is an error, not a
    // silent read-only connection. root writes any file, so the check runs as
    // an ordinary user in a child process.
    auto prova = [&]() -> int {
        // The result doubles as the child's exit status: 0 for the right refusal naming the file,
        // 1 when the file opened, 2 for another code or a message without the name. The child adds
        // 3 when it could not change user.
        try {
            Database::apri(p);
        } catch (const Errore& e) {
            const bool nominaFile = std::string(e.what()).find("dati.mdb") != std::string::npos;
            return e.codice() == Codice::SolaLettura && nominaFile ? 0 : 2;
        }
        return 1;
    };
    if (geteuid() != 0) {
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        EXPECT_EQ(prova(), 0);
        return;
    }
    // QTemporaryDir makes a folder only its owner can enter. Others need the execute permission to
    // reach the file; without it the child would fail on the path and not on the missing write
    // permission.
    QFile::setPermissions(cartella_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther);
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ReadOther);
    // Giving up root cannot be undone by the process that does it, so a child does it and the test
    // process keeps its rights for the tests that follow.
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        // The group has to change first: after setuid the process is no longer root and setgid
        // would be refused.
        const bool utente = setgid(65534) == 0 && setuid(65534) == 0;
        // _exit skips destructors and exit handlers, so the child neither removes the temporary
        // folder the parent still uses nor writes out buffered test output a second time.
        _exit(utente ? prova() : 3);
    }
    int stato = 0;
    waitpid(figlio, &stato, 0);
    // A child ended by a signal has no exit status to read, so this check comes before
    // WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    // Reading only is still possible for whoever may read it.
    EXPECT_NO_THROW(Database::apri(p, {.scrittura = false}));
}

TEST_F(DatabaseTest, ALockHeldPastTheTimeOutIsAClearErrorAndLosesNothing) {
    // 100 ms keeps the test short; an opening without options waits 5000 ms for a lock.
    const OpzioniApertura breve{.scrittura = true, .attesaMs = 100};
    {
        // The block closes this connection before the next opening, so that breve takes effect on
        // a new one.
        auto db = nuovo(schemaArticoli);
        db->exec("INSERT INTO codean (eanare, desart) VALUES ('1', 'uno')");
    }
    auto db = Database::apri(percorso(), breve);
    AltroProgramma altro(percorso());
    // BEGIN IMMEDIATE takes the write lock at once and holds it until the COMMIT below, with row
    // '2' still pending.
    ASSERT_EQ(altro.esegui("BEGIN IMMEDIATE; INSERT INTO codean (eanare) VALUES ('2')"), SQLITE_OK);

    std::string messaggio;
    EXPECT_EQ(codiceDi([&] { db->exec("INSERT INTO codean (eanare) VALUES ('3')"); }, &messaggio),
              Codice::Bloccato);
    EXPECT_NE(messaggio.find("dati.mdb"), std::string::npos) << messaggio;
    // The constructor alone must fail, with nothing written yet: a transaction asks for the write
    // lock when it begins, not at its first write. A failed begin must also leave the connection
    // outside any transaction, as the next line checks.
    EXPECT_EQ(codiceDi([&] { Transazione t(*db); }), Codice::Bloccato);
    EXPECT_FALSE(db->inTransazione());

    ASSERT_EQ(altro.esegui("COMMIT"), SQLITE_OK);
    // The same connection works again as soon as the lock is gone, and the refused insert left no
    // '3' behind that would now clash with the key.
    db->exec("INSERT INTO codean (eanare) VALUES ('3')");
    EXPECT_EQ(db->valore("SELECT group_concat(eanare) FROM codean").testo(), "1,2,3");
}

TEST_F(DatabaseTest, AFileInRollbackModeLockedByAnotherProgramIsNotOpened) {
    { AltroProgramma crea(percorso()); }
    sqlite3* conn = nullptr;
    // Plain sqlite3_open creates the file in SQLite's default rollback mode. There BEGIN EXCLUSIVE
    // shuts out readers as well, whereas in WAL mode they could still read.
    sqlite3_open(percorso().toUtf8().constData(), &conn);
    sqlite3_exec(conn, "CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);", nullptr,
                 nullptr, nullptr);
    EXPECT_EQ(codiceDi([&] { Database::apri(percorso(), {.attesaMs = 100}); }), Codice::Bloccato);
    sqlite3_exec(conn, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(conn);
    // With the lock released, the opening succeeds and converts the file to WAL, keeping the row
    // the other program wrote.
    auto db = Database::apri(percorso());
    EXPECT_EQ(db->valore("PRAGMA journal_mode").testo(), "wal");
    EXPECT_EQ(db->valore("SELECT x FROM t").intero(), 1);
}

TEST_F(DatabaseTest, CreaMakesAWalDatabaseAndNeverReplacesAFile) {
    {
        auto db = Database::crea(percorso());
        EXPECT_EQ(db->valore("PRAGMA journal_mode").testo(), "wal");
        EXPECT_EQ(db->valore("PRAGMA synchronous").intero(), 2); // FULL
    }
    auto db = Database::apri(percorso());
    // The WAL mode is stored in the file, but synchronous and busy_timeout belong to a connection,
    // so apri has to set them again at each new opening.
    EXPECT_EQ(db->valore("PRAGMA synchronous").intero(), 2);
    EXPECT_EQ(db->valore("PRAGMA busy_timeout").intero(), 5000);

    scriviFile(percorso("altro.mdb"), "dati preziosi");
    // One path is a valid database, still open through db, and the other is not a database at all:
    // crea must refuse both without touching a byte.
    for (const QString& esistente : {percorso(), percorso("altro.mdb")}) {
        const QByteArray prima = contenuto(esistente);
        EXPECT_EQ(codiceDi([&] { Database::crea(esistente); }), Codice::FileEsistente);
        EXPECT_EQ(contenuto(esistente), prima);
    }
    // crea does not make missing folders; the attempt fails with the general Sql code and leaves
    // nothing on disk.
    const QString senzaCartella = percorso("manca/dati.mdb");
    EXPECT_EQ(codiceDi([&] { Database::crea(senzaCartella); }), Codice::Sql);
    EXPECT_FALSE(QFileInfo::exists(senzaCartella));
}

TEST_F(DatabaseTest, OnePathGivesOneSharedConnection) {
    auto primo = nuovo(schemaArticoli);
    // The three spellings below, plain, with "/./" and through a symbolic link, must lead to one
    // connection, so the comparison rests on the canonical path.
    QFile::link(percorso(), percorso("collegamento.mdb"));
    EXPECT_EQ(Database::apri(percorso()), primo);
    EXPECT_EQ(Database::apri(cartella_.path() + "/./dati.mdb"), primo);
    EXPECT_EQ(Database::apri(percorso("collegamento.mdb")), primo);
    EXPECT_EQ(primo->percorso(), QFileInfo(percorso()).canonicalFilePath());
    // A read-only opening gets a connection of its own: sharing primo would let it write, and the
    // reverse would stop the till from writing.
    auto lettura = Database::apri(percorso(), {.scrittura = false});
    EXPECT_NE(lettura, primo);
    EXPECT_EQ(codiceDi([&] { lettura->exec("DELETE FROM codean"); }), Codice::SolaLettura);

    // A weak_ptr watches without holding. If the layer kept an owning pointer in its list of open
    // connections, vecchio would not expire after the reset.
    std::weak_ptr<Database> vecchio = primo;
    primo.reset();
    EXPECT_TRUE(vecchio.expired()); // closed with its last holder
    auto nuovoCollegamento = Database::apri(percorso());
    EXPECT_TRUE(nuovoCollegamento);
}

TEST_F(DatabaseTest, StatementsArePreparedOncePerText) {
    auto db = nuovo(schemaArticoli);
    // Creating the file and its schema may already have prepared statements, so the test counts
    // from here.
    const auto prima = db->statistiche().preparazioni;
    for (int i = 0; i < 20; ++i) {
        db->exec("INSERT INTO codean (eanare, desart) VALUES (?, ?)", {std::to_string(i), "x"});
    }
    EXPECT_EQ(db->statistiche().preparazioni - prima, 1);

    // The same text nested in its own loop gets a statement of its own.
    Query esterna(*db, "SELECT eanare FROM codean WHERE eanare < ? ORDER BY eanare", {"2"});
    int coppie = 0;
    while (esterna.next()) {
        // The outer loop is still stepping the kept statement; reusing it here would rewind that
        // loop. Each extra statement goes away with its Query, hence 12 preparations for 12 outer
        // rows.
        Query interna(*db, "SELECT eanare FROM codean WHERE eanare < ? ORDER BY eanare", {"2"});
        while (interna.next()) {
            ++coppie;
        }
    }
    EXPECT_EQ(coppie, 12 * 12); // "0", "1" and "10".."19" sort below "2"
    // the insert, the outer query, and the inner one once per outer row
    EXPECT_EQ(db->statistiche().preparazioni - prima, 1 + 1 + 12);
}

TEST_F(DatabaseTest, SqlErrorsSayWhatFailed) {
    auto db = nuovo(schemaArticoli);
    db->exec("INSERT INTO codean (eanare) VALUES ('8001')");
    // The key clash has a code apart from other constraints, so callers can tell "already there"
    // from "invalid". The last three cases are mistakes in the call itself and give Uso: too few
    // parameters, two statements in one text, and an empty text.
    struct Caso {
        std::string sql;
        Parametri parametri;
        Codice atteso;
        const char* nelMessaggio;
    } casi[] = {
        {"SELEC 1", {}, Codice::Sql, "syntax error"},
        {"SELECT nessuno FROM codean", {}, Codice::Sql, "nessuno"},
        {"INSERT INTO codean (eanare) VALUES (?)", {"8001"}, Codice::ChiaveDuplicata, "codean"},
        {"INSERT INTO codean (eanare, codrep) VALUES ('9', NULL)", {}, Codice::Vincolo, "codrep"},
        {"SELECT * FROM codean WHERE eanare = ?", {}, Codice::Uso, "parametri"},
        {"SELECT 1; SELECT 2", {}, Codice::Uso, "Una sola"},
        {"", {}, Codice::Uso, "vuota"},
    };
    for (const Caso& c : casi) {
        std::string messaggio;
        EXPECT_EQ(codiceDi([&] { db->exec(c.sql, c.parametri); }, &messaggio), c.atteso) << c.sql;
        EXPECT_NE(messaggio.find(c.nelMessaggio), std::string::npos) << messaggio;
    }
    // The duplicate key also has its own exception type, so a caller can catch it alone.
    EXPECT_THROW(db->exec("INSERT INTO codean (eanare) VALUES ('8001')"), ChiaveDuplicata);
    // Still the one row from the start: no refused insert left anything behind.
    EXPECT_EQ(db->valore("SELECT count(*) FROM codean").intero(), 1);
}

TEST_F(DatabaseTest, QueryReadsRowsByPositionAndName) {
    auto db = nuovo(schemaArticoli);
    db->exec("INSERT INTO codean VALUES ('1', 'caffè', 1.1, 2), ('2', NULL, NULL, 3)");
    Query q(*db, "SELECT eanare, desart AS Descrizione, przpub FROM codean ORDER BY eanare");
    EXPECT_THROW(q.valore(0), Errore); // before the first row
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.nomeCampo(1), "Descrizione");
    EXPECT_EQ(q.campo("descrizione").testo(), QString::fromUtf8("caffè"));
    // Names are matched without letter case, and an alias replaces the column's name. 1.1 has no
    // exact binary form, so the cents must be rounded to 110.
    EXPECT_EQ(q.campo("PRZPUB").centesimi(), 110);
    ASSERT_TRUE(q.next());
    // NULL stays distinguishable through isNull even though its text reads as empty.
    EXPECT_TRUE(q.valore(1).isNull());
    EXPECT_EQ(q.valore(1).testo(), "");
    EXPECT_THROW(q.campo("manca"), Errore);
    EXPECT_FALSE(q.next());
    EXPECT_THROW(q.valore(0), Errore);
    // A query that finds no row gives a null value instead of an error, so valore alone cannot
    // tell a missing row from a NULL field.
    EXPECT_TRUE(db->valore("SELECT desart FROM codean WHERE eanare = 'x'").isNull());
    EXPECT_EQ(db->exec("UPDATE codean SET codrep = 5"), 2);
    EXPECT_EQ(db->exec("CREATE TABLE vuota (a)"), 0);
    EXPECT_EQ(db->exec("SELECT * FROM codean"), 0);
}

// exec counts the rows its own statement changed: neither the rows its
// triggers changed nor, for a statement that changes none, those of the one
// before it.
TEST_F(DatabaseTest, ExecCountsItsOwnStatementsRowsNotItsTriggers) {
    auto db = nuovo(std::string(schemaArticoli) +
                    "CREATE TABLE storia (eanare, quando);"
                    "CREATE TABLE conta (n INTEGER); INSERT INTO conta VALUES (0);"
                    "CREATE TRIGGER via AFTER DELETE ON codean BEGIN"
                    " INSERT INTO storia VALUES (old.eanare, 'via');"
                    " INSERT INTO storia VALUES (old.eanare, 'ancora');"
                    " UPDATE conta SET n = n + 1; END;");
    EXPECT_EQ(db->exec("INSERT INTO codean (eanare) VALUES ('1'), ('2'), ('3')"), 3);
    // Two rows deleted fire the trigger twice, with three changes each time: 2 is the statement's
    // own count, 8 would be the count with the triggers.
    EXPECT_EQ(db->exec("DELETE FROM codean WHERE eanare <> '3'"), 2);
    EXPECT_EQ(db->valore("SELECT count(*) FROM storia").intero(), 4);
    // SQLite's own change counter keeps its last value across statements that change nothing, so
    // the first three cases would show the preceding DELETE's 1 if exec passed it on unchecked.
    const struct {
        const char* sql;
        std::int64_t righe;
    } casi[] = {
        {"DELETE FROM codean WHERE eanare = 'manca'", 0},
        {"SELECT count(*) FROM storia", 0},
        {"CREATE TABLE altra (a)", 0},
        {"UPDATE conta SET n = 0", 1},
        {"INSERT INTO storia VALUES ('a', 'nuova'), ('b', 'nuova')", 2},
    };
    for (const auto& c : casi) {
        db->exec("DELETE FROM codean"); // one row and its trigger's three before each
        EXPECT_EQ(db->exec(c.sql), c.righe) << c.sql;
        db->exec("INSERT INTO codean (eanare) VALUES ('3')");
    }
}

TEST_F(DatabaseTest, AFinishedQueryStaysFinishedUntilItRunsAgain) {
    auto db = nuovo(schemaArticoli);
    db->exec("INSERT INTO codean VALUES ('1', 'a', 1, 1), ('2', 'b', 1, 1)");
    Query q(*db, "SELECT eanare FROM codean WHERE codrep = ? ORDER BY eanare", {1});
    ASSERT_TRUE(q.next());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.valore(0).testo(), "2");
    // sqlite3_step on a finished statement starts it over, so without a remembered end a further
    // next() would deliver row "1" again.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(q.next()) << "call " << i << " after the end";
        EXPECT_THROW(q.valore(0), Errore);
    }
    // Runs again with the parameter already bound, 1, which need not be passed a second time.
    q.riesegui();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.valore(0).testo(), "1");
    q.riesegui(); // in the middle of the read: from the start again
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.valore(0).testo(), "1");

    Query vuota(*db, "SELECT eanare FROM codean WHERE codrep = ?", {9});
    EXPECT_FALSE(vuota.next());
    EXPECT_FALSE(vuota.next());
}

TEST_F(DatabaseTest, TransactionsCommitRollBackAndNest) {
    auto db = nuovo("CREATE TABLE t (x INTEGER);");
    // group_concat over no rows is NULL; ifnull makes that an empty text.
    auto righe = [&] {
        return db->valore("SELECT ifnull(group_concat(x), '') FROM t").testo();
    };
    {
        Transazione t(*db);
        db->exec("INSERT INTO t VALUES (1)");
        t.commit();
    }
    {
        Transazione t(*db);
        db->exec("INSERT INTO t VALUES (2)");
    } // no commit: rolled back
    EXPECT_EQ(righe(), "1");
    try {
        Transazione t(*db);
        db->exec("INSERT INTO t VALUES (3)");
        throw std::runtime_error("interrotta");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(righe(), "1");
    {
        Transazione esterna(*db);
        db->exec("INSERT INTO t VALUES (4)");
        {
            Transazione interna(*db);
            // The outermost transaction is level 1.
            EXPECT_EQ(interna.livello(), 2);
            db->exec("INSERT INTO t VALUES (5)");
            // The refusal must leave both transactions usable: the inner one is then undone alone
            // and the outer one goes on to commit.
            EXPECT_EQ(codiceDi([&] { esterna.commit(); }), Codice::Uso); // the inner one is open
        } // the inner one alone is undone
        {
            Transazione interna(*db);
            db->exec("INSERT INTO t VALUES (6)");
            interna.commit();
        }
        esterna.commit();
        EXPECT_EQ(codiceDi([&] { esterna.commit(); }), Codice::Uso);
    }
    // 4 was written by the outer transaction and 6 by the committed inner one; 5 went with the
    // inner one that never committed.
    EXPECT_EQ(righe(), "1,4,6");
    {
        // Locals are destroyed in reverse order, so interna ends before esterna rolls back.
        Transazione esterna(*db);
        Transazione interna(*db);
        db->exec("INSERT INTO t VALUES (7)");
        interna.commit();
    } // the outer rollback takes the committed inner writes with it
    EXPECT_EQ(righe(), "1,4,6");
    EXPECT_FALSE(db->inTransazione());

    // What was committed is in the file for another program too.
    AltroProgramma altro(percorso());
    // Read through a separate connection, which sees committed rows only: 1, 4 and 6 make three.
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(altro.conn, "SELECT count(*) FROM t", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 3);
    sqlite3_finalize(st);
}
