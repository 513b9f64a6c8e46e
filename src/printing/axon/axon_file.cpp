#include "printing/axon/axon_file.h"

#include "platform/system/log.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace orvella::printing::axon {
namespace {

// A descriptor that closes itself.
struct Descrittore {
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
        const QByteArray cartella = QFile::encodeName(QFileInfo(percorso).absolutePath());
        ::inotify_add_watch(notifiche.fd, cartella.constData(),
                            IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF);
    }
    while (QFileInfo::exists(percorso)) {
        const qint64 resta = scadenza.remainingTime();
        if (resta == 0) {
            return false;
        }
        pollfd attesa{notifiche.fd, POLLIN, 0};
        ::poll(&attesa, notifiche.fd >= 0 ? 1 : 0, int(std::min<qint64>(resta, 100)));
        char eventi[4096];
        while (notifiche.fd >= 0 && ::read(notifiche.fd, eventi, sizeof eventi) > 0) {
        }
    }
    return true;
}

// The pending file holds a customer-display update and nothing else: each of
// its lines is a display record (recordDisplayAXON). A file that cannot be
// read counts as a document.
bool soloDisplay(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QList<QByteArray> righe = file.readAll().split('\n');
    bool qualcuna = false;
    for (const QByteArray& riga : righe) {
        const QByteArray r = riga.endsWith('\r') ? riga.chopped(1) : riga;
        if (r.isEmpty()) {
            continue;
        }
        if (!r.startsWith("7/0/")) {
            return false;
        }
        qualcuna = true;
    }
    return qualcuna;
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
    if (!QDir().mkpath(nome) ||
        !QFile::setPermissions(nome, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner)) {
        if (errore) {
            *errore = QStringLiteral("impossibile creare la cartella %1").arg(nome);
        }
        return false;
    }
    return true;
}

Esito scriviDocumento(const QString& percorso, const QList<Record>& records, Genere genere) {
    if (records.isEmpty()) {
        return Esito::inviato();
    }
    if (QFileInfo::exists(percorso) && !soloDisplay(percorso)) {
        if (genere == Genere::Display) {
            return Esito::fallito(Causa::ComandoNonPreso,
                                  QStringLiteral("display non aggiornato: il driver AXON non ha "
                                                 "ancora preso il documento precedente"));
        }
        if (!attendiRimozione(percorso, attesaPresaMs)) {
            return Esito::fallito(
                Causa::ComandoNonPreso,
                QStringLiteral("il driver AXON non ha preso il documento precedente entro %1 "
                               "secondi (%2): il nuovo documento non è stato scritto")
                    .arg(attesaPresaMs / 1000)
                    .arg(percorso));
        }
    }
    QByteArray contenuto;
    for (const Record& r : records) {
        contenuto += r.byte();
        contenuto += "\r\n";
    }
    QSaveFile file(percorso);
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

} // namespace orvella::printing::axon
