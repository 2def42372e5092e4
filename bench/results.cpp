// The result store at bridge size: the displacements of 1,200 nodes and the section forces at three
// sections of 2,400 elements, for 10, 100 and 1,000 load cases, written and read back.
//
// Every key level below the load case is found by bisection, so the time per record may grow with
// the number of load cases no faster than log n: compare the per-record times across the three sizes
// (counter "time_per_record"). "bytes_per_record" is the heap the store holds per stored record,
// malloc overhead included, measured from the allocator's own count.
//
// Section design results: one per design force, each with 10 reinforcement-group records, for
// 1,000, 10,000 and 100,000 results, written (the store keeps a deep copy) and read back by key
// (the caller gets a deep copy: every record is copied once per read).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <memory>

#include "design/SectionRes.h"
#include "model/Displace.h"
#include "model/Id.h"
#include "model/MemResBase.h"

namespace {

constexpr int kNodes = 1200;
constexpr int kElements = 2400;
constexpr double kSections[3] = {0.0, 0.5, 1.0};

size_t HeapInUse() { return mallinfo2().uordblks; }

void WriteDisplacements(CMemResBase& store, int loadcases) {
    for (int lc = 1; lc <= loadcases; ++lc)
        for (int node = 1; node <= kNodes; ++node) {
            const CDisplace d(lc, 1, node, 1e-3 * node, 0.0, -1e-3 * lc, 0.0, 1e-4, 0.0);
            store.SetDisplace(1, lc, node, &d);
        }
}

void WriteForces(CMemResBase& store, int loadcases) {
    for (int lc = 1; lc <= loadcases; ++lc)
        for (int element = 1; element <= kElements; ++element)
            for (double x : kSections) {
                const double f[6] = {1.0 * lc, 2.0, 3.0, 4.0 * element, 5.0, 6.0 * x};
                int limitState = 1, longTermNo = 0;
                store.SetForce(1, lc, element, x, limitState, longTermNo, f);
            }
}

// Writes into a fresh store per iteration; the store's teardown is not timed.
template <class Write>
void TimeWrites(benchmark::State& state, Write write, long perLoadcase) {
    const int loadcases = static_cast<int>(state.range(0));
    const long records = perLoadcase * loadcases;
    double bytesPerRecord = 0.0;
    // One untimed fill first: the first fill of a process also pays the kernel's first touch of every
    // fresh heap page, which would make the largest size (one timed fill) look slower per record than
    // the store is. The figures compare the store on a warm heap.
    {
        CMemResBase warm(nullptr);
        write(warm, loadcases);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<CMemResBase>(nullptr);
        const size_t before = HeapInUse();
        state.ResumeTiming();
        write(*store, loadcases);
        state.PauseTiming();
        bytesPerRecord = static_cast<double>(HeapInUse() - before) / static_cast<double>(records);
        store.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.SetComplexityN(records);
    state.counters["bytes_per_record"] = bytesPerRecord;
    state.counters["time_per_record"] =
        benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

void WriteNodeDisplacements(benchmark::State& state) { TimeWrites(state, WriteDisplacements, kNodes); }
void WriteSectionForces(benchmark::State& state) { TimeWrites(state, WriteForces, 3L * kElements); }

void ReadNodeDisplacements(benchmark::State& state) {
    const int loadcases = static_cast<int>(state.range(0));
    CMemResBase store(nullptr);
    WriteDisplacements(store, loadcases);
    for (auto _ : state) {
        double sum = 0.0;
        CDisplace d;
        for (int lc = 1; lc <= loadcases; ++lc)
            for (int node = 1; node <= kNodes; ++node)
                if (store.GetDisplace(1, lc, node, &d)) sum += d.GetUz();
        benchmark::DoNotOptimize(sum);
    }
    const long records = static_cast<long>(kNodes) * loadcases;
    state.SetItemsProcessed(state.iterations() * records);
    state.SetComplexityN(records);
    state.counters["time_per_record"] =
        benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

void ReadSectionForces(benchmark::State& state) {
    const int loadcases = static_cast<int>(state.range(0));
    CMemResBase store(nullptr);
    WriteForces(store, loadcases);
    for (auto _ : state) {
        double sum = 0.0;
        double f[6];
        int limitState = 0, longTermNo = 0;
        for (int lc = 1; lc <= loadcases; ++lc)
            for (int element = 1; element <= kElements; ++element)
                for (double x : kSections)
                    if (store.GetForce(1, lc, element, x, limitState, longTermNo, f)) sum += f[3];
        benchmark::DoNotOptimize(sum);
    }
    const long records = 3L * kElements * loadcases;
    state.SetItemsProcessed(state.iterations() * records);
    state.SetComplexityN(records);
    state.counters["time_per_record"] =
        benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

// The keys of design force i: ten combinations, three sections per element.
struct DesignPlace {
    int lc, element;
    double xOverL;
};
DesignPlace PlaceOf(int i) {
    const int rest = i / 10;
    return {i % 10 + 1, rest / 3 + 1, kSections[rest % 3]};
}

CSectionRes DesignResult(int i) {
    const DesignPlace p = PlaceOf(i);
    CSectionRes r;
    r.SetElementNo(p.element);
    r.SetXoverL(p.xOverL);
    r.SetCode(2);
    r.SetLcNo(p.lc);
    r.SetKappa(1e-3 * i);
    for (int g = 1; g <= 10; ++g) {
        r.GetReinfGroupResList()->push_back(std::make_unique<CReinfGroupRes>(g));
        r.GetReinfGroupResList()->back()->SetWk(0.01 * g);
    }
    return r;
}

void WriteSectionRes(CMemResBase& store, int results) {
    for (int i = 0; i < results; ++i) {
        CSectionRes r = DesignResult(i);
        const DesignPlace p = PlaceOf(i);
        store.SectResInBase(0, BASE_WRITE, 1, p.element, p.xOverL, 2, p.lc, &r);
    }
}

// The argument is the number of results, so one "load case" stands for one result here.
void WriteSectionResults(benchmark::State& state) { TimeWrites(state, WriteSectionRes, 1); }

void ReadSectionResults(benchmark::State& state) {
    const int results = static_cast<int>(state.range(0));
    CMemResBase store(nullptr);
    WriteSectionRes(store, results);
    for (auto _ : state) {
        double sum = 0.0;
        CSectionRes r;
        for (int i = 0; i < results; ++i) {
            const DesignPlace p = PlaceOf(i);
            if (store.SectResInBase(0, BASE_GET, 1, p.element, p.xOverL, 2, p.lc, &r))
                sum += (*r.GetReinfGroupResList())[9]->GetWk();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * results);
    state.SetComplexityN(results);
    state.counters["time_per_record"] =
        benchmark::Counter(static_cast<double>(results), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

}  // namespace

// The cost per record may grow no faster than log n with n stored records.
#define VX_RESULT_BENCHMARK(fn) \
    BENCHMARK(fn)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
VX_RESULT_BENCHMARK(WriteNodeDisplacements);
VX_RESULT_BENCHMARK(ReadNodeDisplacements);
VX_RESULT_BENCHMARK(WriteSectionForces);
VX_RESULT_BENCHMARK(ReadSectionForces);
// One section result per design force, 10 group records each.
#define VX_SECTION_RES_BENCHMARK(fn) \
    BENCHMARK(fn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
VX_SECTION_RES_BENCHMARK(WriteSectionResults);
VX_SECTION_RES_BENCHMARK(ReadSectionResults);
