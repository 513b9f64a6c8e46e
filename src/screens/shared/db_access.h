#pragma once
// How the shell's screens use the database: each holds its own connection to
// PercorsiCassa.dbDati, opened when first needed, and runs each step of its
// work through suDatabase. A failure of the database (missing or damaged
// file, a lock held too long, a write refused) is shown to the operator in a
// stop-icon message, "ATTENZIONE!!! " with the cause and "..."; the step is
// abandoned and the screen carries on.
//
//   suDatabase(db_, this, [&](db::Database& db) { shell::apriCassa(db); });

#include "core/db/database.h"
#include "core/db/errore.h"
#include "core/records/paths.h"

#include <QWidget>
#include <memory>

namespace orvella {

// The stop-icon message of the shell's screens for something that failed:
// "ATTENZIONE!!! " followed by the cause and "...".
void mostraErrore(const QString& causa, QWidget* owner);

// Opens PercorsiCassa.dbDati into `db` when it is not open, then runs
// `passo(*db)`. False when the database failed (the operator has been told).
template <class Passo>
bool suDatabase(std::shared_ptr<db::Database>& db, QWidget* owner, Passo&& passo) {
    try {
        if (!db) {
            db = db::Database::apri(records::PercorsiCassa.dbDati);
        }
        passo(*db);
        return true;
    } catch (const db::Errore& errore) {
        mostraErrore(errore.messaggio(), owner);
        return false;
    }
}

} // namespace orvella
