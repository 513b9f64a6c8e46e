#pragma once
// The operators of commessi as the login and the supervisor check read them:
// the name and the two stored passwords, and the rewrite of a password an
// older database still holds in the clear. The checks themselves are the
// password module's (core/password): the login compares the 10-character form
// with commessi.password, the supervisor check the whole text with
// commessi.password_intera.
//
//   const auto op = customers::leggiCredenziali(db, codcommesso);
//   const password::Verifica v = password::verificaLogin(op->password, digitata);
//   if (v.valida && v.daRiscrivere) customers::riscriviPassword(db, codcommesso, op->password);

#include "core/db/database.h"

#include <QString>
#include <optional>
#include <vector>

namespace orvella::customers {

struct CredenzialiOperatore {
    QString dsccommesso;
    QString password;       // commessi.password: hash of the login form (or clear text)
    QString passwordIntera; // commessi.password_intera: hash of the whole text
};

// The operators as the login lists them, by name.
struct OperatoreElenco {
    int codcommesso = 0;
    QString dsccommesso;
};
std::vector<OperatoreElenco> elencoOperatori(db::Database& db);

// None when the operator has no row.
std::optional<CredenzialiOperatore> leggiCredenziali(db::Database& db, int codcommesso);

// A password stored in the clear that has just matched: both columns become
// its hashes. The row changes only while a column still holds that clear
// text, so a password changed meanwhile is never written over.
void riscriviPassword(db::Database& db, int codcommesso, const QString& chiara);

} // namespace orvella::customers
