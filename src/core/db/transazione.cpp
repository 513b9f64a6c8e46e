#include "core/db/transazione.h"

#include <sqlite3.h>

namespace orvella::db {

Transazione::Transazione(Database& db) : db_(db), livello_(db.livelloTransazione_ + 1) {
    if (livello_ == 1) {
        db_.exec("BEGIN IMMEDIATE");
    } else {
        db_.exec("SAVEPOINT " + nomeSavepoint());
    }
    db_.livelloTransazione_ = livello_;
}

std::string Transazione::nomeSavepoint() const {
    return "orvella_" + std::to_string(livello_);
}

void Transazione::commit() {
    if (chiusa_) {
        throw Errore(Codice::Uso, "Transazione già chiusa sul database " + db_.percorsoUtf8_);
    }
    if (db_.livelloTransazione_ != livello_) {
        throw Errore(Codice::Uso,
                     "Una transazione interna è ancora aperta sul database " + db_.percorsoUtf8_);
    }
    db_.exec(livello_ == 1 ? std::string("COMMIT") : "RELEASE " + nomeSavepoint());
    chiusa_ = true;
    db_.livelloTransazione_ = livello_ - 1;
}

Transazione::~Transazione() {
    if (chiusa_) {
        return;
    }
    db_.livelloTransazione_ = livello_ - 1;
    ++db_.generazione_;
    if (sqlite3_get_autocommit(db_.conn_)) {
        return; // SQLite rolled the transaction back itself after an error
    }
    try {
        if (livello_ == 1) {
            db_.exec("ROLLBACK");
        } else {
            db_.exec("ROLLBACK TO " + nomeSavepoint());
            db_.exec("RELEASE " + nomeSavepoint());
        }
    } catch (const Errore&) {
        // A destructor cannot report. A rollback fails only when the
        // connection is already broken; SQLite then discards the open
        // transaction when the connection closes, so nothing is kept.
    }
}

} // namespace orvella::db
