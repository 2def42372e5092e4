// Building a project model of N nodes and N elements: insertion by the replace pattern, look-up
// by number and the first free number must grow about linearly with N (no walks of the lists).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "model/Element.h"
#include "model/Node.h"
#include "model/Structure.h"

namespace {

// Nodes 1..N along a line, elements 1..N-1 between neighbours, then every look-up once.
void BuildModel(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CStructure s(2);
        for (int i = 1; i <= n; ++i) s.AddNode(std::make_unique<CNode>(i, i * 1.0, 0.0, 0.0));
        for (int i = 1; i <= n; ++i) {
            auto e = std::make_unique<CElement>(i);
            e->SetNodeNo1(i);
            e->SetNodeNo2(i < n ? i + 1 : 1);
            s.AddElement(std::move(e));
        }
        long found = 0;
        for (int i = 1; i <= n; ++i) {
            CElement* e = s.GetElementPtr(i);
            found += (e && s.GetNodePtr(e->GetNodeNo1())) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(s.GetMaxElementNo());
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * 2 * n);
}

// The same with numbers arriving in random order (every insert lands inside the list), and a
// first free number asked after each node.
void BuildModelShuffled(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<int> nos(n);
    std::iota(nos.begin(), nos.end(), 1);
    std::shuffle(nos.begin(), nos.end(), std::mt19937(42));
    for (auto _ : state) {
        CStructure s(2);
        long firstFree = 0;
        for (int no : nos) {
            s.AddNode(std::make_unique<CNode>(no, 0.0, 0.0, 0.0));
            firstFree += s.GetNodeList()->GetFirstFreeNo();
        }
        for (int no : nos) s.AddElement(std::make_unique<CElement>(no));
        benchmark::DoNotOptimize(firstFree);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * 2 * n);
}

}  // namespace

BENCHMARK(BuildModel)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BuildModelShuffled)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
