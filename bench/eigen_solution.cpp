// The eigenvalue analysis of a calculation frame: 20 modes of the bridge grillage of the static
// solution benchmark (8 girders by 150 stations, 1,200 nodes, 2,242 beam elements, both end
// stations held) with 1 t/m on every element in X, Y and Z. Reported: the time of the whole run
// (numbering, element pass, mass, assembly, iteration and Sturm check), the time of the one
// factorisation of K inside the same run, their ratio (the cost in factorisation-equivalents), the
// iterations and the number of iteration vectors q.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "model/Element.h"
#include "analysis/Frame.h"
#include "model/MemResBase.h"
#include "bench/grillage.h"
#include "model/Mass.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "solver/BandSolver.h"

namespace {

constexpr int kModes = 20;

// Processor seconds of the process so far: on a machine shared with other work the wall clock
// also counts the time others hold the processor, the processor time only this program's own.
double CpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Processor seconds of one factorisation of the frame's stiffness band (the median of three).
double FactorCpuSeconds(CFrame& frame) {
    std::vector<double> band;
    int equations = 0, width = 0;
    if (!frame.AssembleBand(&band, &equations, &width)) return 0.0;
    std::vector<double> seconds;
    for (int pass = 0; pass < 3; ++pass) {
        CBandSolver solver;
        if (solver.Allocate(equations, width, 0, ~0ull) != BandMemory::Ok) return 0.0;
        std::copy(band.begin(), band.end(), solver.Band());
        const double t0 = CpuNow();
        solver.Factor();
        seconds.push_back(CpuNow() - t0);
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[1];
}

// The grillage without design sections, 1 t/m on every element in X, Y and Z.
std::unique_ptr<bench::GrillageFrame> BuildFrame() {
    bench::GrillageSetup setup;
    setup.anType = AN_EIGEN;
    setup.designSections = false;
    setup.model0 = [](CModel& m) { m.SetNoOfModes(kModes); };
    setup.element = [](CElement& e, bool) { e.AddMass(std::make_unique<CMass>(&e, 3, 0, 1.0, 0.0)); };
    return bench::BuildFrame(setup);
}

void BM_EigenSolution(benchmark::State& state) {
    auto g = BuildFrame();
    double whole = 0.0, factor = 0.0, wholeCpu = 0.0;
    int runs = 0;
    CFrame::EigenFigures figures;
    for (auto _ : state) {
        state.PauseTiming();
        g->structure->GetMemResBasePtr()->DeleteAllResults();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = CpuNow();
        if (!g->frame->RunSystemAnalysis(nullptr)) state.SkipWithError("run failed");
        wholeCpu += CpuNow() - c0;
        whole += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        figures = g->frame->GetEigenFigures();
        factor += figures.factorSeconds;
        ++runs;
    }
    if (runs == 0) return;
    state.counters["whole_ms"] = 1e3 * whole / runs;
    state.counters["factor_ms"] = 1e3 * factor / runs;
    state.counters["eigen_ms"] = 1e3 * figures.solveSeconds;
    state.counters["ratio"] = factor > 0 ? whole / factor : 0.0;
    // The same in processor time, steadier on a shared machine: the run against a factorisation of
    // the same band timed here.
    const double factorCpu = FactorCpuSeconds(*g->frame);
    state.counters["ratio_cpu"] = factorCpu > 0 ? wholeCpu / runs / factorCpu : 0.0;
    state.counters["iterations"] = figures.iterations;
    state.counters["q"] = figures.q;
}

}  // namespace

BENCHMARK(BM_EigenSolution)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
