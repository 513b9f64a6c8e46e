#pragma once
// The update script aggiorna.sh (src/shell/aggiorna.sh says what it does) and
// the layout of the program files that it keeps:
//
//   <dirCassa>/programma          link to the set in use, programma.<n>/
//   <dirCassa>/programma.<n>/     one whole set: orvella, chiusura.exe, ...
//   <dirCassa>/programma.precedente   link to the set in use before the last update
//   <dirCassa>/orvella            link programma/orvella: the till program
//   <dirCassa>/chiusura.exe       link programma/chiusura.exe
//
// The script's text is fixed: what changes from one update to the next (the
// till's process id, the folders, the archive's fingerprint) reaches it as
// its arguments, never as text pasted into it.

#include <QByteArray>
#include <QString>

namespace orvella::shell {

inline const QString nomeScript = QStringLiteral("aggiorna.sh");
// The link to the program set in use, in the installation folder.
inline const QString collegamentoProgrammi = QStringLiteral("programma");

// The script's text.
QByteArray testoScript();

// Writes dirCassa + "aggiorna.sh" anew (an earlier one is replaced whole),
// readable and executable by its owner only.
bool scriviScript(const QString& dirCassa, QString& errore);

// Starts the script on its own (a session of its own; nothing waits for it),
// in the installation folder, as
//   /bin/sh <dirCassa>aggiorna.sh <pid> <dirCassa> <unita> <impronta>
// `impronta` is the archive's SHA-256 as the till checked it; `pid` the
// process the script waits for.
bool avviaScript(const QString& dirCassa, const QString& unita, const QByteArray& impronta,
                 qint64 pid, QString& errore);

} // namespace orvella::shell
