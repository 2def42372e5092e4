// The converter of the older command syntax over N NODEINS and N BOUNDINS lines, run as
// vexa-batch --convert runs it: every reader of the order table walks the whole text, so the time
// must grow linearly with N (about 10x for 10x the lines).
#include <benchmark/benchmark.h>

#include <string>

#include "frame_app/convert/ConvertDriver.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

// N nodes 10 m apart, each line its own command, then N supports.
std::string OldText(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += vx::Format("NODEINS %d 0 0 %g 0 0 0 0 0\r\n", i, 10.0 * i);
    for (int i = 1; i <= n; ++i) text += vx::Format("BOUNDINS %d 0 0 1 1 1 0 0 0\r\n", i);
    return text;
}

void ConvertNodesAndSupports(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string bytes = OldText(n);
    for (auto _ : state) {
        state.PauseTiming();
        CStructure structure(2);
        structure.SetConcrCode(101);
        structure.SetSteelCode(201);
        structure.CreateDefaultContents(2, 0);
        state.ResumeTiming();
        CFrameConvert converter;
        std::string text;
        benchmark::DoNotOptimize(vx::convert::ConvertOldCommands(structure, bytes, converter, text));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(ConvertNodesAndSupports)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
