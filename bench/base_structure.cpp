// The structure record with 100 and with 1,000 command texts of 1,000 lines each, written into a
// new base (built under temporary names and renamed whole), closed, and read back into a fresh
// project. The text grows tenfold between the two sizes; the time should grow about as much.
// Counters: the bytes of the four base files, and the text's bytes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "command/CommandString.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"

namespace {

constexpr int kLines = 1000;

std::string BaseStem() { return "/tmp/bench_base_structure_" + std::to_string(::getpid()); }

std::unique_ptr<CStructure> ProjectWithTexts(int texts, double& bytes) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    s->SetName("Benchmark");
    bytes = 0;
    for (int code = 1; code <= texts; ++code) {
        std::string text;
        for (int line = 1; line <= kLines; ++line)
            text += vx::Format("NODE, %d, 1, %d, %.3f, 0, 0\r\n", line, code, line * 0.5);
        bytes += static_cast<double>(text.size());
        s->GetASCIICommandList()->AddTail(std::make_unique<CCommandString>(code, text));
    }
    return s;
}

void BM_WriteAndReadStructure(benchmark::State& state) {
    const int texts = static_cast<int>(state.range(0));
    double textBytes = 0;
    auto project = ProjectWithTexts(texts, textBytes);
    const std::string stem = BaseStem();
    double baseBytes = 0;
    for (auto _ : state) {
        CVexaBase base(2);
        base.SetBaseNo(1);
        if (!WriteProjectToNewBase(base, *project, stem)) state.SkipWithError(base.LastError().c_str());
        baseBytes = 0;
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"})
            baseBytes += static_cast<double>(std::filesystem::file_size(stem + ext));
        CStructure back(2);
        back.SetNo(1);
        base.SetBaseName(stem + ".GDD");
        back.SetDatabasePtr(&base);
        if (!back.RetrieveFromDbb(1, 20)) state.SkipWithError(base.LastError().c_str());
        base.CloseBase();
        benchmark::DoNotOptimize(back.GetASCIICommandList()->GetCount());
    }
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) std::filesystem::remove(stem + ext);
    state.counters["base_bytes"] = baseBytes;
    state.counters["text_bytes"] = textBytes;
}
BENCHMARK(BM_WriteAndReadStructure)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
