#pragma once
// Creating a till installation: the folder `orvella/` with the database
// dati.mdb (every table, the installation rows, optionally the demo data set),
// orvella.conf and the AXON command folder `axon/`; and a new password for
// the supervisor of an existing installation. Used by the set-up tool
// orvella-setup and by the tests' temporary installations.
//
// The supervisor's password always comes from the caller; it is stored only
// as the two hashes of core/password/password.h.

#include <QString>
#include <QStringList>

namespace orvella::installazione {

struct Esito {
    QString errore; // empty when everything went well, else a sentence for the user
    bool riuscito() const { return errore.isEmpty(); }
};

// The installation folder inside `cartella`: its absolute path followed by
// "/orvella/" (PercorsiCassa.dirCassa of a till started in `cartella`).
QString dirCassa(const QString& cartella);

// Why `password` cannot be the supervisor's, or an empty text when it can: it
// must be 1 to 20 digits, like every operator password (the authorisation
// dialog offers only digit keys and takes at most 20 characters).
QString controllaPassword(const QString& password);

// Creates <cartella>/orvella/ with dati.mdb, orvella.conf and axon/. Refuses
// an invalid password and an existing database, which stays untouched. With
// `demo` the database also gets the demo data set and orvella.conf sets the
// operating-system exits to commands that only append a line to
// <cartella>/orvella/uscite.log.
Esito creaInstallazione(const QString& cartella, const QString& passwordSupervisore, bool demo);

// Creates the database file `percorso` (WAL journal): schema, installation
// rows, the supervisor's hashes and, with `demo`, the demo data set, all in
// one transaction. Refuses an existing file; on failure nothing is left behind.
Esito creaDatabase(const QString& percorso, const QString& passwordSupervisore, bool demo);

// Sets the supervisor's password (operator 1) in the existing installation in
// `cartella` (<cartella>/orvella/dati.mdb): the two hashes of commessi
// (password, password_intera), nothing else. Refuses an invalid password, a
// folder without a database and a database without operator 1, writing
// nothing. The till may be running: the write waits for its lock as the
// till's own writes do.
Esito impostaPasswordSupervisore(const QString& cartella, const QString& password);

// Completes the installation folder `dirCassa` around its database: creates
// axon/ (mode 0700) and writes the settings of orvella.conf that it does not
// hold yet (a value already set is kept); the file is left with mode 0600.
Esito completaCartella(const QString& dirCassa, bool demo);

// Copies the outside program `programma` (the fiscal closing chiusura.exe)
// into the installation folder `dirCassa` under its own name, executable by
// the till's user only. An older copy there is replaced whole: the new one is
// written beside it and renamed into place.
Esito installaProgramma(const QString& programma, const QString& dirCassa);

// Puts the program files (the till program orvella and chiusura.exe, paths
// in `programmi`) into the installation folder as the software update keeps
// them (src/shell/update_script.h): copied into programma.installazione/ with
// installaProgramma, the link `programma` pointed at that folder, and each
// program in `dirCassa` a link programma/<name>. Every link is made beside
// its place and renamed into it.
Esito installaProgrammi(const QStringList& programmi, const QString& dirCassa);

// Creates an empty mailbox database caselle.mdb at `percorso` (its four
// tables, each with `flag`). Refuses an existing file.
Esito creaCaselle(const QString& percorso);

} // namespace orvella::installazione
