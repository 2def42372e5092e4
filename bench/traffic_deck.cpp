// The traffic analysis of a continuous deck of 25 + 35 + 25 m on four short posts, as SOLVE,
// TRAFFIC runs it: the model made from command text (the posts' base nodes numbered 1001 to 1004,
// apart from their bearings), a lane of 9 kN/m and three axles of 250 kN, and the traffic branch of
// the analysis run on a frame of the whole model. The solution (assembly, factorisation, the unit
// loads) and the evaluation of the envelopes are timed apart in processor seconds per run (counters
// solve_s and evaluation_s), which other work on a shared machine does not blur. Elements of 1.0,
// 0.5, 0.25 and 0.1 m with 10 positions each, and of 1 m with 100 positions: the same 8,500
// positions as the 0.1 m deck on a tenth of its design sections.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analysis/Frame.h"
#include "analysis/TrafficRun.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

std::string Deck(double dx, int positions) {
    const int elements = static_cast<int>(85.0 / dx + 0.5);
    const int b = static_cast<int>(25.0 / dx + 0.5) + 1, c = static_cast<int>(60.0 / dx + 0.5) + 1;
    std::string t = "REFLINE, 0, 1, \"Sections\"\r\n"
                    "SECTINS, 1, 3, 35000, 0.2, 5.0, 1.5, \"Deck\"\r\n"
                    "SECTINS, 2, 3, 35000, 0.2, 2.0, 2.0, \"Post\"\r\n";
    t += vx::Format("NODE, 1, %d, 1, 0, 0, 0, %.6f\r\n", elements + 1, dx);
    t += "NODE, 1001, 0, 0, 0, 0, -2\r\nNODE, 1002, 0, 0, 25, 0, -2\r\n"
         "NODE, 1003, 0, 0, 60, 0, -2\r\nNODE, 1004, 0, 0, 85, 0, -2\r\n"
         "BOUNDINS, 1001, 1004, 1, 1, 1, 1, 1, 1, 1\r\n";
    t += vx::Format("ELEM, 1, %d, 1, 1, 2, 1\r\n", elements);
    t += vx::Format("ELEM, 1001, 0, 0, 1001, 1\r\nELEM, 1002, 0, 0, 1002, %d\r\n", b);
    t += vx::Format("ELEM, 1003, 0, 0, 1003, %d\r\nELEM, 1004, 0, 0, 1004, %d\r\n", c, elements + 1);
    t += "JOINT, 1001, 1004, 1, 0, 11\r\nELSPINS, 1001, 1004, 1, 2, 0, 4\r\n";
    t += vx::Format("ELSPINS, 1, %d, 1, 1, 0, 4\r\nDESGINS, 1, %d, 1, 0, 1, 0.5\r\n", elements, elements);
    t += vx::Format("TRAFLINE, 1, 1, %d, 1, %d, 0, \"Lane\"\r\n", elements, positions);
    t += "TRAFLOAD, 101, 1, 1, 1, 0, 0, 9, 250, 250, 250, 1.2, 1.2, \"Road\"\r\n";
    return t;
}

void TrafficDeck(benchmark::State& state) {
    const double dx = static_cast<double>(state.range(0)) / 100.0;
    const int positions = static_cast<int>(state.range(1));
    CStructure structure(2);
    std::string text = Deck(dx, positions), messages;
    if (structure.CommandConvert(&text, &messages, 0) < 0) {
        state.SkipWithError(messages.c_str());
        return;
    }
    double solve = 0.0, evaluation = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        structure.GetMemResBasePtr()->Clear();
        auto frame = std::make_unique<CFrame>(&structure, nullptr);
        frame->SetBatch(1);
        frame->SetAnType(AN_TRAFFIC);
        for (auto& e : *frame->GetElementList()) {
            std::string why;
            e->Update(&structure, AN_TRAFFIC, 0, &why);
        }
        state.ResumeTiming();
        std::string errors;
        TrafficRunFigures figures;
        if (RunTrafficLoads(&structure, frame.get(), nullptr, &errors, 1, &figures) == 0) {
            state.SkipWithError(errors.c_str());
            return;
        }
        solve += figures.solve;
        evaluation += figures.evaluation;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["solve_s"] = solve / runs;
    state.counters["evaluation_s"] = evaluation / runs;
    state.counters["sections"] = 3.0 * static_cast<int>(85.0 / dx + 0.5);
    state.counters["positions"] = static_cast<double>(positions) * static_cast<int>(85.0 / dx + 0.5);
}
// DX in cm, positions per element.
BENCHMARK(TrafficDeck)
    ->Args({100, 10})
    ->Args({50, 10})
    ->Args({25, 10})
    ->Args({10, 10})
    ->Args({100, 100})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
