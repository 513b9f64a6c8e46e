/*
 * Applies a receipt's lines to the article table codean: article lines move the stock figures, and
 * redeemed vouchers lose their row. The lines are first copied into memory, then written one by
 * one in a single transaction.
 */
#include "sales/stock_update.h"

#include "core/db/query.h"
#include "core/db/transazione.h"
#include "core/records/line_kinds.h"
#include "sales/code_entry.h"

#include <vector>

namespace orvella::sales {

void aggiornaGiacenze(db::Database& db, int bannoc, int bnumer) {
    // The lines are read whole before the first write.
    struct Movimento {
        std::int64_t tipo;
        QString codice;
        double quantita;
    };
    std::vector<Movimento> movimenti;
    {
        // The inner block ends the query before the transaction opens.
        db::Query righe(db,
                        "SELECT tiporecord, eanrig, quantita FROM movimenti"
                        " WHERE bnumer = ? AND bannoc = ? ORDER BY bns",
                        {bnumer, bannoc});
        while (righe.next())
            movimenti.push_back({righe.valore(0).intero(), righe.valore(1).testo().trimmed(),
                                 righe.valore(2).reale()});
    }
    db::Transazione transazione(db);
    for (const Movimento& riga : movimenti) {
        // SQL evaluates both assignments on the old row, so giacenza has to repeat the sum. With
        // 10 in, 4 out and a quantity of 2, qtaUscita becomes 6 and giacenza 4. A negative
        // quantity puts stock back.
        if (riga.tipo == records::TipoRecord::rigaArticolo)
            db.exec("UPDATE codean SET qtaUscita = coalesce(qtaUscita, 0) + ?1,"
                    " giacenza = coalesce(qtaEntrata, 0) - (coalesce(qtaUscita, 0) + ?1)"
                    " WHERE eanare = ?2",
                    {riga.quantita, riga.codice});
        else if (riga.tipo == records::TipoRecord::rigaAcconto)
            // A redeemed voucher is used up; only a voucher's row ever goes.
            db.exec("DELETE FROM codean WHERE eanare = ? AND tipart = ?",
                    {riga.codice, tipartAcconto});
    }
    transazione.commit();
}

} // namespace orvella::sales
