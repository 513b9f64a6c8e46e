#pragma once
// The rules of the sales screen's code box eanw, as plain functions: the code
// padded to 13 characters, the quantity split off before an X, the N X P
// product, the amount check with its cents rule, the serial scanner's read,
// and the look-ups that code entry makes in the live tables.
//
// The letter X in either case separates a quantity from what follows:
//   "3X8001234000011"  3 pieces of the article 8001234000011
//   "2x750"            before an amount key: 2 times 7,50 = 15,00
//
// Amounts are read in the Italian form (a decimal comma, points between
// thousands); a text that is not one number as a whole ("1,2,3", "12a", "2xx5")
// is refused, as an amount that is not above 0 is.
//
// Every value typed or scanned reaches SQL as a bound parameter. The in-store
// code's look-up (its first six characters and any seven after them) matches
// those six characters literally: a "?", "%", "*" or "_" typed there is that
// character, not a wildcard.

#include "core/db/database.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace orvella::sales {

// The warning of the amount check (and of a department key whose quantity
// reads as 0).
inline const QString msgImporto = QStringLiteral("ATTENZIONE!!! Prima devi inserire l'importo...");

// The text holds an X in either case.
bool haX(const QString& testo);

// The code left-padded with "0" to 13 characters; empty for a code longer than 13.
QString completaCodice(const QString& codice);

// What Enter hands to the article road: the quantity is the leading number of
// the text before the first X (0 when there is none), the code the text after
// it up to the next X or the end. A text without an X is all code, quantity 1.
struct CodiceConQuantita {
    double quantita = 1;
    QString codice;
};
CodiceConQuantita dividiCodice(const QString& testo);

// The largest quantity of a line either way (9.999), and the largest line
// amount (99.999,99, in cents): within them amounts stay exact in cents and
// the printer's fields hold them.
inline constexpr double quantitaMassima = 9999;
inline constexpr std::int64_t importoRigaMassimo = 9'999'999;

// The quantity typed before the X of "N X code": a plain Italian number (an
// optional "-", digits, "," and at most three decimals), neither 0 nor beyond
// quantitaMassima. None for anything else ("", "1e308", "0,0001", "1,2,3").
std::optional<double> quantitaDigitata(const QString& testo);
// The text before the first X of an entry (all of it when there is none).
QString testoQuantita(const QString& testo);

// An in-store code: 13 characters beginning with "2".
bool codiceInterno(const QString& ean);
// A deposit voucher: 13 characters once trimmed, beginning with "9", of an
// article whose type is the deposit-voucher type. Books (978, 979), the press
// (977) and many imported goods have codes beginning with 9 too: they are
// ordinary articles.
bool codiceAcconto(const QString& ean, int tipart);
// The price a weighed article's in-store code carries in characters 8 to 12,
// in cents; none when those five are not all digits.
std::optional<std::int64_t> prezzoNelCodice(const QString& ean);

// How an article code is looked up: the code itself, or for an in-store code
// the first article whose 13-character code begins with the same six
// characters. The condition is SQL over the field `campo` with its values
// bound; it finds through the field's index.
struct Chiave {
    QString codice;
    bool interno = false;
    std::string condizione(const char* campo) const;
    db::Parametri parametri() const;
};
// The key of an article code: in-store when it begins with "2" and has 13
// characters.
Chiave chiaveArticolo(const QString& ean);
// The key of a text looked up as it is (a card).
Chiave chiaveEsatta(const QString& testo);

// Whether a row of `tabella` has `chiave` in `campo` (the original's
// esisteRecord). Table and field are names of the schema, never typed text;
// a name the table does not have is an error of the program.
bool esisteRecord(db::Database& db, const char* tabella, const char* campo, const Chiave& chiave);

// The article of a code in the live table, as the gift tests read it.
struct ArticoloDelCodice {
    QString eanare;
    int tipart = 0;
    double valoreApp = 0; // codean.valore_app, empty as 0
};
std::optional<ArticoloDelCodice> leggiArticolo(db::Database& db, const Chiave& chiave);

// The article type of a gift paid with loyalty points, of a deposit voucher
// ("Acconti"), of a weighed article.
inline constexpr int tipartRegalo = 2;
inline constexpr int tipartAcconto = 3;
inline constexpr int tipartPeso = 5;

// The points an article line takes from the card: a gift costs its points
// (valore_app, taken whole) for each piece; other articles take none.
int puntiRegalo(const ArticoloDelCodice& articolo, double quantita);

// The points balance of the card's customer in the live table (0 without one).
double saldoPunti(db::Database& db, const QString& tessera);

// The gift test with a card attached: the article needs more points than the
// balance leaves after the gifts already on the receipt (`usati`). A gift
// needs puntiRegalo; any other article its valore_app as it stands.
bool puntiInsufficienti(double saldo, const ArticoloDelCodice& articolo, double quantita,
                        int usati);

// The N X P product of M_X. A text that begins or ends with an X, or is
// shorter than 3 characters, is no product: its X's are removed and nothing
// else changes. Otherwise N and P are the amounts before and after the X and
// the text becomes their product with a decimal comma ("2x7,25" -> "14,5",
// "2x750" -> "1500"; "2x7,50" -> "15,00": with a comma in P a whole product
// keeps ",00"); the quantity is N's whole part. None when N or P is not an
// amount, or the text holds more than one X.
struct ProdottoMX {
    QString testo;
    std::optional<double> quantita;
};
std::optional<ProdottoMX> calcolaMX(const QString& testo);

// The amount check (controllaImporto) on the box text: an empty text reads 0,
// a text with an X goes through the product, and the amount must be above 0.
// With `centesimi`, an amount typed without a comma is cents and is written
// back in euro with two decimals ("750" -> "7,50", "5" -> "0,05"); one with a
// comma, and every amount without `centesimi`, stays as typed. `testo` is
// empty when the amount is refused.
struct ControlloImporto {
    QString testo;
    std::optional<double> quantita; // set by the product
};
ControlloImporto controllaImporto(const QString& testo, bool centesimi);

// An amount that passed the check, in cents (0 when it does not read).
std::int64_t importoCasella(const QString& testo);

// A read of the serial scanner: the code it carries, without its final CR.
// None when the read is dropped: blank, or its last byte is not CR (a partial
// read, a read ended by CR LF).
std::optional<QString> letturaScanner(const QByteArray& dati);

} // namespace orvella::sales
