#pragma once
// The percent discount on the subtotal of the open receipt, as plain code:
// the customer's discount that a loyalty card brings ("SCONTO CLIENTE") and
// the subtotal key's ("SCONTO n %") are kind-4 lines worth minus a percent of
// the receipt's sales (its kind-2 and kind-3 lines), recomputed as the
// receipt changes. An article's own percent discount is a kind-4 line too
// ("SCONTO n % ART."): it is never taken for the subtotal's, so a recompute
// never rewrites it.
//
// Amounts are whole cents; a percent is brought to the cent, an exact half
// away from zero.

#include "core/db/database.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace orvella::closing {

// Description and code of the customer discount line.
inline const QString descrizioneScontoCliente = QStringLiteral("SCONTO CLIENTE");
inline const QString codiceScontoCliente = QStringLiteral("SCONTO CLIENT");

// The sales of the receipt: the sum of totrig of its kind-2 and kind-3 lines
// (the negative offer lines included), in cents.
std::int64_t subtotaleVendite(db::Database& db, int bnumer, int bannoc);

// The discount of `percentuale` per cent on `base`: −(base × percentuale / 100).
std::int64_t importoScontoPerc(std::int64_t base, double percentuale);

// A kind-4 line with this code and text is a percent discount on the subtotal
// (the customer's or the key's), not an article's.
bool scontoSulTotale(const QString& eanrig, const QString& descrizione);

// The rowid of the receipt's first percent discount line on the subtotal.
std::optional<std::int64_t> rigaScontoTotale(db::Database& db, int bnumer, int bannoc);

// That line's amount := the discount of `percentuale` on the subtotal. False
// when the receipt has no such line.
bool ricalcolaScontoPerc(db::Database& db, int bnumer, int bannoc, double percentuale);

// Deletes the receipt's customer discount lines (pending ones); returns how many.
int togliScontoCliente(db::Database& db, int bnumer, int bannoc);

} // namespace orvella::closing
