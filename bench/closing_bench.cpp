// The cost of closing a receipt on a large till: a journal of 5,000,000 lines
// (500,000 closed receipts of the year: a busy bar without a daily closing)
// and 100,000 articles.
//   - Chiusura/N: the real close through the sales screen (CONTANTI, the
//     printer type that sends nothing) of a receipt of N article lines over
//     six departments with a loyalty card attached; the lines are rung up
//     through movim outside the timing.
//   - ScrittureDirette/N: the same row writes the close makes, done directly
//     with sqlite3 in one transaction (the closing lines, the closed mark,
//     the card holder, each article's stock, the departments, the operator,
//     the till totals, the receipt state, the offers' counters), on a connection
//     set as the till's (durable commits, reads mapped).
//   - PrimaChiusura/freddo|caldo: the first close of 10 lines after the till
//     started (a new connection), with the database file out of the system's
//     cache (freddo) or in it (caldo).
//   - DopoAltroProgramma/freddo|caldo: the close of 10 lines right after
//     another program (the sqlite3 tool, say) changed a price.
//   - ChiusuraOrdinaria/freddo|caldo: the close of 10 lines on the screen
//     left open, what the two above are compared with, cache for cache.
// The pair Chiusura / ScrittureDirette runs twice, the closes first and the
// direct writes first, since the first of a pair pays for the disk's cache.
// Targets: the close of 100 lines costs at most 10 times that of 10 lines,
// and at most 2 times the direct writes; the first close after a start and
// the close after another program's write at most 2 times an ordinary close.
// The ratios are printed after the runs, from the medians of the runs.
// Then the memory of the till through a sale (open the sales screen, ten
// lines, CONTANTI) on a journal of 5,000,000 lines and on one of 50,000, each
// in a process of its own (this program run again): the process's peak, and
// the peak during the sale itself (the kernel's peak count reset when the
// sale starts); target at most 2 times.

#include "core/db/transazione.h"
#include "platform/system/clock.h"
#include "sales/sales_fixture.h"
#include "screens/sales/sales_screen.h"
#include "support/bench_report.h"
#include "support/temp_installation.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

namespace orvella::test {
namespace {

constexpr int righeGiornale = 5000000;
constexpr int righePiccolo = 50000;
constexpr int articoliCatalogo = 100000;
const QString carta = QStringLiteral("0401000000012");

std::unique_ptr<InstallazioneTemporanea> installazione;

QString codiceArticolo(int i) {
    return QStringLiteral("7%1").arg(i % articoliCatalogo, 12, 10, QLatin1Char('0'));
}

// A demo installation with the catalogue and a journal of `righe` closed
// lines (receipts of seven articles, the total, cash and change).
std::unique_ptr<InstallazioneTemporanea> installazioneCon(int righe) {
    auto nuova = std::make_unique<InstallazioneTemporanea>(true);
    auto db = db::Database::apri(nuova->percorsoDatabase());
    db::Transazione t(*db);
    for (int i = 0; i < articoliCatalogo; ++i)
        db->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart, numpro, qtaEntrata,"
                 " qtaUscita, giacenza) VALUES (?, ?, 1.5, ?, 1, 0, 100, 0, 100)",
                 {codiceArticolo(i), QStringLiteral("ARTICOLO %1").arg(i), 1 + i % 6});
    // Line i is line i % 10 + 1 of receipt i / 10 + 1.
    db->exec(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 - 1),"
        " r(i, bns, bnumer, importo, tipo) AS (SELECT i, i % 10 + 1, i / 10 + 1,"
        " CASE WHEN i % 10 < 7 THEN 1.5 WHEN i % 10 = 7 THEN 10.5 WHEN i % 10 = 8 THEN 20"
        " ELSE 9.5 END, CASE WHEN i % 10 < 7 THEN 3 WHEN i % 10 = 7 THEN 13 WHEN i % 10 = 8"
        " THEN 17 ELSE 18 END FROM n)"
        " INSERT INTO movimenti (bns, bannoc, bnumer, bdator, bora, prezzo, quantita,"
        " codutente, tiporecord, totrig, sconto, descrizione, desoff, codrep, desrep,"
        " eanrig, operatore, progressivo, bflag3)"
        " SELECT bns, ?2, bnumer, date(?3, '-' || (1 + bnumer / 300) || ' days'), '09:00:00',"
        " importo, 1, 1, tipo, importo, 0, 'RIGA', '', CASE WHEN bns <= 7 THEN 1 + bns % 6"
        " ELSE 0 END, 'BAR', CASE WHEN bns <= 7 THEN '7' || printf('%012d', i % ?4) ELSE"
        " 'TOTALE' END, 2, bnumer % 300 + 1, 'S' FROM r",
        {righe, system::oggi().year(), system::oggi().toString(Qt::ISODate), articoliCatalogo});
    t.commit();
    // Every run starts from the same file: the fill's journal copied into the
    // database and emptied.
    db->valore("PRAGMA wal_checkpoint(TRUNCATE)");
    return nuova;
}

// The installation of the benchmarks, made once.
InstallazioneTemporanea& grande() {
    if (!installazione)
        installazione = installazioneCon(righeGiornale);
    return *installazione;
}

// The database file and its journal out of the system's cache.
void fuoriDallaCache(const QString& percorso) {
    for (const QString& file : {percorso, percorso + QStringLiteral("-wal")}) {
        const int fd = ::open(file.toUtf8().constData(), O_RDONLY);
        if (fd < 0)
            continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// The lines of a receipt of `righe` articles, rung up through movim in one
// transaction (outside the timing).
void battiScontrino(ven02c& s, int righe) {
    db::Transazione t(s.database());
    s.inCorso.tesseraScontrino = carta;
    for (int i = 0; i < righe; ++i)
        scrivi(s, {records::TipoRecord::rigaArticolo, codiceArticolo(i * 997),
                   QStringLiteral("ARTICOLO"), 150, 1, 1 + i % 6});
    t.commit();
}

void Chiusura(benchmark::State& state) {
    const int righe = static_cast<int>(state.range(0));
    InstallazioneTemporanea& inst = grande();
    sessione(inst.dirCassa());
    ven02c& s = forms::schermo<ven02c>();
    s.show();
    // A first close reads the journal's sums once for the connection.
    battiScontrino(s, 1);
    s.contw->click();
    // Every run starts with the database's journal emptied into the file.
    s.database().valore("PRAGMA wal_checkpoint(TRUNCATE)");
    for (auto _ : state) {
        state.PauseTiming();
        battiScontrino(s, righe);
        state.ResumeTiming();
        s.contw->click();
        state.PauseTiming();
        QCoreApplication::processEvents(); // the next receipt laid out and painted
        state.ResumeTiming();
    }
    scaricaSchermi();
}

// The sales screen opened on the benchmark's installation.
ven02c& schermoVendite() {
    sessione(grande().dirCassa());
    ven02c& s = forms::schermo<ven02c>();
    s.show();
    return s;
}

// The first close after a start: each run opens the sales screen anew (a new
// connection), the file out of the cache when `freddo`.
void PrimaChiusura(benchmark::State& state, bool freddo) {
    InstallazioneTemporanea& inst = grande();
    for (auto _ : state) {
        state.PauseTiming();
        scaricaSchermi(); // the program stopped: its connection closed
        if (freddo)
            fuoriDallaCache(inst.percorsoDatabase());
        ven02c& s = schermoVendite();
        battiScontrino(s, 10);
        state.ResumeTiming();
        s.contw->click();
    }
    scaricaSchermi();
}

// The close on a screen left open (an ordinary close), or right after
// another program changed a price (`altroProgramma`), the file out of the
// cache when `freddo`.
void ChiusuraSulloSchermo(benchmark::State& state, bool freddo, bool altroProgramma) {
    InstallazioneTemporanea& inst = grande();
    ven02c& s = schermoVendite();
    battiScontrino(s, 1);
    s.contw->click();
    sqlite3* altro = nullptr;
    sqlite3_open(inst.percorsoDatabase().toUtf8().constData(), &altro);
    int prezzo = 150;
    for (auto _ : state) {
        state.PauseTiming();
        battiScontrino(s, 10);
        const std::string sql = "UPDATE codean SET przpub = " + std::to_string(++prezzo) +
                                " / 100.0 WHERE eanare = '7000000000001'";
        if (altroProgramma)
            sqlite3_exec(altro, sql.c_str(), nullptr, nullptr, nullptr);
        if (freddo) {
            // The connection's map of the file keeps its pages in memory:
            // it lets the file go while the cache is emptied.
            s.database().valore("PRAGMA mmap_size=0");
            fuoriDallaCache(inst.percorsoDatabase());
            s.database().valore("PRAGMA mmap_size=1073741824");
        }
        state.ResumeTiming();
        s.contw->click();
    }
    sqlite3_close(altro);
    scaricaSchermi();
}

// A prepared statement of the direct writes, run with its values.
class Scrittura {
public:
    Scrittura(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &st_, nullptr); }
    ~Scrittura() { sqlite3_finalize(st_); }
    Scrittura(const Scrittura&) = delete;
    Scrittura& operator=(const Scrittura&) = delete;
    template <class... V> void operator()(V... valori) {
        int i = 0;
        (lega(++i, valori), ...);
        sqlite3_step(st_);
        sqlite3_reset(st_);
    }

private:
    void lega(int i, int v) { sqlite3_bind_int(st_, i, v); }
    void lega(int i, double v) { sqlite3_bind_double(st_, i, v); }
    void lega(int i, const char* v) { sqlite3_bind_text(st_, i, v, -1, SQLITE_TRANSIENT); }
    void lega(int i, const std::string& v) { lega(i, v.c_str()); }
    sqlite3_stmt* st_ = nullptr;
};

void ScrittureDirette(benchmark::State& state) {
    const int righe = static_cast<int>(state.range(0));
    InstallazioneTemporanea& inst = grande();
    sqlite3* db = nullptr;
    sqlite3_open(inst.percorsoDatabase().toUtf8().constData(), &db);
    // The till's own connection settings: durable commits, reads mapped.
    sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    const int anno = system::oggi().year();
    {
        Scrittura riga(db, "INSERT INTO movimenti (bns, bannoc, bnumer, tiporecord, totrig, prezzo,"
                           " quantita, codutente, codrep, eanrig, tessera, bflag3)"
                           " VALUES (?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?, 'P')");
        Scrittura chiuse(db, "UPDATE movimenti SET bflag3 = 'S' WHERE bnumer = ? AND bannoc = ?");
        Scrittura cliente(db, "UPDATE clienti SET punticalc = ?, puntiutil = ?, puntisal = ?"
                              " WHERE codcliente = ?");
        Scrittura giacenza(db, "UPDATE codean SET qtaUscita = ?, giacenza = ? WHERE eanare = ?");
        Scrittura reparto(db, "UPDATE reparti SET incasso = ?, \"quantità\" = ? WHERE reparto = ?");
        Scrittura commesso(db, "UPDATE commessi SET tot_scontrini = ?, tot_incasso = ?"
                               " WHERE codcommesso = ?");
        Scrittura totali(db, "UPDATE totali SET contanti = ?, bancomat = ?, carte = ?, tickets = ?,"
                             " saldo = ?, prelievi = ?, acconti = ?, versamenti = ?, apertura = ?,"
                             " restoTicket = ?, rientroTicket = ? WHERE nrcassa = ?");
        Scrittura stato(db, "UPDATE utenti SET statoscontrino = ? WHERE codutente = ?");
        Scrittura offerte(db, "UPDATE offerte SET pezzi_app = 0, valore_app = 0");
        // The values move from receipt to receipt as the close's do: SQLite
        // leaves a page alone when a row is rewritten with the bytes it holds.
        int bnumer = 2000000;
        for (auto _ : state) {
            state.PauseTiming();
            const int k = ++bnumer - 2000000;
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            for (int i = 0; i < righe; ++i)
                riga(i + 1, anno, bnumer, 3, 1.5, 1.5, 1 + i % 6,
                     codiceArticolo(i * 997).toStdString(), carta.toStdString());
            stato("A", 1);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            state.ResumeTiming();

            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            riga(righe + 1, anno, bnumer, 13, 1.5 * righe, 1.5 * righe, 0, "TOTALE",
                 carta.toStdString());
            riga(righe + 2, anno, bnumer, 17, 1.5 * righe, 1.5 * righe, 0, "CONTANTI",
                 carta.toStdString());
            chiuse(bnumer, anno);
            cliente(2.0, 0.0, 150.0 + 2 * k, 1);
            for (int i = 0; i < righe; ++i)
                giacenza(1.0 * k, 100.0 - k, codiceArticolo(i * 997).toStdString());
            for (int r = 1; r <= 6; ++r)
                reparto(100.0 + 1.5 * k, 10.0 + k, r);
            commesso(k, 15.0 * k, 2);
            totali(1.5 * k, 0.0, 0.0, 0.0, 1.5 * k, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1);
            stato("C", 1);
            offerte();
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_close(db);
}

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
long statoKiB(const char* campo) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith(QByteArray(campo) + ':'))
            return riga.mid(int(qstrlen(campo)) + 1).trimmed().split(' ').value(0).toLong();
    return 0;
}

// What a sale costs in memory: the process's peak, and the resident memory
// before the sale and at its peak (the peak counted from the sale's start).
struct MemoriaVendita {
    long picoProcesso = 0, prima = 0, picoVendita = 0; // KiB; all 0: no sale
};

// A sale in this process on the installation in `dirCassa`: the sales screen
// opened, ten lines, CONTANTI.
MemoriaVendita memoriaVendita(const QString& dirCassa) {
    sessione(dirCassa);
    MemoriaVendita m;
    m.prima = statoKiB("VmRSS");
    {
        // The peak counts again from here.
        QFile azzera(QStringLiteral("/proc/self/clear_refs"));
        if (azzera.open(QIODevice::WriteOnly))
            azzera.write("5");
    }
    ven02c& s = forms::schermo<ven02c>();
    s.show();
    battiScontrino(s, 10);
    const int numero = records::ScontrinoCorrente.bnumer;
    s.contw->click();
    QCoreApplication::processEvents();
    const bool chiuso = records::ScontrinoCorrente.bnumer == numero + 1 &&
                        s.database()
                                .valore("SELECT sum(bflag3 = 'S') FROM movimenti WHERE bnumer = ?"
                                        " AND bannoc = ?",
                                        {numero, records::ScontrinoCorrente.bannoc})
                                .intero() == 12;
    m.picoVendita = statoKiB("VmHWM");
    scaricaSchermi();
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    m.picoProcesso = uso.ru_maxrss;
    return chiuso ? m : MemoriaVendita{};
}

// The same, by this program run again on `dirCassa`.
MemoriaVendita memoriaInUnAltroProcesso(const QString& dirCassa) {
    QProcess figlio;
    figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--memoria-vendita"), dirCassa});
    figlio.waitForFinished(600000);
    const QList<QByteArray> numeri = figlio.readAllStandardOutput().trimmed().split(' ');
    return {numeri.value(0).toLong(), numeri.value(1).toLong(), numeri.value(2).toLong()};
}

void registra() {
    using benchmark::RegisterBenchmark;
    const auto coppia = [](const char* ordine, bool chiusurePrima) {
        const std::string c = std::string("Chiusura/") + ordine;
        const std::string d = std::string("ScrittureDirette/") + ordine;
        for (int volta = 0; volta < 2; ++volta) {
            if ((volta == 0) == chiusurePrima)
                RegisterBenchmark(c.c_str(), Chiusura)
                    ->Arg(10)
                    ->Arg(100)
                    ->Unit(benchmark::kMillisecond);
            else
                RegisterBenchmark(d.c_str(), ScrittureDirette)
                    ->Arg(10)
                    ->Arg(100)
                    ->Unit(benchmark::kMillisecond);
        }
    };
    coppia("chiusure-prima", true);
    coppia("dirette-prima", false);
    for (const bool freddo : {true, false}) {
        const char* cache = freddo ? "/freddo" : "/caldo";
        RegisterBenchmark((std::string("PrimaChiusura") + cache).c_str(), PrimaChiusura, freddo)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
        for (const bool altro : {false, true})
            RegisterBenchmark(
                (std::string(altro ? "DopoAltroProgramma" : "ChiusuraOrdinaria") + cache).c_str(),
                ChiusuraSulloSchermo, freddo, altro)
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
    }
}

} // namespace
} // namespace orvella::test

int main(int argc, char** argv) {
    using namespace orvella::test;
    if (argc == 3 && std::string(argv[1]) == "--memoria-vendita") {
        // The child of the memory figures: one sale, its memory printed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        orvella::system::fissaZona();
        QApplication app(argc, argv);
        orvella::system::impostaOrologio(momentoDiProva(), false);
        const MemoriaVendita m = memoriaVendita(QString::fromLocal8Bit(argv[2]));
        std::printf("%ld %ld %ld\n", m.picoProcesso, m.prima, m.picoVendita);
        return 0;
    }
    registra();
    // The compared runs repeat and their medians count; each run keeps its
    // place in the order above (the order of a pair is what is compared).
    std::vector<char*> argomenti{argv[0]};
    static char ripetizioni[] = "--benchmark_repetitions=5";
    static char durata[] = "--benchmark_min_time=1";
    static char soloMediane[] = "--benchmark_report_aggregates_only=true";
    for (char* a : {ripetizioni, durata, soloMediane})
        argomenti.push_back(a);
    argomenti.insert(argomenti.end(), argv + 1, argv + argc);
    argomenti.push_back(nullptr);
    return eseguiBenchmark(
        static_cast<int>(argomenti.size()) - 1, argomenti.data(), momentoDiProva(),
        [](const TempiMediani& t) {
            const auto ms = [&](const std::string& nome) {
                return t.tempo(nome);
            };
            std::printf("\nClosing a receipt (5,000,000 journal lines, 100,000 articles):\n");
            for (const char* ordine : {"chiusure-prima", "dirette-prima"}) {
                const std::string o = std::string("/") + ordine;
                std::printf("  %s:\n"
                            "    100 lines / 10 lines:              %.2f  (target: at most 10)\n"
                            "    close / direct writes, 10 lines:   %.2f  (target: at most 2)\n"
                            "    close / direct writes, 100 lines:  %.2f  (target: at most 2)\n",
                            ordine, t.rapporto("Chiusura" + o + "/100", "Chiusura" + o + "/10"),
                            t.rapporto("Chiusura" + o + "/10", "ScrittureDirette" + o + "/10"),
                            t.rapporto("Chiusura" + o + "/100", "ScrittureDirette" + o + "/100"));
            }
            // Each against the ordinary close with the file as cold or warm.
            for (const char* cache : {"/freddo", "/caldo"}) {
                const std::string ordinaria =
                    std::string("ChiusuraOrdinaria") + cache + "/iterations:5";
                std::printf("  ordinary close of 10 lines, %s:  %.2f ms\n", cache + 1,
                            ms(ordinaria));
                for (const char* nome : {"PrimaChiusura", "DopoAltroProgramma"}) {
                    const std::string run = std::string(nome) + cache + "/iterations:5";
                    std::printf("    %-20s / ordinary:  %.2f  (%.2f ms; target: at most 2)\n", nome,
                                t.rapporto(run, ordinaria), ms(run));
                }
            }
            std::fflush(stdout);
            // The memory through a sale, each size in a process of its own.
            const MemoriaVendita grandeM = memoriaInUnAltroProcesso(grande().dirCassa());
            installazione.reset();
            const auto piccola = installazioneCon(righePiccolo);
            const MemoriaVendita piccolaM = memoriaInUnAltroProcesso(piccola->dirCassa());
            const auto rapporto = [](long a, long b) {
                return b > 0 ? double(a) / double(b) : 0.0;
            };
            std::printf("\nMemory of the till through a sale (open the screen, 10 lines, "
                        "CONTANTI), KiB:\n"
                        "                          5,000,000 lines   50,000 lines   ratio\n"
                        "  peak of the process     %15ld %14ld   %.2f  (target: at most 2)\n"
                        "  resident before         %15ld %14ld   %.2f\n"
                        "  peak during the sale    %15ld %14ld   %.2f  (target: at most 2)\n",
                        grandeM.picoProcesso, piccolaM.picoProcesso,
                        rapporto(grandeM.picoProcesso, piccolaM.picoProcesso), grandeM.prima,
                        piccolaM.prima, rapporto(grandeM.prima, piccolaM.prima),
                        grandeM.picoVendita, piccolaM.picoVendita,
                        rapporto(grandeM.picoVendita, piccolaM.picoVendita));
            std::fflush(stdout);
        });
}
