// The design program's keyword-line converter reading a reinforcement-type text of N REINTYP
// lines (kind 2, numbers 1001 upward, every tenth line faulty: a diameter of 40 mm) against a
// project list of 300 types of kind 2. Each line is tested against every type twice (its number,
// then its data), so the time should grow linearly with the lines. "types" counts what was read.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "design/ReinfType.h"
#include "design_app/convert/DesignConvert.h"
#include "model/ObjList.h"
#include "platform/Format.h"

namespace {

constexpr int kProjectTypes = 300;

std::string TypeText(int lines) {
    std::string text;
    text.reserve(static_cast<size_t>(lines) * 32);
    for (int i = 0; i < lines; ++i)
        text +=
            vx::Format("REINTYP  2  %d  1  %d  %d  \r\n", 1001 + i, i % 10 == 9 ? 40 : 8 + 2 * (i % 10), 100 + i % 97);
    return text;
}

void BM_ReadReinfTypes(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    ObjList<CReinfType> project;
    for (int no = 1; no <= kProjectTypes; ++no) {
        auto t = std::make_unique<CReinfType>(no, 2);
        t->SetBarsPrBundle(2);
        t->SetDiameter(10 + no % 20);
        t->SetSpacing(50 + no);
        project.InsertReplace(std::move(t));
    }
    const std::string text = TypeText(lines);
    size_t types = 0;
    for (auto _ : state) {
        std::string copy = text;
        vx::CDesignConvert reader(&copy);
        reader.SetReinfTypeList(&project);
        benchmark::DoNotOptimize(reader.ReadReinfTypes());
        types = reader.GetResultList()->size();
    }
    state.counters["types"] = static_cast<double>(types);
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_ReadReinfTypes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
