// The standard steel-profile library every new model loads: the time of a new model with the 980
// profiles and their aliases, the time of the reload alone by family (rows and aliases; family 0
// loads none, the model's own cost without the library), and the table's row texts. The reload
// should grow linearly with the rows loaded.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/Structure.h"
#include "profiles/SteelProfiles.h"

namespace {

// A new project: everything a model holds, the library included.
void NewModel(benchmark::State& state) {
    for (auto _ : state) {
        CStructure s(2);
        benchmark::DoNotOptimize(s.GetProfileLib().size());
    }
}

// The library rebuilt on an existing model: family 0 (no rows), 101 (18), 140 (277), -1 (980).
void ReloadLibrary(benchmark::State& state) {
    CStructure s(2);
    const int family = static_cast<int>(state.range(0));
    size_t rows = 0;
    for (auto _ : state) {
        s.LoadProfileLibData(family);
        rows = s.GetProfileLib().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(rows));
}

// The row texts of all nine families, as the loader asks for them.
void TableRows(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> rows;
        CSteelProfiles().InitializeProfileList(rows, CSteelProfiles::kAllFamilies);
        benchmark::DoNotOptimize(rows.data());
    }
}

}  // namespace

BENCHMARK(NewModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReloadLibrary)->Arg(0)->Arg(101)->Arg(140)->Arg(-1)->Unit(benchmark::kMicrosecond);
BENCHMARK(TableRows)->Unit(benchmark::kMicrosecond);
