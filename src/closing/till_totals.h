#pragma once
// The till totals: how much money of each kind the till has taken in and paid
// out since the journal was last emptied by a fiscal closing, and the balance
// saldo, the limit of a withdrawal. One row of `totali` per till (nrcassa),
// rebuilt whole from the journal at every recomputation (the sales screen's
// cal_saldo) and shown in the frame totax.
//
// The sums are those of the journal lines of one accounting year and till
// record (codutente) whose kind is above 10, by kind, every line counted
// whatever its receipt, day, operator or state, except the lines of annulled
// receipts (bflag1 "A"), which count nowhere; a line without an amount is
// passed over. Amounts are whole cents, exact to the cent.
//
//   contanti      notes and coins (17) less the change (18)
//   bancomat 16, carte 15, tickets 14, prelievi 19, versamenti 20, acconti 21,
//   apertura 22 (the float), restoTicket 23, rientroTicket 24
//   saldo         tickets + contanti + carte + bancomat + acconti + apertura
//                 + versamenti - prelievi + restoTicket - rientroTicket
//
// Cost: a recomputation reads a handful of sums, never the journal. The
// database keeps the sums of the journal by year, till record and kind in the
// table somme_giornale, which triggers of the schema move with every write to
// movimenti in the same transaction, whichever program writes; so neither the
// first close after a start nor one after another program's write reads the
// journal. A database made before that table (no table or not its four
// triggers) still works: the connection then keeps the same sums in a
// temporary table of its own, with triggers of the connection, read from the
// whole journal the first time and whenever another program has changed the
// database since.

#include "core/db/database.h"

#include <cstdint>

namespace orvella::closing {

struct TotaliCassa {
    std::int64_t contanti = 0;
    std::int64_t bancomat = 0;
    std::int64_t carte = 0;
    std::int64_t tickets = 0;
    std::int64_t prelievi = 0;
    std::int64_t versamenti = 0;
    std::int64_t acconti = 0;
    std::int64_t apertura = 0;
    std::int64_t restoTicket = 0;
    std::int64_t rientroTicket = 0;

    std::int64_t saldo() const {
        return tickets + contanti + carte + bancomat + acconti + apertura + versamenti - prelievi +
               restoTicket - rientroTicket;
    }
    bool operator==(const TotaliCassa&) const = default;
};

// The totals of year `bannoc` and till record `codutente` from the journal.
TotaliCassa calcolaTotali(db::Database& db, int bannoc, int codutente);

// The same, summed straight from every journal line (the sums above, without
// the connection's kept sums): what calcolaTotali must always equal.
TotaliCassa calcolaTotaliDalGiornale(db::Database& db, int bannoc, int codutente);

// Rewrites the row of till `nrcassa` (added when missing) with `totali`.
void scriviTotali(db::Database& db, int nrcassa, const TotaliCassa& totali);

// The balance totali.saldo of till `nrcassa` as last written (0 without a row).
std::int64_t saldoCassa(db::Database& db, int nrcassa);

// calcolaTotali then scriviTotali, in one transaction; returns the totals.
TotaliCassa ricalcolaTotali(db::Database& db, int bannoc, int codutente, int nrcassa);

} // namespace orvella::closing
