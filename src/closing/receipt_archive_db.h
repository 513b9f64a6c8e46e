#pragma once
// The receipt archive (ristampa01) and the receipt viewer (ristampa02): the
// closed receipts of one of the two journals, found by operator and day, and
// the lines of one of them.
//
//   records::Giornale::Corrente  movimenti, the receipts not yet archived by a
//                                fiscal closing
//   records::Giornale::Chiusure  venmo, those of earlier closings
//
// The table comes from the journal chosen (tabellaGiornale), never from a
// text; every value typed or chosen is a bound parameter.
//
// A closed receipt is listed by its total line (kind 13, one per receipt): a
// receipt closed with a total of 0, an annulled or suspended one, a receipt
// still open and a drawer document have none and are not listed. A receipt
// is identified by its journal, its day (bdator) and its number in the day
// (progressivo): records::ChiaveRistampa.
//
//   closing::impostaElencoScontrini(StatoElenco, {.giornale = ..., .operatore = 2,
//                                                 .giorno = oggi});
//   const auto totali = closing::totaliArchivio(db, filtro);   // count and sum
//   closing::impostaRigheScontrino(StatoElenco, chiave);       // the viewer's grid
//   auto copia = closing::ristampaScontrino(db, chiave);       // the non-fiscal copy
//
// The count and the sum of the listed receipts are exact cents from the
// stored totals. For the journal of earlier closings, which grows without
// end, they come from the tables somme_archivio (by day and operator), which
// the triggers of the schema keep with every write to venmo, and
// somme_archivio_operatori (by operator, every day), moved by triggers with
// it; a database made
// before that table (or without any of its triggers) still works: the sums
// are then read from venmo itself. Every function throws db::Errore when the
// database fails.

#include "core/db/list_state.h"
#include "core/records/current_selection.h"
#include "printing/courtesy_reprint.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvella::db {
class Database;
}

namespace orvella::closing {

// The table of a journal.
const char* tabellaGiornale(records::Giornale giornale);

// What the archive lists: the receipts of one journal, of one operator (none:
// every operator) and of one day (none: every day).
struct FiltroArchivio {
    records::Giornale giornale = records::Giornale::Corrente;
    std::optional<int> operatore; // codcommesso
    std::optional<QDate> giorno;
};

// The archive's list in `stato` (select, the list's filter with its values,
// order): one row per receipt, the columns Nr (bnumer), Data (bdator), Ora
// (bora), CodCommesso (the operator's name, or its code when commessi has
// none), Totale (prezzo of the total line),
// Progressivo; latest time of day first, whatever the day (receipts of
// different days are interleaved by their time).
void impostaElencoScontrini(db::DatiStatoElenco& stato, const FiltroArchivio& filtro);

// The number of the listed receipts and their summed total, in cents; the
// average rounded to the cent, half away from zero (0 for no receipt).
struct TotaliArchivio {
    std::int64_t scontrini = 0;
    std::int64_t centesimi = 0;
    std::int64_t media() const;
};
TotaliArchivio totaliArchivio(db::Database& db, const FiltroArchivio& filtro);

// The operators for the archive's chooser, by name.
struct OperatoreArchivio {
    int codice = 0;
    QString nome; // dsccommesso without its trailing blanks
};
std::vector<OperatoreArchivio> operatoriArchivio(db::Database& db);

// The viewer's grid in `stato`: every line of the receipt in line order,
// whatever its kind, the columns Codice (eanrig), Descrizione, Quantita,
// Prezzo, TotRig.
void impostaRigheScontrino(db::DatiStatoElenco& stato, const records::ChiaveRistampa& chiave);

// What the viewer's caption tells of the receipt: its number in the year
// (none when the journal has no line of it) and its customer: " - Cliente: "
// with the surname and name of the holder of the card of its first line,
// empty without a card or a holder.
struct TestataScontrino {
    std::optional<int> bnumer;
    QString parteCliente;
};
TestataScontrino testataScontrino(db::Database& db, const records::ChiaveRistampa& chiave);

// The receipt's stored lines for its non-fiscal copy, in line order, each
// with the name of its operator (none when no commessi row has its code);
// the company record is the caller's to add.
printing::RistampaScontrino ristampaScontrino(db::Database& db,
                                              const records::ChiaveRistampa& chiave);

} // namespace orvella::closing
