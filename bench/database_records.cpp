// Records of the structural model in a base: 10^5 node records and 10^4 reinforcement-group
// records (40 items each) written, read by key in random order and stepped through, committing
// every 1,000; and 10^4 section forces stepped under the mask (1, 0, 1, 0, ...), which holds the
// structure and the station and lets the element go free, so that a step passes over the objects
// between two matches. Each keyed operation should cost O(log n). Counters: ns per record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "database/StructureObjects.h"

namespace {

constexpr int kItems = 40;

std::string BasePath(const std::string& what) {
    return "/tmp/bench_database_records_" + what + std::to_string(::getpid());
}

void RemoveBase(const std::string& path) {
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI", ".GDJ"}) ::unlink((path + ext).c_str());
}

std::unique_ptr<CqStructure> NewBase(const std::string& path) {
    RemoveBase(path);
    auto s = std::make_unique<CqStructure>();
    int u[6] = {20, 21, 22, 23, 24, 25};
    s->qudnpd(path.c_str(), &u[0], &u[1], &u[2], &u[3], &u[4], &u[5]);
    s->quifig();
    return s;
}

// Closes and removes the base; the number of failures it had (0 or 1).
int Close(std::unique_ptr<CqStructure>& s, const std::string& path) {
    s->quclos();
    long error = 0;
    const int failed = s->quterr(&error);
    s.reset();
    RemoveBase(path);
    return failed;
}

// What one record kind needs: write record k, read record k by its key, step from the first.
struct Kind {
    const char* name;
    void (*write)(CqStructure&, int k);
    bool (*read)(CqStructure&, int k);
    int (*step)(CqStructure&);  // the records reached
};

long code1 = 1, code2 = 7001;

// Node numbers keep their low 16 bits in a MemID: 50,000 nodes to a structure.
void NodeKeys(NodeStruct& node, int k) { node.structure = 1 + k / 50000, node.key2 = k % 50000; }
void WriteNode(CqStructure& s, int k) {
    NodeStruct node{};
    NodeKeys(node, k);
    s.QuObjNode(5, nullptr, &code1, &code2, &node);
}
bool ReadNode(CqStructure& s, int k) {
    NodeStruct node{};
    NodeKeys(node, k);
    return s.QuObjNode(0, nullptr, &code1, &code2, &node) == 1 && node.key2 == k % 50000;
}
int StepNodes(CqStructure& s) {
    int mask[10] = {}, count = 0;
    NodeStruct node{};
    for (int op = 1; s.QuObjNode(op, mask, &code1, &code2, &node) == 1; op = 2) ++count;
    return count;
}

// Groups of key section k / 100 (stations 0, 1, ...), group number k % 100.
void GroupKeys(ReinfGroupStruct& g, int k) { g.structure = 1, g.key2 = 1, g.key3 = k / 100, g.key4 = k % 100; }
void WriteGroup(CqStructure& s, int k) {
    ReinfGroupStruct g{};
    GroupKeys(g, k);
    std::vector<int32_t> items(kItems, k);
    g.n = kItems, g.nItems = items.data();
    s.QuObjReinfGroup(5, nullptr, &code1, &code2, &g);
}
bool ReadGroup(CqStructure& s, int k) {
    ReinfGroupStruct g{};
    GroupKeys(g, k);
    if (s.QuObjReinfGroup(0, nullptr, &code1, &code2, &g) != 4 || g.n != kItems) return false;
    std::vector<int32_t> items(kItems);
    g.nItems = items.data();
    return s.QuAttrReinfGroup(0, &g) == 1 && items[0] == k;
}
int StepGroups(CqStructure& s) {
    int mask[10] = {1, 1}, count = 0;
    ReinfGroupStruct g{};
    g.structure = 1, g.key2 = 1;
    std::vector<int32_t> items(kItems);
    for (int op = 1; s.QuObjReinfGroup(op, mask, &code1, &code2, &g) == 4; op = 2) {
        g.nItems = items.data();
        if (s.QuAttrReinfGroup(0, &g) == 1) ++count;
    }
    return count;
}

const Kind kKinds[] = {
    {"node", WriteNode, ReadNode, StepNodes},
    {"reinforcement group", WriteGroup, ReadGroup, StepGroups},
};

void Fill(CqStructure& s, const Kind& kind, int n) {
    for (int k = 1; k <= n; ++k) {
        kind.write(s, k);
        if (k % 1000 == 0) s.QuCommit();
    }
    s.QuCommit();
}

// range(0): the kind, range(1): the records, range(2): 0 write, 1 read by key, 2 step.
void Records(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    const int n = static_cast<int>(state.range(1));
    const int phase = static_cast<int>(state.range(2));
    state.SetLabel(kind.name);
    const std::string path = BasePath("records");
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    int lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = NewBase(path);
        if (phase != 0) Fill(*s, kind, n);
        state.ResumeTiming();
        int done = 0;
        if (phase == 0) {
            Fill(*s, kind, n);
            done = n;
        } else if (phase == 1) {
            for (int k : order) done += kind.read(*s, k) ? 1 : 0;
        } else {
            done = kind.step(*s);
        }
        state.PauseTiming();
        lost += n - done + Close(s, path);
        state.ResumeTiming();
    }
    if (lost) state.SkipWithError("records lost or the base failed");
    state.counters["ns/record"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Records)
    ->ArgNames({"kind", "n", "phase"})
    ->Args({0, 100000, 0})
    ->Args({0, 100000, 1})
    ->Args({0, 100000, 2})
    ->Args({1, 10000, 0})
    ->Args({1, 10000, 1})
    ->Args({1, 10000, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Section forces of 100 elements at 10 positions (0, 0.125, ...) for 10 load cases: the mask (1, 0,
// 1, 0, ...) holds the structure and the position, so the step reaches 1,000 of the 10^4 objects
// and passes the other positions' 90 of each element between two matches.
void SectionForcesUnderMask(benchmark::State& state) {
    const std::string path = BasePath("forces");
    const double station = 0.625;
    int missed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = NewBase(path);
        int k = 0;
        for (int element = 1; element <= 100; ++element)
            for (int at = 0; at < 10; ++at)
                for (int lc = 1; lc <= 10; ++lc) {
                    SectForceStruct f{};
                    f.structure = 1, f.key2 = element, f.key3 = 0.125 * at, f.key4 = 1, f.key5 = lc;
                    s->QuObjSectForce(5, nullptr, &code1, &code2, &f);
                    if (++k % 1000 == 0) s->QuCommit();
                }
        state.ResumeTiming();
        int mask[10] = {1, 0, 1}, count = 0;
        SectForceStruct f{};
        f.structure = 1, f.key3 = station;
        for (int op = 1; s->QuObjSectForce(op, mask, &code1, &code2, &f) == 1; op = 2) ++count;
        state.PauseTiming();
        missed += 1000 - count + Close(s, path);
        state.ResumeTiming();
    }
    if (missed) state.SkipWithError("the step missed matches or the base failed");
    state.counters["ns/match"] =
        benchmark::Counter(1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SectionForcesUnderMask)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
