// Filling a base: 10^4 and 10^5 objects of 5 points and one 20-word attribute each, committing
// every 1,000, with the journal and without it; and opening a base whose journal holds 1,000
// blocks (the rollback). Time should grow linearly with the objects. Counters: ns per object and
// the journal's share of the bytes written.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

#include "database/BaseJournal.h"
#include "database/Zintra.h"

namespace {

std::string BasePath(const char* what) {
    return "/tmp/bench_database_base_" + std::string(what) + std::to_string(::getpid());
}

void RemoveBase(const std::string& path) {
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI", ".GDJ"}) ::unlink((path + ext).c_str());
}

void Define(CvZintra& z, const std::string& path) {
    int u[6] = {20, 21, 22, 23, 24, 25};
    z.qudnpd(path.c_str(), &u[0], &u[1], &u[2], &u[3], &u[4], &u[5]);
}

void AddObject(CvZintra& z, int k) {
    char id[25];
    std::snprintf(id, sizeof id, "OBJ%08d", k);
    z.qulnob(1, k, id, 209);
    for (int p = 0; p < 5; ++p) z.qulnpk(p == 0 ? 1 : 0, 1000.0 + k % 1000, 1000.0 + p, 0);
    int32_t* buffer = z.AttributeBuffer();
    for (int i = 0; i < 20; ++i) buffer[i] = k + i;
    z.qlwdyn(1, 31);  // 20 words
}

void Fill(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool journal = state.range(1) != 0;
    const std::string path = BasePath("fill");
    double share = 0;
    for (auto _ : state) {
        RemoveBase(path);
        CvZintra z;
        z.UseJournal(journal);
        Define(z, path);
        z.quifig();
        for (int k = 1; k <= n; ++k) {
            AddObject(z, k);
            if (k % 1000 == 0) z.QuCommit();
        }
        if (const CvBaseJournal* j = z.Journal())
            share = double(j->JournalBytesWritten()) / double(j->JournalBytesWritten() + j->BaseBytesWritten());
        z.quclos();
        long error = 0;
        if (z.quterr(&error)) state.SkipWithError("the base failed");
    }
    RemoveBase(path);
    state.counters["ns_per_object"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["journal_share"] = share;
}
BENCHMARK(Fill)
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);

// A committed base of 10^5 objects; then the first point of one object in every 8 KiB block of
// the data file is rewritten and the handle let go uncommitted: the journal holds about 1,000
// blocks of .GDD besides those of the other files. The time is the opening that rolls it back.
void HotJournal(benchmark::State& state) {
    const std::string path = BasePath("hot");
    RemoveBase(path);
    {
        CvZintra z;
        Define(z, path);
        z.quifig();
        for (int k = 1; k <= 100000; ++k) {
            AddObject(z, k);
            if (k % 1000 == 0) z.QuCommit();
        }
        z.quclos();
    }
    const int perBlock = 2048 / 47 + 1;  // an object takes 47 words of .GDD
    int64_t journalBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto z = std::make_unique<CvZintra>();
            Define(*z, path);
            z->quopdh();
            for (int b = 0; b < 1000; ++b) {
                z->qugthp(1 + b * perBlock);
                double north, east, height;
                int end;
                z->qufipk(&north, &east, &height, &end);
                z->quwrpk(north + 1, east, height);
            }
            z->qlslrn();  // the blocks reach the file, their old bytes the journal
            journalBytes = z->Journal() ? z->Journal()->JournalBytesWritten() : 0;
        }  // let go uncommitted
        CvZintra z;
        Define(z, path);
        state.ResumeTiming();
        z.quopdh();
        state.PauseTiming();
        z.quclos();
        state.ResumeTiming();
    }
    RemoveBase(path);
    state.counters["journal_MiB"] = double(journalBytes) / (1 << 20);
}
BENCHMARK(HotJournal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
