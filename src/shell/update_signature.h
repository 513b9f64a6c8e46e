#pragma once
// The maker's signature of an update: Ed25519 (libsodium's crypto_sign) over
// a statement that identifies the release, the file orvella.zip.rilascio
// beside orvella.zip, five lines of text each ended by a line feed:
//
//   orvella-rilascio 1
//   programma orvella
//   versione 1.1.0
//   sha256 <the archive's SHA-256, 64 lower-case hexadecimal digits>
//   firma <the signature of the four lines above, 128 hexadecimal digits>
//
// So a signature says which program, which version and which archive bytes;
// a till installs a release only when it is newer than the version it runs
// (shell/version.h), so an older release, however well signed, is refused.
//
//   public key   32 bytes, written as 64 hexadecimal digits: the setting
//                aggiornamento/chiave_pubblica of orvella.conf
//   secret key   the maker's, never on a till: a file of one line, the 128
//                hexadecimal digits of libsodium's secret key, mode 0600
//                (refused when anyone but its owner may read it)
//
// The maker's tool also writes orvella.zip.sig, the 64 bytes of a detached
// signature over the whole archive: tills before version 1.1.0 check only
// that, and so take any release ever signed. From 1.1.0 a till reads the
// statement alone.
//
// The till only verifies; the maker's tool (orvella-firma) makes the key pair
// and signs.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace orvella::shell {

// The largest archive that the maker's tool signs (it reads the file whole).
inline constexpr qint64 dimensioneMassimaFirmata = qint64(512) * 1024 * 1024;

// The program every update is for.
inline const QString programmaRilascio = QStringLiteral("orvella");
// The statement is its five short lines: a file longer than this is none.
inline constexpr qint64 dimensioneMassimaRilascio = 1024;

// What a statement says.
struct Rilascio {
    QString programma;
    QString versione;
    QByteArray sha256; // lower-case hexadecimal
};

// The four signed lines of the statement of `rilascio`.
QByteArray testoRilascio(const Rilascio& rilascio);

// Reads the statement file `contenuto` and verifies its signature with the
// key written in `chiavePubblica`. False, with why in `motivo`, for anything
// but a statement of exactly the form above signed with that key.
bool leggiRilascio(const QByteArray& contenuto, const QString& chiavePubblica, Rilascio& rilascio,
                   QString& motivo);

// The key of its 64 hexadecimal digits (either case, blanks around ignored);
// empty when the text is not such a key.
QByteArray chiavePubblicaDaTesto(const QString& testo);

// Whether `firma` (the content of the signature file) is a valid signature
// of `dati` made with the key written in `chiavePubblica`. False for a missing
// or malformed key or signature, and for a signature of other bytes or of
// another key.
bool firmaValida(const QByteArray& dati, const QByteArray& firma, const QString& chiavePubblica);

// The SHA-256 of `dati` in lower-case hexadecimal (what sha256sum prints).
QByteArray impronta(const QByteArray& dati);

// ---- the maker's side

// Creates the key pair in the new file `fileChiave` (mode 0600; an existing
// file is never written over) and gives the public key in hexadecimal. False,
// with the cause in `errore`, when the file cannot be created.
bool creaChiavi(const QString& fileChiave, QString& pubblica, QString& errore);

// The public key (hexadecimal) of the secret key in `fileChiave`.
bool leggiPubblica(const QString& fileChiave, QString& pubblica, QString& errore);

// Signs the file `archivio` as release `versione` of the till program with
// the secret key in `fileChiave`: writes the statement to `archivio` followed
// by ".rilascio" and the older tills' detached signature to `archivio`
// followed by ".sig" (each replaced whole), and gives the statement's signed
// lines in `dichiarazione`.
bool firmaArchivio(const QString& fileChiave, const QString& archivio, const QString& versione,
                   QByteArray& dichiarazione, QString& errore);

} // namespace orvella::shell
