// The thin-walled analysis of a general steel section (type 14): a box girder 6 m wide and 3 m
// high of 40 and of 160 walls (200 and 800 panels), closed and cut open by a 2 mm slit at one
// corner, and the strip model of a box of 12 walls.
// The nodes are numbered in wall order, so the band of the open section stays two nodes wide and
// its solve grows linearly with the number of panels (times the band width squared). The closed
// cell joins its last node to node 1: its band spans every node, and storing it grows with the
// square of the number of panels, while the elimination only walks the columns a row holds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "design/SteelBeam.h"
#include "geometry/KeySection.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

// A project with one box of `walls` walls (a multiple of 4) on reference line 0, each wall on its
// own pair of points, so that the strip model finds it too.
std::unique_ptr<CStructure> MakeBox(int walls, bool open = false) {
    auto s = std::make_unique<CStructure>(2);
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    s->CreateDefaultContents(2, 0);
    std::string text = "REFLINE, 0, 1, \"Sections\"\r\nXSECT, 0, 10, 14, STEEL, 1, 1, 1\r\n";
    const double corner[5][2] = {{-3000, 1500}, {3000, 1500}, {3000, -1500}, {-3000, -1500}, {-3000, 1500}};
    const int perSide = walls / 4;
    int point = 1, wall = 1;
    for (int side = 0; side < 4; ++side) {
        const double t = side % 2 == 0 ? 0.03 : 0.02;
        for (int k = 0; k < perSide; ++k) {
            for (int end = 0; end < 2; ++end) {
                const double f = double(k + end) / perSide;
                const double x = corner[side][0] + f * (corner[side + 1][0] - corner[side][0]);
                double y = corner[side][1] + f * (corner[side + 1][1] - corner[side][1]);
                if (open && side == 3 && k == perSide - 1 && end == 1) y -= 2.0;  // the slit, mm
                text += vx::Format("PT, 0, 10, %d, 0, %.6f, %.6f\r\n", point + end, x, y);
            }
            text += vx::Format("LELEM, 0, 10, %d, 0, 1, 0, 2, 1, 1, %d, 1, %d, %g\r\n", wall, point, point + 1, t);
            point += 2;
            ++wall;
        }
    }
    std::string messages;
    s->CommandConvert(&text, &messages, 0);
    s->ReCalcAllKeySections(0);
    return s;
}

void RunSectionAnalysis(benchmark::State& state) {
    const int walls = static_cast<int>(state.range(0));
    auto s = MakeBox(walls, state.range(1) != 0);
    CKeySection* ks = s->GetKeySectionPtr(0, 10);
    if (!ks) {
        state.SkipWithError("no section");
        return;
    }
    for (auto _ : state) {
        CSteelBeam beam(s.get(), ks);
        benchmark::DoNotOptimize(beam.RunSectionAnalysis());
    }
    state.counters["panels"] = walls * CSteelBeam::kPanelsPerWall;
    state.counters["It"] = ks->GetIc(3);
}
BENCHMARK(RunSectionAnalysis)->ArgsProduct({{40, 160}, {0, 1}})->Unit(benchmark::kMillisecond);

void BeamSection(benchmark::State& state) {
    auto s = MakeBox(12);
    CKeySection* ks = s->GetKeySectionPtr(0, 10);
    if (!ks) {
        state.SkipWithError("no section");
        return;
    }
    s->AddProfileGen(std::make_unique<CKeySection>(s.get()));
    const double forces[6] = {100, -5000, 200, 3000, 500, 1000};
    double values[25] = {}, results[4] = {}, table[7][100] = {};
    for (auto _ : state) {
        CSteelBeam beam(s.get(), ks);
        benchmark::DoNotOptimize(beam.BeamSection(0, forces, values, 1.1, results, table));
    }
    state.counters["utilisation"] = results[0];
}
BENCHMARK(BeamSection)->Unit(benchmark::kMillisecond);

}  // namespace
