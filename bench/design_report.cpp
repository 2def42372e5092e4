// The design report rebuilt from a project of 200 (and 100) design sections, one per element, in
// 20 load combinations, with one section design result (two reinforcement groups) and a section
// force per section and combination; the report holds 12 chapter-8 orders, items 0 to 11 over
// every element and combination. BM_RebuildReport times UpdateDocument with contents (the
// listings, include flags, numbers, page breaks and table of contents); BM_DrawReport draws the
// rebuilt report once on screen into the recording device. Both should grow about linearly with
// the sections (the listing lines). "lines" counts the report's lines, "pages" its pages.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "design_app/report/DesignReportBuilder.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/DrawRecordDC.h"
#include "reports/DesignDoc.h"
#include "reports/DesignReport.h"
#include "reports/design_listings/DesignResOrder.h"

namespace {

constexpr int kCombinations = 20;
constexpr int kOrders = 12;

std::unique_ptr<CStructure> Project(int sections) {
    auto s = std::make_unique<CStructure>(1);
    CMemResBase* store = s->GetMemResBasePtr();
    for (int e = 1; e <= sections; ++e) {
        auto element = std::make_unique<CElement>(e);
        element->AddDesignSection(std::make_unique<CDesignSection>(0.0, 0.0, 0.0, 0.5));
        s->AddElement(std::move(element));
        for (int c = 1; c <= kCombinations; ++c) {
            CSectionRes r;
            r.SetElementNo(e);
            r.SetXoverL(0.5);
            r.SetCode(2);
            r.SetLcNo(c);
            r.SetFc(-1000.0 * (e % 17 + c));
            r.SetE1(-0.1 * (e % 13 + c));
            r.SetE2(0.2 * (e % 11 + c));
            r.SetURfc(e % 90);
            for (int g = 0; g < 2; ++g) {
                auto rec = std::make_unique<CReinfGroupRes>(g + 1);
                rec->SetReinfTypeNo(10 + g);
                rec->SetEpss(0.005 * (e % 23 + c + g));
                rec->SetFs(1000.0 * (e % 23 + c + g));
                r.GetReinfGroupResList()->push_back(std::move(rec));
            }
            store->SectResInBase(0, BASE_WRITE, 0, e, 0.5, 2, c, &r);
            double forces[6] = {1.0 * e, -2.0 * c, 3.0, 4.0, 5.0, 6.0};
            int limitState = 1, longTerm = 0;
            store->SectionForceInBase(0, BASE_WRITE, 0, e, 0.5, 2, c, limitState, longTerm, forces);
        }
    }
    CDesignDoc* report = s->GetDesignDocPtr();
    for (int item = 0; item < kOrders; ++item) {
        CDesignResOrder order;
        order.SetItemCode(item);
        order.SetChap(8);
        order.SetPart(item + 1);
        order.SetSelectBy(CDesignResOrder::SELECT_BY_ELEMENT);
        order.SetRefLineNo(-1);
        order.SetCombCode(2);
        order.SetPresCode(CDesignResOrder::PRES_VALUES);
        order.GetSectArrayPtr()->push_back({1, static_cast<double>(sections), 0, 0});
        order.GetCombArrayPtr()->push_back({1, kCombinations});
        report->AddDesignResOrder(&order, 0);
    }
    return s;
}

class CBenchReport final : public vx::CDesignReportBuilder {
public:
    explicit CBenchReport(CStructure& s) : m_s(s) { SetAutoUpdate(1); }
    CStructure* GetStructure() const override { return &m_s; }
    std::string GetDatabasePath() const override { return "/tmp/bench.vmd"; }
    vx::CRect GetPrintRect2() const override { return DesignReportDrawRect(*m_s.GetDesignDocPtr()); }
    int GetPlotHeightPt() const override { return 330; }

private:
    CStructure& m_s;
};

double Lines(const CDesignDoc& report) {
    double lines = 0;
    for (const auto& block : *report.GetContentList()) lines += static_cast<double>(block->GetTextArray().size());
    return lines;
}

void BM_RebuildReport(benchmark::State& state) {
    const std::unique_ptr<CStructure> s = Project(static_cast<int>(state.range(0)));
    CBenchReport builder(*s);
    for (auto _ : state) builder.UpdateDocument(1, 1, 8, 1, 0);
    state.counters["lines"] = Lines(*s->GetDesignDocPtr());
    state.counters["pages"] = builder.GetPageCount();
}

void BM_DrawReport(benchmark::State& state) {
    const std::unique_ptr<CStructure> s = Project(static_cast<int>(state.range(0)));
    CBenchReport builder(*s);
    builder.UpdateDocument(1, 1, 8, 1, 0);
    const vx::CRect page(20, 20, 615, 862), body(90, 67, 587, 862);
    for (auto _ : state) {
        vx::CRecordDC dc;
        for (const auto& block : *s->GetDesignDocPtr()->GetContentList()) block->DrawMe(&dc, page, body, 496, 330);
        benchmark::DoNotOptimize(dc.Primitives().size());
    }
    state.counters["lines"] = Lines(*s->GetDesignDocPtr());
}

}  // namespace

BENCHMARK(BM_RebuildReport)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawReport)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
