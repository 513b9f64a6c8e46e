#include "catalogue/journal_takings.h"

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/format/rounding.h"

#include <string>

namespace orvella::catalogue {

void righeIncasso(db::Database& db, CampoIncasso campo, const QDate& dal, const QDate& al,
                  const RigaIncasso& riga) {
    const char* chiave = campo == CampoIncasso::reparto ? "codrep" : "eanrig";
    for (const char* tabella : {"movimenti", "venmo"}) {
        // The day range is found by the index on bdator (the "+" keeps SQLite
        // from taking the index on tiporecord, which would read most of the
        // table).
        const std::string sql = std::string("SELECT ") + chiave + ", totrig, quantita FROM " +
                                tabella +
                                " WHERE bdator BETWEEN ? AND ? AND +tiporecord <= 10"
                                " AND (bflag1 IS NULL OR bflag1 <> 'A')";
        db::Query righe(db, sql, {dal, al});
        while (righe.next()) {
            riga(righe.valore(0), righe.valore(1).centesimi(),
                 format::arrotonda(righe.valore(2).reale()));
        }
    }
}

} // namespace orvella::catalogue
