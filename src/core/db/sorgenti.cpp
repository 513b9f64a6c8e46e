/*
 * Builds and runs the SQL that reads, finds, counts and writes the rows of a record set. For a
 * table, the constructor prepares the fixed pieces of text once: the SELECT head and the ORDER BY
 * for both directions. Each read then starts from richiesta(), adds conditions and an order, and
 * passes through prepara() and leggi(). A statement's text and its list of values grow side by
 * side, so the nth "?" must match the nth pointer in valori. A free SELECT is instead run again
 * from its first row for each page, and rows are told apart by their position in the result.
 */
#include "core/db/sorgenti.h"

#include "core/db/sql_testo.h"

#include <algorithm>

namespace orvella::db::detail {
namespace {

bool lettera(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool soloCifre(std::string_view t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The last word of a term and what stands before it, when the word stands on
// its own ("x DESC", "[x]DESC"); otherwise an empty word.
std::pair<std::string_view, std::string_view> ultimaParola(std::string_view t) {
    std::size_t j = t.size();
    while (j > 0 && lettera(t[j - 1])) {
        --j;
    }
    // A term made of letters alone is a name even when it reads "desc", and a term ending in
    // another character, such as "lower(x)", has no last word.
    if (j == 0 || j == t.size()) {
        return {{}, t};
    }
    const char prima = t[j - 1];
    // Letters that follow '_', '.' or a digit are the tail of a longer name, so "t.desc" and
    // "x_asc" stay whole.
    if (prima != ' ' && prima != '\t' && prima != '\n' && prima != '\r' && prima != ']' &&
        prima != ')' && prima != '"' && prima != '`' && prima != '\'') {
        return {{}, t};
    }
    return {t.substr(j), senzaSpazi(t.substr(0, j))};
}

// The top-level parts of a list separated by commas (commas inside brackets,
// quotes or parentheses do not separate).
std::vector<std::string_view> partiSeparate(std::string_view t) {
    // The parts are untrimmed views into t, and there is at least one: an empty text gives one
    // empty part. "lower(a), [x,y] DESC" gives "lower(a)" and " [x,y] DESC".
    std::vector<std::string_view> parti;
    int profondita = 0;
    char chiusura = 0;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        // Inside quotes only the closing character counts. A doubled quote, as in 'a''b', closes
        // and reopens at once, so the scan stays right without a special case.
        if (chiusura) {
            if (c == chiusura) {
                chiusura = 0;
            }
            continue;
        }
        switch (c) {
        case '\'':
        case '"':
        case '`':
            chiusura = c;
            break;
        case '[':
            chiusura = ']';
            break;
        case '(':
            ++profondita;
            break;
        case ')':
            --profondita;
            break;
        case ',':
            if (profondita == 0) {
                parti.push_back(t.substr(inizio, i - inizio));
                inizio = i + 1;
            }
            break;
        default:
            break;
        }
    }
    parti.push_back(t.substr(inizio));
    return parti;
}

std::string elencoCampi(const InfoTabella& info, const SorgenteTabella::Campi& campi,
                        std::string_view dopoOgnuno, std::string_view separatore) {
    std::string s;
    for (std::size_t i = 0; i < campi.size(); ++i) {
        if (i > 0) {
            s += separatore;
        }
        // The names come out in the order of campi, and callers push the values in that same
        // order. The positions must be valid indexes into info.colonne, as they are not checked
        // here.
        s += identificatore(info.colonne[static_cast<std::size_t>(campi[i].first)].nome);
        s += dopoOgnuno;
    }
    return s;
}

} // namespace

std::vector<TermineOrdine> terminiOrdine(std::string_view ordine) {
    const std::string_view elenco = senzaParolaIniziale(ordine, "ORDER BY");
    std::vector<TermineOrdine> termini;
    // An empty order is allowed and leaves the rowid as the only key. It has to be caught here,
    // because partiSeparate would return one empty part and the check below would throw.
    if (senzaSpazi(elenco).empty()) {
        return termini;
    }
    for (std::string_view parte : partiSeparate(elenco)) {
        std::string_view t = senzaSpazi(parte);
        bool ascendente = true;
        auto [parola, resto] = ultimaParola(t);
        if (stessoNome(parola, "DESC")) {
            ascendente = false;
            t = resto;
        } else if (stessoNome(parola, "ASC")) {
            t = resto;
        } else if (stessoNome(parola, "FIRST") || stessoNome(parola, "LAST")) {
            // condizioneDopo writes its comparisons for SQLite's default place of NULL, so a term
            // that moves the NULLs would make pages skip or repeat rows.
            if (stessoNome(ultimaParola(resto).first, "NULLS")) {
                throw Errore(Codice::Uso, "Un record set non si ordina con NULLS FIRST/LAST: " +
                                              std::string(ordine));
            }
        }
        // Tested after the direction is cut off, so "2 DESC" is refused like "2". In parentheses,
        // as the terms are used later, a number would be the constant 2 and not the second column.
        // An empty term comes from a stray comma, as in "a,,b".
        if (t.empty() || soloCifre(t)) {
            throw Errore(Codice::Uso, "Ordine non valido per un record set (serve un campo o "
                                      "un'espressione per ogni termine): " +
                                          std::string(ordine));
        }
        termini.push_back({std::string(t), ascendente});
    }
    return termini;
}

// ------------------------------------------------------------- table set

void SorgenteTabella::Richiesta::condizione(std::string_view testo) {
    // The parentheses keep an OR inside the text from mixing with the conditions around it.
    sql += primaCondizione ? " WHERE (" : " AND (";
    sql += testo;
    sql += ')';
    primaCondizione = false;
}

// valori receives the address of this object's own member, so call this once per statement and
// only when the Richiesta is in its final place: a copy or move afterwards would leave the pointer
// aimed at the old object.
void SorgenteTabella::Richiesta::perRowid(std::int64_t r) {
    rowid = Valore(r);
    valori.push_back(&rowid);
}

SorgenteTabella::SorgenteTabella(Database& db, Tabella tabella)
    : db_(db), info_(db.infoTabella(tabella.nome)), nomeSql_(identificatore(tabella.nome)),
      dove_(senzaParolaIniziale(tabella.dove, "WHERE")), parametri_(std::move(tabella.parametri)),
      soloRigheEsistenti_(tabella.soloRigheEsistenti), termini_(terminiOrdine(tabella.ordine)) {
    const std::string_view colonne = senzaSpazi(tabella.colonne);
    // The result columns are the rowid at 0, the ORDER BY terms from 1, then the fields. leggi(),
    // nomi() and rileggi() count on this layout.
    testa_ = "SELECT rowid";
    ordineAvanti_ = " ORDER BY ";
    ordineIndietro_ = " ORDER BY ";
    for (const TermineOrdine& k : termini_) {
        testa_ += ", (" + k.espressione + ")";
        // The two orders are exact mirrors. For "a, b DESC" the forward one is "a, b DESC, rowid"
        // and the backward one "a DESC, b, rowid DESC".
        ordineAvanti_ += k.espressione + (k.ascendente ? ", " : " DESC, ");
        ordineIndietro_ += k.espressione + (k.ascendente ? " DESC, " : ", ");
    }
    testa_ += ", ";
    testa_ += colonne.empty() ? std::string_view("*") : colonne;
    testa_ += " FROM " + nomeSql_;
    ordineAvanti_ += "rowid";
    ordineIndietro_ += "rowid DESC";
    riapri();
}

void SorgenteTabella::riapri() {
    // Dropping the old limit first makes limite() query the table again; otherwise rows added
    // since the last opening would stay out of the set.
    limite_.reset();
    if (soloRigheEsistenti_) {
        limite(); // the rows of now: one look at the end of the table
    }
}

const Valore& SorgenteTabella::limite() {
    if (!limite_) {
        const Valore massimo = db_.valore("SELECT max(rowid) FROM " + nomeSql_);
        // max() over an empty table gives NULL, and "rowid <= NULL" is never true, even for rows
        // that should count; 0 keeps the comparison defined.
        limite_ = massimo.isNull() ? Valore(0) : massimo;
    }
    return *limite_;
}

SorgenteTabella::Richiesta SorgenteTabella::richiesta(std::string_view testa, bool conTesto) {
    Richiesta r;
    if (conTesto) {
        r.sql.reserve(testa.size() + dove_.size() + 2 * ordineAvanti_.size() + 64);
        r.sql = testa;
    }
    // valori holds addresses, not copies: the parameters, the limit and any row or condition
    // values added later must stay alive and unmoved until the statement is bound.
    r.valori.reserve(parametri_.size() + 4);
    if (!dove_.empty()) {
        if (conTesto) {
            r.condizione(dove_);
        }
        // The set's parameters belong to its WHERE text and are bound only when there is one.
        for (const Valore& p : parametri_) {
            r.valori.push_back(&p);
        }
    }
    if (soloRigheEsistenti_) {
        if (conTesto) {
            r.condizione("rowid <= ?");
        }
        r.valori.push_back(&limite());
    }
    return r;
}

void SorgenteTabella::condizioneDopo(Richiesta& r, const Riga& da, bool avanti) const {
    // (t1, t2, ..., rowid) after da's values in the scan's direction:
    //   t1 after v1 OR (t1 = v1 AND (t2 after v2 OR (t2 = v2 AND (... rowid after r))))
    // NULL sorts first in ascending order; "up" means the values grow along the scan.
    std::string s;
    int aperte = 0;
    for (std::size_t i = 0; i < termini_.size(); ++i) {
        const TermineOrdine& k = termini_[i];
        const Valore& v = da.campi[i];
        const std::string e = "(" + k.espressione + ")";
        const bool su = k.ascendente == avanti;
        // Only the first term gets this extra bound, and it changes no result. With one ascending
        // term a, going forward from a = 5 and rowid 9, the text is "(a) >= ? AND ((a) > ? OR ((a)
        // = ? AND (rowid > ?)))" with the values 5, 5, 5, 9.
        if (i == 0 && su && !v.isNull()) {
            s += e + " >= ? AND ("; // lets SQLite start the index range at the row
            r.valori.push_back(&v);
            ++aperte;
        }
        if (su) {
            s += v.isNull() ? e + " IS NOT NULL" : e + " > ?";
        } else {
            // Going down, nothing comes after NULL, hence the constant 0; after a real value come
            // the smaller ones and then the NULLs, which "<" alone would miss.
            s += v.isNull() ? std::string("0") : "(" + e + " < ? OR " + e + " IS NULL)";
        }
        if (!v.isNull()) {
            r.valori.push_back(&v);
        }
        s += " OR (";
        // Equality with NULL needs IS NULL, since "= ?" bound to NULL matches no row. That branch
        // has no "?" and so pushes no value.
        if (v.isNull()) {
            s += e + " IS NULL";
        } else {
            s += e + " = ?";
            r.valori.push_back(&v);
        }
        s += " AND (";
        aperte += 2;
    }
    s += avanti ? "rowid > ?" : "rowid < ?";
    r.perRowid(da.chiave);
    // Closes each parenthesis left open by the terms: two for every term, plus one when the range
    // bound was written.
    s.append(static_cast<std::size_t>(aperte), ')');
    r.condizione(s);
}

Istruzione SorgenteTabella::prepara(const Richiesta& r, const std::string& sql) {
    Istruzione st = db_.istruzione(sql);
    // Checks the number of values against the text before binding; SQLite numbers its parameters
    // from 1.
    st.verificaParametri(static_cast<int>(r.valori.size()));
    for (std::size_t i = 0; i < r.valori.size(); ++i) {
        st.lega(static_cast<int>(i) + 1, *r.valori[i]);
    }
    return st;
}

void SorgenteTabella::leggi(Istruzione& st, Righe& uscita, bool rovescia) {
    uscita.clear();
    const int colonne = st.colonne();
    while (st.passo()) {
        Riga& riga = uscita.emplace_back();
        riga.chiave = st.intero(0);
        riga.campi.reserve(static_cast<std::size_t>(colonne - 1));
        for (int j = 1; j < colonne; ++j) {
            riga.campi.push_back(st.colonna(j));
        }
    }
    // A backward scan yields the nearest rows first, which is what LIMIT must keep. For the last 3
    // of rows 1 to 10 it reads 10, 9, 8 and turns them into 8, 9, 10.
    if (rovescia) {
        std::reverse(uscita.begin(), uscita.end());
    }
}

std::int64_t SorgenteTabella::scrivi(const Richiesta& r) {
    Istruzione st = prepara(r, r.sql);
    while (st.passo()) {
    }
    return db_.righeCambiate();
}

const std::vector<std::string>& SorgenteTabella::nomi() {
    if (nomi_.empty()) {
        // LIMIT 0 suffices because the column names are known once the statement is prepared; no
        // row is read.
        Istruzione st = db_.istruzione(testa_ + " LIMIT 0");
        for (int j = 1 + static_cast<int>(termini_.size()); j < st.colonne(); ++j) {
            nomi_.emplace_back(st.nomeColonna(j));
        }
    }
    return nomi_;
}

void SorgenteTabella::estremo(bool inizio, int n, Righe& uscita) {
    Richiesta r = richiesta(testa_);
    r.sql += (inizio ? ordineAvanti_ : ordineIndietro_) + " LIMIT " + std::to_string(n);
    Istruzione st = prepara(r, r.sql);
    leggi(st, uscita, !inizio);
}

void SorgenteTabella::accanto(const Riga& da, bool avanti, int n, Righe& uscita) {
    Richiesta r = richiesta(testa_);
    condizioneDopo(r, da, avanti);
    r.sql += (avanti ? ordineAvanti_ : ordineIndietro_) + " LIMIT " + std::to_string(n);
    Istruzione st = prepara(r, r.sql);
    leggi(st, uscita, !avanti);
}

bool SorgenteTabella::trova(std::string_view condizione, const Parametri& parametri,
                            const Riga* dopo, Righe& uscita) {
    // The values in the text's order: the set's own, the condition's, a start row's.
    Richiesta r = richiesta(testa_, dopo != nullptr);
    for (const Valore& p : parametri) {
        r.valori.push_back(&p);
    }
    const std::string* sql = &r.sql;
    if (dopo) {
        r.condizione(condizione);
        condizioneDopo(r, *dopo, true);
        r.sql += ordineAvanti_ + " LIMIT 1";
    } else {
        // The cached text can be reused because the head, the WHERE and the use of the limit are
        // fixed at construction. Only the values differ between calls, and r already holds them in
        // the same order.
        auto nota = sqlTrova_.find(condizione);
        if (nota == sqlTrova_.end()) {
            if (sqlTrova_.size() >= 64) {
                sqlTrova_.clear(); // conditions built with values in them would pile up
            }
            Richiesta testo = richiesta(testa_);
            testo.condizione(condizione);
            testo.sql += ordineAvanti_ + " LIMIT 1";
            nota = sqlTrova_.emplace(std::string(condizione), std::move(testo.sql)).first;
        }
        sql = &nota->second;
    }
    Istruzione st = prepara(r, *sql);
    leggi(st, uscita, false);
    return !uscita.empty();
}

std::int64_t SorgenteTabella::conta() {
    Richiesta r = richiesta("SELECT count(*) FROM " + nomeSql_);
    Istruzione st = prepara(r, r.sql);
    return st.passo() ? st.intero(0) : 0;
}

bool SorgenteTabella::rileggi(std::int64_t rowid, Riga& riga) {
    Richiesta r;
    r.sql = testa_ + " WHERE rowid = ?";
    r.perRowid(rowid);
    Istruzione st = prepara(r, r.sql);
    if (!st.passo()) {
        return false;
    }
    // The ORDER BY values stay as they were: they are the set's position.
    const int colonne = st.colonne();
    // riga must come from this source, since its fields are overwritten in place. With one term,
    // column 2 goes to campi[1] and campi[0] keeps the old term value.
    for (int j = 1 + static_cast<int>(termini_.size()); j < colonne; ++j) {
        riga.campi[static_cast<std::size_t>(j - 1)] = st.colonna(j);
    }
    return true;
}

void SorgenteTabella::inserisci(const Campi& campi) {
    Richiesta r;
    if (campi.empty()) {
        // SQL has no INSERT with an empty column list, so a row without given fields needs this
        // form.
        r.sql = "INSERT INTO " + nomeSql_ + " DEFAULT VALUES";
    } else {
        std::string segnaposti;
        for (std::size_t i = 0; i < campi.size(); ++i) {
            segnaposti += i == 0 ? "?" : ", ?";
            r.valori.push_back(&campi[i].second);
        }
        r.sql = "INSERT INTO " + nomeSql_ + " (" + elencoCampi(info_, campi, "", ", ") +
                ") VALUES (" + segnaposti + ")";
    }
    scrivi(r);
}

std::int64_t SorgenteTabella::aggiorna(std::int64_t rowid, const Campi& campi) {
    Richiesta r;
    r.sql = "UPDATE " + nomeSql_ + " SET " + elencoCampi(info_, campi, " = ?", ", ") +
            " WHERE rowid = ?";
    for (const auto& campo : campi) {
        r.valori.push_back(&campo.second);
    }
    // The rowid goes last because its "?" follows those of SET. campi must hold at least one
    // field, or the SET list would be empty.
    r.perRowid(rowid);
    return scrivi(r);
}

std::int64_t SorgenteTabella::cancella(std::int64_t rowid) {
    Richiesta r;
    r.sql = "DELETE FROM " + nomeSql_ + " WHERE rowid = ?";
    r.perRowid(rowid);
    return scrivi(r);
}

// ------------------------------------------------------------ free SELECT

SorgenteSelect::SorgenteSelect(Database& db, std::string sql, Parametri parametri)
    : db_(db), sql_(std::move(sql)), parametri_(std::move(parametri)) {
    Istruzione st = db_.istruzione(sql_);
    // Being read-only is not enough: a statement such as BEGIN writes nothing but has no columns
    // to show.
    if (!st.soloLettura() || st.colonne() == 0) {
        throw Errore(Codice::Uso, "Un record set si apre su una SELECT: " + sql_);
    }
    st.verificaParametri(static_cast<int>(parametri_.size()));
    for (int j = 0; j < st.colonne(); ++j) {
        nomi_.emplace_back(st.nomeColonna(j));
    }
}

void SorgenteSelect::righe(std::int64_t da, std::int64_t n, Righe& uscita) {
    uscita.clear();
    Istruzione st = db_.istruzione(sql_);
    st.lega(parametri_);
    std::int64_t saltate = 0;
    // The count is tested before the step, so no row beyond the skipped ones is consumed. The cost
    // of a page grows with its distance from the start.
    while (saltate < da && st.passo()) {
        ++saltate;
    }
    if (saltate < da) {
        return;
    }
    while (static_cast<std::int64_t>(uscita.size()) < n && st.passo()) {
        Riga& riga = uscita.emplace_back();
        // uscita already contains the new row, hence the - 1: with da = 64 the first row gets 64.
        // The number names the same row later only if the query returns its rows in the same
        // order.
        riga.chiave = da + static_cast<std::int64_t>(uscita.size()) - 1;
        for (int j = 0; j < st.colonne(); ++j) {
            riga.campi.push_back(st.colonna(j));
        }
    }
}

void SorgenteSelect::estremo(bool inizio, int n, Righe& uscita) {
    if (inizio) {
        righe(0, n, uscita);
        return;
    }
    // The end is known only by running the whole query, which then runs again for the rows. With
    // 100 rows and n = 64 it reads from 36; with 10 rows, from 0.
    const std::int64_t tutte = conta();
    const std::int64_t da = std::max<std::int64_t>(0, tutte - n);
    righe(da, tutte - da, uscita);
}

void SorgenteSelect::accanto(const Riga& da, bool avanti, int n, Righe& uscita) {
    if (avanti) {
        righe(da.chiave + 1, n, uscita);
        return;
    }
    // Near the start the page shrinks: before row 10 with n = 64 it holds rows 0 to 9, and before
    // row 0 it is empty.
    const std::int64_t inizio = std::max<std::int64_t>(0, da.chiave - n);
    righe(inizio, da.chiave - inizio, uscita);
}

std::int64_t SorgenteSelect::conta() {
    Istruzione st = db_.istruzione(sql_);
    st.lega(parametri_);
    std::int64_t n = 0;
    while (st.passo()) {
        ++n;
    }
    return n;
}

} // namespace orvella::db::detail
