// Traffic evaluation on 500 load positions (1,000 unit load cases): a road track (lane load and two
// concentrated loads) and a UIC 71 track, evaluated at 3,000 design sections from influence rows
// (the rows of 40 sections of a 100 m line are cycled, copied into the work rows per section as the
// store fetch would). The whole CFrame::CalcTrafSectForces path, with the unit-load results fetched
// from a traffic store, runs on 300 sections (a store of 3,000 sections would need about 0.5 GB).
// The train sweep grows as O(N) per section; the direct sweep (every location against every
// position) is timed on 30 sections for comparison.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/DesignSection.h"
#include "model/Element.h"
#include "analysis/Frame.h"
#include "model/MemResBase.h"
#include "analysis/TrafEval.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "analysis/TrafWork.h"
#include "analysis/TrainLoad.h"
#include "model/Loadcase.h"
#include "model/Structure.h"

namespace {

constexpr int kPositions = 500;
constexpr double kLength = 100.0;
constexpr int kTables = 40;

// Influence rows of a simply supported line of 100 m at section xs for unit loads at every position:
// shear, moment, and a torsion from the eccentric unit moment; rows 0..N, six values each.
std::vector<double> Rows(const CTrafPositions& pos, double xs) {
    const int N = pos.GetULcCount();
    std::vector<double> rows((static_cast<size_t>(N) + 1) * 6, 0.0);
    for (int p = 0; p < pos.GetPosCount(); ++p) {
        const int n = pos.Centric(p);
        const double x = pos.Station(n);
        double* f = &rows[static_cast<size_t>(n) * 6];
        double* g = &rows[static_cast<size_t>(n + 1) * 6];
        f[2] = x <= xs ? -x / kLength : (kLength - x) / kLength;
        f[3] = x <= xs ? x * (kLength - xs) / kLength : xs * (kLength - x) / kLength;
        g[4] = x <= xs ? -0.5 : 0.5;
        g[3] = 0.1 * f[3];
    }
    return rows;
}

struct Setup {
    CTrafPositions pos;
    std::vector<std::vector<double>> tables;
    Setup() {
        std::vector<double> st, w;
        const double width = kLength / kPositions;
        for (int p = 0; p < kPositions; ++p) {
            st.push_back((p + 0.5) * width);
            w.push_back(width);
        }
        pos.MakeDirect(st, w);
        for (int i = 0; i < kTables; ++i) tables.push_back(Rows(pos, kLength * (i + 0.5) / kTables));
    }
};

const Setup& TheSetup() {
    static const Setup setup;
    return setup;
}

void Evaluate(benchmark::State& state, const CTrafTrack& track, int sections) {
    const Setup& s = TheSetup();
    CTrafWork work(s.pos.GetULcCount(), 1);
    work.Reset();
    const size_t bytes = s.tables[0].size() * sizeof(double);
    for (auto _ : state) {
        for (int sec = 0; sec < sections; ++sec) {
            std::memcpy(work.Force(0), s.tables[static_cast<size_t>(sec % kTables)].data(), bytes);
            EvaluateTrafTrack(track, s.pos, 0, work, false);
            WriteTrafPosData(work, 0, track.GetQ(), track.GetTrafType());
            benchmark::DoNotOptimize(work.Sums(3)[3]);
            work.NextSection();
        }
    }
    state.counters["sections"] = sections;
}

void RoadLine3000(benchmark::State& state) {
    const CTrafTrack road(1, 1, 1, 1.5, -1.5, 9.0, 300, 200, 0, 1.2, 0);
    Evaluate(state, road, 3000);
}
BENCHMARK(RoadLine3000)->Unit(benchmark::kMillisecond);

void Uic71Track3000(benchmark::State& state) {
    const CTrafTrack uic(1, 1, 2, 0, 0.2, 80, 250, 0, 0, 1.6, 0);
    Evaluate(state, uic, 3000);
}
BENCHMARK(Uic71Track3000)->Unit(benchmark::kMillisecond);

// Every location against every position, as the sweep is defined.
void DirectSweep(const CTrafTrack& track, const CTrafPositions& pos, CTrafWork& work) {
    const int N = pos.GetULcCount();
    std::vector<int> codes(static_cast<size_t>(N) + 1);
    for (int c = 0; c < 6; ++c) {
        double bestMax = 0.01, bestMin = -0.01;
        for (int i = -1; i <= N + 100; i += 2) {
            int skip = 0;
            CalcTrainModel(track, pos, i, codes.data(), &skip);
            if (skip) continue;
            double smax, smin;
            TrainArrangementSums(track, pos, work, codes.data(), c, &smax, &smin);
            bestMax = std::max(bestMax, smax);
            bestMin = std::min(bestMin, smin);
        }
        benchmark::DoNotOptimize(bestMax);
        benchmark::DoNotOptimize(bestMin);
    }
}

void Uic71TrackDirect30(benchmark::State& state) {
    const Setup& s = TheSetup();
    const CTrafTrack uic(1, 1, 2, 0, 0.2, 80, 250, 0, 0, 1.6, 0);
    CTrafWork work(s.pos.GetULcCount(), 1);
    work.Reset();
    const size_t bytes = s.tables[0].size() * sizeof(double);
    for (auto _ : state) {
        for (int sec = 0; sec < 30; ++sec) {
            std::memcpy(work.Force(0), s.tables[static_cast<size_t>(sec % kTables)].data(), bytes);
            DirectSweep(uic, s.pos, work);
        }
    }
    state.counters["sections"] = 30;
}
BENCHMARK(Uic71TrackDirect30)->Unit(benchmark::kMillisecond);

// The whole evaluation: 30 elements of 10 design sections on a line of 500 positions, the unit-load
// section forces in the frame's traffic store.
void FramePath300(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    CStructure structure(2);
    const int elements = 30;
    const double elemLength = kLength / elements;
    auto line = std::make_unique<CTrafLine>(1, "Line");
    for (int e = 1; e <= elements; ++e) {
        auto el = std::make_unique<CElement>(e);
        el->SetLength(elemLength);
        structure.AddElement(std::move(el));
        auto rec = std::make_unique<CTrafLineElem>(e, 0);
        rec->SetTrafLineElemNo(e, e <= 20 ? 17 : 16);  // 20 x 17 + 10 x 16 = 500 positions
        rec->SetTrafLineElemLength(elemLength);
        rec->SetTrafLineElemAccum(elemLength * (e - 1));
        line->AddTrafLineElem(std::move(rec));
    }
    CTrafLine* trafLine = line.get();
    structure.AddTrafLine(std::move(line));
    trafLine->MakeTrafLineLoads(&structure, nullptr);
    CTrafPositions pos;
    pos.Make(trafLine, trafLine->GetLoadcaseList(), nullptr);
    CTrafLoad load(101, 1, "Load");
    if (type == 1) load.AddTrafTrack(std::make_unique<CTrafTrack>(1, 1, 1, 1.5, -1.5, 9.0, 300, 200, 0, 1.2, 0));
    else load.AddTrafTrack(std::make_unique<CTrafTrack>(1, 1, 2, 0, 0.2, 80, 250, 0, 0, 1.6, 0));
    for (auto _ : state) {
        state.PauseTiming();
        auto frame = std::make_unique<CFrame>(&structure, nullptr);
        for (int e = 1; e <= elements; ++e) {
            auto el = std::make_unique<CElement>(e);
            el->SetLength(elemLength);
            for (int s = 0; s < 10; ++s) el->AddDesignSection(std::make_unique<CDesignSection>(s / 9.0));
            frame->GetElementList()->push_back(std::move(el));
        }
        for (const auto& lc : *trafLine->GetLoadcaseList())
            frame->GetLoadcaseList()->push_back(std::make_unique<CLoadcase>(*lc));
        CMemResBase* temp = frame->MakeTrafResBase();
        for (int e = 1; e <= elements; ++e)
            for (int s = 0; s < 10; ++s) {
                const double xs = elemLength * (e - 1 + s / 9.0);
                const std::vector<double> rows = Rows(pos, xs);
                for (int n = 1; n <= pos.GetULcCount(); ++n) {
                    int ls = 0, lt = -1;
                    temp->SetForce(1, n, e, s / 9.0, ls, lt, &rows[static_cast<size_t>(n) * 6]);
                }
            }
        state.ResumeTiming();
        std::string errors;
        if (!frame->CalcTrafSectForces(&load, nullptr, &errors)) state.SkipWithError(errors.c_str());
        state.PauseTiming();
        frame.reset();
        structure.GetMemResBasePtr()->Clear();
        state.ResumeTiming();
    }
    state.counters["sections"] = elements * 10;
}
BENCHMARK(FramePath300)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
