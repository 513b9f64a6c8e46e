// One code entered in the sales screen's code box up to its new line in the
// grid: Enter, the look-ups (card, article, gift tests), carica, movim and
// caltot, with the grid and the total repainted, for an ordinary code and for
// a weighed article's in-store code, with 1,000 and with 1,000,000 articles in
// codean. Target: the cost with 1,000,000 at most 1.5 times the cost with
// 1,000, since every look-up goes through an index.
//
// Each entry takes the next of 1,000 codes spread over the whole table, so the
// reads are not all of one hot page. The line is deleted again between runs
// (not timed), so every entry lands on a receipt of the same size. A line's
// durable commit waits for the disk, whose time varies with the machine's
// other work, so the sizes take turns over nine repetitions each
// (eseguiBenchmarkAlternato); the time of one line (median and range) and the
// ratio, taken repetition by repetition, are printed after the runs. The
// counters passiVm and passiScansione (the SQLite steps of one entry, and
// those of full table scans) do not depend on the machine: equal at both
// sizes, and no scan.

#include "core/db/transazione.h"
#include "platform/system/clock.h"
#include "sales/sales_fixture.h"
#include "screens/sales/sales_screen.h"
#include "support/bench_report.h"
#include "support/temp_installation.h"

#include <QCoreApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace orvella::test {
namespace {

// Every tenth article is sold by weight: "2" and five digits name it.
bool pesato(int i) {
    return i % 10 == 0;
}

QString codiceArticolo(int i) {
    return pesato(i) ? QStringLiteral("2%1").arg(i / 10, 5, 10, QLatin1Char('0')) +
                           QStringLiteral("0000000")
                     : QStringLiteral("7%1").arg(i, 12, 10, QLatin1Char('0'));
}

// What the scale prints for article i: its six characters, a digit, 12,50
// and a check digit.
QString codiceBilancia(int i) {
    return codiceArticolo(i).left(6) + QStringLiteral("0012503");
}

std::map<int, std::unique_ptr<InstallazioneTemporanea>> installazioni;

InstallazioneTemporanea& installazione(int articoli) {
    auto& inst = installazioni[articoli];
    if (!inst) {
        inst = std::make_unique<InstallazioneTemporanea>(true);
        auto db = db::Database::apri(inst->percorsoDatabase());
        db::Transazione t(*db);
        for (int i = 0; i < articoli; ++i)
            db->exec("INSERT INTO codean (eanare, desart, przpub, codrep, tipart, valore_app,"
                     " numpro) VALUES (?, ?, 1.5, ?, ?, 0, 0)",
                     {codiceArticolo(i), QStringLiteral("ARTICOLO %1").arg(i), 1 + i % 6,
                      pesato(i) ? 5 : 1});
        t.commit();
    }
    return *inst;
}

void CodiceInvio(benchmark::State& state) {
    const int articoli = static_cast<int>(state.range(0));
    const bool bilancia = state.range(1) != 0;
    InstallazioneTemporanea& inst = installazione(articoli);
    sessione(inst.dirCassa());
    // 1,000 codes of the kind asked, spread evenly over the table.
    std::vector<QString> codici;
    for (int k = 0; k < 1000; ++k) {
        int i = static_cast<int>(static_cast<long long>(k) * articoli / 1000);
        if (bilancia)
            i -= i % 10; // the weighed article of that stretch
        else if (pesato(i))
            ++i;
        codici.push_back(bilancia ? codiceBilancia(i) : codiceArticolo(i));
    }
    ven02c& s = forms::schermo<ven02c>();
    s.show();
    auto db = db::Database::apri(inst.percorsoDatabase());
    std::size_t prossimo = 0;
    const auto prima = db->statistiche();
    for (auto _ : state) {
        s.eanw->setText(codici[prossimo++ % codici.size()]);
        QTest::keyClick(s.eanw, Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid and the total repainted
        state.PauseTiming();
        if (records::ScontrinoCorrente.bns != 1)
            state.SkipWithError("the code wrote no line");
        db->exec("DELETE FROM movimenti");
        state.ResumeTiming();
    }
    // The work of SQLite itself, the same at every size when the look-ups
    // use their indexes (the deletes between runs included).
    const auto dopo = db->statistiche();
    const double n = static_cast<double>(state.iterations());
    state.counters["passiVm"] = static_cast<double>(dopo.passiVm - prima.passiVm) / n;
    state.counters["passiScansione"] =
        static_cast<double>(dopo.passiScansione - prima.passiScansione) / n;
    scaricaSchermi();
}
BENCHMARK(CodiceInvio)
    ->ArgNames({"articoli", "bilancia"})
    ->Args({1000, 0})
    ->Args({1000000, 0})
    ->Args({1000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvella::test

int main(int argc, char** argv) {
    using namespace orvella::test;
    return eseguiBenchmarkAlternato(argc, argv, momentoDiProva(), [](const TempiMediani& raccolta) {
        const auto riga = [&](const char* tipo, const char* nome) {
            const std::string piccolo = std::string("CodiceInvio/articoli:1000/bilancia:") + nome;
            const std::string grande = std::string("CodiceInvio/articoli:1000000/bilancia:") + nome;
            std::printf("  %-22s %s us with 1,000   %s us with 1,000,000   ratio %s"
                        "  (target: at most 1.5)\n",
                        tipo, raccolta.intervalloTempo(piccolo).testo(0).c_str(),
                        raccolta.intervalloTempo(grande).testo(0).c_str(),
                        raccolta.testoRapporto(grande, piccolo).c_str());
        };
        std::printf("\nOne code entered, up to its line in the grid:\n");
        riga("ordinary code", "0");
        riga("weighed in-store code", "1");
        std::fflush(stdout);
        installazioni.clear();
    });
}
