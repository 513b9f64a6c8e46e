/*
 * Reads, numbers, suspends and saves the rows of clienti, and checks and converts the texts typed
 * for them. Reading and writing meet in the column list `campi`: the SELECT and INSERT are built
 * from it, while the UPDATE, the bound values and the reads by position repeat its order by hand.
 * Typed texts must pass controllaCliente before scontoDigitato and dataNascitaDigitata, which turn
 * an unreadable text into 0 or Null without reporting it.
 */
#include "customers/customers_db.h"

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/db/transazione.h"
#include "core/format/date_text.h"
#include "core/format/number_parse.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace orvella::customers {

namespace {

constexpr const char* campi =
    "cognome, nome, codfis, piva, sconto, indirizzo, cap, citta, provincia, telefono1, "
    "telefono2, email, fax, stato, tessera, puntiaccum, puntiutil, puntisal, punticalc, note, "
    "sel, datanascita";

// Gives 22 values, one for each column of `campi`; the literal "A" sits in the place of stato, so
// the customer's own stato is not used.
db::Parametri valori(const Cliente& c) {
    return {c.cognome,   c.nome,  c.codfis,          c.piva,       c.sconto,    c.indirizzo,
            c.cap,       c.citta, c.provincia,       c.telefono1,  c.telefono2, c.email,
            c.fax,       "A",     c.tessera,         c.puntiaccum, c.puntiutil, c.puntisal,
            c.punticalc, c.note,  c.sel ? "S" : "N", c.datanascita};
}

} // namespace

std::optional<Cliente> leggiCliente(db::Database& db, int codcliente) {
    db::Query q(db, std::string("SELECT ") + campi + " FROM clienti WHERE codcliente = ?",
                {codcliente});
    if (!q.next()) {
        return std::nullopt;
    }
    Cliente c;
    c.codcliente = codcliente;
    // The index runs through `campi` in order, and the loops below follow its runs of texts and
    // numbers: a column added in the middle shifts each read after it.
    int i = 0;
    for (QString* testo : {&c.cognome, &c.nome, &c.codfis, &c.piva})
        *testo = q.valore(i++).testo();
    c.sconto = q.valore(i++).reale();
    for (QString* testo : {&c.indirizzo, &c.cap, &c.citta, &c.provincia, &c.telefono1, &c.telefono2,
                           &c.email, &c.fax, &c.stato, &c.tessera})
        *testo = q.valore(i++).testo();
    for (double* punti : {&c.puntiaccum, &c.puntiutil, &c.puntisal, &c.punticalc})
        *punti = q.valore(i++).reale();
    c.note = q.valore(i++).testo();
    c.sel = q.valore(i++).testo() == QLatin1String("S");
    c.datanascita = q.valore(i++);
    return c;
}

std::optional<int> nuovoCodiceCliente(db::Database& db) {
    const db::Valore massimo = db.valore("SELECT max(codcliente) FROM clienti");
    if (massimo.isNull()) {
        return 1;
    }
    // Tested before the addition, so that the cast to int below cannot overflow.
    if (massimo.intero() >= std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    // A negative maximum counts as 0: -5 gives 1, while 41 gives 42.
    return static_cast<int>(std::max<std::int64_t>(massimo.intero(), 0) + 1);
}

void sospendiCliente(db::Database& db, int codcliente) {
    db.exec("UPDATE clienti SET stato = 'S' WHERE codcliente = ?", {codcliente});
}

void salvaCliente(db::Database& db, const Cliente& cliente) {
    // Both statements take the fields in the order of `campi`, then the code.
    db::Parametri parametri = valori(cliente);
    parametri.emplace_back(cliente.codcliente);
    db::Transazione t(db);
    // The UPDATE goes first and its row count tells whether the code exists. The code is the last
    // parameter in both statements, so the same list serves the INSERT.
    const std::int64_t cambiate = db.exec(
        "UPDATE clienti SET cognome = ?, nome = ?, codfis = ?, piva = ?, sconto = ?, "
        "indirizzo = ?, cap = ?, citta = ?, provincia = ?, telefono1 = ?, telefono2 = ?, "
        "email = ?, fax = ?, stato = ?, tessera = ?, puntiaccum = ?, puntiutil = ?, "
        "puntisal = ?, punticalc = ?, note = ?, sel = ?, datanascita = ? WHERE codcliente = ?",
        parametri);
    if (cambiate == 0) {
        db.exec(std::string("INSERT INTO clienti (") + campi +
                    ", codcliente) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?, ?, ?)",
                parametri);
    }
    t.commit();
}

std::optional<QString> prefissoTessera(db::Database& db, int codutente) {
    const db::Valore prefisso =
        db.valore("SELECT tessera FROM utenti WHERE codutente = ?", {codutente});
    if (prefisso.isNull()) {
        return std::nullopt;
    }
    return prefisso.testo();
}

bool tesseraValida(const QString& tessera, const std::optional<QString>& prefisso) {
    // This is an equality, not a "starts with": the prefix "1234567" accepts "1234567890123", but
    // a shorter prefix "12345" accepts only the card "12345".
    return !prefisso || tessera.left(7) == *prefisso;
}

bool tesseraDiAltri(db::Database& db, const QString& tessera, int codcliente) {
    const QString carta = tessera.trimmed();
    // A blank card belongs to nobody; without this exit, customers without a card could clash with
    // each other.
    if (carta.isEmpty())
        return false;
    // Looks for the same two forms as titolareTessera, so both agree on which cards are equal.
    // Leaving out codcliente lets a customer be saved again with its own card.
    return !db.valore("SELECT 1 FROM clienti WHERE tessera IN (?, ?) AND codcliente <> ? LIMIT 1",
                      {carta, carta.leftJustified(13, u' '), codcliente})
                .isNull();
}

std::optional<ErroreCliente> controllaCliente(const QString& cognome, const QString& nome,
                                              const QString& dataNascita, const QString& sconto) {
    if (cognome.isEmpty()) {
        return ErroreCliente{
            CampoCliente::Cognome,
            QStringLiteral("ATTENZIONE!!! Il campo Cognome deve essere inserito...")};
    }
    if (nome.isEmpty()) {
        return ErroreCliente{CampoCliente::Nome,
                             QStringLiteral("ATTENZIONE!!! Il campo Nome deve essere inserito...")};
    }
    // The untrimmed text: a date of blanks only is no date.
    if (!dataNascita.isEmpty() && !format::dataDaTesto(dataNascita)) {
        return ErroreCliente{
            CampoCliente::DataNascita,
            QStringLiteral("ATTENZIONE!!! La data di nascita inserita non è corretta...")};
    }
    // A blank discount passes here and becomes 0 in scontoDigitato.
    if (!sconto.trimmed().isEmpty() && !format::numeroItaliano(sconto)) {
        return ErroreCliente{CampoCliente::Sconto,
                             QStringLiteral("ATTENZIONE!!! Lo sconto inserito non è corretto: "
                                            "scrivere la percentuale (ad es. 12,5)...")};
    }
    return std::nullopt;
}

double scontoDigitato(const QString& sconto) {
    return format::numeroItaliano(sconto).value_or(0.0);
}

db::Valore dataNascitaDigitata(const QString& dataNascita) {
    const std::optional<QDate> data = format::dataDaTesto(dataNascita);
    return data ? db::Valore(*data) : db::Valore();
}

QString testoPunti(double punti) {
    // Infinity and NaN have no decimal form to show, and the test against 0 also catches negative
    // zero, which would come out as "-0".
    if (!std::isfinite(punti) || punti == 0) {
        return QStringLiteral("0");
    }
    // Fixed notation can be long: the largest double has 309 digits and the smallest need over 320
    // decimals. 400 characters hold them all, so scritto.ptr ends a complete text.
    char testo[400];
    const auto scritto =
        std::to_chars(testo, testo + sizeof testo, punti, std::chars_format::fixed);
    QString risultato = QString::fromLatin1(testo, scritto.ptr - testo);
    risultato.replace(u'.', u',');
    return risultato;
}

double puntiDigitati(const QString& testo) {
    return format::numeroDecimale(testo);
}

} // namespace orvella::customers
