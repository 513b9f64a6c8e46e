/*
 * Runs one prepared SQLite statement on behalf of a connection: values are bound, rows are stepped
 * through, and columns are read from the row the last step reached. The end of a run resets the
 * statement and adds its step counts to the connection's statistics. A finished statement that can
 * write also advances the connection's generation, by which record sets notice that their rows may
 * be out of date.
 */
#include "core/db/istruzione.h"

#include "core/db/database.h"

#include <sqlite3.h>

namespace orvella::db {

Istruzione::Istruzione(Database& db, sqlite3_stmt* st, detail::VoceCache* voce)
    : db_(&db), st_(st), voce_(voce) {}

Istruzione::Istruzione(Istruzione&& altra) noexcept
    : db_(altra.db_), st_(altra.st_), voce_(altra.voce_), terminata_(altra.terminata_) {
    // The emptied source makes its destructor return at once, so the statement is released by one
    // owner only.
    altra.st_ = nullptr;
    altra.voce_ = nullptr;
}

Istruzione::~Istruzione() {
    if (!st_) {
        return;
    }
    termina();
    // A reset keeps the bindings, so they are cleared here: text bound without a copy may die
    // before the cache entry is used again.
    sqlite3_clear_bindings(st_);
    if (voce_) {
        voce_->inUso = false;
    } else {
        sqlite3_finalize(st_);
    }
}

void Istruzione::termina() {
    if (terminata_) {
        return;
    }
    terminata_ = true;
    sqlite3_reset(st_);
    auto& s = db_->statistiche_;
    // The last argument 1 zeroes the counter after reading, so a cached statement's next run does
    // not add these steps again.
    s.passiVm += sqlite3_stmt_status(st_, SQLITE_STMTSTATUS_VM_STEP, 1);
    s.passiScansione += sqlite3_stmt_status(st_, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
}

void Istruzione::lega(int indice, const Valore& valore, bool copia) {
    int rc = SQLITE_OK;
    switch (valore.tipo()) {
    case Valore::Tipo::Null:
        rc = sqlite3_bind_null(st_, indice);
        break;
    case Valore::Tipo::Intero:
        rc = sqlite3_bind_int64(st_, indice, valore.intero());
        break;
    case Valore::Tipo::Reale:
        rc = sqlite3_bind_double(st_, indice, valore.reale());
        break;
    case Valore::Tipo::Testo: {
        const std::string& t = *valore.seTesto();
        rc = sqlite3_bind_text64(st_, indice, t.data(), t.size(),
                                 copia ? SQLITE_TRANSIENT : SQLITE_STATIC, SQLITE_UTF8);
        break;
    }
    }
    if (rc != SQLITE_OK) {
        db_->errore(rc, sql());
    }
}

void Istruzione::lega(const Parametri& parametri, bool copia) {
    // SQLite runs unbound placeholders as NULL without an error, so a short list has to be refused
    // before binding.
    verificaParametri(static_cast<int>(parametri.size()));
    for (std::size_t i = 0; i < parametri.size(); ++i) {
        lega(static_cast<int>(i) + 1, parametri[i], copia);
    }
}

void Istruzione::verificaParametri(int dati) const {
    const int attesi = sqlite3_bind_parameter_count(st_);
    if (attesi != dati) {
        throw Errore(Codice::Uso, "L'istruzione ha " + std::to_string(attesi) +
                                      " parametri, dati " + std::to_string(dati) + ": " +
                                      std::string(sql()));
    }
}

bool Istruzione::passo() {
    terminata_ = false;
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    // Counted before the result is checked, so a write that ends in an error also makes pages read
    // earlier count as out of date.
    if (!sqlite3_stmt_readonly(st_)) {
        ++db_->generazione_;
    }
    if (rc != SQLITE_DONE) {
        db_->errore(rc, sql());
    }
    termina();
    return false;
}

void Istruzione::ricomincia() {
    termina();
}

bool Istruzione::soloLettura() const {
    return sqlite3_stmt_readonly(st_) != 0;
}

int Istruzione::colonne() const {
    return sqlite3_column_count(st_);
}

const char* Istruzione::nomeColonna(int colonna) const {
    return sqlite3_column_name(st_, colonna);
}

Valore Istruzione::colonna(int colonna) const {
    switch (sqlite3_column_type(st_, colonna)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return Valore(static_cast<std::int64_t>(sqlite3_column_int64(st_, colonna)));
    case SQLITE_FLOAT:
        return Valore(sqlite3_column_double(st_, colonna));
    default: { // text, and a blob read as its bytes
        // The text is asked for before its length: sqlite3_column_text may convert the value, and
        // the byte count must be that of the converted text.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, colonna));
        const int n = sqlite3_column_bytes(st_, colonna);
        return Valore(std::string_view(t ? t : "", static_cast<std::size_t>(n)));
    }
    }
}

std::int64_t Istruzione::intero(int colonna) const {
    return sqlite3_column_int64(st_, colonna);
}

std::string_view Istruzione::sql() const {
    const char* s = sqlite3_sql(st_);
    return s ? std::string_view(s) : std::string_view();
}

} // namespace orvella::db
