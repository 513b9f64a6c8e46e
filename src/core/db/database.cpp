/*
 * Opens, shares and closes SQLite connections, and runs SQL on them through a cache of prepared
 * statements. Opening goes from path checks to the registry, then to collega, which connects and
 * lets imposta set the connection up before anyone receives it. Statements for exec, valore and
 * infoTabella come from istruzione, which first checks that an expected transaction is still open;
 * eseguiScript prepares its own. SQLite result codes become typed exceptions in errore. Table
 * descriptions are kept until a CREATE, ALTER or DROP run here clears them.
 */
#include "core/db/database.h"

#include "core/db/sql_testo.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sqlite3.h>

namespace orvella::db {
namespace {

// Enough statements for every screen's queries; the least recently used one
// that is not running is finalized when a new text needs room.
constexpr std::size_t statementiInCache = 256;

constexpr std::int64_t mappaturaMassima = std::int64_t{1} << 30;

// The connections open in the program, one per file and mode.
std::map<QString, std::weak_ptr<Database>>& registro() {
    // Weak pointers let a connection close with its last holder; a shared pointer here would keep
    // each file open until the program ends.
    static std::map<QString, std::weak_ptr<Database>> aperti;
    return aperti;
}

void registra(const QString& chiave, const std::shared_ptr<Database>& db) {
    auto& aperti = registro();
    // Clearing the expired entries here keeps the map from growing as files are opened and closed.
    std::erase_if(aperti, [](const auto& voce) { return voce.second.expired(); });
    aperti[chiave] = db;
}

std::shared_ptr<Database> giaAperto(const QString& chiave) {
    auto& aperti = registro();
    auto it = aperti.find(chiave);
    // An unknown key and a connection already closed both give null, so the caller opens the file
    // anew in either case.
    return it == aperti.end() ? nullptr : it->second.lock();
}

// piega(x) of sql_testo.h. A text without a capital to fold comes back as it
// is; another is folded in one pass into the result's own buffer.
void piega(sqlite3_context* contesto, int, sqlite3_value** argomenti) {
    sqlite3_value* valore = argomenti[0];
    // Null, numbers and blobs go back unchanged, keeping their type.
    if (sqlite3_value_type(valore) != SQLITE_TEXT) {
        sqlite3_result_value(contesto, valore);
        return;
    }
    // The text is asked for before its length: sqlite3_value_text may convert the value, and the
    // byte count must describe the converted form.
    const auto* testo = reinterpret_cast<const char*>(sqlite3_value_text(valore));
    const std::string_view t(testo, static_cast<std::size_t>(sqlite3_value_bytes(valore)));
    // 0xC3 is the UTF-8 lead byte of U+00C0 to U+00FF, where the accented capitals are. Small
    // accented letters share it: "à" (C3 A0) also starts the fold, which costs a pass but loses
    // nothing.
    const bool daPiegare = std::any_of(t.begin(), t.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) == 0xC3;
    });
    if (!daPiegare) {
        sqlite3_result_value(contesto, valore);
        return;
    }
    auto* piegato = static_cast<char*>(sqlite3_malloc64(t.size() + 1));
    if (!piegato) {
        sqlite3_result_error_nomem(contesto);
        return;
    }
    piegaUtf8(t, piegato);
    // SQLite takes over the buffer and releases it with sqlite3_free, so it must come from
    // SQLite's allocator. The length passed is that of the input: folding has to keep the number
    // of bytes.
    sqlite3_result_text64(contesto, piegato, t.size(), sqlite3_free, SQLITE_UTF8);
}

// The prefix keeps the two modes apart, so one file can have a writing and a reading connection at
// once, and a caller asking to write never gets the reading one.
QString chiaveRegistro(const QString& percorsoCanonico, bool scrittura) {
    return (scrittura ? QStringLiteral("rw:") : QStringLiteral("ro:")) + percorsoCanonico;
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

bool intestazioneSqlite(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The length 16 is given so that the closing zero byte counts as part of the signature. A file
    // shorter than that, an empty one included, does not match.
    static const QByteArray firma("SQLite format 3\0", 16);
    return file.read(16) == firma;
}

int larghezzaDichiarata(const std::string& tipo) {
    std::string maiuscolo;
    for (char c : tipo) {
        maiuscolo += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    // Only text types have a width here: "VARCHAR(13)" gives 13, while "DECIMAL(10,2)" gives 0
    // despite its brackets.
    if (maiuscolo.find("CHAR") == std::string::npos &&
        maiuscolo.find("TEXT") == std::string::npos) {
        return 0;
    }
    const std::size_t aperta = maiuscolo.find('(');
    if (aperta == std::string::npos) {
        return 0;
    }
    int n = 0;
    // Reading stops at the first character that is not a digit: for "VARCHAR(13)" n goes 0, 1, 13.
    // A bracket not followed at once by a digit leaves 0, which means no limit.
    for (std::size_t i = aperta + 1;
         i < maiuscolo.size() && maiuscolo[i] >= '0' && maiuscolo[i] <= '9'; ++i) {
        n = n * 10 + (maiuscolo[i] - '0');
    }
    return n;
}

// As a unique_ptr deleter it finalizes the statement on every way out, exceptions included.
struct Finalizza {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};

} // namespace

int InfoTabella::posizione(std::string_view campo) const {
    for (std::size_t i = 0; i < colonne.size(); ++i) {
        if (stessoNome(colonne[i].nome, campo)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// ------------------------------------------------------------------ opening

Database& Database::inUso(std::shared_ptr<Database>& db, const QString& percorso) {
    if (!db)
        db = apri(percorso);
    return *db;
}

std::shared_ptr<Database> Database::apri(const QString& percorso, const Opzioni& opzioni) {
    const QFileInfo info(percorso);
    if (!info.exists()) {
        throw Errore(Codice::FileMancante, "Il database non esiste: " + utf8(percorso));
    }
    // The canonical path makes relative and linked spellings share one key. Qt returns an empty
    // text for a missing file, so the existence check has to come first.
    const QString canonico = info.canonicalFilePath();
    const QString chiave = chiaveRegistro(canonico, opzioni.scrittura);
    // A connection found here keeps the options it was opened with; another attesaMs in this call
    // has no effect on it.
    if (auto aperto = giaAperto(chiave)) {
        return aperto;
    }
    if (!info.isFile() || !intestazioneSqlite(canonico)) {
        throw Errore(Codice::NonDatabase,
                     "Il file non è un database SQLite o è danneggiato: " + utf8(percorso));
    }
    auto db = collega(canonico, opzioni);
    registra(chiave, db);
    return db;
}

std::shared_ptr<Database> Database::crea(const QString& percorso, const Opzioni& opzioni) {
    const QFileInfo info(percorso);
    // A link whose target is missing answers false to exists(), so links are tested separately.
    if (info.exists() || info.isSymLink()) {
        throw Errore(Codice::FileEsistente,
                     "Il database esiste già e non viene sostituito: " + utf8(percorso));
    }
    QFile file(percorso);
    // NewOnly: the file is ours only if nobody made it in the meantime.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(percorso)) {
            throw Errore(Codice::FileEsistente,
                         "Il database esiste già e non viene sostituito: " + utf8(percorso));
        }
        throw Errore(Codice::Sql, "Impossibile creare il database " + utf8(percorso) + ": " +
                                      utf8(file.errorString()));
    }
    // The file is left with zero bytes, which SQLite takes as an empty database. This path goes
    // straight to collega because the signature check of apri would refuse such a file.
    file.close();
    const QString canonico = QFileInfo(percorso).canonicalFilePath();
    OpzioniApertura scrittura = opzioni;
    scrittura.scrittura = true; // a new database is made to be written
    // From here the file is known to be ours, so a failure may delete it with its WAL companions.
    // The connection made in collega is released during unwinding, before these removals run.
    try {
        auto db = collega(canonico, scrittura);
        registra(chiaveRegistro(canonico, true), db);
        return db;
    } catch (...) {
        QFile::remove(canonico + QStringLiteral("-wal"));
        QFile::remove(canonico + QStringLiteral("-shm"));
        QFile::remove(canonico);
        throw;
    }
}

std::shared_ptr<Database> Database::collega(const QString& percorso, const Opzioni& opzioni) {
    sqlite3* conn = nullptr;
    const int modo = (opzioni.scrittura ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) |
                     SQLITE_OPEN_NOMUTEX; // no SQLITE_OPEN_CREATE: opening never creates a file
    const int rc = sqlite3_open_v2(utf8(percorso).c_str(), &conn, modo, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. It must still be closed, and
        // its message copied first, since the text belongs to it.
        const std::string motivo = conn ? sqlite3_errmsg(conn) : sqlite3_errstr(rc);
        sqlite3_close_v2(conn);
        throw Errore(QFileInfo::exists(percorso) ? Codice::SolaLettura : Codice::FileMancante,
                     "Impossibile aprire il database " + utf8(percorso) + ": " + motivo, rc);
    }
    // From here the object owns the connection, so an exception in imposta closes it through the
    // destructor. Inside the constructor the same exception would leave it open, because the
    // destructor would not run.
    auto db = std::make_shared<Database>(Chiave(), percorso, conn, opzioni);
    db->imposta();
    return db;
}

Database::Database(Chiave, const QString& percorso, sqlite3* connessione, const Opzioni& opzioni)
    : conn_(connessione), percorso_(percorso), percorsoUtf8_(utf8(percorso)), opzioni_(opzioni) {
    // With extended codes errore can tell a duplicate key from other refused constraints.
    sqlite3_extended_result_codes(conn_, 1);
    sqlite3_busy_timeout(conn_, opzioni_.attesaMs);
}

void Database::imposta() {
    // DETERMINISTIC lets piega be used in indexes, and INNOCUOUS lets triggers and views call it
    // even when SQLite does not trust the schema. It has to be registered on each connection, as
    // SQLite does not store functions in the file.
    const int registrata = sqlite3_create_function_v2(
        conn_, funzionePiega, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
        &piega, nullptr, nullptr, nullptr);
    if (registrata != SQLITE_OK) {
        errore(registrata, "la funzione piega");
    }
    // Asked to open for writing, SQLite may quietly fall back to reading only when the file is
    // protected. This shows it at opening instead of at the first write.
    if (opzioni_.scrittura && sqlite3_db_readonly(conn_, "main") == 1) {
        throw Errore(Codice::SolaLettura, "Il database è di sola lettura: " + percorsoUtf8_);
    }
    if (opzioni_.scrittura) {
        const Valore modo = valore("PRAGMA journal_mode=WAL");
        if (!stessoNome(modo.testoUtf8(), "wal")) {
            throw Errore(Codice::Sql, "Il database " + percorsoUtf8_ +
                                          " non accetta il giornale WAL (modo " + modo.testoUtf8() +
                                          ")");
        }
    } else {
        valore("SELECT count(*) FROM sqlite_schema"); // reads the header: a damaged file shows now
    }
    exec("PRAGMA synchronous=FULL");
    // Reads map the file (up to 1 GiB) instead of copying each page: a search
    // in a large article table then costs little more than in a small one.
    // SQLite checks the pages as before; only a disk that fails to read a
    // mapped page (or a file cut short under the program) stops the program
    // instead of giving an error.
    valore("PRAGMA mmap_size=" + std::to_string(mappaturaMassima));
}

Database::~Database() {
    // The statements go before the connection: with one still alive, sqlite3_close_v2 would put
    // off the real closing and keep the file open.
    for (auto& [sql, voce] : cache_) {
        sqlite3_finalize(voce.st);
    }
    sqlite3_close_v2(conn_);
    // The registry is left alone here: a connection held by a program-wide
    // record may close after it at exit. apri() drops the closed entries.
}

// ----------------------------------------------------------------- errors

void Database::errore(int codice, std::string_view cosa) const {
    // The message describes the latest call on the connection, so it is copied before anything
    // else can replace it.
    const std::string motivo = conn_ ? sqlite3_errmsg(conn_) : sqlite3_errstr(codice);
    const std::string dove = " [" + std::string(cosa) + "]";
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
    // SQLITE_CONSTRAINT. The full code then picks out duplicates; NOT NULL, CHECK and foreign key
    // refusals become Vincolo.
    switch (codice & 0xff) {
    case SQLITE_CONSTRAINT:
        if (codice == SQLITE_CONSTRAINT_PRIMARYKEY || codice == SQLITE_CONSTRAINT_UNIQUE ||
            codice == SQLITE_CONSTRAINT_ROWID) {
            throw ChiaveDuplicata(Codice::ChiaveDuplicata,
                                  "Esiste già un record con la stessa chiave nel database " +
                                      percorsoUtf8_ + " (" + motivo + ")" + dove,
                                  codice);
        }
        throw Errore(Codice::Vincolo,
                     "Il database " + percorsoUtf8_ + " ha rifiutato il record (" + motivo + ")" +
                         dove,
                     codice);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw Errore(Codice::Bloccato,
                     "Il database " + percorsoUtf8_ + " è bloccato da un altro programma (" +
                         motivo + ")" + dove,
                     codice);
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        throw Errore(Codice::SolaLettura,
                     "Il database " + percorsoUtf8_ + " non si può scrivere (" + motivo + ")" +
                         dove,
                     codice);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        throw Errore(Codice::NonDatabase,
                     "Il file non è un database SQLite o è danneggiato: " + percorsoUtf8_ + " (" +
                         motivo + ")" + dove,
                     codice);
    default:
        throw Errore(Codice::Sql, "Errore del database " + percorsoUtf8_ + ": " + motivo + dove,
                     codice);
    }
}

// ------------------------------------------------------------- statements

Istruzione Database::istruzione(std::string_view sql) {
    controllaTransazione();
    auto trovata = cache_.find(sql);
    // An entry in use is not handed out again: resetting or rebinding it would disturb the loop
    // still reading from it.
    if (trovata != cache_.end() && !trovata->second.inUso) {
        trovata->second.inUso = true;
        trovata->second.ultimoUso = ++orologioCache_;
        return Istruzione(*this, trovata->second.st, &trovata->second);
    }
    sqlite3_stmt* st = nullptr;
    const char* resto = nullptr;
    // The persistent hint suits a statement that stays in the cache; the one-off copy made while
    // the cached one is busy goes without it.
    const unsigned flag = trovata == cache_.end() ? SQLITE_PREPARE_PERSISTENT : 0;
    const int rc =
        sqlite3_prepare_v3(conn_, sql.data(), static_cast<int>(sql.size()), flag, &st, &resto);
    ++statistiche_.preparazioni;
    if (rc != SQLITE_OK) {
        errore(rc, sql);
    }
    std::unique_ptr<sqlite3_stmt, Finalizza> guardia(st);
    // SQLite reports success with a null statement when the text holds only blanks or comments.
    if (!st) {
        throw Errore(Codice::Uso, "Istruzione SQL vuota per il database " + percorsoUtf8_);
    }
    const std::string_view dopo(resto, static_cast<std::size_t>(sql.data() + sql.size() - resto));
    // SQLite prepares just the first statement and points resto at what follows. The tail is
    // prepared as a probe and never run: a trailing comment yields no statement and passes, a
    // second statement is refused before the first has run.
    if (!senzaSpazi(dopo).empty()) {
        sqlite3_stmt* seconda = nullptr;
        sqlite3_prepare_v2(conn_, dopo.data(), static_cast<int>(dopo.size()), &seconda, nullptr);
        const bool altraIstruzione = seconda != nullptr;
        sqlite3_finalize(seconda);
        if (altraIstruzione) {
            throw Errore(Codice::Uso, "Una sola istruzione SQL per volta: " + std::string(sql));
        }
    }
    if (trovata != cache_.end()) {
        // The cached one is running (the same query nested in its own loop):
        // this one is used once and finalized.
        return Istruzione(*this, guardia.release(), nullptr);
    }
    // Only idle entries can leave, the one with the lowest ultimoUso first. With all 256 running
    // none is dropped, and the cache grows past its limit for a while.
    if (cache_.size() >= statementiInCache) {
        auto vecchia = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (!it->second.inUso &&
                (vecchia == cache_.end() || it->second.ultimoUso < vecchia->second.ultimoUso)) {
                vecchia = it;
            }
        }
        if (vecchia != cache_.end()) {
            sqlite3_finalize(vecchia->second.st);
            cache_.erase(vecchia);
        }
    }
    // Each Istruzione holds a pointer to its entry, which stays good because unordered_map does
    // not move its elements when it grows; a container that moves them would break this. The guard
    // releases the statement only after the insertion, so a failed insertion still finalizes it.
    auto [voce, inserita] = cache_.emplace(std::string(sql), detail::VoceCache{});
    (void)inserita;
    voce->second.st = guardia.release();
    voce->second.inUso = true;
    voce->second.ultimoUso = ++orologioCache_;
    return Istruzione(*this, voce->second.st, &voce->second);
}

void Database::controllaTransazione() const {
    // An I/O error or a full disk makes SQLite roll the whole transaction
    // back by itself; what the caller writes next must not run outside it.
    if (livelloTransazione_ > 0 && sqlite3_get_autocommit(conn_)) {
        throw Errore(Codice::Sql, "La transazione sul database " + percorsoUtf8_ +
                                      " è stata annullata dopo un errore");
    }
}

void Database::schemaForseCambiato(std::string_view sql) {
    const std::string_view t = senzaSpazi(sql);
    // Without the clearing, infoTabella would go on giving the old columns and index marks. All
    // tables are dropped from the map, not just the one named, and each is read again at its next
    // use.
    for (std::string_view parola : {"CREATE", "ALTER", "DROP"}) {
        if (t.size() > parola.size() && stessoNome(t.substr(0, parola.size()), parola)) {
            tabelle_.clear();
            return;
        }
    }
}

std::int64_t Database::exec(std::string_view sql, const Parametri& parametri) {
    Istruzione st = istruzione(sql);
    st.lega(parametri);
    // Taken before the run as the mark to compare with. If an UPDATE changes 3 rows and each fires
    // a trigger writing 2, the total grows by 9 and the result is 3.
    const std::int64_t prima = sqlite3_total_changes64(conn_);
    while (st.passo()) {
    }
    schemaForseCambiato(sql);
    // The total also counts what the statement's triggers changed; the
    // statement's own rows are sqlite3_changes, which a statement that
    // changed nothing (a SELECT, a CREATE, an UPDATE that found no row)
    // leaves at the count of the one before: then it changed none.
    return sqlite3_total_changes64(conn_) == prima ? 0 : sqlite3_changes64(conn_);
}

Valore Database::valore(std::string_view sql, const Parametri& parametri) {
    Istruzione st = istruzione(sql);
    st.lega(parametri);
    // Only one row is stepped. A null in its first column looks the same to the caller as no row
    // at all.
    if (st.passo()) {
        return st.colonna(0);
    }
    return {};
}

// No transaction is opened here: in autocommit, the statements before a failing one stay done
// unless the caller has opened one. These statements are finalized after use and never enter the
// cache.
void Database::eseguiScript(std::string_view sql) {
    controllaTransazione();
    std::string_view resto = sql;
    while (!senzaSpazi(resto).empty()) {
        sqlite3_stmt* grezza = nullptr;
        const char* dopo = nullptr;
        const int rc =
            sqlite3_prepare_v2(conn_, resto.data(), static_cast<int>(resto.size()), &grezza, &dopo);
        ++statistiche_.preparazioni;
        const std::string_view questa(resto.data(), static_cast<std::size_t>(dopo - resto.data()));
        if (rc != SQLITE_OK) {
            errore(rc, questa);
        }
        // The text moves on before the test below; otherwise a stretch of comments alone would be
        // prepared again without end.
        resto.remove_prefix(questa.size());
        if (!grezza) {
            continue; // only blanks or comments
        }
        std::unique_ptr<sqlite3_stmt, Finalizza> st(grezza);
        int passo = SQLITE_ROW;
        while ((passo = sqlite3_step(st.get())) == SQLITE_ROW) {
        }
        // Counted before the result is checked, so record sets also distrust their rows after a
        // write that failed.
        if (!sqlite3_stmt_readonly(st.get())) {
            ++generazione_;
        }
        if (passo != SQLITE_DONE) {
            errore(passo, questa);
        }
        schemaForseCambiato(questa);
    }
}

std::int64_t Database::righeCambiate() const {
    return sqlite3_changes64(conn_);
}

bool Database::inTransazione() const {
    return !sqlite3_get_autocommit(conn_);
}

// ------------------------------------------------------------------ tables

const InfoTabella& Database::infoTabella(std::string_view tabella) {
    std::string chiave(tabella);
    // SQLite compares table names without ASCII case, so "Movimenti" and "movimenti" share one
    // entry.
    for (char& c : chiave) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (auto nota = tabelle_.find(chiave); nota != tabelle_.end()) {
        // The reference points into the map and stays good as other tables are added, but not past
        // a CREATE, ALTER or DROP on this connection, which empties it.
        return nota->second;
    }
    InfoTabella info;
    info.nome = std::string(tabella);
    int campiChiave = 0;
    {
        Istruzione st = istruzione("SELECT name, type, pk FROM pragma_table_info(?)");
        const Valore nome(tabella);
        st.lega(1, nome);
        while (st.passo()) {
            Colonna c;
            c.nome = st.colonna(0).testoUtf8();
            c.tipo = st.colonna(1).testoUtf8();
            c.larghezza = larghezzaDichiarata(c.tipo);
            // pk is the field's place in the primary key counted from 1, and 0 outside it. This
            // mark is provisional: whether the key has further fields is known only after the
            // loop.
            c.indice = st.intero(2) == 1 && stessoNome(c.tipo, "INTEGER");
            campiChiave += st.intero(2) > 0 ? 1 : 0;
            info.colonne.push_back(std::move(c));
        }
    }
    if (info.colonne.empty()) {
        throw Errore(Codice::Uso,
                     "La tabella " + info.nome + " non esiste nel database " + percorsoUtf8_);
    }
    if (campiChiave != 1) {
        for (Colonna& c : info.colonne) {
            c.indice = false; // an INTEGER field is the rowid only as the whole key
        }
    }
    {
        // seqno 0 is the leading field of an index: one on (bannoc, bnumer) marks bannoc alone.
        // This runs after the reset above, so the first field of a composite key can get its mark
        // back from the key's own index.
        Istruzione st = istruzione("SELECT ii.name FROM pragma_index_list(?) AS il, "
                                   "pragma_index_info(il.name) AS ii WHERE ii.seqno = 0");
        const Valore nome(tabella);
        st.lega(1, nome);
        while (st.passo()) {
            const int p = info.posizione(st.colonna(0).testoUtf8());
            // An index that leads with an expression has no field name to match, and is passed
            // over.
            if (p >= 0) {
                info.colonne[static_cast<std::size_t>(p)].indice = true;
            }
        }
    }
    return tabelle_.emplace(std::move(chiave), std::move(info)).first->second;
}

} // namespace orvella::db
