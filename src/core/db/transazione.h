#pragma once
// A transaction (RAII): it begins when it is made, commit() makes its writes
// permanent, and it rolls back when it goes out of scope without commit().
//
//   {
//       db::Transazione t(*db);
//       ... write the receipt's lines, postings and marks ...
//       t.commit();           // durable: WAL with synchronous=FULL
//   }                         // an exception before commit() rolls everything back
//
// Transactions nest: one made while another is open on the same connection is
// a savepoint inside it (the closing calls the stock update, which has its own).
// An inner commit() keeps its writes as part of the outer transaction; an inner
// rollback undoes only its own writes; the outer rollback undoes all. Inner
// ones close before outer ones (plain scoping does that).
//
// The outermost one takes the write lock at once (BEGIN IMMEDIATE), so it
// waits for another program's lock up to the busy time-out and then fails with
// Codice::Bloccato before anything is written.

#include "core/db/database.h"

namespace orvella::db {

class Transazione {
public:
    explicit Transazione(Database& db);
    Transazione(const Transazione&) = delete;
    Transazione& operator=(const Transazione&) = delete;
    ~Transazione();

    // Throws Errore when the commit fails (the transaction then still rolls
    // back in the destructor), or when an inner transaction is still open.
    void commit();

    // 1 for the outermost transaction, 2 for one inside it, ...
    int livello() const { return livello_; }

private:
    std::string nomeSavepoint() const;

    Database& db_;
    int livello_;
    bool chiusa_ = false;
};

} // namespace orvella::db
