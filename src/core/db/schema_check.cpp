/*
 * Looks names up in the main database's sqlite_master, so temporary and attached tables do not
 * count.
 */
#include "core/db/schema_check.h"

#include "core/db/database.h"

namespace orvella::db {

bool haTabella(Database& db, const char* tabella) {
    return !db.valore("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = ?",
                      {QString::fromUtf8(tabella)})
                .isNull();
}

bool sommeTenute(Database& db, const char* somme, const char* su) {
    const QString s = QString::fromUtf8(somme);
    // The table gives one row and its triggers four, hence 5; with one trigger missing the count
    // is 4 and the answer false.
    return db.valore("SELECT count(*) FROM main.sqlite_master WHERE (type = 'table' AND name = ?1)"
                     " OR (type = 'trigger' AND tbl_name = ?2 AND name IN (?1 || '_inserita',"
                     " ?1 || '_tolta', ?1 || '_prima', ?1 || '_dopo'))",
                     {s, QString::fromUtf8(su)})
               .intero() == 5;
}

} // namespace orvella::db
