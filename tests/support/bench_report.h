#pragma once
// What the benchmark programs share: their main (eseguiBenchmark), a console
// reporter that keeps each repetition's time per iteration for the ratios a
// program prints at the end (their median and range), the unload of every
// screen between runs, and, for the programs that time their own steps, a
// stopwatch of wall and process CPU time, the median and range of a series,
// and repetitions run in turn (Alternanza: A, B, A, B...).

#include "platform/forms/form.h"
#include "platform/system/clock.h"

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace orvella::test {

// The median and range of a series of figures.
struct Intervallo {
    double mediana = 0, minimo = 0, massimo = 0;
    // "1.23 (1.10-1.40)"; `decimali` for all three.
    std::string testo(int decimali = 2) const {
        char t[96];
        std::snprintf(t, sizeof t, "%.*f (%.*f-%.*f)", decimali, mediana, decimali, minimo,
                      decimali, massimo);
        return t;
    }
};

inline Intervallo intervallo(std::vector<double> v) {
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double mediana = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {mediana, v.front(), v.back()};
}

// a[i] / b[i] for each repetition i both have (b[i] > 0).
inline std::vector<double> rapporti(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (b[i] > 0)
            r.push_back(a[i] / b[i]);
    return r;
}

// What one timed step cost: wall time and the process's CPU time (every
// thread), in milliseconds.
struct Misura {
    double muroMs = 0, cpuMs = 0;
    Misura& operator+=(const Misura& m) {
        muroMs += m.muroMs, cpuMs += m.cpuMs;
        return *this;
    }
};

// perf record's control of its sampling, when the program runs under
//   perf record -D -1 --control fifo:CTL,ACK ...
// with ORVELLA_PERF_CTL=CTL and ORVELLA_PERF_ACK=ACK in the environment: the
// timed steps alone are sampled (Cronometro turns it on and off).
inline void campionamentoPerf(bool acceso) {
    static const int ctl = [] {
        const char* p = std::getenv("ORVELLA_PERF_CTL");
        return p ? ::open(p, O_WRONLY) : -1;
    }();
    static const int ack = [] {
        const char* p = std::getenv("ORVELLA_PERF_ACK");
        return p ? ::open(p, O_RDONLY) : -1;
    }();
    if (ctl < 0)
        return;
    const char* comando = acceso ? "enable\n" : "disable\n";
    if (::write(ctl, comando, std::strlen(comando)) > 0 && ack >= 0) {
        char risposta[8];
        [[maybe_unused]] const ssize_t letti = ::read(ack, risposta, sizeof risposta);
    }
}

// Wall and process CPU time from its construction (or the last riparti()).
class Cronometro {
public:
    Cronometro() { riparti(); }
    ~Cronometro() {
        if (campiona_)
            campionamentoPerf(false);
    }
    void riparti() {
        if (!campiona_)
            campionamentoPerf(campiona_ = true);
        muro_ = ora(CLOCK_MONOTONIC);
        cpu_ = ora(CLOCK_PROCESS_CPUTIME_ID);
    }
    Misura misura() {
        const Misura m{ora(CLOCK_MONOTONIC) - muro_, ora(CLOCK_PROCESS_CPUTIME_ID) - cpu_};
        if (campiona_)
            campionamentoPerf(campiona_ = false);
        return m;
    }

private:
    static double ora(clockid_t orologio) {
        timespec t{};
        clock_gettime(orologio, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    double muro_ = 0, cpu_ = 0;
    bool campiona_ = false;
};

// The database file `percorso`, its journal and its shared memory out of the
// system's cache: written out, then dropped, as after a restart.
inline void fuoriDallaCache(const QString& percorso) {
    for (const QString& file :
         {percorso, percorso + QStringLiteral("-wal"), percorso + QStringLiteral("-shm")}) {
        const int fd = ::open(file.toUtf8().constData(), O_RDONLY);
        if (fd < 0)
            continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// Cases timed in turn: each repetition runs every case once, in the order
// they were added (A, B, A, B...), so the machine's other work falls on all of
// them alike; the figures are the medians and ranges over the repetitions,
// and a ratio is taken repetition by repetition.
class Alternanza {
public:
    // Only the cases whose name holds `filtro` run (all when it is empty).
    explicit Alternanza(std::string filtro = {}) : filtro_(std::move(filtro)) {}
    // `caso` runs one repetition and returns what it measured.
    void aggiungi(const std::string& nome, std::function<Misura()> caso) {
        if (nome.find(filtro_) != std::string::npos)
            casi_.push_back({nome, std::move(caso), {}});
    }
    void esegui(int ripetizioni) {
        for (int r = 0; r < ripetizioni; ++r)
            for (Caso& c : casi_)
                c.misure.push_back(c.esegui());
    }
    std::vector<double> muro(const std::string& nome) const { return serie(nome, false); }
    std::vector<double> cpu(const std::string& nome) const { return serie(nome, true); }
    Intervallo rapportoMuro(const std::string& a, const std::string& b) const {
        return intervallo(rapporti(muro(a), muro(b)));
    }
    Intervallo rapportoCpu(const std::string& a, const std::string& b) const {
        return intervallo(rapporti(cpu(a), cpu(b)));
    }
    // "name   wall 1.23 (1.10-1.40) ms   CPU 1.00 (0.90-1.10) ms" for each case.
    void stampa(const char* unita = "ms", double scala = 1, int decimali = 2) const {
        for (const Caso& c : casi_) {
            std::vector<double> m, p;
            for (const Misura& x : c.misure)
                m.push_back(x.muroMs * scala), p.push_back(x.cpuMs * scala);
            std::printf("  %-44s wall %s %s   CPU %s %s\n", c.nome.c_str(),
                        intervallo(m).testo(decimali).c_str(), unita,
                        intervallo(p).testo(decimali).c_str(), unita);
        }
    }

private:
    struct Caso {
        std::string nome;
        std::function<Misura()> esegui;
        std::vector<Misura> misure;
    };
    std::vector<double> serie(const std::string& nome, bool cpu) const {
        std::vector<double> v;
        for (const Caso& c : casi_)
            if (c.nome == nome)
                for (const Misura& m : c.misure)
                    v.push_back(cpu ? m.cpuMs : m.muroMs);
        return v;
    }
    std::string filtro_;
    std::vector<Caso> casi_;
};

class TempiMediani : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Every repetition, in the order of its index.
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration)
                continue;
            std::vector<double>& v = ripetizioni_[r.run_name.str()];
            const auto i = static_cast<std::size_t>(std::max<std::int64_t>(r.repetition_index, 0));
            if (v.size() <= i)
                v.resize(i + 1, 0.0);
            v[i] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The repetitions of the run `nome`, in the benchmark's unit.
    std::vector<double> ripetizioni(const std::string& nome) const {
        auto it = ripetizioni_.find(nome);
        return it == ripetizioni_.end() ? std::vector<double>{} : it->second;
    }
    // The median time of the run `nome`; 0 when it did not run.
    double tempo(const std::string& nome) const { return intervallo(ripetizioni(nome)).mediana; }
    Intervallo intervalloTempo(const std::string& nome) const {
        return intervallo(ripetizioni(nome));
    }
    // a / b repetition by repetition: its median (0 when b did not run)...
    double rapporto(const std::string& a, const std::string& b) const {
        return intervalloRapporto(a, b).mediana;
    }
    // ... and its range.
    Intervallo intervalloRapporto(const std::string& a, const std::string& b) const {
        return intervallo(rapporti(ripetizioni(a), ripetizioni(b)));
    }
    // "median (min-max)" of the ratio.
    std::string testoRapporto(const std::string& a, const std::string& b) const {
        return intervalloRapporto(a, b).testo();
    }

private:
    std::map<std::string, std::vector<double>> ripetizioni_;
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
// application still runs (installations made by the runs go there). The
// compared runs take turns, by default
//   --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// so the machine's other work falls on each alike and every ratio is taken
// repetition by repetition, its median and range printed (flags given on the
// command line come after these and win).
inline int eseguiBenchmark(int argc, char** argv, const QDateTime& momento,
                           const std::function<void(const TempiMediani&)>& dopo,
                           std::vector<const char*> predefiniti = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    system::fissaZona();
    std::vector<std::string> testi{argv[0], "--benchmark_repetitions=9",
                                   "--benchmark_enable_random_interleaving=true"};
    testi.insert(testi.end(), predefiniti.begin(), predefiniti.end());
    testi.insert(testi.end(), argv + 1, argv + argc);
    std::vector<char*> argomenti;
    for (std::string& t : testi)
        argomenti.push_back(t.data());
    argomenti.push_back(nullptr);
    int n = static_cast<int>(argomenti.size()) - 1;
    QApplication app(n, argomenti.data());
    QApplication::setQuitOnLastWindowClosed(false);
    system::impostaOrologio(momento, false);
    benchmark::Initialize(&n, argomenti.data());
    TempiMediani tempi;
    benchmark::RunSpecifiedBenchmarks(&tempi);
    dopo(tempi);
    benchmark::Shutdown();
    return 0;
}

// The same for runs whose time waits on the disk's durable commits, which
// vary with the machine's other work: each repetition lasts at least a second
// (--benchmark_min_time=1).
inline int eseguiBenchmarkAlternato(int argc, char** argv, const QDateTime& momento,
                                    const std::function<void(const TempiMediani&)>& dopo) {
    return eseguiBenchmark(argc, argv, momento, dopo, {"--benchmark_min_time=1"});
}

} // namespace orvella::test
