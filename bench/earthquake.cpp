// The response-spectrum earthquake analysis on the bridge grillage of the static solution benchmark
// (8 girders by 150 stations, 1,200 nodes, 2,242 beam elements with three design sections each,
// both end stations held, 1 t/m on every element in X, Y and Z): 20 eigenmodes solved once, then
// 10 earthquake load cases over all 20 modes on the built-in spectrum. Reported: the time of the
// earthquake analysis (displacements, accelerations and mode records) and of the section forces
// that combine the modes, per run of all load cases.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "analysis/Frame.h"
#include "bench/grillage.h"
#include "model/DynLoad.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/Mass.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Structure.h"

namespace {

constexpr int kModes = 20;
constexpr int kLoadcases = 10;

void BM_EarthquakeAnalysis(benchmark::State& state) {
    bench::GrillageSetup setup;
    setup.anType = AN_EIGEN;
    setup.model0 = [](CModel& m) { m.SetNoOfModes(kModes); };
    setup.element = [](CElement& e, bool) { e.AddMass(std::make_unique<CMass>(&e, 3, 0, 1.0, 0.0)); };
    auto g = bench::BuildFrame(setup);
    CFrame& f = *g->frame;
    if (!f.RunSystemAnalysis(nullptr)) {
        state.SkipWithError("eigen solution failed");
        return;
    }
    f.SetAnType(AN_EARTHQUAKE);
    for (auto& e : *f.GetElementList()) e->Update(g->structure.get(), AN_EARTHQUAKE, 0);
    for (int l = 1; l <= kLoadcases; ++l) {
        auto lc = std::make_unique<CLoadcase>(100 + l, "quake", 3);
        lc->SetDynLoadPtr(std::make_unique<CDynLoad>(1, kModes, 1.0 + 0.1 * l, 1.0, 1.0, 0.5, 5.0));
        f.GetLoadcaseList()->push_back(std::move(lc));
    }
    double analysis = 0.0, forces = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!f.EarthquakeAnalysis(nullptr)) state.SkipWithError("earthquake analysis failed");
        const auto t1 = std::chrono::steady_clock::now();
        if (!f.CalcSectionForces()) state.SkipWithError("section forces failed");
        const auto t2 = std::chrono::steady_clock::now();
        analysis += std::chrono::duration<double>(t1 - t0).count();
        forces += std::chrono::duration<double>(t2 - t1).count();
        ++runs;
    }
    if (runs == 0) return;
    state.counters["analysis_ms"] = 1e3 * analysis / runs;
    state.counters["section_forces_ms"] = 1e3 * forces / runs;
}

}  // namespace

BENCHMARK(BM_EarthquakeAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
