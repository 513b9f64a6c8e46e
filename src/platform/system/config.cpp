#include "platform/system/config.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace orvella::config {
namespace {

QString& cartellaCorrente() {
    static QString valore;
    return valore;
}

} // namespace

void impostaCartella(const QString& dirCassa) { cartellaCorrente() = dirCassa; }

QString cartella() { return cartellaCorrente(); }

QString percorsoFile() { return QDir(cartellaCorrente()).filePath(QStringLiteral("orvella.conf")); }

QString valore(const QString& chiave) {
    if (cartellaCorrente().isEmpty()) {
        return {};
    }
    QSettings file(percorsoFile(), QSettings::IniFormat);
    return file.value(chiave).toString();
}

QString dispositivoSeriale(int numero) {
    const QString scelto = valore(QStringLiteral("serial/COM%1").arg(numero)).trimmed();
    if (!scelto.isEmpty()) {
        return scelto;
    }
    return QStringLiteral("/dev/ttyS%1").arg(numero - 1);
}

void scrivi(const QString& chiave, const QString& nuovo) {
    {
        QSettings file(percorsoFile(), QSettings::IniFormat);
        file.setValue(chiave, nuovo);
        file.sync();
    }
    QFile::setPermissions(percorsoFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace orvella::config
