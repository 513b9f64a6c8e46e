#pragma once
// The holder of a loyalty card: the first customer, in surname and name
// order (the order the sales screen lists them in), whose card is the given
// code. A card may be stored with its trailing blanks, so both forms match.
// The closing posts the points to this customer and the receipt prints its
// name and balance; the sales screen refuses the card of a suspended one.

#include "core/db/database.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace orvella::customers {

struct TitolareTessera {
    std::int64_t codcliente = 0;
    QString cognome;
    QString nome;
    double punticalc = 0; // Null reads as 0
    double puntiutil = 0;
    double puntiaccum = 0;
    std::optional<double> puntisal; // none when Null
    bool stampaNome = false;        // sel "S": the name goes on the receipt
    bool sospeso = false;           // stato "S": the card takes no part in a sale
};

// None for an empty card or a card that no customer holds.
std::optional<TitolareTessera> titolareTessera(db::Database& db, const QString& tessera);

} // namespace orvella::customers
