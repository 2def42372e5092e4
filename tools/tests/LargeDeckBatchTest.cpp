// Large jobs through vexa-batch: grillage decks of 8 girders, written here as an engineer would
// write them, solved as a whole and their reactions listed. The benchmark's deck of 2,500 stations
// (20,000 nodes, 37,492 beam elements, both end stations held) with 10 load cases; decks of 1,250,
// 2,500 and 5,000 stations of heavier girders, cross beams of the girders' section at every
// station, whose displacements run to hundreds of metres, so that their solution carries each
// load through products a billion times larger. The runs must end without an error or warning (no
// check may refuse a right solution because the deck is large), and every load case's listed
// reactions must carry exactly its applied load, forces and moments. A torque where the deck has
// no stiffness, added to such a load case, is still refused however large the rounding of the
// rest of the case.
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
constexpr int kLoadcases = 10;
constexpr double kStationSpacing = 2.0;  // girder elements are 2 m long
constexpr double kGirderSpacing = 2.5;
constexpr double kPointLoad = 100.0;   // kN, down
constexpr double kUniformLoad = 10.0;  // kN/m, down, over a whole girder element

struct Deck {
    int stations;
    const char* girder;      // the SECTINS line of section 1
    const char* crossBeam;   // the SECTINS line of section 2
    double pointAt;          // the point load's distance from its element's first node, m
    std::string extra = "";  // lines before SOLVE
};

// The benchmark's deck.
const Deck kBenchmarkDeck{2500, "SECTINS, 1, 1, 35000, 0.2, 0.8, 0.35, 0.05, 0.9, \"Girder\"",
                          "SECTINS, 2, 1, 35000, 0.2, 0.3, 0.02, 0.01, 0.1, \"Cross beam\"", 1.0};
// The heavier girders: A 0.75 m2, I 0.375 and 0.875 m4, It 0.0625 m4, E 35,000 MPa, nu 0.25.
constexpr const char* kHeavyGirder = "SECTINS, 1, 1, 35000, 0.25, 0.75, 0.375, 0.0625, 0.875, \"Girder\"";
constexpr const char* kHeavyCrossBeam = "SECTINS, 2, 1, 35000, 0.25, 0.75, 0.375, 0.0625, 0.875, \"Cross beam\"";

// The deck's command lines ("\r\n" ends, as the program's own files have them). Node st * 8 + g + 1
// stands at x = 2 st, y = 2.5 g; the girders' elements come first, then the cross beams station by
// station. Load case l puts a point load on element 1 + 37 l and a uniform load on element
// 1 + 101 l, both elements of the first girder (y = 0).
std::string DeckText(const Deck& deck, const std::string& listing) {
    std::ostringstream out;
    const auto line = [&out](const std::string& text) { out << text << "\r\n"; };
    char buf[256];
    std::snprintf(buf, sizeof buf, "*** Grillage of 8 girders by %d stations, 10 load cases", deck.stations);
    line(buf);
    line("REFLINE, 0, 1, \"Sections\"");
    line(deck.girder);
    line(deck.crossBeam);
    const int last = (deck.stations - 1) * kGirders;
    for (int g = 0; g < kGirders; ++g) {
        std::snprintf(buf, sizeof buf, "NODE, %d, %d, %d, 0, %g, 0, %g", g + 1, last + g + 1, kGirders,
                      kGirderSpacing * g, kStationSpacing);
        line(buf);
    }
    std::snprintf(buf, sizeof buf, "BOUNDINS, 1, %d, 1, 1, 1, 1, 1, 1, 1", kGirders);
    line(buf);
    std::snprintf(buf, sizeof buf, "BOUNDINS, %d, %d, 1, 1, 1, 1, 1, 1, 1", last + 1, last + kGirders);
    line(buf);
    const int spans = deck.stations - 1;
    for (int g = 0; g < kGirders; ++g) {
        std::snprintf(buf, sizeof buf, "ELEM, %d, %d, 1, %d, %d, %d", g * spans + 1, g * spans + spans, g + 1,
                      g + 1 + kGirders, kGirders);
        line(buf);
    }
    const int girders = kGirders * spans;
    std::snprintf(buf, sizeof buf, "ELSPINS, 1, %d, 1, 1, 0, 4", girders);
    line(buf);
    for (int st = 0; st < deck.stations; ++st) {
        const int first = girders + st * (kGirders - 1) + 1;
        std::snprintf(buf, sizeof buf, "ELEM, %d, %d, 1, %d, %d, 1", first, first + kGirders - 2, st * kGirders + 1,
                      st * kGirders + 2);
        line(buf);
    }
    const int elements = girders + deck.stations * (kGirders - 1);
    std::snprintf(buf, sizeof buf, "ELSPINS, %d, %d, 1, 2, 0, 4", girders + 1, elements);
    line(buf);
    std::snprintf(buf, sizeof buf, "DESGINS, 1, %d, 1, 0, 1, 0.5", elements);
    line(buf);
    for (int l = 1; l <= kLoadcases; ++l) {
        std::snprintf(buf, sizeof buf, "LOAD, %d, %d, 0, 0, 4, 3, -%g, %g, 0, 0, \"Case %d\"", l, 1 + 37 * l,
                      kPointLoad, deck.pointAt, l);
        line(buf);
        std::snprintf(buf, sizeof buf, "LOAD, %d, %d, 0, 0, 3, 3, -%g", l, 1 + 101 * l, kUniformLoad);
        line(buf);
    }
    out << deck.extra;
    line("SOLVE, STATIC");
    if (!listing.empty()) line("OUTPUT, ANRES, 2, 1, -1, 0, -1, 0, 0, 0, 0, 0, \"" + listing + "\"");
    return out.str();
}

// A load case's resultant about the origin (kN, kNm), and the listed values' rounding bound.
struct Sums {
    double f[3] = {0, 0, 0}, m[3] = {0, 0, 0};
    double mRounding[3] = {0, 0, 0};
    int supports = 0;
};

// The reactions listing's rows "node lc PX PY PZ MX MY MZ", summed by load case about the origin
// (M += m + r x F at the node's place). Each value is listed to two decimals: a moment sum may be
// off by half a unit of the last digit for each moment and for each force times its lever arm.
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
        const double r[3] = {kStationSpacing * ((node - 1) / kGirders), kGirderSpacing * ((node - 1) % kGirders), 0.0};
        Sums& s = sums[lc];
        for (int d = 0; d < 3; ++d) {
            const int d1 = (d + 1) % 3, d2 = (d + 2) % 3;
            s.f[d] += v[d];
            s.m[d] += v[3 + d] + r[d1] * v[d2] - r[d2] * v[d1];
            s.mRounding[d] += 0.005 * (1.0 + std::fabs(r[d1]) + std::fabs(r[d2]));
        }
        ++s.supports;
    }
    return sums;
}

// Load case l's applied loads about the origin, from the deck's own geometry: the point load at
// 2·(37 l) + pointAt along the first girder, the uniform load's resultant at the middle of
// element 1 + 101 l, both down at y = 0.
Sums AppliedLoads(const Deck& deck, int l) {
    Sums a;
    const double xPoint = kStationSpacing * 37 * l + deck.pointAt, xLine = kStationSpacing * (101 * l + 0.5);
    const double line = kUniformLoad * kStationSpacing;
    a.f[2] = -(kPointLoad + line);
    // r x F for F = (0, 0, -P) at (x, 0, 0): (0, x P, 0).
    a.m[1] = kPointLoad * xPoint + line * xLine;
    return a;
}

struct DeckRun {
    vx::test::BatchResult result;
    std::string errors;             // the error file
    std::map<int, Sums> reactions;  // by load case
};

DeckRun RunDeck(const Deck& deck, const std::string& name, bool listing) {
    const fs::path dir = fs::temp_directory_path() / ("vexa-large-deck-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path input = dir / "deck.inp";
    std::ofstream(input, std::ios::binary) << DeckText(deck, listing ? "deck.lst" : "");
    DeckRun run;
    run.result = vx::test::RunBatch({input.string()}, dir);
    run.errors = vx::test::ReadWholeFile(dir / "deck.err");
    if (listing) run.reactions = ReactionSums(vx::test::ReadWholeFile(dir / "deck.lst"));
    fs::remove_all(dir);
    return run;
}

// Listed to two decimals at 16 held nodes: the force sums may be off by 16 half-units of the last
// digit, far below any share of a load that went astray; the moment sums by what ReactionSums
// bounds.
void ExpectReactionsCarryTheLoads(const Deck& deck, const std::map<int, Sums>& reactions) {
    ASSERT_EQ(reactions.size(), static_cast<size_t>(kLoadcases));
    for (const auto& [lc, s] : reactions) {
        SCOPED_TRACE("load case " + std::to_string(lc));
        const Sums applied = AppliedLoads(deck, lc);
        EXPECT_EQ(s.supports, 2 * kGirders);
        for (int d = 0; d < 3; ++d) {
            EXPECT_NEAR(s.f[d], -applied.f[d], 0.08) << "force " << d;
            EXPECT_NEAR(s.m[d], -applied.m[d], s.mRounding[d]) << "moment " << d;
        }
    }
}

TEST(LargeDeckBatch, TwentyThousandNodesSolveAndTheirReactionsCarryTheLoads) {
    const DeckRun run = RunDeck(kBenchmarkDeck, "benchmark", true);
    const vx::test::BatchResult& r = run.result;
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("vexa-batch: 0 errors, 0 warnings"), std::string::npos) << r.err;
    EXPECT_NE(run.errors.find("Eqation count:    120000"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("Status: Completed"), std::string::npos) << run.errors;
    ExpectReactionsCarryTheLoads(kBenchmarkDeck, run.reactions);
}

// 1,250 to 5,000 stations (10,000 to 40,000 nodes, 2.5 to 10 km): the longer the deck, the larger
// its displacements and the rounding of its solution; each is right, and passes.
TEST(LargeDeckBatch, LongGrillagesOfHeavyGirdersSolveAndTheirReactionsCarryTheLoads) {
    for (const int stations : {1250, 2500, 5000}) {
        SCOPED_TRACE(std::to_string(stations) + " stations");
        const Deck deck{stations, kHeavyGirder, kHeavyCrossBeam, 0.5};
        const DeckRun run = RunDeck(deck, std::to_string(stations), true);
        const vx::test::BatchResult& r = run.result;
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.out.find("not in equilibrium"), std::string::npos) << r.out;
        EXPECT_NE(r.err.find("vexa-batch: 0 errors, 0 warnings"), std::string::npos) << r.err;
        EXPECT_NE(run.errors.find("Eqation count:    " + std::to_string(6 * kGirders * stations)), std::string::npos)
            << run.errors;
        ExpectReactionsCarryTheLoads(deck, run.reactions);
    }
}

// The deck of 2,500 stations with a bracket on its last free station: an element 2.5 m along Y
// without a torsion constant, carrying a torque of 10 kNm about its axis at its free end, added to
// load case 8. The rounding that case's solution may leave unbalanced is worth some tens of kNm,
// but the torque went where the deck has no stiffness: the case alone is refused, and the run
// exits 2.
TEST(LargeDeckBatch, ATorqueWhereALongDeckHasNoStiffnessIsRefused) {
    const int stations = 2500;
    const int elements = kGirders * (stations - 1) + (kGirders - 1) * stations;
    const int free = stations * kGirders + 1;
    const int at = (stations - 2) * kGirders + kGirders;  // the last free station's last girder node
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "SECTINS, 3, 1, 35000, 0.25, 0.75, 0.375, 0, 0.875, \"Bracket\"\r\n"
                  "NODE, %d, 0, 0, %g, %g, 0\r\n"
                  "ELEM, %d, 0, 0, %d, %d\r\n"
                  "ELSPINS, %d, 0, 0, 3, 0, 4\r\n"
                  "LOAD, 8, %d, 0, 0, 5, 2, 10, 2.5, 0, 0\r\n",
                  free, kStationSpacing * (stations - 2), kGirderSpacing * kGirders, elements + 1, at, free,
                  elements + 1, elements + 1);
    const Deck deck{stations, kHeavyGirder, kHeavyCrossBeam, 0.5, buf};
    const DeckRun run = RunDeck(deck, "torque", false);
    EXPECT_EQ(run.result.exitCode, 2) << run.result.out;
    for (int lc = 1; lc <= kLoadcases; ++lc)
        EXPECT_EQ(run.result.out.find("Load case " + std::to_string(lc) + " is not in equilibrium") !=
                      std::string::npos,
                  lc == 8)
            << "load case " << lc << "\n"
            << run.result.out;
    // The torque is the difference: 10 kNm about Y beside the loads' 91,590.
    EXPECT_NE(run.result.out.find("applied loads (Fx, Fy, Fz, Mx, My, Mz about the origin) = (0.000, 0.000, "
                                  "-120.000, 0.000, 91600.000, 0.000)"),
              std::string::npos)
        << run.result.out;
}

}  // namespace
