// The wind buffeting analysis on the bridge grillage of the static solution benchmark (8 girders
// by 150 stations, 1,200 nodes, 2,242 beam elements with three design sections each, both end
// stations held, 1 t/m on every element in X, Y and Z): 10 eigenmodes solved once, then one
// wind load case over all 10 modes, wind across the bridge 30 m above the ground, with a wind
// area (drag, lift and its slope) on every girder element. The coherence is quadratic in the elements that take part, at
// 102 frequencies for each of the 24 load-term and component pairs of each mode. Reported: the
// time of the wind analysis (displacements, accelerations and mode records) and of the section
// forces that combine the modes, per run.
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
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Structure.h"

namespace {

constexpr int kModes = 10;

void BM_WindAnalysis(benchmark::State& state) {
    bench::GrillageSetup setup;
    setup.anType = AN_EIGEN;
    setup.model0 = [](CModel& m) { m.SetNoOfModes(kModes); };
    int girders = 0;
    setup.element = [&girders](CElement& e, bool girder) {
        e.AddMass(std::make_unique<CMass>(&e, 3, 0, 1.0, 0.0));
        if (!girder) return;
        // Wind along the local L axis: drag 3 m, lift 0.3 m and its slope 2 m; along N drag 1 m.
        const double area[10] = {3.0, 0.3, 2.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0};
        e.AddWindArea(area);
        ++girders;
    };
    auto g = bench::BuildFrame(setup);
    CFrame& f = *g->frame;
    if (!f.RunSystemAnalysis(nullptr)) {
        state.SkipWithError("eigen solution failed");
        return;
    }
    f.SetAnType(AN_WIND);
    for (auto& e : *f.GetElementList()) e->Update(g->structure.get(), AN_WIND, 0);
    auto lc = std::make_unique<CLoadcase>(101, "wind", 3);
    // 30 m/s across the bridge (90 degrees), terrain category 2, damping 0.008, the deck 30 m
    // above the ground (the grillage lies at Z = 0, where the mean wind would be 0).
    auto dyn = std::make_unique<CDynLoad>(1, kModes, 30.0, 90.0, 2.0, 0.008);
    dyn->SetWindData(1, kModes, 30.0, 90.0, 2.0, 0.008, -30.0);
    lc->SetDynLoadPtr(std::move(dyn));
    f.GetLoadcaseList()->push_back(std::move(lc));
    double analysis = 0.0, forces = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!f.WindAnalysis(nullptr)) state.SkipWithError("wind analysis failed");
        const auto t1 = std::chrono::steady_clock::now();
        if (!f.CalcSectionForces()) state.SkipWithError("section forces failed");
        const auto t2 = std::chrono::steady_clock::now();
        analysis += std::chrono::duration<double>(t1 - t0).count();
        forces += std::chrono::duration<double>(t2 - t1).count();
        ++runs;
    }
    if (runs == 0) return;
    // The response of mode 1: a run whose elements got no wind would time nothing.
    CModeRes rec(1, 0);
    double values[CModeRes::kValueCount] = {};
    if (CMemResBase* store = g->structure->GetMemResBasePtr();
        store && store->LoadcaseModeResInBase(0, BASE_GET, g->structure->GetNo(), 101, f.GetModelNo(), &rec))
        rec.GetModeRes(values);
    state.counters["mode1_rms"] = values[4];
    state.counters["girder_elements"] = girders;
    state.counters["analysis_ms"] = 1e3 * analysis / runs;
    state.counters["section_forces_ms"] = 1e3 * forces / runs;
}

}  // namespace

BENCHMARK(BM_WindAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
