// Load cases of 100 input rows each and load combinations of 20 factors each, written through the
// table of kinds into a new base and read back into a fresh project: 250, 500 and 1,000 of each, so
// that the growth shows (every record is one B-tree entry: expect about n log n, close to linear).
// Counters: the bytes of the four base files.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/StructureBase.h"
#include "persistence/base/VexaBase.h"

namespace {

constexpr int kInputRows = 100;
constexpr int kFactors = 20;

std::string BaseStem(const char* what) {
    return std::string("/tmp/bench_base_loads_") + what + "_" + std::to_string(::getpid());
}

double BaseBytes(const std::string& stem) {
    double bytes = 0;
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"})
        bytes += static_cast<double>(std::filesystem::file_size(stem + ext));
    return bytes;
}

void RemoveBase(const std::string& stem) {
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) std::filesystem::remove(stem + ext);
}

std::unique_ptr<CStructure> Loadcases(int n) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    for (int lc = 1; lc <= n; ++lc) {
        auto c = std::make_unique<CLoadcase>(lc, "Load case", 1);
        for (int r = 1; r <= kInputRows; ++r)
            c->GetLoadInpList()->push_back(std::make_unique<CLoadInp>(r, r + 10, 1, 3, 3, -0.5 * r, 0, 0, 0));
        s->AddLoadcase(std::move(c));
    }
    return s;
}

std::unique_ptr<CStructure> Loadcombs(int n) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    for (int no = 1; no <= n; ++no) {
        auto c = std::make_unique<CLoadcomb>(no, "Combination", 1 + no % 3);
        for (int f = 1; f <= kFactors; ++f) c->AddLoadfact(std::make_unique<CLoadfact>(f, 1, 1.0 + 0.05 * f));
        s->AddLoadcomb(std::move(c));
    }
    return s;
}

// Writes the project into a new base, then reads it back; `count` gives what came back.
template <class Count>
void WriteAndRead(benchmark::State& state, CStructure& project, const std::string& stem, long long expected,
                  Count count) {
    double bytes = 0;
    for (auto _ : state) {
        CVexaBase base(2);
        base.SetBaseNo(1);
        if (!WriteProjectToNewBase(base, project, stem)) state.SkipWithError(base.LastError().c_str());
        bytes = BaseBytes(stem);
        base.SetBaseName(stem + ".GDD");
        CStructure back(2);
        back.SetNo(1);
        back.SetDatabasePtr(&base);
        if (!back.RetrieveFromDbb(1, 20)) state.SkipWithError(base.LastError().c_str());
        base.CloseBase();
        if (count(back) != expected) state.SkipWithError("not every record came back");
    }
    RemoveBase(stem);
    state.counters["base_bytes"] = bytes;
}

void BM_LoadcasesOfInputRows(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto project = Loadcases(n);
    WriteAndRead(state, *project, BaseStem("cases"), 1LL * n * kInputRows, [](CStructure& s) {
        long long rows = 0;
        for (CLoadcase* lc : *s.GetLoadcaseList()) rows += static_cast<long long>(lc->GetLoadInpList()->size());
        return rows;
    });
}
BENCHMARK(BM_LoadcasesOfInputRows)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadcombsOfFactors(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto project = Loadcombs(n);
    WriteAndRead(state, *project, BaseStem("combs"), 1LL * n * kFactors, [](CStructure& s) {
        long long factors = 0;
        for (CLoadcomb* c : *s.GetLoadcombList()) factors += static_cast<long long>(c->GetLoadfactList()->size());
        return factors;
    });
}
BENCHMARK(BM_LoadcombsOfFactors)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
