#pragma once
// The record set: a live, scrollable view of query rows with the operations
// of the original's record sets (open, move, find, seek, add, edit, delete,
// requery).
//
// Two kinds
// * Over one table (updatable). The set learns its table from a `Tabella`:
//       db::Recordset articoli(db, {.nome = "codean", .ordine = "eanare"});
//       db::Recordset righe(db, {.nome = "movimenti",
//                                .dove = "bnumer = ? and bannoc = ?",
//                                .ordine = "[bannoc],[bnumer],[bns]",
//                                .parametri = {numero, anno}});
//   `dove` and `ordine` are the WHERE and ORDER BY parts in SQLite's SQL
//   (the leading keyword may be given or not); every outside value is a "?"
//   of `dove` with its value in `parametri` (`ordine` and `colonne` take
//   none). `colonne` (default "*") is the select list; a grid may pick
//   columns, rename them and take one twice ("[eanrig] as Codice, ...,
//   [desoff], ..., [desoff]") and then reads them by position. `ordine` is a
//   list of the table's fields or expressions over them (not the select
//   list's new names), each with ASC or DESC; without it the rows come in the
//   table's rowid order. The set adds the rowid itself: updates and deletes
//   address the row by rowid, so a table without a key (the journal
//   `movimenti`) is edited like any other.
// * Over a free SELECT (read only), for joins, sums and other queries that
//   are not one table's rows:
//       auto somme = db::Recordset::suSelect(db, "SELECT codrep, sum(totrig) FROM movimenti"
//                                                " WHERE bannoc = ? GROUP BY codrep", {anno});
//   It moves, counts and reads fields; finding, seeking and writing throw
//   Errore (Uso). Its pages are found by row number, so it is meant for
//   results of modest size; a large table is opened as a table set.
//
// Cost (what makes a set over 1,000,000 articles cheap)
// Nothing is copied: opening reads no row, rows are fetched as the set
// moves, a page of up to 64 at a time, and only the current page is kept.
// Every page, find and seek is a statement of its own with the set's WHERE
// and ORDER BY, the rows after or before the current one found by its ORDER
// BY values, so SQLite uses the table's indexes: findFirst("eanare = ?", {c})
// on an indexed field costs one index look-up, never a scan. recordCount()
// runs a COUNT. No statement stays open between calls.
//
// Position (as in the original)
// * After opening or requery() the set stands on its first row; bof() and
//   eof() are both true when it is empty. (The first row is read when the
//   position is first asked for, not when the set opens.)
// * moveNext() past the last row gives eof(), movePrevious() before the first
//   gives bof(); moving further that way does nothing; moveNext() from bof()
//   and movePrevious() from eof() come back to the first / last row.
// * findFirst(cond) finds the first row of the set, in its order, that also
//   meets `cond`; findNext(cond) the next one after the current row. Found:
//   noMatch() false and the set stands on it; moveNext()/movePrevious() then
//   go on from that row in the set's order. Not found: noMatch() true and the
//   set stands at its end (eof(), no current row).
// * seek(campo, valore) finds the first row whose `campo` equals `valore`;
//   `campo` must be the first field of an index (or the rowid's field).
// * The set is live: rows written meanwhile (through it, another set or
//   exec) show when it next moves or searches; the page it holds is read
//   again after any write on the connection. The current row's fields stay as
//   read until the set moves. requery() starts again from the first row.
//   With `soloRigheEsistenti` the set keeps to the rows that existed when it
//   opened or was last requeried: rows added afterwards, through any set, join
//   it at the next requery() (the article set of the sales screen behaves so:
//   an article added later is found after the next reload). Such a set reads
//   the table's highest rowid when it opens and at each requery().
//
// Fields
//   campo("desart")     the value (Null when the field is empty); names
//                       without case; the first of equal names
//   campo(2)            by position, from 0, in the select list's order
//   testo(f), intero(f), reale(f), centesimi(f), data(f), ora(f), dataOra(f),
//   isNull(f)           the conversions of valore.h
// Reading a field without a current row (eof, bof, after remove()) throws
// Errore (Uso); so does a name the set does not have.
//
// Writing (table sets only)
//   articoli.addNew();                     // or edit() for the current row
//   articoli.setCampo("eanare", codice);
//   articoli.setCentesimi("przpub", 1250); // 12,50 euro into a REAL amount field
//   articoli.setCampo("bdator", system::oggi());
//   articoli.update();                     // INSERT / UPDATE ... WHERE rowid = ?
// setCampo takes the table's field names. A text longer than its field's
// declared width (VARCHAR(n)) is cut to n characters. Fields not set keep
// their value (edit) or take the table's default (addNew). While a new or
// changed row is pending, campo() reads the pending values (a field not set by
// addNew reads Null). update() on a key that exists already throws
// ChiaveDuplicata and keeps the pending row, so the caller can show its
// message and cancelUpdate(); after a successful update the set stands where
// it stood before addNew(), and a new row shows after requery() (or when the
// set pages onto it). Moving, finding or requerying while a row is pending
// throws Errore (Uso): call update() or cancelUpdate() first.
// remove() deletes the current row; the set then has no current row until it
// moves, and moveNext() / movePrevious() go to the rows after / before it.

#include "core/db/database.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvella::db {

// What an updatable record set is over (see above).
struct Tabella {
    std::string nome;
    std::string dove;
    std::string ordine;
    Parametri parametri;
    std::string colonne = "*";
    bool soloRigheEsistenti = false;
};

namespace detail {
struct Riga;
class Sorgente;
class SorgenteTabella;
} // namespace detail

class Recordset {
public:
    Recordset(std::shared_ptr<Database> db, Tabella tabella);
    // A read-only set over a free SELECT.
    static Recordset suSelect(std::shared_ptr<Database> db, std::string select,
                              Parametri parametri = {});
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    // ---- position
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool bof();
    bool eof();
    // The rows of the set now (a COUNT, kept until the next write).
    std::int64_t recordCount();
    void requery();

    // ---- search (table sets)
    bool findFirst(std::string_view condizione, const Parametri& parametri = {});
    bool findNext(std::string_view condizione, const Parametri& parametri = {});
    bool seek(std::string_view campo, const Valore& valore);
    bool noMatch() const { return noMatch_; }

    // ---- fields
    int numeroCampi();
    QString nomeCampo(int posizione);
    Valore campo(std::string_view nome);
    Valore campo(int posizione);
    QString testo(std::string_view nome) { return campo(nome).testo(); }
    std::int64_t intero(std::string_view nome) { return campo(nome).intero(); }
    double reale(std::string_view nome) { return campo(nome).reale(); }
    std::int64_t centesimi(std::string_view nome) { return campo(nome).centesimi(); }
    QDate data(std::string_view nome) { return campo(nome).data(); }
    QTime ora(std::string_view nome) { return campo(nome).ora(); }
    QDateTime dataOra(std::string_view nome) { return campo(nome).dataOra(); }
    bool isNull(std::string_view nome) { return campo(nome).isNull(); }
    // The rowid of the current row (table sets).
    std::int64_t rowid();

    // ---- writing (table sets)
    bool aggiornabile() const;
    void addNew();
    void edit();
    void setCampo(std::string_view nome, const Valore& valore);
    void setCentesimi(std::string_view nome, std::int64_t centesimi);
    void update();
    void cancelUpdate();
    void remove();
    // A new or changed row is pending (between addNew/edit and update/cancelUpdate).
    bool inModifica() const { return modo_ != Modo::Nessuno; }

private:
    enum class Stato { DaLeggere, Vuoto, Bof, Eof, SuRiga };

    Recordset(std::shared_ptr<Database> db, std::unique_ptr<detail::Sorgente> sorgente);
    enum class Modo { Nessuno, Modifica, Nuovo };

    detail::SorgenteTabella& tabella(const char* operazione);
    void risolvi();
    void muovi(bool avanti);
    bool fresca() const;
    void teniSoloCorrente();
    void senzaModifica(const char* operazione) const;
    detail::Riga& corrente(const char* operazione);
    void nuovaPagina(bool inFondo);
    void trovata(bool si);
    int posizioneCampo(std::string_view nome);
    const Valore& valoreCorrente(std::size_t posizione, const char* operazione);

    std::shared_ptr<Database> db_;
    std::unique_ptr<detail::Sorgente> sorgente_;
    detail::SorgenteTabella* tabella_ = nullptr; // the same object when the set is over a table

    std::vector<detail::Riga> pagina_; // the rows held: the current one and its neighbours
    std::vector<detail::Riga> letta_;  // where the next page is read (its buffers are reused)
    std::size_t indice_ = 0;
    Stato stato_ = Stato::DaLeggere;
    std::uint64_t generazione_ = 0;
    bool noMatch_ = false;
    std::optional<std::int64_t> conteggio_;
    std::uint64_t generazioneConteggio_ = 0;

    Modo modo_ = Modo::Nessuno;
    std::vector<std::pair<int, Valore>> pendenti_; // table field position, value
};

} // namespace orvella::db
