#pragma once
// What the till keeps in its database about the printing of its fiscal
// receipts, so that it survives the program (tables punti_scontrino and
// stato_stampa of the schema):
//
//   - the loyalty points of each closed receipt with a card, as its close
//     posted them (earned, spent on gifts, the card's balance after it): the
//     receipt and its fiscal reprint print these, never what the sales screen
//     holds at the moment;
//   - the receipt closed and not yet sent whole to the printer: its close
//     marks it in the close's own transaction, a send that goes through whole
//     clears the mark; a till stopped between the two (a kill, a power cut)
//     finds the mark at the next start and tells the operator;
//   - whether the last fiscal document reached the printer only in part (a
//     serial receipt cut off by the printer's flow control): the printer may
//     then hold a receipt open, and a reprint sent into it would add its lines
//     to it. It stays so until a fiscal receipt or the force-close of the
//     trouble panel is sent whole.
//
//   printing::registraPunti(db, 2026, 125, punti);          // the close
//   printing::segnaDaStampare(db, 1, 2026, 125);            // the close
//   printing::registraScontrinoInviato(db, 1, 2026, 125, esito);   // after the send
//   printing::registraSblocco(db, 1, esito);                // after the force-close
//   const auto stato = printing::leggiStatoStampa(db, 1);   // the start, the panel
//
// A database made before these tables still works: the points are not kept
// (the receipts print those their caller hands over), nothing is marked and
// the state reads as nothing to tell. Every function throws db::Errore when
// the database fails.

#include "printing/outcome.h"

#include <cstdint>
#include <optional>

namespace orvella::db {
class Database;
}

namespace orvella::printing {

struct PuntiRegistrati {
    std::int64_t guadagnati = 0;
    std::int64_t usati = 0;
    std::optional<double> saldo; // the card's puntisal after the receipt; none when Null
};

// The points of receipt (bannoc, bnumer); none: the receipt has no card
// holder, and a row an earlier receipt of that number left goes.
void registraPunti(db::Database& db, int bannoc, int bnumer,
                   const std::optional<PuntiRegistrati>& punti);
std::optional<PuntiRegistrati> puntiRegistrati(db::Database& db, int bannoc, int bnumer);

struct ScontrinoDaStampare {
    int bannoc = 0;
    int bnumer = 0;
    friend bool operator==(const ScontrinoDaStampare&, const ScontrinoDaStampare&) = default;
};

struct StatoStampa {
    std::optional<ScontrinoDaStampare> daStampare; // closed, not yet sent whole
    bool troncato = false; // the last fiscal document reached the printer only in part
};
StatoStampa leggiStatoStampa(db::Database& db, int codutente);

// The close of receipt (bannoc, bnumer) marks it, in its transaction.
void segnaDaStampare(db::Database& db, int codutente, int bannoc, int bnumer);

// What became of the send of the fiscal receipt (bannoc, bnumer): sent whole,
// its mark goes and the printer is settled; cut off, the printer may hold it
// open; not sent at all, nothing changes.
void registraScontrinoInviato(db::Database& db, int codutente, int bannoc, int bnumer,
                              const Esito& esito);

// The force-close sent whole settles the printer.
void registraSblocco(db::Database& db, int codutente, const Esito& esito);

} // namespace orvella::printing
