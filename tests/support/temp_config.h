#pragma once
// A fresh, empty orvella.conf folder for the duration of a test: the settings
// functions (system::valoreConf, system::scriviConf) read and write there. The folder
// set before is restored at the end.

#include "platform/system/config.h"

#include <QTemporaryDir>

namespace orvella::test {

class TempConfig {
public:
    TempConfig() : prima_(system::cartellaConf()) {
        system::impostaCartellaConf(dir_.path() + "/");
    }
    ~TempConfig() { system::impostaCartellaConf(prima_); }
    TempConfig(const TempConfig&) = delete;
    TempConfig& operator=(const TempConfig&) = delete;

    QString cartella() const { return dir_.path(); }
    QString percorso(const QString& nome) const { return dir_.filePath(nome); }

private:
    QString prima_;
    QTemporaryDir dir_;
};

} // namespace orvella::test
