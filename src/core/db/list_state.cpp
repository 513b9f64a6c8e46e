#include "core/db/list_state.h"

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

} // namespace orvella::db
