#pragma once
// Runs an outside program and reports how it ended, without freezing the
// screen: `avvia` returns at once and `terminato` comes later, through the
// event loop. The home screen's CHIUSURA FISCALE reports its outcome from it.
//
// The program gets no input (stdin is /dev/null); what it writes goes to this
// program's own output. Should this object go while the program still runs,
// the program is not stopped: it is left to finish, unobserved.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace orvella::process {

class Esecuzione : public QObject {
    Q_OBJECT
public:
    explicit Esecuzione(QObject* parent = nullptr);
    ~Esecuzione() override;

    // Starts the program, optionally in a working folder. False, with the
    // cause in `errore`, when it is missing, not executable, already running
    // here, or cannot be started; then no `terminato` follows.
    bool avvia(const QString& programma, const QStringList& argomenti = {},
               const QString& cartella = {});
    bool inCorso() const;
    QString errore() const { return errore_; }

signals:
    // The program has ended: `riuscito` when it exited normally with code 0;
    // `codice` is its exit code (-1 when a signal ended it); `descrizione` says
    // how it ended, in words for the operator.
    void terminato(bool riuscito, int codice, const QString& descrizione);

private:
    void fine(int codice, QProcess::ExitStatus stato);

    QProcess* processo_ = nullptr; // owned through Qt's parent, see the destructor
    QString nome_;
    QString errore_;
};

} // namespace orvella::process
