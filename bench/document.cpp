// The document at bridge size. The result file: the displacements of N nodes and the section forces
// at three sections of N elements under L load cases, written to text and read back into a new
// store (arguments N, L; the full size is 100,000 and 100). The whole document: a frame of N nodes
// and N elements with those results, saved to disk and opened into a new project (L = 0: the
// frame without results). "records" counts the stored records, "file_bytes" the size of the text,
// "peak_rss_mb" the process's peak resident memory so far. The reference for a save and an open:
// the same bytes written to three temporary files with the same fsyncs and renames, the model and
// result files read into fresh memory, and the frame and its results built from their values
// (BM_RawDocumentBytes).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Node.h"
#include "model/MemResBase.h"
#include "model/Structure.h"

#include "bench/raw_document.h"

namespace {

constexpr double kSections[3] = {0.0, 0.5, 1.0};

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Fill(CMemResBase& store, int count, int loadcases) {
    for (int lc = 1; lc <= loadcases; ++lc) {
        for (int node = 1; node <= count; ++node) {
            const CDisplace d(lc, 1, node, 1e-3 * node, 0.0, -1e-3 * lc, 0.0, 1e-4, 0.0);
            store.SetDisplace(1, lc, node, &d);
        }
        for (int element = 1; element <= count; ++element)
            for (double x : kSections) {
                const double f[6] = {1.0 * lc, 2.0, 3.0, 4.0 * element, 5.0, 6.0 * x};
                int limitState = 1, longTermNo = 0;
                store.SetForce(1, lc, element, x, limitState, longTermNo, f);
            }
    }
}

void BM_WriteResultFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0)), loadcases = static_cast<int>(state.range(1));
    CStructure s(0);
    Fill(*s.GetMemResBasePtr(), count, loadcases);
    std::string text;
    for (auto _ : state) {
        s.SaveResultsToFile(&text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["records"] = 4.0 * count * loadcases;
    state.counters["file_bytes"] = static_cast<double>(text.size());
    state.counters["peak_rss_mb"] = PeakRssMb();
}

void BM_ReadResultFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0)), loadcases = static_cast<int>(state.range(1));
    std::string text;
    {
        CStructure s(0);
        Fill(*s.GetMemResBasePtr(), count, loadcases);
        s.SaveResultsToFile(&text);
    }
    for (auto _ : state) {
        CMemResBase store(nullptr);
        std::string why;
        if (CStructure::ReadResultsFromFile(text, "bench.vrd", &store, &why) != 0) state.SkipWithError(why.c_str());
    }
    state.counters["records"] = 4.0 * count * loadcases;
    state.counters["file_bytes"] = static_cast<double>(text.size());
    state.counters["peak_rss_mb"] = PeakRssMb();
}

// A straight girder of `count` nodes 1 m apart and `count` - 1 elements between them (element
// `count` closes it back to node 1), each with design sections at its ends and middle.
std::unique_ptr<CStructure> Frame(int count, int loadcases) {
    auto s = std::make_unique<CStructure>(0);
    s->SetConcrCode(101);  // the project record must name design codes to be opened again
    s->SetSteelCode(201);
    for (int n = 1; n <= count; ++n) s->AddNode(std::make_unique<CNode>(n, 1.0 * n, 0.0, 0.0));
    for (int e = 1; e <= count; ++e) {
        auto element = std::make_unique<CElement>(e);
        element->SetNodeNo1(e);
        element->SetNodeNo2(e < count ? e + 1 : 1);
        element->SetSectionNo(1);
        for (double x : kSections) element->AddDesignSection(std::make_unique<CDesignSection>(x));
        s->AddElement(std::move(element));
    }
    Fill(*s->GetMemResBasePtr(), count, loadcases);
    return s;
}

std::string DocumentPath() {
    const auto dir = std::filesystem::temp_directory_path() / ("bench_document_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / "bench.vmd").string();
}

void BM_SaveDocument(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0)), loadcases = static_cast<int>(state.range(1));
    auto s = Frame(count, loadcases);
    const std::string path = DocumentPath();
    for (auto _ : state)
        if (s->SaveToFile(path) != 1) state.SkipWithError("the save failed");
    std::error_code ec;
    state.counters["file_bytes"] = static_cast<double>(
        std::filesystem::file_size(path, ec) + std::filesystem::file_size(path.substr(0, path.size() - 3) + "vrd", ec));
    state.counters["peak_rss_mb"] = PeakRssMb();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
}

void BM_OpenDocument(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0)), loadcases = static_cast<int>(state.range(1));
    const std::string path = DocumentPath();
    {
        auto s = Frame(count, loadcases);
        s->SaveToFile(path);
    }
    for (auto _ : state) {
        CStructure opened(0);
        std::string why;
        if (opened.ReadFromFile(path, &why) != 1) state.SkipWithError(why.c_str());
    }
    state.counters["peak_rss_mb"] = PeakRssMb();
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
}

// The open in a process of its own for each round, as a user's run opens a document: every size
// then pays for the fresh memory of its model and results alike (the document is made and saved
// in a process of its own as well). In the process above, a small
// document's open reuses the memory its save left behind, while a large one's store comes from
// fresh pages the allocator maps anew (it maps and unmaps large blocks), so that the times of
// sizes there mix two costs. "open_ms": the median over the rounds.
void BM_OpenDocumentFresh(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0)), loadcases = static_cast<int>(state.range(1));
    const std::string path = DocumentPath();
    // The document is made and saved in a process of its own too, so that this one's memory
    // holds nothing of it when the opens begin.
    if (const pid_t maker = ::fork(); maker == 0) {
        ::_exit(Frame(count, loadcases)->SaveToFile(path) == 1 ? 0 : 1);
    } else {
        int status = 1;
        if (maker < 0 || ::waitpid(maker, &status, 0) != maker || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the document was not saved");
            return;
        }
    }
    std::vector<double> times;
    for (auto _ : state) {
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            const auto t0 = std::chrono::steady_clock::now();
            double ms = -1;
            {
                CStructure opened(0);
                std::string why;
                if (opened.ReadFromFile(path, &why) == 1)
                    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            }
            const ssize_t n = ::write(fds[1], &ms, sizeof ms);
            ::_exit(n == sizeof ms ? 0 : 1);
        }
        ::close(fds[1]);
        double ms = -1;
        const ssize_t n = pid > 0 ? ::read(fds[0], &ms, sizeof ms) : 0;
        ::close(fds[0]);
        int status = 0;
        if (pid > 0) ::waitpid(pid, &status, 0);
        if (n != sizeof ms || ms < 0) {
            state.SkipWithError("the open failed");
            break;
        }
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::sort(times.begin(), times.end());
    state.counters["open_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
}

// What a save and an open of the frame cost at the least: the bytes of its three files written to
// temporary files, each synced, renamed over the targets and the folder synced ("write_ms"), the
// model and result files read whole into fresh memory ("read_ms"), and the frame and its results
// built from their values, as an open must build them (including their freeing: "build_ms").
void BM_RawDocumentBytes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0)), loadcases = static_cast<int>(state.range(1));
    const std::string path = DocumentPath();
    Frame(count, loadcases)->SaveToFile(path);
    RawDocumentTimes times;
    double buildMs = 0;
    for (auto _ : state) {
        times = TimeRawDocument(path);
        // The objects an open makes, built straight from their values: the frame and its results.
        const auto t0 = std::chrono::steady_clock::now();
        {
            auto built = Frame(count, loadcases);
            benchmark::DoNotOptimize(built.get());
        }
        buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["write_ms"] = times.writeMs;
    state.counters["read_ms"] = times.readMs;
    state.counters["build_ms"] = buildMs;
    state.counters["file_bytes"] = times.bytes;
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
}

// The frame of `count` nodes and elements with the loading of a large project: 1,000 load cases of
// ten loads each, 100 load combinations of ten factors each and 20 stored command texts of 1,000
// lines each; saved to disk and opened into a new project, once each ("round_trip_ms" is both).
void BM_RoundTripLoading(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto s = Frame(count, 0);
    for (int lc = 1; lc <= 1000; ++lc) {
        auto loadcase = std::make_unique<CLoadcase>(lc, "Load case " + std::to_string(lc), 1);
        for (int k = 0; k < 10; ++k)
            loadcase->AddLoad(std::make_unique<CLoad>(lc, 1 + (lc * 10 + k) % count, 3, 3, -1.5 * k, 0.0, 0.0, 0.0));
        s->AddLoadcase(std::move(loadcase));
    }
    for (int c = 1; c <= 100; ++c) {
        auto comb = std::make_unique<CLoadcomb>(c, "Combination " + std::to_string(c), 1);
        for (int k = 1; k <= 10; ++k) comb->AddLoadfact(std::make_unique<CLoadfact>(c * 10 + k, 1, 1.35));
        s->AddLoadcomb(std::move(comb));
    }
    for (int g = 0; g < 20; ++g) {
        std::string text;
        for (int line = 1; line <= 1000; ++line)
            text += "LOAD, " + std::to_string(line) + ", 1, 10, 1, 3, 3, -12.5\r\n";
        s->SetASCIICommand(g < 6 ? 901 + g : 1001 + g - 6, text);
    }
    const std::string path = DocumentPath();
    double saveMs = 0, openMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (s->SaveToFile(path) != 1) state.SkipWithError("the save failed");
        const auto t1 = std::chrono::steady_clock::now();
        CStructure opened(0);
        std::string why;
        if (opened.ReadFromFile(path, &why) != 1) state.SkipWithError(why.c_str());
        const auto t2 = std::chrono::steady_clock::now();
        saveMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        openMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    std::error_code ec;
    state.counters["save_ms"] = saveMs;
    state.counters["open_ms"] = openMs;
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path, ec));
    state.counters["peak_rss_mb"] = PeakRssMb();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
}

}  // namespace

BENCHMARK(BM_RoundTripLoading)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveDocument)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 10})
    ->Args({30000, 10})
    ->Args({100000, 10})
    ->Args({10000, 100})
    ->Args({100000, 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_OpenDocument)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 10})
    ->Args({30000, 10})
    ->Args({100000, 10})
    ->Args({10000, 100})
    ->Args({100000, 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_OpenDocumentFresh)
    ->Args({10000, 10})
    ->Args({30000, 10})
    ->Args({100000, 10})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_RawDocumentBytes)
    ->Args({10000, 10})
    ->Args({30000, 10})
    ->Args({100000, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_WriteResultFile)->Args({10000, 10})->Args({100000, 10})->Args({100000, 100})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadResultFile)->Args({10000, 10})->Args({100000, 10})->Args({100000, 100})->Unit(benchmark::kMillisecond)->Iterations(1);
