#include "shell/update_signature.h"

#include <QFile>
#include <QSaveFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

namespace orvella::shell {
namespace {

bool sodioPronto() {
    static const bool pronto = sodium_init() >= 0;
    return pronto;
}

// The secret key, wiped from memory when it goes.
struct ChiaveSegreta {
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> byte{};
    ChiaveSegreta() = default;
    ~ChiaveSegreta() { sodium_memzero(byte.data(), byte.size()); }
    ChiaveSegreta(const ChiaveSegreta&) = delete;
    ChiaveSegreta& operator=(const ChiaveSegreta&) = delete;
};

QString esadecimale(const unsigned char* dati, size_t quanti) {
    std::string testo(quanti * 2 + 1, '\0');
    sodium_bin2hex(testo.data(), testo.size(), dati, quanti);
    testo.pop_back();
    return QString::fromLatin1(testo);
}

// Exactly `quanti` bytes from hexadecimal text.
bool daEsadecimale(const QByteArray& testo, unsigned char* dati, size_t quanti) {
    size_t letti = 0;
    const char* fine = nullptr;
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

} // namespace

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
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        errore = QStringLiteral("impossibile creare %1: %2")
                     .arg(fileChiave, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    std::string testo(chiave.byte.size() * 2 + 1, '\0');
    sodium_bin2hex(testo.data(), testo.size(), chiave.byte.data(), chiave.byte.size());
    testo.back() = '\n';
    const bool scritta =
        ::write(fd, testo.data(), testo.size()) == ssize_t(testo.size()) && ::fsync(fd) == 0;
    sodium_memzero(testo.data(), testo.size());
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

bool firmaArchivio(const QString& fileChiave, const QString& archivio, QString& errore) {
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
    const QByteArray dati = file.readAll();
    unsigned char firma[crypto_sign_BYTES];
    crypto_sign_detached(firma, nullptr, reinterpret_cast<const unsigned char*>(dati.constData()),
                         static_cast<unsigned long long>(dati.size()), chiave.byte.data());
    QSaveFile uscita(archivio + QStringLiteral(".sig"));
    if (!uscita.open(QIODevice::WriteOnly) ||
        uscita.write(reinterpret_cast<const char*>(firma), sizeof firma) != sizeof firma ||
        !uscita.commit()) {
        errore = QStringLiteral("impossibile scrivere %1: %2")
                     .arg(uscita.fileName(), uscita.errorString());
        return false;
    }
    return true;
}

} // namespace orvella::shell
