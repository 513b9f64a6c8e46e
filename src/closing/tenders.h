#pragma once
// The payment of an open receipt, in whole cents: the receipt total and the
// five amounts of the payment panel. The panel's keys and the closing work on
// it; the sales screen shows it in the captions of tot2w, bancow, cartew,
// ticketw, riticketw, contaw and restow.
//
// The change. Meal tickets give no change: when the receipt is paid without
// notes and coins and the meal tickets (or the returned tickets) alone are
// worth more than the total, their excess stays with the shop as "ticket
// change" (a line of its own at closing). What is paid beyond the total and
// that excess is the change given back in notes and coins. The panel shows
// that change, and the closing records exactly that change:
//
//   total 10,00, tickets 12,00                  ticket change 2,00, change 0,00
//   total 10,00, tickets 12,00, debit card 3,00 ticket change 2,00, change 3,00
//   total 10,00, tickets 12,00, cash 5,00       no ticket change,   change 7,00
//
// Below 0 the change is what is still to pay.

#include <QString>
#include <cstdint>
#include <optional>

namespace orvella::closing {

// What the panel's keys and the close say of a receipt whose total is 0.
inline const QString msgTotaleNullo = QStringLiteral("ATTENZIONE!!! Il totale conto è nullo.");

struct Pagamento {
    std::int64_t totale = 0;        // the receipt total (totcow)
    std::int64_t bancomat = 0;      // debit card
    std::int64_t carte = 0;         // credit card
    std::int64_t tickets = 0;       // meal tickets
    std::int64_t rientroTicket = 0; // returned meal tickets
    std::int64_t contanti = 0;      // notes and coins

    // Everything tendered.
    std::int64_t versato() const { return bancomat + carte + tickets + rientroTicket + contanti; }
    // What is still due (below 0: paid beyond the total).
    std::int64_t restoDaPagare() const { return totale - versato(); }
};

// The ticket change of the meal tickets and of the returned tickets: each
// their excess over the total when no notes and coins are tendered.
std::int64_t restoTicketTickets(const Pagamento& p);
std::int64_t restoTicketRientro(const Pagamento& p);

// The change due in notes and coins: the amount paid less the total and the
// ticket change (below 0: what is still to pay).
std::int64_t resto(const Pagamento& p);

// The new amount of the Bancomat, Carta Credito or Contanti key pressed with
// a blank code box: the key's amount plus what is still due, so that it takes
// over the rest (or gives back an overpayment). None when that is not above
// 0: the key then changes nothing. A card is never given a negative amount.
std::optional<std::int64_t> importoDelResto(std::int64_t attuale, const Pagamento& p);

} // namespace orvella::closing
