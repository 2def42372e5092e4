// The eigenvalue analysis of a calculation frame: 20 modes of the bridge grillage of the static
// solution benchmark (8 girders by 150 stations, 1,200 nodes, 2,242 beam elements, both end
// stations held) with 1 t/m on every element in X, Y and Z. Reported: the time of the whole run
// (numbering, element pass, mass, assembly, iteration and Sturm check), the time of the one
// factorisation of K inside the same run, their ratio (the cost in factorisation-equivalents), the
// iterations and the number of iteration vectors q.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "analysis/Element.h"
#include "analysis/Frame.h"
#include "analysis/MemResBase.h"
#include "geometry/KeySection.h"
#include "model/Mass.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"

namespace {

constexpr int kGirders = 8;
constexpr int kStations = 150;
constexpr int kModes = 20;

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
    g->structure->AddModel(std::make_unique<CModel>(0, "All", static_cast<const CElementList*>(nullptr)), 0);
    g->structure->GetModelPtr(0)->SetNoOfModes(kModes);
    SetSection(g->girder.get(), 0.8, 0.35, 0.05, 0.9);
    SetSection(g->cross.get(), 0.3, 0.02, 0.01, 0.1);
    g->frame = std::make_unique<CFrame>(g->structure.get(), nullptr);
    CFrame& f = *g->frame;
    f.SetBatch(1);
    f.SetAnType(AN_EIGEN);
    f.SetMemResBasePtr(g->structure->GetMemResBasePtr());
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
        e->AddMass(std::make_unique<CMass>(e.get(), 3, 0, 1.0, 0.0));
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
    return g;
}

void BM_EigenSolution(benchmark::State& state) {
    auto g = BuildFrame();
    double whole = 0.0, factor = 0.0;
    int runs = 0;
    CFrame::EigenFigures figures;
    for (auto _ : state) {
        state.PauseTiming();
        g->structure->GetMemResBasePtr()->DeleteAllResults();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (!g->frame->RunSystemAnalysis(nullptr)) state.SkipWithError("run failed");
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
    state.counters["iterations"] = figures.iterations;
    state.counters["q"] = figures.q;
}

}  // namespace

BENCHMARK(BM_EigenSolution)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
