// The stock update after a closed sale: called once by the closing of a
// receipt, with `movimenti` holding every line of the receipt.

#include "sales/stock_update.h"

#include "sales/sales_screen.h"
#include "shell/db/recordset.h"
#include "shell/db/schema_names.h"
#include "shell/db/transazione.h"

namespace orvella {

namespace vendite {

void aggiornaGiacenze(db::Database& db, db::Recordset& righe) {
    namespace m = db::movimenti;
    db::Transazione transazione(db);
    for (righe.moveFirst(); !righe.eof(); righe.moveNext()) {
        const auto tipo = righe.intero(m::tiporecord);
        const QString codice = righe.testo(m::eanrig).trimmed();
        if (tipo == TipoRecord::rigaArticolo)
            db.exec("UPDATE codean SET qtaUscita = coalesce(qtaUscita, 0) + ?1,"
                    " giacenza = coalesce(qtaEntrata, 0) - (coalesce(qtaUscita, 0) + ?1)"
                    " WHERE eanare = ?2",
                    {righe.reale(m::quantita), codice});
        else if (tipo == TipoRecord::rigaAcconto)
            db.exec("DELETE FROM codean WHERE eanare = ?", {codice});
    }
    transazione.commit();
}

} // namespace vendite

void ven02c::aggiornaGiacenze() {
    movimenti->requery();
    vendite::aggiornaGiacenze(*db_, *movimenti);
}

} // namespace orvella
