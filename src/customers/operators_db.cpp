#include "customers/operators_db.h"

#include "core/db/query.h"
#include "core/password/password.h"

namespace orvella::customers {

std::vector<OperatoreElenco> elencoOperatori(db::Database& db) {
    std::vector<OperatoreElenco> elenco;
    db::Query operatori(db, "SELECT codcommesso, dsccommesso FROM commessi ORDER BY dsccommesso");
    while (operatori.next())
        elenco.push_back(
            {static_cast<int>(operatori.valore(0).intero()), operatori.valore(1).testo()});
    return elenco;
}

std::optional<CredenzialiOperatore> leggiCredenziali(db::Database& db, int codcommesso) {
    db::Query riga(db,
                   "SELECT dsccommesso, password, password_intera FROM commessi"
                   " WHERE codcommesso = ?",
                   {codcommesso});
    if (!riga.next())
        return std::nullopt;
    return CredenzialiOperatore{riga.valore(0).testo(), riga.valore(1).testo(),
                                riga.valore(2).testo()};
}

void riscriviPassword(db::Database& db, int codcommesso, const QString& chiara) {
    const password::Hash hash = password::hashDi(chiara);
    db.exec("UPDATE commessi SET password = ?, password_intera = ? WHERE codcommesso = ?"
            " AND (password = ? OR password_intera = ?)",
            {hash.login, hash.intera, codcommesso, chiara, chiara});
}

} // namespace orvella::customers
