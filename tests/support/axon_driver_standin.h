#pragma once
// A stand-in for the AXON driver program (axonfpid.exe), a /bin/sh script
// under the driver's file name: once started (by the till, through the
// process layer), it looks for the command file every 20 ms and takes each
// document by moving the file away, into a folder of taken documents, in
// order. So the tests see every document the driver received, whole, and the
// till sees the file disappear as with the real driver.
//
// Whatever still runs of it is killed when the object goes.

#include <QByteArray>
#include <QList>
#include <QString>

namespace orvella::test {

class DriverAxonFinto {
public:
    // Writes the script at `percorsoProgramma`; it will take `fileComandi`.
    DriverAxonFinto(const QString& percorsoProgramma, const QString& fileComandi);
    ~DriverAxonFinto();
    DriverAxonFinto(const DriverAxonFinto&) = delete;
    DriverAxonFinto& operator=(const DriverAxonFinto&) = delete;

    QString percorso() const { return percorso_; }

    // The documents taken so far, in order, each as the file held it.
    QList<QByteArray> documenti() const;
    bool attendiDocumenti(int quanti, int millisecondi = 5000) const;

    // The ids of the copies that were started.
    QList<qint64> avvii() const;
    bool attendiAvvii(int quanti, int millisecondi = 5000) const;

private:
    QString percorso_;
    QString presi_;
    QString registro_;
};

} // namespace orvella::test
