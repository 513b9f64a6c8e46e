#pragma once
// This till's mailbox database on the server (caselle.mdb), as the home
// screen's lamp and the general-data screen look for it.

#include <QString>

namespace orvella::shell {

// The mailbox can be found: `dbRete` (PercorsiCassa.dbRete), trimmed, is not
// empty and names an ordinary file (not hidden, not a folder); any error
// gives false.
bool reteCollegata(const QString& dbRete);

} // namespace orvella::shell
