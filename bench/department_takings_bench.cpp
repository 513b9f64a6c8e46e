// The department list's period takings on a large till.
//   - Apertura/N: the department list ali04 opened on today's takings (its
//     load: the rights, the list, the day's lines of movimenti and venmo),
//     with a journal and archive of N lines in all (one tenth in the journal,
//     the rest in the archive), of which the same 1,000 are today's.
//   - Anno: the takings of a year of 1,000,000 lines (half in each table),
//     as the list computes them (catalogue::incassiPeriodo).
//   - Aggregato: one plain SQLite aggregate query over the same lines (the
//     sums by department of both tables, in one statement).
// Targets: Apertura/5000000 at most 2 times Apertura/100000 (the day's lines
// are found by an index range, not by a scan); Anno at most 1.5 times
// Aggregato. The ratios are printed after the runs. Building the files takes
// a minute or so.

#include "catalogue/departments_db.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "screens/catalogue/department_list_screen.h"
#include "support/bench_report.h"
#include "support/temp_installation.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace orvella::test {
namespace {

const QDateTime adesso(QDate(2026, 6, 15), QTime(18, 0));
constexpr int righeDelGiorno = 1000;

struct Archivio {
    std::unique_ptr<InstallazioneTemporanea> installazione;
    std::shared_ptr<db::Database> db; // held open, as the till holds it
};
std::map<long, Archivio> archivi;

// `quante` lines of `tabella`, `perGiorno` a day going back from `primo`,
// over the demo's six departments and a few kinds (sales, a discount, totals
// and tenders that do not count).
void riempi(db::Database& db, const char* tabella, long quante, int perGiorno, const QDate& primo) {
    const std::string sql =
        std::string("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                    "INSERT INTO ") +
        tabella +
        " (bns, bannoc, bnumer, bdator, bora, prezzo, quantita, tiporecord, totrig, codrep,"
        " progressivo, bflag3)"
        " SELECT x % 10 + 1, 2026, x / 10 + 1, date(?, '-' || (x / ?) || ' days'), '09:00:00',"
        " 1.5, 1 + x % 3, CASE x % 10 WHEN 8 THEN 13 WHEN 9 THEN 17 WHEN 7 THEN 5 ELSE 3 END,"
        " CASE x % 10 WHEN 7 THEN -0.5 ELSE 1.5 * (1 + x % 3) END, 1 + x % 6, x / 10 % 300 + 1,"
        " 'S' FROM n";
    db.exec(sql, {static_cast<std::int64_t>(quante - 1), primo, perGiorno});
}

Archivio& archivio(long righe, bool anno) {
    const long chiave = anno ? -righe : righe;
    Archivio& a = archivi[chiave];
    if (a.db)
        return a;
    a.installazione = std::make_unique<InstallazioneTemporanea>(true);
    a.db = db::Database::apri(a.installazione->percorsoDatabase());
    const QDate oggi = adesso.date();
    if (anno) {
        // A year of lines, about 2,740 a day, half in each table.
        riempi(*a.db, "movimenti", righe / 2, righe / 2 / 365 + 1, QDate(2026, 12, 31));
        riempi(*a.db, "venmo", righe / 2, righe / 2 / 365 + 1, QDate(2026, 12, 31));
    } else {
        // Today's lines in the journal, every other day's before.
        riempi(*a.db, "movimenti", righeDelGiorno, righeDelGiorno, oggi);
        riempi(*a.db, "movimenti", righe / 10 - righeDelGiorno, righeDelGiorno, oggi.addDays(-1));
        riempi(*a.db, "venmo", righe - righe / 10, righeDelGiorno,
               oggi.addDays(-1 - righe / 10 / righeDelGiorno));
    }
    a.db->valore("PRAGMA wal_checkpoint(TRUNCATE)");
    return a;
}

void Apertura(benchmark::State& state) {
    Archivio& a = archivio(state.range(0), false);
    records::PercorsiCassa.dbDati = a.installazione->percorsoDatabase();
    records::OperatoreCorrente.codcommesso = 1;
    QString incasso;
    for (auto _ : state) {
        ali04& lista = forms::schermo<ali04>();
        lista.load();
        incasso = lista.imptotw->text();
        state.PauseTiming();
        scaricaSchermi();
        state.ResumeTiming();
    }
    state.SetLabel(incasso.toStdString());
}
BENCHMARK(Apertura)->Arg(100000)->Arg(5000000)->Unit(benchmark::kMillisecond);

void Anno(benchmark::State& state) {
    Archivio& a = archivio(1000000, true);
    std::int64_t totale = 0;
    for (auto _ : state)
        totale =
            catalogue::incassiPeriodo(*a.db, QDate(2026, 1, 1), QDate(2026, 12, 31)).totaleIncasso;
    state.SetLabel(std::to_string(totale));
}
BENCHMARK(Anno)->Unit(benchmark::kMillisecond);

void Aggregato(benchmark::State& state) {
    Archivio& a = archivio(1000000, true);
    double totale = 0;
    for (auto _ : state) {
        totale = 0;
        db::Query somme(
            *a.db,
            "SELECT codrep, sum(totrig), sum(round(quantita)) FROM ("
            " SELECT codrep, totrig, quantita FROM movimenti WHERE bdator BETWEEN ? AND ?"
            " AND tiporecord <= 10 AND (bflag1 IS NULL OR bflag1 <> 'A')"
            " UNION ALL SELECT codrep, totrig, quantita FROM venmo WHERE bdator BETWEEN ? AND ?"
            " AND tiporecord <= 10 AND (bflag1 IS NULL OR bflag1 <> 'A'))"
            " GROUP BY codrep",
            {QDate(2026, 1, 1), QDate(2026, 12, 31), QDate(2026, 1, 1), QDate(2026, 12, 31)});
        while (somme.next())
            totale += somme.valore(1).reale();
    }
    state.SetLabel(std::to_string(totale));
}
BENCHMARK(Aggregato)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvella::test

int main(int argc, char** argv) {
    using namespace orvella::test;
    return eseguiBenchmark(argc, argv, adesso, [](const TempiMediani& tempi) {
        std::printf("\nRatios, repetition by repetition: median (min-max)\n");
        std::printf("Apertura/5000000 / Apertura/100000 = %s (target at most 2)\n",
                    tempi.testoRapporto("Apertura/5000000", "Apertura/100000").c_str());
        std::printf("Anno / Aggregato = %s (target at most 1.5)\n",
                    tempi.testoRapporto("Anno", "Aggregato").c_str());
        archivi.clear();
    });
}
