// The converter of the older command syntax over N NODEINS and N BOUNDINS lines, run as
// vexa-batch --convert runs it, against the interpreter on the same commands in today's syntax
// (NODE and BOUNDINS lines) with the same recalculation after input. Both must grow linearly with N
// (about 10x for 10x the lines).
//
// ConverterOverInterpreter runs both on the same N in every iteration and reports the converter's
// time with the interpreter's beside it and their ratio, so that the ratio is taken in one run:
//   bench_old_convert --benchmark_filter=ConverterOverInterpreter --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "command/CommandFile.h"
#include "frame_app/convert/ConvertDriver.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/Node.h"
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

// The same commands in today's syntax.
std::string TodaysText(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += vx::Format("NODE, %d, 0, 0, %g, 0, 0, 0, 0, 0\r\n", i, 10.0 * i);
    for (int i = 1; i <= n; ++i) text += vx::Format("BOUNDINS, %d, 0, 0, 1, 1, 1, 0, 0, 0\r\n", i);
    return text;
}

std::unique_ptr<CStructure> NewProject() {
    auto structure = std::make_unique<CStructure>(2);
    structure->SetConcrCode(101);
    structure->SetSteelCode(201);
    structure->CreateDefaultContents(2, 0);
    return structure;
}

int Convert(CStructure& structure, const std::string& bytes) {
    CFrameConvert converter;
    std::string text;
    return vx::convert::ConvertOldCommands(structure, bytes, converter, text);
}

int Interpret(CStructure& structure, const std::string& text) {
    const int r = structure.CommandConvert(&text, nullptr, 0);
    RecalcAfterInput(structure);
    return r;
}

void ConvertNodesAndSupports(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string bytes = OldText(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto structure = NewProject();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Convert(*structure, bytes));
        state.PauseTiming();
        structure.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetComplexityN(n);
}

void InterpretNodesAndSupports(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string text = TodaysText(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto structure = NewProject();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Interpret(*structure, text));
        state.PauseTiming();
        structure.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.SetComplexityN(n);
}

// Both in one iteration, each on a new project; the manual time is the converter's.
void ConverterOverInterpreter(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int n = static_cast<int>(state.range(0));
    const std::string old = OldText(n), today = TodaysText(n);
    double converter = 0, interpreter = 0;
    for (auto _ : state) {
        auto a = NewProject(), b = NewProject();
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(Interpret(*a, today));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(Convert(*b, old));
        const auto t2 = Clock::now();
        const double i = std::chrono::duration<double>(t1 - t0).count();
        const double c = std::chrono::duration<double>(t2 - t1).count();
        interpreter += i;
        converter += c;
        state.SetIterationTime(c);
        // Both must have made the same nodes with the same supports.
        const CNode* last = b->GetNodePtr(n);
        if (a->GetNodeList()->GetCount() != n || b->GetNodeList()->GetCount() != n || !last || last->GetFix(2) != 1) {
            state.SkipWithError("the converter and the interpreter made different models");
            break;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["converter_ms"] = 1000.0 * converter / runs;
    state.counters["interpreter_ms"] = 1000.0 * interpreter / runs;
    state.counters["ratio"] = interpreter > 0 ? converter / interpreter : 0.0;
}

}  // namespace

BENCHMARK(ConvertNodesAndSupports)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(InterpretNodesAndSupports)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ConverterOverInterpreter)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime();
