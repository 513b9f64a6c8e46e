/*
 * Moves a current position through a set of rows held one page at a time, the pages coming from a
 * source over a table or a SELECT. Reads land in letta_ and are swapped into pagina_, while stato_
 * and indice_ say where the position is; the first read waits until it is needed. The connection's
 * generation is compared with the one noted for the page to tell whether something was written
 * since. Changes gather in pendenti_ between addNew() or edit() and update(), and moves, searches
 * and requery() are refused meanwhile.
 */
#include "core/db/recordset.h"

#include "core/db/sorgenti.h"
#include "core/db/sql_testo.h"

namespace orvella::db {

using detail::Riga;
using detail::righePerPagina;

Recordset::Recordset(std::shared_ptr<Database> db, Tabella tabella) : db_(std::move(db)) {
    if (!db_) {
        throw Errore(Codice::Uso, "Record set senza database sulla tabella " + tabella.nome);
    }
    auto sorgente = std::make_unique<detail::SorgenteTabella>(*db_, std::move(tabella));
    // A plain pointer to the object that sorgente_ owns, taken before the ownership moves. It
    // stays null for a set on a SELECT, and that is how read-only sets are recognised.
    tabella_ = sorgente.get();
    sorgente_ = std::move(sorgente);
}

Recordset Recordset::suSelect(std::shared_ptr<Database> db, std::string select,
                              Parametri parametri) {
    if (!db) {
        throw Errore(Codice::Uso, "Record set senza database: " + select);
    }
    // The reference is taken first because the order in which the arguments below are evaluated is
    // not fixed: db may already have been moved from when the source is built.
    Database& connessione = *db;
    return Recordset(std::move(db), std::make_unique<detail::SorgenteSelect>(
                                        connessione, std::move(select), std::move(parametri)));
}

Recordset::Recordset(std::shared_ptr<Database> db, std::unique_ptr<detail::Sorgente> sorgente)
    : db_(std::move(db)), sorgente_(std::move(sorgente)) {}

Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

// ---------------------------------------------------------------- helpers

detail::SorgenteTabella& Recordset::tabella(const char* operazione) {
    if (!tabella_) {
        throw Errore(Codice::Uso, std::string(operazione) +
                                      ": il record set su una SELECT è di sola lettura (" +
                                      sorgente_->descrizione() + ")");
    }
    return *tabella_;
}

void Recordset::senzaModifica(const char* operazione) const {
    if (modo_ != Modo::Nessuno) {
        throw Errore(Codice::Uso, std::string(operazione) + ": un record è in modifica su " +
                                      sorgente_->descrizione() +
                                      "; prima update() o cancelUpdate()");
    }
}

bool Recordset::fresca() const {
    return generazione_ == db_->generazione();
}

void Recordset::risolvi() {
    if (stato_ == Stato::DaLeggere) {
        sorgente_->estremo(true, righePerPagina, letta_);
        nuovaPagina(false);
    }
}

// Makes the rows in letta_ the current page and notes the generation they belong to. With inFondo
// the position is the last row, the one nearest to where a backward move came from. An empty read
// means an empty set here, so muovi() handles running off an end before it calls this.
void Recordset::nuovaPagina(bool inFondo) {
    pagina_.swap(letta_);
    generazione_ = db_->generazione();
    if (pagina_.empty()) {
        indice_ = 0;
        stato_ = Stato::Vuoto;
        return;
    }
    indice_ = inFondo ? pagina_.size() - 1 : 0;
    stato_ = Stato::SuRiga;
}

void Recordset::teniSoloCorrente() {
    // Written meanwhile: the other rows of the page may be out of date; the
    // current row keeps the set's position and the next page is read from it.
    if (stato_ == Stato::SuRiga) {
        // The row is moved out before clear(), which would destroy it. On a page A, B, C with B
        // current only B remains, so the next move in either direction asks the source for B's
        // neighbours. At an end nothing is kept, and moving back reads the set again.
        Riga riga = std::move(pagina_[indice_]);
        pagina_.clear();
        pagina_.push_back(std::move(riga));
    } else {
        pagina_.clear();
    }
    indice_ = 0;
    generazione_ = db_->generazione();
}

Riga& Recordset::corrente(const char* operazione) {
    risolvi();
    // A removed row keeps its place in the page so that a move can start from it, but it no longer
    // counts as a current record.
    if (stato_ != Stato::SuRiga || pagina_[indice_].cancellata) {
        throw Errore(Codice::Uso, std::string(operazione) + ": nessun record corrente su " +
                                      sorgente_->descrizione());
    }
    return pagina_[indice_];
}

void Recordset::trovata(bool si) {
    // The search has read its row (or none) into letta_.
    pagina_.swap(letta_);
    indice_ = 0;
    generazione_ = db_->generazione();
    noMatch_ = !si;
    // A failed search gives up the old position: the set stands at its end, with noMatch_ set.
    stato_ = si ? Stato::SuRiga : Stato::Eof;
}

// --------------------------------------------------------------- position

void Recordset::moveFirst() {
    senzaModifica("moveFirst");
    sorgente_->estremo(true, righePerPagina, letta_);
    nuovaPagina(false);
}

void Recordset::moveLast() {
    senzaModifica("moveLast");
    sorgente_->estremo(false, righePerPagina, letta_);
    nuovaPagina(true);
}

void Recordset::moveNext() {
    muovi(true);
}

void Recordset::movePrevious() {
    muovi(false);
}

// Steps one row, within the page if possible and otherwise through the source. A page read before
// a write is first cut down to its current row, so that its neighbours are read afresh.
void Recordset::muovi(bool avanti) {
    senzaModifica(avanti ? "moveNext" : "movePrevious");
    risolvi();
    if (!fresca()) {
        teniSoloCorrente();
    }
    const Stato questaFine = avanti ? Stato::Eof : Stato::Bof;
    if (stato_ == Stato::Vuoto || stato_ == questaFine) {
        return; // nothing further this way
    }
    if (stato_ != Stato::SuRiga) { // from the other end back onto its row
        // The page is empty here after a write seen while standing at an end, or when its last
        // remaining row was removed; the set is then read again from the end in question.
        if (pagina_.empty()) {
            avanti ? moveFirst() : moveLast();
        } else {
            indice_ = avanti ? 0 : pagina_.size() - 1;
            stato_ = Stato::SuRiga;
        }
        return;
    }
    std::optional<Riga> tolta;
    if (pagina_[indice_].cancellata) {
        // The removed row leaves the page; indice_ then names the row after it.
        tolta = std::move(pagina_[indice_]);
        pagina_.erase(pagina_.begin() + static_cast<std::ptrdiff_t>(indice_));
    }
    // Page A, B, C with B removed becomes A, C and indice_ 1 already names C, so a forward move
    // adds 0. Without a removal it adds 1. A backward move subtracts 1 in both cases and reaches
    // A.
    if (avanti && indice_ + (tolta ? 0 : 1) < pagina_.size()) {
        indice_ += tolta ? 0 : 1;
        return;
    }
    if (!avanti && indice_ > 0) {
        --indice_;
        return;
    }
    // The row taken out still serves as the starting point, since the page may now be empty. The
    // source reads into letta_, which leaves the row it starts from in pagina_ untouched.
    sorgente_->accanto(tolta ? *tolta : pagina_[indice_], avanti, righePerPagina, letta_);
    if (letta_.empty()) {
        // At the end; the page stays, so that moving back returns to its row.
        stato_ = questaFine;
        indice_ = avanti ? pagina_.size() : 0;
        return;
    }
    // Rows read backward are entered at the last one, the direct neighbour of the row just left.
    nuovaPagina(!avanti);
}

bool Recordset::bof() {
    risolvi();
    // An empty set is at both ends at once, so bof() and eof() are both true for it.
    return stato_ == Stato::Bof || stato_ == Stato::Vuoto;
}

bool Recordset::eof() {
    risolvi();
    return stato_ == Stato::Eof || stato_ == Stato::Vuoto;
}

std::int64_t Recordset::recordCount() {
    // The count is kept until the generation changes. update() and remove() bring only the page's
    // generation up to date, not this one, so the set is counted again after its own writes.
    if (!conteggio_ || generazioneConteggio_ != db_->generazione()) {
        conteggio_ = sorgente_->conta();
        generazioneConteggio_ = db_->generazione();
    }
    return *conteggio_;
}

void Recordset::requery() {
    senzaModifica("requery");
    sorgente_->riapri();
    pagina_.clear();
    indice_ = 0;
    // Nothing is read yet: the next call that needs a position reads the first page through
    // risolvi(). The count is dropped as well, even if the generation has not changed.
    stato_ = Stato::DaLeggere;
    noMatch_ = false;
    conteggio_.reset();
}

// ----------------------------------------------------------------- search

bool Recordset::findFirst(std::string_view condizione, const Parametri& parametri) {
    senzaModifica("findFirst");
    trovata(tabella("findFirst").trova(condizione, parametri, nullptr, letta_));
    return !noMatch_;
}

bool Recordset::findNext(std::string_view condizione, const Parametri& parametri) {
    senzaModifica("findNext");
    detail::SorgenteTabella& t = tabella("findNext");
    risolvi();
    switch (stato_) {
    case Stato::Bof:
    case Stato::DaLeggere:
        return findFirst(condizione, parametri);
    case Stato::Vuoto:
    case Stato::Eof:
        // letta_ may still hold rows from an earlier read, and trovata() would swap them in as the
        // page.
        letta_.clear();
        trovata(false);
        break;
    case Stato::SuRiga:
        // The search goes on from the current row, even one already removed, because this does not
        // pass through corrente().
        trovata(t.trova(condizione, parametri, &pagina_[indice_], letta_));
        break;
    }
    return !noMatch_;
}

bool Recordset::seek(std::string_view campo, const Valore& valore) {
    senzaModifica("seek");
    detail::SorgenteTabella& t = tabella("seek");
    const int p = t.info().posizione(campo);
    // rowid is accepted without being looked up among the columns. For other names p < 0 is tested
    // first, which keeps an unknown field from being used as an index into colonne.
    if (!stessoNome(campo, "rowid") &&
        (p < 0 || !t.info().colonne[static_cast<std::size_t>(p)].indice)) {
        throw Errore(Codice::Uso, "seek: il campo " + std::string(campo) + " della tabella " +
                                      t.info().nome + " non ha un indice");
    }
    trovata(t.trova(identificatore(campo) + " = ?", {valore}, nullptr, letta_));
    return !noMatch_;
}

// ----------------------------------------------------------------- fields

int Recordset::numeroCampi() {
    return static_cast<int>(sorgente_->nomi().size());
}

QString Recordset::nomeCampo(int posizione) {
    const auto& nomi = sorgente_->nomi();
    if (posizione < 0 || static_cast<std::size_t>(posizione) >= nomi.size()) {
        throw Errore(Codice::Uso, "Campo " + std::to_string(posizione) + " inesistente su " +
                                      sorgente_->descrizione());
    }
    return QString::fromStdString(nomi[static_cast<std::size_t>(posizione)]);
}

int Recordset::posizioneCampo(std::string_view nome) {
    const auto& nomi = sorgente_->nomi();
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        if (stessoNome(nomi[i], nome)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Valore Recordset::campo(std::string_view nome) {
    if (modo_ != Modo::Nessuno) {
        // The pending row: what was set, else (edit) the current row.
        const int p = tabella_->info().posizione(nome);
        for (const auto& [posizione, valore] : pendenti_) {
            if (posizione == p) {
                return valore;
            }
        }
        // A new record has no row behind it, so a field not yet set reads as null. A name unknown
        // to both the table and the set falls through to the error below.
        if (modo_ == Modo::Nuovo && (p >= 0 || posizioneCampo(nome) >= 0)) {
            return {};
        }
    }
    const int p = posizioneCampo(nome);
    if (p < 0) {
        throw Errore(Codice::Uso,
                     "Campo " + std::string(nome) + " inesistente su " + sorgente_->descrizione());
    }
    return valoreCorrente(static_cast<std::size_t>(p), "campo");
}

const Valore& Recordset::valoreCorrente(std::size_t posizione, const char* operazione) {
    // The row may carry values ahead of the set's fields, and primoCampo() skips them. The
    // reference points into the page and lasts only until the page changes; the campo() methods
    // hand out a copy.
    return corrente(operazione).campi[sorgente_->primoCampo() + posizione];
}

Valore Recordset::campo(int posizione) {
    const auto& nomi = sorgente_->nomi();
    if (posizione < 0 || static_cast<std::size_t>(posizione) >= nomi.size()) {
        throw Errore(Codice::Uso, "Campo " + std::to_string(posizione) + " inesistente su " +
                                      sorgente_->descrizione());
    }
    if (modo_ != Modo::Nessuno) {
        // Goes by name while a record is being changed, so that the pending value is found before
        // the stored one.
        return campo(nomi[static_cast<std::size_t>(posizione)]);
    }
    return valoreCorrente(static_cast<std::size_t>(posizione), "campo");
}

std::int64_t Recordset::rowid() {
    tabella("rowid");
    return corrente("rowid").chiave;
}

// ---------------------------------------------------------------- writing

bool Recordset::aggiornabile() const {
    return tabella_ != nullptr;
}

void Recordset::addNew() {
    tabella("addNew");
    senzaModifica("addNew");
    modo_ = Modo::Nuovo;
    pendenti_.clear();
}

void Recordset::edit() {
    tabella("edit");
    senzaModifica("edit");
    // Called for its check alone: without a current record it throws before modo_ changes, and the
    // set stays out of editing.
    corrente("edit");
    modo_ = Modo::Modifica;
    pendenti_.clear();
}

void Recordset::setCampo(std::string_view nome, const Valore& valore) {
    if (modo_ == Modo::Nessuno) {
        throw Errore(Codice::Uso, "setCampo(" + std::string(nome) +
                                      ") senza addNew() o edit() su " + sorgente_->descrizione());
    }
    const InfoTabella& info = tabella_->info();
    const int p = info.posizione(nome);
    if (p < 0) {
        throw Errore(Codice::Uso,
                     "Campo " + std::string(nome) + " inesistente nella tabella " + info.nome);
    }
    Valore scritto = valore;
    const int larghezza = info.colonne[static_cast<std::size_t>(p)].larghezza;
    // Only text is cut, and only in a column with a width above 0; numbers and nulls pass
    // unchanged. A differing size shows that something was cut off.
    if (const std::string* t = valore.seTesto(); t && larghezza > 0) {
        const std::string_view tagliato = tagliaUtf8(*t, larghezza);
        if (tagliato.size() != t->size()) {
            scritto = Valore(tagliato);
        }
    }
    // Each column has at most one pending value: setting a field twice before update() writes the
    // second value only.
    for (auto& [posizione, pendente] : pendenti_) {
        if (posizione == p) {
            pendente = std::move(scritto);
            return;
        }
    }
    pendenti_.emplace_back(p, std::move(scritto));
}

void Recordset::setCentesimi(std::string_view nome, std::int64_t centesimi) {
    setCampo(nome, Valore::daCentesimi(centesimi));
}

void Recordset::update() {
    if (modo_ == Modo::Nessuno) {
        throw Errore(Codice::Uso,
                     "update() senza addNew() o edit() su " + sorgente_->descrizione());
    }
    // Our own write leaves the page as up to date as it was.
    const bool eraFresca = fresca();
    if (modo_ == Modo::Nuovo) {
        // If the write throws, modo_ and pendenti_ stay as they are, so the caller can correct a
        // field and call update() again, or give up with cancelUpdate(). An insert does not move
        // the position to the new row.
        tabella_->inserisci(pendenti_);
    } else if (!pendenti_.empty()) {
        Riga& riga = pagina_[indice_];
        // No row changed means that the record has gone from the table since it was read. An
        // edit() with no field set skips the write altogether.
        if (tabella_->aggiorna(riga.chiave, pendenti_) == 0) {
            throw Errore(Codice::Sql, "update(): il record non c'è più nella tabella " +
                                          tabella_->info().nome + " del database " +
                                          db_->percorso().toStdString());
        }
        // Reads the row back so that the page shows what the table now holds. If it is not found
        // under its key, it is treated as a removed row.
        riga.cancellata = !tabella_->rileggi(riga.chiave, riga);
    }
    modo_ = Modo::Nessuno;
    pendenti_.clear();
    if (eraFresca) {
        generazione_ = db_->generazione();
    }
}

void Recordset::cancelUpdate() {
    // Nothing has to be restored: setCampo() writes to pendenti_ and never to the row in the page.
    modo_ = Modo::Nessuno;
    pendenti_.clear();
}

void Recordset::remove() {
    detail::SorgenteTabella& t = tabella("remove");
    senzaModifica("remove");
    Riga& riga = corrente("remove");
    const bool eraFresca = fresca();
    t.cancella(riga.chiave);
    // The row is marked and not erased, so the position survives: the next move leaves it for a
    // neighbour, and until then reading a field throws.
    riga.cancellata = true;
    if (eraFresca) {
        generazione_ = db_->generazione();
    }
}

} // namespace orvella::db
