/*
 * Runs Recordset against a small SQLite database that SetUp builds before each test, and compares
 * what the set shows with what direct SQL through the same Database returns. A set is opened from
 * a table, a condition, an order and parameters, then walked, searched, edited or requeried; the
 * tests check where it stands after such calls and which calls are refused there. Writes made past
 * the set with exec show when it notices outside changes. The long tests fill more rows than a
 * page holds, so that page borders are crossed both ways.
 */
#include "core/db/query.h"
#include "core/db/recordset.h"
#include "core/db/transazione.h"
#include "db_fixture.h"

using namespace orvella::db;
using orvella::db::prova::CartellaDb;

namespace {

// The tables differ in how a row can be identified. codean has a text key, movimenti has none, so
// that lines alike in every field differ by rowid alone, and the INTEGER PRIMARY KEY of utenti is
// SQLite's rowid under another name. SQLite does not enforce the width in VARCHAR(n), so any
// cutting of text has to happen before the value reaches it. In codean_codrep the field desart
// comes second, which matters to the seek test.
constexpr std::string_view schema =
    "CREATE TABLE codean (eanare VARCHAR(13) PRIMARY KEY, desart VARCHAR(30), przpub REAL,"
    "  codrep INTEGER, nota TEXT);"
    "CREATE INDEX codean_codrep ON codean (codrep, desart);"
    // the journal has no key
    "CREATE TABLE movimenti (bannoc INTEGER, bnumer INTEGER, bns INTEGER, descrizione VARCHAR(5),"
    "  eanrig VARCHAR(13), totrig REAL, desoff VARCHAR(30), bdator TEXT, bflag1 VARCHAR(1));"
    "CREATE INDEX movimenti_scontrino ON movimenti (bannoc, bnumer, bns);"
    "CREATE TABLE utenti (codutente INTEGER PRIMARY KEY, statoscontrino VARCHAR(1));"
    "INSERT INTO utenti VALUES (1, 'C'), (2, 'A');";

// Starts at the row the set stands on, not at the first one, and leaves the set at its end. A
// caller that wants the whole set must call moveFirst before it.
std::vector<std::string> codici(Recordset& rs, const char* campo = "eanare") {
    std::vector<std::string> visti;
    for (; !rs.eof(); rs.moveNext()) {
        visti.push_back(rs.campo(campo).testoUtf8());
    }
    return visti;
}

} // namespace

class RecordsetTest : public CartellaDb {
protected:
    // Rowids follow the order of insertion, so 8001 has rowid 1 and 8004 has rowid 4. Counts in
    // the tests rest on these rows: two with codrep 1, two with codrep 2, and 8005 with NULL in
    // every field but the key.
    void SetUp() override {
        db = nuovo(schema);
        db->exec("INSERT INTO codean VALUES ('8001', 'acqua', 0.5, 1, NULL),"
                 " ('8002', 'birra', 2.5, 2, NULL), ('8003', 'caffè', 1.1, 1, NULL),"
                 " ('8004', 'dolce', 3, 2, 'x'), ('8005', NULL, NULL, NULL, NULL)");
    }
    // Without arguments the set covers the whole table. The order by the unique eanare makes the
    // expected sequence of codes definite.
    Recordset articoli(std::string dove = {}, Parametri parametri = {}) {
        return Recordset(db, {.nome = "codean",
                              .dove = std::move(dove),
                              .ordine = "eanare",
                              .parametri = std::move(parametri)});
    }
    // Recordset is given this shared pointer, while Query and Transazione are given the Database
    // it points to. All of them therefore work on the same database, which is why a write by one
    // can be checked through another.
    std::shared_ptr<Database> db;
};

TEST_F(RecordsetTest, MovesAndEndsOnEmptyAndFilledSets) {
    // With no row to stand on, bof and eof hold together, and the four moves neither throw nor
    // change that. Reading a field is what fails.
    Recordset vuoto = articoli("codrep = ?", {99});
    EXPECT_TRUE(vuoto.bof());
    EXPECT_TRUE(vuoto.eof());
    EXPECT_EQ(vuoto.recordCount(), 0);
    vuoto.moveNext();
    vuoto.movePrevious();
    vuoto.moveLast();
    vuoto.moveFirst();
    EXPECT_TRUE(vuoto.eof() && vuoto.bof());
    EXPECT_THROW(vuoto.campo("eanare"), Errore);

    Recordset rs = articoli("codrep = ?", {1}); // 8001, 8003
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.testo("eanare"), "8001"); // stands on the first row
    EXPECT_EQ(rs.recordCount(), 2);
    // Stepping back from the first row leads to a position before it: bof holds, eof does not, and
    // there is no current row to read.
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_THROW(rs.campo("eanare"), Errore);
    rs.movePrevious(); // nothing further that way
    // One step is enough to return to the first row, although movePrevious was called twice. Steps
    // beyond an end are not counted, and the same holds at the far end below.
    rs.moveNext();
    EXPECT_EQ(rs.testo("eanare"), "8001");
    rs.moveLast();
    EXPECT_EQ(rs.testo("eanare"), "8003");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    rs.movePrevious();
    EXPECT_EQ(rs.testo("eanare"), "8003");
    rs.moveFirst();
    EXPECT_EQ(codici(rs), (std::vector<std::string>{"8001", "8003"}));
}

TEST_F(RecordsetTest, PagesFollowTheOrderInBothDirections) {
    // More rows than a page, with repeated and empty order values, against
    // SQLite's own ORDER BY.
    db->exec("CREATE TABLE t (a INTEGER, b TEXT, c REAL)");
    {
        // One transaction around the loop spares SQLite a commit for each of the 300 rows. The
        // inner block ends it before the sets are opened.
        Transazione t(*db);
        for (int i = 0; i < 300; ++i) {
            // Since 101 is prime, h runs through all values from 0 to 100 before it repeats, so
            // each value occurs at least twice in 300 rows and ties are certain. For i = 1, h is
            // 41, which gives a = 2, b = 'b' and c = 20.5. Multiples of 9 give a NULL in a,
            // multiples of 7 a NULL in b.
            const int h = (i * 7919) % 101;
            db->exec("INSERT INTO t VALUES (?, ?, ?)",
                     {h % 9 == 0 ? Valore() : Valore(h % 13),
                      h % 7 == 0 ? Valore() : Valore(std::string(1, char('a' + h % 5))),
                      Valore(h * 0.5)});
        }
        t.commit();
    }
    struct Caso {
        const char* ordine;
        const char* dove;
    } casi[] = {
        {"", ""},
        {"a", ""},
        {"a DESC", ""},
        {"[a], b DESC", ""},
        {"b desc, a, c DESC", "c > 10"},
        {"upper(b) COLLATE NOCASE, c", "a IS NOT NULL"},
        {"ORDER BY c DESC", "WHERE a < 5 OR a IS NULL"},
    };
    for (const Caso& c : casi) {
        const std::string ordine = *c.ordine ? std::string(c.ordine) : "";
        std::string sql = "SELECT rowid FROM t";
        std::string dove = c.dove;
        // The set is given the condition with its leading WHERE, but the reference query adds that
        // word itself, so it is taken off here. The same is done for ORDER BY below.
        if (dove.rfind("WHERE", 0) == 0) {
            dove = dove.substr(5);
        }
        if (!dove.empty()) {
            sql += " WHERE " + dove;
        }
        std::string termini = ordine.rfind("ORDER BY", 0) == 0 ? ordine.substr(8) : ordine;
        // The rowid as last term settles ties, so there is exactly one right sequence. It stays
        // ascending even after a DESC term: for "a DESC" the reference is ORDER BY a DESC, rowid,
        // and the set has to break ties in the same way.
        sql += " ORDER BY " + (termini.empty() ? std::string("rowid") : termini + ", rowid");
        std::vector<std::int64_t> attesi;
        for (Query q(*db, sql); q.next();) {
            attesi.push_back(q.valore(0).intero());
        }
        // Keeps the cases meaningful: a condition that left few rows would let the comparison pass
        // without a long walk. ASSERT stops the test here rather than going on with too short a
        // list.
        ASSERT_GT(attesi.size(), 64u) << c.ordine;

        Recordset rs(db, {.nome = "t", .dove = c.dove, .ordine = c.ordine});
        std::vector<std::int64_t> avanti, indietro;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            avanti.push_back(rs.rowid());
        }
        for (rs.moveLast(); !rs.bof(); rs.movePrevious()) {
            // Putting each row in front turns the backward walk into forward order, so both walks
            // can be compared with the same list. A row skipped or repeated at a page border would
            // show in either one.
            indietro.insert(indietro.begin(), rs.rowid());
        }
        EXPECT_EQ(avanti, attesi) << c.ordine;
        EXPECT_EQ(indietro, attesi) << c.ordine;
        EXPECT_EQ(rs.recordCount(), static_cast<std::int64_t>(attesi.size()));
    }
    // An order the set cannot follow is refused when it is opened, not at the first move. That
    // covers a NULLS clause and a column given by its position; an unknown table fails at the same
    // point.
    EXPECT_THROW(Recordset(db, {.nome = "t", .ordine = "a NULLS LAST"}), Errore);
    EXPECT_THROW(Recordset(db, {.nome = "t", .ordine = "2"}), Errore);
    EXPECT_THROW(Recordset(db, {.nome = "nessuna"}), Errore);
}

TEST_F(RecordsetTest, FindFirstAndNextThenMoveOnInTheSetsOrder) {
    Recordset rs = articoli();
    // The LIKE case finds acqua, birra and caffè with a capital A because SQLite's LIKE ignores
    // case for ASCII letters. The word dolce has no a, and the NULL of 8005 matches no LIKE at
    // all.
    struct Caso {
        const char* condizione;
        Parametri parametri;
        std::vector<std::string> trovati; // findFirst then findNext until no match
    } casi[] = {
        {"codrep = ?", {2}, {"8002", "8004"}},
        {"desart LIKE ? ESCAPE '\\'", {"%A%"}, {"8001", "8002", "8003"}},
        {"desart IS NULL", {}, {"8005"}},
        {"codrep = ?", {7}, {}},
        {"eanare = ?", {"8001' OR '1'='1"}, {}}, // a typed value is only ever a value
    };
    for (const Caso& c : casi) {
        std::vector<std::string> trovati;
        // findNext needs the condition and its parameters again, and searches on from the row just
        // found. The loop ends at the first call that returns false.
        for (bool ok = rs.findFirst(c.condizione, c.parametri); ok;
             ok = rs.findNext(c.condizione, c.parametri)) {
            EXPECT_FALSE(rs.noMatch());
            trovati.push_back(rs.testo("eanare").toStdString());
        }
        EXPECT_EQ(trovati, c.trovati) << c.condizione;
        EXPECT_TRUE(rs.noMatch());
        EXPECT_TRUE(rs.eof()); // no match leaves the set at its end
        EXPECT_THROW(rs.campo("eanare"), Errore);
    }
    // From a found row the set moves on in its own order.
    ASSERT_TRUE(rs.findFirst("desart = ?", {"caffè"}));
    // The next row is 8004, whose desart does not match the last search: a find moves the position
    // but does not narrow the set. Two steps back from there pass 8003 and reach 8002.
    rs.moveNext();
    EXPECT_EQ(rs.testo("eanare"), "8004");
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_EQ(rs.testo("eanare"), "8002");
    // A find keeps to the set's own WHERE.
    Recordset reparto1 = articoli("codrep = 1");
    EXPECT_FALSE(reparto1.findFirst("eanare = ?", {"8002"}));
    EXPECT_THROW(rs.findFirst("codrep = ?"), Errore); // a "?" without its value
}

TEST_F(RecordsetTest, SeekGoesThroughAnIndex) {
    Recordset rs = articoli();
    EXPECT_TRUE(rs.seek("eanare", "8003"));
    EXPECT_EQ(rs.testo("desart"), QString::fromUtf8("caffè"));
    // Both 8002 and 8004 have codrep 2, and the seek stands on the first of them.
    EXPECT_TRUE(rs.seek("CODREP", 2)); // the first field of an index; names without case
    EXPECT_EQ(rs.testo("eanare"), "8002");
    EXPECT_FALSE(rs.seek("eanare", "9999"));
    EXPECT_TRUE(rs.noMatch());
    // An index on (codrep, desart) is sorted by codrep first, so it cannot serve a look-up by
    // desart alone.
    EXPECT_THROW(rs.seek("desart", "acqua"), Errore); // no index: refused, not scanned
    EXPECT_THROW(rs.seek("manca", 1), Errore);
    // rowid is accepted although the schema declares no index on it, because SQLite stores the
    // table itself in rowid order.
    EXPECT_TRUE(rs.seek("rowid", 4));
    EXPECT_EQ(rs.testo("eanare"), "8004");

    Recordset utenti(db, {.nome = "utenti"}); // the key is the rowid itself
    ASSERT_TRUE(utenti.seek("codutente", 2));
    EXPECT_EQ(utenti.testo("statoscontrino"), "A");
    // The edited row must be found again by its rowid, which here is also a visible field of the
    // table. The check reads through db, so it sees what was stored and not what the set holds.
    utenti.edit();
    utenti.setCampo("statoscontrino", "C");
    utenti.update();
    EXPECT_EQ(db->valore("SELECT statoscontrino FROM utenti WHERE codutente = 2").testo(), "C");
}

TEST_F(RecordsetTest, FieldsByNameAndPositionWithNull) {
    // The column list mixes a bracketed name, aliases in two spellings of AS, and desart twice.
    // The names it yields are those that campo, testo and the other readers accept, without regard
    // to case.
    Recordset griglia(db,
                      {.nome = "codean",
                       .ordine = "eanare",
                       .colonne = "[eanare] as Codice, desart, przpub AS Prezzo, nota, desart"});
    // seek takes the field's name in the table, eanare, although the set shows that column as
    // Codice. Reading it as eanare is refused further down.
    ASSERT_TRUE(griglia.seek("eanare", "8005"));
    EXPECT_EQ(griglia.numeroCampi(), 5);
    EXPECT_EQ(griglia.nomeCampo(0), "Codice");
    EXPECT_EQ(griglia.campo("codice"), Valore("8005"));
    // The readers turn NULL into empty text or zero, so isNull is what tells a missing price from
    // a price of 0.
    EXPECT_TRUE(griglia.isNull("desart"));
    EXPECT_EQ(griglia.testo("desart"), "");
    EXPECT_EQ(griglia.intero("Prezzo"), 0);
    EXPECT_EQ(griglia.centesimi("Prezzo"), 0);
    EXPECT_TRUE(griglia.campo(4).isNull());
    griglia.moveFirst();
    EXPECT_EQ(griglia.campo(1), Valore("acqua"));
    // Positions count from 0, and the repeated desart keeps its own place, so 0 to 4 are valid and
    // 5 is refused.
    EXPECT_EQ(griglia.campo(4), Valore("acqua"));
    EXPECT_EQ(griglia.centesimi("prezzo"), 50);
    EXPECT_THROW(griglia.campo("eanare"), Errore); // the set calls it Codice
    EXPECT_THROW(griglia.campo(5), Errore);
}

TEST_F(RecordsetTest, AddEditCancelAndRemoveByRowidOnATableWithoutKey) {
    // The values fill the question marks in the order they stand in the condition, not in the
    // order of the fields: 7 goes to bnumer and 2024 to bannoc.
    Recordset righe(db, {.nome = "movimenti",
                         .dove = "bnumer = ? and bannoc = ?",
                         .ordine = "[bannoc],[bnumer],[bns]",
                         .parametri = {7, 2024}});
    EXPECT_TRUE(righe.eof());
    for (int i = 0; i < 3; ++i) { // three lines alike in every field
        righe.addNew();
        righe.setCampo("bannoc", 2024);
        righe.setCampo("bnumer", 7);
        righe.setCampo("bns", 1);
        righe.setCentesimi("totrig", 250);
        righe.setCampo("bdator", QDate(2024, 5, 1));
        // Between addNew and update the readers answer from the row being built, and a field not
        // yet set reads as NULL.
        EXPECT_EQ(righe.intero("bns"), 1); // the pending row
        EXPECT_TRUE(righe.isNull("descrizione"));
        righe.update();
    }
    righe.addNew();
    righe.setCampo("bnumer", 7);
    righe.cancelUpdate(); // nothing written
    EXPECT_FALSE(righe.inModifica());
    // Takes in the added lines and puts the set back on its first row, which is why a single
    // moveNext below reaches the second.
    righe.requery();
    ASSERT_EQ(righe.recordCount(), 3);

    righe.moveNext(); // the second of the three
    // With three equal lines the rowid is the one thing that tells this line from the others, so
    // it is kept for the checks that follow.
    const std::int64_t seconda = righe.rowid();
    righe.edit();
    righe.setCampo("bns", 2);
    righe.setCampo("bflag1", "A");
    // The refused move leaves the edit pending, so the update below still writes both fields.
    EXPECT_THROW(righe.moveNext(), Errore); // a pending change is never dropped silently
    righe.update();
    EXPECT_EQ(righe.testo("bflag1"), "A"); // the set shows what was saved
    // Listed by rowid, the result 1,2,1 shows that the middle line alone was changed. An update
    // that searched by field values would have hit all three.
    EXPECT_EQ(db->valore("SELECT group_concat(bns) FROM (SELECT bns FROM movimenti ORDER BY rowid)")
                  .testo(),
              "1,2,1");
    EXPECT_EQ(db->valore("SELECT bflag1 FROM movimenti WHERE rowid = ?", {seconda}).testo(), "A");
    EXPECT_EQ(db->valore("SELECT bdator FROM movimenti WHERE rowid = ?", {seconda}).data(),
              QDate(2024, 5, 1));

    righe.moveFirst();
    // After remove the set stands where the row was, with nothing to read or edit until it moves.
    righe.remove(); // exactly one of the rows alike
    EXPECT_THROW(righe.campo("bns"), Errore);
    EXPECT_THROW(righe.edit(), Errore);
    // The edited line now has bns 2 and sorts last, so the next row is the remaining line with bns
    // 1 and not the one in seconda.
    righe.moveNext();
    EXPECT_EQ(righe.intero("bns"), 1);
    EXPECT_NE(righe.rowid(), seconda);
    righe.remove();
    righe.movePrevious(); // before the removed row there is none left
    EXPECT_TRUE(righe.bof());
    righe.moveNext();
    EXPECT_EQ(righe.rowid(), seconda);
    EXPECT_EQ(db->valore("SELECT count(*) FROM movimenti").intero(), 1);
}

TEST_F(RecordsetTest, RenumberingAWholeReceiptAcrossPages) {
    // The line deletion renumbers every line of the receipt through the set,
    // editing the very field the set is ordered by.
    {
        Transazione t(*db);
        for (int bns = 1; bns <= 90; ++bns) {
            db->exec("INSERT INTO movimenti (bannoc, bnumer, bns) VALUES (2024, 3, ?)", {bns});
        }
        t.commit();
    }
    Recordset righe(db, {.nome = "movimenti",
                         .dove = "bnumer = ? and bannoc = ?",
                         .ordine = "[bannoc],[bnumer],[bns]",
                         .parametri = {3, 2024}});
    // Leaves a gap in the middle: 89 lines numbered 1, 2, 4, 5 and so on up to 90.
    ASSERT_TRUE(righe.findFirst("bns = ?", {3}));
    righe.remove();
    righe.requery();
    int n = 0;
    for (; !righe.eof(); righe.moveNext()) {
        righe.edit();
        // The old number 4 becomes 3, 5 becomes 4, and 90 becomes 89. A new number is never above
        // the old one and stays above those already given, so each line keeps its place between
        // its neighbours and moveNext still finds the next line. A line met twice or passed over
        // would make n differ from 89.
        righe.setCampo("bns", ++n);
        righe.update();
    }
    EXPECT_EQ(n, 89);
    Query q(*db, "SELECT count(DISTINCT bns), min(bns), max(bns) FROM movimenti");
    ASSERT_TRUE(q.next());
    // 89 different whole numbers between 1 and 89 leave neither a gap nor a repeat.
    EXPECT_EQ(q.valore(0).intero(), 89);
    EXPECT_EQ(q.valore(1).intero(), 1);
    EXPECT_EQ(q.valore(2).intero(), 89);
}

TEST_F(RecordsetTest, ADuplicateKeyIsRefusedAndThePendingRowKept) {
    Recordset rs = articoli();
    rs.addNew();
    rs.setCampo("eanare", "8002");
    rs.setCampo("desart", "doppione");
    // The failed write leaves the set in its editing state with the typed values intact.
    // Correcting the key and calling update again is enough; the other fields need not be set
    // anew.
    EXPECT_THROW(rs.update(), ChiaveDuplicata);
    EXPECT_TRUE(rs.inModifica());
    EXPECT_EQ(rs.testo("desart"), "doppione");
    rs.setCampo("eanare", "8009"); // the caller may correct it ...
    rs.update();
    EXPECT_EQ(db->valore("SELECT desart FROM codean WHERE eanare = '8009'").testo(), "doppione");
    rs.moveFirst();
    rs.edit(); // ... and an edit onto an existing key is refused too
    rs.setCampo("eanare", "8003");
    // Caught as Errore, so that codice() has to tell a duplicate key from other database errors.
    try {
        rs.update();
        ADD_FAILURE() << "no error";
    } catch (const Errore& e) {
        EXPECT_EQ(e.codice(), Codice::ChiaveDuplicata);
    }
    // The refused edit is still pending at this point and has to be given up explicitly. The count
    // then shows that both keys are still in the table.
    rs.cancelUpdate();
    EXPECT_EQ(db->valore("SELECT count(*) FROM codean WHERE eanare IN ('8001', '8003')").intero(),
              2);
}

TEST_F(RecordsetTest, TextIsCutToItsFieldsWidth) {
    Recordset righe(db, {.nome = "movimenti"});
    // "caffè" is five characters but six bytes in UTF-8. A cut after five bytes would split the è
    // and store broken text.
    struct Caso {
        const char* campo;
        const char* scritto;
        const char* salvato;
    } casi[] = {
        {"descrizione", "caffè latte", "caffè"}, // characters, not bytes
        {"descrizione", "tè", "tè"},
        {"descrizione", "12345", "12345"},
        {"eanrig", "80012345678901234", "8001234567890"},
        {"bflag1", "AS", "A"},
    };
    for (const Caso& c : casi) {
        righe.addNew();
        righe.setCampo(c.campo, c.scritto);
        // The text is already cut when setCampo returns, so the pending row shows what will be
        // stored.
        EXPECT_EQ(righe.campo(c.campo).testoUtf8(), c.salvato);
        righe.update();
        // A new row gets the highest rowid, so in descending order the row just saved comes first.
        const std::string sql =
            std::string("SELECT ") + c.campo + " FROM movimenti ORDER BY rowid DESC";
        EXPECT_EQ(db->valore(sql).testoUtf8(), c.salvato) << c.campo;
    }
    // Stands the set on its first row again, so the cut is also tested for an edit of a stored
    // row.
    righe.requery();
    righe.edit();
    righe.setCampo("descrizione", "perché no");
    righe.update();
    EXPECT_EQ(righe.testo("descrizione"), "perch");
    // A field without a width keeps the whole text.
    Recordset articolo = articoli();
    articolo.edit();
    articolo.setCampo("nota", std::string(500, 'n'));
    articolo.update();
    EXPECT_EQ(articolo.testo("nota").size(), 500);
    EXPECT_THROW(articolo.setCampo("manca", 1), Errore);
}

TEST_F(RecordsetTest, TheSetSeesWritesWhenItMovesAndAfterRequery) {
    Recordset rs = articoli();
    EXPECT_EQ(rs.testo("eanare"), "8001");
    // Both writes go past the set, which at this moment stands on 8001 and has already read rows
    // beyond it.
    db->exec("DELETE FROM codean WHERE eanare = '8002'");
    db->exec("UPDATE codean SET desart = 'CAFFÈ' WHERE eanare = '8003'");
    rs.moveNext(); // the page it held is read again
    EXPECT_EQ(rs.testo("eanare"), "8003");
    EXPECT_EQ(rs.testo("desart"), QString::fromUtf8("CAFFÈ"));

    db->exec("INSERT INTO codean (eanare) VALUES ('8000')");
    // Five rows less 8002 plus 8000 makes five again, so the number alone does not prove that the
    // count is fresh. The find that follows does, since it reaches the new row before any requery.
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_TRUE(rs.findFirst("eanare = ?", {"8000"})); // live
    // The set starts again at its first row, now 8000, because that code sorts before 8001.
    rs.requery();
    EXPECT_EQ(rs.testo("eanare"), "8000");

    // A rolled-back write is not shown either.
    {
        // There is no commit, so the end of the block rolls the update back. The next row, 8001,
        // must then read acqua again.
        Transazione t(*db);
        db->exec("UPDATE codean SET desart = 'provvisorio'");
    }
    rs.moveNext();
    EXPECT_EQ(rs.testo("desart"), "acqua");
}

TEST_F(RecordsetTest, ASetOfExistingRowsTakesNewOnesAtRequery) {
    // With soloRigheEsistenti the set keeps to the rows that existed when it was opened. A row
    // added from outside, 7001, and one added through the set itself, 7002, both stay out until
    // requery.
    Recordset rs(db, {.nome = "codean", .ordine = "eanare", .soloRigheEsistenti = true});
    db->exec("INSERT INTO codean (eanare, desart) VALUES ('7001', 'nuovo')");
    rs.addNew();
    rs.setCampo("eanare", "7002");
    rs.update();
    EXPECT_FALSE(rs.findFirst("eanare = ?", {"7001"}));
    EXPECT_FALSE(rs.seek("eanare", "7002"));
    EXPECT_EQ(rs.recordCount(), 5);
    // Which rows belong to the set is fixed, but their contents are not: a change to a member
    // shows at the next read.
    db->exec("UPDATE codean SET desart = 'ACQUA' WHERE eanare = '8001'");
    EXPECT_TRUE(rs.seek("eanare", "8001"));
    EXPECT_EQ(rs.testo("desart"), "ACQUA"); // rows it has are read as they are now
    rs.requery();
    EXPECT_TRUE(rs.findFirst("eanare = ?", {"7001"}));
    EXPECT_EQ(rs.recordCount(), 7);
}

TEST_F(RecordsetTest, ASetOverAFreeSelectOnlyReads) {
    // Descending order puts codrep 2 first, with 2.5 + 3 = 5.5 euro or 550 cents. Then comes
    // codrep 1 with 0.5 + 1.1 = 1.6 euro or 160 cents. The WHERE keeps the NULL group of 8005 out.
    Recordset somme =
        Recordset::suSelect(db, "SELECT codrep, count(*) AS n, sum(przpub) AS totale FROM codean"
                                " WHERE codrep IS NOT NULL GROUP BY codrep ORDER BY codrep DESC");
    EXPECT_FALSE(somme.aggiornabile());
    EXPECT_EQ(somme.recordCount(), 2);
    EXPECT_EQ(somme.intero("codrep"), 2);
    EXPECT_EQ(somme.centesimi("totale"), 550);
    somme.moveNext();
    EXPECT_EQ(somme.centesimi("TOTALE"), 160);
    somme.moveNext();
    EXPECT_TRUE(somme.eof());
    // From the end, the first step back reaches codrep 1 and the second codrep 2.
    somme.movePrevious();
    somme.movePrevious();
    EXPECT_EQ(somme.intero("codrep"), 2);
    // A free SELECT has no single table row behind each result, so searching, seeking, adding and
    // removing are all refused.
    EXPECT_THROW(somme.findFirst("codrep = 1"), Errore);
    EXPECT_THROW(somme.seek("codrep", 1), Errore);
    EXPECT_THROW(somme.addNew(), Errore);
    EXPECT_THROW(somme.remove(), Errore);
    // Refused before anything runs, as the count of five on the next line confirms.
    EXPECT_THROW(Recordset::suSelect(db, "DELETE FROM codean"), Errore);
    EXPECT_EQ(db->valore("SELECT count(*) FROM codean").intero(), 5);

    db->exec("CREATE TABLE n (x INTEGER)");
    {
        Transazione t(*db);
        for (int i = 0; i < 150; ++i) {
            db->exec("INSERT INTO n VALUES (?)", {i});
        }
        t.commit();
    }
    // Every whole number divided by 1 leaves 0, so all 150 rows qualify. The condition is there to
    // carry a bound value, which must hold good for every page read in either direction.
    Recordset numeri = Recordset::suSelect(db, "SELECT x FROM n WHERE x % ? = 0 ORDER BY x", {1});
    std::vector<std::int64_t> avanti, indietro;
    for (; !numeri.eof(); numeri.moveNext()) {
        avanti.push_back(numeri.intero("x"));
    }
    for (numeri.moveLast(); !numeri.bof(); numeri.movePrevious()) {
        indietro.insert(indietro.begin(), numeri.intero("x"));
    }
    EXPECT_EQ(avanti.size(), 150u);
    EXPECT_EQ(avanti.back(), 149);
    EXPECT_EQ(indietro, avanti);
}

TEST_F(RecordsetTest, ALargeTableIsNeitherCopiedNorScannedToFindACode) {
    {
        Transazione t(*db);
        for (int i = 0; i < 200000; ++i) {
            // 7919 shares no factor with 200000, so the products give each remainder once: all
            // codes are distinct, without gaps, and inserted in scattered order. This is why
            // 2000000054321 exists and the hundredth row after it is 2000000054421.
            db->exec(
                "INSERT INTO codean (eanare, desart, przpub, codrep) VALUES (?, ?, ?, ?)",
                {std::to_string(2000000000000LL + (i * 7919LL) % 200000), "articolo", 1.5, i % 6});
        }
        t.commit();
    }
    // Taken before the set is opened, so the cost of opening counts towards the limit as well.
    const Database::Statistiche prima = db->statistiche();
    Recordset rs = articoli();
    ASSERT_TRUE(rs.findFirst("eanare = ?", {"2000000123456"}));
    EXPECT_EQ(rs.testo("eanare"), "2000000123456");
    ASSERT_TRUE(rs.seek("eanare", "2000000054321"));
    for (int i = 0; i < 100; ++i) { // and the next rows, across a page
        rs.moveNext();
    }
    EXPECT_EQ(rs.testo("eanare"), "2000000054421");
    const Database::Statistiche dopo = db->statistiche();
    // A scan would step through 200,000 rows; these look-ups and pages take
    // about two thousand virtual-machine steps.
    EXPECT_LT(dopo.passiVm - prima.passiVm, 5000);
    // The scan counter must not move at all, so even a short full-table scan during opening,
    // finding or paging would fail here.
    EXPECT_EQ(dopo.passiScansione, prima.passiScansione);
}
