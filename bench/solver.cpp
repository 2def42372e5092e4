// The band solver against LAPACK's band Cholesky (dpbtrf / dpbtrs) on the same bridge-sized band:
// the grillage of the static-solution benchmark (bench/grillage.h: 8 girders by 150 stations, 1,200
// nodes, 7,200 equations, 2,242 beams along and across, both ends held by 1e20 diagonals), assembled
// by the calculation frame itself (CFrame::AssembleBand) in the node order it chooses.
//
// Each case prints its time and flop rate (one flop count for both sides). The summary after the
// run times both sides again by turns and gives, per case, time, GFlop/s and the ratio of our rate
// to LAPACK's, with the files that provided dpbtrf_ and dgemm_ (the BLAS alternative in use).
// Only a copy of the band and of the loads is timed apart: each iteration factors or solves a fresh
// copy, the copy itself is not timed.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "solver/BandSolver.h"
#include "bench/grillage.h"

extern "C" {
// Fortran interfaces; the trailing length is the hidden length of the character argument.
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info, std::size_t);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab,
             double* b, const int* ldb, int* info, std::size_t);
}

namespace {

struct Grillage {
    int n = 0;
    int w = 0;
    std::vector<double> band;  // n rows of w values, K(i, i + c) at i·w + c
    double factorFlops = 0;
    double solveFlopsPerColumn = 0;
};

// The band exactly as the static solution assembles it: numbering after the frame's own node
// ordering, element pass, supports as 1e20 diagonals, assembly with the diagonal rule.
Grillage BuildGrillage() {
    Grillage s;
    auto frame = bench::BuildFrame(0);
    if (!frame->frame->AssembleBand(&s.band, &s.n, &s.w)) {
        std::fprintf(stderr, "the grillage could not be assembled\n");
        std::exit(1);
    }
    for (int j = 0; j < s.n; ++j) {
        const double m = std::min(s.w - 1, s.n - 1 - j);
        s.factorFlops += m * (m + 1) + m;
        s.solveFlopsPerColumn += 4 * m + 1;
    }
    return s;
}

const Grillage& Model() {
    static const Grillage g = BuildGrillage();
    return g;
}

// Loads: a deterministic mix, different in every column.
std::vector<double> Loads(int n, int columns) {
    std::vector<double> b(static_cast<std::size_t>(n) * columns);
    for (int r = 0; r < columns; ++r)
        for (int i = 0; i < n; ++i) b[static_cast<std::size_t>(r) * n + i] = std::sin(0.37 * i + 1.3 * r) * 10.0;
    return b;
}

void FactorOurs(benchmark::State& state) {
    const Grillage& g = Model();
    CBandSolver solver;
    if (solver.Allocate(g.n, g.w, 0, ~0ull) != BandMemory::Ok) { state.SkipWithError("allocation"); return; }
    for (auto _ : state) {
        state.PauseTiming();
        solver.Clear();
        std::copy(g.band.begin(), g.band.end(), solver.Band());
        state.ResumeTiming();
        const BandPivots& p = solver.Factor();
        if (!p.Factored() || !p.negative.empty()) { state.SkipWithError("pivot"); return; }
        benchmark::DoNotOptimize(solver.Band());
    }
    state.counters["Flop"] = benchmark::Counter(g.factorFlops, benchmark::Counter::kIsIterationInvariantRate);
}

void FactorLapack(benchmark::State& state) {
    const Grillage& g = Model();
    std::vector<double> ab(g.band.size());
    const int kd = g.w - 1, ldab = g.w;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(g.band.begin(), g.band.end(), ab.begin());
        state.ResumeTiming();
        int info = 0;
        dpbtrf_("L", &g.n, &kd, ab.data(), &ldab, &info, 1);
        if (info != 0) { state.SkipWithError("dpbtrf"); return; }
        benchmark::DoNotOptimize(ab.data());
    }
    state.counters["Flop"] = benchmark::Counter(g.factorFlops, benchmark::Counter::kIsIterationInvariantRate);
}

void SolveOurs(benchmark::State& state) {
    const Grillage& g = Model();
    const int columns = static_cast<int>(state.range(0));
    CBandSolver solver;
    if (solver.Allocate(g.n, g.w, 0, ~0ull) != BandMemory::Ok) { state.SkipWithError("allocation"); return; }
    std::copy(g.band.begin(), g.band.end(), solver.Band());
    if (!solver.Factor().Factored()) { state.SkipWithError("pivot"); return; }
    const std::vector<double> loads = Loads(g.n, columns);
    std::vector<double> b(loads.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(loads.begin(), loads.end(), b.begin());
        state.ResumeTiming();
        solver.Solve(b.data(), columns, static_cast<std::size_t>(g.n));
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["Flop"] =
        benchmark::Counter(g.solveFlopsPerColumn * columns, benchmark::Counter::kIsIterationInvariantRate);
}

void SolveLapack(benchmark::State& state) {
    const Grillage& g = Model();
    const int columns = static_cast<int>(state.range(0));
    std::vector<double> ab(g.band);
    const int kd = g.w - 1, ldab = g.w;
    int info = 0;
    dpbtrf_("L", &g.n, &kd, ab.data(), &ldab, &info, 1);
    if (info != 0) { state.SkipWithError("dpbtrf"); return; }
    const std::vector<double> loads = Loads(g.n, columns);
    std::vector<double> b(loads.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(loads.begin(), loads.end(), b.begin());
        state.ResumeTiming();
        dpbtrs_("L", &g.n, &kd, &columns, ab.data(), &ldab, b.data(), &g.n, &info, 1);
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["Flop"] =
        benchmark::Counter(g.solveFlopsPerColumn * columns, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(FactorOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(FactorLapack)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveOurs)->Arg(1)->Arg(16)->Arg(256)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveLapack)->Arg(1)->Arg(16)->Arg(256)->Arg(1000)->Unit(benchmark::kMillisecond);

std::string LibraryOf(const char* symbol) {
    void* p = dlsym(RTLD_DEFAULT, symbol);
    Dl_info info{};
    if (!p || !dladdr(p, &info) || !info.dli_fname) return "(not found)";
    std::string file = info.dli_fname;
    char resolved[PATH_MAX];
    if (realpath(info.dli_fname, resolved) && file != resolved) file += std::string(" -> ") + resolved;
    return file;
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + 1e-9 * t.tv_nsec;
}

// One case of the summary: our side and LAPACK's run by turns, each round once each, and the
// fastest round of each side counts. Taking turns keeps a change of the machine's load from
// favouring one side; the fastest round is the one least disturbed by other work.
struct Turns {
    double ours = 1e300, lapack = 1e300;  // seconds of the thread's processor time
};

template <class PrepareOurs, class RunOurs, class PrepareLapack, class RunLapack>
Turns TakeTurns(PrepareOurs prepareOurs, RunOurs ours, PrepareLapack prepareLapack, RunLapack lapack) {
    Turns t;
    double spent = 0;
    for (int round = 0; round < 40 && (round < 5 || spent < 2.0); ++round) {
        prepareOurs();
        double t0 = ThreadSeconds();
        ours();
        double t1 = ThreadSeconds();
        t.ours = std::min(t.ours, t1 - t0);
        prepareLapack();
        t0 = ThreadSeconds();
        lapack();
        t1 = ThreadSeconds();
        t.lapack = std::min(t.lapack, t1 - t0);
        spent += t.ours + t.lapack;
    }
    return t;
}

void PrintLine(const char* label, double flops, const Turns& t) {
    std::printf("%-11s %10.3f %10.3f %10.2f %10.2f %8.2f\n", label, t.ours * 1e3, t.lapack * 1e3, flops / t.ours * 1e-9,
                flops / t.lapack * 1e-9, t.lapack / t.ours);
}

void PrintSummary() {
    const Grillage& g = Model();
    const int kd = g.w - 1, ldab = g.w;
    std::printf("\nGrillage %d x %d: n = %d, W = %d (kd = %d)\n", bench::kGirders, bench::kStations, g.n, g.w, kd);
    std::printf("dpbtrf_ from %s\ndgemm_  from %s\n", LibraryOf("dpbtrf_").c_str(), LibraryOf("dgemm_").c_str());
    std::printf("Fastest of alternating rounds; ratio = our rate / LAPACK's rate.\n");
    std::printf("%-11s %10s %10s %10s %10s %8s\n", "case", "ours ms", "LAPACK ms", "ours GF/s", "LAPACK GF/s", "ratio");

    CBandSolver solver;
    if (solver.Allocate(g.n, g.w, 0, ~0ull) != BandMemory::Ok) return;
    std::vector<double> ab(g.band.size());
    int info = 0;
    const Turns factor = TakeTurns(
        [&] {
            solver.Clear();
            std::copy(g.band.begin(), g.band.end(), solver.Band());
        },
        [&] { solver.Factor(); },
        [&] { std::copy(g.band.begin(), g.band.end(), ab.begin()); },
        [&] { dpbtrf_("L", &g.n, &kd, ab.data(), &ldab, &info, 1); });
    if (!solver.IsFactored() || info != 0) {
        std::printf("factorisation failed\n");
        return;
    }
    PrintLine("factor", g.factorFlops, factor);

    for (int columns : {1, 16, 256, 1000}) {
        const std::vector<double> loads = Loads(g.n, columns);
        std::vector<double> b1(loads.size()), b2(loads.size());
        const Turns solve = TakeTurns(
            [&] { std::copy(loads.begin(), loads.end(), b1.begin()); },
            [&] { solver.Solve(b1.data(), columns, static_cast<std::size_t>(g.n)); },
            [&] { std::copy(loads.begin(), loads.end(), b2.begin()); },
            [&] { dpbtrs_("L", &g.n, &kd, &columns, ab.data(), &ldab, b2.data(), &g.n, &info, 1); });
        // Both sides must have solved the same system.
        double diff = 0, scale = 0;
        for (std::size_t k = 0; k < b1.size(); ++k) {
            diff = std::max(diff, std::fabs(b1[k] - b2[k]));
            scale = std::max(scale, std::fabs(b2[k]));
        }
        const std::string label = "solve " + std::to_string(columns);
        PrintLine(label.c_str(), g.solveFlopsPerColumn * columns, solve);
        if (diff > 1e-8 * scale) std::printf("  solutions differ: %.3g (largest value %.3g)\n", diff, scale);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
