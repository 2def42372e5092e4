// The frame result tables at bridge size: the displacement table of 1,200 nodes for up to 1,000 load
// cases, and the section-force table of 7,200 design sections (2,400 elements, three each) for up
// to 100 combinations, unsorted and sorted (descending on one component).
//
// Collecting, sorting and writing must cost time in proportion to the lines of the table: compare
// the counter "ns_per_line" across the sizes of one table. A sorted table differs from an unsorted
// one by the stable sort only (n log n, not the n squared of an insertion into a list).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "reports/FrameResOrder.h"

namespace {

constexpr int kNodes = 1200;
constexpr int kElements = 2400;
constexpr double kSections[3] = {0.0, 0.5, 1.0};

std::unique_ptr<CStructure> DisplacementModel(int loadcases) {
    auto s = std::make_unique<CStructure>(2);
    for (int n = 1; n <= kNodes; ++n) s->AddNode(std::make_unique<CNode>(n, 5.0 * n, 0.0, 0.0));
    for (int lc = 1; lc <= loadcases; ++lc) {
        s->AddLoadcase(std::make_unique<CLoadcase>(lc, "Load case", 1));
        for (int n = 1; n <= kNodes; ++n) {
            // Values that vary in both directions, so a sort has work to do.
            const CDisplace d(lc, 1, n, 1e-3 * ((n * 7919 + lc * 104729) % 1000), 0.0, -1e-3 * lc, 0.0, 1e-4, 0.0);
            s->GetMemResBasePtr()->SetDisplace(1, lc, n, &d);
        }
    }
    return s;
}

std::unique_ptr<CStructure> ForceModel(int combinations) {
    auto s = std::make_unique<CStructure>(2);
    for (int n = 1; n <= kElements + 1; ++n) s->AddNode(std::make_unique<CNode>(n, 5.0 * n, 0.0, 0.0));
    for (int e = 1; e <= kElements; ++e) {
        auto element = std::make_unique<CElement>(e);
        for (double x : kSections) element->GetSectionListPtr()->push_back(std::make_unique<CDesignSection>(x));
        s->AddElement(std::move(element));
    }
    for (int c = 1; c <= combinations; ++c) {
        s->AddLoadcomb(std::make_unique<CLoadcomb>(c, "Combination", 1));
        for (int e = 1; e <= kElements; ++e)
            for (double x : kSections) {
                const double f[6] = {1.0 * c, 1.0 * ((e * 7919 + c * 104729) % 1000), 3.0, 4.0 * e, 5.0, 6.0 * x};
                int limitState = 1, longTermNo = 0;
                s->GetMemResBasePtr()->SetForce(2, c, e, x, limitState, longTermNo, f);
            }
    }
    return s;
}

void RunTable(benchmark::State& state, CStructure& s, int item, int load, int sort, long lines) {
    CFrameResOrder order;
    order.SetItem(item);
    order.SetLoad(load);
    order.SetSort(sort);
    order.SetSortComp(1);
    order.AddItemInterval(-1, -1);
    order.AddLoadInterval(-1, -1);
    std::vector<std::string> out;
    size_t chars = 0;
    for (auto _ : state) {
        order.MakeListingFromResOrder(&s, 2, 1, &out);
        chars = 0;
        for (const auto& chunk : out) chars += chunk.size();
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["chunks"] = static_cast<double>(out.size());
    state.counters["ns_per_line"] =
        benchmark::Counter(static_cast<double>(lines) * state.iterations() * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void DisplacementTable(benchmark::State& state) {
    const int loadcases = static_cast<int>(state.range(0));
    const auto s = DisplacementModel(loadcases);
    RunTable(state, *s, 0, 0, static_cast<int>(state.range(1)), static_cast<long>(kNodes) * loadcases);
}

void SectionForceTable(benchmark::State& state) {
    const int combinations = static_cast<int>(state.range(0));
    const auto s = ForceModel(combinations);
    RunTable(state, *s, 1, 1, static_cast<int>(state.range(1)), 3L * kElements * combinations);
}

}  // namespace

BENCHMARK(DisplacementTable)
    ->ArgsProduct({{10, 100, 1000}, {0, 1}})
    ->ArgNames({"loadcases", "sort"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SectionForceTable)
    ->ArgsProduct({{1, 10, 100}, {0, 1}})
    ->ArgNames({"combinations", "sort"})
    ->Unit(benchmark::kMillisecond);
