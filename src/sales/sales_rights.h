#pragma once
// The sales rights of the operator and the supervisor check of the sales
// screen's protected keys.
//
// The screen reads the logged-in operator's rights once when it loads
// (leggiPermessi) into its own array `permessi`, one slot per right; a change
// to the operator's row counts from the next opening of the screen. Rights
// fail closed: an operator without a commessi row has none, and a right column
// allows only when its value reads as the text "1" (Null, 0, 2, "" deny).
//
// A protected key whose right is missing asks the supervisor on the spot
// (verificaPermesso, screens/shared/authorization_dialog.h).

#include "core/db/database.h"

#include <array>

namespace orvella::sales {

// The slots of `permessi` (2 and 10 are used by no key).
enum class Permesso : int {
    scontoArticoli = 0,     // sconto_articoli: SCONTO % and SCONTO € of the home panel
    scontoTotale = 1,       // sconto_totale: the subtotal discount keys of the payment panel
    prelievo = 3,           // prelievo: PRELIEVO
    versamento = 4,         // versamento: VERSAMENTO
    fondoCassa = 5,         // fondo_cassa: FONDO CASSA
    annullaScontrino = 6,   // annulla_scontrino: ANNULLA SCONTRINO
    sospendiScontrino = 7,  // sospendi_scontrino: SOSPENDI SCONTRINO, when it suspends
    storno = 8,             // storno: a negative quantity voiding what the receipt sold
    resoMerce = 9,          // reso_merce: a negative quantity returning goods
    apriCassetto = 11,      // apri_cassetto: APRI CASSETTO
    articoli = 12,          // articoli: VISUALIZZA PREZZO
    clienti = 13,           // clienti: VISUALIZZA CLIENTI
    cancellaRiga = 14,      // cancella_riga: deleting a line from the grid
    ristampaScontrino = 15, // ristampa_scontrino: CONSULTAZIONE SCONTRINI, Ristampa fiscale
    visualizzaTotali = 16,  // visualizza_totali: VISUALIZZA TOTALI
};

inline constexpr int numeroPermessi = 17;
using Permessi = std::array<bool, numeroPermessi>;

// The commessi column of a slot.
const char* colonnaPermesso(Permesso permesso);

// The rights of operator `codcommesso`; every slot false without a row.
Permessi leggiPermessi(db::Database& db, int codcommesso);

// The right a sale line of negative quantity needs on receipt (bannoc,
// bnumer): storno when the receipt's earlier sales of that line (kind, code,
// unit price) cover it, by the printer's own void rule; reso_merce otherwise.
Permesso dirittoQuantitaNegativa(db::Database& db, int bannoc, int bnumer, int tiporecord,
                                 const QString& eanrig, std::int64_t prezzo, double quantita);

} // namespace orvella::sales
