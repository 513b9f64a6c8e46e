#pragma once
// What the till keeps in its database about the printing of its documents,
// so that it survives the program (tables punti_scontrino, stato_stampa and
// documenti_da_stampare of the schema):
//
//   - the loyalty points of each closed receipt with a card, as its close
//     posted them (earned, spent on gifts, the card's balance after it): the
//     receipt and its fiscal reprint print these, never what the sales screen
//     holds at the moment;
//   - every document closed and not yet sent whole to the printer, a fiscal
//     receipt or a drawer document (withdrawal, deposit, float), in the order
//     of their closes: its close marks it in the close's own transaction, and
//     the mark stays, whatever follows, until a send of that document goes
//     through whole. A mark tells whether the last send of its document ended
//     without going out whole, or has not ended: at a later start that means
//     the till stopped during it (a kill, a power cut), and the document may
//     have reached the paper, wholly or in part;
//   - whether the last fiscal document reached the printer only in part (a
//     serial receipt cut off by the printer's flow control): the printer may
//     then hold a receipt open, and a reprint sent into it would add its lines
//     to it. It stays so until a fiscal receipt or the force-close of the
//     trouble panel is sent whole.
//
//   printing::registraPunti(db, 2026, 125, punti);                  // the close
//   printing::segnaDaStampare(db, 1, {2026, 125});                  // the close
//   printing::registraScontrinoInviato(db, 1, 2026, 125, esito);    // after the send
//   printing::registraSblocco(db, 1, esito);                        // after the force-close
//   for (const auto& d : printing::documentiDaStampare(db, 1)) ...  // the start, the panel
//
// For a printer of type "3" a document is sent once the command file holds
// it (the driver takes it from there, axon_file.h).
//
// A database made before these tables still works: the points are not kept
// (the receipts print those their caller hands over), nothing is marked and
// the state reads as nothing to tell. Every function throws db::Errore when
// the database fails.

#include "printing/drawer_documents.h"
#include "printing/outcome.h"

#include <cstdint>
#include <optional>
#include <vector>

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

// A document closed and not yet sent whole.
struct DocumentoDaStampare {
    int bannoc = 0;
    int bnumer = 0;
    std::optional<GenereCassetto> cassetto; // a drawer document; none: a fiscal receipt
    // Its last send ended without going out whole; false: it has not ended
    // (seen at a later start: the till stopped during it).
    bool fallito = false;

    bool scontrino() const { return !cassetto; }
    friend bool operator==(const DocumentoDaStampare&, const DocumentoDaStampare&) = default;
};

struct StatoStampa {
    std::vector<DocumentoDaStampare> daStampare; // oldest first
    bool troncato = false; // the last fiscal document reached the printer only in part
};
StatoStampa leggiStatoStampa(db::Database& db, int codutente);
// The documents of till record `codutente` still to print, oldest first.
std::vector<DocumentoDaStampare> documentiDaStampare(db::Database& db, int codutente);

// The close of the document (its year, number and kind) marks it, in its
// transaction; a send that begins again marks it as not ended (its place in
// the order stays).
void segnaDaStampare(db::Database& db, int codutente, const DocumentoDaStampare& documento);

// What became of the send of document (bannoc, bnumer): sent whole, its mark
// goes; otherwise it stays, as a send that failed.
void registraInviato(db::Database& db, int codutente, int bannoc, int bnumer, const Esito& esito);

// The operator has seen document (bannoc, bnumer) printed whole on the paper:
// its mark goes without a send.
void togliSegno(db::Database& db, int codutente, int bannoc, int bnumer);

// What became of the send of the fiscal receipt (bannoc, bnumer): as
// registraInviato, and sent whole, the printer is settled; cut off, the
// printer may hold it open.
void registraScontrinoInviato(db::Database& db, int codutente, int bannoc, int bnumer,
                              const Esito& esito);

// The force-close sent whole settles the printer.
void registraSblocco(db::Database& db, int codutente, const Esito& esito);

} // namespace orvella::printing
