// Inserting and looking up keys in register 1 of a base's seven-register name index (two-int keys,
// order 8): 10^4, 10^5 and 10^6 distinct keys, random and sequential, with the cache of 20 blocks
// of 8 KiB and with 100 blocks. Each operation should cost O(log n): the depth stays between
// about log9 n and log5 n. Counters: ns per insert and per look-up, the file size and the depth.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "database/FileIo.h"
#include "database/RegisterFile.h"

namespace {

void Registers(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool random = state.range(1) != 0;
    const int blocks = static_cast<int>(state.range(2));
    std::vector<int32_t> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    if (random) std::shuffle(order.begin(), order.end(), std::mt19937(7));
    const std::string path = "/tmp/bench_database_registers_" + std::to_string(::getpid()) + ".GDN";
    const int keys[7] = {2, 2, 7, 2, 2, 2, 5}, data[7] = {0, 0, 0, 2, 0, 2, 0};
    const int types[7] = {kKeyInt, kKeyInt, kKeyChar, kKeyInt, kKeyInt, kKeyInt, kKeyInt};
    CvRegisterDef defs[7];
    for (int i = 0; i < 7; ++i) defs[i] = {types[i], keys[i], 0, data[i], 8};
    double insertNs = 0, lookupNs = 0;
    int64_t size = 0;
    int depth = 0;
    for (auto _ : state) {
        CvRegisterFile file(CvFileIo::Posix());
        file.SetBlocks(blocks, 8192);
        file.Open(path, kPlainFile, kAccessWrite, kExistNew, kShareDenyWrite);
        file.DefineRegisters(7, defs);
        auto t0 = std::chrono::steady_clock::now();
        for (int32_t k : order) {
            int32_t key[2] = {k, k % 7};
            file.WriteRecord(1, key, nullptr);
        }
        auto t1 = std::chrono::steady_clock::now();
        int32_t out[2];
        int length = 0;
        for (int32_t k : order) {
            int32_t key[2] = {k, k % 7};
            if (file.ReadExact(1, key, out, nullptr, &length) != 0) state.SkipWithError("a key was lost");
        }
        auto t2 = std::chrono::steady_clock::now();
        insertNs = std::chrono::duration<double, std::nano>(t1 - t0).count() / n;
        lookupNs = std::chrono::duration<double, std::nano>(t2 - t1).count() / n;
        // The depth: from the root down the first children to a leaf (child 0 is word 2).
        int32_t node = 0;
        file.ReadWords(&node, 512, 1);
        depth = 0;
        while (node != 0 && depth < 64) {
            ++depth;
            file.ReadWords(&node, node + 2, 1);
        }
        file.Close();
        struct stat st {};
        ::stat(path.c_str(), &st);
        size = st.st_size;
    }
    ::unlink(path.c_str());
    state.counters["ns_insert"] = insertNs;
    state.counters["ns_lookup"] = lookupNs;
    state.counters["file_bytes"] = static_cast<double>(size);
    state.counters["depth"] = depth;
}

BENCHMARK(Registers)
    ->ArgNames({"keys", "random", "blocks"})
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}, {20, 100}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
