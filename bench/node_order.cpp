// Ordering the nodes of a calculation frame for a small band width: 100,000 nodes and 100,000
// elements must be ordered (three coordinate sorts, four band measurements, the final sort) well
// under a second, and measuring one order must stay linear in the model size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "model/Element.h"
#include "analysis/Frame.h"
#include "model/Node.h"

namespace {

// A deck of N nodes along X in a shuffled list (many equal Y and Z), N - 1 elements between
// neighbours and one closing element, every tenth node a slave of its neighbour.
std::unique_ptr<CFrame> MakeDeck(int n) {
    auto f = std::make_unique<CFrame>(nullptr, nullptr);
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i + 1;
    std::shuffle(order.begin(), order.end(), std::mt19937(1));
    for (int no : order) {
        auto node = std::make_unique<CNode>(no, no * 0.5, (no % 3) * 1.0, 0.0);
        if (no % 10 == 0)
            for (int d = 0; d < 6; ++d) node->SetFix(d, -(no - 1));
        f->GetNodeList()->push_back(std::move(node));
    }
    for (int i = 1; i <= n; ++i) {
        auto e = std::make_unique<CElement>(i);
        e->SetNodeNo1(i);
        e->SetNodeNo2(i < n ? i + 1 : 1);
        f->GetElementList()->push_back(std::move(e));
    }
    f->UpdatePointers(0);
    return f;
}

void FindOptimalNodeSort(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto f = MakeDeck(n);
        state.ResumeTiming();
        f->FindOptimalNodeSort(1);
        benchmark::DoNotOptimize(f->GetNodeList()->front().get());
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(FindOptimalNodeSort)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void CalcBandWidth(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto f = MakeDeck(n);
    for (auto _ : state) benchmark::DoNotOptimize(f->CalcBandWidth());
    state.SetComplexityN(n);
}
BENCHMARK(CalcBandWidth)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
