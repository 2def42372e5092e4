// "Apply All" of the cross-section geometry window with its texts unchanged, on RECT sections
// along 20 reference lines, each with a reinforcement group. Every section is taken off its line,
// made anew by its XSECT line and matched to the old one by line and station, so the time must
// grow linearly with the number of sections: 2,000 sections take about ten times as long as 200.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "dialogs/geometry/SectGeomSheet.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

constexpr int kLines = 20;

struct Project {
    std::unique_ptr<CStructure> model;
    std::unique_ptr<CSectGeomFrame> frame;
};

// n sections spread over the lines, 1 m apart, as a command file and the window's stored texts
// leave them.
Project MakeProject(int n) {
    Project p;
    p.model = std::make_unique<CStructure>(2);
    p.model->SetConcrCode(105);
    p.model->CreateDefaultContents(2, 0);
    std::string lines, sections, dims, groups;
    const int perLine = n / kLines;
    for (int line = 1; line <= kLines; ++line) {
        lines += vx::Format("REFLINE, %d, 1, \"Line %d\"\r\nRFLHORI, 1, %d, 1, 0, 0, %d, %d, %d, %d\r\n", line, line,
                            line, line * 10, perLine + 1, perLine + 1, line * 10);
        for (int i = 0; i < perLine; ++i) {
            const double station = i + 0.5;
            sections += vx::Format("XSECT, %d, %.3lf, RECT, CONCR, 1, 1, 1 \"R%d\"\r\n", line, station, i);
            dims += vx::Format("DIM, %d, %.3lf, 400.0, 600.0\r\n", line, station);
            groups += vx::Format("RE, %d, %.3lf, 1, 2, 2, 50, 50, 50, 50, 500, 1, 0, 1, \"Bottom\"\r\n", line, station);
        }
    }
    // The lines come first: a section on a line that does not exist yet is refused, and Apply All
    // would then time its error path and the message window instead.
    std::string messages;
    for (std::string* text : {&lines, &sections, &dims, &groups}) p.model->CommandConvert(text, &messages, 0);
    if (!messages.empty()) throw std::runtime_error("the benchmark's model is refused: " + messages);
    p.model->SetASCIICommand(1601, sections);
    p.model->SetASCIICommand(1603, dims);
    p.frame = std::make_unique<CSectGeomFrame>(p.model.get(), 0);
    p.frame->Create(nullptr);
    return p;
}

void ApplyAll(benchmark::State& state) {
    Project p = MakeProject(static_cast<int>(state.range(0)));
    for (auto _ : state) p.frame->GetSheet()->ApplyAllPages();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ApplyAll)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
