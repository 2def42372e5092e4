// The document of a project's key-section design: N key sections of a box (type 11) on one
// reference line, each with five reinforcement groups (one with three candidate types), saved to
// disk and opened into a new project (argument N; the full size is 1,000). "groups" counts the
// reinforcement groups, "file_bytes" the size of the model file, "peak_rss_mb" the process's peak
// resident memory so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "design/ReinfGroup.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"

#include "bench/raw_document.h"

namespace {

constexpr int kGroupsPerSection = 5;

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::unique_ptr<CStructure> Sections(int count) {
    auto s = std::make_unique<CStructure>(0);
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    s->CreateDefaultContents(2, 0);
    std::string text = "REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 10000, 10000, 0\r\n", messages;
    for (int i = 1; i <= count; ++i) text += vx::Format("XSECT, 1, %d, 11, CONCR, 1, 1, 1, \"Box %d\"\r\n", i, i);
    s->CommandConvert(&text, &messages, 0);
    for (const auto& ks : *s->GetRefLinePtr(1)->GetKeySectionList())
        for (int no = 1; no <= kGroupsPerSection; ++no) {
            auto g = std::make_unique<CReinfGroup>();
            g->SetNo(no);
            g->SetName(vx::Format("Group %d", no));
            g->SetReinfTypeNo(5);
            g->SetFaceCodes(no % 4 + 1, 2);
            g->SetCover1(50), g->SetCover2(45), g->SetEffThick(200);
            if (no == 1)
                for (int t : {5, 6, 7}) g->AddReinfTypeNo(t);
            g->SetKeySection(ks.get());
            ks->AddReinfGroup(std::move(g));
        }
    return s;
}

std::string DocumentPath() {
    const auto dir = std::filesystem::temp_directory_path() / ("bench_design_document_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / "bench.vmd").string();
}

void BM_SaveDesignDocument(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto s = Sections(count);
    const std::string path = DocumentPath();
    for (auto _ : state)
        if (s->SaveToFile(path) != 1) state.SkipWithError("the save failed");
    std::error_code ec;
    state.counters["groups"] = 1.0 * count * kGroupsPerSection;
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path, ec));
    state.counters["peak_rss_mb"] = PeakRssMb();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
}

void BM_OpenDesignDocument(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = DocumentPath();
    {
        auto s = Sections(count);
        s->SaveToFile(path);
    }
    for (auto _ : state) {
        CStructure opened(0);
        std::string why;
        if (opened.ReadFromFile(path, &why) != 1) state.SkipWithError(why.c_str());
    }
    state.counters["groups"] = 1.0 * count * kGroupsPerSection;
    state.counters["peak_rss_mb"] = PeakRssMb();
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
}

// The floor of the two above (raw_document.h): the saved files' bytes written with the same syncs
// and renames ("write_ms"), the model and result files read into fresh memory ("read_ms"), and the
// project built from its command lines, as the benchmark builds it, its key sections not computed
// ("build_ms").
void BM_RawDesignDocumentBytes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = DocumentPath();
    Sections(count)->SaveToFile(path);
    RawDocumentTimes times;
    double buildMs = 0;
    for (auto _ : state) {
        times = TimeRawDocument(path);
        // The project built as Sections builds it, and freed: its XSECT lines add the key sections
        // and the groups are added to them. Nothing computes a key section here (no DIM line, and
        // a text run through CommandConvert is not followed by the recomputation a command file
        // gets), while an open computes each section once (ReCalcAllKeySections).
        const auto t0 = std::chrono::steady_clock::now();
        {
            auto built = Sections(count);
            benchmark::DoNotOptimize(built.get());
        }
        buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["write_ms"] = times.writeMs;
    state.counters["read_ms"] = times.readMs;
    state.counters["build_ms"] = buildMs;
    state.counters["file_bytes"] = times.bytes;
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
}

}  // namespace

BENCHMARK(BM_RawDesignDocumentBytes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveDesignDocument)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenDesignDocument)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
