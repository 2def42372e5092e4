// The full listings of a large static job through vexa-batch: the 5,000-node deck (8 girders by 625
// stations, 9,367 beam elements with three design sections each, both end stations held) with 10
// load cases, run as a whole process once with the node displacements, section forces and
// reactions of every load case listed (OUTPUT) and once without. Reported: the medians of both
// jobs' wall and processor times and peak memory, and their ratios (the listings' share of a job),
// the jobs run alternately. bench/grillage_inp.py writes the same decks for a run by hand.
//
// BM_ListingBesideItsBytes: the same listings of the deck solved with 100 load cases, in the
// process (the three OUTPUT lines through the interpreter, each file written through its
// temporary and synced, as a run writes it), beside the floor of that work: the listing's own
// bytes written to a temporary file, synced and renamed over it, then the folder synced. Rounds
// alternate; the medians and their ratio ("per_raw").
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/grillage_deck.h"
#include "model/Structure.h"

namespace {

constexpr int kStations = 625;
constexpr int kLoadcases = 10;

// The deck as bench/grillage_inp.py --stations=625 writes it, with the listings or without.
std::string Deck(bool listings) {
    std::vector<std::string> out = bench::GrillageDeckLines(kStations, kLoadcases);
    out.insert(out.begin(), "*** Grillage of 8 girders by 625 stations, 10 load cases");
    if (listings)
        for (int item = 0; item <= 2; ++item) {
            char text[200];
            std::snprintf(text, sizeof text, "OUTPUT, ANRES, %d, 1, -1, 0, -1, 0, 0, 0, 0, %s, \"grillage.lst\"", item,
                          item ? "APPEND" : "0");
            out.push_back(text);
        }
    return bench::DeckText(out);
}

struct JobFigures {
    double wall = 0.0, cpu = 0.0, peakMiB = 0.0;
    bool ok = false;
};

// Runs vexa-batch (beside this program) on the file in its folder, output thrown away.
JobFigures RunJob(const std::filesystem::path& batch, const std::filesystem::path& file) {
    JobFigures f;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return f;
    if (pid == 0) {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        if (chdir(file.parent_path().c_str()) != 0) _exit(126);
        execl(batch.c_str(), batch.c_str(), file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return f;
    f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    f.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    f.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    f.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return f;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_DeckListings(benchmark::State& state) {
    const std::filesystem::path batch = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexa-batch";
    if (!std::filesystem::exists(batch)) {
        state.SkipWithError("vexa-batch is not built beside the benchmark");
        return;
    }
    char folder[] = "/tmp/vexa-bench-listings-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir(folder);
    const std::filesystem::path plain = dir / "deck5k_plain.inp", listed = dir / "deck5k_listed.inp";
    std::ofstream(plain, std::ios::binary) << Deck(false);
    std::ofstream(listed, std::ios::binary) << Deck(true);
    std::vector<JobFigures> without, with;
    for (auto _ : state) {
        without.push_back(RunJob(batch, plain));
        with.push_back(RunJob(batch, listed));
        if (!without.back().ok || !with.back().ok) {
            state.SkipWithError("vexa-batch failed");
            break;
        }
    }
    std::filesystem::remove_all(dir);
    auto median = [](const std::vector<JobFigures>& runs, double JobFigures::*field) {
        std::vector<double> v;
        for (const JobFigures& f : runs) v.push_back(f.*field);
        return Median(v);
    };
    const double wall0 = median(without, &JobFigures::wall), wall1 = median(with, &JobFigures::wall);
    const double cpu0 = median(without, &JobFigures::cpu), cpu1 = median(with, &JobFigures::cpu);
    const double peak0 = median(without, &JobFigures::peakMiB), peak1 = median(with, &JobFigures::peakMiB);
    state.counters["plain_wall_s"] = wall0;
    state.counters["listed_wall_s"] = wall1;
    state.counters["wall_ratio"] = wall0 > 0 ? wall1 / wall0 : 0.0;
    state.counters["cpu_ratio"] = cpu0 > 0 ? cpu1 / cpu0 : 0.0;
    state.counters["peak_MiB"] = peak1;
    state.counters["peak_ratio"] = peak0 > 0 ? peak1 / peak0 : 0.0;
}

}  // namespace

BENCHMARK(BM_DeckListings)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(5);

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes written to a temporary beside `path`, synced, renamed over it and the folder synced.
double WriteSynced(const std::filesystem::path& path, const std::string& bytes) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::string temp = path.string() + ".raw";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    for (size_t at = 0; fd >= 0 && at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n <= 0) break;
        at += static_cast<size_t>(n);
    }
    if (fd >= 0) ::fsync(fd), ::close(fd);
    std::rename(temp.c_str(), path.c_str());
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) ::fsync(dir), ::close(dir);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ListingBesideItsBytes(benchmark::State& state) {
    const int loadcases = static_cast<int>(state.range(0));
    char folder[] = "/tmp/vexa-bench-listing-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir(folder), file = dir / "grillage.lst";
    CStructure s(2);
    s.SetNo(1);
    s.SetConcrCode(101);
    s.SetSteelCode(201);
    s.CreateDefaultContents(2, 0);
    const std::string deck = bench::DeckText(bench::GrillageDeckLines(kStations, loadcases));
    std::string messages;
    s.CommandConvert(&deck, &messages, 0);
    std::string output;
    for (int item = 0; item <= 2; ++item) {
        char text[200];
        std::snprintf(text, sizeof text, "OUTPUT, ANRES, %d, 1, -1, 0, 1, %d, 0, 0, 0, %s, \"%s\"\r\n", item, loadcases,
                      item ? "APPEND" : "0", file.c_str());
        output += text;
    }
    std::vector<double> listing, raw;
    double bytes = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::string answer;
        if (s.CommandConvert(&output, &answer, 0) != 0) state.SkipWithError("the listing was refused");
        listing.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        const std::string written = ReadWhole(file);
        bytes = static_cast<double>(written.size());
        raw.push_back(WriteSynced(file, written));
    }
    std::filesystem::remove_all(dir);
    const double l = Median(listing), r = Median(raw);
    state.counters["listing_ms"] = l;
    state.counters["raw_write_ms"] = r;
    state.counters["per_raw"] = r > 0 ? l / r : 0.0;
    state.counters["listing_bytes"] = bytes;
}

}  // namespace

// The 5,000-node deck with 100 load cases: a listing of about 300 MB. Three rounds.
BENCHMARK(BM_ListingBesideItsBytes)->Arg(100)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);
