// Drawing a work section into the recording device, point numbers and coordinates shown: the box
// girder of the section-property benchmark with 2,000 outline points and 50 groups of 40 bars, and
// the same box with 200 points and no bars. Each point's number label finds the points at its
// place through the outline's index, checked once per drawing, so the labels cost about linear
// time in the points. Then the same drawings through the Cairo image device, against
// Cairo alone drawing the primitives they record (raw_cairo.h).
#include <benchmark/benchmark.h>

#include "bench/box_girder.h"
#include "bench/raw_cairo.h"
#include "section_design/WorkSection.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawRecordDC.h"
#include "views/DesignDrawAtt.h"

namespace {

void DrawWorkSection(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto ks = MakeBoxGirder(n, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    CWorkSection work(nullptr, *ks, nullptr);
    work.Update(1);
    work.GetDrawAttPtr()->SetShowPointNo(1);
    work.GetDrawAttPtr()->SetShowCoord(1);
    vx::CRecordDC dc;
    dc.SetMapMode(vx::MM_LOMETRIC);
    vx::CRect rect(0, 1000, 1500, 0);
    // One drawing before timing, so that the recording's own memory is allocated once.
    work.DrawMe(&dc, &rect, 0, nullptr);
    for (auto _ : state) {
        dc.Clear();
        work.DrawMe(&dc, &rect, 0, nullptr);
        benchmark::DoNotOptimize(dc.Primitives().size());
    }
    state.counters["primitives"] = static_cast<double>(dc.Primitives().size());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(DrawWorkSection)->Args({2000, 50, 40})->Args({200, 0, 0})->Unit(benchmark::kMillisecond);

// The page the drawing gets: 1500 x 1000 tenths of a millimetre at 96 dots per inch.
constexpr int kPageWidthPx = 567, kPageHeightPx = 378;

void DrawWorkSectionCairo(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto ks = MakeBoxGirder(n, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    CWorkSection work(nullptr, *ks, nullptr);
    work.Update(1);
    work.GetDrawAttPtr()->SetShowPointNo(1);
    work.GetDrawAttPtr()->SetShowCoord(1);
    vx::CImageDC dc(kPageWidthPx, kPageHeightPx);
    dc.SetMapMode(vx::MM_LOMETRIC);
    vx::CRect rect(0, 1000, 1500, 0);
    for (auto _ : state) {
        work.DrawMe(&dc, &rect, 0, nullptr);
        benchmark::DoNotOptimize(dc.IsOk());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(DrawWorkSectionCairo)->Args({2000, 50, 40})->Args({200, 0, 0})->Unit(benchmark::kMillisecond);

void RawCairoWorkSection(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto ks = MakeBoxGirder(n, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    CWorkSection work(nullptr, *ks, nullptr);
    work.Update(1);
    work.GetDrawAttPtr()->SetShowPointNo(1);
    work.GetDrawAttPtr()->SetShowCoord(1);
    vx::CRecordDC rec(vx::DeviceKind::Screen, 96.0, kPageWidthPx, kPageHeightPx);
    rec.SetMapMode(vx::MM_LOMETRIC);
    vx::CRect rect(0, 1000, 1500, 0);
    work.DrawMe(&rec, &rect, 0, nullptr);
    RunRawCairo(state, rec, kPageWidthPx, kPageHeightPx);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(RawCairoWorkSection)->Args({2000, 50, 40})->Args({200, 0, 0})->Unit(benchmark::kMillisecond);

}  // namespace
