#pragma once
// What the benchmark programs share: their main (eseguiBenchmark), a console
// reporter that keeps each run's time per iteration (the median when the runs
// are repeated) for the ratios a program prints at the end, and the unload of
// every screen between runs.

#include "platform/forms/form.h"
#include "platform/system/clock.h"

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvella::test {

class TempiMediani : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The median when the runs are repeated, else the one run.
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            if (r.run_type == Run::RT_Iteration && !tempi_.count(r.run_name.str()))
                tempi_[r.run_name.str()] = r.GetAdjustedRealTime();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                tempi_[r.run_name.str()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The time of the run `nome`, in the benchmark's unit; 0 when it did not run.
    double tempo(const std::string& nome) const {
        auto it = tempi_.find(nome);
        return it == tempi_.end() ? 0 : it->second;
    }
    // tempo(a) / tempo(b); 0 when b did not run.
    double rapporto(const std::string& a, const std::string& b) const {
        const double tb = tempo(b);
        return tb > 0 ? tempo(a) / tb : 0.0;
    }

private:
    std::map<std::string, double> tempi_;
};

// Every loaded screen unloaded and deleted, as after the end of a session.
inline void scaricaSchermi() {
    for (forms::Form* f : forms::loadedForms())
        f->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The main of a benchmark program: the offscreen application, the till's clock
// running from `momento`, the runs, then `dopo` with their times while the
// application still runs (installations made by the runs go there).
inline int eseguiBenchmark(int argc, char** argv, const QDateTime& momento,
                           const std::function<void(const TempiMediani&)>& dopo) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    system::fissaZona();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    system::impostaOrologio(momento, false);
    benchmark::Initialize(&argc, argv);
    TempiMediani tempi;
    benchmark::RunSpecifiedBenchmarks(&tempi);
    dopo(tempi);
    benchmark::Shutdown();
    return 0;
}

// The same for runs whose time waits on the disk's durable commits, which
// vary with the machine's other work: by default
//   --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_min_time=1 --benchmark_report_aggregates_only=true
// so that the compared runs take turns and their medians are compared (flags
// given on the command line come after these and win).
inline int eseguiBenchmarkAlternato(int argc, char** argv, const QDateTime& momento,
                                    const std::function<void(const TempiMediani&)>& dopo) {
    std::vector<char*> argomenti{argv[0]};
    static char ripetizioni[] = "--benchmark_repetitions=9";
    static char alternate[] = "--benchmark_enable_random_interleaving=true";
    static char durata[] = "--benchmark_min_time=1";
    static char soloMediane[] = "--benchmark_report_aggregates_only=true";
    for (char* a : {ripetizioni, alternate, durata, soloMediane})
        argomenti.push_back(a);
    argomenti.insert(argomenti.end(), argv + 1, argv + argc);
    argomenti.push_back(nullptr);
    return eseguiBenchmark(static_cast<int>(argomenti.size()) - 1, argomenti.data(), momento, dopo);
}

} // namespace orvella::test
