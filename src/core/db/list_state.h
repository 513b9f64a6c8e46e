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
//   filtro       the list's own filter, kept under every search (the article
//                list opened for one department): a condition without WHERE,
//                with its placeholders' values in parametriFiltro; empty for
//                none. It is part of sqlWhere; searches join theirs to it
//                with AND.
//
// The list's query is sqlSelect + sqlWhere + sqlOrder, with parametri bound.
//
// The life of a list (what the list screens of screens/shared do with it):
//
//   stato.sqlSelect = "SELECT [codali] as Codice, ... FROM aliquote ";
//   stato.sqlOrder = " ORDER BY [codali]";
//   aggiornaElenco(db, stato);                  // counts, primaRiga 1
//   auto pagina = paginaVisibile(db, stato);    // the rows the grid shows
//   applicaRicerca(stato, ricercaAlmeno("[dscaliquo]", typed));   // a search box
//   aggiornaElenco(db, stato);
//   if (scorriGiu(stato)) pagina = paginaVisibile(db, stato);     // giuw
//   if (elencoContiene(db, stato, "Codice", chosen)) ...          // CANCELLA
//
// Paging (suw, giuw) moves one row at a time: the view shows the rows
// primaRiga .. primaRiga + righePagina - 1 of the query's order; it never goes
// above the first row nor further down than the view whose last row is the
// list's last. A list that fits whole never moves. The grid is given only the
// rows of its view, so a list of any length costs one page per move.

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
    QString filtro;
    Parametri parametriFiltro;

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

// The condition and order of one search box. Field names come from the
// screen's own text, never from what was typed; the typed value is the one
// parameter.
struct Ricerca {
    QString condizione; // without WHERE, with one "?"
    Parametri parametri;
    QString ordine; // " ORDER BY ..."
};

// Rows whose `campo` is equal to or after `valore` in the field's order, in
// that order: a number compares as a number, a text as a text without regard
// to letter case, accented capitals included (db::piegato, sql_testo.h).
Ricerca ricercaAlmeno(const QString& campo, const Valore& valore);
// Rows whose `campo` holds `testo` anywhere (without regard to letter case,
// accented capitals included), the typed text found literally: % _ and \ are
// no wildcards. In the order of `ordine` (" ORDER BY ...").
Ricerca ricercaContiene(const QString& campo, const QString& testo, const QString& ordine);

// A search replaces the previous one (conditions of different boxes never
// combine) and keeps the list's own filter, joined with AND. A search without
// a condition drops the previous one: the filter alone, in its order.
void applicaRicerca(DatiStatoElenco& stato, const Ricerca& ricerca);
// The list's own filter, with no search: the opening state of a filtered list.
void impostaFiltro(DatiStatoElenco& stato, const QString& filtro, const Parametri& parametri);

// The refresh: numRecord becomes the number of rows of the query, primaRiga 1.
// righePagina is the screen's (set from its grid before the first refresh).
void aggiornaElenco(Database& db, DatiStatoElenco& stato);
// The rows of the query now.
std::int64_t contaElenco(Database& db, const DatiStatoElenco& stato);
// The rows of the view: righePagina rows from primaRiga.
PaginaElenco paginaVisibile(Database& db, const DatiStatoElenco& stato);
// suw and giuw: true when the view moved.
bool scorriSu(DatiStatoElenco& stato);
bool scorriGiu(DatiStatoElenco& stato);
// Whether a row of the query (the list as it stands, with its search) has
// `valore` in its column named `colonna` (the name the query gives it).
bool elencoContiene(Database& db, const DatiStatoElenco& stato, const QString& colonna,
                    const Valore& valore);

} // namespace orvella::db
