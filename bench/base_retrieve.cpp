// A solved project through its model base: nodes and elements (three design sections each) with
// the displacements, reactions and section forces of 10 load cases in the result store, written
// whole into a new base and retrieved at level 20 (everything), 14 (the model with every result)
// and 2 (the structure, lines, sets and design setups, no nodes); 10,000 and 100,000 nodes and
// elements. A base keeps the low 16 bits of a number, so the 100,000 are two structures of 50,000
// in one base. The registers are B-trees: expect about n log n. Counters: the bytes of the base.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"

namespace {

constexpr int kPerStructure = 50000;
constexpr int kLoadcases = 10;
constexpr double kPlaces[3] = {0.0, 0.5, 1.0};

std::string BaseStem(int n) {
    return "/tmp/bench_base_retrieve_" + std::to_string(::getpid()) + "_" + std::to_string(n);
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

// Structure `no`: n nodes on a line, n elements with three design sections, and the results of
// 10 load cases (code 1): every node's displacement, the two end nodes' reactions, every
// section's forces.
std::unique_ptr<CStructure> Solved(int no, int n) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(no);
    s->SetName("Benchmark");
    for (int i = 1; i <= n; ++i) {
        auto node = std::make_unique<CNode>(i, 2.5 * i, 0.1 * (i % 7), -0.5);
        if (i == 1 || i == n) node->SetFix(2, 1);
        s->GetNodeList()->AddTail(std::move(node));
    }
    for (int i = 1; i <= n; ++i) {
        auto e = std::make_unique<CElement>(i);
        e->SetNodeNo1(i);
        e->SetNodeNo2(i % n + 1);
        e->SetSectionNo(1);
        for (double x : kPlaces) e->AddDesignSection(std::make_unique<CDesignSection>(x));
        s->GetElementList()->AddTail(std::move(e));
    }
    CMemResBase& store = *s->GetMemResBasePtr();
    for (int lc = 1; lc <= kLoadcases; ++lc) {
        for (int i = 1; i <= n; ++i) {
            CDisplace d(lc, 1, i, 1e-4 * i, 0, -1e-3 * lc, 0, 1e-5, 0);
            store.NodeDisplaceInBase(0, BASE_WRITE, no, i, 1, lc, &d);
        }
        for (int node : {1, n}) {
            double r[6] = {0, 0, 10.0 * lc, 0, 0, 0};
            store.NodeReactionInBase(0, BASE_WRITE, no, node, 1, lc, r);
        }
        for (int i = 1; i <= n; ++i)
            for (double x : kPlaces) {
                int limit = 1, longTerm = 0;
                double f[6] = {x, 1.0 * lc, 0, 0, 100.0 * x * (1 - x), 0};
                store.SectionForceInBase(0, BASE_WRITE, no, i, x, 1, lc, limit, longTerm, f);
            }
    }
    return s;
}

// Written once per size and level; each iteration retrieves the structures at the level.
void BM_RetrieveByLevel(benchmark::State& state) {
    const int total = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    const int structures = (total + kPerStructure - 1) / kPerStructure;
    const std::string stem = BaseStem(total);
    {
        std::vector<std::unique_ptr<CStructure>> projects;
        for (int k = 1; k <= structures; ++k) projects.push_back(Solved(k, total / structures));
        CVexaBase base(2);
        base.SetBaseNo(1);
        if (!base.OpenNewBase(stem)) state.SkipWithError(base.LastError().c_str());
        for (auto& p : projects)
            if (!base.WriteAllStructureData(p.get())) state.SkipWithError(base.LastError().c_str());
        if (!base.CloseBase()) state.SkipWithError(base.LastError().c_str());
    }
    const double bytes = BaseBytes(stem);
    for (auto _ : state) {
        CVexaBase base(2);
        base.SetBaseNo(1);
        base.SetBaseName(stem + ".GDD");
        long long nodes = 0;
        for (int k = 1; k <= structures; ++k) {
            CStructure back(2);
            back.SetNo(k);
            back.SetDatabasePtr(&base);
            if (!back.RetrieveFromDbb(1, level)) state.SkipWithError(base.LastError().c_str());
            nodes += back.GetNodeList()->GetCount();
        }
        base.CloseBase();
        if (nodes != (level == 2 ? 0 : total)) state.SkipWithError("the level did not read its nodes");
    }
    RemoveBase(stem);
    state.counters["base_bytes"] = bytes;
}
BENCHMARK(BM_RetrieveByLevel)
    ->ArgsProduct({{10000, 100000}, {20, 14, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Writing the same projects, the results through the results row.
void BM_WriteSolved(benchmark::State& state) {
    const int total = static_cast<int>(state.range(0));
    const int structures = (total + kPerStructure - 1) / kPerStructure;
    std::vector<std::unique_ptr<CStructure>> projects;
    for (int k = 1; k <= structures; ++k) projects.push_back(Solved(k, total / structures));
    const std::string stem = BaseStem(total) + "_w";
    double bytes = 0;
    for (auto _ : state) {
        CVexaBase base(2);
        base.SetBaseNo(1);
        if (!base.OpenNewBase(stem)) state.SkipWithError(base.LastError().c_str());
        for (auto& p : projects)
            if (!base.WriteAllStructureData(p.get())) state.SkipWithError(base.LastError().c_str());
        if (!base.CloseBase()) state.SkipWithError(base.LastError().c_str());
        bytes = BaseBytes(stem);
    }
    RemoveBase(stem);
    state.counters["base_bytes"] = bytes;
}
BENCHMARK(BM_WriteSolved)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
