#pragma once
// A prepared statement lent by a connection's statement cache (RAII): bind,
// step, read columns; on destruction the statement is reset, its bindings
// cleared and it goes back to the cache. Used by Query and Recordset; screens
// use those instead.
//
// A statement is reset as soon as it has returned its last row, so that no
// read stays open on the connection longer than needed.

#include "core/db/valore.h"

#include <cstdint>
#include <string_view>

struct sqlite3_stmt;

namespace orvella::db {

class Database;

namespace detail {
// An entry of a connection's statement cache.
struct VoceCache {
    sqlite3_stmt* st = nullptr;
    bool inUso = false;
    std::uint64_t ultimoUso = 0;
};
} // namespace detail

class Istruzione {
public:
    Istruzione(Istruzione&& altra) noexcept;
    Istruzione(const Istruzione&) = delete;
    Istruzione& operator=(const Istruzione&) = delete;
    Istruzione& operator=(Istruzione&&) = delete;
    ~Istruzione();

    // Binds the value of "?" number `indice` (from 1). With `copia` false the
    // text must live until the statement has run (true for values the caller
    // keeps); with `copia` true SQLite keeps its own copy.
    void lega(int indice, const Valore& valore, bool copia = false);
    // Binds every "?" from a list, checking that the list fills them exactly.
    void lega(const Parametri& parametri, bool copia = false);
    // Throws Errore (Uso) unless the statement has exactly `dati` parameters.
    void verificaParametri(int dati) const;

    // One step: true when a row is ready, false when the statement is done.
    // An SQLite error becomes an Errore.
    bool passo();
    // Puts the statement back before its first row, keeping its bindings.
    void ricomincia();

    // The statement changes nothing (a SELECT, most PRAGMAs).
    bool soloLettura() const;
    int colonne() const;
    const char* nomeColonna(int colonna) const;
    Valore colonna(int colonna) const;
    std::int64_t intero(int colonna) const;
    std::string_view sql() const;

private:
    friend class Database;
    Istruzione(Database& db, sqlite3_stmt* st, detail::VoceCache* voce);
    void termina();

    Database* db_;
    sqlite3_stmt* st_;
    detail::VoceCache* voce_; // the cache entry it came from; nullptr: a statement of its own
    bool terminata_ = false;
};

} // namespace orvella::db
