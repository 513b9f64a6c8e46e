#pragma once
// The takings of the articles over a period of whole days, for the article
// sales consultation:
//
//   auto incassi = catalogue::incassiArticoli(db, dal, al);
//   incassi.incasso.value("8001234000080");   // cents
//
// The journal lines that count (catalogue/journal_takings.h) are summed in
// exact cents and whole quantities, keyed by their code with the blanks
// around it removed. Only the codes of articles that exist are kept: the
// lines of department keys (a department number) and of discounts (a text)
// belong to no article, and the totals are those of the articles kept.

#include <QDate>
#include <QHash>
#include <QString>
#include <cstdint>

namespace orvella::db {
class Database;
}

namespace orvella::catalogue {

struct IncassiArticoli {
    QHash<QString, std::int64_t> incasso;  // cents, by trimmed code
    QHash<QString, std::int64_t> quantita; // by trimmed code
    std::int64_t totaleIncasso = 0;
    std::int64_t totaleQuantita = 0;
};
IncassiArticoli incassiArticoli(db::Database& db, const QDate& dal, const QDate& al);

} // namespace orvella::catalogue
