/*
 * Builds a till folder by copying a cached template database instead of creating a new one each
 * time. The constructor gets the template from modello, copies its dati.mdb, has completaCartella
 * finish the folder and then points the settings reader at it. A step that fails leaves its cause
 * in errore_; the destructor puts back the settings folder noted at the start, whichever step was
 * reached.
 */
#include "support/temp_installation.h"

#include "installazione.h"
#include "platform/system/clock.h"
#include "platform/system/config.h"

#include <QDir>
#include <QFile>
#include <map>
#include <memory>
#include <tuple>

namespace orvella::test {
namespace {

struct Modello {
    std::unique_ptr<QTemporaryDir> cartella;
    QString errore;
};

// The database to copy for an installation of this kind, made the first time.
const Modello& modello(bool demo, const QString& password) {
    static std::map<std::tuple<bool, QString, QDate>, Modello> fatti;
    // The date is part of the key: password "1234" used on two different clock dates gives two
    // templates.
    const auto chiave = std::make_tuple(demo, password, system::oggi());
    auto trovato = fatti.find(chiave);
    if (trovato == fatti.end()) {
        Modello nuovo{std::make_unique<QTemporaryDir>(), {}};
        if (!nuovo.cartella->isValid()) {
            nuovo.errore = QStringLiteral("cartella temporanea non creata");
        } else {
            nuovo.errore =
                installazione::creaInstallazione(nuovo.cartella->path(), password, demo).errore;
        }
        // A failed creation is stored as well, so the same key returns the same error without a
        // second try.
        trovato = fatti.emplace(chiave, std::move(nuovo)).first;
    }
    // Map entries do not move when others are added, so the reference stays valid.
    return trovato->second;
}

} // namespace

InstallazioneTemporanea::InstallazioneTemporanea(bool demo, const QString& passwordSupervisore)
    : cartellaPrecedente_(system::cartellaConf()) {
    if (!cartella_.isValid()) {
        errore_ = QStringLiteral("cartella temporanea non creata");
        return;
    }
    const Modello& origine = modello(demo, passwordSupervisore);
    if (!origine.errore.isEmpty()) {
        errore_ = origine.errore;
        return;
    }
    // QFile::copy creates no folders, so the target must exist before the copy.
    if (!QDir().mkpath(dirCassa())) {
        errore_ = QStringLiteral("impossibile creare %1").arg(dirCassa());
        return;
    }
    const QString database =
        installazione::dirCassa(origine.cartella->path()) + QStringLiteral("dati.mdb");
    if (!QFile::copy(database, percorsoDatabase())) {
        errore_ = QStringLiteral("impossibile copiare %1").arg(database);
        return;
    }
    errore_ = installazione::completaCartella(dirCassa(), demo).errore;
    system::impostaCartellaConf(dirCassa());
}

InstallazioneTemporanea::~InstallazioneTemporanea() {
    system::impostaCartellaConf(cartellaPrecedente_);
}

QString InstallazioneTemporanea::cartella() const {
    return cartella_.path();
}

QString InstallazioneTemporanea::dirCassa() const {
    return installazione::dirCassa(cartella());
}

QString InstallazioneTemporanea::percorsoDatabase() const {
    return dirCassa() + QStringLiteral("dati.mdb");
}

QString InstallazioneTemporanea::percorsoConfigurazione() const {
    return dirCassa() + QStringLiteral("orvella.conf");
}

} // namespace orvella::test
