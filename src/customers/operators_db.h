#pragma once
// The operators of commessi: as the login and the supervisor check read them
// (the name and the two stored passwords, and the rewrite of a password an
// older database still holds in the clear), and as the operator list ope01 and
// the operator screen ope02 keep them (the 43 rights, the counters report, a
// new or changed operator, a deletion). The checks of a password are the
// password module's (core/password): the login compares the 10-character form
// with commessi.password, the supervisor check the whole text with
// commessi.password_intera.
//
//   const auto op = customers::leggiCredenziali(db, codcommesso);
//   const password::Verifica v = password::verificaLogin(op->password, digitata);
//   if (v.valida && v.daRiscrivere) customers::riscriviPassword(db, codcommesso, op->password);
//
//   if (auto errore = customers::controllaOperatore(codw, descw, passwordw, nuovo)) ...
//   customers::salvaOperatore(db, {codice, nome, diritti, password}, nuovo);
//
// Rules of the table that these functions keep:
// * Operator 1 is the supervisor, made by the set-up tool, which also sets
//   its password on an existing installation (orvella-setup
//   --cambia-password): nothing here creates, changes or deletes its row.
// * Codes are whole numbers 2 to 32767; a new operator whose code exists
//   already is refused, never written over the other one.
// * The password is 1 to 20 digits, stored only as its two hashes. A changed
//   operator keeps its password unless a new one is given; a new operator
//   must have one. The operator screen never reads a stored password.
// * The counters (tot_scontrini, tot_scontrini_annullati, tot_incasso) are
//   the sales screen's: a new row starts at the table's defaults, a change
//   keeps them.
// * The last operator, the logged-in one and the supervisor are never deleted.
// Every write is one transaction. Every function throws db::Errore when the
// database fails.

#include "core/db/database.h"
#include "core/records/operator_rights.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvella::customers {

struct CredenzialiOperatore {
    QString dsccommesso;
    QString password;       // commessi.password: hash of the login form (or clear text)
    QString passwordIntera; // commessi.password_intera: hash of the whole text
};

// The operators as the login lists them, by name.
struct OperatoreElenco {
    int codcommesso = 0;
    QString dsccommesso;
};
std::vector<OperatoreElenco> elencoOperatori(db::Database& db);

// None when the operator has no row.
std::optional<CredenzialiOperatore> leggiCredenziali(db::Database& db, int codcommesso);

// A password stored in the clear that has just matched: both columns become
// its hashes. The row changes only while a column still holds that clear
// text, so a password changed meanwhile is never written over.
void riscriviPassword(db::Database& db, int codcommesso, const QString& chiara);

// ------------------------------------------------------ the operator screen

inline constexpr int codiceSupervisore = 1;
inline constexpr int codiceMassimo = 32767;

// An operator as the operator screen shows it: no password.
struct SchedaOperatore {
    int codcommesso = 0;
    QString dsccommesso;
    records::DatiDirittiOperatore diritti;
};
// None when the operator has no row.
std::optional<SchedaOperatore> leggiOperatore(db::Database& db, int codcommesso);

// The code typed for an operator: its digits (blanks around them aside) as a
// whole number 2 to 32767; none for anything else (empty, letters, signs,
// decimals, 1, 0, a number too big).
std::optional<int> codiceOperatore(const QString& testo);

// The checks of the operator screen's CONFERMA on its boxes' texts, in their
// order; the first that fails, with its message. `nuovo`: a new operator,
// which must be given a password; an existing one keeps its own when the box
// is left empty.
enum class CampoOperatore { Codice, Nome, Password };
struct ErroreOperatore {
    CampoOperatore campo;
    QString messaggio;
};
std::optional<ErroreOperatore> controllaOperatore(const QString& codice, const QString& nome,
                                                  const QString& password, bool nuovo);

struct OperatoreDaSalvare {
    int codcommesso = 0;
    QString dsccommesso;                                        // stored trimmed
    std::array<bool, records::colonneDiritti.size()> diritti{}; // in colonneDiritti's order
    std::optional<QString> password;                            // none: keep the stored one
};

enum class EsitoOperatore {
    Salvato,
    CodiceInUso,   // a new operator whose code another operator has: nothing written
    Supervisore,   // the code of operator 1: nothing written
    SenzaPassword, // a new operator (or one whose row has gone) without a password
};

// `nuovo`: the screen was opened for a new operator. Otherwise the row of the
// code is changed; a row that has gone meanwhile comes back as given when a
// password is given.
EsitoOperatore salvaOperatore(db::Database& db, const OperatoreDaSalvare& operatore, bool nuovo);

enum class EsitoCancellazione {
    Cancellato,
    NonTrovato,  // no row has the code
    Supervisore, // operator 1
    Collegato,   // the operator logged in now
    Ultimo,      // the only operator left
};

// Deletes the whole row of `codcommesso` (name, passwords, rights, counters)
// unless it is refused; `collegato` is the logged-in operator.
EsitoCancellazione cancellaOperatore(db::Database& db, int codcommesso, int collegato);

// ------------------------------------------------ the counters report

struct ContatoriOperatore {
    int codcommesso = 0;
    QString dsccommesso;                 // as stored
    std::optional<std::int64_t> incasso; // tot_incasso in cents; none when Null
    std::optional<double> scontrini;     // tot_scontrini
    std::optional<double> annullati;     // tot_scontrini_annullati
};

// Every operator's counters, by code.
std::vector<ContatoriOperatore> contatoriOperatori(db::Database& db);

} // namespace orvella::customers
