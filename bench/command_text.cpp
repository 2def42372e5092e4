// The command-text writer on a large model: 100,000 nodes and elements with one load each. The
// writer makes one line per object, so its time must grow linearly with the model.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/Structure.h"

namespace {

// Nodes 1..N along X, elements 1..N-1 between neighbours and one load input row per element, as
// N LOAD lines would leave them.
std::unique_ptr<CStructure> BigModel(int n) {
    auto s = std::make_unique<CStructure>(2);
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    s->CreateDefaultContents(2, 0);
    for (int i = 1; i <= n; ++i) s->AddNode(std::make_unique<CNode>(i, i * 0.5, 0.0, 0.0));
    for (int i = 1; i < n; ++i) {
        auto e = std::make_unique<CElement>(i);
        e->SetNodeNo1(i);
        e->SetNodeNo2(i + 1);
        s->AddElement(std::move(e));
    }
    s->AddLoadcase(std::make_unique<CLoadcase>(1, "Dead load", 1));
    CLoadcase* lc = s->GetLoadcasePtr(1);
    for (int i = 1; i < n; ++i) {
        lc->AddLoad(std::make_unique<CLoad>(1, i, 3, 3, -10.0 - i * 1e-3, 0.0, 0.0, 0.0));
        lc->GetLoadInpList()->push_back(std::make_unique<CLoadInp>(i, i, 1, 3, 3, -10.0 - i * 1e-3, 0.0, 0.0, 0.0));
    }
    return s;
}

void WriteText(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto s = BigModel(n);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = s->GenerateAsciiText(1, 0, nullptr);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetComplexityN(n);
}

void WriteFile(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto s = BigModel(n);
    const std::string path = (std::filesystem::temp_directory_path() / "vexa-bench-command-text.inp").string();
    for (auto _ : state) benchmark::DoNotOptimize(s->GenerateAsciiFile(path, 1, 0, nullptr));
    std::error_code ec;
    std::filesystem::remove(path, ec);
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(WriteText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(WriteFile)->Arg(100000)->Unit(benchmark::kMillisecond);
