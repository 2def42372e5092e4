// A frame of 10,000 and of 60,000 elements, each with two masses and a wind area, and 100 tendons
// of 50 geometry rows, written into a new base through the table of kinds and read back into a
// fresh project. Each record is placed by its keys, so the time should grow as n log n. A base
// keeps the low 16 bits of a number, so one structure holds at most 65,536 elements: 100,000 are
// refused by the key check before anything is written (the third size shows that refusal).
// Counters: the bytes of the four base files, and the records of the later kinds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "design/Tendon.h"
#include "design/TendonGeom.h"
#include "model/Mass.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "model/WindArea.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"

namespace {

constexpr int kTendons = 100;
constexpr int kRows = 50;

std::string BaseStem() { return "/tmp/bench_base_later_kinds_" + std::to_string(::getpid()); }

std::unique_ptr<CStructure> Project(int n) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    s->SetName("Benchmark");
    for (int i = 1; i <= n; ++i) s->GetNodeList()->AddTail(std::make_unique<CNode>(i, 2.5 * i, 0.0, 0.0));
    const double rows[2][5] = {{1.0, 2.0, 3.0, 4.0, 5.0}, {0.5, 0.5, 0.5, 0.5, 0.5}};
    for (int i = 1; i <= n; ++i) {
        auto e = std::make_unique<CElement>(i);
        e->SetNodeNo1(i);
        e->SetNodeNo2(i % n + 1);
        e->AddMass(std::make_unique<CMass>(i, 1, 3, 2.5 + i, 0.0));
        e->AddMass(std::make_unique<CMass>(i, 2, 1, 0.5, 1.5));
        auto area = std::make_unique<CWindArea>();
        area->SetType(1);
        area->SetAllAreas(rows);
        e->GetWindAreaList()->push_back(std::move(area));
        s->GetElementList()->AddTail(std::move(e));
    }
    for (int t = 1; t <= kTendons; ++t) {
        auto tendon = std::make_unique<CTendon>(t, std::string("Tendon"));
        tendon->SetLossParam(0.19, 0.005, 6.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        for (int r = 0; r < kRows; ++r) {
            auto g = std::make_unique<CTendonGeom>(1, r % 2 ? 2 : 1);
            g->SetValues(r, 0.1 * r, 0.0);
            if (r % 2)
                tendon->AddTendonGeomN(std::move(g));
            else
                tendon->AddTendonGeomL(std::move(g));
        }
        s->AddTendon(std::move(tendon));
    }
    return s;
}

void BM_WriteAndReadLaterKinds(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto project = Project(n);
    const std::string stem = BaseStem();
    double baseBytes = 0;
    for (auto _ : state) {
        CVexaBase base(2);
        base.SetBaseNo(1);
        if (!WriteProjectToNewBase(base, *project, stem)) {
            state.SkipWithError(base.LastError().c_str());
            break;
        }
        baseBytes = 0;
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"})
            baseBytes += static_cast<double>(std::filesystem::file_size(stem + ext));
        CStructure back(2);
        back.SetNo(1);
        base.SetBaseName(stem + ".GDD");
        back.SetDatabasePtr(&base);
        if (!back.RetrieveFromDbb(1, 20)) state.SkipWithError(base.LastError().c_str());
        base.CloseBase();
        back.SetDatabasePtr(nullptr);
        benchmark::DoNotOptimize(back.GetTendonList()->GetCount());
    }
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) std::filesystem::remove(stem + ext);
    state.counters["base_bytes"] = baseBytes;
    state.counters["later_records"] = 3.0 * n + kTendons * (kRows + 2.0);
}
BENCHMARK(BM_WriteAndReadLaterKinds)->Arg(10000)->Arg(60000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
