#pragma once
// Operator passwords. They are stored only as salted slow hashes (Argon2id,
// libsodium's self-describing "$argon2id$..." strings), two per operator:
//  - `commessi.password` holds the hash of the login form: the first 10
//    characters of the password, cut or padded with blanks to 10, because the
//    login compares just those (case-sensitive);
//  - `commessi.password_intera` holds the hash of the whole text, which the
//    supervisor authorisation compares.
// A stored value that is not a hash comes from an older database: it is
// compared in the clear once and the caller rewrites both columns with
// `hashDi` (see `Verifica::daRiscrivere`). An empty stored value never matches.

#include <QString>

namespace orvella::password {

// The login form of a text: its first 10 characters, padded with blanks to 10.
QString formaLogin(const QString& testo);

// True when `memorizzato` is one of our hashes.
bool eHash(const QString& memorizzato);

struct Hash {
    QString login;  // for commessi.password
    QString intera; // for commessi.password_intera
};

// Both hashes of a password, each with its own random salt.
Hash hashDi(const QString& password);

struct Verifica {
    bool valida = false;
    // The stored value was clear text and matched: rewrite both columns with
    // hashDi(the stored clear text).
    bool daRiscrivere = false;
};

// The login check: `memorizzato` is commessi.password.
Verifica verificaLogin(const QString& memorizzato, const QString& digitato);

// The supervisor check on the whole typed text: `memorizzataIntera` is
// commessi.password_intera; `memorizzatoLogin` (commessi.password) is consulted
// only when the database predates the second column and it holds clear text.
Verifica verificaIntera(const QString& memorizzataIntera, const QString& memorizzatoLogin,
                        const QString& digitato);

} // namespace orvella::password
