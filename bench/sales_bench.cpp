// The sales screen's costs on a demo installation:
//   - one line: movim appends it (one durable commit), caltot recomputes the
//     total and the grid shows its window, on a receipt that already holds 1,
//     50 and 200 lines; the cost of a line may grow at most linearly with them;
//   - opening the screen (load, show, unload) with 1,000 and with 1,000,000
//     articles in codean: at most 3 times the cost with 1,000, since the
//     screen does not copy the article table.
// Each step runs the event loop once, as the program does (the screen laid
// out and painted). The runs take turns over nine repetitions each; the
// ratios are printed after the runs, taken repetition by repetition, as
// median and range.

#include "core/db/transazione.h"
#include "platform/system/clock.h"
#include "sales/sales_fixture.h"
#include "screens/sales/sales_screen.h"
#include "support/bench_report.h"
#include "support/temp_installation.h"

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace orvella::test {
namespace {

// One installation per size of the benchmark, made once, removed by main
// while the application still runs.
std::map<std::string, std::unique_ptr<InstallazioneTemporanea>> installazioni;

InstallazioneTemporanea& installazione(const std::string& chiave) {
    auto& i = installazioni[chiave];
    if (!i)
        i = std::make_unique<InstallazioneTemporanea>(true);
    return *i;
}

void RigaSuScontrino(benchmark::State& state) {
    const int righe = static_cast<int>(state.range(0));
    InstallazioneTemporanea& inst = installazione("righe" + std::to_string(righe));
    sessione(inst.dirCassa());
    ven02c& s = forms::schermo<ven02c>();
    s.show();
    auto db = db::Database::apri(inst.percorsoDatabase());
    {
        db::Transazione t(*db);
        db->exec("DELETE FROM movimenti");
        for (int bns = 1; bns <= righe; ++bns)
            db->exec("INSERT INTO movimenti (bns, bannoc, bnumer, bdator, bora, prezzo, quantita,"
                     " codutente, tiporecord, totrig, sconto, descrizione, desoff, codrep,"
                     " desrep, eanrig, operatore, progressivo, bflag3)"
                     " VALUES (?, ?, ?, ?, '09:00:00', 1, 1, 1, 3, 1, 0, 'RIGA', '', 1, 'BAR',"
                     " '8001234000011', 2, 1, 'P')",
                     {bns, records::ImpostazioniCassa.bannoc, records::ScontrinoCorrente.bnumer,
                      system::oggi()});
        t.commit();
    }
    s.leggo_scontrino();
    for (auto _ : state) {
        scrivi(s, articolo(righe + 1));
        QCoreApplication::processEvents(); // the grid and the total repainted
        state.PauseTiming();
        db->exec("DELETE FROM movimenti WHERE bns > ?", {righe});
        state.ResumeTiming();
    }
    scaricaSchermi();
}
BENCHMARK(RigaSuScontrino)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void AperturaSchermo(benchmark::State& state) {
    const int articoli = static_cast<int>(state.range(0));
    InstallazioneTemporanea& inst = installazione("articoli" + std::to_string(articoli));
    sessione(inst.dirCassa());
    auto db = db::Database::apri(inst.percorsoDatabase());
    if (db->valore("SELECT count(*) FROM codean").intero() < articoli) {
        db::Transazione t(*db);
        for (int i = 0; i < articoli; ++i)
            db->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart, numpro)"
                     " VALUES (?, ?, 1.5, ?, 1, 0)",
                     {QStringLiteral("7%1").arg(i, 12, 10, QLatin1Char('0')),
                      QStringLiteral("ARTICOLO %1").arg(i), 1 + i % 6});
        t.commit();
    }
    for (auto _ : state) {
        ven02c& s = forms::schermo<ven02c>();
        s.show();
        QCoreApplication::processEvents(); // laid out and painted
        benchmark::DoNotOptimize(s.isLoaded());
        scaricaSchermi();
    }
}
BENCHMARK(AperturaSchermo)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvella::test

int main(int argc, char** argv) {
    using namespace orvella::test;
    return eseguiBenchmark(argc, argv, momentoDiProva(), [](const TempiMediani& raccolta) {
        std::printf(
            "\nRatios, repetition by repetition: median (min-max)\n"
            "One line (movim + caltot + grid):\n"
            "  with 50 lines / with 1 line:    %s  (linear would allow 50)\n"
            "  with 200 lines / with 1 line:   %s  (linear would allow 200)\n"
            "Opening the screen:\n"
            "  1,000,000 articles / 1,000:      %s  (target: at most 3)\n",
            raccolta.testoRapporto("RigaSuScontrino/50", "RigaSuScontrino/1").c_str(),
            raccolta.testoRapporto("RigaSuScontrino/200", "RigaSuScontrino/1").c_str(),
            raccolta.testoRapporto("AperturaSchermo/1000000", "AperturaSchermo/1000").c_str());
        std::fflush(stdout);
        installazioni.clear();
    });
}
