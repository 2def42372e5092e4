// The frame program's calculation report on the solver benchmark's grillage (8 girders by 150
// stations: 1,200 nodes, 2,242 beam elements with three design sections each, both end stations
// held) with 100 load cases solved (10 for comparison) and one displacement order (every node, every load case) placed
// in 2.4: the whole rebuild at level 10 (every chapter's listings, numbers, pages and contents),
// and one screen page of the report painted into the recording device. "pages" counts the
// report's pages, "lines" its listing lines, "primitives" the drawing calls of the painted page.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/grillage_deck.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "model/Structure.h"
#include "platform/DrawRecordDC.h"
#include "reports/FrameDoc.h"
#include "reports/FrameResOrder.h"

namespace {

constexpr int kGirders = bench::kDeckGirders, kStations = 150;

std::string Deck(int loadcases) { return bench::DeckText(bench::GrillageDeckLines(kStations, loadcases)); }

// The solved grillage in a project document with automatic update on and the order in 2.4.
struct Project {
    vx::CVexaFrameDoc doc;
    explicit Project(int loadcases) {
        doc.ResetReportLayout();
        doc.CreateDefaultContents();
        const std::string deck = Deck(loadcases);
        std::string messages;
        doc.GetStructure()->CommandConvert(&deck, &messages, 0);
        auto order = std::make_unique<CFrameResOrder>(2, 4);
        order->AddItemInterval(1, kStations * kGirders);
        order->AddLoadInterval(1, loadcases);
        doc.InsertResOrder(std::move(order));
        doc.SetAutoUpdate(1);
    }
    double Lines() const {
        size_t n = 0;
        for (const auto& text : *doc.GetContentList()) n += text->GetTextArray().size();
        return static_cast<double>(n);
    }
};

void BM_RebuildReport(benchmark::State& state) {
    Project p(static_cast<int>(state.range(0)));
    for (auto _ : state) p.doc.RebuildReport(0, 10, 1, 0);
    state.counters["pages"] = p.doc.GetPageCount();
    state.counters["lines"] = p.Lines();
}
// 10 load cases beside 100: the rebuild grows with the listing's lines.
BENCHMARK(BM_RebuildReport)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// A page in the middle of the displacement listing, as the view draws it: every text's DrawMe
// runs, those off the page too.
void BM_PaintScreenPage(benchmark::State& state) {
    Project p(100);
    p.doc.RebuildReport(0, 10, 1, 0);
    const CFrameDocText* listing = p.doc.FindText(2, 4);
    const int page = listing ? listing->GetStartPageNo() + 1 : 3;
    size_t primitives = 0;
    for (auto _ : state) {
        vx::CRecordDC dc;
        dc.SetViewportOrg(0, -(page - 1) * vx::CVexaFrameDoc::kScreenPageStep);
        for (const auto& text : *p.doc.GetContentList()) {
            if (text->GetStartPageNo() > 38) break;
            text->DrawMe(&dc, p.doc.GetScreenPageRect(), p.doc.GetScreenTextAreaRect(), p.doc.GetScreenTextWidth(),
                         p.doc.GetScreenPlotWidth());
        }
        primitives = dc.Primitives().size();
        benchmark::DoNotOptimize(primitives);
    }
    state.counters["primitives"] = static_cast<double>(primitives);
}
BENCHMARK(BM_PaintScreenPage)->Unit(benchmark::kMillisecond);

}  // namespace
