#pragma once
// PercorsiCassa: where the installation lives. One per program.
//
//   unita     the folder the program was started in (its current directory);
//             it stands for the original's drive letter
//   dirCassa  unita followed by "/orvella/": the installation folder
//   dbDati    dirCassa followed by "dati.mdb": every screen opens it
//   fileAxon  dirCassa followed by "axon/scontrino.tx": the AXON command file
//   dbRete    this till's mailbox on the server: the network root, the server
//             name utenti.nomedbrete, "/cassa", the till number and
//             "/caselle.mdb" (shell/mailbox.h); empty until a home screen load
//             finds a server name that is not Null, and for a blank name or one
//             that is not a plain host name
//
// The login screen's load sets unita, dirCassa and dbDati; the home screen's
// load sets all five. No other code writes them.

#include <QString>

namespace orvella::records {

struct DatiPercorsiCassa {
    QString unita;
    QString dirCassa;
    QString dbDati;
    QString fileAxon;
    QString dbRete;

    // Back to the values at program start: every path empty.
    void azzera() { *this = {}; }
};

extern DatiPercorsiCassa PercorsiCassa;

} // namespace orvella::records
