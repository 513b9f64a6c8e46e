/*
 * Makes and checks Ed25519 signatures over update archives and the statements that describe them.
 * To check, leggiRilascio splits off the statement's last line, verifies it against the lines
 * before it and only then reads their fields. To sign, firmaArchivio loads the secret key, hashes
 * the archive, and signs both the text from testoRilascio and the raw archive bytes. Writer and
 * reader share that text's exact layout, so a change to one needs the same change in the other.
 * Signing, verifying and key making go through sodioPronto first, because libsodium must be
 * initialised before use.
 */
#include "shell/update_signature.h"

#include "shell/version.h"

#include <QFile>
#include <QSaveFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvella::shell {
namespace {

bool sodioPronto() {
    // sodium_init gives 0 the first time, 1 when it was already done and -1 on failure, so
    // anything from 0 up is ready. The outcome is kept, a failure included.
    static const bool pronto = sodium_init() >= 0;
    return pronto;
}

// The secret key, wiped from memory when it goes.
struct ChiaveSegreta {
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> byte{};
    ChiaveSegreta() = default;
    ~ChiaveSegreta() { sodium_memzero(byte.data(), byte.size()); }
    // Copying is ruled out so that no second object holds the key; functions pass it by reference.
    ChiaveSegreta(const ChiaveSegreta&) = delete;
    ChiaveSegreta& operator=(const ChiaveSegreta&) = delete;
};

QString esadecimale(const unsigned char* dati, size_t quanti) {
    // sodium_bin2hex also writes a closing NUL, hence the extra byte here and the pop_back after
    // it: 32 bytes need 65, and 64 characters remain.
    std::string testo(quanti * 2 + 1, '\0');
    sodium_bin2hex(testo.data(), testo.size(), dati, quanti);
    testo.pop_back();
    return QString::fromLatin1(testo);
}

// Exactly `quanti` bytes from hexadecimal text.
bool daEsadecimale(const QByteArray& testo, unsigned char* dati, size_t quanti) {
    size_t letti = 0;
    const char* fine = nullptr;
    // The length is compared first, so decoding cannot overrun or underfill `dati`. With no
    // characters to ignore, sodium_hex2bin stops at the first one that is not a digit, which the
    // comparison of `fine` with the end catches.
    return testo.size() == qsizetype(quanti * 2) &&
           sodium_hex2bin(dati, quanti, testo.constData(), size_t(testo.size()), nullptr, &letti,
                          &fine) == 0 &&
           letti == quanti && fine == testo.constData() + testo.size();
}

bool leggiSegreta(const QString& fileChiave, ChiaveSegreta& chiave, QString& errore) {
    QFile file(fileChiave);
    if (!file.open(QIODevice::ReadOnly)) {
        errore = QStringLiteral("impossibile leggere %1: %2").arg(fileChiave, file.errorString());
        return false;
    }
    // A secret key that others may read is no longer the maker's alone.
    struct stat stato {};
    // The mode is taken from the open file, not from the path, so it belongs to the file that is
    // read below. The mask keeps the group and other bits: 0600 gives 0 and passes, 0640 gives 040
    // and is refused.
    if (::fstat(file.handle(), &stato) != 0 || (stato.st_mode & 077) != 0) {
        errore = QStringLiteral("%1 è leggibile da altri utenti (chmod 600 %1 e una chiave nuova, "
                                "se altri l'hanno letta)")
                     .arg(fileChiave);
        return false;
    }
    // The key's line is 129 bytes, 128 digits and a line feed, so the bound only spares reading a
    // wrong, large file whole.
    QByteArray testo = file.read(4096);
    const bool letta = daEsadecimale(testo.trimmed(), chiave.byte.data(), chiave.byte.size());
    sodium_memzero(testo.data(), size_t(testo.size()));
    if (!letta) {
        errore = QStringLiteral("%1 non contiene una chiave segreta").arg(fileChiave);
    }
    return letta;
}

// The public key is the second half of libsodium's secret key.
QString pubblicaDi(const ChiaveSegreta& chiave) {
    unsigned char pubblica[crypto_sign_PUBLICKEYBYTES];
    crypto_sign_ed25519_sk_to_pk(pubblica, chiave.byte.data());
    return esadecimale(pubblica, sizeof pubblica);
}

const QByteArray intestazioneRilascio = "orvella-rilascio 1";

bool esadecimaleMinuscolo(const QByteArray& testo) {
    // True for an empty text as well, so callers also compare the length.
    return std::all_of(testo.begin(), testo.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool nomeProgrammaValido(const QByteArray& nome) {
    return !nome.isEmpty() && nome.size() <= 32 &&
           std::all_of(nome.begin(), nome.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                      c == '-';
           });
}

bool scriviIntero(const QString& percorso, const QByteArray& dati, QString& errore) {
    QSaveFile uscita(percorso);
    if (!uscita.open(QIODevice::WriteOnly) || uscita.write(dati) != dati.size() ||
        !uscita.commit()) {
        errore = QStringLiteral("impossibile scrivere %1: %2").arg(percorso, uscita.errorString());
        return false;
    }
    return true;
}

QByteArray firmaDi(const QByteArray& dati, const ChiaveSegreta& chiave) {
    QByteArray firma(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(firma.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(dati.constData()),
                         static_cast<unsigned long long>(dati.size()), chiave.byte.data());
    return firma;
}

} // namespace

QByteArray testoRilascio(const Rilascio& rilascio) {
    // These exact bytes are what gets signed: a changed space, order or line feed makes earlier
    // signatures fail, and leggiRilascio looks the fields up by line position.
    return intestazioneRilascio + "\nprogramma " + rilascio.programma.toLatin1() + "\nversione " +
           rilascio.versione.toLatin1() + "\nsha256 " + rilascio.sha256 + "\n";
}

bool leggiRilascio(const QByteArray& contenuto, const QString& chiavePubblica, Rilascio& rilascio,
                   QString& motivo) {
    const QString malformato = QStringLiteral("dichiarazione del rilascio non valida");
    // The size is bounded before any other work on text that is not yet verified.
    if (contenuto.size() > dimensioneMassimaRilascio || !contenuto.endsWith('\n')) {
        motivo = malformato;
        return false;
    }
    // The signature is the last line; what it signs is every line before.
    const QByteArray corpo = contenuto.chopped(1);
    // With a single line lastIndexOf gives -1, so `ultima` is 0 and `firmati` is empty, which is
    // refused below.
    const qsizetype ultima = corpo.lastIndexOf('\n') + 1;
    const QByteArray firmati = contenuto.left(ultima);
    const QByteArray rigaFirma = corpo.mid(ultima);
    // 6 is the length of "firma ". Either case is accepted for the signature's digits, while the
    // SHA-256 must be in small letters. The digits are checked before fromHex because that
    // function skips invalid characters instead of failing.
    const QByteArray firmaHex = rigaFirma.mid(6).toLower();
    if (firmati.isEmpty() || !rigaFirma.startsWith("firma ") ||
        firmaHex.size() != 2 * crypto_sign_BYTES || !esadecimaleMinuscolo(firmaHex)) {
        motivo = malformato;
        return false;
    }
    const QByteArray firma = QByteArray::fromHex(firmaHex);
    // firmaValida would also refuse a bad key; testing it first lets the reason name the setting
    // instead of the signature.
    if (chiavePubblicaDaTesto(chiavePubblica).isEmpty()) {
        motivo = QStringLiteral("chiave pubblica del produttore non impostata o non valida");
        return false;
    }
    if (!firmaValida(firmati, firma, chiavePubblica)) {
        motivo = QStringLiteral("firma del rilascio non valida");
        return false;
    }
    // Without its last line feed the signed text splits into exactly four lines. With any other
    // number `campo` gives empty values, which the checks below refuse, and the size test also
    // keeps `righe[i]` within the list.
    const QList<QByteArray> righe = firmati.chopped(1).split('\n');
    const auto campo = [&](int i, const QByteArray& nome) {
        return righe.size() == 4 && righe[i].startsWith(nome + ' ') ? righe[i].mid(nome.size() + 1)
                                                                    : QByteArray();
    };
    const QByteArray programma = campo(1, "programma");
    const QByteArray versione = campo(2, "versione");
    const QByteArray sha256 = campo(3, "sha256");
    if (righe.value(0) != intestazioneRilascio || !nomeProgrammaValido(programma) ||
        !versioneValida(QString::fromLatin1(versione)) || sha256.size() != 64 ||
        !esadecimaleMinuscolo(sha256)) {
        motivo = malformato;
        return false;
    }
    // `rilascio` is set only here, so a refused statement leaves it untouched. The program's name
    // and the version are checked for form alone: neither is compared here with the running
    // program's.
    rilascio = {QString::fromLatin1(programma), QString::fromLatin1(versione), sha256};
    return true;
}

QByteArray chiavePubblicaDaTesto(const QString& testo) {
    QByteArray chiave(crypto_sign_PUBLICKEYBYTES, '\0');
    if (!daEsadecimale(testo.trimmed().toLatin1(), reinterpret_cast<unsigned char*>(chiave.data()),
                       size_t(chiave.size()))) {
        return {};
    }
    return chiave;
}

bool firmaValida(const QByteArray& dati, const QByteArray& firma, const QString& chiavePubblica) {
    const QByteArray chiave = chiavePubblicaDaTesto(chiavePubblica);
    // crypto_sign_verify_detached takes no lengths for signature and key and reads 64 and 32
    // bytes, so both sizes must be settled before the call.
    return sodioPronto() && !chiave.isEmpty() && firma.size() == crypto_sign_BYTES &&
           crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char*>(firma.constData()),
               reinterpret_cast<const unsigned char*>(dati.constData()),
               static_cast<unsigned long long>(dati.size()),
               reinterpret_cast<const unsigned char*>(chiave.constData())) == 0;
}

QByteArray impronta(const QByteArray& dati) {
    (void)sodioPronto();
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(dati.constData()),
                       static_cast<unsigned long long>(dati.size()));
    return esadecimale(hash, sizeof hash).toLatin1();
}

bool creaChiavi(const QString& fileChiave, QString& pubblica, QString& errore) {
    if (!sodioPronto()) {
        errore = QStringLiteral("libsodium non disponibile");
        return false;
    }
    ChiaveSegreta chiave;
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    crypto_sign_keypair(pk, chiave.byte.data());
    const QByteArray nome = QFile::encodeName(fileChiave);
    // O_EXCL makes the call fail when the file exists, and the mode is given at creation, so there
    // is no moment when others could open the key.
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        errore = QStringLiteral("impossibile creare %1: %2")
                     .arg(fileChiave, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    std::string testo(chiave.byte.size() * 2 + 1, '\0');
    sodium_bin2hex(testo.data(), testo.size(), chiave.byte.data(), chiave.byte.size());
    // The closing NUL becomes the line feed, so the whole buffer of 129 bytes is the file's
    // content.
    testo.back() = '\n';
    const bool scritta =
        ::write(fd, testo.data(), testo.size()) == ssize_t(testo.size()) && ::fsync(fd) == 0;
    sodium_memzero(testo.data(), testo.size());
    // close comes first in the condition so that the descriptor is released even after a failed
    // write. The partial file is removed, as O_EXCL would otherwise refuse the next attempt at
    // that path.
    if (::close(fd) != 0 || !scritta) {
        errore = QStringLiteral("impossibile scrivere %1").arg(fileChiave);
        QFile::remove(fileChiave);
        return false;
    }
    pubblica = esadecimale(pk, sizeof pk);
    return true;
}

bool leggiPubblica(const QString& fileChiave, QString& pubblica, QString& errore) {
    ChiaveSegreta chiave;
    if (!sodioPronto() || !leggiSegreta(fileChiave, chiave, errore)) {
        return false;
    }
    pubblica = pubblicaDi(chiave);
    return true;
}

bool firmaArchivio(const QString& fileChiave, const QString& archivio, const QString& versione,
                   QByteArray& dichiarazione, QString& errore) {
    // Checked before the version is placed in the signed text, where a line feed within it would
    // add a line.
    if (!versioneValida(versione)) {
        errore = QStringLiteral("versione non valida: %1").arg(versione);
        return false;
    }
    ChiaveSegreta chiave;
    if (!sodioPronto() || !leggiSegreta(fileChiave, chiave, errore)) {
        return false;
    }
    QFile file(archivio);
    if (!file.open(QIODevice::ReadOnly)) {
        errore = QStringLiteral("impossibile leggere %1: %2").arg(archivio, file.errorString());
        return false;
    }
    if (file.size() > dimensioneMassimaFirmata) {
        errore = QStringLiteral("%1 è troppo grande").arg(archivio);
        return false;
    }
    // Read once, so the fingerprint in the statement and the detached signature are of the same
    // bytes.
    const QByteArray dati = file.readAll();
    const QByteArray firmati = testoRilascio({programmaRilascio, versione, impronta(dati)});
    if (!scriviIntero(archivio + QStringLiteral(".rilascio"),
                      firmati + "firma " + firmaDi(firmati, chiave).toHex() + "\n", errore) ||
        !scriviIntero(archivio + QStringLiteral(".sig"), firmaDi(dati, chiave), errore)) {
        return false;
    }
    dichiarazione = firmati;
    return true;
}

} // namespace orvella::shell
