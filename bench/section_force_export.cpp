// The section-force export of the result listing dialog: the stored forces of ten load
// combinations at every design section of the grillage (2,242 elements, three design sections
// each) written as text, load-major, in each component order (0 and 1 lines, 2 the element-end
// blocks). The work grows with elements x sections x loads (x 12 for envelopes); the counters give
// the text's size. items_per_second counts the rows read.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/grillage.h"
#include "frame_app/results/VexaDesExpDlg.h"
#include "model/Id.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"

namespace {

constexpr int kCombinations = 10, kFirstCombination = 10, kCombinationRes = 2;

struct ExportProject {
    std::unique_ptr<bench::GrillageFrame> grillage = bench::BuildFrame(0);
    vx::ExportChoice choice;
    size_t rows = 0;

    ExportProject() {
        CStructure& s = *grillage->structure;
        CMemResBase& store = *s.GetMemResBasePtr();
        // The frame's elements become the structure's, as a project read from its files holds them.
        for (auto& e : *grillage->frame->GetElementList()) {
            choice.elements.push_back(e->GetNo());
            s.AddElement(std::move(e));
        }
        grillage->frame->GetElementList()->clear();
        for (int c = 0; c < kCombinations; ++c) {
            const int no = kFirstCombination + c;
            s.AddLoadcomb(std::make_unique<CLoadcomb>(no, "ULS comb", 1));
            choice.loads.push_back(no);
        }
        for (int no : choice.elements)
            for (double x : {0.0, 0.5, 1.0})
                for (int comb : choice.loads) {
                    double f[6];
                    for (int k = 0; k < 6; ++k) f[k] = 100.0 * std::sin(0.1 * no + x + 0.7 * k + comb);
                    int limit = 1, longTerm = -1;
                    store.SectionForceInBase(0, BASE_WRITE, s.GetNo(), no, x, kCombinationRes, comb, limit, longTerm,
                                             f);
                    ++rows;
                }
        choice.loadKind = 1;
        choice.leading = 1;
    }
};

void BM_ExportSectionForces(benchmark::State& state) {
    static ExportProject project;
    vx::ExportSettings settings;
    settings.convention = static_cast<int>(state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = vx::CVexaDesExpDlg::ComposeExportText(
            *project.grillage->structure, *project.grillage->structure->GetMemResBasePtr(), settings, project.choice);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["text_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(project.rows));
}
BENCHMARK(BM_ExportSectionForces)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
