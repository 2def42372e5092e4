#pragma once
// Cairo alone drawing what a drawing recorded: the reference the Cairo device is measured against.
// The recorded primitives are turned into device units once, outside the timing; each pass then
// draws them on an image of the page's size under one clip rectangle, each with its pen, brush or
// font, between cairo_save and cairo_restore as the device does. Shared by the section and the
// work-section drawing benchmarks so that both compare against the same floor.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/DrawRecordDC.h"
#include "platform/MathConst.h"

// Runs the benchmark's passes over the primitives `rec` holds, on a page of width x height pixels.
inline void RunRawCairo(benchmark::State& state, const vx::CRecordDC& rec, int width, int height)
{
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
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_rectangle(cr, 1, 1, width - 2, height - 2);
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
                    const double w = std::fabs(q.xy[2] - q.xy[0]), h = std::fabs(q.xy[3] - q.xy[1]);
                    if (p.kind == vx::DrawPrimitive::Rectangle || w <= 0 || h <= 0) {
                        cairo_rectangle(cr, x0, y0, w, h);
                    } else {
                        // The ellipse as a scaled circle; the pen is set after the scale is undone.
                        cairo_save(cr);
                        cairo_translate(cr, x0 + w / 2, y0 + h / 2);
                        cairo_scale(cr, w / 2, h / 2);
                        cairo_arc(cr, 0, 0, 1, 0, 2 * vx::kPi);
                        cairo_restore(cr);
                    }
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
}
