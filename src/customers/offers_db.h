#pragma once
// The offers of offerte (key offerta) and the articles they cover (the link
// codean.numpro), as the offer list off01 and the offer editor off02 read
// and write them. The sale engine (sales/offers.h) reads the same fields.
//
//   auto offerta = customers::leggiOfferta(db, 3);          // none: no such row
//   customers::TipoOfferta tipo = customers::tipoOfferta(*offerta);
//   if (auto errore = customers::controllaOfferta(caselle, tipo)) ...
//   customers::salvaOfferta(db, customers::offertaDigitata(numero, caselle), adesso);
//   customers::cancellaOfferta(db, 3);    // its articles unlinked, then the row
//   customers::togliArticolo(db, 3, "8001234000127");
//   legami.cambiato("8001234000127", 3);  ...  legami.ripristina(db);   // ANNULLA
//
// The kind of an offer is not stored: it follows from its amounts, in this
// order (tipoOfferta), and the sale engine acts on the same amounts:
//   Soglia && Omaggio     soglia > 0 and omaggio > 0   every soglia pieces give omaggio free
//   Punti Fedeltà         soglia > 0 and puntif > 0    sold as Soglia senza Omaggio
//   Soglia senza Omaggio  soglia > 0                   every soglia pieces cost prezzo
//   Sconto Percentuale    sconto > 0                   sconto per cent off each piece
//   Sconto Valore         scoval > 0                   scoval off each piece
//   Taglio Prezzo         none of these                the pieces sell at prezzo
// The editor stores 0 for the amounts of the kinds not chosen and refuses a
// chosen kind whose own amounts are not above 0, so a saved offer opens
// again as the kind it was saved as. Amounts are stored as the editor shows
// them: prices and values in whole cents, the percent to two decimals, the
// threshold, the gift and the points as whole numbers.
//
// Saving an offer and deleting one are a transaction each; a failure writes
// nothing. Every function throws db::Errore when the database fails.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace orvella::db {
class Database;
}

namespace orvella::customers {

// A row of offerte as the editor shows it; a Null amount reads 0, a Null or
// unreadable date or time is invalid.
struct Offerta {
    int offerta = 0;
    QString descrizione;
    QDate dataInizio;
    QTime oraInizio;
    QDate dataFine;
    QTime oraFine;
    std::int64_t prezzo = 0; // cents
    double soglia = 0;       // pieces
    double omaggio = 0;      // pieces
    double sconto = 0;       // per cent
    std::int64_t scoval = 0; // cents, off each piece
    double puntif = 0;       // loyalty points
};

std::optional<Offerta> leggiOfferta(db::Database& db, int offerta);

enum class TipoOfferta {
    SogliaOmaggio,
    PuntiFedelta,
    SogliaSenzaOmaggio,
    Percentuale,
    Valore,
    TaglioPrezzo
};
TipoOfferta tipoOfferta(const Offerta& offerta);

// The largest offer number + 1 (1 for an empty table); none when the largest
// is the largest number an offer can have (32767).
inline constexpr int offertaMassima = 32767;
std::optional<int> nuovoNumeroOfferta(db::Database& db);

// What the editor's boxes hold, as typed.
struct CaselleOfferta {
    QString descrizione;
    QString dataInizio, oraInizio, dataFine, oraFine;
    QString prezzo, soglia, omaggio, percentuale, valore, punti;
};

// The checks of CONFERMA in their order: the first that fails, with its box
// and message. A date is day before month, a time hours first; an amount is
// a number in the Italian form (decimal comma); the amounts that define the
// chosen kind must be above 0 as they are stored.
enum class CampoOfferta {
    Descrizione,
    DataInizio,
    DataFine,
    OraInizio,
    OraFine,
    Prezzo,
    Soglia,
    Omaggio,
    Percentuale,
    Valore,
    Punti
};
struct ErroreOfferta {
    CampoOfferta campo;
    QString messaggio;
};
std::optional<ErroreOfferta> controllaOfferta(const CaselleOfferta& caselle, TipoOfferta tipo);

// The offer the boxes make once they have passed the checks: the description
// trimmed, a blank amount 0, each amount as it is stored.
Offerta offertaDigitata(int numero, const CaselleOfferta& caselle);

// The time check of the start and end boxes.
bool controllaOra(const QString& ora);

// Writes the offer, in one transaction. A new row also gets progressivo (its
// number), tipo 1, bdator Null, bdat_lett `adesso`, operazione "I" and the
// counters at 0; an existing row keeps those as stored.
void salvaOfferta(db::Database& db, const Offerta& offerta, const QDateTime& adesso);

// The articles of the offer leave it (numpro 0, they stay in the catalogue),
// then its row is deleted: one transaction.
void cancellaOfferta(db::Database& db, int offerta);

// cancellaOfferta for each offer, all in one transaction.
void cancellaOfferte(db::Database& db, const std::vector<int>& offerte);

// The offers whose last day is before `oggi`, by number.
std::vector<int> offerteScadute(db::Database& db, const QDate& oggi);

// The article `eanare` leaves offer `offerta` (numpro 0) when it is in it;
// true when it was.
bool togliArticolo(db::Database& db, int offerta, const QString& eanare);

// The links (codean.numpro) that an offer's editor changes while it is open,
// written at once: for each article changed, the offer it was in before the
// first change (none: the field was Null). Leaving the editor without saving
// puts every one of them back, so the articles are as they were when it
// opened; a save keeps them as they are.
class LegamiCambiati {
public:
    // `eanare` held `prima` before the change just made; an article changed
    // again keeps what it held first.
    void cambiato(const QString& eanare, std::optional<int> prima);
    // Each article changed back to what it held, in one transaction; then
    // nothing is kept. On a failure nothing is written and everything is kept.
    void ripristina(db::Database& db);
    // The changes stay as they are (after a save).
    void dimentica() { prima_.clear(); }
    bool vuoto() const { return prima_.empty(); }

private:
    std::map<QString, std::optional<int>> prima_;
};

} // namespace orvella::customers
