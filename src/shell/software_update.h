#pragma once
// The software update's transfer and check, the work behind aggSW's CONFERMA:
//
//   1. connect to the update server with the account of orvella.conf, over
//      TLS only, the server's certificate checked (platform/ftp/ftp_client.h);
//   2. change to the update folder;
//   3. with room on disk for the largest update, download the release
//      statement orvella.zip.rilascio (shell/update_signature.h) into the
//      installation folder and accept it only when it is the maker's (the key
//      aggiornamento/chiave_pubblica), for the till program, of a version
//      newer than the one running;
//   4. download orvella.zip beside it, at most the archive bound, and accept
//      it only when its SHA-256 is the statement's and it is a plain set of
//      program files (shell/update_archive.h); both are checked on the bytes
//      read once, and the fingerprint handed to the script is theirs, so the
//      script unpacks nothing else.
// The whole try is held to one time limit, so that the till is not kept from
// its sales by a server that trickles. A failure stops at its step, the one
// whose text the screen shows, with the precise reason for the log; a
// download that fails the check leaves neither the archive nor the statement
// on disk. The connection is closed at the end of each try.
//
// The settings never leave this code: no text, log or error of the update
// carries the server, the account, the password, the folder or the key.

#include "shell/update_archive.h"
#include "shell/version.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <thread>

namespace orvella::shell {

// [aggiornamento] of orvella.conf.
struct ImpostazioniAggiornamento {
    QString server;   // host, or host:port
    QString utente;   // FTP account
    QString password; // its password (a secret)
    QString cartella; // the folder on the server that holds the archive
    QString chiavePubblica;
    QString certificati; // the PEM file of the server's certificate authority; empty: the system's

    // The four settings of the connection are all there.
    bool complete() const;
};

ImpostazioniAggiornamento leggiImpostazioni();

enum class FaseAggiornamento { Connessione, Cartella, Download };

// The progress text of a step, and the text of its failure.
QString testoFase(FaseAggiornamento fase);
QString testoFallimento(FaseAggiornamento fase);

struct TempiAggiornamento {
    std::chrono::milliseconds connessione{15000}; // to connect, and each answer
    std::chrono::milliseconds totale{180000};     // the whole try
};

struct EsitoAggiornamento {
    bool riuscito = false;
    FaseAggiornamento fase = FaseAggiornamento::Connessione; // where it stopped
    QString motivo;      // why it stopped, for the log (names no setting)
    QByteArray impronta; // SHA-256 (hex) of the accepted archive
    QString versione;    // the accepted release's version
};

// The names of the archive and of its statement, in the update folder and in
// the installation folder alike.
inline const QString nomeArchivio = QStringLiteral("orvella.zip");
inline const QString nomeRilascio = QStringLiteral("orvella.zip.rilascio");

// The free space the installation folder must have before a download: the
// archive at its bound, the script's copy of it, the set it unpacks, and a
// reserve for the database.
qint64 spazioNecessario(const LimitiArchivio& limiti);

// Steps 1 to 4, waiting for each; `avanzamento` is told each step as it
// begins. `versioneInUso` is the version a release must be newer than.
// Runs on any thread.
EsitoAggiornamento scaricaAggiornamento(const ImpostazioniAggiornamento& impostazioni,
                                        const QString& dirCassa,
                                        const std::function<void(FaseAggiornamento)>& avanzamento,
                                        const TempiAggiornamento& tempi = {},
                                        const LimitiArchivio& limiti = {},
                                        const QString& versioneInUso = versioneProgramma());

// The same on a thread of its own, so that the screen goes on: `fase` and
// `terminato` arrive through the event loop of the thread that made this
// object. One try at a time; the object waits for its try when it goes.
class Scaricamento : public QObject {
    Q_OBJECT
public:
    explicit Scaricamento(QObject* parent = nullptr);
    ~Scaricamento() override;

    // False when a try is already running.
    bool avvia(const ImpostazioniAggiornamento& impostazioni, const QString& dirCassa,
               const TempiAggiornamento& tempi = {});
    bool inCorso() const { return lavoro_.joinable(); }

signals:
    void fase(orvella::shell::FaseAggiornamento fase);
    void terminato(const orvella::shell::EsitoAggiornamento& esito);

private:
    std::thread lavoro_;
};

} // namespace orvella::shell
