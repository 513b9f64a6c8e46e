#pragma once
// The connection to a database file (dati.mdb, caselle.mdb: SQLite 3 files).
//
// Opening
//   auto db = db::Database::apri(PercorsiCassa.dirCassa + "dati.mdb");
// opens an EXISTING file for reading and writing, in WAL mode with
// synchronous=FULL (a committed transaction survives a power cut), a busy
// time-out of 5 s and memory-mapped reads. Opening never creates a file and
// never replaces one: a missing file, a file that is not an SQLite database,
// a file that cannot be written, or one locked by another program past the
// time-out gives an Errore whose message names the file (Codice FileMancante,
// NonDatabase, SolaLettura, Bloccato); a lock taken after opening makes the
// write that meets it fail the same way. The program keeps one connection per
// file: opening the same path again (also by another relative or linked path)
// gives the same connection while someone still holds it; screens share it.
// The connection closes when its last holder lets it go. The program uses it
// from its one thread.
//
// Database::crea(path) makes a NEW database file (the set-up tool): it refuses
// a path that exists (Codice FileEsistente) and leaves nothing behind when it
// fails.
//
// Statements
//   db->exec("UPDATE offerte SET pezzi_app = 0 WHERE offerta = ?", {numero});
//   Valore m = db->valore("SELECT max(progressivo) FROM movimenti WHERE bdator = ?", {oggi});
//   Query q(*db, "SELECT reparto, descrizione FROM reparti ORDER BY reparto");
//   while (q.next()) { ... q.valore(0) ... }                  (see query.h)
// Every value that comes from outside (typed, scanned, read from a file) is a
// "?" parameter, never part of the SQL text. Each call runs one statement; the
// statements are prepared once per connection and kept by their SQL text, so
// running the same text again costs no new preparation.
// Record sets (recordset.h) and transactions (transazione.h) sit on top.
//
// Errors: every SQLite error is thrown as Errore (errore.h) saying what failed;
// a PRIMARY KEY or UNIQUE refusal is a ChiaveDuplicata.

#include "core/db/errore.h"
#include "core/db/istruzione.h"
#include "core/db/valore.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace orvella::db {

// A field of a table as the schema declares it.
struct Colonna {
    std::string nome;
    std::string tipo;    // the declared type, e.g. "VARCHAR(13)"
    int larghezza = 0;   // n of a text type "VARCHAR(n)" (also CHAR(n), TEXT(n)); 0 = no limit
    bool indice = false; // the first field of an index, or the rowid's own field
};

// What the layer knows of a table, read once per connection.
struct InfoTabella {
    std::string nome;
    std::vector<Colonna> colonne;
    // The position of a field (names compare without case), -1 when it has none.
    int posizione(std::string_view campo) const;
};

// How a database is opened (Database::apri, Database::crea).
struct OpzioniApertura {
    bool scrittura = true; // false: open for reading only
    int attesaMs = 5000;   // how long a statement waits for another program's lock
};

class Database {
    class Chiave {
        explicit Chiave() = default;
        friend class Database;
    };

public:
    using Opzioni = OpzioniApertura;

    // The shared connection to an existing database file (see above).
    static std::shared_ptr<Database> apri(const QString& percorso, const Opzioni& opzioni = {});
    // A new, empty database file (WAL mode); refuses an existing path.
    static std::shared_ptr<Database> crea(const QString& percorso, const Opzioni& opzioni = {});
    // The connection a screen keeps in `db`, opened on `percorso` the first
    // time it is needed (and after a failed opening).
    static Database& inUso(std::shared_ptr<Database>& db, const QString& percorso);

    Database(Chiave, const QString& percorso, sqlite3* connessione, const Opzioni& opzioni);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // The file, as an absolute path without links.
    const QString& percorso() const { return percorso_; }
    bool scrittura() const { return opzioni_.scrittura; }

    // Runs one statement with its "?" parameters; returns the rows that
    // statement itself inserted, changed or deleted (not those its triggers
    // wrote; 0 for a statement that writes no row).
    std::int64_t exec(std::string_view sql, const Parametri& parametri = {});
    // The first column of the first row, Null when there is no row.
    Valore valore(std::string_view sql, const Parametri& parametri = {});
    // Runs a script of statements without parameters (the set-up tool's schema).
    void eseguiScript(std::string_view sql);

    // A transaction (Transazione) is open on this connection.
    bool inTransazione() const;

    // Counters of the work done on this connection since it opened. Tests and
    // benchmarks use them to show that a search did not read a whole table.
    struct Statistiche {
        std::int64_t preparazioni = 0;   // statements prepared (a cache miss each)
        std::int64_t passiVm = 0;        // virtual-machine steps of every statement run
        std::int64_t passiScansione = 0; // rows stepped by full table scans
    };
    const Statistiche& statistiche() const { return statistiche_; }

    // --- for the record sets and queries of this layer -----------------------
    // A prepared statement from the cache (a new one when the cached one is
    // busy, e.g. the same query nested in its own loop).
    Istruzione istruzione(std::string_view sql);
    // Fields, widths and indexed fields of a table; Errore (Uso) when the table
    // does not exist.
    const InfoTabella& infoTabella(std::string_view tabella);
    // Grows whenever a statement of this connection may have changed data (a
    // write, a rollback). A record set compares it to know that the rows it
    // keeps may be out of date.
    std::uint64_t generazione() const { return generazione_; }
    // The rows changed by the last INSERT, UPDATE or DELETE of this connection.
    std::int64_t righeCambiate() const;
    // Throws the Errore for an SQLite result code; `cosa` says what was done.
    [[noreturn]] void errore(int codice, std::string_view cosa) const;

    // Hash of texts for maps looked up by std::string_view.
    struct HashTesto {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

private:
    friend class Istruzione;
    friend class Transazione;

    static std::shared_ptr<Database> collega(const QString& percorso, const Opzioni& opzioni);
    void imposta();
    void controllaTransazione() const;
    void schemaForseCambiato(std::string_view sql);

    sqlite3* conn_;
    QString percorso_;
    std::string percorsoUtf8_;
    Opzioni opzioni_;
    std::unordered_map<std::string, detail::VoceCache, HashTesto, std::equal_to<>> cache_;
    std::uint64_t orologioCache_ = 0;
    std::map<std::string, InfoTabella, std::less<>> tabelle_;
    std::uint64_t generazione_ = 0;
    int livelloTransazione_ = 0;
    Statistiche statistiche_;
};

} // namespace orvella::db
