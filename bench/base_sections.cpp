// Key sections and alignments through a model base: 100 and 1,000 key sections of 200 points each
// (two polylines of 100) on one reference line, and one line of 1,000 horizontal and 1,000
// vertical segments, each written into a new base and read back into a fresh project. The points
// and the segments grow tenfold between sizes; the time should grow about as much.
// Counters: the bytes of the four base files and the points (segments) carried.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "geometry/VerSegment.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/StructureBase.h"
#include "persistence/base/VexaBase.h"

namespace {

// Each benchmark builds its project in memory once, before the timed loop, so construction does
// not count towards the result. The two builders differ in what they hang on the single reference
// line, and both projects then go through RoundTrip. It owns the loop, the files on disk and the
// byte counter, while the callers add only the count of what was carried.
constexpr int kPointsPerPolyLine = 100;

std::string BaseStem() { return "/tmp/bench_base_sections_" + std::to_string(::getpid()); }

std::unique_ptr<CStructure> ProjectWithSections(int sections) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    auto line = std::make_unique<CRefLine>(1, "Bench", 1);
    for (int k = 0; k < sections; ++k) {
        auto ks = std::make_unique<CKeySection>(k * 0.5, 1, "S");
        ks->SetRefLineNo(1);
        for (int pl = 1; pl <= 2; ++pl) {
            auto poly = std::make_unique<CPolyLine>(pl, 0, 1);
            // At i = 100 the last two arguments are 1.0 and 2.0 on the first polyline, 1.0 and 4.0
            // on the second, so the two differ.
            for (int i = 1; i <= kPointsPerPolyLine; ++i)
                poly->AddSectPoint(std::make_unique<CSectPoint>(double(i), pl, 0.01 * i, 0.02 * i * pl));
            ks->GetPolyLineList()->push_back(std::move(poly));
        }
        // Runs once both polylines are in the list, and before the move below leaves ks null.
        ks->MergeAllPolyLines();
        line->AddKeySection(std::move(ks));
    }
    s->AddRefLine(std::move(line), 0);
    return s;
}

std::unique_ptr<CStructure> ProjectWithSegments(int segments) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    auto line = std::make_unique<CRefLine>(1, "Bench", 1);
    for (int i = 0; i < segments; ++i) {
        // Neighbours share their end values: i = 0 spans 0 to 10 and i = 1 spans 10 to 20, so both
        // chains run without gaps.
        const double a = 10.0 * i, b = 10.0 * (i + 1);
        line->AddHorSegment(std::make_unique<CHorSegment>(i + 1, nullptr, 1, a, a, 0.0, b, b, 0.0, 0.0, 0.0, 0.0));
        line->AddVerSegment(std::make_unique<CVerSegment>(i + 1, nullptr, 1, a, 0.01 * i, b, 0.01 * (i + 1), 0.0));
    }
    s->AddRefLine(std::move(line), 0);
    return s;
}

void RoundTrip(benchmark::State& state, CStructure& project) {
    const std::string stem = BaseStem();
    double baseBytes = 0;
    for (auto _ : state) {
        CVexaBase base(2);
        base.SetBaseNo(1);
        if (!WriteProjectToNewBase(base, project, stem)) state.SkipWithError(base.LastError().c_str());
        // Reset in each pass, so the counter reports the size of one base and not the sum over the
        // passes.
        baseBytes = 0;
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"})
            baseBytes += static_cast<double>(std::filesystem::file_size(stem + ext));
        // Declared after base and so destroyed before it, which keeps the pointer set below from
        // outliving its target.
        CStructure back(2);
        back.SetNo(1);
        base.SetBaseName(stem + ".GDD");
        back.SetDatabasePtr(&base);
        if (!back.RetrieveFromDbb(1, 20)) state.SkipWithError(base.LastError().c_str());
        base.CloseBase();
        benchmark::DoNotOptimize(back.GetRefLineList()->GetCount());
    }
    // Removed only after the loop, so from the second pass on the write meets the files of the
    // pass before under the same names.
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) std::filesystem::remove(stem + ext);
    state.counters["base_bytes"] = baseBytes;
}

void BM_KeySections(benchmark::State& state) {
    const int sections = static_cast<int>(state.range(0));
    auto project = ProjectWithSections(sections);
    RoundTrip(state, *project);
    // 100 sections give 100 * 2 * 100 = 20,000 points, 1,000 sections give 200,000.
    state.counters["points"] = sections * 2.0 * kPointsPerPolyLine;
}
BENCHMARK(BM_KeySections)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Alignment(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    auto project = ProjectWithSegments(segments);
    RoundTrip(state, *project);
    state.counters["segments"] = 2.0 * segments;
}
BENCHMARK(BM_Alignment)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
