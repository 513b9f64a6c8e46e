#include "sales/stock_update.h"

#include "core/db/recordset.h"
#include "core/db/schema_names.h"
#include "core/db/transazione.h"
#include "core/records/line_kinds.h"

#include <vector>

namespace orvella::sales {

void aggiornaGiacenze(db::Database& db, db::Recordset& righe) {
    namespace m = db::movimenti;
    // The lines are read whole before the first write: a write makes the
    // set read its next rows again, which on a long receipt costs a page
    // read per line.
    struct Movimento {
        std::int64_t tipo;
        QString codice;
        double quantita;
    };
    std::vector<Movimento> movimenti;
    for (righe.moveFirst(); !righe.eof(); righe.moveNext())
        movimenti.push_back({righe.intero(m::tiporecord), righe.testo(m::eanrig).trimmed(),
                             righe.reale(m::quantita)});
    db::Transazione transazione(db);
    for (const Movimento& riga : movimenti) {
        if (riga.tipo == records::TipoRecord::rigaArticolo)
            db.exec("UPDATE codean SET qtaUscita = coalesce(qtaUscita, 0) + ?1,"
                    " giacenza = coalesce(qtaEntrata, 0) - (coalesce(qtaUscita, 0) + ?1)"
                    " WHERE eanare = ?2",
                    {riga.quantita, riga.codice});
        else if (riga.tipo == records::TipoRecord::rigaAcconto)
            db.exec("DELETE FROM codean WHERE eanare = ?", {riga.codice});
    }
    transazione.commit();
}

} // namespace orvella::sales
