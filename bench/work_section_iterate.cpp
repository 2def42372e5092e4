// The strain-plane iteration (CalcStrainVector) on the box girder of bench/work_section_forces.cpp:
// 2,000 outline points and 20 groups of 20 bars of 16 mm, under NS-EN 1992-1-1 with the project's
// default sets, at 20 forces from pure compression to bending near the capacity. Each force is the
// section's own sums at a plane (from a uniform -1.0 per mille to -3.0 at the top and +2.0 at the
// bottom), so every one converges; a uniform -1.5 per mille lies on the plateau of the concrete
// law, where the first Newton step from the elastic guess lands in tension, and does not. Each
// cycle costs seven evaluations of the section's internal forces (bench_work_section_forces,
// SectionForm); the counters give the cycles per force and the time per force.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/box_girder.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"

namespace {

constexpr int kForces = 20;
constexpr int kGroups = 20, kBars = 20, kTypeNo = 901;

// The bars of group g: a row across the bottom flange.
void AddBars(CReinfGroup& group, int g) {
    for (int b = 0; b < kBars; ++b)
        group.GetReinfList()->push_back(std::make_unique<CReinf>(-0.9 + 0.09 * b, -0.7 + 0.01 * g, 16.0, 1.0));
}

struct Girder {
    std::unique_ptr<CStructure> project;
    std::unique_ptr<CKeySection> key;
    std::unique_ptr<CWorkSection> work;
    CForce force{1, 1, 1, 0.5};
    double target[kForces][3];
    int cycles[kForces];
};

std::unique_ptr<Girder> MakeGirder() {
    auto g = std::make_unique<Girder>();
    g->project = std::make_unique<CStructure>(2);
    g->project->SetConcrCode(105);
    g->project->SetSteelCode(201);
    g->project->CreateDefaultContents(2, 0);
    g->project->AddReinfType(std::make_unique<CReinfType>(kTypeNo, 1));
    g->key = MakeDesignBoxGirder(2000, kGroups, kBars, kTypeNo);
    g->work = std::make_unique<CWorkSection>(g->project.get(), *g->key, nullptr);
    g->work->SetForce(&g->force, nullptr);
    // Taking the force updates the section, which lays the groups out anew from descriptions these
    // groups do not have: the bars are put back as given.
    int i = 0;
    for (auto& group : *g->work->GetReinfGroupList()) {
        group->EmptyReinfList();
        AddBars(*group, i++);
        group->CalculateAs();
    }
    for (int f = 0; f < kForces; ++f) {
        const double t = static_cast<double>(f) / (kForces - 1);
        const double top = -1.0 - 2.0 * t, bottom = -1.0 + 3.0 * t;
        const double q[3] = {(top + bottom) / 2.0, (bottom - top) / 1.5, 0.0};
        g->work->CalcPhiEps0andKappa(q);
        double* out = g->target[f];
        g->work->InternalForces(1, &out[0], &out[1], &out[2]);
    }
    // The cycles each force needs: the smallest cycle limit under which it converges.
    double opt[6];
    g->project->GetConvOptions(opt);
    const double limit = opt[0];
    for (int f = 0; f < kForces; ++f) {
        g->cycles[f] = -1;
        for (int c = 1; c <= static_cast<int>(limit) && g->cycles[f] < 0; ++c) {
            opt[0] = c;
            g->project->SetConvOptions(opt);
            g->force.SetForce(1, g->target[f][0]);
            g->force.SetForce(3, g->target[f][1]);
            g->force.SetForce(5, g->target[f][2]);
            double q[3];
            if (g->work->CalcStrainVector(q, 0) == 3) g->cycles[f] = c;
        }
    }
    opt[0] = limit;
    g->project->SetConvOptions(opt);
    return g;
}

void CalcStrainVector(benchmark::State& state) {
    auto g = MakeGirder();
    int converged = 0;
    for (auto _ : state)
        for (int f = 0; f < kForces; ++f) {
            g->force.SetForce(1, g->target[f][0]);
            g->force.SetForce(3, g->target[f][1]);
            g->force.SetForce(5, g->target[f][2]);
            double q[3];
            converged += g->work->CalcStrainVector(q, 0) == 3 ? 1 : 0;
            benchmark::DoNotOptimize(q[0]);
        }
    int total = 0, most = 0;
    for (int c : g->cycles) total += c, most = c > most ? c : most;
    state.counters["cycles_per_force"] = static_cast<double>(total) / kForces;
    state.counters["most_cycles"] = most;
    state.counters["evaluations_per_force"] = 2.0 + 7.0 * total / kForces;
    state.counters["converged"] = static_cast<double>(converged) / (state.iterations() * kForces);
    state.counters["time_per_force"] = benchmark::Counter(static_cast<double>(state.iterations() * kForces),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kForces);
}
BENCHMARK(CalcStrainVector)->Unit(benchmark::kMillisecond);

}  // namespace
