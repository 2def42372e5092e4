// The full listings of a large static job through vexa-batch: the 5,000-node deck (8 girders by 625
// stations, 9,367 beam elements with three design sections each, both end stations held) with 10
// load cases, run as a whole process once with the node displacements, section forces and
// reactions of every load case listed (OUTPUT) and once without. Reported: the medians of both
// jobs' wall and processor times and peak memory, and their ratios (the listings' share of a job),
// the jobs run alternately. bench/grillage_inp.py writes the same decks for a run by hand.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kGirders = 8;
constexpr int kStations = 625;
constexpr int kLoadcases = 10;

// The deck as bench/grillage_inp.py --stations=625 writes it, with the listings or without.
std::string Deck(bool listings) {
    std::vector<std::string> out = {"*** Grillage of 8 girders by 625 stations, 10 load cases",
                                    "REFLINE, 0, 1, \"Sections\"",
                                    "SECTINS, 1, 1, 35000, 0.2, 0.8, 0.35, 0.05, 0.9, \"Girder\"",
                                    "SECTINS, 2, 1, 35000, 0.2, 0.3, 0.02, 0.01, 0.1, \"Cross beam\""};
    auto line = [](const char* fmt, auto... args) {
        char text[200];
        std::snprintf(text, sizeof text, fmt, args...);
        return std::string(text);
    };
    const int last = (kStations - 1) * kGirders;
    for (int g = 0; g < kGirders; ++g)
        out.push_back(line("NODE, %d, %d, %d, 0, %g, 0, 2", g + 1, last + g + 1, kGirders, 2.5 * g));
    out.push_back(line("BOUNDINS, 1, %d, 1, 1, 1, 1, 1, 1, 1", kGirders));
    out.push_back(line("BOUNDINS, %d, %d, 1, 1, 1, 1, 1, 1, 1", last + 1, last + kGirders));
    const int spans = kStations - 1;
    for (int g = 0; g < kGirders; ++g)
        out.push_back(
            line("ELEM, %d, %d, 1, %d, %d, %d", g * spans + 1, g * spans + spans, g + 1, g + 1 + kGirders, kGirders));
    const int girders = kGirders * spans;
    out.push_back(line("ELSPINS, 1, %d, 1, 1, 0, 4", girders));
    for (int st = 0; st < kStations; ++st) {
        const int first = girders + st * (kGirders - 1) + 1;
        out.push_back(
            line("ELEM, %d, %d, 1, %d, %d, 1", first, first + kGirders - 2, st * kGirders + 1, st * kGirders + 2));
    }
    const int elements = girders + kStations * (kGirders - 1);
    out.push_back(line("ELSPINS, %d, %d, 1, 2, 0, 4", girders + 1, elements));
    out.push_back(line("DESGINS, 1, %d, 1, 0, 1, 0.5", elements));
    for (int l = 1; l <= kLoadcases; ++l) {
        out.push_back(line("LOAD, %d, %d, 0, 0, 4, 3, -100, 1, 0, 0, \"Case %d\"", l, 1 + (37 * l) % elements, l));
        out.push_back(line("LOAD, %d, %d, 0, 0, 3, 3, -10", l, 1 + (101 * l) % elements));
    }
    out.push_back("SOLVE, STATIC");
    if (listings)
        for (int item = 0; item <= 2; ++item)
            out.push_back(
                line("OUTPUT, ANRES, %d, 1, -1, 0, -1, 0, 0, 0, 0, %s, \"grillage.lst\"", item, item ? "APPEND" : "0"));
    std::string text;
    for (const std::string& l : out) text += l + "\r\n";
    return text;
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
