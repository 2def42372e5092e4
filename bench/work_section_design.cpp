// The design of a work section for the forces of one design section (CalcSectionDesign): a
// rectangle 300 x 500 mm under NS-EN 1992-1-1 with its default sets, a bottom group whose step
// table holds six types (3 bars of 10, 12, 16, 20, 25 and 32 mm) and a locked top group, designed
// for 200 forces of limit states 1, 2 and 3 (bending from 20 to 180 kNm with some axial force).
// Every calculation starts from the first type of the table, so the bottom group steps up to what
// the largest forces need. The cost grows with the forces times the stepping cycles: one
// strain-plane iteration per force and cycle in the design pass, one per force in the result pass.
// The counter per_force gives the time per force.
//
// The argument Crack (0 or 1) is the setup's crack switch: with 1 the bottom group also steps until
// the crack widths of the serviceability forces hold (the set's 0.3 mm). The crack widths, and the
// crack load with its strain-plane iteration, are computed for every serviceability force and
// cycle either way; BM_ServiceabilityCycle times that work alone: one cycle (the plane, the group
// strains) of each serviceability force at a fixed type, without (0) and with (1) the crack widths.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "design/DesignSetup.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"

namespace {

constexpr int kForces = 200;

struct Project {
    std::unique_ptr<CStructure> structure;
    CForceList forces;
    std::vector<CForce*> view;
};

std::unique_ptr<Project> MakeProject(int count) {
    auto p = std::make_unique<Project>();
    p->structure = std::make_unique<CStructure>(2);
    p->structure->SetConcrCode(105);
    p->structure->SetSteelCode(202);
    p->structure->CreateDefaultContents(2, 0);
    const std::string text =
        "XSECT, 0, 5, 11, CONCR, 1, 1, 1, \"S2\"\r\nDIM, 0, 5, 300, 500\r\n"
        "RETYP, 10, 1, 3, 1, 10\r\nRETYP, 12, 1, 3, 1, 12\r\nRETYP, 16, 1, 3, 1, 16\r\n"
        "RETYP, 20, 1, 3, 1, 20\r\nRETYP, 25, 1, 3, 1, 25\r\nRETYP, 32, 1, 3, 1, 32\r\n"
        "RETYP, 112, 1, 2, 1, 12\r\n"
        "RE, 0, 5, 1, 2, 2, 42, 42, 42, 42, 250\r\nREAS, 0, 5, 1, 1, 1, , 10, 0, 10, 12, 16, 20, 25, 32\r\n"
        "RE, 0, 5, 2, 1, 2, 42, 42, 42, 42, 250\r\nREAS, 0, 5, 2, 1, 1, , 112, 1\r\n";
    std::string messages;
    p->structure->CommandConvert(&text, &messages, 0);
    for (int i = 0; i < count; ++i) {
        const int limitState = 1 + i % 3;
        auto f = std::make_unique<CForce>(limitState, i + 1, -5, 0.0);
        f->SetCode(16);
        f->SetLongTermCombNo(-1);
        f->SetForce(1, -100.0 * (i % 5));
        f->SetForce(3, (limitState == 1 ? 20.0 + 160.0 * i / count : 20.0 + 80.0 * i / count));
        f->SetForce(5, 2.0 * (i % 7));
        p->view.push_back(f.get());
        p->forces.push_back(std::move(f));
    }
    return p;
}

void BM_DesignSection(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto p = MakeProject(count);
    CDesignSetup setup(3, "Bench");
    setup.SetLockTypes(0);
    setup.SetOrdFirstType(1);
    setup.SetCrack(static_cast<int>(state.range(1)));
    const CKeySection& key = *p->structure->GetKeySectionPtr(0, 5);
    int changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (CForce* f : p->view) std::unique_ptr<CSectionRes>(f->SetSectionResPtr(nullptr));
        auto work = std::make_unique<CWorkSection>(p->structure.get(), key, nullptr);
        work->Update(0);
        changed = 0;
        state.ResumeTiming();
        benchmark::DoNotOptimize(work->CalcSectionDesign(&p->view, &p->view, &changed, &setup, nullptr));
    }
    state.counters["types_changed"] = changed;
    state.counters["per_force"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DesignSection)
    ->ArgNames({"forces", "Crack"})
    ->Args({kForces, 0})
    ->Args({kForces, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ServiceabilityCycle(benchmark::State& state) {
    const bool crack = state.range(0) != 0;
    auto p = MakeProject(kForces);
    // 3 bars of 20 mm: every serviceability force of the table finds its plane.
    const std::string type = "REAS, 0, 5, 1, 1, 1, , 20, 0, 10, 12, 16, 20, 25, 32\r\n";
    std::string messages;
    p->structure->CommandConvert(&type, &messages, 0);
    const CKeySection& key = *p->structure->GetKeySectionPtr(0, 5);
    auto work = std::make_unique<CWorkSection>(p->structure.get(), key, nullptr);
    work->Update(0);
    std::vector<CForce*> sls;
    for (CForce* f : p->view)
        if (f->GetLimitState() == 3) sls.push_back(f);
    for (auto _ : state)
        for (CForce* f : sls) {
            double q[3] = {0.0, 0.0, 0.0};
            work->SetForce(f, nullptr);
            work->CalcStrainVector(q, 0);
            work->CalcStrain(q);
            if (crack) work->CalcCrackWidths(q);
            benchmark::DoNotOptimize(q);
        }
    const double n = static_cast<double>(sls.size());
    state.counters["per_force"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sls.size()));
}
BENCHMARK(BM_ServiceabilityCycle)->ArgName("crack_widths")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
