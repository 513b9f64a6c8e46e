#pragma once
// A forward-only read: prepare once (from the connection's cache), bind, step.
//
//   db::Query q(*db, "SELECT reparto, descrizione FROM reparti WHERE prezzo > ? ORDER BY reparto",
//               {0});
//   while (q.next()) {
//       int reparto = q.valore(0).intero();
//       QString nome = q.campo("descrizione").testo();
//   }
//
// A Query is a local object of the function that reads: it holds a read open
// on the connection until it has returned its last row or is destroyed, so it
// is never kept across events (record sets are for that, see recordset.h).

#include "core/db/database.h"

namespace orvella::db {

class Query {
public:
    Query(Database& db, std::string_view sql, const Parametri& parametri = {});

    // Moves to the next row; false when there is none. The read is then over:
    // every later call returns false too, until riesegui() runs it again.
    bool next();
    // Runs the query again from its first row, with the same values.
    void riesegui();

    int numeroCampi() const;
    QString nomeCampo(int posizione) const;
    // A field of the current row by position (from 0) or by name (without
    // case; the first of equal names). Errore (Uso) without a current row or
    // for a name the query does not have.
    Valore valore(int posizione) const;
    Valore campo(std::string_view nome) const;

private:
    Istruzione st_;
    bool suRiga_ = false;
    bool finita_ = false;
};

} // namespace orvella::db
