#pragma once
// The table info as the general-data screen info01 reads it: one row per kind
// of information, codInfo 1 to 11.
//
//   1 "CHIUSURA FISCALE"  dataOra: the last fiscal closing
//   2 "AGGIORN. ORVELLA"  dataOra: the last update of the program
//   3 .. 11               par1: what the last server update brought (articles,
//                         offers, departments, operators, cards, VAT rates,
//                         company data, information, other items); row 11's
//                         dataOra is the moment of that update
//
// Programs outside the till keep the rows up to date; the screen only adds a
// row that is missing, dated with the moment it is added, count 0.
//
// Every function throws db::Errore when the database fails.

#include "core/db/database.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <vector>

namespace orvella::settings {

struct RigaInfo {
    QDateTime dataOra; // invalid when empty or unreadable
    long long par1 = 0;
};

// The description a row of kind `codInfo` is added with (1 to 11).
QString descrizioneInfo(int codInfo);

// The rows of info by codInfo (the first of each kind).
std::map<int, RigaInfo> leggiInfo(db::Database& db);

// Appends one row: codInfo, descrizione, dataOra (stored "YYYY-MM-DD
// HH:MM:SS"), par1. It does not look for a row of that kind: a kind that is
// there already is refused (db::ChiaveDuplicata).
void scriviInfo(db::Database& db, int codInfo, const QString& descrizione, const QDateTime& dataOra,
                long long par1);

// Adds each missing row of the kinds `da` to `a`, in rising order, dated
// `adesso` with count 0; returns the kinds added.
std::vector<int> aggiungiInfoMancanti(db::Database& db, int da, int a, const QDateTime& adesso);

// The fixed text of "Informazioni Programma ORVELLA": its lines joined by a
// carriage return alone.
QString informazioniProgramma();

} // namespace orvella::settings
