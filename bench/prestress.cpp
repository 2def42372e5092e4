// The prestress of a work section. From tendons: a girder of 100 elements carrying 60 tendons,
// each located along all of its elements, updated once beforehand; every call removes the groups
// of the call before and asks each tendon for its groups at the section (a walk of the tendon's
// element geometry, the path's offsets and the strain of its force there). Cost is linear in
// tendons x elements of each tendon's geometry list.
//
// Layout: 50 groups of 20 cables on lines across a box girder of 2,000 outline points (the section
// of bench/work_section.cpp), laid out again on every pass. Cost is linear in cables.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/box_girder.h"
#include "design/PrestGroup.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

constexpr int kElements = 100;
constexpr int kTendons = 60;

std::unique_ptr<CStructure> MakeGirder()
{
    auto s = std::make_unique<CStructure>(2);
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    s->CreateDefaultContents(2, 0);
    std::string text = "MPREST, 1, 1860, 195000\r\n";
    text += vx::Format("NODE, 1, %d, 1, 0, 0, 0, 2.5\r\nELEM, 1, %d, 1, 1, 2, 1\r\n", kElements + 1, kElements);
    text += "XSECT, 0, 5, 11, CONCR, 1, 1, 1, \"Girder\"\r\nDIM, 0, 5, 2000, 2500\r\n";
    for (int t = 1; t <= kTendons; ++t) {
        const double n = -1.0 + 0.03 * t;
        text += vx::Format("TENDON, %d, POST, 1, 1, 1800, 80\r\nTENGEO, %d, BYELEM, 0, RELCOG\r\n", t, t);
        text += vx::Format("TENGEON, %d, 4, 1, %d, 1, %.3f, %.3f\r\nTENSTRESS, %d, 75, 75, 1\r\n", t, kElements, n, n, t);
    }
    std::string messages;
    s->CommandConvert(&text, &messages, 0);
    return s;
}

void CreatePrestByTendons(benchmark::State& state)
{
    auto s = MakeGirder();
    CWorkSection work(s.get(), *s->GetKeySectionPtr(0, 5), nullptr);
    work.Update(0);
    work.SetElNo(kElements / 2);
    work.SetXoverL(0.5);
    work.CreatePrestByTendons(111, 0, 1, nullptr);  // the tendons' one update
    for (auto _ : state)
        benchmark::DoNotOptimize(work.CreatePrestByTendons(111, 0, 1, nullptr));
    state.counters["groups"] = static_cast<double>(work.GetPrestGroupList()->size());
    state.SetItemsProcessed(state.iterations() * kTendons);
}
BENCHMARK(CreatePrestByTendons)->Unit(benchmark::kMillisecond);

void LayOutGroups(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0)), cables = static_cast<int>(state.range(1));
    auto ks = MakeBoxGirder(2000, 0, 0);
    CWorkSection work(nullptr, *ks, nullptr);
    work.Update(1);
    for (int g = 0; g < groups; ++g) {
        auto group = std::make_unique<CPrestGroup>(g + 1, &work);
        group->SetType(2);
        group->SetDescription(1);
        group->SetNumOfCables(cables);
        group->SetPrestArea(150.0);
        group->SetX1(-0.9), group->SetY1(-0.7 + 0.002 * g), group->SetX2(0.9), group->SetY2(-0.7 + 0.002 * g);
        work.GetPrestGroupList()->push_back(std::move(group));
    }
    std::size_t laid = 0;
    for (auto _ : state) {
        laid = 0;
        for (const auto& g : *work.GetPrestGroupList()) {
            g->Update();
            laid += g->GetPrestList()->size();
        }
        benchmark::DoNotOptimize(laid);
    }
    state.counters["cables"] = static_cast<double>(laid);
    state.SetItemsProcessed(state.iterations() * groups * cables);
}
BENCHMARK(LayOutGroups)->Args({50, 20})->Unit(benchmark::kMicrosecond);

}  // namespace
