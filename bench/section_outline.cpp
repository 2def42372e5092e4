// Adding the points of a general section's outline one by one (as PT lines and the document
// reader add them), 1,600 and 16,000 points: each point looks for one of its number to replace,
// in its polyline and in the section's flat list. Ten times the points should take about ten
// times the time.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <memory>

#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"

namespace {

// A project builds a section's outline once and keeps it. A benchmark pass builds it and frees it
// whole, and the C library would then hand the freed heap back to the system at every pass and
// fault it in again at the next (a page fault per 4 KB, which on some machines costs more than
// the points): the heap is kept, so that a pass measures adding the points.
const int kKeepHeap = mallopt(M_TRIM_THRESHOLD, 1 << 30);

void AddOutlinePoints(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CKeySection ks(10.0, 13, "Outline");
        ks.AddPolyLine(std::make_unique<CPolyLine>(1, 1, 1));
        for (int i = 0; i < n; ++i) {
            const double a = 2.0 * 3.14159265359 * i / n;
            ks.AddSectPoint(std::make_unique<CSectPoint>(i + 1.0, 1, 1.2 * std::cos(a), 0.8 * std::sin(a)), 1);
        }
        benchmark::DoNotOptimize(ks.GetSectPointList()->size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(AddOutlinePoints)->Arg(1600)->Arg(16000)->Unit(benchmark::kMillisecond);

// The floor: the same points built and appended to two plain lists, with no search for a point
// to replace. What AddOutlinePoints takes beyond this is the cost of the search.
void BuildOutlinePointsOnly(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CSectPointList poly;
        CSectPointList flat;
        for (int i = 0; i < n; ++i) {
            const double a = 2.0 * 3.14159265359 * i / n;
            auto p = std::make_unique<CSectPoint>(i + 1.0, 1, 1.2 * std::cos(a), 0.8 * std::sin(a));
            flat.push_back(std::make_unique<CSectPoint>(*p));
            poly.push_back(std::move(p));
        }
        benchmark::DoNotOptimize(flat.size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BuildOutlinePointsOnly)->Arg(1600)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
