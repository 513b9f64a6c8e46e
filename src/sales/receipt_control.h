#pragma once
// Receipt control on the journal: the last receipt on view, the annulment,
// the suspension and the recall of a receipt, and the deletion of one line.
// The sales screen's keys (receipt_control.cpp) call these on its database.
//
// Each change of a receipt is one transaction: all of its lines change, or
// none does (the annulment's operator counters go with its lines). Inside a
// caller's transaction each is part of it.
//
// A receipt is the set of lines with one (bannoc, bnumer). Every value reaches
// SQL as a bound parameter.

#include "core/db/database.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace orvella::sales {

// The receipt ULTIMO SCONTRINO shows: the highest number of the year whose
// lines are neither annulled nor suspended, of any kind and till record (a
// drawer document counts). None when the year has no such line.
std::optional<int> ultimoScontrino(db::Database& db, int bannoc);

// The receipt the fiscal reprint prints again: the highest number of the year
// that has a total line (kind 13) neither annulled nor suspended, so never a
// withdrawal, deposit or float document. None when the year has none.
std::optional<int> ultimoScontrinoFiscale(db::Database& db, int bannoc);

// Annuls receipt (bnumer, bannoc): every line gets bflag1 "A" and bflag3 "S";
// the counters tot_scontrini and tot_scontrini_annullati of operator
// `codcommesso` go up by 1 (an empty counter counts as 0; no row: nothing).
// Returns the lines annulled.
int annullaScontrino(db::Database& db, int bnumer, int bannoc, int codcommesso);

// Suspends receipt (bnumer, bannoc): every line gets bflag2 "S" and stays
// pending. Returns the lines suspended.
int sospendiScontrino(db::Database& db, int bnumer, int bannoc);

// The receipt a recall takes back: the highest suspended number of the year,
// else of the latest earlier year that has one (a receipt suspended when the
// year changed), with its year and the progressive its lines were written
// with (its first line's).
struct Richiamo {
    int bannoc = 0;
    int bnumer = 0;
    int progressivo = 0;
    bool altriSospesi = false; // another receipt, of any year, is still suspended
};

// Whether a receipt is suspended and waits for its recall: a line of the year
// `bannoc` or of an earlier one (a receipt suspended when the year changed)
// still carries the suspension mark, as the recall would find it.
bool scontrinoInSospeso(db::Database& db, int bannoc);

// Takes back one suspended receipt: only its lines lose the suspension mark
// (bflag2 " "); every other suspended receipt stays as it is. None when
// neither the year nor an earlier one holds a suspended line.
std::optional<Richiamo> richiamaSospeso(db::Database& db, int bannoc);

// A line of a receipt as the deletion asks about it.
struct RigaDaCancellare {
    QString descrizione;
    std::int64_t prezzo = 0; // cents
};

// Line `bns` of receipt (bnumer, bannoc); none when the receipt has no such line.
std::optional<RigaDaCancellare> rigaScontrino(db::Database& db, int bnumer, int bannoc, int bns);

// Deletes line `bns` of the receipt, and the line after it when that is an
// article discount of kind 6 or 7. The lines left keep their numbers (the
// caller renumbers them in the same transaction). Returns the lines deleted.
int cancellaRiga(db::Database& db, int bnumer, int bannoc, int bns);

} // namespace orvella::sales
