// Interpreter throughput: a generated command file of 1,000,000 lines (alias definitions with
// expressions, comments, IF/ELSEIF/ELSE blocks and DO loops) run through one project's
// interpreter, as command text and as a command file read from disk. Reports the file's lines per
// second (loop bodies run several times per file line). bench/interpreter_script.py writes the
// same job as a file, with its Tcl twin, to time whole processes.
#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kLines = 1000000;

std::string MakeCommandFile() {
    std::string text;
    text.reserve(static_cast<size_t>(kLines) * 28);
    int lines = 0;
    auto add = [&](const std::string& line) {
        text += line;
        text += "\r\n";
        ++lines;
    };
    add("SPAN = 45.0");
    add("D = 0");
    for (int k = 0; lines + 13 <= kLines; ++k) {
        std::string a = "A";
        a += std::to_string(k % 50);
        std::string line = "! block ";
        line += std::to_string(k);
        add(line);
        line = a;
        line += " = ";
        line += std::to_string(k % 97);
        line += " * 2.5 + SPAN/4";
        add(line);
        line = "B = ";
        line += a;
        line += "^2 - sqrt(16)";
        add(line);
        add("IF B, GT, 10000");
        add("  C = B/3");
        add("ELSEIF B, GT, 1000");
        add("  C = (B - 1000)*2.5E-1");
        add("ELSE");
        add("  C = 0");
        add("ENDIF");
        add("DO I, 1, 3");
        add("  D = D + I*0.5");
        add("ENDDO");
    }
    while (lines < kLines) add("*** end");
    return text;
}

void BM_InterpreterLines(benchmark::State& state) {
    const std::string text = MakeCommandFile();
    for (auto _ : state) {
        CStructure structure(2);
        CStructureCmd cmd(&structure, 2);
        const int r = cmd.CommandConvert(&text, nullptr, 0);
        if (r != 0) state.SkipWithError("the generated file did not run cleanly");
        benchmark::DoNotOptimize(r);
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(kLines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

BENCHMARK(BM_InterpreterLines)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same lines read from a file, as vexa-batch and INPUT read them.
void BM_CommandFileLines(benchmark::State& state) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("vexa_bench_interpreter_" + std::to_string(::getpid()) + ".inp"))
            .string();
    if (!vx::WriteTextFile(path, MakeCommandFile())) {
        state.SkipWithError("cannot write the command file");
        return;
    }
    for (auto _ : state) {
        CStructure structure(2);
        const int r = structure.ReadCommandFile(path, nullptr, 0);
        if (r != 0) state.SkipWithError("the generated file did not run cleanly");
        benchmark::DoNotOptimize(r);
    }
    std::remove(path.c_str());
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(kLines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

BENCHMARK(BM_CommandFileLines)->Unit(benchmark::kMillisecond)->UseRealTime();

// A loop-heavy file: 40 times a DO of 200 passes around a DO of 200 passes whose body updates an
// alias and runs an IF block (1.6 million inner passes; each outermost DO stays inside the
// replayed-line budget). bench/interpreter_script.py --loops writes the same job with its Tcl twin.
std::string MakeLoopFile() {
    std::string text = "X = 0\r\nN = 0\r\n";
    for (int r = 0; r < 40; ++r)
        text += "DO J, 1, 200\r\nDO K, 1, 200\r\nX = X + K*0.5 + J\r\nIF X, GT, 1000\r\nX = X - 1000\r\n"
                "N = N + 1\r\nENDIF\r\nENDDO\r\nENDDO\r\n";
    return text;
}

void BM_NestedLoops(benchmark::State& state) {
    const std::string text = MakeLoopFile();
    for (auto _ : state) {
        CStructure structure(2);
        CStructureCmd cmd(&structure, 2);
        const int r = cmd.CommandConvert(&text, nullptr, 0);
        double n = 0.0;
        if (r != 0 || !cmd.GetAlias("N", n) || n != 241199.0)
            state.SkipWithError("the loops did not run as they should");
        benchmark::DoNotOptimize(r);
    }
    state.counters["inner passes/s"] =
        benchmark::Counter(40.0 * 200 * 200 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_NestedLoops)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
