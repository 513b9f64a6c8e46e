#include "core/db/errore.h"

namespace orvella::db {

Errore::Errore(Codice codice, const std::string& messaggio, int codiceSqlite)
    : std::runtime_error(messaggio), codice_(codice), codiceSqlite_(codiceSqlite) {}

} // namespace orvella::db
