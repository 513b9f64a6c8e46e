// The cost of closing a receipt on a large till: a journal of 5,000,000 lines
// (500,000 closed receipts of the year: a busy bar without a daily closing)
// and 100,000 articles.
//   - Chiusura/N: the real close through the sales screen (CONTANTI) of a
//     receipt of N article lines over six departments with a loyalty card
//     attached, printed on the test printer (type "1" on a pseudo-terminal),
//     with the next receipt laid out and painted; the lines are rung up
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
// Every case runs once in each repetition, in turn (A, B, A, B...; 9
// repetitions, or the number given as the first argument; a second argument
// runs only the cases whose name holds it, without the memory figures). Each pair close /
// direct writes runs in both orders inside a repetition, the close first and
// the direct writes first, since the first of a pair pays for the disk's
// cache. Wall time and the process's CPU time are both printed, as median and
// range: a durable commit waits for the disk, CPU time does not.
// Targets: the close of 100 lines costs at most 10 times that of 10 lines,
// and at most 1.5 times the direct writes (2 at 10 lines) in both orders; the
// first close after a start and the close after another program's write at
// most 2 times an ordinary close. The ratios are taken repetition by
// repetition.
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
#include "support/test_printer.h"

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

// The test printer on a pseudo-terminal, the till's printer of type "1"
// (XON/XOFF on a serial port): every close prints its receipt on it.
std::unique_ptr<TestPrinter> stampante;

void collegaStampante() {
    if (!stampante) {
        stampante = std::make_unique<TestPrinter>();
        stampante->installaComePorta(2);
    }
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::customSeriale;
    records::ImpostazioniCassa.portaStampante = 2;
}

// The sales screen opened on the benchmark's installation, printing on the
// test printer.
ven02c& schermoVendite() {
    sessione(grande().dirCassa());
    collegaStampante();
    ven02c& s = forms::schermo<ven02c>();
    if (!s.isVisible()) {
        s.show();
        QCoreApplication::processEvents();
    }
    return s;
}

// One close through the screen: CONTANTI, the print, and the next receipt laid
// out and painted, timed; the receipt of `righe` lines rung up before, untimed.
Misura chiudiUno(ven02c& s, int righe) {
    battiScontrino(s, righe);
    QCoreApplication::processEvents();
    const int numero = records::ScontrinoCorrente.bnumer;
    Cronometro cronometro;
    s.contw->click();
    QCoreApplication::processEvents(); // the next receipt laid out and painted
    const Misura m = cronometro.misura();
    if (records::ScontrinoCorrente.bnumer <= numero || stampante->ricevuti().isEmpty()) {
        std::fprintf(stderr,
                     "the close of receipt %d did not close (now %d) or print it (%d bytes)\n",
                     numero, records::ScontrinoCorrente.bnumer,
                     static_cast<int>(stampante->ricevuti().size()));
        std::exit(1);
    }
    stampante->svuota();
    return m;
}

// The closes of one repetition: `volte` receipts of `righe` lines.
Misura Chiusura(int righe, int volte) {
    ven02c& s = schermoVendite();
    Misura somma;
    for (int i = 0; i < volte; ++i)
        somma += chiudiUno(s, righe);
    return somma;
}

// The first close after a start: the screen opened anew (a new connection),
// the file out of the cache when `freddo`.
Misura PrimaChiusura(bool freddo) {
    scaricaSchermi(); // the program stopped: its connection closed
    if (freddo)
        fuoriDallaCache(grande().percorsoDatabase());
    return chiudiUno(schermoVendite(), 10);
}

// The close on a screen left open (an ordinary close), or right after
// another program changed a price (`altroProgramma`), the file out of the
// cache when `freddo`.
sqlite3* altroProgramma = nullptr;
int prezzoAltro = 150;

Misura ChiusuraSulloSchermo(bool freddo, bool altro) {
    ven02c& s = schermoVendite();
    battiScontrino(s, 10);
    if (altro) {
        if (!altroProgramma)
            sqlite3_open(grande().percorsoDatabase().toUtf8().constData(), &altroProgramma);
        const std::string sql = "UPDATE codean SET przpub = " + std::to_string(++prezzoAltro) +
                                " / 100.0 WHERE eanare = '7000000000001'";
        sqlite3_exec(altroProgramma, sql.c_str(), nullptr, nullptr, nullptr);
    }
    if (freddo) {
        // The connection's map of the file keeps its pages in memory:
        // it lets the file go while the cache is emptied.
        s.database().valore("PRAGMA mmap_size=0");
        fuoriDallaCache(grande().percorsoDatabase());
        s.database().valore("PRAGMA mmap_size=1073741824");
    }
    // The lines are rung up: chiudiUno rings up none more.
    const int numero = records::ScontrinoCorrente.bnumer;
    Cronometro cronometro;
    s.contw->click();
    QCoreApplication::processEvents();
    const Misura m = cronometro.misura();
    if (records::ScontrinoCorrente.bnumer <= numero) {
        std::fprintf(stderr, "the close of receipt %d did not close it\n", numero);
        std::exit(1);
    }
    stampante->svuota();
    return m;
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

// The direct writes of `volte` closes of `righe` lines on a connection of
// their own, set as the till's (durable commits, reads mapped).
class ScrittureDirette {
public:
    ScrittureDirette() {
        sqlite3_open(grande().percorsoDatabase().toUtf8().constData(), &db_);
        sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);
        riga_ = std::make_unique<Scrittura>(
            db_, "INSERT INTO movimenti (bns, bannoc, bnumer, tiporecord, totrig, prezzo,"
                 " quantita, codutente, codrep, eanrig, tessera, bflag3)"
                 " VALUES (?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?, 'P')");
        chiuse_ = std::make_unique<Scrittura>(
            db_, "UPDATE movimenti SET bflag3 = 'S' WHERE bnumer = ? AND bannoc = ?");
        cliente_ = std::make_unique<Scrittura>(
            db_, "UPDATE clienti SET punticalc = ?, puntiutil = ?, puntisal = ?"
                 " WHERE codcliente = ?");
        giacenza_ = std::make_unique<Scrittura>(
            db_, "UPDATE codean SET qtaUscita = ?, giacenza = ? WHERE eanare = ?");
        reparto_ = std::make_unique<Scrittura>(
            db_, "UPDATE reparti SET incasso = ?, \"quantità\" = ? WHERE reparto = ?");
        commesso_ = std::make_unique<Scrittura>(
            db_, "UPDATE commessi SET tot_scontrini = ?, tot_incasso = ? WHERE codcommesso = ?");
        totali_ = std::make_unique<Scrittura>(
            db_, "UPDATE totali SET contanti = ?, bancomat = ?, carte = ?, tickets = ?,"
                 " saldo = ?, prelievi = ?, acconti = ?, versamenti = ?, apertura = ?,"
                 " restoTicket = ?, rientroTicket = ? WHERE nrcassa = ?");
        stato_ = std::make_unique<Scrittura>(
            db_, "UPDATE utenti SET statoscontrino = ? WHERE codutente = ?");
        offerte_ =
            std::make_unique<Scrittura>(db_, "UPDATE offerte SET pezzi_app = 0, valore_app = 0");
    }
    ~ScrittureDirette() {
        riga_.reset(), chiuse_.reset(), cliente_.reset(), giacenza_.reset(), reparto_.reset(),
            commesso_.reset(), totali_.reset(), stato_.reset(), offerte_.reset();
        sqlite3_close(db_);
    }

    Misura operator()(int righe, int volte) {
        Misura somma;
        for (int v = 0; v < volte; ++v)
            somma += una(righe);
        return somma;
    }

private:
    // The values move from receipt to receipt as the close's do: SQLite
    // leaves a page alone when a row is rewritten with the bytes it holds.
    Misura una(int righe) {
        const int anno = system::oggi().year();
        const int k = ++bnumer_ - 2000000;
        Scrittura& riga = *riga_;
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < righe; ++i)
            riga(i + 1, anno, bnumer_, 3, 1.5, 1.5, 1 + i % 6,
                 codiceArticolo(i * 997).toStdString(), carta.toStdString());
        (*stato_)("A", 1);
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);

        Cronometro cronometro;
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        riga(righe + 1, anno, bnumer_, 13, 1.5 * righe, 1.5 * righe, 0, "TOTALE",
             carta.toStdString());
        riga(righe + 2, anno, bnumer_, 17, 1.5 * righe, 1.5 * righe, 0, "CONTANTI",
             carta.toStdString());
        (*chiuse_)(bnumer_, anno);
        (*cliente_)(2.0, 0.0, 150.0 + 2 * k, 1);
        for (int i = 0; i < righe; ++i)
            (*giacenza_)(1.0 * k, 100.0 - k, codiceArticolo(i * 997).toStdString());
        for (int r = 1; r <= 6; ++r)
            (*reparto_)(100.0 + 1.5 * k, 10.0 + k, r);
        (*commesso_)(k, 15.0 * k, 2);
        (*totali_)(1.5 * k, 0.0, 0.0, 0.0, 1.5 * k, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1);
        (*stato_)("C", 1);
        (*offerte_)();
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        return cronometro.misura();
    }

    sqlite3* db_ = nullptr;
    int bnumer_ = 2000000;
    std::unique_ptr<Scrittura> riga_, chiuse_, cliente_, giacenza_, reparto_, commesso_, totali_,
        stato_, offerte_;
};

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

// The pairs close / direct writes, in both orders within each repetition
// (the first of a pair pays for the disk's cache), then the first close, the
// close after another program and the ordinary close, cold and warm.
void misura(int ripetizioni, const std::string& filtro) {
    Alternanza a(filtro);
    ScrittureDirette dirette;
    constexpr int volte = 3; // receipts in each repetition of a pair
    // A first close reads the journal's sums once for the connection.
    Chiusura(1, 1);
    for (const int righe : {10, 100}) {
        const std::string n = "/" + std::to_string(righe);
        a.aggiungi("Chiusura/prima" + n, [=] { return Chiusura(righe, volte); });
        a.aggiungi("ScrittureDirette/dopo" + n, [&, righe] { return dirette(righe, volte); });
        a.aggiungi("ScrittureDirette/prima" + n, [&, righe] { return dirette(righe, volte); });
        a.aggiungi("Chiusura/dopo" + n, [=] { return Chiusura(righe, volte); });
    }
    for (const bool freddo : {true, false}) {
        const std::string cache = freddo ? "/freddo" : "/caldo";
        a.aggiungi("PrimaChiusura" + cache, [=] { return PrimaChiusura(freddo); });
        a.aggiungi("ChiusuraOrdinaria" + cache,
                   [=] { return ChiusuraSulloSchermo(freddo, false); });
        a.aggiungi("DopoAltroProgramma" + cache,
                   [=] { return ChiusuraSulloSchermo(freddo, true); });
    }
    a.esegui(ripetizioni);
    scaricaSchermi();
    if (altroProgramma)
        sqlite3_close(altroProgramma);

    std::printf("\nEach repetition, in turn (median (min-max) of %d repetitions; a pair's"
                " figures are %d receipts):\n",
                ripetizioni, volte);
    a.stampa();
    std::printf("\nClosing a receipt (5,000,000 journal lines, 100,000 articles, printed on the"
                " test printer,\nthe next receipt painted), ratios repetition by repetition:\n");
    for (const bool chiusuraPrima : {true, false}) {
        const std::string c = chiusuraPrima ? "Chiusura/prima" : "Chiusura/dopo";
        const std::string d = chiusuraPrima ? "ScrittureDirette/dopo" : "ScrittureDirette/prima";
        std::printf("  %s:\n", chiusuraPrima ? "the close first" : "the direct writes first");
        std::printf("    100 lines / 10 lines:              %s  (target: at most 10)\n",
                    a.rapportoMuro(c + "/100", c + "/10").testo().c_str());
        for (const int righe : {10, 100}) {
            const std::string n = "/" + std::to_string(righe);
            std::printf("    close / direct writes, %3d lines:  wall %s  CPU %s  (target: at most"
                        " %s)\n",
                        righe, a.rapportoMuro(c + n, d + n).testo().c_str(),
                        a.rapportoCpu(c + n, d + n).testo().c_str(), righe == 100 ? "1.5" : "2");
        }
    }
    for (const char* cache : {"/freddo", "/caldo"}) {
        const std::string ordinaria = std::string("ChiusuraOrdinaria") + cache;
        std::printf("  ordinary close of 10 lines, %s:\n", cache + 1);
        for (const char* nome : {"PrimaChiusura", "DopoAltroProgramma"})
            std::printf("    %-20s / ordinary:  %s  (target: at most 2)\n", nome,
                        a.rapportoMuro(std::string(nome) + cache, ordinaria).testo().c_str());
    }
    std::fflush(stdout);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvella::system::fissaZona();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    orvella::system::impostaOrologio(momentoDiProva(), false);
    misura(argc > 1 ? std::atoi(argv[1]) : 9, argc > 2 ? argv[2] : "");
    if (argc > 2) {
        stampante.reset();
        return 0; // only the cases asked for
    }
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
                piccolaM.prima, rapporto(grandeM.prima, piccolaM.prima), grandeM.picoVendita,
                piccolaM.picoVendita, rapporto(grandeM.picoVendita, piccolaM.picoVendita));
    std::fflush(stdout);
    stampante.reset();
    return 0;
}
