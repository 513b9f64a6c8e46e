#pragma once
// The software update's transfer and check, the work behind aggSW's CONFERMA:
//
//   1. connect to the update server with the account of orvella.conf;
//   2. change to the update folder;
//   3. download orvella.zip into the installation folder, then its
//      signature orvella.zip.sig beside it;
//   4. accept the archive only when the signature is the maker's (the key
//      aggiornamento/chiave_pubblica) and the archive is a plain set of
//      program files (shell/update_archive.h); both are checked on the bytes
//      read once, and the fingerprint handed to the script is theirs, so the
//      script unpacks nothing else.
// A failure stops at its step, the one whose text the screen shows; a
// download that fails the check leaves neither the archive nor the signature
// on disk. The connection is closed at the end of each try.
//
// The settings never leave this code: no text, log or error of the update
// carries the server, the account, the password, the folder or the key.

#include "shell/update_archive.h"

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
    std::chrono::milliseconds connessione{15000};    // to connect, and each answer
    std::chrono::milliseconds trasferimento{600000}; // each whole transfer
};

struct EsitoAggiornamento {
    bool riuscito = false;
    FaseAggiornamento fase = FaseAggiornamento::Connessione; // where it stopped
    QByteArray impronta; // SHA-256 (hex) of the accepted archive
};

// The names of the archive and of its signature, in the update folder and in
// the installation folder alike.
inline const QString nomeArchivio = QStringLiteral("orvella.zip");
inline const QString nomeFirma = QStringLiteral("orvella.zip.sig");

// Steps 1 to 4, waiting for each; `avanzamento` is told each step as it
// begins. Runs on any thread.
EsitoAggiornamento scaricaAggiornamento(const ImpostazioniAggiornamento& impostazioni,
                                        const QString& dirCassa,
                                        const std::function<void(FaseAggiornamento)>& avanzamento,
                                        const TempiAggiornamento& tempi = {},
                                        const LimitiArchivio& limiti = {});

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
