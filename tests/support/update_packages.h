#pragma once
// What the software update's tests share: the maker's key pair, program sets
// of stand-in programs, signed archives of them, and the update folder of a
// real FTP server on loopback.
//
// A stand-in till program of version V, run, appends "V <working folder>" to
// avvii.log in the folder it runs in, then stays up (a minute at most) as the
// real till does; given any argument
// it only records its start and ends. A broken one ("guasto") records
// "V guasto <working folder>" and ends at once with status 1, as a till that
// cannot start. Its chiusura.exe only ends. Both files of a set carry V, so
// that a set can be told by its content.

#include "support/ftp_server.h"
#include "support/zip_writer.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace orvella::test {

// A version newer than the one this build runs, and one older.
QString versioneSuccessiva();
QString versionePrecedente();

// A maker's key pair, made with the maker's own functions.
class ChiaviProduttore {
public:
    ChiaviProduttore();
    QString pubblica() const { return pubblica_; }
    QString fileChiave() const { return dir_.filePath("chiave"); }
    // The release statement (orvella.zip.rilascio) of the archive `dati` as
    // version `versione` of the till program, as orvella-firma writes it.
    QByteArray rilascio(const QByteArray& dati,
                        const QString& versione = versioneSuccessiva()) const;
    // A statement of the signed lines `righe`, whatever they say.
    QByteArray firmaRighe(const QByteArray& righe) const;
    // The detached signature of `dati` (orvella.zip.sig of older tills).
    QByteArray firma(const QByteArray& dati) const;

private:
    QTemporaryDir dir_;
    QString pubblica_;
};

// The two program files of version `versione`, as archive entries.
QList<VoceZip> insiemeProgrammi(const QByteArray& versione, bool guasto = false);
// Their content, as the installation holds them.
QByteArray testoTill(const QByteArray& versione, bool guasto = false);
QByteArray testoChiusura(const QByteArray& versione);
// Ends the stand-in tills that were started in `cartella` and still run,
// and any process still at work in that folder or below.
void fermaTill(const QString& cartella);

// An update folder "download" with an archive and its release statement on a
// real FTP server; what the folder holds is changed between tests at will.
class ServerAggiornamenti {
public:
    static inline const QString utente = QStringLiteral("cassa-utente-7Qx");
    static inline const QString password = QStringLiteral("Pw-segreta;91\"z");
    static inline const QString cartella = QStringLiteral("download");

    explicit ServerAggiornamenti(int limiteLettura = 0);
    explicit ServerAggiornamenti(const OpzioniFtp& opzioni);
    bool pronto() const { return server_->pronto(); }
    QString errore() const { return server_->errore(); }
    QString host() const { return server_->host(); }
    QString certificati() const { return server_->certificati(); }
    QStringList comandi() const { return server_->comandi(); }

    // Puts `archivio` there, with the statement `rilascio` beside it (none
    // when empty).
    void pubblica(const QByteArray& archivio, const QByteArray& rilascio);
    void togliFirma(); // the statement
    void togliArchivio();
    void togliCartella();
    QString percorso(const QString& nome) const;

private:
    QTemporaryDir radice_;
    std::unique_ptr<FtpServer> server_;
};

// What an update test suite shares, made once for it: the maker's key pair
// and another one, the server, and the maker's archive of the programs of
// version 2.0, released as versioneSuccessiva().
struct Pubblicazione {
    ChiaviProduttore chiavi;
    ChiaviProduttore altre;
    ServerAggiornamenti server;
    QByteArray archivio = creaZip(insiemeProgrammi("2.0"));

    // The server offers the maker's archive with its statement.
    void ripristina() { server.pubblica(archivio, chiavi.rilascio(archivio)); }
};

} // namespace orvella::test
