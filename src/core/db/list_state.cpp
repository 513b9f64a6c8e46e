/*
 * Keeps a grid's list as pieces of SQL plus their bound values, and reads it one page at a time. A
 * filter or search rewrites the WHERE part together with its values; a refresh must follow,
 * because paging and page reading rely on the row count it stores. Scrolling changes only the
 * first row's position, so the caller reads the page again after a move.
 */
#include "core/db/list_state.h"

#include "core/db/query.h"
#include "core/db/recordset.h"
#include "core/db/sql_testo.h"

#include <algorithm>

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
    // SQLite numbers plain placeholders from left to right, so the values follow the order of the
    // text: the list's own, those of condizione, then LIMIT and OFFSET. With one value in each of
    // the first two, quante 20 and da 40 become parameters 3 and 4.
    Parametri valori = stato.parametri;
    valori.insert(valori.end(), parametri.begin(), parametri.end());
    valori.emplace_back(quante);
    valori.emplace_back(da);
    const QString sql = stato.sqlSelect + stato.sqlWhere + condizione + QStringLiteral(" ") +
                        stato.sqlOrder + QStringLiteral(" LIMIT ? OFFSET ?");
    Query righe(db, sql.toStdString(), valori);
    PaginaElenco pagina;
    // The column names come from the prepared statement, so they are filled in even when no row
    // follows.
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

namespace {

QString query(const DatiStatoElenco& stato) {
    return stato.sqlSelect + stato.sqlWhere;
}

// A column name as the query gives it, quoted as an identifier.
QString colonnaQuotata(const QString& colonna) {
    QString q = colonna;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

} // namespace

Ricerca ricercaAlmeno(const QString& campo, const Valore& valore) {
    if (valore.tipo() == Valore::Tipo::Testo) {
        // Field and typed text go through the same folding, and the order uses it too; otherwise
        // the rows would be sorted by a different rule from the one that selected them.
        return {piegato(campo) + QStringLiteral(" >= ") + piegato(QStringLiteral("?")),
                {valore},
                QStringLiteral(" ORDER BY ") + piegato(campo)};
    }
    return {campo + QStringLiteral(" >= ?"), {valore}, QStringLiteral(" ORDER BY ") + campo};
}

Ricerca ricercaContiene(const QString& campo, const QString& testo, const QString& ordine) {
    return {condizioneContiene(campo, testo),
            {QStringLiteral("%") + likeLetterale(testo) + QStringLiteral("%")},
            ordine};
}

void applicaRicerca(DatiStatoElenco& stato, const Ricerca& ricerca) {
    if (ricerca.condizione.isEmpty()) {
        impostaFiltro(stato, stato.filtro, stato.parametriFiltro);
        stato.sqlOrder = ricerca.ordine;
        return;
    }
    // The filter's values go first because its placeholders stand first in the text. Filter "a =
    // ?" with 3 and condition "b >= ?" with 7 give WHERE (a = ?) AND (b >= ?) and the values 3, 7.
    // The parentheses keep an OR in either part from reaching into the other.
    stato.parametri = stato.parametriFiltro;
    stato.parametri.insert(stato.parametri.end(), ricerca.parametri.begin(),
                           ricerca.parametri.end());
    stato.sqlWhere = stato.filtro.isEmpty()
                         ? QStringLiteral(" WHERE ") + ricerca.condizione + u' '
                         : QStringLiteral(" WHERE (") + stato.filtro + QStringLiteral(") AND (") +
                               ricerca.condizione + QStringLiteral(") ");
    stato.sqlOrder = ricerca.ordine;
}

void impostaFiltro(DatiStatoElenco& stato, const QString& filtro, const Parametri& parametri) {
    stato.filtro = filtro;
    stato.parametriFiltro = parametri;
    stato.parametri = parametri;
    stato.sqlWhere = filtro.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtro + u' ';
}

std::int64_t contaElenco(Database& db, const DatiStatoElenco& stato) {
    const QString sql = QStringLiteral("SELECT count(*) FROM (") + query(stato) + u')';
    return db.valore(sql.toStdString(), stato.parametri).intero();
}

void aggiornaElenco(Database& db, DatiStatoElenco& stato) {
    stato.numRecord = contaElenco(db, stato);
    stato.primaRiga = 1;
}

PaginaElenco paginaVisibile(Database& db, const DatiStatoElenco& stato) {
    // An empty list reads no row (its columns still name the grid's header):
    // a search that finds nothing is not looked for twice.
    const std::int64_t righe = stato.numRecord > 0 ? stato.righePagina : 0;
    return leggiPagina(db, stato, std::max<std::int64_t>(righe, 0),
                       std::max<std::int64_t>(stato.primaRiga - 1, 0));
}

bool scorriSu(DatiStatoElenco& stato) {
    if (stato.primaRiga < 2) {
        return false;
    }
    --stato.primaRiga;
    return true;
}

bool scorriGiu(DatiStatoElenco& stato) {
    // With 25 rows and room for 10, the last move goes from 15 to 16, which shows rows 16 to 25;
    // at 16 the test is 15 >= 15 and stops. A list shorter than the page gives a negative right
    // side and stops at once.
    if (stato.primaRiga - 1 >= stato.numRecord - stato.righePagina) {
        return false;
    }
    ++stato.primaRiga;
    return true;
}

bool elencoContiene(Database& db, const DatiStatoElenco& stato, const QString& colonna,
                    const Valore& valore) {
    // The looked-for value goes last, since its placeholder stands outside the subquery. The query
    // selects the constant 1, so a null result means that no row matched; a null valore matches
    // none, as "= NULL" is never true in SQL.
    Parametri parametri = stato.parametri;
    parametri.push_back(valore);
    const QString sql = QStringLiteral("SELECT 1 FROM (") + query(stato) +
                        QStringLiteral(") WHERE ") + colonnaQuotata(colonna) +
                        QStringLiteral(" = ? LIMIT 1");
    return !db.valore(sql.toStdString(), parametri).isNull();
}

} // namespace orvella::db
