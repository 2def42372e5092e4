// The response-spectrum earthquake analysis on the bridge grillage of the static solution benchmark
// (8 girders by 150 stations, 1,200 nodes, 2,242 beam elements with three design sections each,
// both end stations held, 1 t/m on every element in X, Y and Z): 20 eigenmodes solved once, then
// 10 earthquake load cases over all 20 modes on the built-in spectrum. Reported: the time of the
// earthquake analysis (displacements, accelerations and mode records) and of the section forces
// that combine the modes, per run of all load cases, and the ratio of the section forces to their
// arithmetic: for each load case, element and mode the end forces of the mode's shape times its
// amplitude (K·u), the six forces at each design section and their root sum of squares, from shapes
// and amplitudes held in plain arrays (the reference the section forces are measured against). A
// second benchmark writes the mode and force correlation report at every design section.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "bench/grillage.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/Mass.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Structure.h"

namespace {

constexpr int kModes = 20;
constexpr int kLoadcases = 10;

// Seconds of the section forces' own arithmetic for every earthquake load case (the mean of three
// passes, as the runs measured against it); shapes and amplitudes are copied out of the store first, untimed.
double SectionForceArithmetic(bench::GrillageFrame* g) {
    CFrame& f = *g->frame;
    CMemResBase* store = g->structure->GetMemResBasePtr();
    std::vector<CElement*> elements;
    std::vector<std::array<double, 12>> shapes;  // per mode and element: both ends
    for (auto& e : *f.GetElementList())
        if (e && e->GetNo() > 0 && !e->GetSectionListPtr()->empty()) elements.push_back(e.get());
    for (int m = 1; m <= kModes; ++m)
        for (CElement* e : elements) {
            CDisplace d1, d2;
            store->EigenModeDisplInBase(0, BASE_GET, f.GetStructureNo(), f.GetModelNo(), m, e->GetNodeNo1(), &d1);
            store->EigenModeDisplInBase(0, BASE_GET, f.GetStructureNo(), f.GetModelNo(), m, e->GetNodeNo2(), &d2);
            auto& u = shapes.emplace_back();
            for (int k = 0; k < 6; ++k) {
                u[k] = d1.GetDisp(k);
                u[6 + k] = d2.GetDisp(k);
            }
        }
    std::vector<CLoadcase*> cases;
    std::vector<double> amplitude;  // per case and mode
    for (auto& lc : *f.GetLoadcaseList()) {
        cases.push_back(lc.get());
        for (int m = 1; m <= kModes; ++m) {
            CModeRes rec(m, 0);
            store->LoadcaseModeResInBase(0, BASE_GET, f.GetStructureNo(), lc->GetLoadcaseNo(), f.GetModelNo(), &rec);
            amplitude.push_back(rec.GetDisplaceAmplitude());
        }
    }
    std::vector<std::array<double, 6>> sums;
    double total = 0.0, check = 0.0;
    for (int pass = 0; pass < 3; ++pass) {
        const auto t0 = std::chrono::steady_clock::now();
        for (size_t c = 0; c < cases.size(); ++c)
            for (size_t i = 0; i < elements.size(); ++i) {
                CElement* e = elements[i];
                sums.assign(e->GetSectionListPtr()->size(), {});
                for (int m = 0; m < kModes; ++m) {
                    const double a = amplitude[c * kModes + m];
                    const auto& phi = shapes[static_cast<size_t>(m) * elements.size() + i];
                    double u[12], P[6];
                    for (int k = 0; k < 12; ++k) u[k] = a * phi[k];
                    e->CalcEndForces(g->structure.get(), AN_EARTHQUAKE, cases[c], 0, u, P);
                    size_t s = 0;
                    for (const auto& ds : *e->GetSectionListPtr()) {
                        const double x = ds->GetXoverL() * e->GetLength();
                        const double sf[6] = {-P[0], -P[1], -P[2], -P[3] + x * P[2], -P[4], -P[5] - x * P[0]};
                        for (int k = 0; k < 6; ++k) sums[s][k] += sf[k] * sf[k];
                        ++s;
                    }
                }
                for (auto& row : sums)
                    for (double& v : row) check += std::sqrt(v);
            }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    benchmark::DoNotOptimize(check);
    return total / 3.0;
}

// The grillage with its 20 eigenmodes solved and the earthquake load cases added; null (and the
// state skipped) when the eigen solution fails.
std::unique_ptr<bench::GrillageFrame> QuakeFrame(benchmark::State& state) {
    bench::GrillageSetup setup;
    setup.anType = AN_EIGEN;
    setup.model0 = [](CModel& m) { m.SetNoOfModes(kModes); };
    setup.element = [](CElement& e, bool) { e.AddMass(std::make_unique<CMass>(&e, 3, 0, 1.0, 0.0)); };
    auto g = bench::BuildFrame(setup);
    CFrame& f = *g->frame;
    if (!f.RunSystemAnalysis(nullptr)) {
        state.SkipWithError("eigen solution failed");
        return nullptr;
    }
    f.SetAnType(AN_EARTHQUAKE);
    for (auto& e : *f.GetElementList()) e->Update(g->structure.get(), AN_EARTHQUAKE, 0);
    for (int l = 1; l <= kLoadcases; ++l) {
        auto lc = std::make_unique<CLoadcase>(100 + l, "quake", 3);
        lc->SetDynLoadPtr(std::make_unique<CDynLoad>(1, kModes, 1.0 + 0.1 * l, 1.0, 1.0, 0.5, 5.0));
        f.GetLoadcaseList()->push_back(std::move(lc));
    }
    return g;
}

void BM_EarthquakeAnalysis(benchmark::State& state) {
    auto g = QuakeFrame(state);
    if (!g) return;
    CFrame& f = *g->frame;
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
    const double arithmetic = SectionForceArithmetic(g.get());
    state.counters["analysis_ms"] = 1e3 * analysis / runs;
    state.counters["section_forces_ms"] = 1e3 * forces / runs;
    state.counters["arithmetic_ms"] = 1e3 * arithmetic;
    state.counters["forces_ratio"] = arithmetic > 0.0 ? forces / runs / arithmetic : 0.0;
}

// The mode and force correlation report of the first earthquake load case at every design section
// of every element, as the listing of one section writes it: per run of all sections.
void BM_EarthquakeSectionReport(benchmark::State& state) {
    auto g = QuakeFrame(state);
    if (!g) return;
    CFrame& f = *g->frame;
    if (!f.EarthquakeAnalysis(nullptr) || !f.CalcSectionForces()) {
        state.SkipWithError("earthquake analysis failed");
        return;
    }
    const int lcNo = f.GetLoadcaseList()->front()->GetLoadcaseNo();
    size_t reports = 0, bytes = 0;
    for (auto _ : state) {
        std::string text;
        reports = 0;
        for (auto& e : *f.GetElementList()) {
            if (!e || e->GetNo() < 1) continue;
            const int sections = static_cast<int>(e->GetSectionListPtr()->size());
            for (int s = 0; s < sections; ++s) reports += f.CalcDynSectionForces(lcNo, e->GetNo(), s, &text);
        }
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["reports"] = static_cast<double>(reports);
    state.counters["report_bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_EarthquakeAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_EarthquakeSectionReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
