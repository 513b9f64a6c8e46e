/*
 * Turns a payment into labelled lines in a fixed order, from the total through tickets, cards and
 * cash to the change; an amount of 0 gives no line.
 */
#include "closing/closing_lines.h"

namespace orvella::closing {

std::vector<RigaChiusura> righeChiusura(const Pagamento& p) {
    namespace k = records::TipoRecord;
    std::vector<RigaChiusura> righe;
    auto riga = [&](const k::Etichetta& e, std::int64_t importo) {
        righe.push_back({e, importo});
    };

    if (p.totale != 0)
        riga(k::totale, p.totale);
    if (p.tickets != 0) {
        // With an excess, the tickets line carries the payment's total instead of p.tickets, and
        // the excess gets its own line.
        if (const std::int64_t eccesso = restoTicketTickets(p)) {
            riga(k::tickets, p.totale);
            riga(k::restoTicket, eccesso);
        } else {
            riga(k::tickets, p.tickets);
        }
    }
    if (p.rientroTicket != 0) {
        riga(k::rientroTicket, p.rientroTicket);
        if (const std::int64_t eccesso = restoTicketRientro(p)) {
            riga(k::restoTicket, eccesso);
            riga(k::tickets, p.totale);
        } else {
            riga(k::tickets, p.rientroTicket);
        }
    }
    if (p.carte != 0)
        riga(k::cartaCredito, p.carte);
    if (p.bancomat != 0)
        riga(k::bancomat, p.bancomat);
    if (p.contanti != 0)
        riga(k::contanti, p.contanti);
    // Only a positive change makes a line; 0 or less adds nothing.
    if (const std::int64_t r = resto(p); r > 0)
        riga(k::resto, r);
    return righe;
}

} // namespace orvella::closing
