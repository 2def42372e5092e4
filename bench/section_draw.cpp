// Drawing a general massive section (type 13) of 2,000 and of 20,000 points into the recording
// device, with point numbers off and on; then into the Cairo image device, against Cairo alone
// drawing the same primitives (the recorded ones, in device units, under one clip). Without labels the cost is linear in the number of points;
// the labels find the points at one place through a grid, so they stay close to linear too (a
// walk of the whole outline per label would make the 20,000-point drawing a hundred times slower
// than the 2,000-point one).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/raw_cairo.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawRecordDC.h"
#include "views/DesignDrawAtt.h"

namespace {

// A closed outline of n points on an ellipse 2.4 m wide and 1.6 m high.
std::unique_ptr<CKeySection> MakeSection(int n) {
    auto ks = std::make_unique<CKeySection>(10.0, 13, "Outline");
    ks->AddPolyLine(std::make_unique<CPolyLine>(1, 1, 1));
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265359 * i / n;
        ks->AddSectPoint(std::make_unique<CSectPoint>(i + 1.0, 1, 1.2 * std::cos(a), 0.8 * std::sin(a)), 1);
    }
    ks->GetPolyLinePtr(1)->MakeConvSectPointList();
    ks->MakeConvSectPointList();
    return ks;
}

void DrawSection(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto ks = MakeSection(n);
    CDesignDrawAtt att;
    att.SetShowPointNo(static_cast<int>(state.range(1)));
    vx::CRecordDC dc;
    dc.SetMapMode(vx::MM_LOMETRIC);
    vx::CRect rect(0, 1400, 2000, 0);
    // One drawing before timing, so that the recording's own memory (a primitive per line, marker
    // and label) is allocated once and the loop times the drawing, not the recorder's growth.
    ks->DrawMe(&dc, &att, &rect, 0, nullptr);
    for (auto _ : state) {
        dc.Clear();
        ks->DrawMe(&dc, &att, &rect, 0, nullptr);
        benchmark::DoNotOptimize(dc.Primitives().size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(DrawSection)->ArgsProduct({{2000, 20000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The page a section drawing gets: 2000 x 1400 tenths of a millimetre at 96 dots per inch.
constexpr int kPageWidthPx = 756, kPageHeightPx = 529;

void DrawSectionCairo(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto ks = MakeSection(n);
    CDesignDrawAtt att;
    att.SetShowPointNo(static_cast<int>(state.range(1)));
    vx::CImageDC dc(kPageWidthPx, kPageHeightPx);
    dc.SetMapMode(vx::MM_LOMETRIC);
    vx::CRect rect(0, 1400, 2000, 0);
    for (auto _ : state) {
        ks->DrawMe(&dc, &att, &rect, 0, nullptr);
        benchmark::DoNotOptimize(dc.IsOk());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(DrawSectionCairo)->ArgsProduct({{2000, 20000}, {0, 1}})->Unit(benchmark::kMillisecond);

// Cairo alone: the primitives the section drawing records, drawn as the device would (raw_cairo.h).
void RawCairoPrimitives(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto ks = MakeSection(n);
    CDesignDrawAtt att;
    att.SetShowPointNo(static_cast<int>(state.range(1)));
    vx::CRecordDC rec(vx::DeviceKind::Screen, 96.0, kPageWidthPx, kPageHeightPx);
    rec.SetMapMode(vx::MM_LOMETRIC);
    vx::CRect rect(0, 1400, 2000, 0);
    ks->DrawMe(&rec, &att, &rect, 0, nullptr);
    RunRawCairo(state, rec, kPageWidthPx, kPageHeightPx);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(RawCairoPrimitives)->ArgsProduct({{2000, 20000}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
