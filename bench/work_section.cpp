// The work section the design computes on, made from a general section (type 13) with an outline
// of 2,000 or 20,000 points (20 of its edges bows) and reinforcement groups of 40 bars, one group
// per 40 points (50 and 500): copy the key section into a work section, convert its bows into
// chords and walk the whole outline along its surface. Copying, converting and walking are
// linear in points and bars: the walk's steps use the work section's index of its points.
//
// The per-force work of the design on a box girder of 2,000 outline points (a general section
// whose outer ring runs counter-clockwise and whose hole runs clockwise) with 20 groups of 20
// bars: its section properties; the set-up the engine repeats for every force (Update(0),
// ClearTempLists, MakeTempLists); and a chart's turn through 360 angles with the extremes of the
// turned outline at each. Each is linear in points plus bars.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/box_girder.h"
#include "design/ReinfGroup.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"

namespace {

constexpr int kBows = 20;
constexpr int kBarsPerGroup = 40;

// A closed outline of n points on an ellipse 2.4 m wide and 1.6 m high; at 20 places a radius
// point of 1.5 m stands between two points (a bow bulging outwards).
std::unique_ptr<CKeySection> MakeSection(int n)
{
    auto ks = std::make_unique<CKeySection>(10.0, 13, "Outline");
    ks->AddPolyLine(std::make_unique<CPolyLine>(1, 1, 1));
    const int every = n / kBows;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265359 * i / n;
        ks->AddSectPoint(std::make_unique<CSectPoint>(i + 1.0, 1, 1.2 * std::cos(a), 0.8 * std::sin(a)), 1);
        if (i % every == 0 && i + 1 < n)
            ks->AddSectPoint(std::make_unique<CSectPoint>(-1, 1, 0.0, 1.5, 0.0), 1);
    }
    for (int g = 0; g < n / kBarsPerGroup; ++g) {
        auto group = std::make_unique<CReinfGroup>();
        group->SetNo(g + 1);
        for (int b = 0; b < kBarsPerGroup; ++b)
            group->GetReinfList()->push_back(std::make_unique<CReinf>(0.01 * b, 0.1 * g, 16.0, 1.0));
        ks->AddReinfGroup(std::move(group));
    }
    return ks;
}

void BuildConvertWalk(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const bool walk = state.range(1) != 0;
    auto ks = MakeSection(n);
    std::size_t walked = 0;
    for (auto _ : state) {
        CWorkSection work(nullptr, *ks, nullptr);
        CWorkSection::SectPointList chords;
        work.ConvertBows(0, &chords);
        // Once round the outline, one step per entry of the list.
        const std::size_t entries = work.GetSectPointList()->size();
        CSectPoint* p = work.GetFirstCoordPoint();
        for (walked = 0; walk && walked < entries && p; ++walked)
            p = work.GetNextSurfaceSectPoint(p);
        benchmark::DoNotOptimize(chords.size());
        benchmark::DoNotOptimize(p);
    }
    state.counters["steps"] = static_cast<double>(walked);
    state.SetItemsProcessed(state.iterations() * n);
}
// Second argument 0 leaves the walk out, to show the copy and the conversion on their own.
BENCHMARK(BuildConvertWalk)->ArgsProduct({{2000, 20000}, {1, 0}})->Unit(benchmark::kMillisecond);

void SectionProperties(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto ks = MakeBoxGirder(n, 20, 20);
    CWorkSection work(nullptr, *ks, nullptr);
    work.Update(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(work.CalculateSectionProp());
    state.counters["Ac"] = work.GetAc();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(SectionProperties)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The set-up of one force: every part updated, the turned copies made again.
void PerForceSetUp(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int groups = static_cast<int>(state.range(1));
    auto ks = MakeBoxGirder(n, groups, 20);
    CWorkSection work(nullptr, *ks, nullptr);
    for (auto _ : state) {
        work.Update(0);
        work.ClearTempLists();
        work.MakeTempLists();
    }
    // Groups here have no type to lay out (the section has no project), so Update(0) empties
    // them: the time is the outline's and the turned copies', and the counter says so.
    double bars = 0;
    for (const auto& g : *work.GetReinfGroupList()) bars += static_cast<double>(g->GetReinfList()->size());
    state.counters["bars"] = bars;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(PerForceSetUp)->Args({2000, 20})->Args({20000, 20})->Args({2000, 200})->Unit(benchmark::kMicrosecond);

// A chart's turn: 360 angles, the extremes of the turned outline at each.
void TurnThrough360(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto ks = MakeBoxGirder(n, 20, 20);
    CWorkSection work(nullptr, *ks, nullptr);
    work.Update(0);
    work.MakeTempLists();
    double r[4] = {};
    for (auto _ : state)
        for (int deg = 0; deg < 360; ++deg) {
            work.RotateTempSection(deg * 3.14159265359 / 180.0);
            work.MaxMinCoord(r);
            benchmark::DoNotOptimize(r);
        }
    state.SetItemsProcessed(state.iterations() * 360 * (n + 400));
}
BENCHMARK(TurnThrough360)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
