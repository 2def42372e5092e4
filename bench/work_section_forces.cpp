// The forces of a strain plane on a box girder of 2,000 outline points (a general section whose
// outer ring runs counter-clockwise and whose hole runs clockwise) with 20 groups of 20 bars and
// 4 prestress groups of 5 cables, under NS-EN 1992-1-1 with the project's default sets: the
// section form (InternalForces at the record's plane) and the chart form (two fibre strains on the
// temporary lists), each over 100 strain planes. The strain-plane iteration calls the section form
// seven times per cycle; both are linear in edges plus bars. The time per call is the time shown
// divided by 100; items_per_second counts calls.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/box_girder.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"

namespace {

constexpr int kPlanes = 100;
constexpr double kPi = 3.14159265359;

// The box girder of the section benchmarks with its reinforcement, and four prestress groups.
std::unique_ptr<CKeySection> MakePrestressedBoxGirder(int n, int groups, int bars, int typeNo) {
    auto ks = MakeDesignBoxGirder(n, groups, bars, typeNo);
    for (int g = 0; g < 4; ++g) {
        auto group = std::make_unique<CPrestGroup>();
        group->SetNo(g + 1);
        group->SetPrestMatParNo(1);
        group->SetPrestDesParNo(1);
        group->SetEpssi(0.006);
        group->SetTenType(g % 2);
        for (int c = 0; c < 5; ++c) {
            auto cable = std::make_unique<CPrest>(c + 1, -0.6 + 0.3 * c, -0.6 + 0.05 * g);
            cable->SetDiameter(35.0);
            group->GetPrestList()->push_back(std::move(cable));
        }
        ks->AddPrestGroup(std::move(group));
    }
    return ks;
}

struct Girder {
    std::unique_ptr<CStructure> project;
    std::unique_ptr<CKeySection> key;
    std::unique_ptr<CWorkSection> work;
    CSectionRes res;
};

// The work section with its outline converted, its properties and its temporary lists made, but
// the groups as given (an Update would lay them out anew from their descriptions).
std::unique_ptr<Girder> MakeGirder() {
    auto g = std::make_unique<Girder>();
    g->project = std::make_unique<CStructure>(2);
    g->project->SetConcrCode(105);
    g->project->SetSteelCode(201);
    g->project->CreateDefaultContents(2, 0);
    auto type = std::make_unique<CReinfType>(901, 1);
    g->project->AddReinfType(std::move(type));
    g->key = MakePrestressedBoxGirder(2000, 20, 20, 901);
    g->work = std::make_unique<CWorkSection>(g->project.get(), *g->key, nullptr);
    g->work->Update(1);
    g->work->CalculateSectionProp();
    g->work->ClearTempLists();
    g->work->MakeTempLists();
    g->work->SetSectionRes(&g->res);
    return g;
}

void SectionForm(benchmark::State& state) {
    auto g = MakeGirder();
    double n = 0, mx = 0, my = 0;
    for (auto _ : state)
        for (int i = 0; i < kPlanes; ++i) {
            // Neutral axes turning through a half circle, crossing the section.
            g->res.SetPhi(kPi * i / kPlanes);
            g->res.SetEps(0.5);
            g->res.SetKappa(3.0);
            g->work->InternalForces(1, &n, &mx, &my);
            benchmark::DoNotOptimize(n);
        }
    state.counters["N"] = n;
    state.SetItemsProcessed(state.iterations() * kPlanes);
}
BENCHMARK(SectionForm)->Unit(benchmark::kMillisecond);

void ChartForm(benchmark::State& state) {
    auto g = MakeGirder();
    double n = 0, m1 = 0, m2 = 0;
    for (auto _ : state)
        for (int i = 0; i < kPlanes; ++i) {
            g->work->InternalForces(1, -3.5, -3.5 + 0.1 * i, &n, &m1, &m2);
            benchmark::DoNotOptimize(n);
        }
    state.counters["N"] = n;
    state.SetItemsProcessed(state.iterations() * kPlanes);
}
BENCHMARK(ChartForm)->Unit(benchmark::kMillisecond);

}  // namespace
