// A solved project through its model base beside its document, in one run: the grillage deck
// (8 girders, cross beams every 2.5 m, three design sections on every element, both end stations
// held) with 10 load cases run through the interpreter and solved, at 1,000, 5,000, 10,000 and
// 20,000 nodes. Each round, in this order: the document saved ("doc_save_ms"), the project written
// into a new base ("base_save_ms"), the base's own four files written to temporary files, each
// synced, renamed over the base and the folder synced ("raw_write_ms"), the document opened into
// a new project ("doc_open_ms"), the base retrieved at level 20 into a new project
// ("base_open_ms") and the base's four files read whole into fresh memory ("raw_read_ms").
// Every figure is the median of the rounds; the ratios are taken from those medians, so that the
// machine's load weighs on both sides of a ratio alike. "base_bytes" is the size of the base.
// The processor time of the process in each phase ("doc_save_cpu_ms", "base_save_cpu_ms",
// "raw_write_cpu_ms", "base_open_cpu_ms") counts only the time this process ran: on a machine
// shared with other work it shows a change of the save or open that the wall clock hides.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/grillage_deck.h"
#include "model/MemResBase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"

namespace {

constexpr int kLoadcases = 10;
constexpr const char* kBaseExts[4] = {".GDH", ".GDD", ".GDN", ".GDI"};

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The processor time the process has used, in ms.
double CpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The project as vexa-batch makes it from the deck: the frame program's defaults of its codes,
// then the deck's lines, solved.
std::unique_ptr<CStructure> SolvedDeck(int stations) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    s->CreateDefaultContents(2, 0);
    const std::string deck = bench::DeckText(bench::GrillageDeckLines(stations, kLoadcases));
    std::string messages;
    s->CommandConvert(&deck, &messages, 0);
    return s;
}

std::string ReadWhole(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    std::error_code ec;
    bytes.resize(static_cast<size_t>(std::filesystem::file_size(path, ec)));
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

// The floor of a base save: the bytes of its files written to temporaries beside them, each
// synced and renamed over its file, then the folder synced.
double RawWrite(const std::string& stem, const std::vector<std::string>& bytes) {
    const auto t0 = Clock::now();
    for (int i = 0; i < 4; ++i) {
        const std::string target = stem + kBaseExts[i], temp = target + ".raw";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        for (size_t at = 0; fd >= 0 && at < bytes[static_cast<size_t>(i)].size();) {
            const ssize_t n =
                ::write(fd, bytes[static_cast<size_t>(i)].data() + at, bytes[static_cast<size_t>(i)].size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        if (fd >= 0) ::fsync(fd), ::close(fd);
        std::rename(temp.c_str(), target.c_str());
    }
    const int dir = ::open(std::filesystem::path(stem).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) ::fsync(dir), ::close(dir);
    return Ms(t0, Clock::now());
}

// The floor of a base open: its four files read whole into fresh memory.
double RawRead(const std::string& stem) {
    const auto t0 = Clock::now();
    size_t total = 0;
    for (const char* ext : kBaseExts) {
        std::string bytes = ReadWhole(stem + ext);
        benchmark::DoNotOptimize(bytes.data());
        total += bytes.size();
    }
    benchmark::DoNotOptimize(total);
    return Ms(t0, Clock::now());
}

void BM_BaseBesideDocument(benchmark::State& state) {
    const int stations = static_cast<int>(state.range(0)) / bench::kDeckGirders;
    auto project = SolvedDeck(stations);
    if (project->GetNodeList()->GetCount() != stations * bench::kDeckGirders) {
        state.SkipWithError("the deck did not build");
        return;
    }
    const auto dir = std::filesystem::temp_directory_path() / ("bench_base_project_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string doc = (dir / "grillage.vmd").string(), stem = (dir / "grillage").string();
    std::vector<double> docSave, baseSave, rawWrite, docOpen, baseOpen, rawRead;
    std::vector<double> docSaveCpu, baseSaveCpu, rawWriteCpu, baseOpenCpu;
    double baseBytes = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        double c0 = CpuMs();
        if (project->SaveToFile(doc) != 1) state.SkipWithError("the document save failed");
        docSave.push_back(Ms(t0, Clock::now()));
        docSaveCpu.push_back(CpuMs() - c0);

        t0 = Clock::now();
        c0 = CpuMs();
        {
            CVexaBase base(2);
            base.SetBaseNo(1);
            base.SetStructureNo(1);
            if (!WriteProjectToNewBase(base, *project, stem)) state.SkipWithError(base.LastError().c_str());
        }
        baseSave.push_back(Ms(t0, Clock::now()));
        baseSaveCpu.push_back(CpuMs() - c0);

        std::vector<std::string> bytes;
        baseBytes = 0;
        for (const char* ext : kBaseExts) {
            bytes.push_back(ReadWhole(stem + ext));
            baseBytes += static_cast<double>(bytes.back().size());
        }
        c0 = CpuMs();
        rawWrite.push_back(RawWrite(stem, bytes));
        rawWriteCpu.push_back(CpuMs() - c0);
        bytes.clear();

        t0 = Clock::now();
        {
            CStructure opened(2);
            std::string why;
            if (opened.ReadFromFile(doc, &why) != 1) state.SkipWithError(why.c_str());
        }
        docOpen.push_back(Ms(t0, Clock::now()));

        t0 = Clock::now();
        c0 = CpuMs();
        {
            CVexaBase base(2);
            base.SetBaseNo(1);
            base.SetStructureNo(1);
            base.SetBaseName(stem + ".GDD");
            CStructure back(2);
            back.SetNo(1);
            back.SetDatabasePtr(&base);
            if (!back.RetrieveFromDbb(1, 20)) state.SkipWithError(base.LastError().c_str());
            base.CloseBase();
            if (back.GetNodeList()->GetCount() != project->GetNodeList()->GetCount())
                state.SkipWithError("the base did not give its nodes back");
            back.SetDatabasePtr(nullptr);
        }
        baseOpen.push_back(Ms(t0, Clock::now()));
        baseOpenCpu.push_back(CpuMs() - c0);

        rawRead.push_back(RawRead(stem));
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    const double ds = Median(docSave), bs = Median(baseSave), rw = Median(rawWrite);
    const double dOpen = Median(docOpen), bOpen = Median(baseOpen), rr = Median(rawRead);
    state.counters["doc_save_ms"] = ds;
    state.counters["base_save_ms"] = bs;
    state.counters["raw_write_ms"] = rw;
    state.counters["doc_open_ms"] = dOpen;
    state.counters["base_open_ms"] = bOpen;
    state.counters["raw_read_ms"] = rr;
    state.counters["save_per_doc"] = ds > 0 ? bs / ds : 0.0;
    state.counters["save_per_raw"] = rw > 0 ? bs / rw : 0.0;
    state.counters["open_per_doc"] = dOpen > 0 ? bOpen / dOpen : 0.0;
    state.counters["open_per_raw"] = rr > 0 ? bOpen / rr : 0.0;
    state.counters["base_bytes"] = baseBytes;
    state.counters["doc_save_cpu_ms"] = Median(docSaveCpu);
    state.counters["base_save_cpu_ms"] = Median(baseSaveCpu);
    state.counters["raw_write_cpu_ms"] = Median(rawWriteCpu);
    state.counters["base_open_cpu_ms"] = Median(baseOpenCpu);
}

}  // namespace

// Nodes: 8 girders by 125, 625, 1,250 and 2,500 stations. Three rounds each.
BENCHMARK(BM_BaseBesideDocument)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(3);
