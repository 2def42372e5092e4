// The design result listings over a result store filled by hand: 1,000 elements with 3 design
// sections each and 20 load combinations, a section design result (two reinforcement groups, two
// stirrups, two shear areas) and a section force per section and combination: 60,000 of each.
// Items 0 (N-M summary), 3 (concrete), 4 (ordinary reinforcement), 6 (shear reinforcement), 8 (shear
// areas) and 10 (section forces), by element, in the detailed layout (argument 0) and over all
// sections per combination (argument 1). The detailed walk reads every section once; the walk over sections
// reads every section once per combination. "chars" counts the listing's characters.
// Items 12 (shear and torsion summary) and 1 (additional moments) run on the same store with two
// shear areas (X and Y), one torsion area and additional moments in every result; item 1 also
// reads the section force of every result.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "reports/design_listings/DesignResOrder.h"

namespace {

constexpr int kElements = 1000;
constexpr int kCombinations = 20;
constexpr double kSections[] = {0.0, 0.5, 1.0};

// `areas`: every result also holds two shear areas, a torsion area and additional moments.
std::unique_ptr<CStructure> Filled(bool areas) {
    auto s = std::make_unique<CStructure>(0);
    CMemResBase* store = s->GetMemResBasePtr();
    for (int e = 1; e <= kElements; ++e) {
        auto element = std::make_unique<CElement>(e);
        for (double x : kSections) element->AddDesignSection(std::make_unique<CDesignSection>(0.0, 0.0, 0.0, x));
        s->AddElement(std::move(element));
        for (double x : kSections)
            for (int c = 1; c <= kCombinations; ++c) {
                CSectionRes r;
                r.SetElementNo(e);
                r.SetXoverL(x);
                r.SetCode(2);
                r.SetLcNo(c);
                r.SetFc(-1000.0 * (e % 17 + c));
                r.SetE1(-0.1 * (e % 13 + c));
                r.SetE2(0.2 * (e % 11 + c));
                r.SetPhi(0.01 * (c % 5));
                r.SetEps(0.05 * (e % 7 - 3));
                r.SetKappa(100.0 * (e % 19 + c));
                r.SetHc(0.001 * (e % 29 + 100));
                r.SetURfc(e % 90);
                r.SetURepsc(c * 4);
                for (int g = 0; g < 2; ++g) {
                    auto rec = std::make_unique<CReinfGroupRes>(g + 1);
                    rec->SetReinfTypeNo(10 + g);
                    rec->SetEpss(0.005 * (e % 23 + c + g));
                    rec->SetEpssc(-0.0025 * (c + g));
                    rec->SetURfs((e + c + g) % 100);
                    rec->SetFs(1000.0 * (e % 23 + c + g));
                    rec->SetFsc(-500.0 * (c + g));
                    rec->SetWk(0.01 * (c % 7 + g));
                    r.GetReinfGroupResList()->push_back(std::move(rec));
                }
                // Two stirrups and (without `areas`) two shear areas, for the shear reinforcement and
                // shear-area items.
                for (int g = 1; g <= 2; ++g) {
                    auto stirrup = std::make_unique<CShearReinfRes>(g);
                    stirrup->SetShearReinfTypeNo(20 + g);
                    stirrup->SetAsvy(10.0 * (e % 13 + c + g));
                    stirrup->SetAst(5.0 * g);
                    stirrup->SetCCmax(0.1 * g);
                    r.GetShearReinfResList()->push_back(std::move(stirrup));
                    if (areas) continue;  // the shear and torsion store below has its own areas
                    auto area = std::make_unique<CShearAreaRes>(g);
                    area->SetShearDir(g);
                    area->SetVcd(80.0 + c);
                    area->SetVccd(800.0 + e % 19);
                    area->SetAsv(10.0 * (e % 11 + c));
                    area->SetFsv(100.0 + g);
                    area->SetAs(1256.0);
                    area->SetD(0.5 + 0.01 * g);
                    r.GetShearAreaResList()->push_back(std::move(area));
                }
                if (areas) {
                    for (int dir = 1; dir <= 2; ++dir) {
                        auto a = std::make_unique<CShearAreaRes>(dir);
                        a->SetShearDir(dir);
                        a->SetVcd(100.0 + e % 13);
                        a->SetVccd(900.0 + c);
                        a->SetURvccd(10 + c);
                        a->SetVf((10.0 + c) * 9.0);
                        r.GetShearAreaResList()->push_back(std::move(a));
                    }
                    auto t = std::make_unique<CTorsionAreaRes>(1);
                    t->SetTccd(150.0 + e % 7);
                    t->SetTcr(40.0);
                    t->SetURtccd(c);
                    t->SetURtcr(2 * c);
                    r.GetTorsionAreaResList()->push_back(std::move(t));
                    const double ea[2] = {0.1 * c, -0.2 * c}, ae[2] = {1.0 * (e % 5), 2.0}, al[2] = {0.5, -0.5};
                    r.SetM2ea(ea);
                    r.SetM2ae(ae);
                    r.SetM2al(al);
                }
                store->SectResInBase(0, BASE_WRITE, 0, e, x, 2, c, &r);
                double forces[6] = {1.0 * e, -2.0 * c, 3.0, 4.0 * x, 5.0, 6.0};
                int limitState = 1, longTerm = 0;
                store->SectionForceInBase(0, BASE_WRITE, 0, e, x, 2, c, limitState, longTerm, forces);
            }
    }
    return s;
}

void BM_DesignListing(benchmark::State& state, int item) {
    const std::unique_ptr<CStructure> structure =
        Filled(item == CDesignResOrder::ITEM_VT_SUMMARY || item == CDesignResOrder::ITEM_ADD_MOMENTS);
    CDesignResOrder order;
    order.SetItemCode(item);
    order.SetSelectBy(CDesignResOrder::SELECT_BY_ELEMENT);
    order.SetRefLineNo(-1);
    order.SetCombCode(2);
    order.SetPresCode(CDesignResOrder::PRES_VALUES);
    order.SetMaxAllSect(static_cast<int>(state.range(0)));
    order.GetSectArrayPtr()->push_back({1, kElements, 0, 0});
    order.GetCombArrayPtr()->push_back({1, kCombinations});
    size_t chars = 0;
    for (auto _ : state) {
        CDesignResOrder::Chunks lines;
        order.MakeListing(1, structure.get(), &lines, 42, 64000);
        chars = 0;
        for (const std::string& c : lines) chars += c.size();
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["results"] = kElements * 3.0 * kCombinations;
    state.counters["chars"] = static_cast<double>(chars);
}

}  // namespace

BENCHMARK_CAPTURE(BM_DesignListing, nm_summary, 0)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignListing, concrete, 3)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignListing, reinforcement, 4)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignListing, section_forces, 10)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignListing, shear_reinforcement, 6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignListing, shear_areas, 8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignListing, vt_summary, 12)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DesignListing, add_moments, 1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
