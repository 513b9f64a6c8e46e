#pragma once
// The small procedures every screen shares (the original's module Modu1). They
// keep no state; reteCollegata reads PercorsiCassa.dbRete.
//
//   reteCollegata()             this till's mailbox database on the server can
//                               be found: PercorsiCassa.dbRete, trimmed, is not
//                               empty and names an ordinary file (not hidden,
//                               not a folder); any error gives false
//   descrizioneFiscale(t)       a line text for the fiscal printer: its first
//                               20 characters, "/" made blank; when it holds
//                               "totale" in any case it is upper-cased and
//                               "TOTALE" becomes "TOT.":
//                               "Subtotale/2" -> "SUBTOT. 2"
//   togliVirgolette(t)          every double quote made a blank (printer texts)
//   formattaImporto(centesimi)  the amount as bare cent digits for printer
//                               commands: no sign, no separators, at least
//                               three digits: 123450 -> "123450", 5 -> "005",
//                               -250 -> "250", 0 -> "000"
//   virgolaDecimale(valore)     a text with "." and no "," gets every "." made
//                               ","; otherwise unchanged; the result is also
//                               written back: "3.5" -> "3,5", "1.234,5" stays
//   soloCifre(t)                every character is "0" to "9"; "" is true
//   completaData(t)             day and month typed as four digits completed
//                               with slashes and the current year (the till's
//                               clock): "1205" -> "12/05/2026"; nothing is
//                               checked: "12" -> "12//2026"
//   lineaTrattini(n)            n "-" characters; "" for n <= 0
//   contaRecord(rs, stato)      the rows of a list screen's record set into
//                               stato.numRecord; a non-empty set is left on
//                               its first row, an empty one is not moved
//
// formCaricato comes with the screens (platform/forms/form.h).

#include "shell/records/list_state.h"

#include <QString>
#include <cstdint>

namespace orvella {

namespace db {
class Recordset;
}

bool reteCollegata();
QString descrizioneFiscale(const QString& testo);
QString togliVirgolette(const QString& testo);
QString formattaImporto(std::int64_t centesimi);
QString virgolaDecimale(QString& valore);
bool soloCifre(const QString& testo);
QString completaData(const QString& testo);
QString lineaTrattini(int numero);
void contaRecord(db::Recordset& rs, DatiStatoElenco& stato);

} // namespace orvella
