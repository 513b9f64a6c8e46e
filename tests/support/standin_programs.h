#pragma once
// Stand-ins for the outside programs (axonfpid.exe, velastro.exe and any other
// the tests need): small /bin/sh scripts under the Windows file names, written
// where the program will look for them. Running under its file name, a script
// is listed by that name among the running programs, as the real one would be.
//
// A stand-in records each start in a log beside it (process id, working
// folder, arguments), then either waits until it is ended (recording the
// end, or ignoring SIGTERM when asked) or exits at once with a given code.
// Whatever is still running of it is killed when the object goes.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvella::test {

// Where the program starts the AXON driver from, below the folder it was
// started in: "C:\programmi\axon\axonfpid.exe".
QString percorsoAxonfpid(const QString& radice);
// A place for the server-update agent, which the program only ends:
// <radice>/programmi/velastro/velastro.exe.
QString percorsoVelastro(const QString& radice);

// What the stand-ins share: a text quoted for /bin/sh, the script written as
// an executable file of its owner, and the end of the copies of a script that
// still run under its name (an id taken by another program is left alone).
QString traShellApici(QString testo);
void scriviScript(const QString& percorso, const QString& corpo);
void uccidiCopie(const QString& percorso, const QList<qint64>& pids);

class StandIn {
public:
    enum class Fine {
        Attende,    // waits until ended; records the end on SIGTERM
        IgnoraTerm, // waits and ignores SIGTERM (only SIGKILL ends it)
        Esce,       // exits at once with `codiceUscita`
    };

    explicit StandIn(const QString& percorso, Fine fine = Fine::Attende, int codiceUscita = 0);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    QString percorso() const { return percorso_; }

    struct Avvio {
        qint64 pid = 0;
        QString cartella;
        QString argomenti;
    };
    QList<Avvio> avvii() const;
    QList<qint64> terminati() const; // ids that recorded their end on SIGTERM

    // Waits until the stand-in has been started `quanti` times.
    bool attendiAvvii(int quanti, int millisecondi = 5000) const;

private:
    QStringList righe(const QString& evento) const;

    QString percorso_;
    QString registro_;
};

} // namespace orvella::test
