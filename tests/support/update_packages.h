#pragma once
// What the software update's tests share: the maker's key pair, program sets
// of stand-in programs, signed archives of them, and the update folder of a
// real FTP server on loopback.
//
// A stand-in till program of version V, run, appends "V <working folder>" to
// avvii.log in the folder it runs in, and ends; its chiusura.exe only ends.
// Both files of a set carry V, so that a set can be told by its content.

#include "support/ftp_server.h"
#include "support/zip_writer.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace orvella::test {

// A maker's key pair, made with the maker's own functions.
class ChiaviProduttore {
public:
    ChiaviProduttore();
    QString pubblica() const { return pubblica_; }
    QString fileChiave() const { return dir_.filePath("chiave"); }
    // The detached signature of `dati`.
    QByteArray firma(const QByteArray& dati) const;

private:
    QTemporaryDir dir_;
    QString pubblica_;
};

// The two program files of version `versione`, as archive entries.
QList<VoceZip> insiemeProgrammi(const QByteArray& versione);
// Their content, as the installation holds them.
QByteArray testoTill(const QByteArray& versione);
QByteArray testoChiusura(const QByteArray& versione);

// An update folder "download" with an archive and its signature on a real FTP
// server; what the folder holds is changed between tests at will.
class ServerAggiornamenti {
public:
    static inline const QString utente = QStringLiteral("cassa-utente-7Qx");
    static inline const QString password = QStringLiteral("Pw-segreta;91\"z");
    static inline const QString cartella = QStringLiteral("download");

    explicit ServerAggiornamenti(int limiteLettura = 0);
    bool pronto() const { return server_->pronto(); }
    QString errore() const { return server_->errore(); }
    QString host() const { return server_->host(); }
    QString certificati() const { return server_->certificati(); }

    // Puts `archivio` there, with `firma` beside it (none when empty).
    void pubblica(const QByteArray& archivio, const QByteArray& firma);
    void togliFirma();
    void togliArchivio();
    void togliCartella();
    QString percorso(const QString& nome) const;

private:
    QTemporaryDir radice_;
    std::unique_ptr<FtpServer> server_;
};

// What an update test suite shares, made once for it: the maker's key pair
// and another one, the server, and the maker's archive of version 2.0.
struct Pubblicazione {
    ChiaviProduttore chiavi;
    ChiaviProduttore altre;
    ServerAggiornamenti server;
    QByteArray archivio = creaZip(insiemeProgrammi("2.0"));

    // The server offers the maker's archive with its signature.
    void ripristina() { server.pubblica(archivio, chiavi.firma(archivio)); }
};

} // namespace orvella::test
