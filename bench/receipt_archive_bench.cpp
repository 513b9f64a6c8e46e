// The receipt archive on a till whose earlier closings (venmo) hold N lines,
// 1,000 a day going back from today, ten lines a receipt (the seventh its
// total line), five operators in turn:
//   - Giorno/N: the archive's list of earlier closings for one day, as its
//     refresh builds it (count, sum and average, and the first page of 10).
//   - Operatore/N: the same for one operator, every day.
//   - Vista/N: one receipt opened in the viewer (its lines, its caption).
// Target: each at 5,000,000 lines at most 2 times its time at 50,000. The
// ratios are printed after the runs. Building the files takes a minute or
// so.

#include "closing/receipt_archive_db.h"
#include "core/db/database.h"
#include "core/db/list_state.h"
#include "support/bench_report.h"
#include "support/temp_installation.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace orvella::test {
namespace {

const QDateTime adesso(QDate(2026, 6, 15), QTime(18, 0));
constexpr int righeAlGiorno = 1000;
constexpr int righePagina = 10;

struct Archivio {
    std::unique_ptr<InstallazioneTemporanea> installazione;
    std::shared_ptr<db::Database> db;
};
std::map<long, Archivio> archivi;

Archivio& archivio(long righe) {
    Archivio& a = archivi[righe];
    if (a.db)
        return a;
    a.installazione = std::make_unique<InstallazioneTemporanea>(true);
    a.db = db::Database::apri(a.installazione->percorsoDatabase());
    a.db->exec("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
               "INSERT INTO venmo (bns, bannoc, bnumer, bdator, bora, prezzo, quantita, tiporecord,"
               " totrig, codrep, operatore, progressivo, bflag3)"
               " SELECT x % 10 + 1, 2026, x / 10 + 1, date(?, '-' || (x / ?) || ' days'),"
               " printf('%02d:%02d:00', 8 + x / 10 % 100 / 10, x / 10 % 60), 1.5 + x % 7, 1,"
               " CASE x % 10 WHEN 6 THEN 13 WHEN 7 THEN 17 ELSE 3 END, 1.5, 1, x / 10 % 5 + 1,"
               " x % 1000 / 10 + 1, 'S' FROM n",
               {static_cast<std::int64_t>(righe - 1), adesso.date(), righeAlGiorno});
    a.db->valore("PRAGMA wal_checkpoint(TRUNCATE)");
    return a;
}

// The list's refresh: its totals and its first page.
std::int64_t cerca(db::Database& db, const closing::FiltroArchivio& f) {
    db::DatiStatoElenco stato;
    closing::impostaElencoScontrini(stato, f);
    const closing::TotaliArchivio t = closing::totaliArchivio(db, f);
    const db::PaginaElenco p = db::leggiPagina(db, stato, righePagina);
    benchmark::DoNotOptimize(p.righe.size());
    return t.centesimi + t.media();
}

void Giorno(benchmark::State& state) {
    Archivio& a = archivio(state.range(0));
    std::int64_t c = 0;
    for (auto _ : state)
        c = cerca(*a.db, {records::Giornale::Chiusure, std::nullopt, adesso.date().addDays(-3)});
    state.SetLabel(std::to_string(c));
}
BENCHMARK(Giorno)->Arg(50000)->Arg(5000000)->Unit(benchmark::kMicrosecond);

void Operatore(benchmark::State& state) {
    Archivio& a = archivio(state.range(0));
    std::int64_t c = 0;
    for (auto _ : state)
        c = cerca(*a.db, {records::Giornale::Chiusure, 3, std::nullopt});
    state.SetLabel(std::to_string(c));
}
BENCHMARK(Operatore)->Arg(50000)->Arg(5000000)->Unit(benchmark::kMicrosecond);

void Vista(benchmark::State& state) {
    Archivio& a = archivio(state.range(0));
    const records::ChiaveRistampa chiave{records::Giornale::Chiusure, adesso.date().addDays(-2),
                                         42};
    std::size_t righe = 0;
    for (auto _ : state) {
        db::DatiStatoElenco stato;
        closing::impostaRigheScontrino(stato, chiave);
        righe = db::leggiPagina(*a.db, stato, 16).righe.size();
        benchmark::DoNotOptimize(closing::testataScontrino(*a.db, chiave).bnumer);
    }
    state.SetLabel(std::to_string(righe) + " lines");
}
BENCHMARK(Vista)->Arg(50000)->Arg(5000000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvella::test

int main(int argc, char** argv) {
    using namespace orvella::test;
    return eseguiBenchmark(argc, argv, adesso, [](const TempiMediani& tempi) {
        std::printf("\nRatios, repetition by repetition: median (min-max)\n");
        for (const char* nome : {"Giorno", "Operatore", "Vista"})
            std::printf(
                "%s/5000000 / %s/50000 = %s (target at most 2)\n", nome, nome,
                tempi.testoRapporto(std::string(nome) + "/5000000", std::string(nome) + "/50000")
                    .c_str());
        archivi.clear();
    });
}
