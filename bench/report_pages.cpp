// The frame report's text block: a block of N listing lines of 99 characters paginated onto A4
// (argument N; the full size is 100,000), and one sheet of such a block printed into the recording
// device (the same sheet whatever N is). "pages" counts the block's pages, "primitives" the
// drawing calls of the sheet.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/DrawRecordDC.h"
#include "reports/FrameDoc.h"
#include "reports/VexaClassesDoc.h"

namespace {

std::unique_ptr<CFrameDoc> Report(int lines) {
    std::string text;
    text.reserve(static_cast<size_t>(lines) * 101);
    for (int i = 0; i < lines; ++i) text += std::string(99, static_cast<char>('a' + i % 26)) + "\r\n";
    auto report = std::make_unique<CFrameDoc>();
    report->SetInclFrontPage(0);
    auto block = std::make_unique<CFrameDocText>(1, 1, "Listing");
    block->SetText(text);
    report->AddToContent(std::move(block), 1, 1);
    return report;
}

void BM_Paginate(benchmark::State& state) {
    auto report = Report(static_cast<int>(state.range(0)));
    CVexaClassesDoc layout(nullptr, report.get());
    CFrameDocText& block = *(*report->GetContentList())[0];
    for (auto _ : state) {
        double pos = 0;
        int page = 1;
        block.MakePageBreaks(layout.GetPaperDrawRect(), 0, &pos, &page, 0, 0);
        benchmark::DoNotOptimize(page);
    }
    state.counters["pages"] = block.GetPageCount();
}
BENCHMARK(BM_Paginate)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_PrintOneSheet(benchmark::State& state) {
    auto report = Report(static_cast<int>(state.range(0)));
    CVexaClassesDoc layout(nullptr, report.get());
    CFrameDocText& block = *(*report->GetContentList())[0];
    double pos = 0;
    int page = 1;
    block.MakePageBreaks(layout.GetPaperDrawRect(), 0, &pos, &page, 0, 0);
    const int sheet = block.GetPageCount() / 2 + 1;
    size_t primitives = 0;
    for (auto _ : state) {
        vx::CRecordDC dc(vx::DeviceKind::Printer, 600.0, 4961, 7016);
        layout.DrawPageNo(&dc, sheet);
        primitives = dc.Primitives().size();
        benchmark::DoNotOptimize(primitives);
    }
    state.counters["primitives"] = static_cast<double>(primitives);
}
BENCHMARK(BM_PrintOneSheet)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
