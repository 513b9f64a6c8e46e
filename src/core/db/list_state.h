#pragma once
// StatoElenco: the query state of one grid screen. It is a type, not a record
// of the program: each grid screen owns one and no screen reads another's.
//
//   class ope01 ... { db::DatiStatoElenco StatoElenco; };
//
//   sqlSelect    head of the list's query (columns and table); the column
//                names are the texts of the grid's header row
//   sqlWhere     the current condition: empty, or a WHERE part with its
//                leading blank; every value typed or scanned by a user stands
//                in it as a "?" placeholder, never as text
//   parametri    the values of those placeholders, in order, typed (a
//                text searched for, a number, a date), bound as they are
//   sqlOrder     the ORDER BY part with its leading blank
//   numRecord    rows of the list's record set after the last refresh
//   primaRiga    position (from 1, in query order) of the row shown in the
//                grid's first data row
//   righePagina  data rows the grid has room for
//
// The list's query is sqlSelect + sqlWhere + sqlOrder, with parametri bound.

#include "core/db/valore.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace orvella::db {

class Database;
class Recordset;

struct DatiStatoElenco {
    QString sqlSelect;
    QString sqlWhere;
    Parametri parametri;
    QString sqlOrder;
    std::int64_t numRecord = 0;
    std::int64_t primaRiga = 0;
    std::int64_t righePagina = 0;

    void azzera() { *this = {}; }
};

// The rows of a list screen's record set into stato.numRecord; a non-empty
// set is left on its first row, an empty one is not moved.
void contaRecord(Recordset& rs, DatiStatoElenco& stato);

// A page of a list's query: its column names and at most `quante` rows from
// row `da` (0 the first), in the query's order. `condizione` (" AND ...",
// with its own placeholders and `parametri`) narrows the WHERE part.
struct PaginaElenco {
    QStringList colonne;
    std::vector<std::vector<Valore>> righe;
};
PaginaElenco leggiPagina(Database& db, const DatiStatoElenco& stato, std::int64_t quante,
                         std::int64_t da = 0, const QString& condizione = {},
                         const Parametri& parametri = {});

} // namespace orvella::db
