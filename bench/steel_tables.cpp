// The steel tables of the frame results at bridge size: the utilisation (item 7) and the panel
// stresses (item 9) of 1,000 steel elements on a general steel section of five walls, three design
// sections each, for 10 load cases: 30,000 records, the forces put into the store.
//
// Item 7 makes a key section and runs the stress and buckling checks per record; item 9 makes a
// key section per design section and lists three points of each wall per record. Both must grow
// in proportion to the records (item 9 also to the walls): compare the counter "us_per_record"
// across the sizes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/FrameResOrder.h"

namespace {

constexpr int kLoadcases = 10;
constexpr int kSections = 3;

// `elements` elements of 2 m on a five-wall steel section (a channel with lips: 500 x 200 mm,
// walls 12 to 20 mm) of reference line 0, design sections at 0, 0.5 and 1, and the forces of
// `kLoadcases` load cases at every design section.
std::unique_ptr<CStructure> SteelModel(int elements) {
    auto s = std::make_unique<CStructure>(2);
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    s->CreateDefaultContents(2, 0);
    std::string text =
        "REFLINE, 0, 1, \"Sections\"\r\nMSTEEL, 2, 355, 210000, 7850, 490\r\nXSECT, 0, 1, 14, STEEL, 2, 1, 1, \"Channel\"\r\n"
        "PT, 0, 1, 1, 0, 100, 200\r\nPT, 0, 1, 2, 0, 0, 250\r\nPT, 0, 1, 3, 0, 0, -250\r\n"
        "PT, 0, 1, 4, 0, 200, -250\r\nPT, 0, 1, 5, 0, 200, -200\r\nPT, 0, 1, 6, 0, 200, 250\r\n";
    const int walls[5][2] = {{6, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 2}};
    const double thick[5] = {0.02, 0.012, 0.02, 0.015, 0.015};
    for (int w = 0; w < 5; ++w)
        text += vx::Format("LELEM, 0, 1, %d, 0, 1, 0, 2, 2, 1, %d, 1, %d, %g\r\n", w + 1, walls[w][0], walls[w][1],
                           thick[w]);
    text += vx::Format("NODE, 1, %d, 1, 0, 0, 0, 2\r\nELEM, 1, %d, 1, 1, 2, 1\r\nELSPINS, 1, %d, 1, 1, 0, 4\r\n"
                       "DESGINS, 1, %d, 1, 0, 1, 0.5\r\n",
                       elements + 1, elements, elements, elements);
    for (int lc = 1; lc <= kLoadcases; ++lc) text += vx::Format("LOAD, %d, 1, 1, 1, 3, 3, 0, 0, 0, 0\r\n", lc);
    std::string messages;
    s->CommandConvert(&text, &messages, 0);
    s->ReCalcAllKeySections(0);
    for (int lc = 1; lc <= kLoadcases; ++lc)
        for (int e = 1; e <= elements; ++e)
            for (int k = 0; k < kSections; ++k) {
                const double x = 0.5 * k;
                const double f[6] = {10.0 * lc, -100.0 - e % 50, 5.0, 20.0 * x, 1.0, 3.0 * lc};
                int limitState = 1, longTermNo = 0;
                s->GetMemResBasePtr()->SetForce(1, lc, e, x, limitState, longTermNo, f);
            }
    return s;
}

void SteelTable(benchmark::State& state) {
    const int item = static_cast<int>(state.range(0));
    const int elements = static_cast<int>(state.range(1));
    auto s = SteelModel(elements);
    CFrameResOrder order;
    order.SetItem(item);
    order.SetLoad(CFrameResOrder::LOAD_LOADCASES);
    order.SetDetailLevel(0);
    order.AddItemInterval(-1, -1);
    order.AddLoadInterval(-1, -1);
    std::vector<std::string> out;
    std::size_t size = 0;
    for (auto _ : state) {
        order.MakeListingFromResOrder(s.get(), 2, 1, &out);
        size = 0;
        for (const auto& chunk : out) size += chunk.size();
        benchmark::DoNotOptimize(size);
    }
    const double records = static_cast<double>(elements) * kSections * kLoadcases;
    state.counters["records"] = records;
    state.counters["chars"] = static_cast<double>(size);
    state.counters["us_per_record"] =
        benchmark::Counter(records * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SteelTable)->ArgsProduct({{7, 9}, {100, 1000}})->Unit(benchmark::kMillisecond);

}  // namespace
