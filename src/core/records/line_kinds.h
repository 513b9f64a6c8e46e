#pragma once
// TipoRecord: the kinds of journal line, the values of movimenti.tiporecord.
// RigaCorrente.tiporecord holds one of them (an int, because the database may
// hold any number).
//
//   RigaCorrente.tiporecord = TipoRecord::rigaTotale;
//   RigaCorrente.eanrig = TipoRecord::totale.eanrig;
//   RigaCorrente.descrizioneRiga = TipoRecord::totale.descrizione;

namespace orvella::records::TipoRecord {

// Sale lines: a department key (eanrig the department number) and an article
// (also an offer's discount or gift line).
inline constexpr int rigaReparto = 2;
inline constexpr int rigaArticolo = 3;
// Discounts, with a negative amount: on the last article, on the subtotal, or
// the customer's. Kinds 6 and 7 belong to the line before them; nothing writes
// them, readers take them with that line.
inline constexpr int rigaScontoPerc = 4;
inline constexpr int rigaScontoValore = 5;
inline constexpr int rigaScontoPercArt = 6;
inline constexpr int rigaScontoValoreArt = 7;
// Total, tenders and change, written at closing.
inline constexpr int rigaTotale = 13;
inline constexpr int rigaTickets = 14;
inline constexpr int rigaCartaCredito = 15;
inline constexpr int rigaBancomat = 16;
inline constexpr int rigaContanti = 17;
inline constexpr int rigaResto = 18;
// Drawer lines: withdrawal (its description is typed), deposit, float.
inline constexpr int rigaPrelievo = 19;
inline constexpr int rigaVersamento = 20;
inline constexpr int rigaFondoCassa = 22;
// A redeemed deposit voucher; eanrig is the voucher's code.
inline constexpr int rigaAcconto = 21;
// Meal-ticket change and meal tickets taken back, written at closing.
inline constexpr int rigaRestoTicket = 23;
inline constexpr int rigaRientroTicket = 24;

// The fixed code and text that the total, tender and drawer lines carry.
struct Etichetta {
    int tiporecord;
    const char* eanrig;      // at most 13 characters
    const char* descrizione; // empty where the text is not fixed
};

inline constexpr Etichetta totale{rigaTotale, "TOTALE", "== TOTALE =="};
inline constexpr Etichetta tickets{rigaTickets, "TICKETS", "== TICKETS =="};
inline constexpr Etichetta cartaCredito{rigaCartaCredito, "CARTA CRED.", "== CARTA CREDITO =="};
inline constexpr Etichetta bancomat{rigaBancomat, "BANCOMAT", "== BANCOMAT =="};
inline constexpr Etichetta contanti{rigaContanti, "CONTANTI", "== CONTANTI =="};
inline constexpr Etichetta resto{rigaResto, "RESTO", "== RESTO =="};
inline constexpr Etichetta prelievo{rigaPrelievo, "PRELIEVO", ""};
inline constexpr Etichetta versamento{rigaVersamento, "VERSAMENTO", "== VERSAMENTO =="};
inline constexpr Etichetta fondoCassa{rigaFondoCassa, "FONDO CASSA", "== FONDO CASSA =="};
inline constexpr Etichetta restoTicket{rigaRestoTicket, "RESTICK", "== RESTO TICKETS =="};
inline constexpr Etichetta rientroTicket{rigaRientroTicket, "RIETICK", "== RIENTRO TICKET =="};

inline constexpr Etichetta etichetteFisse[] = {totale,     tickets,     cartaCredito, bancomat,
                                               contanti,   resto,       prelievo,     versamento,
                                               fondoCassa, restoTicket, rientroTicket};

// The kinds that count in the receipt total: every kind below 10, and 21.
constexpr bool nelTotaleScontrino(int tiporecord) {
    return tiporecord < 10 || tiporecord == rigaAcconto;
}

} // namespace orvella::records::TipoRecord
