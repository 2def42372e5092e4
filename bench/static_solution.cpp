// The static solution of a calculation frame on a bridge grillage of 8 girders by 150 stations
// (1,200 nodes, 2,242 beam elements with three design sections each, both end stations held), with
// 10, 100 and 1,000 load cases: the run (numbering, element pass, load vectors, assembly, factorisation,
// solves and stored displacements), the reactions and the section forces, each timed on its own.
// The cost per load case is reported as a counter so that runs with 10, 100 and 1,000 load cases
// compare directly.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "model/MemResBase.h"
#include "bench/grillage.h"

namespace {

using bench::BuildFrame;
using bench::GrillageFrame;

// Minor page faults of the process so far: first touches of new memory, which the results pay for.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Seconds of `f()` on the steady clock.
template <class F>
double Seconds(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The whole static solution, phase by phase: the run's own phases (GetLastRunSeconds), then the
// reactions and the section forces. Every iteration solves a new frame into an empty store, after
// the memory of the last one went back to the system, so 10 and 1,000 load cases pay alike for every
// result they create (results overwriting those of the last iteration would go into memory already
// touched and look cheaper per load case than a first run). Counters: milliseconds of each phase
// per iteration; only the phases are timed, not the building of the frame.
void BM_StaticSolutionPhases(benchmark::State& state) {
    const int loadcases = static_cast<int>(state.range(0));
    const char* names[CFrame::kRunPhaseCount] = {"numbering", "elem_pass", "load_vectors", "assembly",
                                                 "factor", "solves", "store_displ"};
    double phases[CFrame::kRunPhaseCount] = {};
    double reactions = 0.0, sections = 0.0, sectionFaults = 0.0;
    for (auto _ : state) {
        // A new frame each time: the element pass builds every element's matrix, as a first run does.
        std::unique_ptr<GrillageFrame> g;
        malloc_trim(0);
        g = BuildFrame(loadcases);
        double run = Seconds([&] {
            if (!g->frame->RunSystemAnalysis(nullptr)) state.SkipWithError("run failed");
        });
        const double r = Seconds([&] { g->frame->CalcReactionForces(); });
        const long faults = MinorFaults();
        const double sf = Seconds([&] { g->frame->CalcSectionForces(); });
        sectionFaults += static_cast<double>(MinorFaults() - faults);
        for (int p = 0; p < CFrame::kRunPhaseCount; ++p) phases[p] += g->frame->GetLastRunSeconds(p);
        reactions += r;
        sections += sf;
        state.SetIterationTime(run + r + sf);
    }
    const double n = static_cast<double>(state.iterations());
    for (int p = 0; p < CFrame::kRunPhaseCount; ++p) state.counters[names[p]] = 1e3 * phases[p] / n;
    state.counters["reactions"] = 1e3 * reactions / n;
    state.counters["sect_forces"] = 1e3 * sections / n;
    // Page faults of the section forces per load case: memory first touched for their results.
    state.counters["sect_faults_per_lc"] = sectionFaults / n / loadcases;
    state.counters["per_loadcase"] =
        benchmark::Counter(loadcases, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_StaticSolutionPhases)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime();
