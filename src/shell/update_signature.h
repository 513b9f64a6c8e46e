#pragma once
// The maker's signature of an update archive: Ed25519 (libsodium's
// crypto_sign), a detached signature over the whole archive file.
//
//   public key   32 bytes, written as 64 hexadecimal digits: the setting
//                aggiornamento/chiave_pubblica of orvella.conf
//   signature    the 64 bytes of the signature, alone in a file: orvella.zip.sig
//                beside orvella.zip
//   secret key   the maker's, never on a till: a file of one line, the 128
//                hexadecimal digits of libsodium's secret key, mode 0600
//
// The till only verifies; the maker's tool (orvella-firma) makes the key pair
// and signs.

#include <QByteArray>
#include <QString>

namespace orvella::shell {

// The largest archive that the maker's tool signs (it reads the file whole).
inline constexpr qint64 dimensioneMassimaFirmata = qint64(512) * 1024 * 1024;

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

// Signs the file `archivio` with the secret key in `fileChiave`, writing the
// signature to `archivio` followed by ".sig" (replaced whole).
bool firmaArchivio(const QString& fileChiave, const QString& archivio, QString& errore);

} // namespace orvella::shell
