#pragma once
// The articles, table codean (key eanare, 13 characters), as the article
// search, list, detail, offer picker and sales consultation use them.
//
//   auto codice = catalogue::codiceNuovoArticolo(eanw->text());  // "123" -> "0000000000123"
//   auto articolo = catalogue::leggiArticolo(db, "0000000000123");
//   catalogue::salvaArticolo(db, articolo, nuovo);
//   auto uso = catalogue::usoArticolo(db, codice);       // before a delete: who uses it
//   catalogue::cancellaArticolo(db, codice);
//
// The searches of the article screens are conditions with bound values
// (db::Ricerca, FiltroArticoli): typed text is found literally, without regard
// to letter case (accented capitals included, db::condizioneContiene), never
// part of the SQL. "Holds this text" goes through the text index (codean_testo), when
// the database has it, for the rows that hold the text's runs of three
// characters; each is then tested on its own text. A whole code is looked up
// by its key. So a search costs what it finds, not what the catalogue holds;
// a text so common that the index would name more than 20,000 articles is
// tested on the catalogue instead, one read of it. A new article whose code exists already is
// refused (ChiaveEsistente), never written over the old one. Every function throws db::Errore when
// the database fails.

#include "catalogue/write_outcome.h"
#include "core/db/list_state.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace orvella::db {
class Database;
}

namespace orvella::catalogue {

// The article types, codean.tipart.
enum class TipoArticolo {
    articoloNormale = 1,
    articoloRegaloPunti = 2, // a gift paid with loyalty points
    articoloAcconto = 3,     // a deposit voucher
    articoloPlu = 4,
    articoloAPeso = 5, // sold by weight, its price in the in-store code
};

// A row of codean as the detail shows and writes it; a Null field is none.
struct Articolo {
    QString eanare;
    QString desart;
    std::optional<std::int64_t> przpub; // cents
    std::optional<int> ivart;           // the number of the rate's code (04 -> 4)
    std::optional<int> codrep;
    std::optional<int> tipart;
    std::optional<double> valore_app; // points, two decimals
    std::optional<int> numpro;        // the offer; 0 or none: no offer
    std::optional<double> qtaEntrata;
    std::optional<double> qtaUscita;
    std::optional<double> giacenza;
};

// The most characters of a code, and of a stored description.
inline constexpr int lunghezzaCodice = 13;
inline constexpr int lunghezzaDescrizione = 50;

// The code of a new article typed in the detail: digits only (blanks around
// them aside), at most 13, left-padded with "0" to 13; an empty box gives
// "0000000000000". Anything else is refused.
std::optional<QString> codiceNuovoArticolo(const QString& testo);

std::optional<Articolo> leggiArticolo(db::Database& db, const QString& eanare);
bool articoloEsiste(db::Database& db, const QString& eanare);
// `nuovo`: the detail was opened for a new article (refused when its code
// exists); otherwise the article of that code is changed (added again when
// it has gone meanwhile). numpro is never written; pezzi_app becomes 0.
EsitoScrittura salvaArticolo(db::Database& db, const Articolo& articolo, bool nuovo);

// The offer an article shows on its detail.
struct OffertaArticolo {
    QString descrizione;
    std::optional<QDate> dataInizio;
    std::optional<QDate> dataFine;
    std::optional<std::int64_t> prezzo; // cents
    std::optional<double> sconto;
};
std::optional<OffertaArticolo> leggiOfferta(db::Database& db, int offerta);

// Who uses an article that is about to be deleted: lines of receipts still
// open (pending, suspended, not annulled) that sell it, and the offer it
// belongs to (0: none). A receipt line keeps its own description and price:
// the receipt closes as rung up, only the article's stock is not kept.
struct UsoArticolo {
    std::int64_t righeAperte = 0;
    int offerta = 0;
    QString descrizioneOfferta;
    bool inUso() const { return righeAperte > 0 || offerta != 0; }
};
UsoArticolo usoArticolo(db::Database& db, const QString& eanare);
// True when a row went.
bool cancellaArticolo(db::Database& db, const QString& eanare);

// The article search's criteria; each given one narrows the list.
struct FiltroArticoli {
    QString codice;             // the code holds it (trimmed)
    QString descrizione;        // the description holds it (trimmed)
    std::optional<int> reparto; // the department
    std::optional<int> tipo;    // the type
};
struct Condizione {
    QString sql; // without WHERE; empty: every article
    db::Parametri parametri;
};
// Whether the database has the text index of the article searches
// (codean_testo): "holds this text" then finds its rows through it; without
// it (an older database) the searches read the catalogue.
bool indiceTesto(db::Database& db);

// The criteria as a condition on codean's own fields (codean.*).
Condizione condizioneFiltro(db::Database& db, const FiltroArticoli& filtro);
// Whether any article passes the condition.
bool esistonoArticoli(db::Database& db, const Condizione& condizione);

// The search boxes of the article lists.
enum class CampoRicerca {
    descrizione, // the description holds the text; empty: the list's filter alone
    codice,      // the code holds the text; empty: nothing happens
    reparto,     // the department's name holds the text, by department then
                 // description; empty or blank: the filter alone, in the table's order
};
// The search of a box for its text (a condition on codean.*, with its order);
// none: nothing happens. `taglia`: the description's text without the blanks
// around it.
std::optional<db::Ricerca> ricercaArticoli(db::Database& db, CampoRicerca campo,
                                           const QString& testo, bool taglia);

// Puts an article into an offer (codean.numpro), whatever offer it was in.
// None when the article is not there; else the offer it was in before (none
// in it: the field was Null).
struct OffertaPrecedente {
    std::optional<int> numpro;
};
std::optional<OffertaPrecedente> inserisciInOfferta(db::Database& db, const QString& eanare,
                                                    int offerta);

} // namespace orvella::catalogue
