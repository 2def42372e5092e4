// Drawing the bridge grillage (2,242 elements, three design sections each) into the recording
// device with element numbers, releases and the moment diagrams of 1 and of 10 combinations;
// building the faces of its shaded view (a box section at both ends of every element: about
// 13,000 faces) and the whole shaded paint of the view for a quarter, a half and all of the
// elements; the whole paint of the moment diagrams of 10 combinations with and without their value
// labels, one load case's loads and the legend. The drawing is linear in elements
// times curves; each face is filed by a search of the ordered face list, not a walk of it (a walk
// per face would grow the time sixteenfold from the quarter to the whole deck).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "bench/grillage.h"
#include "geometry/AreaElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "model/FrameDrawAtt.h"
#include "model/SecForInfo.h"
#include "platform/DrawRecordDC.h"

namespace {

// The view of the deck at an angle, so that faces lie at many depths.
void SetView(CFrame& f) {
    f.SetRatio(0.002);
    f.SetDrawExt(1200.0);
    const double angles[3] = {-25.0, 0.0, -30.0};
    f.GetFrameDrawAtt()->SetRotation(angles);
    f.MakeRotationMatrix(nullptr);
    for (auto& n : *f.GetNodeList()) n->CalcViewCoord(&f, nullptr);
}

// Moments of combinations 1..curves at every design section, their envelopes, the plot list and
// the summary record (pointing at the largest, on element 1).
void AddResults(CFrame& f, int curves) {
    CFrameDrawAtt& att = *f.GetFrameDrawAtt();
    for (auto& e : *f.GetElementList())
        for (auto& ds : *e->GetSectionListPtr())
            for (int c = 1; c <= curves; ++c) {
                const double x = ds->GetXoverL();
                const double forces[6] = {0, 0, 0, 100.0 * c * x * (1.0 - x) + e->GetNo() % 7, 0, 0};
                ds->AddSectForces(c, forces);
            }
    f.SetMaxMinSecForInEachSection();
    for (int c = 1; c <= curves; ++c) att.AddLCombResToPlot(c);
    auto info = std::make_unique<CSecForInfo>(curves);
    int pos[6][3];
    for (auto& p : pos) p[0] = 1, p[1] = 1, p[2] = curves;
    info->SetMax(pos);
    info->SetMin(pos);
    att.AddSecForInfoListObject(std::move(info));
    att.SetSecForSpec(0);
    att.SetShowElemNo(1);
    att.SetShowDesSect(0);
}

void DrawDeck(benchmark::State& state) {
    const int curves = static_cast<int>(state.range(0));
    auto g = bench::BuildFrame(0);
    CFrame& f = *g->frame;
    SetView(f);
    AddResults(f, curves);
    // Every cross beam is hinged at its second end.
    for (auto& e : *f.GetElementList())
        if (e->GetNodeNo2() == e->GetNodeNo1() + 1) e->SetJoint2(1100);
    vx::CRecordDC dc;
    f.DrawElements(&dc, nullptr);  // the recorder's memory, once
    for (auto _ : state) {
        dc.Clear();
        f.DrawElements(&dc, nullptr);
        benchmark::DoNotOptimize(dc.Primitives().size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.GetElementList()->size()) * curves);
}
BENCHMARK(DrawDeck)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// A closed box outline of 1.2 x 0.8 m, placed across the element at the given node.
std::unique_ptr<CKeySection> EndSection(const CElement& e, const CNode& at) {
    auto ks = std::make_unique<CKeySection>(1.0, 13, "box");
    auto area = std::make_unique<CAreaElem>();
    area->SetMatType(1);
    double t[3][3];
    e.GetTransMatrix(t);
    // Section x along local L, y along local N.
    const double axes[3][3] = {{t[0][0], t[0][1], t[0][2]}, {t[2][0], t[2][1], t[2][2]}, {t[1][0], t[1][1], t[1][2]}};
    const double origin[3] = {at.GetX(), at.GetY(), at.GetZ()};
    const double pts[5][2] = {{-0.6, -0.4}, {0.6, -0.4}, {0.6, 0.4}, {-0.6, 0.4}, {-0.6, -0.4}};
    for (int i = 0; i < 5; ++i) {
        auto p = std::make_unique<CSectPoint>(i + 1.0, 1, pts[i][0], pts[i][1]);
        p->CalcGlobCoord(origin, axes, 0.0, 0.0);
        area->GetPolyLine()->GetConvSectPointList()->push_back(std::move(p));
    }
    ks->AddAreaElem(std::move(area));
    return ks;
}

// The box at both ends of every element and the shaded view on; the first `share` percent of the
// elements shown, the rest hidden.
void ShowShadedSections(CFrame& f, int share) {
    CFrameDrawAtt& att = *f.GetFrameDrawAtt();
    att.SetShowGeomSect(1);
    att.SetShowSurfaces(1);
    const size_t count = f.GetElementList()->size();
    size_t i = 0;
    for (auto& e : *f.GetElementList()) {
        e->CalcElementProp(nullptr);
        e->SetSectionMidPtr(std::make_unique<CKeySection>(1.0, 13, "mid"));
        e->SetSectionEnd1Ptr(EndSection(*e, *e->GetNodeNo1Ptr()));
        e->SetSectionEnd2Ptr(EndSection(*e, *e->GetNodeNo2Ptr()));
        e->SetVisible(i++ * 100 < count * static_cast<size_t>(share) ? 1 : 0);
    }
}

void DeckFaces(benchmark::State& state) {
    const int share = static_cast<int>(state.range(0));  // percent of the elements shown
    auto g = bench::BuildFrame(0);
    CFrame& f = *g->frame;
    SetView(f);
    CFrameDrawAtt& att = *f.GetFrameDrawAtt();
    ShowShadedSections(f, share);
    for (auto _ : state) {
        f.CalcSurfaces(&att);
        benchmark::DoNotOptimize(f.GetSurfaceList().size());
    }
    state.counters["faces"] = static_cast<double>(f.GetSurfaceList().size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.GetSurfaceList().size()));
}
BENCHMARK(DeckFaces)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The whole paint of the frame view on an A4 page, shaded: fit, view coordinates and faces of the
// shown elements, then every layer (lines, elements, nodes, sections, the faces in depth order)
// and the triad, for a quarter, a half and all of the elements.
void PaintDeck(benchmark::State& state) {
    const int share = static_cast<int>(state.range(0));  // percent of the elements shown
    auto g = bench::BuildFrame(0);
    CFrame& f = *g->frame;
    SetView(f);
    ShowShadedSections(f, share);
    vx::CRecordDC dc;
    dc.SetMapMode(vx::MM_LOMETRIC);
    vx::CRect page(0, 0, 2970, -2100);
    f.DrawMe(&dc, nullptr, &page, 0, nullptr);  // the recorder's memory, once
    for (auto _ : state) {
        dc.Clear();
        f.DrawMe(&dc, nullptr, &page, 0, nullptr);
        benchmark::DoNotOptimize(dc.Primitives().size());
    }
    state.counters["faces"] = static_cast<double>(f.GetSurfaceList().size());
    state.counters["primitives"] = static_cast<double>(dc.Primitives().size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.GetElementList()->size()) * share / 100);
}
BENCHMARK(PaintDeck)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The whole paint of the deck with the moment diagrams of ten combinations: without labels, loads
// and legend (0), and with the labels of every combination's extremes, the loads of one load case
// with their values and the legend of the extremes (1). The extra part grows with elements times
// curves.
void PaintDeckValues(benchmark::State& state) {
    const bool values = state.range(0) != 0;
    const int curves = 10;
    auto g = bench::BuildFrame(1);
    CFrame& f = *g->frame;
    SetView(f);
    AddResults(f, curves);
    CFrameDrawAtt& att = *f.GetFrameDrawAtt();
    att.SetShowElemNo(0);
    att.SetOrderedPlotType(2);
    att.SetShowSecFor(1);
    for (int j = 0; j < 12; ++j) att.SetSecForType(j, j == 3 ? 1 : 0);
    if (values) {
        // One extremes record per combination before the summary, each on its own element.
        auto& infos = *att.GetSecForInfoList();
        infos.clear();
        for (int c = 1; c <= curves + 1; ++c) {
            auto info = std::make_unique<CSecForInfo>(c);
            int pos[6][3];
            for (auto& p : pos) p[0] = 1 + 97 * c, p[1] = 1, p[2] = std::min(c, curves);
            info->SetMax(pos);
            info->SetMin(pos);
            infos.push_back(std::move(info));
        }
        att.SetSecForValSpec(2);
        att.SetShowLoad(1);
        att.SetLoadValue(1);
        att.AddLoadToPlot(1);
    } else {
        att.SetSecForValSpec(0);
    }
    vx::CRecordDC dc;
    vx::CRect rect(0, 2100, 2970, 0);
    f.DrawMe(&dc, nullptr, &rect, 0, nullptr);
    for (auto _ : state) {
        dc.Clear();
        f.DrawMe(&dc, nullptr, &rect, 0, nullptr);
        benchmark::DoNotOptimize(dc.Primitives().size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.GetElementList()->size()) * curves);
}
BENCHMARK(PaintDeckValues)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
