// Tendon forces: 20 tendons of 200 elements each, every one recomputed from its rows (element
// geometry, eleven points per element with a coordinate evaluation each, friction, draw-in and
// long-term losses, element results): 44,000 points per iteration, linear in points. The model is
// made by command text, as a user makes it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "design/Tendon.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

constexpr int kTendons = 20;
constexpr int kElements = 200;
constexpr int kPointsPerElement = 11;

// 200 elements of 5 m along X; each tendon sags and rises over spans of 10 elements, with the
// losses of a post-tensioned tendon stressed from both ends.
std::unique_ptr<CStructure> Girder() {
    auto s = std::make_unique<CStructure>(2);
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    s->CreateDefaultContents(2, 0);
    std::string text =
        vx::Format("MPREST, 1, 1860, 195000\r\nNODE, 1, %d, 1, 0, 0, 0, 5\r\nELEM, 1, %d, 1, 1, 2, 1\r\n",
                   kElements + 1, kElements);
    for (int t = 1; t <= kTendons; ++t) {
        text += vx::Format("TENDON, %d, POST, 1, 1, 1500\r\nTENGEO, %d, BYELEM, 0, RELCOG\r\n", t, t);
        for (int first = 1; first <= kElements; first += 5)
            text += vx::Format("TENGEON, %d, 2, %d, %d, 1, %g, %g\r\n", t, first, first + 4,
                               first % 10 == 1 ? 0.4 : -0.5, first % 10 == 1 ? -0.5 : 0.4);
        text +=
            vx::Format("TENLOSS, %d, 0.19, 0.002, 6, -0.2, -0.3, 55, 70, 2.5\r\nTENSTRESS, %d, 75, 75, 1\r\n", t, t);
    }
    std::string messages;
    s->CommandConvert(&text, &messages, 0);
    return s;
}

void TendonLosses(benchmark::State& state) {
    auto s = Girder();
    for (auto _ : state) {
        int computed = 0;
        for (int t = 1; t <= kTendons; ++t)
            computed += s->GetTendonPtr(t)->CalcTendonLossesByVector(nullptr, s.get(), 0);
        benchmark::DoNotOptimize(computed);
        if (computed != kTendons) {
            state.SkipWithError("a tendon could not be computed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kTendons * kElements * kPointsPerElement);
}

}  // namespace

BENCHMARK(TendonLosses)->Unit(benchmark::kMillisecond);
