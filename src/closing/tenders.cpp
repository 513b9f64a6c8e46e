#include "closing/tenders.h"

namespace orvella::closing {

namespace {

// The excess of `biglietti` over the total when they are tendered without
// notes and coins; 0 otherwise.
std::int64_t eccedenza(const Pagamento& p, std::int64_t biglietti) {
    if (biglietti == 0 || p.contanti != 0 || p.totale >= biglietti)
        return 0;
    return biglietti - p.totale;
}

} // namespace

std::int64_t restoTicketTickets(const Pagamento& p) {
    return eccedenza(p, p.tickets);
}

std::int64_t restoTicketRientro(const Pagamento& p) {
    return eccedenza(p, p.rientroTicket);
}

std::int64_t resto(const Pagamento& p) {
    return p.versato() - p.totale - restoTicketTickets(p) - restoTicketRientro(p);
}

std::optional<std::int64_t> importoDelResto(std::int64_t attuale, const Pagamento& p) {
    const std::int64_t nuovo = attuale + p.restoDaPagare();
    if (nuovo <= 0)
        return std::nullopt;
    return nuovo;
}

} // namespace orvella::closing
