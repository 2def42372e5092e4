// Section design results and capacity charts through their transfers: the results of 1,000 and
// 10,000 sections, each with five reinforcement-group results, written one by one into a new base
// (SectResInBase), closed, and read back section by section (RetrieveSectionResList); and 100
// charts of four lines of 95 points written (WriteChartList) and read back (RetrieveChartList).
// The registers are B-trees: expect about n log n. Counters: the bytes of the four base files.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "design/Chart.h"
#include "design/GroupRes.h"
#include "design/SectionRes.h"
#include "model/ObjList.h"
#include "persistence/base/VexaBase.h"

namespace {

// Sets both how many groups Result builds and the total that the read-back must reach, so the two
// stay in step.
constexpr int kGroups = 5;
// Writing and reading both take the place from this table, so the key handed to the base is the
// same double each time.
constexpr double kPlaces[3] = {0.0, 0.5, 1.0};

// The process number keeps two runs at once apart, and the word passed in keeps the two benchmarks
// of one run apart.
std::string BaseStem(const char* what) {
    return "/tmp/bench_base_results_" + std::string(what) + "_" + std::to_string(::getpid());
}

// file_size throws here when a file is missing, so all four must be on disk; both callers close
// the base first.
double BaseBytes(const std::string& stem) {
    double bytes = 0;
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"})
        bytes += static_cast<double>(std::filesystem::file_size(stem + ext));
    return bytes;
}

// Removing a file that is not there is no error, so this also works on an incomplete set.
void RemoveBase(const std::string& stem) {
    for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) std::filesystem::remove(stem + ext);
}

// The result of section i (element i / 3 + 1 at one of three places) with five group results.
std::unique_ptr<CSectionRes> Result(int i) {
    auto r = std::make_unique<CSectionRes>();
    r->SetPhi(0.01 * i);
    r->SetEps(-0.5);
    // The curvature repeats every 17 sections, so it stays between 0 and 0.016 whatever the size
    // of the run.
    r->SetKappa(1e-3 * (i % 17));
    r->SetFc(-12000.0);
    r->SetHc(0.2);
    r->SetStatus(1);
    for (int g = 1; g <= kGroups; ++g) {
        auto res = std::make_unique<CReinfGroupRes>();
        res->SetReinfGroupNo(g);
        res->SetEpss(2.0 + g);
        res->SetFs(400000.0);
        res->SetAsl(1e-3 * g);
        r->GetReinfGroupResList()->push_back(std::move(res));
    }
    return r;
}

void BM_SectionResults(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<CSectionRes>> results;
    // Built before the timed loop, so the timing covers the base and not the making of the
    // results.
    for (int i = 0; i < n; ++i) results.push_back(Result(i));
    const std::string stem = BaseStem("sections");
    double bytes = 0;
    for (auto _ : state) {
        CVexaBase base(2);
        base.SetBaseNo(1);
        if (!base.OpenNewBase(stem)) state.SkipWithError(base.LastError().c_str());
        // Quotient and remainder give each i its own pair of element and place: i = 7 goes to
        // element 3 at 0.5, i = 8 to element 3 at 1.0, i = 9 to element 4 at 0.0.
        for (int i = 0; i < n; ++i)
            if (!base.SectResInBase(0, CVexaBase::kWrite, 1, i / 3 + 1, kPlaces[i % 3], 2, 10, results[i].get()))
                state.SkipWithError("a result was not written");
        if (!base.CloseBase()) state.SkipWithError(base.LastError().c_str());
        bytes = BaseBytes(stem);
        // The new base was made from the bare stem, while reopening names the .GDD file.
        base.SetBaseName(stem + ".GDD");
        if (!base.OpenVexaBase()) state.SkipWithError(base.LastError().c_str());
        size_t parts = 0;
        for (int i = 0; i < n; ++i) {
            // A fresh list for each section, so that the size check below counts this section's
            // results alone.
            std::vector<std::unique_ptr<CSectionRes>> back;
            if (!base.RetrieveSectionResList(0, 1, i / 3 + 1, kPlaces[i % 3], 2, &back) || back.size() != 1)
                state.SkipWithError("a result did not come back");
            else
                parts += back.front()->GetReinfGroupResList()->size();
        }
        base.CloseBase();
        // The cast comes before the product, so it is formed in size_t; 1,000 sections must give
        // 5,000 group results.
        if (parts != static_cast<size_t>(n) * kGroups) state.SkipWithError("not every group result came back");
    }
    RemoveBase(stem);
    state.counters["base_bytes"] = bytes;
}
BENCHMARK(BM_SectionResults)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Charts(benchmark::State& state) {
    ObjList<CChart> charts;
    for (int c = 1; c <= 100; ++c) {
        auto chart = std::make_unique<CChart>();
        chart->SetNo(c);
        for (int l = 0; l < 4; ++l) {
            auto line = std::make_unique<CChartLine>(90.0 * l, -100.0 * c, 95);
            for (int k = 0; k < 95; ++k) {
                CChartPoint p;
                // The nine values of a point start at k / 2 and rise by one: k = 3 holds 1.5 to
                // 9.5.
                for (int i = 0; i < 9; ++i) p.SetValue(i, 0.5 * k + i);
                line->GetChartPointList()->push_back(p);
            }
            chart->AddChartLine(std::move(line));
        }
        charts.AddTail(std::move(chart));
    }
    const std::string stem = BaseStem("charts");
    double bytes = 0;
    for (auto _ : state) {
        CVexaBase base(2);
        base.SetBaseNo(1);
        if (!base.OpenNewBase(stem)) state.SkipWithError(base.LastError().c_str());
        base.WriteChartList(0, 1, &charts);
        if (!base.CloseBase()) state.SkipWithError(base.LastError().c_str());
        bytes = BaseBytes(stem);
        base.SetBaseName(stem + ".GDD");
        ObjList<CChart> back;
        if (!base.RetrieveChartList(1, 1, &back)) state.SkipWithError(base.LastError().c_str());
        size_t points = 0;
        for (CChart* c : back)
            for (const auto& l : *c->GetChartLineList()) points += l->GetChartPointList()->size();
        // 38,000 points in all; the factors repeat the literal bounds of the loops that build the
        // charts, so change them together.
        if (points != 100u * 4 * 95) state.SkipWithError("not every point came back");
    }
    RemoveBase(stem);
    state.counters["base_bytes"] = bytes;
}
BENCHMARK(BM_Charts)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
