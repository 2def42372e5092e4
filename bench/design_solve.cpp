// The design calculation of a design setup as DCSOLVE runs it from command text: S cross-sections
// (key sections of reference line 0 at stations 1 to S, a rectangle 300 x 500 mm under NS-EN
// 1992-1-1 with its default sets, one element each) of F SECTFORCE forces each (limit states 1, 2
// and 3 in turn, bending from 20 to 180 kNm with some axial force and a little biaxial bending).
// The bottom group steps through a table of six types (3 bars of 10, 12, 16, 20, 25 and 32 mm),
// starting from the first on every run; the top group is locked.
//
// Three parts of one run, each a benchmark of the same generated file (arguments S, F):
//   BM_DesignSolveParse   the command file without DCSOLVE read into a new project;
//   BM_DesignSolveRecalc  "DCSOLVE, -1": the model brought up to date, nothing designed;
//   BM_DesignSolve        "DCSOLVE, 3": the model brought up to date, every section designed, the
//                         types written back and the results stored.
// The design's cost is expected to grow with sections x forces x stepping cycles: the counter
// per_force gives the time per force, evaluations_per_force how often the design summed a strain
// plane's internal forces per force, types_changed the sections whose type the run changed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "design/ReinfGroup.h"
#include "geometry/KeySection.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

// The project's text without the run itself.
std::string ModelText(int sections, int forces) {
    std::string t = "REINFTYP, 10, 1, 3, 1, 10\r\nREINFTYP, 12, 1, 3, 1, 12\r\nREINFTYP, 16, 1, 3, 1, 16\r\n"
                    "REINFTYP, 20, 1, 3, 1, 20\r\nREINFTYP, 25, 1, 3, 1, 25\r\nREINFTYP, 32, 1, 3, 1, 32\r\n"
                    "REINFTYP, 112, 1, 2, 1, 12\r\n";
    for (int s = 1; s <= sections; ++s) {
        t += vx::Format("XSECT, 0, %d, 11, CONCR, 1, 1, 1, \"S%d\"\r\nDIM, 0, %d, 300, 500\r\n", s, s, s);
        t += vx::Format("RE, 0, %d, 1, 2, 2, 42, 42, 42, 42, 250\r\n"
                        "REAS, 0, %d, 1, 1, 1, , 10, 0, 10, 12, 16, 20, 25, 32\r\n",
                        s, s);
        t += vx::Format("RE, 0, %d, 2, 1, 2, 42, 42, 42, 42, 250\r\nREAS, 0, %d, 2, 1, 1, , 112, 1\r\n", s, s);
    }
    // One element per section, section s on element s between nodes s and s + 1.
    t += vx::Format("NODE, 1, %d, 1, 0, 0, 0, 1\r\n", sections + 1);
    t += vx::Format("ELEM, 1, %d, 1, 1, 2, 1\r\nELSPINS, 1, %d, 1, 1, 1\r\n", sections, sections);
    static const char* const kLimitState[] = {"ULS", "PLS", "SLS"};
    for (int s = 1; s <= sections; ++s)
        for (int c = 1; c <= forces; ++c) {
            const int ls = (c - 1) % 3;
            const double mx = ls == 0 ? 20.0 + 160.0 * c / forces : 20.0 + 80.0 * c / forces;
            t += vx::Format("SECTFORCE, %d, %s, %d, , %.1f, %.3f, %.1f, 0, 0, 0\r\n", c, kLimitState[ls], s,
                            -100.0 * (c % 5), mx, 2.0 * (c % 7));
        }
    // Setup 3 by station: every section of line 0, every force; no slenderness, shear, torsion or
    // crack stepping; the types free and started from the first of the table.
    t += vx::Format("DCSETUP, 3, BYRFL, 1, , , \"Bench\"\r\nDCSECT, 3, 0, , 1, %d\r\nDCCOMB, 3, ALL, 1, %d\r\n",
                    sections, forces);
    t += "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1\r\n";
    return t;
}

std::unique_ptr<CStructure> NewProject() {
    auto s = std::make_unique<CStructure>(2);
    s->SetConcrCode(105);
    s->SetSteelCode(202);
    s->CreateDefaultContents(2, 0);
    return s;
}

// Runs `text`; the smallest line result. A refused line would time a different job: stop.
bool Run(CStructure& s, const std::string& text, benchmark::State& state) {
    std::string messages;
    const int r = s.CommandConvert(&text, &messages, 0);
    if (r < 0) state.SkipWithError(("a line was refused: " + messages).c_str());
    return r >= 0;
}

int ChangedSections(CStructure& s, int sections) {
    int changed = 0;
    for (int i = 1; i <= sections; ++i)
        if (const CKeySection* k = s.GetKeySectionPtr(0, i))
            if (const CReinfGroup* g = k->GetReinfGroupPtr(1)) changed += g->GetReinfTypeNo() != 10;
    return changed;
}

void PerForce(benchmark::State& state, int sections, int forces) {
    state.counters["per_force"] =
        benchmark::Counter(static_cast<double>(sections) * forces,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * sections * forces);
}

void BM_DesignSolveParse(benchmark::State& state) {
    const int sections = static_cast<int>(state.range(0)), forces = static_cast<int>(state.range(1));
    const std::string text = ModelText(sections, forces);
    for (auto _ : state) {
        state.PauseTiming();
        auto s = NewProject();
        state.ResumeTiming();
        if (!Run(*s, text, state)) break;
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    PerForce(state, sections, forces);
}

void Solve(benchmark::State& state, const char* line) {
    const int sections = static_cast<int>(state.range(0)), forces = static_cast<int>(state.range(1));
    auto s = NewProject();
    if (!Run(*s, ModelText(sections, forces), state)) return;
    const long long before = s->GetSectionEvaluations();
    for (auto _ : state)
        if (!Run(*s, line, state)) break;
    state.counters["types_changed"] = ChangedSections(*s, sections);
    state.counters["evaluations_per_force"] = static_cast<double>(s->GetSectionEvaluations() - before) /
                                              (static_cast<double>(state.iterations()) * sections * forces);
    PerForce(state, sections, forces);
}

void BM_DesignSolveRecalc(benchmark::State& state) { Solve(state, "DCSOLVE, -1\r\n"); }
void BM_DesignSolve(benchmark::State& state) { Solve(state, "DCSOLVE, 3\r\n"); }

// The full size first; half the sections and half the forces show how the cost grows.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({100, 20})->Args({50, 20})->Args({100, 10})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_DesignSolveParse)->Apply(Sizes);
BENCHMARK(BM_DesignSolveRecalc)->Apply(Sizes);
BENCHMARK(BM_DesignSolve)->Apply(Sizes);

}  // namespace
