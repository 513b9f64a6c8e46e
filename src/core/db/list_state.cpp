#include "core/db/list_state.h"

#include "core/db/query.h"
#include "core/db/recordset.h"

namespace orvella::db {

void contaRecord(Recordset& rs, DatiStatoElenco& stato) {
    stato.numRecord = 0;
    if (rs.eof()) {
        return;
    }
    // The count is the set's own COUNT, in 64 bits: a list longer than the
    // original's 16-bit counter is counted whole.
    stato.numRecord = rs.recordCount();
    rs.moveFirst();
}

PaginaElenco leggiPagina(Database& db, const DatiStatoElenco& stato, std::int64_t quante,
                         std::int64_t da, const QString& condizione, const Parametri& parametri) {
    Parametri valori = stato.parametri;
    valori.insert(valori.end(), parametri.begin(), parametri.end());
    valori.emplace_back(quante);
    valori.emplace_back(da);
    const QString sql = stato.sqlSelect + stato.sqlWhere + condizione + QStringLiteral(" ") +
                        stato.sqlOrder + QStringLiteral(" LIMIT ? OFFSET ?");
    Query righe(db, sql.toStdString(), valori);
    PaginaElenco pagina;
    for (int i = 0; i < righe.numeroCampi(); ++i)
        pagina.colonne << righe.nomeCampo(i);
    while (righe.next()) {
        std::vector<Valore> riga;
        riga.reserve(static_cast<std::size_t>(righe.numeroCampi()));
        for (int i = 0; i < righe.numeroCampi(); ++i)
            riga.push_back(righe.valore(i));
        pagina.righe.push_back(std::move(riga));
    }
    return pagina;
}

} // namespace orvella::db
