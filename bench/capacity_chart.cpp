// The capacity curves (CChart::CalculateChart) on the box girder of bench/work_section_forces.cpp:
// 2,000 outline points and 20 groups of 20 bars of 16 mm, under NS-EN 1992-1-1 with the project's
// default sets. An N-M chart of 4 lines of 95 points (the neutral axis at 0, 90, 180 and 270
// degrees) and an Mx-My chart of 4 lines of 95 points (N from -20,000 to +10,000 kN over 0 to 360
// degrees). Each internal-force evaluation is linear in outline points plus bars; an N-M point
// costs one evaluation (plus twelve per line for the key situations), an Mx-My point the searches
// of the plane of largest curvature (up to about 50 evaluations each).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/box_girder.h"
#include "design/Chart.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"

namespace {

constexpr int kGroups = 20, kBars = 20, kTypeNo = 901, kPoints = 95;

struct Girder {
    std::unique_ptr<CStructure> project;
    std::unique_ptr<CKeySection> key;
    std::unique_ptr<CWorkSection> work;
};

std::unique_ptr<Girder> MakeGirder() {
    auto g = std::make_unique<Girder>();
    g->project = std::make_unique<CStructure>(2);
    g->project->SetConcrCode(105);
    g->project->SetSteelCode(201);
    g->project->CreateDefaultContents(2, 0);
    g->project->AddReinfType(std::make_unique<CReinfType>(kTypeNo, 1));
    g->key = MakeDesignBoxGirder(2000, kGroups, kBars, kTypeNo);
    g->work = std::make_unique<CWorkSection>(g->project.get(), *g->key, nullptr);
    g->work->Update(0);
    // The update lays the groups out anew from descriptions these groups do not have: the bars are
    // put back as given.
    int i = 0;
    for (auto& group : *g->work->GetReinfGroupList()) {
        group->EmptyReinfList();
        for (int b = 0; b < kBars; ++b)
            group->GetReinfList()->push_back(std::make_unique<CReinf>(-0.9 + 0.09 * b, -0.7 + 0.01 * i, 16.0, 1.0));
        group->CalculateAs();
        ++i;
    }
    return g;
}

std::unique_ptr<CChart> MakeChart(CWorkSection* work, int type) {
    auto chart = std::make_unique<CChart>(type, "Bench", work);
    chart->SetUseDesignEps(0);
    chart->GetChartLineList()->clear();
    for (int l = 0; l < 4; ++l) {
        // N-M lines turn the neutral axis; Mx-My lines take four normal forces (kN).
        const double phi = type == 1 ? 90.0 * l : 0.0;
        const double n = type == 1 ? 0.0 : -20000.0 + 10000.0 * l;
        chart->AddChartLine(std::make_unique<CChartLine>(phi, n, kPoints));
    }
    return chart;
}

void Chart(benchmark::State& state, int type) {
    auto g = MakeGirder();
    auto chart = MakeChart(g->work.get(), type);
    size_t points = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chart->CalculateChart(1));
        points = 0;
        for (const auto& line : *chart->GetChartLineList()) points += line->GetChartPointList()->size();
    }
    chart->SetWorkSection(nullptr);
    state.counters["points"] = static_cast<double>(points);
    state.counters["time_per_point"] = benchmark::Counter(static_cast<double>(state.iterations() * points),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void NmChart(benchmark::State& state) { Chart(state, 1); }
void MxMyChart(benchmark::State& state) { Chart(state, 3); }
BENCHMARK(NmChart)->Unit(benchmark::kMillisecond);
BENCHMARK(MxMyChart)->Unit(benchmark::kMillisecond);

}  // namespace
