#pragma once
// The stock update after a closed sale. The closing of a receipt calls it
// once, inside its own transaction, after the tender lines are written and
// the points posted: every article line (kind 3) adds its quantity to its
// article's codean.qtaUscita and recomputes codean.giacenza (qtaEntrata less
// qtaUscita, an empty figure counting 0); every redeemed deposit voucher
// (kind 21) deletes its article row, so a voucher is taken once only. Other
// lines, and codes without an article, change nothing.
//
// Each line is an SQL increment of the row as it is in the table, so a stock
// figure changed meanwhile (on the article screen) is not written over. The
// update takes part in the caller's transaction: when the closing rolls back,
// no stock has moved.

#include "core/db/database.h"

namespace orvella::sales {

// The stock moves of the lines of receipt `bnumer` of year `bannoc`.
void aggiornaGiacenze(db::Database& db, int bannoc, int bnumer);

} // namespace orvella::sales
