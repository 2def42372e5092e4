// The layout of the reinforcement groups of a box girder of 2,000 outline points (a general
// section: an outer ring of 1,000 points with rounded corners, counter-clockwise, and a hole of
// 1,000 points, clockwise), made as a user makes it (XSECT, PT, RETYP, RE, REAS): 50 groups of
// 40 bundles, two layers on each of 21 straight faces and on each of the 4 corner arcs.
//
// KeySectionLayout and WorkSectionLayout time one Update of all 50 groups, in the key section and
// in its design copy; TypeStepping steps one group of the design copy through 10 types with an
// Update after each. The outer-layer search reads each other group's smallest cover as its layout
// kept it, so one Update of all groups is linear in groups times bundles.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "design/ReinfGroup.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

constexpr int kGroups = 50;
constexpr int kTypes = 10;

struct Model {
    std::unique_ptr<CStructure> project;
    CKeySection* ks = nullptr;
};

// The command text of the box girder and its groups.
std::string BoxGirderText()
{
    std::string t = "REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                    "XSECT, 1, 10, 13, CONCR, 1, 1, 1, \"Box\"\r\n";
    // 40 bundles of one bar: d 16 for the layout, d 10 to 28 for the steps.
    t += "RETYP, 1, 1, 40, 1, 16\r\n";
    for (int k = 0; k < kTypes; ++k)
        t += vx::Format("RETYP, %d, 1, 40, 1, %d\r\n", 2 + k, 10 + 2 * k);
    int no = 0;
    auto pt = [&](double x, double y) {
        t += vx::Format("PT, 1, 10, %d, 1, %.3f, %.3f\r\n", ++no, x, y);
        return no;
    };
    // Outer ring: four straight sides (mm) joined by quarter arcs of radius 200.
    struct Side {
        double x0, y0, x1, y1;
        int points, faces;
    };
    const Side sides[4] = {{-800, -750, 800, -750, 300, 6},
                           {1000, -550, 1000, 550, 200, 5},
                           {800, 750, -800, 750, 300, 6},
                           {-1000, 550, -1000, -550, 200, 4}};
    int group = 0;
    auto re = [&](int a, int b) {
        for (int layer = 0; layer < 2; ++layer) {
            ++group;
            const int cover = layer == 0 ? 40 : 90;
            t += vx::Format("RE, 1, 10, %d, %d, %d, %d, %d, 30, 30\r\nREAS, 1, 10, %d, 1, 1,, 1, 0\r\n", group, a, b,
                            cover, cover, group);
        }
    };
    int firstOfRing = 0, lastOfSide = 0;
    for (int s = 0; s < 4; ++s) {
        const Side& sd = sides[s];
        const int first = no + 1;
        if (s == 0)
            firstOfRing = first;
        else
            t += vx::Format("PT, 1, 10, %d.5, RAD, 200, 0\r\n", lastOfSide);
        for (int i = 0; i < sd.points; ++i) {
            const double f = static_cast<double>(i) / (sd.points - 1);
            pt(sd.x0 + f * (sd.x1 - sd.x0), sd.y0 + f * (sd.y1 - sd.y0));
        }
        if (s > 0)
            re(lastOfSide, first);  // the corner arc before this side
        const int step = (sd.points - 1) / sd.faces;
        for (int f = 0; f < sd.faces; ++f)
            re(first + f * step, first + (f + 1) * step);
        lastOfSide = no;
    }
    // The fourth corner closes the ring on its first point.
    t += vx::Format("PT, 1, 10, %d.5, RAD, 200, 0\r\n", lastOfSide);
    const int closing = pt(-800, -750);
    re(lastOfSide, closing);
    (void)firstOfRing;
    // The hole, clockwise, 999 points closing on its first.
    const double a = 750, b = 500, perimeter = 4 * (a + b);
    const int count = 2000 - no;
    for (int i = 0; i < count; ++i) {
        const double sPos = perimeter - perimeter * (i == count - 1 ? 0 : i) / (count - 1);
        double x, y;
        if (sPos < 2 * a)
            x = -a + sPos, y = -b;
        else if (sPos < 2 * a + 2 * b)
            x = a, y = -b + (sPos - 2 * a);
        else if (sPos < 4 * a + 2 * b)
            x = a - (sPos - 2 * a - 2 * b), y = b;
        else
            x = -a, y = b - (sPos - 4 * a - 2 * b);
        pt(x, y);
    }
    return t;
}

Model MakeModel()
{
    Model m;
    m.project = std::make_unique<CStructure>(2);
    m.project->SetConcrCode(101);
    m.project->SetSteelCode(201);
    m.project->CreateDefaultContents(2, 0);
    const std::string text = BoxGirderText();
    std::string messages;
    m.project->CommandConvert(&text, &messages, 0);
    m.ks = m.project->GetKeySectionPtr(1, 10.0);
    return m;
}

// Updates every group; the number laid out.
int UpdateAll(std::vector<std::unique_ptr<CReinfGroup>>& groups, std::size_t* bundles)
{
    int ok = 0;
    *bundles = 0;
    for (auto& g : groups) {
        ok += g->Update();
        *bundles += g->GetReinfList()->size();
    }
    return ok;
}

void KeySectionLayout(benchmark::State& state)
{
    Model m = MakeModel();
    if (!m.ks) {
        state.SkipWithError("no key section");
        return;
    }
    std::size_t bundles = 0;
    int ok = 0;
    for (auto _ : state) {
        ok = UpdateAll(*m.ks->GetReinfGroupList(), &bundles);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["groups"] = ok;
    state.counters["bundles"] = static_cast<double>(bundles);
    state.counters["points"] = static_cast<double>(m.ks->GetSectPointList()->size());
}
BENCHMARK(KeySectionLayout)->Unit(benchmark::kMicrosecond);

void WorkSectionLayout(benchmark::State& state)
{
    Model m = MakeModel();
    if (!m.ks) {
        state.SkipWithError("no key section");
        return;
    }
    CWorkSection work(m.project.get(), *m.ks, nullptr);
    std::size_t bundles = 0;
    int ok = 0;
    for (auto _ : state) {
        ok = UpdateAll(*work.GetReinfGroupList(), &bundles);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["groups"] = ok;
    state.counters["bundles"] = static_cast<double>(bundles);
}
BENCHMARK(WorkSectionLayout)->Unit(benchmark::kMicrosecond);

// One group of the design copy from its first candidate through all 10, laid out after each step.
void TypeStepping(benchmark::State& state)
{
    Model m = MakeModel();
    if (!m.ks) {
        state.SkipWithError("no key section");
        return;
    }
    CWorkSection work(m.project.get(), *m.ks, nullptr);
    std::size_t bundles = 0;
    UpdateAll(*work.GetReinfGroupList(), &bundles);
    CReinfGroup* g = work.GetReinfGroupList()->front().get();
    g->EmptyReinfTypeArray();
    for (int k = 0; k < kTypes; ++k)
        g->AddReinfTypeNo(2 + k);
    int steps = 0;
    for (auto _ : state) {
        g->SetReinfTypeNo(2);
        g->Update();
        for (steps = 0; g->StepReinfType() == 3; ++steps)
            g->Update();
    }
    state.counters["steps"] = steps;
    state.counters["As"] = g->GetAs();
}
BENCHMARK(TypeStepping)->Unit(benchmark::kMicrosecond);

}  // namespace
