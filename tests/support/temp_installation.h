#pragma once
// A fresh till installation in a temporary folder, for tests: the folder
// holds orvella/ with dati.mdb, orvella.conf and axon/, as orvella-setup
// makes them. While the object lives the settings reader points at its
// orvella/ folder; the destructor points it back and removes the folder.
//
// Hashing a password is slow on purpose, so the database of the first
// installation of each kind (demo or not, password, today's date of the
// clock) in a test program is kept and copied for the next ones.

#include <QString>
#include <QTemporaryDir>

namespace orvella::test {

class InstallazioneTemporanea {
public:
    explicit InstallazioneTemporanea(bool demo = false,
                                     const QString& passwordSupervisore = QStringLiteral("1234"));
    ~InstallazioneTemporanea();
    InstallazioneTemporanea(const InstallazioneTemporanea&) = delete;
    InstallazioneTemporanea& operator=(const InstallazioneTemporanea&) = delete;

    // False when the installation could not be made; `errore` says why.
    bool valida() const { return errore_.isEmpty(); }
    const QString& errore() const { return errore_; }

    // The folder the till starts in (PercorsiCassa.unita).
    QString cartella() const;
    // <cartella>/orvella/ (PercorsiCassa.dirCassa), ending in '/'.
    QString dirCassa() const;
    // dirCassa + "dati.mdb" (PercorsiCassa.dbDati).
    QString percorsoDatabase() const;
    // dirCassa + "orvella.conf".
    QString percorsoConfigurazione() const;

private:
    QTemporaryDir cartella_;
    QString errore_;
    QString cartellaPrecedente_;
};

} // namespace orvella::test
