// A large job through vexa-batch: a grillage deck of 8 girders by 2,500 stations (20,000 nodes,
// 37,492 beam elements, both end stations held) with 10 load cases, written here as an engineer
// would write it, solved as a whole and its reactions listed. The run must end without an error or
// warning (no check may refuse a right solution because the deck is large), and every load case's
// listed reactions must carry exactly its applied load.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGirders = 8;
constexpr int kStations = 2500;
constexpr int kLoadcases = 10;
constexpr double kStationSpacing = 2.0;  // girder elements are 2 m long
constexpr double kPointLoad = 100.0;     // kN, down
constexpr double kUniformLoad = 10.0;    // kN/m, down, over a whole girder element

// The deck's command lines ("\r\n" ends, as the program's own files have them). Node st * 8 + g + 1
// stands at x = 2 st, y = 2.5 g; the girders' elements come first, then the cross beams station by
// station. Load case l puts a point load on element 1 + 37 l and a uniform load on element
// 1 + 101 l, both girder elements.
std::string DeckText(const std::string& listing) {
    std::ostringstream out;
    const auto line = [&out](const std::string& text) { out << text << "\r\n"; };
    char buf[256];
    line("*** Grillage of 8 girders by 2500 stations, 10 load cases");
    line("REFLINE, 0, 1, \"Sections\"");
    line("SECTINS, 1, 1, 35000, 0.2, 0.8, 0.35, 0.05, 0.9, \"Girder\"");
    line("SECTINS, 2, 1, 35000, 0.2, 0.3, 0.02, 0.01, 0.1, \"Cross beam\"");
    const int last = (kStations - 1) * kGirders;
    for (int g = 0; g < kGirders; ++g) {
        std::snprintf(buf, sizeof buf, "NODE, %d, %d, %d, 0, %g, 0, %g", g + 1, last + g + 1, kGirders, 2.5 * g,
                      kStationSpacing);
        line(buf);
    }
    std::snprintf(buf, sizeof buf, "BOUNDINS, 1, %d, 1, 1, 1, 1, 1, 1, 1", kGirders);
    line(buf);
    std::snprintf(buf, sizeof buf, "BOUNDINS, %d, %d, 1, 1, 1, 1, 1, 1, 1", last + 1, last + kGirders);
    line(buf);
    const int spans = kStations - 1;
    for (int g = 0; g < kGirders; ++g) {
        std::snprintf(buf, sizeof buf, "ELEM, %d, %d, 1, %d, %d, %d", g * spans + 1, g * spans + spans, g + 1,
                      g + 1 + kGirders, kGirders);
        line(buf);
    }
    const int girders = kGirders * spans;
    std::snprintf(buf, sizeof buf, "ELSPINS, 1, %d, 1, 1, 0, 4", girders);
    line(buf);
    for (int st = 0; st < kStations; ++st) {
        const int first = girders + st * (kGirders - 1) + 1;
        std::snprintf(buf, sizeof buf, "ELEM, %d, %d, 1, %d, %d, 1", first, first + kGirders - 2, st * kGirders + 1,
                      st * kGirders + 2);
        line(buf);
    }
    const int elements = girders + kStations * (kGirders - 1);
    std::snprintf(buf, sizeof buf, "ELSPINS, %d, %d, 1, 2, 0, 4", girders + 1, elements);
    line(buf);
    std::snprintf(buf, sizeof buf, "DESGINS, 1, %d, 1, 0, 1, 0.5", elements);
    line(buf);
    for (int l = 1; l <= kLoadcases; ++l) {
        std::snprintf(buf, sizeof buf, "LOAD, %d, %d, 0, 0, 4, 3, -%g, 1, 0, 0, \"Case %d\"", l, 1 + 37 * l,
                      kPointLoad, l);
        line(buf);
        std::snprintf(buf, sizeof buf, "LOAD, %d, %d, 0, 0, 3, 3, -%g", l, 1 + 101 * l, kUniformLoad);
        line(buf);
    }
    line("SOLVE, STATIC");
    line("OUTPUT, ANRES, 2, 1, -1, 0, -1, 0, 0, 0, 0, 0, \"" + listing + "\"");
    return out.str();
}

struct Sums {
    double px = 0.0, py = 0.0, pz = 0.0;
    int supports = 0;
};

// The reactions listing's rows "node lc PX PY PZ MX MY MZ", summed by load case.
std::map<int, Sums> ReactionSums(const std::string& listing) {
    std::map<int, Sums> sums;
    std::istringstream in(listing);
    std::string text;
    bool table = false;
    while (std::getline(in, text)) {
        if (text.find("PX") != std::string::npos) table = true;
        if (!table) continue;
        int node = 0, lc = 0;
        double v[6];
        if (std::sscanf(text.c_str(), "%d %d %lf %lf %lf %lf %lf %lf", &node, &lc, &v[0], &v[1], &v[2], &v[3], &v[4],
                        &v[5]) != 8)
            continue;
        Sums& s = sums[lc];
        s.px += v[0];
        s.py += v[1];
        s.pz += v[2];
        ++s.supports;
    }
    return sums;
}

TEST(LargeDeckBatch, TwentyThousandNodesSolveAndTheirReactionsCarryTheLoads) {
    const fs::path dir = fs::temp_directory_path() / ("vexa-large-deck-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path deck = dir / "deck.inp";
    std::ofstream(deck, std::ios::binary) << DeckText("deck.lst");

    const vx::test::BatchResult r = vx::test::RunBatch({deck.string()}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("vexa-batch: 0 errors, 0 warnings"), std::string::npos) << r.err;
    const std::string errors = vx::test::ReadWholeFile(dir / "deck.err");
    EXPECT_NE(errors.find("Eqation count:    120000"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Status: Completed"), std::string::npos) << errors;

    // Listed to two decimals at 16 held nodes: the sums may be off by 16 half-units of the last
    // digit, far below any share of a load that went astray.
    const std::map<int, Sums> sums = ReactionSums(vx::test::ReadWholeFile(dir / "deck.lst"));
    ASSERT_EQ(sums.size(), static_cast<size_t>(kLoadcases));
    const double applied = kPointLoad + kUniformLoad * kStationSpacing;
    for (const auto& [lc, s] : sums) {
        SCOPED_TRACE("load case " + std::to_string(lc));
        EXPECT_EQ(s.supports, 2 * kGirders);
        EXPECT_NEAR(s.pz, applied, 0.08);
        EXPECT_NEAR(s.px, 0.0, 0.08);
        EXPECT_NEAR(s.py, 0.0, 0.08);
    }
    fs::remove_all(dir);
}

}  // namespace
