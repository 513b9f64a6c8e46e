#pragma once
// The customers of clienti (key codcliente) and their loyalty cards, as the
// customer list cli03 and the customer editor cli01 read and write them.
//
//   auto cliente = customers::leggiCliente(db, 12);        // none: no such row
//   auto codice = customers::nuovoCodiceCliente(db);       // NUOVO: the largest + 1
//   customers::sospendiCliente(db, 12);                    // CANCELLA: stato "S"
//   if (auto errore = customers::controllaCliente(cognome, nome, nascita, sconto)) ...
//   if (!customers::tesseraValida(tessera, customers::prefissoTessera(db, 1))) ...
//   if (customers::tesseraDiAltri(db, tessera, 12)) ...      // a card is one customer's
//   customers::salvaCliente(db, cliente);                  // CONFERMA: one transaction
//
// A customer is never deleted: the list suspends it, the editor makes it
// active again at every save. Points are shown and read back in one form
// (testoPunti, puntiDigitati), so a customer saved without a change keeps
// them exactly. Every function throws db::Errore when the database fails;
// a failed save writes nothing.

#include "core/db/valore.h"

#include <QString>
#include <optional>

namespace orvella::db {
class Database;
}

namespace orvella::customers {

// A row of clienti; a Null text reads empty, a Null number 0.
struct Cliente {
    int codcliente = 0;
    QString cognome;
    QString nome;
    QString codfis;
    QString piva;
    double sconto = 0; // per cent
    QString indirizzo;
    QString cap;
    QString citta;
    QString provincia;
    QString telefono1;
    QString telefono2;
    QString email;
    QString fax;
    QString stato; // "A" active, "S" suspended
    QString tessera;
    double puntiaccum = 0;
    double puntiutil = 0;
    double puntisal = 0;
    double punticalc = 0;
    QString note;
    bool sel = false;       // sel "S": the receipt shows the surname and name
    db::Valore datanascita; // an ISO date, or Null; as stored when read
};

std::optional<Cliente> leggiCliente(db::Database& db, int codcliente);

// The largest code + 1 (1 for an empty table), active and suspended customers
// alike; none when the largest code is the largest the field holds.
std::optional<int> nuovoCodiceCliente(db::Database& db);

// stato "S"; the row stays.
void sospendiCliente(db::Database& db, int codcliente);

// Writes every field of `cliente` (stato "A", whatever it held), adding the
// row when its code has none, in one transaction.
void salvaCliente(db::Database& db, const Cliente& cliente);

// The shop's card prefix, utenti.tessera of the record `codutente`; none
// without the record or with a Null prefix.
std::optional<QString> prefissoTessera(db::Database& db, int codutente);
// A card belongs to the shop when there is no prefix or its first 7
// characters are the prefix (letter case counts); a shorter card is its whole
// text compared with the prefix.
bool tesseraValida(const QString& tessera, const std::optional<QString>& prefisso);
// Whether a customer other than `codcliente`, active or suspended, holds the
// card `tessera` as the till finds it (blanks around it aside, see
// card_holder.h): the till would credit that one.
bool tesseraDiAltri(db::Database& db, const QString& tessera, int codcliente);
inline const QString msgTesseraDiAltri =
    QStringLiteral("ATTENZIONE!!! Questa tessera è già assegnata ad un altro cliente...");

// The checks of CONFERMA before the card, in their order, on the boxes'
// texts: the first that fails, with its box and message.
enum class CampoCliente { Cognome, Nome, DataNascita, Sconto };
struct ErroreCliente {
    CampoCliente campo;
    QString messaggio;
};
std::optional<ErroreCliente> controllaCliente(const QString& cognome, const QString& nome,
                                              const QString& dataNascita, const QString& sconto);

// The discount box's value once it has passed the checks (0 for a blank box).
double scontoDigitato(const QString& sconto);
// The birth date box's value once it has passed the checks: Null for a blank box.
db::Valore dataNascitaDigitata(const QString& dataNascita);

// Points as their boxes show them: the shortest decimal form that reads back
// to the same value, with a decimal comma ("150", "2,5"); and read back: with
// a comma, the comma is the decimal mark (points between thousands), without
// one "." is; the leading number counts, 0 for none.
QString testoPunti(double punti);
double puntiDigitati(const QString& testo);

} // namespace orvella::customers
