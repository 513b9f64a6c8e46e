/*
 * Turns a message into one dated line and writes it first to standard error, then to a file of
 * bounded size when the installation folder exists. registra drives the steps: the secrets are
 * masked before any output, and the file is rotated just before the append.
 */
#include "platform/system/log.h"

#include "platform/system/clock.h"
#include "platform/system/config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace orvella::system {
namespace {

// The values of orvella.conf that must never be written out.
const char* const chiaviSegrete[] = {"aggiornamento/password", "aggiornamento/chiave_pubblica"};

QString senzaSegreti(QString testo) {
    for (const char* chiave : chiaviSegrete) {
        const QString segreto = valoreConf(QString::fromLatin1(chiave));
        // An unset secret is skipped, since replacing an empty string would put asterisks between
        // the characters.
        if (!segreto.isEmpty())
            testo.replace(segreto, QStringLiteral("***"));
    }
    return testo;
}

// Makes room for `byte` more bytes: a file that would grow past its bound is
// set aside as orvella.log.1.
void ruota(const QString& percorso, qint64 byte) {
    const QFileInfo file(percorso);
    // A line that fills the file exactly still fits: 1048000 bytes plus 576 make 1048576, which is
    // not past the limit.
    if (!file.exists() || file.size() + byte <= dimensioneMassimaRegistro)
        return;
    const QString vecchio = percorso + QStringLiteral(".1");
    // QFile::rename does not overwrite, so the older copy has to go first.
    QFile::remove(vecchio);
    QFile::rename(percorso, vecchio);
}

} // namespace

QString percorsoRegistro() {
    const QString cartella = cartellaConf();
    return cartella.isEmpty() ? QString() : QDir(cartella).filePath(QStringLiteral("orvella.log"));
}

void registra(const QString& testo) {
    // Masking comes before simplified, which could alter blanks inside a secret and hide it from
    // the search. The line end is added last because simplified would strip it.
    const QByteArray riga =
        (adesso().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + senzaSegreti(testo))
            .simplified()
            .toUtf8() +
        '\n';
    std::fprintf(stderr, "orvella: %s", riga.constData());
    std::fflush(stderr);
    const QString percorso = percorsoRegistro();
    if (percorso.isEmpty() || !QFileInfo(QFileInfo(percorso).path()).isDir())
        return;
    ruota(percorso, riga.size());
    QFile file(percorso);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.write(riga);
}

} // namespace orvella::system
