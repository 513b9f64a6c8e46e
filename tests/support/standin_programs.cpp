/*
 * Writes shell scripts in place of outside programs and follows their runs through a log. Each run
 * appends tab-separated lines, one at its start and, where asked, one at its end; the query
 * methods read the log afresh at each call. The destructor takes the process ids from that log and
 * kills those still running under the script's name. It relies on /proc and POSIX signals.
 */
#include "support/standin_programs.h"

#include "support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

namespace orvella::test {
namespace {

// Empty when the process is gone. The kernel ends the name with a newline, which is trimmed.
QString nomeInProc(qint64 pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                          : QString();
}

} // namespace

// Within single quotes sh treats only the quote itself as special, so each one closes the text, is
// escaped, and opens it again: l'uno becomes 'l'\''uno'.
QString traShellApici(QString testo) {
    return QLatin1Char('\'') + testo.replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

void scriviScript(const QString& percorso, const QString& corpo) {
    QFile script(percorso);
    if (script.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        script.write(corpo.toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
    }
}

void uccidiCopie(const QString& percorso, const QList<qint64>& pids) {
    // Linux keeps only 15 characters of a process name, so a longer file name must be cut the same
    // way to match.
    const QString nome = QFileInfo(percorso).fileName().left(15);
    for (const qint64 pid : pids) {
        if (nomeInProc(pid) == nome) {
            ::kill(pid_t(pid), SIGKILL);
        }
    }
}

QString percorsoAxonfpid(const QString& radice) {
    return QDir(radice).filePath(QStringLiteral("programmi/axon/axonfpid.exe"));
}

QString percorsoVelastro(const QString& radice) {
    return QDir(radice).filePath(QStringLiteral("programmi/velastro/velastro.exe"));
}

StandIn::StandIn(const QString& percorso, Fine fine, int codiceUscita)
    : percorso_(percorso), registro_(percorso + QStringLiteral(".log")) {
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile::remove(registro_);
    QString corpo =
        QStringLiteral("#!/bin/sh\n"
                       "# Stand-in for %1 in the tests.\n"
                       "log=%2\n"
                       "printf 'avviato\\t%s\\t%s\\t%s\\n' \"$$\" \"$(pwd)\" \"$*\" >> \"$log\"\n")
            .arg(QFileInfo(percorso).fileName(), traShellApici(registro_));
    switch (fine) {
    case Fine::Attende:
        // sh runs a trap only after the foreground command ends, but a signal interrupts wait:
        // sleeping in the background lets SIGTERM act at once.
        corpo +=
            QStringLiteral("trap 'printf \"terminato\\t%s\\n\" \"$$\" >> \"$log\"; exit 0' TERM\n"
                           "while :; do sleep 1 & wait $!; done\n");
        break;
    case Fine::IgnoraTerm:
        corpo += QStringLiteral("trap '' TERM\nwhile :; do sleep 1 & wait $!; done\n");
        break;
    case Fine::Esce:
        corpo += QStringLiteral("exit %1\n").arg(codiceUscita);
        break;
    }
    scriviScript(percorso_, corpo);
}

StandIn::~StandIn() {
    QList<qint64> pids;
    for (const Avvio& a : avvii()) {
        pids.append(a.pid);
    }
    uccidiCopie(percorso_, pids);
}

// The tab is part of the match, so only the whole event name fits. No log yet gives an empty list.
QStringList StandIn::righe(const QString& evento) const {
    QFile file(registro_);
    QStringList trovate;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QString& riga : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (riga.startsWith(evento + QLatin1Char('\t'))) {
                trovate.append(riga.mid(evento.size() + 1));
            }
        }
    }
    return trovate;
}

QList<StandIn::Avvio> StandIn::avvii() const {
    QList<Avvio> elenco;
    for (const QString& riga : righe(QStringLiteral("avviato"))) {
        const QStringList campi = riga.split(QLatin1Char('\t'));
        // value() gives an empty string for a missing field, so a cut line cannot cause a read out
        // of range.
        elenco.append({campi.value(0).toLongLong(), campi.value(1), campi.value(2)});
    }
    return elenco;
}

QList<qint64> StandIn::terminati() const {
    QList<qint64> elenco;
    for (const QString& riga : righe(QStringLiteral("terminato"))) {
        elenco.append(riga.toLongLong());
    }
    return elenco;
}

bool StandIn::attendiAvvii(int quanti, int millisecondi) const {
    return attendiFinche([&] { return avvii().size() >= quanti; }, millisecondi);
}

} // namespace orvella::test
