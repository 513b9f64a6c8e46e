#include "platform/system/config.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace orvella::system {
namespace {

QString& cartellaCorrente() {
    static QString valore;
    return valore;
}

} // namespace

void impostaCartellaConf(const QString& dirCassa) {
    cartellaCorrente() = dirCassa;
}

QString cartellaConf() {
    return cartellaCorrente();
}

QString percorsoConf() {
    return QDir(cartellaCorrente()).filePath(QStringLiteral("orvella.conf"));
}

QString valoreConf(const QString& chiave) {
    if (cartellaCorrente().isEmpty()) {
        return {};
    }
    QSettings file(percorsoConf(), QSettings::IniFormat);
    return file.value(chiave).toString();
}

QString dispositivoSeriale(int numero) {
    const QString scelto = valoreConf(QStringLiteral("serial/COM%1").arg(numero)).trimmed();
    if (!scelto.isEmpty()) {
        return scelto;
    }
    return QStringLiteral("/dev/ttyS%1").arg(numero - 1);
}

void scriviConf(const QString& chiave, const QString& nuovo) {
    {
        QSettings file(percorsoConf(), QSettings::IniFormat);
        file.setValue(chiave, nuovo);
        file.sync();
    }
    QFile::setPermissions(percorsoConf(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace orvella::system
