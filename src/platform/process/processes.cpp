#include "platform/process/processes.h"

#include "platform/system/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orvella::process {
namespace {

bool fallisci(QString* errore, const QString& causa) {
    if (errore) {
        *errore = causa;
    }
    return false;
}

// A program that cannot start: the operator reads its file name, the log the
// whole path and the system's words.
bool nonAvviabile(QString* errore, const QString& programma, const QString& perche,
                  const QString& dettaglio = QString()) {
    system::registra(
        QStringLiteral("programma %1: %2%3")
            .arg(programma, perche,
                 dettaglio.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(dettaglio)));
    return fallisci(
        errore, QStringLiteral("il programma %1 %2").arg(QFileInfo(programma).fileName(), perche));
}

QByteArray leggiFile(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits until the process behind `pidfd` has ended; true when it has.
bool attendiFine(int pidfd, std::chrono::milliseconds attesa) {
    pollfd fine{pidfd, POLLIN, 0};
    int pronto;
    do {
        pronto = ::poll(&fine, 1, int(std::max<qint64>(0, attesa.count())));
    } while (pronto < 0 && errno == EINTR);
    return pronto > 0;
}

// The state letter of /proc/<pid>/stat ('R', 'S', 'Z' ...), 0 when gone.
// `nome` gets the comm field, which may hold blanks and brackets: the state
// follows the last ')'.
char stato(const QString& pid, QString* nome = nullptr) {
    const QByteArray riga = leggiFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype apre = riga.indexOf('(');
    const qsizetype chiude = riga.lastIndexOf(')');
    if (apre < 0 || chiude < apre || chiude + 2 >= riga.size()) {
        return 0;
    }
    if (nome) {
        *nome = QString::fromLocal8Bit(riga.mid(apre + 1, chiude - apre - 1));
    }
    return riga.at(chiude + 2);
}

} // namespace

QList<Processo> elenca() {
    QList<Processo> risultato;
    const QStringList voci =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& voce : voci) {
        bool numero = false;
        const qint64 pid = voce.toLongLong(&numero);
        if (!numero) {
            continue;
        }
        QString nome;
        const char s = stato(voce, &nome);
        if (s == 0 || s == 'Z') {
            continue; // gone meanwhile, or ended and not yet collected
        }
        const QByteArray riga = leggiFile(QStringLiteral("/proc/%1/cmdline").arg(voce));
        if (riga.isEmpty()) {
            continue; // a kernel thread
        }
        QString primo = QString::fromLocal8Bit(riga.left(riga.indexOf('\0')));
        primo = primo.mid(
            std::max(primo.lastIndexOf(QLatin1Char('/')), primo.lastIndexOf(QLatin1Char('\\'))) +
            1);
        risultato.append({pid, nome, primo});
    }
    return risultato;
}

bool nomeContiene(const Processo& processo, const QString& testo, Qt::CaseSensitivity maiuscole) {
    return processo.nome.contains(testo, maiuscole) || processo.comando.contains(testo, maiuscole);
}

QList<Processo> cerca(const QString& testo, Qt::CaseSensitivity maiuscole) {
    QList<Processo> trovati;
    for (const Processo& p : elenca()) {
        if (nomeContiene(p, testo, maiuscole)) {
            trovati.append(p);
        }
    }
    return trovati;
}

bool programmaSotto(const Processo& processo, const QString& cartella) {
    const QString radice = QFileInfo(cartella).canonicalFilePath();
    if (radice.isEmpty()) {
        return false;
    }
    const QString proc = QStringLiteral("/proc/%1/").arg(processo.pid);
    const QString lavoro = QFileInfo(proc + QStringLiteral("cwd")).symLinkTarget();
    QStringList programmi{QFileInfo(proc + QStringLiteral("exe")).symLinkTarget()};
    const QList<QByteArray> parole = leggiFile(proc + QStringLiteral("cmdline")).split('\0');
    for (int i = 0; i < std::min<qsizetype>(2, parole.size()); ++i) {
        if (!parole.at(i).isEmpty()) {
            programmi << QDir(lavoro).absoluteFilePath(QString::fromLocal8Bit(parole.at(i)));
        }
    }
    const QString dentro = radice.endsWith(QLatin1Char('/')) ? radice : radice + QLatin1Char('/');
    return std::any_of(programmi.cbegin(), programmi.cend(), [&](const QString& programma) {
        const QFileInfo file(programma);
        return file.isFile() && file.canonicalFilePath().startsWith(dentro);
    });
}

bool termina(qint64 pid, QString* errore, std::chrono::milliseconds attesa) {
    if (pid < 2) {
        return fallisci(errore, QStringLiteral("id di processo non valido: %1").arg(pid));
    }
    // A pidfd names this very process even if its id is reused meanwhile, and
    // becomes readable when it ends.
    const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (pidfd >= 0 && stato(QString::number(pid)) == 'Z') {
        ::close(pidfd); // it has ended already; only its parent has not collected it
        return fallisci(errore, QStringLiteral("il processo %1 non esiste").arg(pid));
    }
    if (pidfd < 0) {
        return fallisci(errore,
                        errno == ESRCH
                            ? QStringLiteral("il processo %1 non esiste").arg(pid)
                            : QStringLiteral("processo %1: %2").arg(pid).arg(std::strerror(errno)));
    }
    bool finito = false;
    QString causa;
    if (::syscall(SYS_pidfd_send_signal, pidfd, SIGTERM, nullptr, 0) != 0) {
        causa = QStringLiteral("impossibile terminare il processo %1: %2")
                    .arg(pid)
                    .arg(std::strerror(errno));
    } else if (attendiFine(pidfd, attesa)) {
        finito = true;
    } else if (::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0) == 0 &&
               attendiFine(pidfd, std::chrono::milliseconds(2000))) {
        finito = true;
    } else {
        causa = QStringLiteral("il processo %1 non è terminato").arg(pid);
    }
    ::close(pidfd);
    return finito || fallisci(errore, causa);
}

bool avviabile(const QString& programma, const QString& cartella, QString* errore) {
    const QFileInfo info(programma);
    if (!info.exists()) {
        return nonAvviabile(errore, programma, QStringLiteral("non esiste"));
    }
    if (info.isDir() || !info.isExecutable()) {
        return nonAvviabile(errore, programma, QStringLiteral("non è eseguibile"));
    }
    if (!cartella.isEmpty() && !QFileInfo(cartella).isDir()) {
        return nonAvviabile(errore, programma,
                            QStringLiteral("non si avvia: la cartella di lavoro non esiste"),
                            cartella);
    }
    return true;
}

bool avvia(const QString& programma, const QStringList& argomenti, const QString& cartella,
           QString* errore, qint64* pid) {
    if (!avviabile(programma, cartella, errore)) {
        return false;
    }
    QProcess processo;
    processo.setProgram(QFileInfo(programma).absoluteFilePath());
    processo.setArguments(argomenti);
    processo.setWorkingDirectory(cartella);
    processo.setStandardInputFile(QProcess::nullDevice());
    if (!processo.startDetached(pid)) {
        return nonAvviabile(errore, programma, QStringLiteral("non si avvia"),
                            processo.errorString());
    }
    return true;
}

} // namespace orvella::process
