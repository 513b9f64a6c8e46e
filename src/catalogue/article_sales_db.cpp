/*
 * Adds up the period's journal lines by code in a first pass, then carries into the result just
 * the sums whose code the catalogue holds.
 */
#include "catalogue/article_sales_db.h"

#include "catalogue/articles_db.h"
#include "catalogue/journal_takings.h"
#include "core/db/database.h"

namespace orvella::catalogue {

IncassiArticoli incassiArticoli(db::Database& db, const QDate& dal, const QDate& al) {
    IncassiArticoli righe;
    righeIncasso(db, CampoIncasso::articolo, dal, al,
                 [&](const db::Valore& eanrig, std::int64_t centesimi, std::int64_t quantita) {
                     const QString codice = eanrig.testo().trimmed();
                     // A code's first line starts from zero; "123 " with 250 cents and "123" with
                     // 100 give one entry of 350.
                     righe.incasso[codice] += centesimi;
                     righe.quantita[codice] += quantita;
                 });
    // One look-up by key per code sold, not a walk of the catalogue.
    IncassiArticoli incassi;
    for (auto it = righe.incasso.cbegin(); it != righe.incasso.cend(); ++it) {
        const QString& codice = it.key();
        // Blank codes are dropped before costing a query.
        if (codice.isEmpty() || !articoloEsiste(db, codice))
            continue;
        // Both hashes were filled under the same keys, so this finds an entry.
        const std::int64_t quantita = righe.quantita.value(codice);
        incassi.incasso.insert(codice, it.value());
        incassi.quantita.insert(codice, quantita);
        incassi.totaleIncasso += it.value();
        incassi.totaleQuantita += quantita;
    }
    return incassi;
}

} // namespace orvella::catalogue
