// A tendon of 40 rows along a reference line of 2,000 elements: generating its element geometry
// (linear in rows x elements) and evaluating the tendon's point at 11 positions of every element.
// The model is made by command text, as a user makes it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "design/Tendon.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

constexpr int kElements = 2000;
constexpr int kRows = 40;
constexpr double kElementLength = 5.0;

std::unique_ptr<CStructure> Girder() {
    auto s = std::make_unique<CStructure>(2);
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    s->CreateDefaultContents(2, 0);
    const double end = kElements * kElementLength;
    std::string text = vx::Format(
        "REFLINE, 1, 1, \"Girder\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, %g, %g, 0\r\nRFLVERT, 1, 1, 5, 0, 0, %g, 0, 0\r\n"
        "RFLNODE, 1, %d, 1, 1, 0, %g\r\nELEM, 1, %d, 1, 1, 2, 1\r\n"
        "TENDON, 1\r\nTENGEO, 1, BYRFL, 1, RELCOG\r\n",
        end, end, end, kElements + 1, end, kElements);
    // Rows of equal length alternating between sag and hog, with a straight L row over each.
    const double row = end / kRows;
    for (int i = 0; i < kRows; ++i)
        text += vx::Format("TENGEON, 1, 2, %g, %g,, %g, %g\r\nTENGEOL, 1, 4, %g, %g,, 0.1, 0.1\r\n", i * row,
                           (i + 1) * row, i % 2 ? -0.5 : 0.4, i % 2 ? 0.4 : -0.5, i * row, (i + 1) * row);
    std::string messages;
    s->CommandConvert(&text, &messages, 0);
    return s;
}

void GenerateTendonGeometry(benchmark::State& state) {
    auto s = Girder();
    CTendon* t = s->GetTendonPtr(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(t->GenerateTendonGeom(s.get(), nullptr));
        benchmark::DoNotOptimize(t->GetElemGeomList()->size());
    }
    state.SetItemsProcessed(state.iterations() * kRows * kElements);
}

void TendonPoints(benchmark::State& state) {
    auto s = Girder();
    CTendon* t = s->GetTendonPtr(1);
    t->GenerateTendonGeom(s.get(), nullptr);
    double c[9], L[3], N[3];
    for (auto _ : state) {
        double sum = 0.0;
        for (const auto& g : *t->GetElemGeomList())
            for (int i = 0; i <= 10; ++i)
                if (g->CalcTendonCoord(t, s.get(), i / 10.0, c, L, N, t->GetRelativeType(), t->GetRelPointNo()))
                    sum += c[2];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 11 * kElements);
}

}  // namespace

BENCHMARK(GenerateTendonGeometry)->Unit(benchmark::kMillisecond);
BENCHMARK(TendonPoints)->Unit(benchmark::kMillisecond);
