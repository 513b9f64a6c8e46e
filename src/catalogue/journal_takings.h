#pragma once
// The journal lines that make the period takings of the department list and
// of the article sales consultation: the lines of the current period
// (movimenti), then of earlier closings (venmo), whose day lies between dal
// and al (both included), of kind 10 or below (sales and discounts), not
// annulled. Open, pending and suspended receipts count.
//
//   catalogue::righeIncasso(db, CampoIncasso::reparto, dal, al,
//                           [&](const db::Valore& codrep, std::int64_t cent, std::int64_t pezzi) {
//                               ...
//                           });
//
// Each line comes with its key field, its amount in whole cents and its
// quantity rounded to a whole number (an exact half away from zero).

#include "core/db/valore.h"

#include <QDate>
#include <cstdint>
#include <functional>

namespace orvella::db {
class Database;
}

namespace orvella::catalogue {

// The field a line is summed under.
enum class CampoIncasso {
    reparto,  // codrep, the department
    articolo, // eanrig, the article code
};

using RigaIncasso =
    std::function<void(const db::Valore& chiave, std::int64_t centesimi, std::int64_t quantita)>;

void righeIncasso(db::Database& db, CampoIncasso campo, const QDate& dal, const QDate& al,
                  const RigaIncasso& riga);

} // namespace orvella::catalogue
