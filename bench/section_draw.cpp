// Drawing a general massive section (type 13) of 2,000 and of 20,000 points into the recording
// device, with point numbers off and on; then into the Cairo image device, against Cairo alone
// drawing the same primitives (the recorded ones, in device units, under one clip). Without labels the cost is linear in the number of points;
// the labels find the points at one place through a grid, so they stay close to linear too (a
// walk of the whole outline per label would make the 20,000-point drawing a hundred times slower
// than the 2,000-point one).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

// Cairo alone: the primitives the section drawing records, turned into device units once, drawn
// on an image of the same size under one clip rectangle, each with its pen, brush or font.
void RawCairoPrimitives(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto ks = MakeSection(n);
    CDesignDrawAtt att;
    att.SetShowPointNo(static_cast<int>(state.range(1)));
    vx::CRecordDC rec(vx::DeviceKind::Screen, 96.0, kPageWidthPx, kPageHeightPx);
    rec.SetMapMode(vx::MM_LOMETRIC);
    vx::CRect rect(0, 1400, 2000, 0);
    ks->DrawMe(&rec, &att, &rect, 0, nullptr);
    struct Prim {
        const vx::DrawPrimitive* p;
        std::vector<double> xy;  // device points
    };
    std::vector<Prim> prims;
    for (const vx::DrawPrimitive& p : rec.Primitives()) {
        Prim q{&p, {}};
        for (const vx::CPoint& pt : p.points) {
            double x = 0, y = 0;
            rec.LPtoDP(pt.x, pt.y, x, y);
            q.xy.push_back(x);
            q.xy.push_back(y);
        }
        prims.push_back(std::move(q));
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPageWidthPx, kPageHeightPx);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_rectangle(cr, 1, 1, kPageWidthPx - 2, kPageHeightPx - 2);
    cairo_clip(cr);
    auto color = [cr](vx::COLORREF c) {
        cairo_set_source_rgb(cr, vx::GetRValue(c) / 255.0, vx::GetGValue(c) / 255.0, vx::GetBValue(c) / 255.0);
    };
    for (auto _ : state) {
        for (const Prim& q : prims) {
            const vx::DrawPrimitive& p = *q.p;
            cairo_save(cr);
            if (p.kind == vx::DrawPrimitive::Text) {
                cairo_select_font_face(cr, p.family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
                cairo_set_font_size(cr, p.emSize);
                color(p.textColor);
                for (const vx::TextRun& r : p.runs) {
                    cairo_move_to(cr, r.x, r.y);
                    cairo_show_text(cr, r.text.c_str());
                }
            } else if (q.xy.size() >= 4) {
                if (p.kind == vx::DrawPrimitive::Rectangle || p.kind == vx::DrawPrimitive::Ellipse) {
                    const double x0 = std::min(q.xy[0], q.xy[2]), y0 = std::min(q.xy[1], q.xy[3]);
                    cairo_rectangle(cr, x0, y0, std::fabs(q.xy[2] - q.xy[0]), std::fabs(q.xy[3] - q.xy[1]));
                    color(p.brush.color);
                    cairo_fill_preserve(cr);
                } else {
                    cairo_move_to(cr, q.xy[0], q.xy[1]);
                    for (size_t i = 2; i + 1 < q.xy.size(); i += 2) cairo_line_to(cr, q.xy[i], q.xy[i + 1]);
                    if (p.kind == vx::DrawPrimitive::Polygon) cairo_close_path(cr);
                }
                cairo_set_line_width(cr, 1.0);
                color(p.pen.color);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
        }
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    state.counters["primitives"] = static_cast<double>(prims.size());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(RawCairoPrimitives)->ArgsProduct({{2000, 20000}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
