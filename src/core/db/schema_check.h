#pragma once
// What a database file holds of the schema, for the features an older
// database may lack (install/README.md says which):
//
//   if (db::haTabella(db, "stato_stampa")) ...
//   if (db::sommeTenute(db, "somme_giornale", "movimenti")) ...
//
// Kept sums are a table of sums and its four triggers on the table summed,
// named after it: <sums>_inserita, _tolta, _prima, _dopo; without any one of
// them the sums are not kept.

namespace orvella::db {

class Database;

bool haTabella(Database& db, const char* tabella);
bool sommeTenute(Database& db, const char* somme, const char* su);

} // namespace orvella::db
