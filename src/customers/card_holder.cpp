/*
 * Finds a customer by card with one query and copies the row by column position, so the SELECT
 * list and the valore indexes must change together.
 */
#include "customers/card_holder.h"

#include "core/db/query.h"

namespace orvella::customers {

std::optional<TitolareTessera> titolareTessera(db::Database& db, const QString& tessera) {
    const QString carta = tessera.trimmed();
    if (carta.isEmpty())
        return std::nullopt;
    // A 10-character card is also tried with three blanks after it; a code of 13 characters or
    // more is not cut, so both parameters are then the same.
    db::Query q(db,
                "SELECT codcliente, cognome, nome, punticalc, puntiutil, puntiaccum, puntisal, sel,"
                " stato FROM clienti WHERE tessera IN (?, ?) ORDER BY cognome, nome LIMIT 1",
                {carta, carta.leftJustified(13, u' ')});
    if (!q.next())
        return std::nullopt;
    TitolareTessera t;
    t.codcliente = q.valore(0).intero();
    t.cognome = q.valore(1).testo();
    t.nome = q.valore(2).testo();
    t.punticalc = q.valore(3).reale();
    t.puntiutil = q.valore(4).reale();
    t.puntiaccum = q.valore(5).reale();
    if (!q.valore(6).isNull())
        t.puntisal = q.valore(6).reale();
    t.stampaNome = q.valore(7).testo().trimmed() == QLatin1String("S");
    t.sospeso = q.valore(8).testo().trimmed() == QLatin1String("S");
    return t;
}

} // namespace orvella::customers
