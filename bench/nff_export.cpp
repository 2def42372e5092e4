// The outer surface of a straight reference line written as an NFF 2.0 file at 0.1 m steps: a
// box girder of 5 x 2 m at both ends of lines of 250 m, 500 m and 1 km (2,500 to 10,000
// outlines). Every outline is the section interpolated at its station made into a work section,
// so the export grows linearly in outlines.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "command/CommandFile.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

std::unique_ptr<CStructure> Line(double length) {
    auto s = std::make_unique<CStructure>(2);
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    s->CreateDefaultContents(2, 0);
    std::string text = vx::Format(
        "REFLINE, 1, 1, \"Deck\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, %g, %g, 0\r\nRFLVERT, 1, 1, 1, 0, 10, %g, 10\r\n",
        length, length, length);
    for (double station : {0.0, length})
        text +=
            vx::Format("XSECT, 1, %g, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 1, %g, 5000, 2000, 450, 450, 300, 250\r\n",
                       station, station);
    std::string messages;
    s->CommandConvert(&text, &messages, 0);
    RecalcAfterInput(*s);
    return s;
}

void ExportNff(benchmark::State& state) {
    const double length = static_cast<double>(state.range(0));
    auto s = Line(length);
    const std::string path = vx::Format("/tmp/vexa-bench-nff-%d.nff", static_cast<int>(getpid()));
    std::string why;
    for (auto _ : state) {
        if (!s->MakeVrSurfaceFile(0, 1, 0.0, length, 0.1, 1, path, &why)) {
            state.SkipWithError(why.c_str());
            break;
        }
    }
    std::string text;
    s->MakeNffString(1, 0.0, length, 0.1, 1, text);
    state.counters["bytes"] = static_cast<double>(text.size());
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(length * 10.0));
}
BENCHMARK(ExportNff)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
