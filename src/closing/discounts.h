#pragma once
// The discounts of the open receipt, as plain code. Every discount is one
// journal line of kind 4 (a percent) or 5 (an amount) with a negative amount:
//
//   key / source        kind  eanrig          descrizione
//   article percent     4     "SCONTO %"      "SCONTO 10,00 % ART."
//   article amount      5     "SCONTO €"      "SCONTO IN VALORE ART."
//   subtotal percent    4     "SCONTO %"      "SCONTO 10,00 %"
//   subtotal amount     5     "SCONTO €"      "SCONTO IN VALORE"
//   customer (card)     4     "SCONTO CLIENT" "SCONTO CLIENTE"
//
// The customer's discount and the subtotal key's percent are worth minus a
// percent of the receipt's sales (its kind-2 and kind-3 lines) and are
// recomputed as the receipt changes. An article's own percent discount is a
// kind-4 line too ("... % ART."): it is never taken for the subtotal's, so a
// recompute never rewrites it.
//
// A discount line is known by its row (rowid), not by its number: the grid's
// deletion renumbers the lines, and several lines share one kind and code.
// The sales screen keeps the row each key wrote and takes back only that row.
//
// Amounts are whole cents; a percent is brought to the cent, an exact half
// away from zero, before it is stored (10 % of 3,33 is -0,33).
//
// Every value reaches SQL as a bound parameter.

#include "core/db/database.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace orvella::closing {

// Description and code of the customer discount line.
inline const QString descrizioneScontoCliente = QStringLiteral("SCONTO CLIENTE");
inline const QString codiceScontoCliente = QStringLiteral("SCONTO CLIENT");
// Descriptions of the amount discounts, on the article and on the subtotal.
inline const QString descrizioneScontoValArticolo = QStringLiteral("SCONTO IN VALORE ART.");
inline const QString descrizioneScontoValTotale = QStringLiteral("SCONTO IN VALORE");

// "SCONTO " and the percent written "##0.00" (10 gives "10,00"), then " % ART."
// on the article, " %" on the subtotal.
QString descrizioneScontoPerc(double percentuale, bool articolo);

// The preset-discount rules of funzioni.
enum class RegolaSconto : int {
    percTotale = 2,   // percent on the subtotal
    valTotale = 3,    // amount on the subtotal
    percArticolo = 4, // percent on the article
    valArticolo = 5,  // amount on the article
};

// The preset of a rule, read anew at every press: its soglia, a percent, or an
// amount in euro for the amount rules. 0, when the row is missing or its soglia
// empty, means that the value is typed at the key.
double presetSconto(db::Database& db, RegolaSconto regola);

// --- the checks of a value ---------------------------------------------------
// The messages of a key whose value is to be typed and the box is blank (the
// subtotal percent key also for a value of 0).
inline const QString msgPercentualeArticolo =
    QStringLiteral("Prima devi indicare la percentuale dello sconto...");
inline const QString msgImportoSconto =
    QStringLiteral("Prima devi indicare l'importo dello sconto...");
inline const QString msgPercentualeTotale =
    QStringLiteral("Prima devi inserire la percentuale di sconto da applicare...");
// Values that no discount can take.
inline const QString msgPercentualeOltre =
    QStringLiteral("ATTENZIONE!!! La percentuale di sconto non può superare il 100%...");
inline const QString msgOltreArticolo =
    QStringLiteral("ATTENZIONE!!! Lo sconto non può superare l'importo dell'articolo...");
inline const QString msgOltreTotale =
    QStringLiteral("ATTENZIONE!!! Lo sconto non può superare il totale dello scontrino...");
inline const QString msgPresetNonValido =
    QStringLiteral("ATTENZIONE!!! Lo sconto preimpostato nei dati generali non è valido...");

// Why a percent is refused: none when it lies above 0 and up to 100 (not
// above 0: the amount check's own message, sales::msgImporto).
std::optional<QString> rifiutoPercentuale(double percentuale);
// Why a preset percent is refused (the general-data screen stores only
// 0 <= p < 100, so anything else comes from a damaged row).
std::optional<QString> rifiutoPresetPercentuale(double percentuale);
// Why an amount discount of `importo` cents is refused on what it may take
// (`base`): not above 0 (sales::msgImporto), or above the base (`msgOltre`).
std::optional<QString> rifiutoImporto(std::int64_t importo, std::int64_t base,
                                      const QString& msgOltre);

// --- the receipt's lines -------------------------------------------------------
// The sales of the receipt: the sum of totrig of its kind-2 and kind-3 lines
// (the negative offer lines included), in cents.
std::int64_t subtotaleVendite(db::Database& db, int bnumer, int bannoc);

// The most a discount may take off the receipt: its total (every line that
// counts in it: sales, the discounts already on it, deposit vouchers) less
// one cent, so that no discount takes the total below 0 or leaves nothing to
// pay (a receipt of total 0 cannot be closed). 0 or less: no discount fits.
std::int64_t totaleScontabile(db::Database& db, int bnumer, int bannoc);

// The discount of `percentuale` per cent on `base`: −(base × percentuale / 100).
std::int64_t importoScontoPerc(std::int64_t base, double percentuale);

// The line an article discount goes on: the receipt's last line, when it is a
// sale (kind 2 or 3) stored with a quantity above 0 at a price above 0.
struct RigaScontabile {
    std::int64_t rowid = 0;
    std::int64_t prezzo = 0; // the unit price, the base of the percent
    std::int64_t totrig = 0; // the line's amount, the most an amount may take
};
std::optional<RigaScontabile> ultimaRigaScontabile(db::Database& db, int bnumer, int bannoc);

// The rowid of line `bns` of the receipt; none when it has no such line.
std::optional<std::int64_t> rigaNumero(db::Database& db, int bnumer, int bannoc, int bns);
// The number the receipt's next line takes: its highest + 1, 1 for none.
int prossimoNumero(db::Database& db, int bnumer, int bannoc);

// Row `riga` stands on the receipt as a pending discount line of `tiporecord`.
bool scontoPresente(db::Database& db, std::int64_t riga, int bnumer, int bannoc, int tiporecord);
// Deletes row `riga` when it is that: a take-back never deletes another
// line. True when it was deleted.
bool eliminaSconto(db::Database& db, std::int64_t riga, int bnumer, int bannoc, int tiporecord);

// A kind-4 line with this code and text is a percent discount on the subtotal
// (the customer's or the key's), not an article's.
bool scontoSulTotale(const QString& eanrig, const QString& descrizione);

// The rowid of the receipt's first percent discount line on the subtotal.
std::optional<std::int64_t> rigaScontoTotale(db::Database& db, int bnumer, int bannoc);

// Row `riga` of the receipt (a pending percent discount on the subtotal):
// its amount := the discount of `percentuale` on the subtotal. False when the
// receipt holds no such row.
bool ricalcolaScontoPerc(db::Database& db, std::int64_t riga, int bnumer, int bannoc,
                         double percentuale);

// Deletes the receipt's customer discount lines (pending ones); returns how many.
int togliScontoCliente(db::Database& db, int bnumer, int bannoc);

} // namespace orvella::closing
