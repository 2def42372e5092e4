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

#include "command/StructureCmd.h"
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
// Serves both as the number of orders and as the upper bound of the item codes, so raising it also
// requests the next item code.
constexpr int kOrders = 12;

// Fills the structure's own result store and design document through pointers taken from it, so
// the returned structure carries all that the benchmarks need.
std::unique_ptr<CStructure> Project(int sections) {
    auto s = std::make_unique<CStructure>(1);
    CMemResBase* store = s->GetMemResBasePtr();
    for (int e = 1; e <= sections; ++e) {
        auto element = std::make_unique<CElement>(e);
        // The position 0.5 has to agree with the 0.5 in the record and in both store writes below;
        // otherwise the results would be filed at a position where the element has no section.
        element->AddDesignSection(std::make_unique<CDesignSection>(0.0, 0.0, 0.0, 0.5));
        s->AddElement(std::move(element));
        for (int c = 1; c <= kCombinations; ++c) {
            CSectionRes r;
            r.SetElementNo(e);
            r.SetXoverL(0.5);
            r.SetCode(2);
            r.SetLcNo(c);
            // The remainders vary the values from element to element while keeping them
            // reproducible: element 18 in combination 3 gives -1000 * (1 + 3) = -4000.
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
            // Element, position, code and combination are passed again beside the record and must
            // repeat what was set in it. The code 2 is also the one the orders select with
            // SetCombCode.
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
        // Items count from 0 but parts from 1, so item 11 becomes part 12.
        order.SetPart(item + 1);
        order.SetSelectBy(CDesignResOrder::SELECT_BY_ELEMENT);
        order.SetRefLineNo(-1);
        order.SetCombCode(2);
        order.SetPresCode(CDesignResOrder::PRES_VALUES);
        // The cast is required: the braces initialise a double, and an int variable there would be
        // a narrowing conversion, which does not compile. The constant in the next line needs
        // none.
        order.GetSectArrayPtr()->push_back({1, static_cast<double>(sections), 0, 0});
        order.GetCombArrayPtr()->push_back({1, kCombinations});
        report->AddDesignResOrder(&order, 0);
    }
    return s;
}

// Supplies the builder with a structure, a path and page measures without a window. It keeps only
// a reference, so the structure must outlive it; the benchmarks declare the structure first for
// that reason.
class CBenchReport final : public vx::CDesignReportBuilder {
public:
    explicit CBenchReport(CStructure& s) : m_s(s) { SetAutoUpdate(1); }
    CStructure* GetStructure() const override { return &m_s; }
    std::string GetDatabasePath() const override { return "/tmp/bench.vmd"; }
    // Worked out from the design document at each call rather than stored, so it follows changes
    // to the document.
    vx::CRect GetPrintRect2() const override { return DesignReportDrawRect(*m_s.GetDesignDocPtr()); }
    // The same 330 is passed to DrawMe in BM_DrawReport; change both together.
    int GetPlotHeightPt() const override { return 330; }

private:
    CStructure& m_s;
};

// Sums the text lines over the content blocks; an empty content list gives 0. The sum is a double
// because benchmark counters are.
double Lines(const CDesignDoc& report) {
    double lines = 0;
    for (const auto& block : *report.GetContentList()) lines += static_cast<double>(block->GetTextArray().size());
    return lines;
}

void BM_RebuildReport(benchmark::State& state) {
    const std::unique_ptr<CStructure> s = Project(static_cast<int>(state.range(0)));
    CBenchReport builder(*s);
    // The same builder and document serve every iteration, so from the second one on a report that
    // already has contents is rebuilt. The counters are read after the loop and describe the last
    // rebuild, not a sum.
    for (auto _ : state) builder.UpdateDocument(1, 1, 8, 1, 0);
    state.counters["lines"] = Lines(*s->GetDesignDocPtr());
    state.counters["pages"] = builder.GetPageCount();
}

void BM_DrawReport(benchmark::State& state) {
    const std::unique_ptr<CStructure> s = Project(static_cast<int>(state.range(0)));
    CBenchReport builder(*s);
    // Produces the content blocks that the loop draws. It stands before the loop so that its cost
    // stays out of the drawing time.
    builder.UpdateDocument(1, 1, 8, 1, 0);
    const vx::CRect page(20, 20, 615, 862), body(90, 67, 587, 862);
    for (auto _ : state) {
        // A new device for each pass keeps the recorded primitives from piling up over the
        // iterations; creating and destroying it is part of the measured time.
        vx::CRecordDC dc;
        for (const auto& block : *s->GetDesignDocPtr()->GetContentList()) block->DrawMe(&dc, page, body, 496, 330);
        benchmark::DoNotOptimize(dc.Primitives().size());
    }
    state.counters["lines"] = Lines(*s->GetDesignDocPtr());
}

}  // namespace

// Doubling the sections doubles the stored results from 2,000 to 4,000, so comparing the two times
// shows how the cost grows.
BENCHMARK(BM_RebuildReport)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawReport)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// ---- Chapter 5: the six cross-section writers on 500 box sections of line 0, each with 20
// reinforcement groups, 5 stirrups, 4 sub areas, 4 shear areas and a torsion area, made from
// command text as a user makes them. The time should grow linearly with the sections.
namespace {

// Writes two type lines and then 66 lines per section: 2 for the section, 40 for groups, 15 for
// stirrups, 4 sub areas, 4 shear areas and 1 torsion area. For 500 sections that is 33,002 lines.
// Types 95 and 91 come first because the REAS and SHREAS lines refer to them, and each section
// precedes the lines that carry its number.
std::string SectionsCommandText(int sections) {
    std::string t = "REINFTYP, 95, 1, 5, 1, 25\nSHRETYP, 91, 1, 12, 150\n";
    for (int i = 1; i <= sections; ++i) {
        const std::string at = "0, " + std::to_string(i);
        t += "XSECT, " + at + ", 11, CONCR, 1, 1, 1, \"Box\"\nDIM, " + at + ", 2400, 1300, 400, 350, 250, 200\n";
        for (int g = 1; g <= 20; ++g) {
            // 1 + g % 4 runs 2, 3, 4, 1 and repeats, so the 20 groups spread evenly, five to each
            // value.
            t += "RE, " + at + ", " + std::to_string(g) + ", " + std::to_string(1 + g % 4) +
                 ", 2, 47.5, 47.5, 47.5, 47.5, 400, 1, 0, 1, \"G\"\n";
            t += "REAS, " + at + ", " + std::to_string(g) + ", 1, 1, , 95, 1\n";
        }
        for (int r = 1; r <= 5; ++r) {
            const std::string n = std::to_string(r);
            t += "SHRE, " + at + ", " + n + ",, \"S\"\nSHREAS, " + at + ", " + n + ", 1, 1,, 91, 1\n";
            t += "SHREPT, " + at + ", " + n + ", 0, 1, 44, 44, 0, 2, 44, 44, 0, 9, 44, 44, 0, 10, 44, 44\n";
        }
        t += "SUBAR, " + at + ", 1, 3, 30,,,,, 1, 2, 14, 15, 9, 10, 11, 12, 13\n";
        t += "SUBAR, " + at + ", 2, 3, 30,,,,, 3, 4, 5, 6, 7, 8, 16, 17, 3\n";
        t += "SUBAR, " + at + ", 3, 2, 30,,,,, 6, 7, 8, 9, 10, 11, 15, 16, 6\n";
        t += "SUBAR, " + at + ", 4, 2, 30,,,,, 1, 2, 3, 4, 5, 17, 18, 12, 13\n";
        // Areas 1 and 2 get the value 2 and areas 3 and 4 the value 1, so both kinds occur in
        // every section.
        for (int a = 1; a <= 4; ++a)
            t += "SHEAR, " + at + ", " + std::to_string(a) + ", " + (a <= 2 ? "2" : "1") + ", " + std::to_string(a) +
                 "\n";
        t += "TORAR, " + at + ", 1, 1, 1, 2, 4, 3\n";
    }
    return t;
}

// Calls the six writers directly, without UpdateDocument, so the time holds neither the reading of
// the commands nor the layout of a whole report.
void BM_SectionChapterWriters(benchmark::State& state) {
    const int sections = static_cast<int>(state.range(0));
    CStructure s(2);
    s.SetConcrCode(105);
    s.SetSteelCode(202);
    s.CreateDefaultContents(2, 0);
    const std::string text = SectionsCommandText(sections);
    // A nonzero result ends the benchmark before the loop, since sections that were only partly
    // read would give the writers less to do and a misleadingly short time.
    if (s.GetStructureCmd()->CommandConvert(&text, nullptr, 0) != 0) {
        state.SkipWithError("the sections did not read cleanly");
        return;
    }
    CBenchReport builder(s);
    std::size_t lines = 0;
    for (auto _ : state) {
        // Reset in each iteration so that the counter reports one pass, however many iterations
        // run.
        lines = 0;
        // The list's element type is deduced, so all the writers in it must have the same
        // signature.
        for (auto writer : {&vx::CDesignReportBuilder::MakeSectPropText, &vx::CDesignReportBuilder::MakeSectGeomText,
                            &vx::CDesignReportBuilder::MakeReinfText, &vx::CDesignReportBuilder::MakeSubAreaText,
                            &vx::CDesignReportBuilder::MakeShearAreaText,
                            &vx::CDesignReportBuilder::MakeTorsionAreaText}) {
            // Each writer gets an empty block of its own, so its lines are counted once and no
            // block grows from one writer to the next.
            CDesignDocText block(5, 1);
            (builder.*writer)(&block);
            lines += block.GetTextArray().size();
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
}

BENCHMARK(BM_SectionChapterWriters)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
