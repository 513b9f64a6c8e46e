#pragma once
// This till's mailbox database on the server (caselle.mdb): where it lies,
// whether it can be found (the home screen's lamp, the general-data screen),
// and how many updates wait in it for this till.
//
// The server's shares are mounted below one folder of this machine, the
// network root: `radice` in the group [rete] of orvella.conf, /mnt when it is
// not set. The server name stored by the settings screen (utenti.nomedbrete)
// names the server's folder there, so this till's mailbox is
//
//   <network root>/<server name>/cassa<till number>/caselle.mdb
//
// The name is taken only when it is a plain host name or IPv4 address:
// labels of letters, digits and "-" (not at either end of a label), joined by
// ".", at most 253 characters. Anything else (blank, a path, "..", blanks
// inside) builds no path: no server.

#include <QString>

namespace orvella::shell {

// `nome` (leading and trailing blanks aside) is a plain host name.
bool nomeServerValido(const QString& nome);

// The mailbox of till `nrcassa` on the server `nomeServer`; empty when the
// name is blank or not a plain host name.
QString percorsoCaselle(const QString& nomeServer, int nrcassa);

// The mailbox can be found: `dbRete` (PercorsiCassa.dbRete), trimmed, is not
// empty and names an ordinary file (not hidden, not a folder); any error
// gives false.
bool reteCollegata(const QString& dbRete);

// The updates waiting for this till: the rows with flag = 1 of each table.
struct AggiornamentiInAttesa {
    long long articoli = 0;
    long long offerte = 0;
    long long reparti = 0;
    long long tessere = 0;
    long long totale() const { return articoli + offerte + reparti + tessere; }
};

// Counts them in the mailbox `dbRete`, opened for reading only (the server
// writes it; the till never does). Throws db::Errore when the file or one of
// its tables cannot be read.
AggiornamentiInAttesa contaAggiornamenti(const QString& dbRete);

} // namespace orvella::shell
