// Stored results copied out of a model base: the displacements and section forces of 1,000 and
// 10,000 nodes and elements (one design section each) under 10 load cases (code 1) and 10
// combinations (code 2), copied base to base and base to result store by the receivers' writers,
// then deleted from the receiving base by code (one re-index). The source base is written once,
// outside the timing. The registers are B-trees: expect about n log n. Counter: records copied.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/Node.h"
#include "model/ObjList.h"
#include "persistence/base/VexaBase.h"

namespace {

constexpr int kNumbers = 10;
constexpr int kCodes[2] = {1, 2};

std::string BaseStem(const char* what, int n) {
    return "/tmp/bench_base_result_copy_" + std::string(what) + "_" + std::to_string(n) + "_" +
           std::to_string(::getpid());
}

void RemoveBase(const std::string& stem) {
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) std::filesystem::remove(stem + ext);
}

// The source: n nodes and n elements with their results under both codes; closed.
struct Source {
    std::string stem;
    ObjList<CNode> nodes;
    ObjList<CElement> elements;
    explicit Source(int n) : stem(BaseStem("source", n)) {
        for (int i = 1; i <= n; ++i) {
            nodes.AddTail(std::make_unique<CNode>(i, 1.0 * i, 0.0, 0.0));
            auto e = std::make_unique<CElement>(i);
            e->AddDesignSection(std::make_unique<CDesignSection>(0.5));
            elements.AddTail(std::move(e));
        }
        CVexaBase base(2);
        base.SetBaseNo(1);
        base.OpenNewBase(stem);
        for (int code : kCodes)
            for (int no = 1; no <= kNumbers; ++no)
                for (int i = 1; i <= n; ++i) {
                    CDisplace d(no, code, i, 1e-3 * i, 0, -1e-3 * no, 0, 0, 0);
                    base.NodeDisplaceInBase(0, CVexaBase::kWrite, 1, i, code, no, &d);
                    int limit = code, longTerm = 0;
                    double f[6] = {1.0 * i, 0, 0, 0, 0, 1.0 * no};
                    base.SectionForceInBase(0, CVexaBase::kWrite, 1, i, 0.5, code, no, limit, longTerm, f);
                }
        base.CloseBase();
    }
    ~Source() { RemoveBase(stem); }
};

void Copy(benchmark::State& state, CResultReceiver& into, CVexaBase& from, Source& s) {
    if (!into.WriteAllSpesNodeDispl(0, 0, &from, 1, &s.nodes, 2, kCodes) ||
        !into.WriteAllSpesSectForces(0, 0, &from, 1, &s.elements, 2, kCodes))
        state.SkipWithError(into.CopyRefusal().c_str());
}

void BM_BaseToBase(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Source s(n);
    const std::string stem = BaseStem("target", n);
    for (auto _ : state) {
        CVexaBase from(2), into(2);
        from.SetBaseNo(1);
        from.SetBaseName(s.stem + ".GDD");
        into.SetBaseNo(2);
        if (!from.OpenVexaBase() || !into.OpenNewBase(stem)) state.SkipWithError("a base does not open");
        Copy(state, into, from, s);
        // Deleted by code: one re-index at the end.
        if (!into.DeleteAllSpesResults(0, 1, 2, kCodes)) state.SkipWithError(into.LastError().c_str());
        into.CloseBase();
        from.CloseBase();
    }
    RemoveBase(stem);
    state.counters["records"] = 4.0 * kNumbers * n;
}

void BM_BaseToStore(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Source s(n);
    for (auto _ : state) {
        CVexaBase from(2);
        from.SetBaseNo(1);
        from.SetBaseName(s.stem + ".GDD");
        if (!from.OpenVexaBase()) state.SkipWithError("the source does not open");
        CMemResBase store(nullptr);
        CStoreReceiver into(store);
        Copy(state, into, from, s);
        from.CloseBase();
    }
    state.counters["records"] = 4.0 * kNumbers * n;
}

BENCHMARK(BM_BaseToBase)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BaseToStore)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
