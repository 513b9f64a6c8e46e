// The cost of closing a receipt on a large till: a journal of 1,000,000 lines
// (100,000 closed receipts of the year) and 100,000 articles.
//   - Chiusura/N: the real close through the sales screen (CONTANTI, the
//     printer type that sends nothing) of a receipt of N article lines over
//     six departments with a loyalty card attached; the lines are rung up
//     through movim outside the timing.
//   - ScrittureDirette/N: the same row writes the close makes, done directly
//     with sqlite3 in one transaction (the closing lines, the closed mark,
//     the card holder, each article's stock, the departments, the operator,
//     the till totals, the receipt state, the offers' counters), on a connection
//     set as the till's (durable commits, reads mapped).
// Targets: the close of 100 lines costs at most 10 times that of 10 lines,
// and at most 2 times the direct writes. The ratios are printed after the
// runs, from the medians of nine runs each, the closes and the direct writes
// taking turns, since both wait on the disk's durable commits
// (eseguiBenchmarkAlternato).

#include "core/db/transazione.h"
#include "platform/system/clock.h"
#include "sales/sales_fixture.h"
#include "screens/sales/sales_screen.h"
#include "support/bench_report.h"
#include "support/temp_installation.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace orvella::test {
namespace {

constexpr int righeGiornale = 1000000;
constexpr int articoliCatalogo = 100000;
const QString carta = QStringLiteral("0401000000012");

std::unique_ptr<InstallazioneTemporanea> installazione;

QString codiceArticolo(int i) {
    return QStringLiteral("7%1").arg(i % articoliCatalogo, 12, 10, QLatin1Char('0'));
}

// The demo installation grown to the sizes of the benchmark, once.
InstallazioneTemporanea& grande() {
    if (installazione)
        return *installazione;
    installazione = std::make_unique<InstallazioneTemporanea>(true);
    auto db = db::Database::apri(installazione->percorsoDatabase());
    db::Transazione t(*db);
    for (int i = 0; i < articoliCatalogo; ++i)
        db->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart, numpro, qtaEntrata,"
                 " qtaUscita, giacenza) VALUES (?, ?, 1.5, ?, 1, 0, 100, 0, 100)",
                 {codiceArticolo(i), QStringLiteral("ARTICOLO %1").arg(i), 1 + i % 6});
    const int anno = system::oggi().year();
    for (int n = 0; n < righeGiornale; ++n) {
        const int bnumer = n / 10 + 1, bns = n % 10 + 1;
        const int tipo = bns <= 7 ? 3 : (bns == 8 ? 13 : (bns == 9 ? 17 : 18));
        const double importo = bns <= 7 ? 1.5 : (bns == 8 ? 10.5 : (bns == 9 ? 20 : 9.5));
        db->exec("INSERT INTO movimenti (bns, bannoc, bnumer, bdator, bora, prezzo, quantita,"
                 " codutente, tiporecord, totrig, sconto, descrizione, desoff, codrep, desrep,"
                 " eanrig, operatore, progressivo, bflag3)"
                 " VALUES (?, ?, ?, ?, '09:00:00', ?, 1, 1, ?, ?, 0, 'RIGA', '', ?, 'BAR', ?, 2,"
                 " ?, 'S')",
                 {bns, anno, bnumer, system::oggi().addDays(-1 - bnumer / 300), importo, tipo,
                  importo, bns <= 7 ? 1 + bns % 6 : 0,
                  bns <= 7 ? codiceArticolo(n) : QStringLiteral("TOTALE"), bnumer % 300 + 1});
    }
    t.commit();
    // Both kinds of run start from the same file: the fill's journal copied
    // into the database and emptied.
    db->valore("PRAGMA wal_checkpoint(TRUNCATE)");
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
BENCHMARK(Chiusura)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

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
BENCHMARK(ScrittureDirette)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvella::test

int main(int argc, char** argv) {
    using namespace orvella::test;
    return eseguiBenchmarkAlternato(argc, argv, momentoDiProva(), [](const TempiMediani& tempi) {
        std::printf("\nClosing a receipt (1,000,000 journal lines, 100,000 articles):\n"
                    "  100 lines / 10 lines:              %.2f  (target: at most 10)\n"
                    "  close / direct writes, 10 lines:   %.2f  (target: at most 2)\n"
                    "  close / direct writes, 100 lines:  %.2f  (target: at most 2)\n",
                    tempi.rapporto("Chiusura/100", "Chiusura/10"),
                    tempi.rapporto("Chiusura/10", "ScrittureDirette/10"),
                    tempi.rapporto("Chiusura/100", "ScrittureDirette/100"));
        std::fflush(stdout);
        installazione.reset();
    });
}
