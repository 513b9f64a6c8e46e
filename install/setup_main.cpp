// orvella-setup: creates a till installation, or sets the supervisor's
// password in an existing one.
//
//   orvella-setup [--demo] <cartella>
//   orvella-setup --cambia-password <cartella>
//
// The first makes <cartella>/orvella/ with dati.mdb, orvella.conf and axon/,
// and puts the program files there: the till program orvella and the
// fiscal-closing program chiusura.exe, both built beside this tool; it never
// touches an existing database. The second gives operator 1 (the
// supervisor) of the existing <cartella>/orvella/dati.mdb a new password:
// its two hashes are written, nothing else changes. Either way the
// password is read from the terminal without echo (typed twice) when
// standard input is a terminal, else as one line of standard input, so that
// scripts can pipe it; it is never taken from the command line, where every
// user could read it in the process list.
//
// Exit status: 0 done, 1 not done (for example a database already exists, or
// there is none to change), 2 wrong command line or password refused.

#include "installazione.h"
#include "platform/system/private_files.h"
#include "shell/update_archive.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int esitoFallito = 1;
constexpr int esitoUsoErrato = 2;

const char* const uso = "Uso: orvella-setup [--demo] <cartella>\n"
                        "     orvella-setup --cambia-password <cartella>\n"
                        "Crea <cartella>/orvella/ con dati.mdb, orvella.conf, axon/ e i\n"
                        "programmi orvella e chiusura.exe.\n"
                        "La password del supervisore (1-20 cifre) si digita al terminale o\n"
                        "arriva come una riga sullo standard input.\n"
                        "  --demo             carica anche i dati dimostrativi\n"
                        "  --cambia-password  imposta una nuova password del supervisore\n"
                        "                     nell'installazione esistente (nient'altro cambia)\n";

// The terminal settings to restore when the program is interrupted while
// echo is off.
termios terminaleOriginale;
volatile std::sig_atomic_t ecoSpenta = 0;

void interrotto(int segnale) {
    if (ecoSpenta) {
        tcsetattr(STDIN_FILENO, TCSANOW, &terminaleOriginale);
    }
    std::signal(segnale, SIG_DFL);
    std::raise(segnale);
}

// Echo off for the lifetime of the object.
class SenzaEco {
public:
    SenzaEco() {
        if (tcgetattr(STDIN_FILENO, &terminaleOriginale) != 0) {
            return;
        }
        termios senza = terminaleOriginale;
        senza.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        std::signal(SIGINT, interrotto);
        std::signal(SIGTERM, interrotto);
        ecoSpenta = tcsetattr(STDIN_FILENO, TCSAFLUSH, &senza) == 0;
    }
    ~SenzaEco() {
        if (ecoSpenta) {
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminaleOriginale);
            ecoSpenta = 0;
        }
    }
    SenzaEco(const SenzaEco&) = delete;
    SenzaEco& operator=(const SenzaEco&) = delete;
};

// One line of standard input without its line end; false at end of input
// before any character.
bool leggiRiga(QString& riga) {
    std::string testo;
    if (!std::getline(std::cin, testo) && testo.empty()) {
        return false;
    }
    if (!testo.empty() && testo.back() == '\r') {
        testo.pop_back();
    }
    riga = QString::fromLocal8Bit(testo.data(), static_cast<qsizetype>(testo.size()));
    return true;
}

QString chiediAlTerminale(const char* domanda) {
    std::fputs(domanda, stderr);
    std::fflush(stderr);
    QString riga;
    {
        SenzaEco senzaEco;
        leggiRiga(riga);
    }
    std::fputs("\n", stderr);
    return riga;
}

// The supervisor's password, or an error text in `errore`; `domanda` asks
// for it at the terminal.
QString leggiPassword(const char* domanda, QString& errore) {
    if (!isatty(STDIN_FILENO)) {
        QString riga;
        if (!leggiRiga(riga)) {
            errore = QStringLiteral("Nessuna password sullo standard input.");
        }
        return riga;
    }
    const QString prima = chiediAlTerminale(domanda);
    if (const QString motivo = orvella::installazione::controllaPassword(prima);
        !motivo.isEmpty()) {
        errore = motivo;
        return {};
    }
    if (chiediAlTerminale("Ripeti la password: ") != prima) {
        errore = QStringLiteral("Le due password non coincidono.");
        return {};
    }
    return prima;
}

void scriviErrore(const QString& testo) {
    std::fprintf(stderr, "orvella-setup: %s\n", testo.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv) {
    orvella::system::fileNuoviPrivati();
    QCoreApplication app(argc, argv);
    bool demo = false;
    bool cambiaPassword = false;
    QStringList cartelle;
    for (const QString& argomento : QCoreApplication::arguments().mid(1)) {
        if (argomento == QLatin1String("--demo")) {
            demo = true;
        } else if (argomento == QLatin1String("--cambia-password")) {
            cambiaPassword = true;
        } else if (argomento == QLatin1String("-h") || argomento == QLatin1String("--help")) {
            std::fputs(uso, stdout);
            return 0;
        } else if (argomento.startsWith(QLatin1Char('-'))) {
            scriviErrore(QStringLiteral("opzione sconosciuta: %1").arg(argomento));
            std::fputs(uso, stderr);
            return esitoUsoErrato;
        } else {
            cartelle << argomento;
        }
    }
    if (cartelle.size() != 1 || (cambiaPassword && demo)) {
        std::fputs(uso, stderr);
        return esitoUsoErrato;
    }

    QString errore;
    const QString password =
        leggiPassword(cambiaPassword ? "Nuova password del supervisore (1-20 cifre): "
                                     : "Password del supervisore (1-20 cifre): ",
                      errore);
    if (errore.isEmpty()) {
        errore = orvella::installazione::controllaPassword(password);
    }
    if (!errore.isEmpty()) {
        scriviErrore(errore);
        return esitoUsoErrato;
    }

    if (cambiaPassword) {
        const auto esito =
            orvella::installazione::impostaPasswordSupervisore(cartelle.first(), password);
        if (!esito.riuscito()) {
            scriviErrore(esito.errore);
            return esitoFallito;
        }
        std::printf("Password del supervisore cambiata in %sdati.mdb\n",
                    orvella::installazione::dirCassa(cartelle.first()).toLocal8Bit().constData());
        return 0;
    }

    auto esito = orvella::installazione::creaInstallazione(cartelle.first(), password, demo);
    if (esito.riuscito()) {
        QStringList programmi;
        for (const QString& nome : orvella::shell::programmiRichiesti) {
            programmi << QDir(QCoreApplication::applicationDirPath()).filePath(nome);
        }
        esito = orvella::installazione::installaProgrammi(
            programmi, orvella::installazione::dirCassa(cartelle.first()));
    }
    if (!esito.riuscito()) {
        scriviErrore(esito.errore);
        return esitoFallito;
    }
    std::printf("Installazione creata in %s%s\n",
                orvella::installazione::dirCassa(cartelle.first()).toLocal8Bit().constData(),
                demo ? " (con i dati dimostrativi)" : "");
    return 0;
}
