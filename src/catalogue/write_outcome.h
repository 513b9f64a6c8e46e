#pragma once
// What a save or a delete of an archive record came to, for the detail and
// list screens to tell the operator.

#include <cstdint>

namespace orvella::catalogue {

enum class EsitoScrittura {
    Scritta,         // added or changed
    ChiaveEsistente, // a new record whose key another record has: nothing written
};

struct Cancellazione {
    enum class Esito {
        Cancellata,
        NonTrovata, // no record has the key (nothing to do)
        InUso,      // records point at it: nothing deleted
    };
    Esito esito = Esito::NonTrovata;
    std::int64_t articoli = 0; // articles that point at it
    std::int64_t reparti = 0;  // departments that point at it (a VAT rate)
};

} // namespace orvella::catalogue
