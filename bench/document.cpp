// The result file at bridge size: the displacements of N nodes and the section forces at three
// sections of N elements under L load cases, written to text and read back into a new store
// (arguments N, L; the full size is 100,000 and 100). "records" counts the stored records,
// "file_bytes" the size of the text, "peak_rss_mb" the process's peak resident memory so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/Structure.h"

namespace {

constexpr double kSections[3] = {0.0, 0.5, 1.0};

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Fill(CMemResBase& store, int count, int loadcases) {
    for (int lc = 1; lc <= loadcases; ++lc) {
        for (int node = 1; node <= count; ++node) {
            const CDisplace d(lc, 1, node, 1e-3 * node, 0.0, -1e-3 * lc, 0.0, 1e-4, 0.0);
            store.SetDisplace(1, lc, node, &d);
        }
        for (int element = 1; element <= count; ++element)
            for (double x : kSections) {
                const double f[6] = {1.0 * lc, 2.0, 3.0, 4.0 * element, 5.0, 6.0 * x};
                int limitState = 1, longTermNo = 0;
                store.SetForce(1, lc, element, x, limitState, longTermNo, f);
            }
    }
}

void BM_WriteResultFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0)), loadcases = static_cast<int>(state.range(1));
    CStructure s(0);
    Fill(*s.GetMemResBasePtr(), count, loadcases);
    std::string text;
    for (auto _ : state) {
        s.SaveResultsToFile(&text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["records"] = 4.0 * count * loadcases;
    state.counters["file_bytes"] = static_cast<double>(text.size());
    state.counters["peak_rss_mb"] = PeakRssMb();
}

void BM_ReadResultFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0)), loadcases = static_cast<int>(state.range(1));
    std::string text;
    {
        CStructure s(0);
        Fill(*s.GetMemResBasePtr(), count, loadcases);
        s.SaveResultsToFile(&text);
    }
    for (auto _ : state) {
        CMemResBase store(nullptr);
        std::string why;
        if (CStructure::ReadResultsFromFile(text, "bench.vrd", &store, &why) != 0) state.SkipWithError(why.c_str());
    }
    state.counters["records"] = 4.0 * count * loadcases;
    state.counters["file_bytes"] = static_cast<double>(text.size());
    state.counters["peak_rss_mb"] = PeakRssMb();
}

}  // namespace

BENCHMARK(BM_WriteResultFile)->Args({10000, 10})->Args({100000, 10})->Args({100000, 100})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadResultFile)->Args({10000, 10})->Args({100000, 10})->Args({100000, 100})->Unit(benchmark::kMillisecond)->Iterations(1);
