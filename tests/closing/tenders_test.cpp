// The payment's rules without a screen: the closing lines of each way of
// paying, the change they record, and the blank-box amount of a tender key.
// Amounts in cents.

#include "closing/closing_lines.h"

#include <gtest/gtest.h>
#include <string>

namespace orvella::closing {
namespace {

// The lines as "<kind>:<amount>" joined by blanks.
std::string comeTesto(const std::vector<RigaChiusura>& righe) {
    // The order of the lines is kept in the text, so a comparison fails on a wrong order as well
    // as on a wrong amount.
    std::string t;
    for (const RigaChiusura& r : righe)
        t += (t.empty() ? "" : " ") + std::to_string(r.etichetta.tiporecord) + ":" +
             std::to_string(r.importo);
    return t;
}

// The payment is filled by position, so a change in the order of Pagamento's fields would silently
// alter the meaning of each case.
struct Caso {
    const char* caso;
    Pagamento p; // totale, bancomat, carte, tickets, rientroTicket, contanti
    const char* righe;
    std::int64_t resto;
};

TEST(RigheChiusura, EachWayOfPayingGivesItsLinesAndTheChangeTheyRecord) {
    const Caso casi[] = {
        {"cash exactly", {1250, 0, 0, 0, 0, 1250}, "13:1250 17:1250", 0},
        {"cash with change", {1250, 0, 0, 0, 0, 2000}, "13:1250 17:2000 18:750", 750},
        {"tickets above the total: the excess is ticket change",
         {1000, 0, 0, 1200, 0, 0},
         "13:1000 14:1000 23:200",
         0},
        {"tickets above the total with cash: change for all of it",
         {1000, 0, 0, 1200, 0, 500},
         "13:1000 14:1200 17:500 18:700",
         700},
        {"tickets above the total and a card: the card comes back as change",
         {1000, 300, 0, 1200, 0, 0},
         "13:1000 14:1000 23:200 16:300 18:300",
         300},
        {"tickets below the total, the rest by card",
         {2000, 500, 0, 1500, 0, 0},
         "13:2000 14:1500 16:500",
         0},
        {"returned tickets above the total",
         {1000, 0, 0, 0, 1200, 0},
         "13:1000 24:1200 23:200 14:1000",
         0},
        {"returned tickets with cash",
         {1000, 0, 0, 0, 800, 200},
         "13:1000 24:800 14:800 17:200",
         0},
        {"every card, in their order",
         {3000, 1000, 1500, 0, 0, 500},
         "13:3000 15:1500 16:1000 17:500",
         0},
        {"total brought to 0, paid in cash: no total line",
         {0, 0, 0, 0, 0, 500},
         "17:500 18:500",
         500},
        {"large amounts stay exact",
         {99999999, 0, 0, 0, 0, 100000000},
         "13:99999999 17:100000000 18:1",
         1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        const auto righe = righeChiusura(c.p);
        EXPECT_EQ(comeTesto(righe), c.righe);
        EXPECT_EQ(resto(c.p), c.resto);
        // What changes hands balances: every amount handed over is recorded,
        // and what is not given back as change is the total and the ticket
        // change the shop keeps.
        if (c.p.rientroTicket == 0) {
            std::int64_t registrato = 0, restoDato = 0, restoTicket = 0;
            for (const RigaChiusura& r : righe) {
                const int k = r.etichetta.tiporecord;
                // The range relies on the tender kinds being consecutive, 14 for tickets up to 17
                // for cash, with the cards between them.
                if (k >= records::TipoRecord::rigaTickets && k <= records::TipoRecord::rigaContanti)
                    registrato += r.importo;
                restoDato += k == records::TipoRecord::rigaResto ? r.importo : 0;
                restoTicket += k == records::TipoRecord::rigaRestoTicket ? r.importo : 0;
            }
            // For tickets 1200 and card 300 on 1000: 1000 + 300 recorded plus 200 of ticket change
            // is the 1500 handed over, and 1500 - 300 - 200 gives back the total.
            EXPECT_EQ(registrato + restoTicket, c.p.versato());
            EXPECT_EQ(c.p.versato() - restoDato - restoTicket, c.p.totale);
        }
    }
}

TEST(RigheChiusura, TheLinesCarryTheirFixedCodesAndTexts) {
    const auto righe = righeChiusura({1000, 0, 0, 1200, 0, 0});
    // The size is asserted first because the checks below index the lines directly.
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_STREQ(righe[0].etichetta.eanrig, "TOTALE");
    EXPECT_STREQ(righe[0].etichetta.descrizione, "== TOTALE ==");
    EXPECT_STREQ(righe[1].etichetta.descrizione, "== TICKETS ==");
    EXPECT_STREQ(righe[2].etichetta.eanrig, "RESTICK");
    EXPECT_STREQ(righe[2].etichetta.descrizione, "== RESTO TICKETS ==");
}

// The new amount is the key's current amount plus the total less everything already paid, and
// nothing when that is not above zero. The current amount is added back because the payment
// already includes it: 500 + 1250 - 500 = 1250.
TEST(ImportoDelResto, ABlankBoxTakesOverWhatIsDueButNeverGivesZeroOrLess) {
    struct {
        const char* caso;
        std::int64_t attuale;
        Pagamento p;
        std::optional<std::int64_t> nuovo;
    } casi[] = {
        {"fresh panel: the whole total", 0, {1250}, 1250},
        {"a card after cash 20,00 on 10,00 would be -10,00", 0, {1000, 0, 0, 0, 0, 2000}, {}},
        {"cash lowered to what is due", 2000, {1000, 0, 0, 0, 0, 2000}, 1000},
        {"cash when the card covers it all", 0, {1000, 1000}, {}},
        {"a key's own amount plus the rest", 500, {1250, 500}, 1250},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Comparing optionals keeps "no amount" distinct from 0: a card covering the whole total
        // must give an empty result, not a zero.
        EXPECT_EQ(importoDelResto(c.attuale, c.p), c.nuovo);
    }
}

} // namespace
} // namespace orvella::closing
