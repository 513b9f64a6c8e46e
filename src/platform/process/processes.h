#pragma once
// The running programs: listed by name from /proc, ended by process id,
// started detached. The outside programs keep their Windows file names
// (axonfpid.exe, velastro.exe), so a name test works as it did.
//
// A process's name is its program name, /proc/<pid>/comm: for a script that is
// the script's file name; the kernel keeps its first 15 characters. The base
// name of its argv[0] is looked at too, which holds longer names whole.
// Kernel threads and processes that have already ended (zombies) are not
// running programs and are left out.

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>

namespace orvella::process {

struct Processo {
    qint64 pid = 0;
    QString nome;    // /proc/<pid>/comm
    QString comando; // base name of argv[0] (after the last '/' or '\')
};

// Every running program.
QList<Processo> elenca();

// Whether the name (or argv[0]'s base name) contains `testo`.
bool nomeContiene(const Processo& processo, const QString& testo, Qt::CaseSensitivity maiuscole);

// The running programs whose name contains `testo`.
QList<Processo> cerca(const QString& testo, Qt::CaseSensitivity maiuscole);

// Whether the program file a process runs lies below the folder `cartella`:
// its executable, or the script that its interpreter runs (the first two
// words of its command line; a relative one is taken from the process's
// working folder). Links are resolved on both sides. False when the process
// has gone or cannot be read.
bool programmaSotto(const Processo& processo, const QString& cartella);

// Ends process `pid`: SIGTERM, then SIGKILL when it has not ended within
// `attesa`; true once it has ended. Ids below 2 are refused (they name
// groups of processes or init, never one program).
bool termina(qint64 pid, QString* errore = nullptr,
             std::chrono::milliseconds attesa = std::chrono::milliseconds(2000));

// Whether `programma` can be started, in `cartella` when one is given: false,
// with the cause, when the program is missing or not executable or the folder
// is missing.
bool avviabile(const QString& programma, const QString& cartella = {}, QString* errore = nullptr);

// Starts a program detached (a session of its own; this program does not wait
// for it, and it outlives us), optionally in a working folder. Fails when the
// program is missing or not executable, or the folder is missing. There is no
// window state to choose on Linux.
bool avvia(const QString& programma, const QStringList& argomenti = {},
           const QString& cartella = {}, QString* errore = nullptr, qint64* pid = nullptr);

} // namespace orvella::process
