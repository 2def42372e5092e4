// The static solution of a calculation frame on a bridge grillage of 8 girders by 150 stations
// (1,200 nodes, 2,242 beam elements with three design sections each, both end stations held), with
// 10, 100 and 1,000 load cases: the run (numbering, element pass, load vectors, assembly, factorisation,
// solves and stored displacements), the reactions and the section forces, each timed on its own.
// The cost per load case is reported as a counter so that runs with 10, 100 and 1,000 load cases
// compare directly, and beside it the arithmetic of one case measured in the same run: its solve
// (the solve phase over the cases) and its end forces, K u and the load terms of every element,
// from displacements already at hand ("arith_per_lc"). "x_arith" is the time per case over that;
// "heap_per_lc" is what the store holds per case (heap and pool), "x_values" that over
// the case's result values (6 doubles per node, per design section and per reaction).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "bench/grillage.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "solver/BandSolver.h"

namespace {

using bench::BuildFrame;
using bench::GrillageFrame;

// Minor page faults of the process so far: first touches of new memory, which the results pay for.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Seconds of `f()` on the steady clock.
template <class F>
double Seconds(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Processor seconds of the process so far: on a machine shared with other work the wall clock
// also counts the time others hold the processor, the processor time only this program's own.
double CpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The whole static solution, phase by phase: the run's own phases (GetLastRunSeconds), then the
// reactions and the section forces. Every iteration solves a new frame into an empty store, after
// the memory of the last one went back to the system, so 10 and 1,000 load cases pay alike for every
// result they create (results overwriting those of the last iteration would go into memory already
// touched and look cheaper per load case than a first run). Counters: milliseconds of each phase
// per iteration; only the phases are timed, not the building of the frame.
// The second argument 1 times a second run of the same frame instead, after an untimed first one:
// what an engineer running the job again in one session waits for, its results replacing the
// first run's in the store's memory.
void BM_StaticSolutionPhases(benchmark::State& state) {
    const int loadcases = static_cast<int>(state.range(0));
    const bool rerun = state.range(1) != 0;
    const char* names[CFrame::kRunPhaseCount] = {"numbering", "elem_pass", "load_vectors", "assembly",
                                                 "factor", "solves", "store_displ"};
    double phases[CFrame::kRunPhaseCount] = {};
    double reactions = 0.0, sections = 0.0, sectionFaults = 0.0, endForces = 0.0, heap = 0.0;
    double cpuWhole = 0.0, cpuSolves = 0.0, cpuEndForces = 0.0;
    long reactionRecords = 0;
    for (auto _ : state) {
        // A new frame each time: the element pass builds every element's matrix, as a first run does.
        std::unique_ptr<GrillageFrame> g;
        malloc_trim(0);
        g = BuildFrame(loadcases);
        if (rerun) {
            g->frame->RunSystemAnalysis(nullptr);
            g->frame->CalcReactionForces();
            g->frame->CalcSectionForces();
        }
        const size_t heapBefore = HeapInUse();
        const size_t pooledBefore = g->structure->GetMemResBasePtr()->GetPoolBytes();
        const double cpu0 = CpuNow();
        double run = Seconds([&] {
            if (!g->frame->RunSystemAnalysis(nullptr)) state.SkipWithError("run failed");
        });
        const double r = Seconds([&] { g->frame->CalcReactionForces(); });
        const long faults = MinorFaults();
        const double sf = Seconds([&] { g->frame->CalcSectionForces(); });
        cpuWhole += CpuNow() - cpu0;
        sectionFaults += static_cast<double>(MinorFaults() - faults);
        heap += static_cast<double>(HeapInUse() - heapBefore) +
                static_cast<double>(g->structure->GetMemResBasePtr()->GetPoolBytes() - pooledBefore);
        // The arithmetic of the section forces: the end forces of every element of the first cases,
        // from displacements gathered before the clock starts.
        CFrame& f = *g->frame;
        CMemResBase& store = *g->structure->GetMemResBasePtr();
        const int timed = std::min(loadcases, 10);
        for (int l = 0; l < timed; ++l) {
            CLoadcase* lc = (*f.GetLoadcaseList())[static_cast<size_t>(l)].get();
            std::vector<std::array<double, 12>> u;
            for (const auto& e : *f.GetElementList()) {
                CDisplace d1, d2;
                store.GetDisplace(1, lc->GetLoadcaseNo(), e->GetNodeNo1(), &d1);
                store.GetDisplace(1, lc->GetLoadcaseNo(), e->GetNodeNo2(), &d2);
                auto& ue = u.emplace_back();
                for (int i = 0; i < 6; ++i) {
                    ue[static_cast<size_t>(i)] = d1.GetDisp(i);
                    ue[static_cast<size_t>(6 + i)] = d2.GetDisp(i);
                }
            }
            double sum = 0.0;
            const double cpuStart = CpuNow();
            const double seconds = Seconds([&] {
                size_t k = 0;
                for (const auto& e : *f.GetElementList()) {
                    double P[6];
                    e->CalcEndForces(g->structure.get(), AN_STATIC, lc, 0, u[k++].data(), P);
                    sum += P[0];
                }
            });
            endForces += seconds / timed;
            cpuEndForces += (CpuNow() - cpuStart) / timed;
            benchmark::DoNotOptimize(sum);
        }
        // The solve of one case in processor time: the frame's own band, factored here, solved for
        // as many columns as the run has cases at once, as the run solves them.
        {
            std::vector<double> band;
            int equations = 0, width = 0;
            CBandSolver solver;
            if (f.AssembleBand(&band, &equations, &width) &&
                solver.Allocate(equations, width, 0, ~0ull) == BandMemory::Ok) {
                std::copy(band.begin(), band.end(), solver.Band());
                solver.Factor();
                std::vector<double> b(static_cast<size_t>(equations) * loadcases);
                for (size_t i = 0; i < b.size(); ++i) b[i] = 1.0 + 1e-3 * static_cast<double>(i % 997);
                const double c0 = CpuNow();
                solver.Solve(b.data(), loadcases, static_cast<size_t>(equations));
                cpuSolves += (CpuNow() - c0) / loadcases;
                benchmark::DoNotOptimize(b.data());
            }
        }
        reactionRecords = 0;
        for (const auto& n : *f.GetNodeList())
            for (int d = 0; d < 6; ++d)
                if (n->GetFix(d)) {
                    ++reactionRecords;
                    break;
                }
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
    double total = 0.0;
    for (int p = 0; p < CFrame::kRunPhaseCount; ++p) total += phases[p];
    total += reactions + sections;
    const double arith = phases[CFrame::kRunSolves] / n / loadcases + endForces / n;
    state.counters["arith_per_lc_ms"] = 1e3 * arith;
    state.counters["x_arith"] = total / n / loadcases / arith;
    // The same ratio in processor time, steadier on a shared machine: the whole run, reactions and
    // section forces against one case's solve (a timed, untouched second solve of the first cases,
    // see below) and end forces.
    state.counters["arith_cpu_per_lc_ms"] = 1e3 * (cpuSolves / n + cpuEndForces / n);
    state.counters["x_arith_cpu"] = cpuWhole / n / loadcases / (cpuSolves / n + cpuEndForces / n);
    // Result values of one case: the nodes, the design sections (three per element) and the reactions.
    const double values =
        8.0 * 6.0 * (static_cast<double>(bench::kGirders * bench::kStations) + 3.0 * 2242.0 + reactionRecords);
    state.counters["heap_per_lc_kb"] = heap / n / loadcases / 1024.0;
    state.counters["x_values"] = heap / n / loadcases / values;
}

}  // namespace

BENCHMARK(BM_StaticSolutionPhases)
    ->ArgsProduct({{10, 100, 1000}, {0}})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
