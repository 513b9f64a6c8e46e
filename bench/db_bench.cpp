// The database layer against the same statements on the sqlite3 C API, on a
// database of 1,000,000 articles and 1,000,000 journal lines:
//   (a) finding an article by its code through a record set,
//   (b) appending one journal line durably (its own transaction,
//       synchronous=FULL) through a record set,
// and finding by code at 1,000 against 1,000,000 articles.
// Targets: layer / direct <= 1.3; 1M / 1k <= 2.
//
//   bench_db_bench [articoli]        (default 1000000; the journal has as many lines)

#include "core/db/database.h"
#include "core/db/recordset.h"
#include "core/db/transazione.h"
#include "support/bench_report.h"

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace orvella::db;

namespace {

using Orologio = std::chrono::steady_clock;

constexpr const char* schema =
    "CREATE TABLE codean (eanare VARCHAR(13) PRIMARY KEY, desart VARCHAR(30), przpub REAL,"
    " codrep INTEGER, numpro INTEGER, tipart INTEGER, valore_app INTEGER, giacenza REAL);"
    "CREATE INDEX codean_reparto ON codean (codrep, desart);"
    "CREATE TABLE movimenti (bns INTEGER, bannoc INTEGER, bnumer INTEGER, bdator TEXT, bora TEXT,"
    " prezzo REAL, quantita REAL, codutente INTEGER, tiporecord INTEGER, totrig REAL,"
    " sconto INTEGER, descrizione VARCHAR(30), desoff VARCHAR(30), codofferta INTEGER,"
    " codrep INTEGER, desrep VARCHAR(30), eanrig VARCHAR(13), operatore INTEGER,"
    " tessera VARCHAR(13), progressivo INTEGER, bflag3 VARCHAR(1), bflag1 VARCHAR(1),"
    " bflag2 VARCHAR(1));"
    "CREATE INDEX movimenti_scontrino ON movimenti (bannoc, bnumer, bns);"
    "CREATE INDEX movimenti_stato ON movimenti (bannoc, bflag3);"
    "CREATE INDEX movimenti_giorno ON movimenti (bdator, progressivo);";

// Article i's code: 13 digits, spread over the key space so that the rows
// are not inserted in key order.
std::string codice(std::int64_t i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "80%011lld",
                  static_cast<long long>((i * 7919LL) % 100000000000LL));
    return buf;
}

void riempi(Database& db, std::int64_t articoli, std::int64_t righe) {
    Transazione t(db);
    for (std::int64_t i = 0; i < articoli; ++i) {
        db.exec("INSERT INTO codean VALUES (?, ?, ?, ?, 0, 1, 0, 10)",
                {codice(i), "ARTICOLO " + std::to_string(i), 0.5 + static_cast<double>(i % 400) / 4,
                 i % 6 + 1});
    }
    for (std::int64_t i = 0; i < righe; ++i) {
        db.exec(
            "INSERT INTO movimenti VALUES (?, 2023, ?, '2023-06-01', '10:00:00', 1.5, 1, 1, 3,"
            " 1.5, 0, 'ARTICOLO', '', NULL, 1, 'BAR', ?, 1, NULL, ?, 'S', NULL, NULL)",
            {i % 10 + 1, i / 10 + 1, codice(i % std::max<std::int64_t>(articoli, 1)), i / 10 + 1});
    }
    t.commit();
}

// The direct side: its own connection to the same file, set up as the layer's
// (WAL, synchronous=FULL, busy time-out, memory-mapped reads).
struct Diretto {
    sqlite3* conn = nullptr;
    explicit Diretto(const QString& percorso) {
        sqlite3_open_v2(percorso.toUtf8().constData(), &conn,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_busy_timeout(conn, 5000);
        sqlite3_exec(
            conn, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA mmap_size=1073741824",
            nullptr, nullptr, nullptr);
    }
    ~Diretto() { sqlite3_close_v2(conn); }
    sqlite3_stmt* prepara(const char* sql) const {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(conn, sql, -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(conn));
            std::exit(1);
        }
        return st;
    }
};

// Operations to time side by side: each round runs every one of them `volte`
// times in turn, so that drift of the machine hits them alike; the result is
// each one's median time per operation and the median of the per-round ratios.
struct Gara {
    std::vector<std::function<void(int)>> operazioni;
    std::vector<std::vector<double>> tempi; // [operation][round], ns per operation

    void corri(int giri, int volte) {
        tempi.assign(operazioni.size(), {});
        int n = 0;
        for (int g = 0; g < giri; ++g, n += volte) {
            for (std::size_t o = 0; o < operazioni.size(); ++o) {
                const auto inizio = Orologio::now();
                for (int i = 0; i < volte; ++i) {
                    operazioni[o](n + i);
                }
                tempi[o].push_back(
                    std::chrono::duration<double, std::nano>(Orologio::now() - inizio).count() /
                    volte);
            }
        }
    }
    double ns(std::size_t o) const { return orvella::test::intervallo(tempi[o]).mediana; }
    // Round by round: the median and range of the ratios.
    orvella::test::Intervallo rapporto(std::size_t a, std::size_t b) const {
        return orvella::test::intervallo(orvella::test::rapporti(tempi[a], tempi[b]));
    }
};

struct Prova {
    QString percorso;
    std::shared_ptr<Database> db;
    std::int64_t articoli;
    std::vector<std::string> cercati;
};

Prova prepara(const QTemporaryDir& cartella, const char* nome, std::int64_t articoli,
              std::int64_t righe) {
    Prova p{cartella.filePath(nome), nullptr, articoli, {}};
    const auto inizio = Orologio::now();
    p.db = Database::crea(p.percorso);
    p.db->eseguiScript(schema);
    riempi(*p.db, articoli, righe);
    // As the till finds it: the set-up tool has closed the file (its journal
    // checkpointed) and the program opens it.
    p.db.reset();
    p.db = Database::apri(p.percorso);
    std::printf("  %s: %lld articles, %lld journal lines built in %.1f s\n", nome,
                static_cast<long long>(articoli), static_cast<long long>(righe),
                std::chrono::duration<double>(Orologio::now() - inizio).count());
    std::mt19937_64 caso(42);
    std::uniform_int_distribution<std::int64_t> quale(0, articoli - 1);
    for (int i = 0; i < 200000; ++i) {
        p.cercati.push_back(codice(quale(caso)));
    }
    return p;
}

volatile std::size_t consumati = 0; // keeps the reads from being optimised away

const std::string& cercato(const Prova& p, int i) {
    return p.cercati[static_cast<std::size_t>(i) % p.cercati.size()];
}

void introvabile(const std::string& c) {
    std::fprintf(stderr, "article %s not found\n", c.c_str());
    std::exit(1);
}

// (a) through a record set over the whole article table, as the sales screen keeps it.
struct TrovaConRecordset {
    Prova& p;
    Recordset articoli{p.db, {.nome = "codean", .ordine = "eanare"}};
    void operator()(int i) {
        const std::string& c = cercato(p, i);
        if (!articoli.findFirst("eanare = ?", {c})) {
            introvabile(c);
        }
        consumati = consumati + articoli.campo("desart").seTesto()->size() +
                    static_cast<std::size_t>(articoli.campo("przpub").reale());
    }
};

// (a) the same search on the C API: prepared once, bind, step, read, reset.
struct TrovaDiretto {
    Prova& p;
    std::shared_ptr<Diretto> d = std::make_shared<Diretto>(p.percorso);
    sqlite3_stmt* st = d->prepara("SELECT * FROM codean WHERE eanare = ?");
    void operator()(int i) {
        const std::string& c = cercato(p, i);
        sqlite3_bind_text(st, 1, c.data(), static_cast<int>(c.size()), SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_ROW) {
            introvabile(c);
        }
        consumati = consumati + static_cast<std::size_t>(sqlite3_column_bytes(st, 1)) +
                    static_cast<std::size_t>(sqlite3_column_double(st, 2));
        sqlite3_reset(st);
    }
};

// (b) one journal line in its own transaction through the receipt's record set.
struct AccodaConRecordset {
    Prova& p;
    Recordset righe{p.db,
                    {.nome = "movimenti",
                     .dove = "bnumer = ? and bannoc = ?",
                     .ordine = "[bannoc],[bnumer],[bns]",
                     .parametri = {1, 2024}}};
    void operator()(int i) {
        Transazione t(*p.db);
        righe.addNew();
        righe.setCampo("bns", i + 1);
        righe.setCampo("bannoc", 2024);
        righe.setCampo("bnumer", 1);
        righe.setCampo("bdator", "2024-03-01");
        righe.setCampo("bora", "12:00:00");
        righe.setCentesimi("prezzo", 150);
        righe.setCampo("quantita", 1.0);
        righe.setCampo("codutente", 1);
        righe.setCampo("tiporecord", 3);
        righe.setCentesimi("totrig", 150);
        righe.setCampo("sconto", 0);
        righe.setCampo("descrizione", "ARTICOLO");
        righe.setCampo("desoff", "");
        righe.setCampo("codrep", 1);
        righe.setCampo("desrep", "BAR");
        righe.setCampo("eanrig", "8000000000001");
        righe.setCampo("operatore", 1);
        righe.setCampo("progressivo", 1);
        righe.setCampo("bflag3", "P");
        righe.update();
        t.commit();
    }
};

// (b) the same on the C API: BEGIN IMMEDIATE, INSERT, COMMIT, all prepared once.
struct AccodaDiretto {
    Prova& p;
    std::shared_ptr<Diretto> d = std::make_shared<Diretto>(p.percorso);
    sqlite3_stmt* inizio = d->prepara("BEGIN IMMEDIATE");
    sqlite3_stmt* fine = d->prepara("COMMIT");
    sqlite3_stmt* st = d->prepara(
        "INSERT INTO movimenti (bns, bannoc, bnumer, bdator, bora, prezzo, quantita, codutente,"
        " tiporecord, totrig, sconto, descrizione, desoff, codrep, desrep, eanrig, operatore,"
        " progressivo, bflag3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

    void testo(int n, const char* t) { sqlite3_bind_text(st, n, t, -1, SQLITE_STATIC); }
    void esegui(sqlite3_stmt* s) {
        if (sqlite3_step(s) != SQLITE_DONE) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(d->conn));
            std::exit(1);
        }
        sqlite3_reset(s);
    }
    void operator()(int i) {
        esegui(inizio);
        sqlite3_bind_int64(st, 1, i + 1);
        sqlite3_bind_int64(st, 2, 2024);
        sqlite3_bind_int64(st, 3, 2);
        testo(4, "2024-03-01");
        testo(5, "12:00:00");
        sqlite3_bind_double(st, 6, 1.5);
        sqlite3_bind_double(st, 7, 1.0);
        sqlite3_bind_int64(st, 8, 1);
        sqlite3_bind_int64(st, 9, 3);
        sqlite3_bind_double(st, 10, 1.5);
        sqlite3_bind_int64(st, 11, 0);
        testo(12, "ARTICOLO");
        testo(13, "");
        sqlite3_bind_int64(st, 14, 1);
        testo(15, "BAR");
        testo(16, "8000000000001");
        sqlite3_bind_int64(st, 17, 1);
        sqlite3_bind_int64(st, 18, 1);
        testo(19, "P");
        esegui(st);
        esegui(fine);
    }
};

template <class Operazione> std::function<void(int)> operazione(Prova& p) {
    auto o = std::make_shared<Operazione>(p);
    return [o](int i) {
        (*o)(i);
    };
}

void riga(const char* cosa, double ns) {
    std::printf("  %-46s %12.0f ns/op\n", cosa, ns);
}

void rapporto(const char* cosa, const orvella::test::Intervallo& valore, double obiettivo) {
    std::printf("  %-46s %18s   (target <= %.1f: %s)\n", cosa, valore.testo().c_str(), obiettivo,
                valore.mediana <= obiettivo ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
    const std::int64_t molti = argc > 1 ? std::atoll(argv[1]) : 1000000;
    QTemporaryDir cartella;
    std::printf("Building the databases in %s\n", qPrintable(cartella.path()));
    Prova grande = prepara(cartella, "grande.mdb", molti, molti);
    Prova piccolo = prepara(cartella, "piccolo.mdb", 1000, 1000);

    // Finds: record set and C API at 1M and at 1k articles, interleaved.
    Gara trova;
    trova.operazioni = {operazione<TrovaConRecordset>(grande), operazione<TrovaDiretto>(grande),
                        operazione<TrovaConRecordset>(piccolo), operazione<TrovaDiretto>(piccolo)};
    trova.corri(2, 50000); // warm the caches over the codes searched
    trova.corri(31, 10000);

    // Appends: each durable, so a round is a few dozen lines.
    Gara accoda;
    accoda.operazioni = {operazione<AccodaConRecordset>(grande), operazione<AccodaDiretto>(grande)};
    accoda.corri(15, 20);

    std::printf("\nFind an article by code (%lld articles)\n", static_cast<long long>(molti));
    riga("record set findFirst(\"eanare = ?\")", trova.ns(0));
    riga("sqlite3 SELECT * ... WHERE eanare = ?", trova.ns(1));
    std::printf("Find an article by code (1000 articles)\n");
    riga("record set findFirst(\"eanare = ?\")", trova.ns(2));
    riga("sqlite3 SELECT * ... WHERE eanare = ?", trova.ns(3));
    std::printf("Append one journal line, own transaction, synchronous=FULL (%lld lines)\n",
                static_cast<long long>(molti));
    riga("record set addNew, 19 x setCampo, update, commit", accoda.ns(0));
    riga("sqlite3 BEGIN IMMEDIATE, INSERT, COMMIT", accoda.ns(1));
    std::printf("\nRatios (median (min-max) of the per-round ratios)\n");
    rapporto("find: layer / direct", trova.rapporto(0, 1), 1.3);
    rapporto("append: layer / direct", accoda.rapporto(0, 1), 1.3);
    rapporto("find through the layer: 1M / 1k articles", trova.rapporto(0, 2), 2.0);
    std::printf("  %-46s %18s\n", "(find on the C API: 1M / 1k articles)",
                trova.rapporto(1, 3).testo().c_str());
    return 0;
}
