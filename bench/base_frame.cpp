// Nodes and elements, each element with three design sections, written through the table of kinds
// into a new base (built under temporary names and renamed whole), closed, and read back into a
// fresh project; 10,000 and 100,000 of each. A base keeps the low 16 bits of a number, so one
// structure holds at most 65,536 nodes: the 100,000 are two structures of 50,000 in one base.
// Then, on 10,000 nodes and elements, the displacements and section forces of 10 load cases
// written and read back one by one through their transfers on the open base.
// The registers are B-trees: expect about n log n. Counters: the bytes of the four base files.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/StructureBase.h"
#include "persistence/base/VexaBase.h"

namespace {

constexpr int kPerStructure = 50000;
constexpr int kLoadcases = 10;
constexpr double kPlaces[3] = {0.0, 0.5, 1.0};

std::string BaseStem() { return "/tmp/bench_base_frame_" + std::to_string(::getpid()); }

double BaseBytes(const std::string& stem) {
    double bytes = 0;
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"})
        bytes += static_cast<double>(std::filesystem::file_size(stem + ext));
    return bytes;
}

void RemoveBase(const std::string& stem) {
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) std::filesystem::remove(stem + ext);
}

// Structure `no` with n nodes on a line and n elements, each with three design sections.
std::unique_ptr<CStructure> Frame(int no, int n) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(no);
    s->SetName("Benchmark");
    for (int i = 1; i <= n; ++i) {
        auto node = std::make_unique<CNode>(i, 2.5 * i, 0.1 * (i % 7), -0.5);
        if (i == 1) node->SetFix(0, 1);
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
    return s;
}

void BM_WriteAndReadFrame(benchmark::State& state) {
    const int total = static_cast<int>(state.range(0));
    const int structures = (total + kPerStructure - 1) / kPerStructure;
    std::vector<std::unique_ptr<CStructure>> projects;
    for (int k = 1; k <= structures; ++k) projects.push_back(Frame(k, total / structures));
    const std::string stem = BaseStem();
    double bytes = 0;
    for (auto _ : state) {
        CVexaBase base(2);
        base.SetBaseNo(1);
        if (!base.OpenNewBase(stem)) state.SkipWithError(base.LastError().c_str());
        for (auto& p : projects)
            if (!base.WriteAllStructureData(p.get())) state.SkipWithError(base.LastError().c_str());
        if (!base.CloseBase()) state.SkipWithError(base.LastError().c_str());
        bytes = BaseBytes(stem);
        base.SetBaseName(stem + ".GDD");
        long long read = 0;
        for (int k = 1; k <= structures; ++k) {
            CStructure back(2);
            back.SetNo(k);
            back.SetDatabasePtr(&base);
            if (!back.RetrieveFromDbb(1, 20)) state.SkipWithError(base.LastError().c_str());
            base.CloseBase();
            read += back.GetNodeList()->GetCount() + back.GetElementList()->GetCount();
        }
        if (read != 2LL * total) state.SkipWithError("not every node and element came back");
    }
    RemoveBase(stem);
    state.counters["base_bytes"] = bytes;
}
BENCHMARK(BM_WriteAndReadFrame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The displacements and section forces of 10 load cases on 10,000 nodes and elements, one by one.
void BM_ResultsOneByOne(benchmark::State& state) {
    const int n = 10000;
    auto project = Frame(1, n);
    const std::string stem = BaseStem() + "_results";
    double bytes = 0;
    for (auto _ : state) {
        CVexaBase base(2);
        base.SetBaseNo(1);
        if (!WriteProjectToNewBase(base, *project, stem)) state.SkipWithError(base.LastError().c_str());
        base.SetBaseName(stem + ".GDD");
        if (!base.OpenVexaBase()) state.SkipWithError(base.LastError().c_str());
        for (int lc = 1; lc <= kLoadcases; ++lc) {
            for (int i = 1; i <= n; ++i) {
                CDisplace d(lc, 1, i, 1e-3 * i, 0, -2e-3 * lc, 0, 1e-5, 0);
                base.NodeDisplaceInBase(0, CVexaBase::kWrite, 1, i, 1, lc, &d);
            }
            for (int i = 1; i <= n; ++i)
                for (double x : kPlaces) {
                    int limit = 1, longTerm = 0;
                    double f[6] = {10.0 * lc, -i * 0.5, 0, x * 100, 0, 0};
                    base.SectionForceInBase(0, CVexaBase::kWrite, 1, i, x, 1, lc, limit, longTerm, f);
                }
        }
        double sum = 0;
        for (int lc = 1; lc <= kLoadcases; ++lc) {
            for (int i = 1; i <= n; ++i) {
                CDisplace d;
                if (!base.NodeDisplaceInBase(0, CVexaBase::kGet, 1, i, 1, lc, &d)) state.SkipWithError("displacement");
                sum += d.GetUx();
            }
            for (int i = 1; i <= n; ++i)
                for (double x : kPlaces) {
                    int limit = 0, longTerm = 0;
                    double f[6] = {};
                    if (!base.SectionForceInBase(0, CVexaBase::kGet, 1, i, x, 1, lc, limit, longTerm, f))
                        state.SkipWithError("section force");
                    sum += f[1];
                }
        }
        base.CloseBase();
        bytes = BaseBytes(stem);
        benchmark::DoNotOptimize(sum);
    }
    RemoveBase(stem);
    state.counters["base_bytes"] = bytes;
    state.counters["records"] = static_cast<double>(kLoadcases) * n * 4;
}
BENCHMARK(BM_ResultsOneByOne)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
