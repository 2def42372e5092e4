// The frame program's calculation report on the solver benchmark's grillage (8 girders by 150
// stations: 1,200 nodes, 2,242 beam elements with three design sections each, both end stations
// held) with 100 load cases solved (10 for comparison) and one displacement order (every node, every load case) placed
// in 2.4: the whole rebuild at level 10 (every chapter's listings, numbers, pages and contents),
// and one screen page of the report painted into the recording device. "pages" counts the
// report's pages, "lines" its listing lines, "primitives" the drawing calls of the painted page.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame_app/VexaFrameDoc.h"
#include "model/Structure.h"
#include "platform/DrawRecordDC.h"
#include "reports/FrameDoc.h"
#include "reports/FrameResOrder.h"

namespace {

constexpr int kGirders = 8, kStations = 150;

// The deck as bench/grillage_inp.py N writes it.
std::string Deck(int loadcases) {
    std::vector<std::string> out = {"REFLINE, 0, 1, \"Sections\"",
                                    "SECTINS, 1, 1, 35000, 0.2, 0.8, 0.35, 0.05, 0.9, \"Girder\"",
                                    "SECTINS, 2, 1, 35000, 0.2, 0.3, 0.02, 0.01, 0.1, \"Cross beam\""};
    auto line = [](const char* fmt, auto... args) {
        char text[200];
        std::snprintf(text, sizeof text, fmt, args...);
        return std::string(text);
    };
    const int last = (kStations - 1) * kGirders;
    for (int g = 0; g < kGirders; ++g)
        out.push_back(line("NODE, %d, %d, %d, 0, %g, 0, 2", g + 1, last + g + 1, kGirders, 2.5 * g));
    out.push_back(line("BOUNDINS, 1, %d, 1, 1, 1, 1, 1, 1, 1", kGirders));
    out.push_back(line("BOUNDINS, %d, %d, 1, 1, 1, 1, 1, 1, 1", last + 1, last + kGirders));
    const int spans = kStations - 1;
    for (int g = 0; g < kGirders; ++g)
        out.push_back(
            line("ELEM, %d, %d, 1, %d, %d, %d", g * spans + 1, g * spans + spans, g + 1, g + 1 + kGirders, kGirders));
    const int girders = kGirders * spans;
    out.push_back(line("ELSPINS, 1, %d, 1, 1, 0, 4", girders));
    for (int st = 0; st < kStations; ++st) {
        const int first = girders + st * (kGirders - 1) + 1;
        out.push_back(
            line("ELEM, %d, %d, 1, %d, %d, 1", first, first + kGirders - 2, st * kGirders + 1, st * kGirders + 2));
    }
    const int elements = girders + kStations * (kGirders - 1);
    out.push_back(line("ELSPINS, %d, %d, 1, 2, 0, 4", girders + 1, elements));
    out.push_back(line("DESGINS, 1, %d, 1, 0, 1, 0.5", elements));
    for (int l = 1; l <= loadcases; ++l) {
        out.push_back(line("LOAD, %d, %d, 0, 0, 4, 3, -100, 1, 0, 0, \"Case %d\"", l, 1 + (37 * l) % elements, l));
        out.push_back(line("LOAD, %d, %d, 0, 0, 3, 3, -10", l, 1 + (101 * l) % elements));
    }
    out.push_back("SOLVE, STATIC");
    std::string text;
    for (const std::string& l : out) text += l + "\r\n";
    return text;
}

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
