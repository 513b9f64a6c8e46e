#pragma once
// The update script aggiorna.sh (src/shell/aggiorna.sh says what it does) and
// the layout of the program files that it keeps:
//
//   <dirCassa>/programma          link to the set in use, programma.<n>/
//   <dirCassa>/programma.<n>/     one whole set: orvella, chiusura.exe, ...
//   <dirCassa>/programma.precedente   link to the set in use before the last update
//   <dirCassa>/orvella            link programma/orvella: the till program
//   <dirCassa>/chiusura.exe       link programma/chiusura.exe
//   <dirCassa>/aggiorna.avviso    left by a script that put the previous set
//                                 back: "<version refused> <version back>"
//
// The script's text is fixed: what changes from one update to the next (the
// till's process id, the folders, the archive's fingerprint, the versions)
// reaches it as its arguments, never as text pasted into it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvella::shell {

inline const QString nomeScript = QStringLiteral("aggiorna.sh");
// The link to the program set in use, in the installation folder.
inline const QString collegamentoProgrammi = QStringLiteral("programma");
inline const QString nomeAvviso = QStringLiteral("aggiorna.avviso");

// How long, in tenths of a second, the new till must stay up after the switch
// before the script counts the update as done.
inline constexpr int attesaAvvio = 150;

// The script's text.
QByteArray testoScript();

// Writes dirCassa + "aggiorna.sh" anew (an earlier one is replaced whole),
// readable and executable by its owner only.
bool scriviScript(const QString& dirCassa, QString& errore);

// Starts the script on its own (a session of its own; nothing waits for it),
// in the installation folder, as
//   /bin/sh <dirCassa>aggiorna.sh <pid> <dirCassa> <unita> <impronta>
//           <versione> <versione in uso> <attesaAvvio>
// `impronta` is the archive's SHA-256 as the till checked it, `versione` the
// release's; `pid` the process the script waits for.
bool avviaScript(const QString& dirCassa, const QString& unita, const QByteArray& impronta,
                 const QString& versione, qint64 pid, QString& errore);

// What a script that put the previous set back left for the operator.
struct AvvisoRipristino {
    QString versioneRifiutata; // the release that did not stay up
    QString versioneRipristinata;
};

// Takes the notice of dirCassa + "aggiorna.avviso" (the file goes, so that it
// is told once); nothing when there is none, or it is not such a notice.
std::optional<AvvisoRipristino> prendiAvvisoRipristino(const QString& dirCassa);

} // namespace orvella::shell
