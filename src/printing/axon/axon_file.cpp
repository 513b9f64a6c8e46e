/*
 * Hands printer documents to the driver through one command file, whose presence means that it has
 * not been taken yet. Writing first looks at what is pending, waits or gives up, and only then
 * replaces the file in one step. Callers can also inspect the pending file or wait for it, using
 * the same record reader and the same wait. No state is kept between calls: each one looks at the
 * disk afresh.
 */
#include "printing/axon/axon_file.h"

#include "platform/system/log.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace orvella::printing::axon {
namespace {

// A descriptor that closes itself.
struct Descrittore {
    // -1 stands for no descriptor, which is also what inotify_init1 returns on failure; the
    // destructor then closes nothing.
    int fd = -1;
    ~Descrittore() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// Waits until `percorso` is gone, at most `millisecondi`; true when it is.
// The folder is watched, so the wait ends as soon as the driver removes the
// file; it is also looked at every 100 ms in case the watch misses it.
bool attendiRimozione(const QString& percorso, int millisecondi) {
    const QDeadlineTimer scadenza(millisecondi);
    Descrittore notifiche{::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)};
    if (notifiche.fd >= 0) {
        // The watch is set before the loop first looks at the file, so a removal just after that
        // look still leaves an event to wake poll.
        const QByteArray cartella = QFile::encodeName(QFileInfo(percorso).absolutePath());
        ::inotify_add_watch(notifiche.fd, cartella.constData(),
                            IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF);
    }
    // The file's absence decides, not the events: they only cut a pause short and may concern
    // other files of the folder.
    while (QFileInfo::exists(percorso)) {
        const qint64 resta = scadenza.remainingTime();
        if (resta == 0) {
            return false;
        }
        // With 250 ms left poll waits at most 100, with 40 left at most 40. Without inotify it
        // gets no descriptor and is a plain pause.
        pollfd attesa{notifiche.fd, POLLIN, 0};
        ::poll(&attesa, notifiche.fd >= 0 ? 1 : 0, int(std::min<qint64>(resta, 100)));
        char eventi[4096];
        // Old events must be drained, or the next poll would return at once. The descriptor is
        // non-blocking, so the read fails and ends the loop when the queue is empty.
        while (notifiche.fd >= 0 && ::read(notifiche.fd, eventi, sizeof eventi) > 0) {
        }
    }
    return true;
}

// The records of the file at `percorso`, each without its line end; none
// when it cannot be read.
std::optional<QList<QByteArray>> leggiRecord(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QList<QByteArray> records;
    for (const QByteArray& riga : file.readAll().split('\n')) {
        // "W/\r\n" splits into "W/\r" and an empty piece: the first loses its CR, the second is
        // dropped below.
        const QByteArray r = riga.endsWith('\r') ? riga.chopped(1) : riga;
        if (!r.isEmpty()) {
            records.append(r);
        }
    }
    return records;
}

// The pending file holds a customer-display update and nothing else: each of
// its lines is a display record (recordDisplayAXON). A file that cannot be
// read counts as a document.
bool soloDisplay(const QString& percorso) {
    const auto records = leggiRecord(percorso);
    // The test for an empty list is needed because all_of is true of no records; an empty file
    // therefore counts as a document.
    return records && !records->isEmpty() &&
           std::all_of(records->begin(), records->end(),
                       [](const QByteArray& r) { return r.startsWith("7/0/"); });
}

} // namespace

QString percorsoFile(const QString& dirCassa) {
    return dirCassa + QStringLiteral("axon/scontrino.tx");
}

bool preparaCartella(const QString& file, QString* errore) {
    const QString nome = QFileInfo(file).absolutePath() + u'/';
    if (QFileInfo(nome).isDir()) {
        return true;
    }
    // mkpath creates missing parents too, but the mode is set on the last folder only.
    if (!QDir().mkpath(nome) ||
        !QFile::setPermissions(nome, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner)) {
        system::registra(QStringLiteral("cartella del file dei comandi %1 non creata").arg(nome));
        if (errore) {
            *errore = QStringLiteral("impossibile creare la cartella del file dei comandi");
        }
        return false;
    }
    return true;
}

Esito scriviDocumento(const QString& percorso, const QList<Record>& records, Genere genere) {
    // Nothing to print is a success, and whatever is pending stays untouched.
    if (records.isEmpty()) {
        return Esito::inviato();
    }
    // Existence is asked first because soloDisplay is also false for a missing file, which would
    // otherwise be waited for as a document.
    if (QFileInfo::exists(percorso) && !soloDisplay(percorso)) {
        if (genere == Genere::Display) {
            return Esito::fallito(Causa::ComandoNonPreso,
                                  QStringLiteral("display non aggiornato: il driver AXON non ha "
                                                 "ancora preso il documento precedente"));
        }
        if (!attendiRimozione(percorso, attesaPresaMs)) {
            system::registra(QStringLiteral("file dei comandi %1 non preso dal driver entro %2 ms")
                                 .arg(percorso)
                                 .arg(attesaPresaMs));
            return Esito::fallito(
                Causa::ComandoNonPreso,
                QStringLiteral("il driver AXON non ha preso il documento precedente entro %1 "
                               "secondi: il nuovo documento non è stato scritto")
                    .arg(attesaPresaMs / 1000));
        }
    }
    // Records "W/" and "5/1/2////" become "W/\r\n5/1/2////\r\n".
    QByteArray contenuto;
    for (const Record& r : records) {
        contenuto += r.byte();
        contenuto += "\r\n";
    }
    QSaveFile file(percorso);
    // The first step that fails skips the rest, so without a commit the command file keeps its
    // former state.
    if (!file.open(QIODevice::WriteOnly) || file.write(contenuto) != contenuto.size() ||
        !file.commit()) {
        system::registra(QStringLiteral("file dei comandi %1 non scritto: %2")
                             .arg(percorso, file.errorString()));
        return Esito::fallito(Causa::FileNonScritto,
                              QStringLiteral("il file dei comandi della stampante non si può "
                                             "scrivere"));
    }
    return Esito::inviato();
}

std::optional<InAttesa> documentoInAttesa(const QString& percorso) {
    if (!QFileInfo::exists(percorso) || soloDisplay(percorso)) {
        return std::nullopt;
    }
    InAttesa attesa;
    const auto records = leggiRecord(percorso);
    if (!records) {
        // Unreadable: it may hold anything, so it is kept.
        attesa.daConservare = true;
        return attesa;
    }
    // The number is looked for only when "W/" comes first, while daConservare is set by a "W/" or
    // "6/" record at any position.
    const bool scontrino = !records->isEmpty() && records->first() == "W/";
    for (const QByteArray& r : *records) {
        if (r == "W/" || r.startsWith("6/")) {
            attesa.daConservare = true;
        }
        // The receipt's record "j/OPERATORE: .../CASSA NUM. n/RIFERIMENTO NUM. <number>///////0".
        if (scontrino && r.startsWith("j/")) {
            for (const QByteArray& campo : r.split('/')) {
                if (campo.startsWith("RIFERIMENTO NUM. ")) {
                    bool ok = false;
                    // Skips the 17 characters of the label with its last blank: "RIFERIMENTO NUM.
                    // 57" gives 57. Text that is no integer leaves scontrino unset.
                    const int numero = campo.mid(17).toInt(&ok);
                    if (ok) {
                        attesa.scontrino = numero;
                    }
                }
            }
        }
    }
    return attesa;
}

// Only a file with something other than display records is waited for; with 0 ms the call just
// looks again and returns.
bool attendiPresa(const QString& percorso, int millisecondi) {
    return !QFileInfo::exists(percorso) || soloDisplay(percorso) ||
           attendiRimozione(percorso, millisecondi);
}

} // namespace orvella::printing::axon
