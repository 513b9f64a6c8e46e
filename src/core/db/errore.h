#pragma once
// The one exception type of the database layer. Every failure of SQLite and
// every wrong use of the layer becomes an `Errore`; nothing fails silently.
// It carries two texts: its message (what()) says in technical words what
// failed, with the statement and the database file, for the program's log;
// causa() says it in the operator's words, what failed and what to do,
// without a statement or a path.
//
//   try { articoli.update(); }
//   catch (const db::ChiaveDuplicata&) { /* "key already exists": refuse the new record */ }
//   catch (const db::Errore& e) { /* show e.causa(), log e.messaggio() */ }

#include <QString>
#include <stdexcept>
#include <string>

namespace orvella::db {

enum class Codice {
    FileMancante,    // the database file does not exist (opening never creates one)
    FileEsistente,   // crea() was given a path that exists already (it is never replaced)
    NonDatabase,     // the file is not an SQLite database, or it is damaged
    SolaLettura,     // the file (or its folder) cannot be written
    Bloccato,        // another connection kept its lock past the busy time-out
    ChiaveDuplicata, // a PRIMARY KEY or UNIQUE constraint refused the row
    Vincolo,         // another constraint (NOT NULL, CHECK, FOREIGN KEY) refused the row
    Uso,             // the layer was used wrongly: no current record, no edit in progress,
                     // unknown field, wrong number of parameters ...
    Sql,             // any other error (bad SQL, disk full, I/O error ...)
};

class Errore : public std::runtime_error {
public:
    Errore(Codice codice, const std::string& messaggio, int codiceSqlite = 0);

    Codice codice() const noexcept { return codice_; }
    // SQLite's extended result code, 0 when the error is the layer's own.
    int codiceSqlite() const noexcept { return codiceSqlite_; }
    // The technical message, for the log: never shown to the operator.
    QString messaggio() const { return QString::fromUtf8(what()); }
    // What failed and what to do, as the operator reads it.
    QString causa() const;

private:
    Codice codice_;
    int codiceSqlite_;
};

// A new or changed row whose key (PRIMARY KEY or UNIQUE index) exists already.
// Its codice() is Codice::ChiaveDuplicata.
class ChiaveDuplicata : public Errore {
public:
    using Errore::Errore;
};

} // namespace orvella::db
