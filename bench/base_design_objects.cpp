// The design objects of key sections through a model base: 100 and 1,000 key sections, each of a
// closed rectangle of 5 points, five reinforcement groups of 10 candidate types, a stirrup of 20 path
// points and four sub-areas, written into a new base and read back into a fresh project. The
// sections grow tenfold between sizes; the time should grow about as much.
// Counters: the bytes of the four base files and the design objects carried.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "design/ReinfGroup.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kGroups = 5, kTypes = 10, kPathPoints = 20, kSubAreas = 4, kOutline = 5;

std::string BaseStem() { return "/tmp/bench_base_design_objects_" + std::to_string(::getpid()); }

std::unique_ptr<CStructure> ProjectWithSections(int sections) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    auto line = std::make_unique<CRefLine>(1, "Bench", 1);
    for (int k = 0; k < sections; ++k) {
        auto ks = std::make_unique<CKeySection>(k * 0.5, 1, "S");
        ks->SetRefLineNo(1);
        // A closed rectangle of 350 x 600 mm: its fifth point closes it on the first.
        auto poly = std::make_unique<CPolyLine>(1, 0, 1);
        const double x[kOutline] = {0, 0.35, 0.35, 0, 0}, y[kOutline] = {0, 0, 0.6, 0.6, 0};
        for (int i = 0; i < kOutline; ++i)
            poly->AddSectPoint(std::make_unique<CSectPoint>(double(i + 1), 1, x[i], y[i]));
        ks->GetPolyLineList()->push_back(std::move(poly));
        ks->MergeAllPolyLines();
        for (int g = 1; g <= kGroups; ++g) {
            auto group = std::make_unique<CReinfGroup>();
            group->SetNo(g);
            group->SetName("Group");
            group->SetType(1);
            group->SetPointNo1(1);
            group->SetPointNo2(2);
            for (int t = 1; t <= kTypes; ++t) group->AddReinfTypeNo(t);
            ks->AddReinfGroup(std::move(group));
        }
        auto stirrup = std::make_unique<CShearReinf>();
        stirrup->SetNo(1);
        stirrup->AddShearReinfType(1);
        for (int i = 1; i <= kPathPoints; ++i) {
            const double p[5] = {double(1 + i % kOutline), 0, 0.01 * i, -0.01 * i, 0};
            stirrup->AddReinfPoint(p);
        }
        ks->AddShearReinf(std::move(stirrup));
        for (int a = 1; a <= kSubAreas; ++a) {
            auto area = std::make_unique<CSubArea>();
            area->SetNo(a);
            area->SetType(3);
            // Its corners: A at point 4, B to D at points 1 to 3, the outline closed at point 5.
            for (int i = 1; i <= kOutline; ++i) area->AddSectPoint(1, double(i), i % 4 + 1);
            for (int face = 1; face <= 4; ++face) area->AddReinfGroupFace(face, face);
            ks->AddSubArea(std::move(area));
        }
        line->AddKeySection(std::move(ks));
    }
    s->AddRefLine(std::move(line), 0);
    return s;
}

void BM_DesignObjects(benchmark::State& state) {
    const int sections = static_cast<int>(state.range(0));
    auto project = ProjectWithSections(sections);
    const std::string stem = BaseStem();
    // The sub-areas' geometry, rebuilt as the project is read, speaks through the message sink.
    auto shown = vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
    double baseBytes = 0;
    for (auto _ : state) {
        CVexaBase base(2);
        base.SetBaseNo(1);
        if (!WriteProjectToNewBase(base, *project, stem)) state.SkipWithError(base.LastError().c_str());
        baseBytes = 0;
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"})
            baseBytes += static_cast<double>(std::filesystem::file_size(stem + ext));
        CStructure back(2);
        back.SetNo(1);
        base.SetBaseName(stem + ".GDD");
        back.SetDatabasePtr(&base);
        if (!back.RetrieveFromDbb(1, 20)) state.SkipWithError(base.LastError().c_str());
        base.CloseBase();
        benchmark::DoNotOptimize(back.GetRefLineList()->GetCount());
    }
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) std::filesystem::remove(stem + ext);
    vx::SetMessageBoxHandler(std::move(shown));
    state.counters["base_bytes"] = baseBytes;
    state.counters["objects"] = sections * double(kGroups + 1 + kSubAreas);
}
BENCHMARK(BM_DesignObjects)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
