/*
 * Turns operator passwords into libsodium hashes and checks typed text against what is stored.
 * hashDi makes both hashes through hashTesto; the two check functions pick confrontaHash or uguali
 * according to eHash, and only a clear-text match asks the caller to rewrite the columns. The
 * hashing helpers start libsodium themselves, so callers need no set-up call.
 */
#include "core/password/password.h"

#include <QByteArray>
#include <sodium.h>
#include <stdexcept>

namespace orvella::password {
namespace {

void avviaSodium() {
    // A static initialiser runs once, even with several threads; if it throws, the next call tries
    // again.
    static const bool pronto = [] {
        if (sodium_init() < 0) {
            throw std::runtime_error("libsodium cannot start");
        }
        return true;
    }();
    (void)pronto;
}

QString hashTesto(const QString& testo) {
    avviaSodium();
    const QByteArray chiaro = testo.toUtf8();
    char risultato[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(
            risultato, chiaro.constData(), static_cast<unsigned long long>(chiaro.size()),
            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    // The result is NUL-terminated ASCII carrying its own salt and cost settings, so this one
    // string is enough to verify later.
    return QString::fromLatin1(risultato);
}

bool confrontaHash(const QString& memorizzato, const QString& testo) {
    avviaSodium();
    const QByteArray h = memorizzato.toLatin1();
    const QByteArray chiaro = testo.toUtf8();
    // A malformed hash and a wrong password both give a nonzero result, hence false.
    return crypto_pwhash_str_verify(h.constData(), chiaro.constData(),
                                    static_cast<unsigned long long>(chiaro.size())) == 0;
}

// Compares two clear texts without an early exit on the first difference.
bool uguali(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    // sodium_memcmp reads one length from both buffers, so unequal UTF-8 sizes must be settled
    // first.
    if (x.size() != y.size()) {
        return false;
    }
    return sodium_memcmp(x.constData(), y.constData(), static_cast<size_t>(x.size())) == 0;
}

} // namespace

QString formaLogin(const QString& testo) {
    return testo.left(10).leftJustified(10, QLatin1Char(' '));
}

bool eHash(const QString& memorizzato) {
    return memorizzato.startsWith(QLatin1String("$argon2"));
}

Hash hashDi(const QString& password) {
    // The login hash must use the same form verificaLogin applies to typed text, or it would never
    // match.
    return Hash{hashTesto(formaLogin(password)), hashTesto(password)};
}

Verifica verificaLogin(const QString& memorizzato, const QString& digitato) {
    if (memorizzato.isEmpty()) {
        return {};
    }
    if (eHash(memorizzato)) {
        return {confrontaHash(memorizzato, formaLogin(digitato)), false};
    }
    // An older database keeps the password in the clear: the login rule
    // compares both texts in their 10-character form.
    if (memorizzato.trimmed().isEmpty()) {
        // Ten blanks are also the login form of an empty typed text, so a blank column would
        // otherwise accept it.
        return {};
    }
    const bool ok = uguali(formaLogin(memorizzato), formaLogin(digitato));
    return {ok, ok};
}

Verifica verificaIntera(const QString& memorizzataIntera, const QString& memorizzatoLogin,
                        const QString& digitato) {
    if (!memorizzataIntera.isEmpty()) {
        if (eHash(memorizzataIntera)) {
            // A mismatch here is final: the login column is not tried.
            return {confrontaHash(memorizzataIntera, digitato), false};
        }
        const bool ok = uguali(memorizzataIntera, digitato);
        return {ok, ok};
    }
    // No whole-text value: only a clear-text login column can still answer.
    if (memorizzatoLogin.isEmpty() || eHash(memorizzatoLogin)) {
        // A login hash covers just 10 characters, so it cannot confirm the whole text.
        return {};
    }
    const bool ok = uguali(memorizzatoLogin, digitato);
    return {ok, ok};
}

} // namespace orvella::password
