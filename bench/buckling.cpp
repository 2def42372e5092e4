// The linear buckling solution of a calculation frame on the bridge grillage of the static
// benchmark (8 girders by 150 stations, 1,200 nodes, 2,242 beam elements, both end stations held),
// every girder element compressed by 1,000 kN: six buckling factors (the whole run: element
// records, assembly of K and G, subspace iteration with its Sturm count, stored shapes and the
// buckling lengths). The time is also given in factorisation-equivalents: the run's time over the
// time of one factorisation of the same K in the same band, built here from the same elements.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/Axial.h"
#include "solver/BandSolver.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "analysis/Frame.h"
#include "model/MemResBase.h"
#include "bench/grillage.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"

namespace {

using bench::GrillageFrame;

constexpr int kModes = 6;

// The grillage with every girder element compressed by 1,000 kN, as the analysis run leaves it:
// section values and stiffness cached in every element.
std::unique_ptr<GrillageFrame> BuildFrame() {
    bench::GrillageSetup setup;
    setup.anType = AN_EULER_BUCKLING;
    setup.model0 = [](CModel& m) { m.SetNoOfBucklingModes(kModes); };
    setup.element = [](CElement& e, bool girder) {
        if (girder) e.AddAxial(std::make_unique<CAxial>(&e, -1000.0, 0.0, 0.0));
    };
    auto g = bench::BuildFrame(setup);
    for (const auto& e : *g->frame->GetElementList()) e->Update(g->structure.get(), AN_EULER_BUCKLING, 1, nullptr);
    return g;
}

// K of the frame in the band the buckling run uses: six equations per node in list order, 1e20 on
// held diagonals, the same diagonal rule.
void AssembleK(GrillageFrame& g, CBandSolver& s) {
    CFrame& f = *g.frame;
    int w = 0;
    for (const auto& e : *f.GetElementList()) w = std::max(w, 6 * std::abs(e->GetNodeNo2() - e->GetNodeNo1()) + 6);
    const int n = 6 * static_cast<int>(f.GetNodeList()->size());
    s.Allocate(n, w, 0);
    for (const auto& e : *f.GetElementList()) {
        e->MakeTransMatrix(g.structure.get());
        vx::beam::Matrix12 k;
        double v[12] = {};
        e->BMakeStiffMatrix0(g.structure.get(), k, v, AN_EULER_BUCKLING, 1);
        const int nodes[2] = {e->GetNodeNo1(), e->GetNodeNo2()};
        for (int a = 0; a < 12; ++a) {
            const CNode* na = f.GetNodePtr(nodes[a / 6]);
            const int ea = 6 * (nodes[a / 6] - 1) + a % 6;
            for (int b = a; b < 12; ++b) {
                const int eb = 6 * (nodes[b / 6] - 1) + b % 6;
                double v2 = k[a][b];
                if (a == b && na->GetFix(a % 6) >= 1) v2 = 1e20;
                s.Add(ea, eb, v2);
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        double& d = s.Row(i)[0];
        if (std::fabs(d) < 1e-20 || d > 1.01e20) d = 1e20;
    }
}

// The smallest of a few timed factorisations of the grillage's K, and of a few solves of the 17
// iteration vectors of six modes with that factor, in seconds.
void FactorSeconds(GrillageFrame& g, double* factor, double* solve) {
    *factor = *solve = 1e30;
    for (int r = 0; r < 5; ++r) {
        CBandSolver s;
        AssembleK(g, s);
        auto t0 = std::chrono::steady_clock::now();
        s.Factor();
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(s.Band());
        *factor = std::min(*factor, std::chrono::duration<double>(t1 - t0).count());
        const int n = s.Equations(), q = 2 * kModes + 5;
        std::vector<double> b(static_cast<size_t>(n) * q, 1.0);
        t0 = std::chrono::steady_clock::now();
        s.Solve(b.data(), q, static_cast<size_t>(n));
        t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(b.data());
        *solve = std::min(*solve, std::chrono::duration<double>(t1 - t0).count());
    }
}

void BM_Buckling6(benchmark::State& state) {
    auto g = BuildFrame();
    double factor = 0.0, solve = 0.0;
    FactorSeconds(*g, &factor, &solve);
    double total = 0.0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g->structure->GetMemResBasePtr()->DeleteAllResults();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (!g->frame->BRunSystemAnalysis(nullptr)) state.SkipWithError("run failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++runs;
    }
    CModel* model = g->structure->GetModelPtr(0);
    state.counters["factor_ms"] = factor * 1e3;
    state.counters["solve17_ms"] = solve * 1e3;
    state.counters["factorisations"] = runs ? total / runs / factor : 0.0;
    for (int m = 1; m <= kModes; ++m)
        if (const CBucklingMode* mode = model->GetBucklingModePtr(m))
            state.counters["lambda" + std::to_string(m)] = mode->GetEigenVal();
}

}  // namespace

BENCHMARK(BM_Buckling6)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
