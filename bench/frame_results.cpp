// Results for display on the bridge grillage (2,242 elements, three design sections each): loading
// the section forces of 25, 50 and 100 load cases from the result store with their extremes, the
// summary over all of them and the envelopes of every section, as a plot of that many load cases
// does before it draws; and the depth order of hidden-line drawing for 3,250, 6,500 and 13,000
// elements. The loading is linear in sections times load cases (each force goes to the tail of its
// section's list); the order is one sort, n log n, where the selection passes it stands for would
// make 84 million comparisons for 13,000 elements after every rotation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/grillage.h"
#include "model/FrameDrawAtt.h"
#include "model/MemResBase.h"

namespace {

void BM_LoadSectionForces(benchmark::State& state) {
    const int loadcases = static_cast<int>(state.range(0));
    auto g = bench::BuildFrame(0);
    CFrame& f = *g->frame;
    CMemResBase* store = g->structure->GetMemResBasePtr();
    f.SetMemResBasePtr(store);
    long long sections = 0;
    for (auto& e : *f.GetElementList())
        for (auto& ds : *e->GetSectionListPtr()) {
            ++sections;
            for (int lc = 1; lc <= loadcases; ++lc) {
                double forces[8] = {lc * 0.5, -lc * 1.0, 0.1 * e->GetNo(), 3.0 * lc, 0.0, ds->GetXoverL()};
                int limitState = 1, longTerm = 0;
                store->SetForce(1, lc, e->GetNo(), ds->GetXoverL(), limitState, longTerm, forces);
            }
        }
    for (auto _ : state) {
        f.EmptyAllForceLists();
        for (int lc = 1; lc <= loadcases; ++lc) f.LoadSectionForces(1, lc);
        f.SetMaxMinSecForForAllLC();
        f.SetMaxMinSecForInEachSection();
        benchmark::DoNotOptimize(f.GetAbsExtremeSecForVal(3));
    }
    state.SetItemsProcessed(state.iterations() * sections * loadcases);
}
BENCHMARK(BM_LoadSectionForces)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// Elements in a shuffled order with depths from a view at an angle; the order is restored before
// every sort so that each run sorts the same list.
void BM_SortElementsByDepth(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    CFrame f(nullptr, nullptr);
    for (int i = 0; i < count; ++i) {
        const int n1 = 2 * i + 1, n2 = n1 + 1;
        auto a = std::make_unique<CNode>(n1, 0.0, 0.0, 0.0);
        auto b = std::make_unique<CNode>(n2, 0.0, 0.0, 0.0);
        // Depths that repeat, as a regular deck's do.
        a->GetViewXYZ()[2] = static_cast<double>((i * 7919) % 997);
        b->GetViewXYZ()[2] = static_cast<double>((i * 104729) % 991);
        f.GetNodeList()->push_back(std::move(a));
        f.GetNodeList()->push_back(std::move(b));
        auto e = std::make_unique<CElement>(i + 1);
        e->SetNodeNo1(n1);
        e->SetNodeNo2(n2);
        f.GetElementList()->push_back(std::move(e));
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::sort(f.GetElementList()->begin(), f.GetElementList()->end(),
                  [](const auto& x, const auto& y) { return x->GetNo() < y->GetNo(); });
        state.ResumeTiming();
        f.SortElements(1);
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_SortElementsByDepth)
    ->Arg(3250)
    ->Arg(6500)
    ->Arg(13000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
