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

#include "analysis/Axial.h"
#include "analysis/BandSolver.h"
#include "analysis/DesignSection.h"
#include "analysis/EigenMode.h"
#include "analysis/Element.h"
#include "analysis/Frame.h"
#include "analysis/MemResBase.h"
#include "geometry/KeySection.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"

namespace {

constexpr int kGirders = 8;
constexpr int kStations = 150;
constexpr int kModes = 6;

struct GrillageFrame {
    std::unique_ptr<CStructure> structure = std::make_unique<CStructure>(2);
    std::unique_ptr<CKeySection> girder = std::make_unique<CKeySection>(1.0, 1, "girder");
    std::unique_ptr<CKeySection> cross = std::make_unique<CKeySection>(1.0, 1, "cross");
    std::unique_ptr<CFrame> frame;
};

void SetSection(CKeySection* ks, double A, double IL, double IM, double IN) {
    ks->SetSectionArea(A);
    ks->SetMomInertL(IL);
    ks->SetMomInertM(IM);
    ks->SetMomInertN(IN);
    ks->SetYoungsModulus(35000.0);
    ks->SetPoisson(0.2);
}

std::unique_ptr<GrillageFrame> BuildFrame() {
    auto g = std::make_unique<GrillageFrame>();
    SetSection(g->girder.get(), 0.8, 0.35, 0.05, 0.9);
    SetSection(g->cross.get(), 0.3, 0.02, 0.01, 0.1);
    if (!g->structure->GetModelPtr(0))
        g->structure->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    g->structure->GetModelPtr(0)->SetNoOfBucklingModes(kModes);
    g->frame = std::make_unique<CFrame>(g->structure.get(), nullptr);
    CFrame& f = *g->frame;
    f.SetBatch(1);
    f.SetAnType(AN_EULER_BUCKLING);
    for (int st = 0; st < kStations; ++st)
        for (int gi = 0; gi < kGirders; ++gi) {
            auto n = std::make_unique<CNode>(st * kGirders + gi + 1, 2.0 * st, 2.5 * gi, 0.0);
            if (st == 0 || st == kStations - 1)
                for (int d = 0; d < 6; ++d) n->SetFix(d, 1);
            f.GetNodeList()->push_back(std::move(n));
        }
    std::vector<std::pair<CElement*, CKeySection*>> sections;
    int no = 1;
    auto beam = [&](int n1, int n2, CKeySection* ks) {
        auto e = std::make_unique<CElement>(no++);
        e->SetNodeNo1(n1);
        e->SetNodeNo2(n2);
        for (double x : {0.0, 0.5, 1.0}) e->AddDesignSection(std::make_unique<CDesignSection>(x));
        if (ks == g->girder.get()) e->AddAxial(std::make_unique<CAxial>(e.get(), -1000.0, 0.0, 0.0));
        sections.push_back({e.get(), ks});
        f.GetElementList()->push_back(std::move(e));
    };
    for (int st = 0; st < kStations; ++st)
        for (int gi = 0; gi < kGirders; ++gi) {
            const int node = st * kGirders + gi + 1;
            if (st + 1 < kStations) beam(node, node + kGirders, g->girder.get());
            if (gi + 1 < kGirders) beam(node, node + 1, g->cross.get());
        }
    f.UpdatePointers();
    for (auto& [e, ks] : sections) e->SetSectionPtr(ks);
    // As the analysis run leaves them: section values and stiffness cached in every element.
    for (auto& [e, ks] : sections) e->Update(g->structure.get(), AN_EULER_BUCKLING, 1, nullptr);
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
