#pragma once
// Where a record set's rows come from: the statements that read a page of
// rows at the start, at the end, after or before a row, and that find, count
// and write rows. Internal to recordset.cpp.
//
// A table set finds its neighbours by the values of its ORDER BY terms and the
// rowid (which makes the order total): the rows after row R are those whose
// (terms..., rowid) come after R's in the order, a condition SQLite answers
// from the index that serves the ORDER BY. A free SELECT has no such values;
// its pages are found by row number.

#include "core/db/database.h"
#include "core/db/recordset.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvella::db::detail {

constexpr int righePerPagina = 64;

struct Riga {
    std::int64_t chiave = 0; // the rowid (table set) or the row number from 0 (free SELECT)
    // The values of the ORDER BY terms (table set), then the set's fields.
    std::vector<Valore> campi;
    bool cancellata = false; // removed through the set; still its position
};

using Righe = std::vector<Riga>;

// The terms of an ORDER BY part: "[bannoc],[bnumer] DESC, lower(desart)".
// Errore (Uso) for what a record set cannot page by (NULLS FIRST/LAST, a
// column number).
struct TermineOrdine {
    std::string espressione;
    bool ascendente = true;
};
std::vector<TermineOrdine> terminiOrdine(std::string_view ordine);

class Sorgente {
public:
    virtual ~Sorgente() = default;
    // The names of the set's fields.
    virtual const std::vector<std::string>& nomi() = 0;
    // Where the fields begin in Riga::campi.
    virtual std::size_t primoCampo() const { return 0; }
    // Up to `n` rows from the start or from the end of the set, in its order,
    // into `uscita` (emptied first).
    virtual void estremo(bool inizio, int n, Righe& uscita) = 0;
    // Up to `n` rows right after (avanti) or right before `da`, in the set's order.
    virtual void accanto(const Riga& da, bool avanti, int n, Righe& uscita) = 0;
    virtual std::int64_t conta() = 0;
    // The set is requeried.
    virtual void riapri() {}
    // What the set is over, for messages.
    virtual std::string descrizione() const = 0;
};

class SorgenteTabella final : public Sorgente {
public:
    SorgenteTabella(Database& db, Tabella tabella);

    const std::vector<std::string>& nomi() override;
    std::size_t primoCampo() const override { return termini_.size(); }
    void estremo(bool inizio, int n, Righe& uscita) override;
    void accanto(const Riga& da, bool avanti, int n, Righe& uscita) override;
    std::int64_t conta() override;
    void riapri() override;
    std::string descrizione() const override { return "la tabella " + info_.nome; }

    // The first row of the set, in its order, that meets `condizione` (after
    // `dopo` when given), into `uscita` (emptied first); false when none.
    bool trova(std::string_view condizione, const Parametri& parametri, const Riga* dopo,
               Righe& uscita);
    // Reads the row's fields again as they are now in the table (whatever
    // the set's WHERE); false when the row is gone.
    bool rileggi(std::int64_t rowid, Riga& riga);

    using Campi = std::vector<std::pair<int, Valore>>; // table field position, value
    void inserisci(const Campi& campi);
    std::int64_t aggiorna(std::int64_t rowid, const Campi& campi);
    std::int64_t cancella(std::int64_t rowid);

    const InfoTabella& info() const { return info_; }

private:
    // A statement being put together: its text and, in order, the values of its "?".
    struct Richiesta {
        std::string sql;
        std::vector<const Valore*> valori;
        Valore rowid; // a rowid the statement binds
        bool primaCondizione = true;
        void condizione(std::string_view testo);
        void perRowid(std::int64_t r);
    };

    // The statement's start: `testa`, the set's WHERE and its values (only the
    // values when the text is known already).
    Richiesta richiesta(std::string_view testa, bool conTesto = true);
    void condizioneDopo(Richiesta& r, const Riga& da, bool avanti) const;
    Istruzione prepara(const Richiesta& r, const std::string& sql);
    void leggi(Istruzione& st, Righe& uscita, bool rovescia);
    std::int64_t scrivi(const Richiesta& r);
    const Valore& limite();

    Database& db_;
    InfoTabella info_;
    std::string nomeSql_;
    std::string dove_;
    Parametri parametri_;
    bool soloRigheEsistenti_;
    std::vector<TermineOrdine> termini_;
    std::string testa_;
    std::string ordineAvanti_;
    std::string ordineIndietro_;
    std::optional<Valore> limite_;
    std::vector<std::string> nomi_;
    // The text of each find without a row to start from, by its condition:
    // a find that repeats (every scanned code) builds no text.
    std::unordered_map<std::string, std::string, Database::HashTesto, std::equal_to<>> sqlTrova_;
};

class SorgenteSelect final : public Sorgente {
public:
    SorgenteSelect(Database& db, std::string sql, Parametri parametri);

    const std::vector<std::string>& nomi() override { return nomi_; }
    void estremo(bool inizio, int n, Righe& uscita) override;
    void accanto(const Riga& da, bool avanti, int n, Righe& uscita) override;
    std::int64_t conta() override;
    std::string descrizione() const override { return "la query " + sql_; }

private:
    // Rows number `da` to `da + n - 1` of the query's result.
    void righe(std::int64_t da, std::int64_t n, Righe& uscita);

    Database& db_;
    std::string sql_;
    Parametri parametri_;
    std::vector<std::string> nomi_;
};

} // namespace orvella::db::detail
