// The reduction of design forces to the governing ones, as a design setup asks for it before a
// section is designed: 10,000 ULS forces of one element and place (10,000 load combinations)
// reduced to the holders of the fourteen extremes, without repeats. The walk is linear in the
// forces; the repeat removal works on the fourteen holders only. items_per_second counts forces.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "design/DesignSetup.h"
#include "model/Force.h"

namespace {

constexpr int kForces = 10000;

// Forces whose components wander so that the extremes fall on different forces.
CForceList MakeForces(int count) {
    CForceList forces;
    for (int i = 0; i < count; ++i) {
        auto f = std::make_unique<CForce>(1, i + 1, 7, 0.5);
        for (int c = 0; c < 6; ++c) f->SetForce(c, 1000.0 * std::sin(0.37 * i + 1.3 * c) + 10.0 * c);
        forces.push_back(std::move(f));
    }
    return forces;
}

void BM_ReduceToGoverning(benchmark::State& state) {
    const CForceList all = MakeForces(static_cast<int>(state.range(0)));
    std::vector<CForce*> view;
    for (const auto& f : all) view.push_back(f.get());
    CDesignSetup setup(1, "Governing");
    setup.SetSortMaxMin(1);
    for (auto _ : state) {
        std::vector<CForce*> selected = view;
        setup.RemoveButMaxMinForces(&selected);
        benchmark::DoNotOptimize(selected.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReduceToGoverning)->Arg(kForces)->Unit(benchmark::kMicrosecond);

}  // namespace
