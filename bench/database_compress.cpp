// Rebuilding the index of a base of 10^5 objects with 10 points and 2 attributes each, a third
// of them deleted (QuReIndex), compressing it (qucmpr), both expected n log n, and 10^4
// nearest-point searches of radius 100 m over it (qufpkv). Counters: ns per object or search and
// the peak resident set (kB; the process's peak: run one benchmark per process to read it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "database/Zintra.h"

namespace {

std::string BasePath() { return "/tmp/bench_database_compress_" + std::to_string(::getpid()); }

void RemoveBase(const std::string& path) {
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI", ".GDJ", ".BKH", ".BKD", ".BKN", ".BKI"})
        ::unlink((path + ext).c_str());
}

long PeakKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Objects along a line of 10 km, each a polyline of 10 points 5 m apart; every third deleted.
void Build(CvZintra& z, const std::string& path, int n) {
    RemoveBase(path);
    z.UseJournal(false);
    int u[6] = {20, 21, 22, 23, 24, 25};
    z.qudnpd(path.c_str(), &u[0], &u[1], &u[2], &u[3], &u[4], &u[5]);
    z.quifig();
    float size = 50.0f;
    int flag = 0;
    z.quirut(&size, &flag);
    // The origin (whole kilometres below the first point: 0, 0) keeps coordinates as given.
    double north0 = 0, east0 = 0;
    z.quboff(1010.0, 1000.0, &north0, &east0);
    for (int k = 1; k <= n; ++k) {
        char memid[24] = {'N', 'O', 'D', 'E'};
        for (int b = 0; b < 4; ++b) memid[4 + b] = static_cast<char>(k >> (24 - 8 * b));
        z.QuSaveObjectWMemID(1, 7001, memid, 12);
        const double north = 1000.0 + (k % 1000) * 10.0, east = 1000.0 + (k / 1000) * 100.0;
        for (int p = 0; p < 10; ++p) z.qulnpk(p == 0 ? 1 : 0, north + p * 5.0, east, 10.0);
        int32_t value[6] = {6, k, k + 1, k + 2, k + 3, k + 4};
        z.QlWriteLargeAttr(1, 300, 6, value);
        z.QlWriteLargeAttr(1, 301, 6, value);
        if (k % 3 == 0) z.QuDeleteObjectWOIndex();
        if (k % 1000 == 0) z.QuCommit();
    }
    z.QuReIndex(50.0f);
    z.QuCommit();
}

void ReIndex(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = BasePath();
    CvZintra z;
    Build(z, path, n);
    for (auto _ : state) {
        z.QuReIndex(50.0f);
        z.QuCommit();
    }
    long error = 0;
    if (z.quterr(&error)) state.SkipWithError("the base failed");
    z.quclos();
    RemoveBase(path);
    state.counters["ns/object"] =
        benchmark::Counter(double(n) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak kB"] = double(PeakKilobytes());
}

void Compress(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = BasePath();
    for (auto _ : state) {
        state.PauseTiming();
        CvZintra z;
        Build(z, path, n);
        z.quclos();
        state.ResumeTiming();
        if (const int error = z.qucmpr(path.c_str()))
            state.SkipWithError(("the compression failed: " + std::to_string(error)).c_str());
    }
    RemoveBase(path);
    state.counters["ns/object"] =
        benchmark::Counter(double(n) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak kB"] = double(PeakKilobytes());
}

void NearestPoints(benchmark::State& state) {
    const int n = 100000, searches = 10000;
    const std::string path = BasePath();
    CvZintra z;
    Build(z, path, n);
    int found = 0;
    for (auto _ : state) {
        for (int s = 0; s < searches; ++s) {
            const double north = 1000.0 + (s * 37 % 10000), east = 1000.0 + (s * 53 % 10000);
            found += z.qufpkv(1, north, east, 100.0) > 0 ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
    z.quclos();
    RemoveBase(path);
    state.counters["ns/search"] = benchmark::Counter(double(searches) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak kB"] = double(PeakKilobytes());
}

}  // namespace

BENCHMARK(ReIndex)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Compress)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(NearestPoints)->Unit(benchmark::kMillisecond)->Iterations(1);
