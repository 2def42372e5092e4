// vexa-batch end to end: the built program run as a user runs it, on the example command file and
// on small files. The exit-code table is the README's, row by row; then stdout (INPUT files' messages,
// "\n" line ends), the files beside the document, several FILEs in one project, the options and the
// reasons a file cannot be read or written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Format.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

using RunResult = vx::test::BatchResult;
using vx::test::RunBatch;
using vx::test::WithoutSummary;
const auto& ReadAll = vx::test::ReadWholeFile;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class VexaBatchTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-batch-test-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
};

TEST_F(VexaBatchTest, ExampleFile) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/bridge.inp";
    const fs::path doc = dir / "bridge.vmd";
    const RunResult r = RunBatch({"--doc", doc.string(), example}, dir);
    EXPECT_EQ(r.exitCode, 1);  // two warnings
    // Each message's header line says where, as a compiler does.
    const std::string where = example + ":35: ";
    EXPECT_EQ(r.out, "\n" + where + "*** Warning ***\n'GEOMINS' command is no longer in use!\nGEOMINS 1, 0, 0\n"
                     "\n" + where + "*** Warning ***\n'GEOMINS' is not a valid command!\nGEOMINS 1, 0, 0\n");
    EXPECT_EQ(WithoutSummary(r.err), "");
    // The error file lies beside the document, quotes the line and keeps its "\r\n".
    EXPECT_EQ(ReadAll(dir / "bridge.err"),
              "\r\n*** Warning ***\r\n'GEOMINS' command is no longer in use!\r\n'GEOMINS 1, 0, 0'\r\n\r\n"
              "\r\n*** Warning ***\r\n'GEOMINS' is not a valid command!\r\n'GEOMINS 1, 0, 0'\r\n\r\n");
}

// A solved example under a fixed clock leaves the same error file on every run: the analysis info,
// the run statistics, the status with its duration and the time line.
TEST_F(VexaBatchTest, FixedTimeGivesTheGoldenErrorFile) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
    const fs::path doc = dir / "beam.vmd";
    const RunResult r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", doc.string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(WithoutSummary(r.err), "");
    EXPECT_EQ(ReadAll(dir / "beam.err"), ReadAll(VEXA_TEST_DATA + "/golden/simple-beam-solve.err"));
    for (const char* bad : {"2026-12-14 09:05:03", "2026-13-01T00:00:00", "2025-02-29T00:00:00",
                            "2026-12-14T24:00:00", "2026-12-14T09:05", ""}) {
        SCOPED_TRACE(bad);
        const RunResult u = RunBatch({"--time", bad, example}, dir);
        EXPECT_EQ(u.exitCode, 4);
        EXPECT_NE(u.err.find("--time"), std::string::npos) << u.err;
    }
}

// The static job of the README: a curved box-girder viaduct from its reference line to listed
// results. Under a fixed clock its listing file (nodes, analyses, run statistics, equilibrium,
// displacements, section forces, sort-line blocks, reactions, load sums and the combination sum
// check) and its error file repeat byte for byte.
TEST_F(VexaBatchTest, StaticJobWritesTheGoldenListings) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/viaduct-static.inp";
    const fs::path doc = dir / "viaduct.vmd";
    const RunResult r = RunBatch(
        {"--time", "2026-12-14T09:05:03", "--doc", doc.string(), "--write", (dir / "viaduct-model.inp").string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(WithoutSummary(r.err), "");
    EXPECT_EQ(ReadAll(dir / "viaduct.lst"), ReadAll(VEXA_TEST_DATA + "/golden/viaduct-static.lst"));
    // The main job's model as command text (`scripts/run-example.sh --time ... --write FILE`).
    EXPECT_EQ(ReadAll(dir / "viaduct-model.inp"), ReadAll(VEXA_TEST_DATA + "/golden/viaduct-static-written.inp"));
    EXPECT_EQ(ReadAll(dir / "viaduct.err"), ReadAll(VEXA_TEST_DATA + "/golden/viaduct-static.err"));
    // Cooling by 20 C shortens the deck from the fixed pier at node 7 (station 30): alpha 1e-5 per C
    // over 30 m gives 6 mm at the first abutment.
    EXPECT_TRUE(Has(ReadAll(dir / "viaduct.lst"), "    1    3     6.002"));
    // The elastic stresses of the sort line over the fixed pier (end of element 6): the box of
    // 4.055 m2 has its centroid 1.0367 m above the soffit and I = 2.2826 m4; the governing ML of
    // -22434 kNm (combination 10) gives 22434 x 0.9633 / 2.2826 = 9.47 MPa on the upper face and
    // -22434 x 1.0367 / 2.2826 = -10.19 MPa on the lower, with PM 43 kN / 4.055 m2 = 0.01 MPa.
    EXPECT_TRUE(Has(ReadAll(dir / "viaduct.lst"),
                    std::string(80, '-') + "\r\n          1           6   0.000       3.221       1.641      -1.934"));
    EXPECT_TRUE(Has(ReadAll(dir / "viaduct.lst"),
                    "          1           6   1.000       9.482       4.834      -5.717     -10.181\r\n\r\n"));
}

// The post-tensioned beam: one straight tendon of 50 m (1000 mm2, Fsk 1860 MPa, Esk 195000 MPa,
// 75 % from end 1: P01 = 1395 kN; mu 0.19, k 0.002, wedge 6 mm, creep -0.3 and shrinkage -0.2
// per mille, relaxation 2.5 % at 70 % from 0 at 55 %), its prestress as a load case, solved, and
// its listings; under a fixed clock the listing file repeats byte for byte. The rows worked by hand:
//   draw-in: W = 6 mm x 195000 x 1000 mm2 = 1170 kN m = P01 (1 - e^-ka)^2 / k gives a = 20.909 m,
//     and the draw-in takes P01 (e^-ks - e^(ks - 2ka)) at s;
//   at 0 m: wedge 1395 (1 - e^-0.083637) = 111.928; creep 58.5; shrinkage 39.0; relaxation at
//     (1395 - 111.928) / 1860 = 68.98 %: 2.330 % = 29.901; 1155.671 kN, 17.16 % lost;
//   at 20 m: friction 1395 e^-0.04 = 1340.29, wedge 1395 (e^-0.04 - e^-0.043637) = 4.866;
//   at 25 m (beyond the draw-in): 1395 e^-0.05 = 1326.96, relaxation 2.723 % = 36.143, 1193.322 kN;
//   amount 1000 mm2 x 1860 MPa x 50 m = 93.0 MN m.
TEST_F(VexaBatchTest, PostTensionedBeamListsItsTendon) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/post-tensioned-beam.inp";
    const RunResult r =
        RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "ptb.vmd").string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(WithoutSummary(r.err), "");
    const std::string listing = ReadAll(dir / "post-tensioned-beam.lst");
    EXPECT_EQ(listing, ReadAll(VEXA_TEST_DATA + "/golden/post-tensioned-beam.lst"));
    for (const char* row : {
             "    1  0.000      0.000   1155.671       39.0     58.500     29.901    111.928      17.16\r\n",
             "    5  0.000     20.000   1200.548       39.0     58.500     37.387      4.866      13.94\r\n",
             "    6  0.000     25.000   1193.322       39.0     58.500     36.143      0.000      14.46\r\n",
             "   10  1.000     50.000   1137.688       39.0     58.500     27.060      0.000      18.45\r\n",
             "    1 Straight                50.000  1000.000  1860.000     1    93.000    50.000     1     1\r\n",
             "Elongation end 1:                  340.219 [mm]\r\n",
         })
        EXPECT_TRUE(Has(listing, row)) << row;
}

// The steel checks of a plate 200 x 10 mm in 300 kN of tension, by hand: sigma = 300 / 0.002 =
// 150 MPa against fd = 355 / 1.15 = 308.70 MPa gives URstress 0.4859 (above the von Mises stress
// over 1.1 fd, 0.4417); under tension the axial buckling ratios have no value, and URbuckling is
// PM / Npl = 300 / (308.70 x 0.002 m2) = 300 / 617.39 = 0.4859, though the flat plate has no
// stiffness about its own axis. Under steel code 202 (gamma 1.1) URstress is 150 / 322.73 = 0.46
// and its buckling check takes no axial term in tension: URbuckling 0.
TEST_F(VexaBatchTest, SteelChecksListTheUtilisationAndPanelStresses) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/steel-checks.inp";
    const RunResult r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "steel.vmd").string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(WithoutSummary(r.err), "");
    const std::string listing = ReadAll(dir / "steel-checks.lst");
    EXPECT_EQ(listing, ReadAll(VEXA_TEST_DATA + "/golden/steel-checks.lst"));
    for (const char* rows : {
             " Elem    X/L   Lc       URmax    URstress  URbuckling      N/Nkxd      N/Nkyd      Mx/Mvd\r\n\r\n"
             "    1   0.00    1        0.49        0.49        0.49           -           -        0.00\r\n"
             "    1   0.50    1        0.49        0.49        0.49           -           -        0.00\r\n"
             "    1   1.00    1        0.49        0.49        0.49           -           -        0.00\r\n",
             "                                  [mm]   [mm] [MPa] [MPa] [MPa]   [mm] [MPa]\r\n"
             "    1   0.00    1      1      1   -100      0   150     0   150   10.0   309  Plate       \r\n"
             "    1   0.00    1      1  0.500      0      0   150     0   150   10.0   309  Plate       \r\n"
             "    1   0.00    1      1      2    100      0   150     0   150   10.0   309  Plate       \r\n\r\n"
             "    1   0.50    1      1      1   -100      0   150     0   150   10.0   309  Plate       \r\n",
         })
        EXPECT_TRUE(Has(listing, rows)) << rows << listing;

    fs::create_directories(dir / "202");
    const RunResult c = RunBatch(
        {"--codes", "105,202", "--time", "2026-12-14T09:05:03", "--doc", (dir / "202" / "steel.vmd").string(), example},
        dir / "202");
    EXPECT_EQ(c.exitCode, 0) << c.out;
    const std::string code202 = ReadAll(dir / "202" / "steel-checks.lst");
    for (const char* x : {"0.00", "0.50", "1.00"})
        EXPECT_TRUE(Has(code202, std::string("    1   ") + x + "    1        0.46        0.46        0.00")) << code202;
}

// The earthquake example: two masses of 10 t at 5 and 10 m of a cantilever (EI 300000 kNm2), a flat
// pseudo-velocity of 0.5 m/s at a_g 1 in Z. Mode k has D = L_k 0.5 / (M_gen ω), with the shapes
// (0.32046, 1) and (1, -0.32046): 0.066198 and 0.0051204 m; the tip moves by their root sum of
// squares 0.066218 m, and the base moment is sqrt(628.32² + 332.88²) = 711.05 kNm.
TEST_F(VexaBatchTest, EarthquakeExampleListsItsResponse) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/earthquake.inp";
    const RunResult r =
        RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "eq.vmd").string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(WithoutSummary(r.err), "");
    const std::string listing = ReadAll(dir / "earthquake.lst");
    EXPECT_EQ(listing, ReadAll(VEXA_TEST_DATA + "/golden/earthquake.lst"));
    EXPECT_EQ(ReadAll(dir / "eq.err"), ReadAll(VEXA_TEST_DATA + "/golden/earthquake.err"));
    for (const char* row : {"    3   10     0.000     0.000    66.218", "    1   0.00   10        0.00        0.00      144.87      711.05"})
        EXPECT_TRUE(Has(listing, row)) << row;
}

// The input listings of a box girder of four 10 m elements on a straight reference line: every
// load type, traffic, creep, axial forces, masses, wind factors, a member and an alias, listed by
// OUTPUT; under a fixed clock the listing file repeats byte for byte. The rows worked by hand:
//   the box's area 4.055 m2 (listing 214): EA/L = 36000 MPa x 4.055 / 10 m = 1.4598e7 kN/m;
//   density 2.5 t/m3 x 10 m x 4.055 m2 = 101.375 t, 1.2 t/m x 10 m = 12 t;
//   element 3 begins at 20 m of the traffic line, 4 positions 2.5 m apart, 12 positions so far.
TEST_F(VexaBatchTest, InputListingsExampleListsItsInput) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/input-listings.inp";
    const RunResult r =
        RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "il.vmd").string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(WithoutSummary(r.err), "");
    const std::string listing = ReadAll(dir / "input-listings.lst");
    EXPECT_EQ(listing, ReadAll(VEXA_TEST_DATA + "/golden/input-listings.lst"));
    for (const char* row : {
             "     1  Density                 All     2.500  [ton/m3]                             101.375  [ton]      \r\n",
             "     2  Distributed             All     1.200  [ton/m]                               12.000  [ton]      \r\n",
             "         3    10.000         20.000         4        12          2.500\r\n",
             "    0.000000e+00    1.459800e+07    0.000000e+00 ",
             "     1  36000.0   4.055e+00",
             "     5    3    4    1              1    1.8000\r\n",
             "          3    4    1              1    1.8000\r\n",
             "     3   Value            -1500.000 [kN] \r\n",
             "  Elements:3,4,\r\n  Length  : 20.000   \r\n",
             "SPAN            =       10.000\r\n",
         })
        EXPECT_TRUE(Has(listing, row)) << row;
}

// The frames of the design result listings, written by OUTPUT, CONRES on a new project under the
// default codes and under 105: each equals its golden file. The lines checked by hand: the design
// code's name, the selections as the lines give them, and the two line ends OUTPUT adds.
TEST_F(VexaBatchTest, DesignListingFramesExampleWritesTheFrames) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/design-listing-frames.inp";
    const std::string dashes = std::string(102, '-') + "\r\n";
    const struct {
        std::vector<std::string> codes;
        const char* golden;
        const char* codeName;
    } rows[] = {
        {{}, "design-listing-frames.lst", "NS 3473 5.ed."},
        {{"--codes", "105,202"}, "design-listing-frames-105.lst", "NS-EN 1992-1-1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.golden);
        std::vector<std::string> args = row.codes;
        for (const std::string& a : {std::string("--doc"), (dir / "frames.vmd").string(), example}) args.push_back(a);
        const RunResult r = RunBatch(args, dir);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(r.out, "");
        const std::string listing = ReadAll(dir / "design-listing-frames.lst");
        EXPECT_EQ(listing, ReadAll(VEXA_TEST_DATA + "/golden/" + std::string(row.golden)));
        for (const std::string& part : {
                 std::string("Concrete design code:\r\n") + row.codeName + "\r\n",
                 std::string("Included elements:\r\n1-4\r\n\r\nIncluded load combinations\r\n10-12\r\n\r\n"),
                 std::string("Reference line\r\n2\r\n\r\nIncluded stations:\r\n0.000-100.000\r\n\r\n"
                             "Included force sets:\r\n1-2\r\n\r\n"),
                 std::string("Listing of max-min sorted section forces\r\n"),
                 std::string("  Refl      Sect  Comb                   N        Vx        Vy        Mx        My"
                             "        Mt\r\n"),
                 std::string("  Refl      Stat  Area  Comb"),
                 std::string("Abbreviations in result listing\r\n\r\n\r\n") + dashes + dashes + "\r\n\r\n",
             })
            EXPECT_TRUE(Has(listing, part)) << part;
        // Every listing ends with the two line ends OUTPUT appends: 16 frames, 16 closing pairs.
        size_t closed = 0;
        for (size_t at = 0; (at = listing.find(dashes + "\r\n\r\n", at)) != std::string::npos; ++at) ++closed;
        EXPECT_EQ(closed, 16u);
    }
}

// The section forces of a concrete beam of 8 m under 10 kN/m, listed by OUTPUT, CONRES (item 10)
// in every layout: the listing equals its golden file. The rows worked by hand: mid-span (element 2
// at x/L 1) Mx = 1.5 q L2 / 8 = 120 kNm in ULS, the end shear 1.5 q L / 2 = 60 kN, the sorted line
// gives 120 (combination 10) and 1.2 q L2 / 8 = 96 kNm (combination 12), and the force sets of
// free section 1 come back as SECTFORCE gave them.
TEST_F(VexaBatchTest, DesignRcBeamExampleListsTheSectionForces) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/design-rc-beam.inp";
    const RunResult r = RunBatch({"--codes", "105,202", "--doc", (dir / "beam.vmd").string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
    const std::string listing = ReadAll(dir / "design-forces.lst");
    EXPECT_EQ(listing, ReadAll(VEXA_TEST_DATA + "/golden/design-forces.lst"));
    for (const std::string& row : {
             std::string("     2      1.00    10     Value       0.0       0.0       0.0     120.0       0.0       0.0\r\n"),
             std::string("     1      0.00    10     Value       0.0       0.0     -60.0       0.0       0.0       0.0\r\n"),
             std::string("Maximum values                         0.0       0.0      60.0     120.0       0.0       0.0\r\n"),
             std::string("Minimum values                         0.0       0.0     -60.0       0.0       0.0       0.0\r\n"),
             std::string("     2      1.00     1    (Mx+)        0.0       0.0       0.0     120.0       0.0       0.0\r\n"),
             std::string("     2      1.00     1    (Mx-)        0.0       0.0       0.0      96.0       0.0       0.0\r\n"),
             std::string("     0         1     1     Value       0.0       0.0       0.0     120.0       0.0       0.0\r\n"),
             std::string("     0         1     2     Value       0.0       0.0       0.0      80.0       0.0       0.0\r\n"),
         })
        EXPECT_TRUE(Has(listing, row)) << row;
}

// The design results of the beam and of a pretensioned free section 2, run after the beam's file:
// the concrete, reinforcement and tendon listings by section and by element equal their golden
// files. The rows worked by hand (B35: fcd = 0.85 x 35 / 1.5 = 19.83 MPa in ULS, 0.85 x 35 =
// 29.75 in SLS, parabola-rectangle to 2 per mille; Es 200000, Ep 195000; strains in per mille,
// y upwards from the centroid in m, eps = eps0 - kappa y; ratios truncated to whole per cent):
// - section 1, Mx 120 ULS: eps0 0.56322, kappa 5.10410 per mille/m; E1 = -0.7128, E2 = 1.8393,
//   hc = 500 x 0.7128 / 2.5521 = 139.65 mm; fc = -19.83 (1 - (1 - 0.3564)^2) = -11.62, URfc 58,
//   URepsc 0.7128 / 3.5 = 20; bottom bars (y -0.2) 1.5840 -> 316.8 MPa, top bars (y 0.202)
//   -0.4678 -> -93.56 MPa (element 2 at x/L 1 carries the same 120 kNm in combination 10);
// - section 1, Mx 80 SLS: eps0 0.41402, kappa 3.10979; hc = 500 x 0.3634 / 1.5549 = 116.87 (the
//   smallest hc); top bars -0.2142 -> -42.83 MPa, compressed, so wk 0;
// - section 2 (N 0 and Mx by integration over the depth), Mx 160 ULS: eps0 0.075899, kappa
//   3.537724; E1 -0.8085, fc = -19.83 (1 - (1 - 0.40425)^2) = -12.79 (the smallest fc); bars
//   0.7834 -> 156.69 MPa; cables (y -0.15) 5 + 0.6066 = 5.6066 -> 1093.28 MPa, below
//   1640 / 1.15 / 195000 = 7.313, URfp 1093.28 / (1860 / 1.15 = 1617.39) = 67, URepsp 56 of 10;
// - section 2, Mx 130 SLS: eps0 0.045721, kappa 1.849331; E1 -0.4166, fc = -29.75 (1 - (1 -
//   0.2083)^2) = -11.10, hc 225.3; bars 0.4156 -> 83.12 MPa; tension depth 274.7, hc,ef 91.57,
//   rho = 942.5 / (300 x 91.57) = 0.034306, Srk = 3.4 x 40 + 0.425 x 0.8 x 0.5 x 20 / rho =
//   235.11 mm, the lower bound 0.6 x 83.12 / 200000 = 2.4935e-4 governs: wk 0.0586; cables 5.3231
//   -> 1038.01 MPa, wkp = 0.32312 / 0.41559 x 0.0586 = 0.0456, epscp 40 mm below the cables
//   0.045721 + 1.849331 x 0.19 = 0.3971.
TEST_F(VexaBatchTest, DesignRcResultsExampleListsConcreteReinforcementAndTendons) {
    const fs::path examples = VEXA_TEST_DATA + "/../../examples";
    const RunResult r = RunBatch({"--codes", "105,202", "--doc", (dir / "beam.vmd").string(),
                                  (examples / "design-rc-beam.inp").string(),
                                  (examples / "design-rc-results.inp").string()},
                                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
    const struct {
        const char* file;
        std::vector<std::string> rows;
    } listings[] = {
        {"design-concrete.lst",
         {"     0         1     1     Value   -11.6   -0.71    1.84     0.0    0.56  0.0051     140\r\n",
          "     0         1     1        UR      58      20\r\n",
          "     0         2     2     Value   -11.1   -0.42    0.51     0.0    0.05  0.0018     225\r\n",
          "Extreme values                     -12.8   -0.81    1.84     0.0    0.56  0.0051     117\r\n"}},
        {"design-reinforcement.lst",
         {"     0         1     1     1     Value      16   316.8    1.58       -   316.8    1.58\r\n",
          "     0         1     2     2     Value       1   -42.8   -0.21    0.00   -42.8   -0.21\r\n",
          "     0         2     1     2     Value      16    83.1    0.42    0.06    83.1    0.42\r\n",
          "     2      1.00     2    10     Value       1   -93.6   -0.47       -   -93.6   -0.47\r\n",
          "Extreme values                              16   316.8    1.58    0.20   -93.6   -0.47\r\n"}},
        {"design-tendons.lst",
         {"     0         2     1     1     Value  1093.3    5.61       -       -\r\n",
          "     0         2     1     2     Value  1038.0    5.32    0.05    0.40\r\n",
          "     0         2     1     1        UR      67      56       -\r\n",
          "Extreme values                          1093.3    5.61    0.05    0.40\r\n"}},
    };
    for (const auto& listing : listings) {
        SCOPED_TRACE(listing.file);
        const std::string text = ReadAll(dir / listing.file);
        EXPECT_EQ(text, ReadAll(VEXA_TEST_DATA + "/golden/" + std::string(listing.file)));
        for (const std::string& row : listing.rows) EXPECT_TRUE(Has(text, row)) << row;
    }
}

// A run of section points costs what the section holds: SECTFACE from -1,999,999,999 to
// 2,000,000,000 in steps of 3 gives points 2, 5 and 8 of an eight-point section their face, as the
// run from 2 to 8 does, and the model written back is the same (the huge run used to step through
// every number below the section's points).
TEST_F(VexaBatchTest, SectfaceOfAHugeRunFacesThePointsOfTheExactRun) {
    const std::string section = "REFLINE, 1, 1\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\nXSECT, 1, 20, 13, CONCR, 1, 1, 1\r\n"
                                "PT, 1, 20, 1, 0, -500, -300\r\nPT, 1, 20, 2, 0, 0, -300\r\nPT, 1, 20, 3, 0, 500, -300\r\n"
                                "PT, 1, 20, 4, 0, 500, 0\r\nPT, 1, 20, 5, 0, 500, 300\r\nPT, 1, 20, 6, 0, 0, 300\r\n"
                                "PT, 1, 20, 7, 0, -500, 300\r\nPT, 1, 20, 8, 0, -500, 0\r\n";
    const std::pair<const char*, const char*> runs[] = {{"exact", "SECTFACE, 1, 20, 2, 8, 3, 4\r\n"},
                                                         {"huge", "SECTFACE, 1, 20, -1999999999, 2000000000, 3, 4\r\n"}};
    std::string written[2];
    for (int i = 0; i < 2; ++i) {
        const std::string name = runs[i].first;
        std::ofstream(dir / (name + ".inp"), std::ios::binary) << section << runs[i].second;
        const RunResult r = RunBatch({"--doc", (dir / (name + ".vmd")).string(), "--write",
                                      (dir / (name + "-model.inp")).string(), (dir / (name + ".inp")).string()},
                                     dir);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        written[i] = ReadAll(dir / (name + "-model.inp"));
    }
    EXPECT_TRUE(Has(written[0], "SECTFACE")) << written[0];
    EXPECT_EQ(written[1], written[0]);
}

// A listing without the line after each "Included ..." head, which repeats the range as given.
std::string WithoutSelection(const std::string& listing) {
    std::string out;
    bool skip = false;
    for (size_t at = 0; at < listing.size();) {
        const size_t end = std::min(listing.find('\n', at), listing.size() - 1) + 1;
        const std::string row = listing.substr(at, end - at);
        if (!skip) out += row;
        skip = row.rfind("Included", 0) == 0;
        at = end;
    }
    return out;
}

// A listing's ranges cost what exists in them: the beam's design results listed over elements and
// combinations 1 to 100,000 equal the same listings over the numbers that exist (elements 1 to 4,
// sorted lines 1 and 2, load combinations 10 to 12, force sets 1 and 2), but for the selection
// the frame repeats (extremes over sections alone list every combination named, so there only the
// sections' range is huge). The run of a huge range used to gather every section's records again
// for every number in it.
TEST_F(VexaBatchTest, DesignListingsOfAHugeRangeEqualTheExactRange) {
    const fs::path examples = VEXA_TEST_DATA + "/../../examples";
    std::string text = "SORTCOMB, 2, ULS, OC, WORST, 10, 1.0, \"Worst ULS 2\"\r\n"
                       "SORTLINE, 2, ULS, 2, 4, 1, 2, 2, 1, 111111, \"Beam 2\"\r\n"
                       "CALCCOMB, ALL\r\n"
                       "DCSETUP, 8, BYELEM, 2, , , \"Sorted lines\"\r\nDCSECT, 8, 1, 4, 0, 1\r\nDCCOMB, 8, ULS, 1, 2\r\n"
                       "DCOPT, 8, CONCR, 0, 0, 0, 0, 1, 1, 0, 0, 1\r\nDCSOLVE, 8\r\n";
    // item, combination code, extremes, line, the exact sections and combinations.
    const struct {
        int item, comb, extremes, line, first, last, from, to;
    } cases[] = {
        {0, 4, 1, -1, 1, 4, 1, 2}, {3, 4, 1, -1, 1, 4, 1, 2},   {4, 4, 1, -1, 1, 4, 1, 2},
        {4, 4, 3, -1, 1, 4, 1, 2}, {10, 4, 1, -1, 1, 4, 1, 2},  {0, 2, 1, -1, 1, 4, 10, 12},
        {4, 2, 1, -1, 1, 4, 10, 12}, {10, 2, 3, -1, 1, 4, 10, 12}, {0, 2, 1, 0, 1, 1, 1, 2},
        {10, 2, 1, 0, 1, 1, 1, 2},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        text += vx::Format("OUTPUT, CONRES, %d, %d, 1, %d, %d, %d, %d, %d, %d, 0, \"exact%zu.lst\"\r\n", c.item, c.comb,
                           c.extremes, c.line, c.first, c.last, c.from, c.to, i);
        // Extremes over sections alone list every combination named, with or without results.
        const int to = c.extremes == 3 ? 100000 : c.to;
        text += vx::Format("OUTPUT, CONRES, %d, %d, 1, %d, %d, 1, 100000, %d, %d, 0, \"huge%zu.lst\"\r\n", c.item,
                           c.comb, c.extremes, c.line, c.extremes == 3 ? 1 : c.from, to, i);
    }
    std::ofstream(dir / "ranges.inp", std::ios::binary) << text;
    const RunResult r = RunBatch({"--codes", "105,202", "--doc", (dir / "beam.vmd").string(),
                                  (examples / "design-rc-beam.inp").string(), (dir / "ranges.inp").string()},
                                 dir);
    // New combinations and their CALCCOMB change nothing the example's own design results were
    // computed from.
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(vx::Format("case %zu: item %d, comb %d, extremes %d", i, cases[i].item, cases[i].comb,
                                cases[i].extremes));
        const std::string exact = ReadAll(dir / vx::Format("exact%zu.lst", i));
        EXPECT_FALSE(Has(exact, "No results found")) << exact;
        EXPECT_EQ(WithoutSelection(ReadAll(dir / vx::Format("huge%zu.lst", i))), WithoutSelection(exact));
    }
}

// The frame's result tables cost what exists in their ranges: a beam of 10 m on nodes 1 to 5 and
// 2147483646 (elements 1 to 4 and 2147483646, each 2 m) lists the same displacements, section
// forces, reactions, load sums and sum checks over nodes and elements -2147483646 to 2147483646
// as over all of them (from -1). Both used to walk every number between the lowest and the
// highest, two thousand million of them. Under 10 kN/m the supports at x 0 and 10 m each carry
// q L / 2 = 50 kN, as the reaction of node 2147483646 says.
TEST_F(VexaBatchTest, FrameListingsOfAHugeSparseRangeEqualTheWholeRange) {
    std::string text = "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R300x500\"\r\nDIM, 0, 1, 300, 500\r\n"
                       "NODE, 1, 5, 1, 0, 0, 0, 2\r\nNODE, 2147483646, 2147483646, 1, 10, 0, 0\r\n"
                       "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\r\nBOUNDINS, 2147483646, 0, 0, 0, 1, 1, 1, 0, 0\r\n"
                       "ELEM, 1, 4, 1, 1, 2, 1\r\nELEM, 2147483646, 2147483646, 1, 5, 2147483646, 1\r\n"
                       "ELSPINS, 1, 4, 1, 1, 0, 4\r\nELSPINS, 2147483646, 2147483646, 1, 1, 0, 4\r\n"
                       "DESGINS, 1, 4, 1, 0, 1, 0.5\r\nDESGINS, 2147483646, 2147483646, 1, 0, 1, 0.5\r\n"
                       "LOAD, 1, 1, 4, 1, 3, 3, -10, 0, 0, 0, \"Uniform load\"\r\n"
                       "LOAD, 1, 2147483646, 2147483646, 1, 3, 3, -10, 0, 0, 0\r\n"
                       "ORDCOMB, 10, ULS, LC, 1, 1.5, \"ULS\"\r\nSOLVE, STATIC\r\nCALCCOMB, ALL\r\n";
    const int items[] = {0, 1, 2, 3, 10};
    for (int item : items)
        for (int load : {1, 2}) {
            text += vx::Format("OUTPUT, ANRES, %d, %d, -1, 0, -1, 0, 0, 0, 0, 0, \"whole%d-%d.lst\"\r\n", item, load,
                               item, load);
            text +=
                vx::Format("OUTPUT, ANRES, %d, %d, -2147483646, 2147483646, -1, 0, 0, 0, 0, 0, \"huge%d-%d.lst\"\r\n",
                           item, load, item, load);
        }
    std::ofstream(dir / "sparse.inp", std::ios::binary) << text;
    const RunResult r = RunBatch({"--doc", (dir / "sparse.vmd").string(), (dir / "sparse.inp").string()}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    for (int item : items)
        for (int load : {1, 2}) {
            SCOPED_TRACE(vx::Format("item %d, load %d", item, load));
            const std::string whole = ReadAll(dir / vx::Format("whole%d-%d.lst", item, load));
            EXPECT_FALSE(whole.empty());
            EXPECT_EQ(WithoutSelection(ReadAll(dir / vx::Format("huge%d-%d.lst", item, load))),
                      WithoutSelection(whole));
        }
    // The reaction of the far support, to 0.01 kN: PZ q L / 2 = 50 kN (the support's force).
    const std::string reactions = ReadAll(dir / "whole2-1.lst");
    EXPECT_TRUE(Has(reactions, "2147483646")) << reactions;
    EXPECT_TRUE(Has(reactions, "50.00")) << reactions;
}

// The N-M summary (item 0) of the same beam, listed by OUTPUT, CONRES in values, per design section
// and per combination in utilization ratios, for the free section and for the sorted line: the
// listing equals its golden file. The rows worked by hand (N 0; bars at y -0.200 m, 942.48 mm2, and
// +0.202 m, 402.12 mm2; fcd 0.85 x 35 / 1.5 = 19.833 MPa in ULS and 29.75 in SLS, parabola to 2 o/oo;
// Es 200000, fyd 500 / 1.15 = 434.78; no tensile concrete). Mx 120 at mid-span: equilibrium gives
// eps0 0.56322 o/oo, kappa 5.10410 o/oo/m, top -0.7128 o/oo, so fc = -19.833 (1 - (1 - 0.3564)^2)
// = -11.62 and the bottom bars 0.56322 + 0.2 x 5.10410 = 1.5840 o/oo, 316.81 MPa. Mx 80 in SLS:
// fc -9.830, fs 207.19, compression zone 116.9 mm, so hx = 383.1 mm, hc,ef = min(hx / 3, 250,
// 2.5 x 50) = 125, rho = 942.48 / (125 x 300) = 0.025133, sr = 3.4 x 40 + 0.8 x 0.5 x 0.425 x 20 /
// rho = 271.28 mm, eps = (207.19 - 0.4 x 3.21 / rho (1 + 5.8691 rho)) / 200000 = 7.43e-4 (above
// 0.6 fs / Es), wk = 0.2015 mm. Mx 35 in SLS at x 1 m: fc -4.45, fs 90.46, eps = 0.6 fs / Es
// (the larger), wk = 271.28 x 2.714e-4 = 0.07. The sorted line's (Mx-) is 1.2 x 80 = 96 kNm: fc
// -9.56, fs 252.97. Ratios, truncated to whole per cent: 9.830 / 29.75 = 33 %, fs against ft / gamma
// 207.19 / 520 = 39 % (ULS 316.81 / 452.17 = 70 %), wk 0.2015 / 0.3 = 67 %, fc in ULS 11.62 /
// 19.833 = 58 %; all extremes at element 2, x/L 1, the crack width in combination 11.
TEST_F(VexaBatchTest, DesignRcBeamExampleListsTheNMSummary) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/design-rc-beam.inp";
    const RunResult r = RunBatch({"--codes", "105,202", "--doc", (dir / "beam.vmd").string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
    const std::string listing = ReadAll(dir / "design-nm.lst");
    EXPECT_EQ(listing, ReadAll(VEXA_TEST_DATA + "/golden/design-nm.lst"));
    for (const std::string& row : {
             // Result rows by element, and the closing row of the values.
             std::string("     2     1.000    10     Value   -11.6   316.8       -       -       -\r\n"),
             std::string("     2     1.000    11     Value    -9.8   207.2       -    0.20       -\r\n"),
             std::string("     1     0.500    11     Value    -4.5    90.5       -    0.07       -\r\n"),
             std::string("Extreme values                     -11.6   316.8       -    0.20       -\r\n"),
             // Section summary: the extremes of mid-span and the combinations they came from.
             std::string("     2      1.00   SEL     Value   -11.6   316.8       -    0.20       -\r\n"
                         "                            Comb      10      10      -1      11      -1\r\n"),
             // Combination summary in utilization ratios, with the elements of its extremes.
             std::string("   SEL              11        UR      33      39       -      67       -\r\n"
                         "                            Elem       2       2      -1       2      -1\r\n"),
             std::string("   SEL              10        UR      58      70       -       -       -\r\n"),
             std::string("Maximum utilization ratios            58      70       -      67       -\r\n"),
             // The free section's force set 2 (Mx 80 in SLS).
             std::string("     0         1     2     Value    -9.8   207.2       -    0.20       -\r\n"),
             // The sorted line at mid-span: 120 kNm for the largest Mx, 96 for the smallest.
             std::string("     2     1.000     1    (Mx+)    -11.6   316.8       -       -       -\r\n"),
             std::string("     2     1.000     1    (Mx-)     -9.6   253.0       -       -       -\r\n"),
         })
        EXPECT_TRUE(Has(listing, row)) << row;
    // The sorted line's rows follow the order's sort codes.
    const std::vector<std::string> labels = {"(N+)  ", "(Vx+) ", "(Vy+) ", "(Mx+) ", "(My+) ", "(T+)  ",
                                             "(N-)  ", "(Vx-) ", "(Vy-) ", "(Mx-) ", "(My-) ", "(T-)  "};
    size_t at = 0;
    for (const std::string& label : labels) {
        at = listing.find("     2     1.000     1    " + label, at);
        ASSERT_NE(at, std::string::npos) << label;
    }
}

// The shear design of a rectangle 350 x 600 mm (4 bars of 20 mm at the bottom, a closed stirrup of
// 10 mm at 200 mm, one shear area in y) for two force sets under NS-EN 1992-1-1, listed by OUTPUT,
// CONRES (stirrups, sub-areas, shear areas) by section 4: the listing equals its golden file. Worked
// by hand: bw 0.35 m, As = 4 pi 20^2/4 = 1256.64 mm2 in the tension half, d = 0.300 + 0.250 =
// 0.55 m, z = 0.9 d = 0.495 m, rho = 1256.64 / (350 x 550) = 0.0065280, k = 1 + sqrt(200/550) =
// 1.60302, CRdc = 0.15/1.5: VRdc = 0.1 k (100 rho 35)^(1/3) 0.35 x 0.55 x 1000 = 87.56 kN (vmin
// gives only 80.90); fcd = 0.85 x 35000/1.5 = 19833 kN/m2, nu1 = 0.6 (1 - 35/250) = 0.516, theta 40
// degrees: VRdmax = 0.35 x 0.495 x 0.516 x 19833 / (cot 40 + tan 40) = 873.05 kN, VRdcc = 0.5 x
// 0.35 x 0.55 x 0.516 x 19833 = 985.02 kN. Force set 1 (Vy 250): Asw = 250 x 1000 / (0.495 x
// 434.78 x cot 40) = 974.71 mm2/m, Ftd = 0.5 x 250 x cot 40 = 148.97 kN; two legs of 392.70 mm2/m
// give the ratios 250/87.56 (at most 100), 28, 974.71/785.40 = 124 and 25, and each leg Asvy
// 974.71/2 = 487.36 (124 %). Force set 2 (Vy 60 < VRdc): no stirrups, Ftd = Vf = 60, ratios 68,
// 6, 0, 6. The stirrup's Asv is its Asvy alone (torsion not computed counts 0), and the sub-area's
// spacing, never computed, is the empty cell.
TEST_F(VexaBatchTest, DesignRcShearExampleListsStirrupsSubAreasAndShearAreas) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/design-rc-shear.inp";
    const RunResult r = RunBatch({"--codes", "105,202", "--doc", (dir / "shear.vmd").string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
    const std::string listing = ReadAll(dir / "design-shear.lst");
    EXPECT_EQ(listing, ReadAll(VEXA_TEST_DATA + "/golden/design-shear.lst"));
    for (const char* row : {
             // shear areas
             "     0         4     1     1     Value   y-dir      88     873     975     149    1257     550     985\r\n",
             "     0         4     1     2     Value   y-dir      88     873       0      60    1257     550     985\r\n",
             "     0         4     1     1        UR   y-dir     100      28     124                              25\r\n",
             "     0         4     1     2        UR   y-dir      68       6       0                               6\r\n",
             "Extreme values                                      88     873     975     149    1257     550     985\r\n",
             // stirrups
             "     0         4     1     1     Value      24     487       -     487       -       -\r\n",
             "     0         4     1     2     Value      24       0       -       0       -       -\r\n",
             "     0         4     1     1        UR      24     124       -     124       -       -\r\n",
             // sub-areas
             "     0         4     1     1     Value       -     975       -       -       -       -       -\r\n",
             "Extreme values                               -     975       -       -       -       -       -\r\n",
         })
        EXPECT_TRUE(Has(listing, row)) << row;
}

// A beam section under shear and torsion and a slender column section, designed under NS-EN 1992-1-1
// and listed by OUTPUT, CONRES (items 12, 9, 1 and 2): each listing equals its golden file. The
// rows worked by hand (f_cd = 0.85 x 35 / 1.5 = 19833 kN/m2, f_yd = 434783 kN/m2, theta 40 deg):
// - Section 5, 350 x 650 with 4 bars of 20 mm at the bottom: d = 0.325 + 0.275 = 0.60 m,
//   rho = 1256.64 / (350 x 600) = 0.005984, k = 1 + sqrt(200 / 600) = 1.57735, VRdc = 0.1 k
//   (100 rho 35)^(1/3) x 0.35 x 0.60 = 91.31 kN; z = 0.54 m, VRdmax = 0.35 x 0.54 x 0.516 x 19833 /
//   (cot 40 + tan 40) = 952.42 kN.
// - Torsion over the whole outline: t = A / u = 0.2275 / 2.0 = 0.11375 m, Ak = (0.65 - t)(0.35 - t)
//   = 0.126689 m2, uk 1.545 m; Tcr = 2 x 0.85 x 2246.97 / 1.5 x Ak t = 36.698 kNm (listed as it
//   stands under this code), Tccd = 2 x 0.516 x 19833 x Ak t sin 40 cos 40 = 145.24 kNm; set 1
//   (T 45) Ast = 45 / (2 Ak f_yd) tan 40 = 342.76 mm2/m, Asl = 45 uk / (2 Ak f_yd) / tan 40 = 752.12
//   mm2, CCmax = u / 8 = 0.25 m, Fccd = 45 / 145.24 + 200 / 952.42 = 0.5198; set 2 (T 20 < Tcr):
//   no torsion steel and no spacing, Fccd = 20 / 145.24 + 120 / 952.42 = 0.2637.
// - Ratios: T / Tcr = 122 and 54, T / Tccd = 30 and 13, V / Vccd = 20 and 12, Ast 342.76 / 392.70
//   (one leg of 10 mm at 200 mm) = 87; V / Vcd from the applied shear kept with the result: 200 /
//   91.31 = 219 and 120 / 91.31 = 131. The summary forms Fccd from the applied T and V the design
//   kept with the result: 0.5198, listed 0.52 and 52 (a T rebuilt from the truncated 30 % of Tccd
//   would give 0.51).
//   Set 3 (SLS) computes no capacity: its row holds no figure, no ratio and no interaction.
// - Section 6, 350 x 350 with 2 bars of 20 mm on two faces (is 0.125 m), LeX = LeY 5 m, creep 2.5:
//   omega = 1256.64 x 434783e-6 / (19833 x 0.1225) = 0.233875, i = 0.35 / sqrt 12, lambda =
//   49.487, n = N / (0.1225 x 19833); lambdaN = lambda sqrt(n / (2 (is / i)^2 omega + 1)) = 24.2
//   (N 1000), 18.8 (N 600), 9.4 (N 150) against the limit 13 x 1.25 / 1.5 = 10.8; ea = 5 / 400;
//   Kr = (1 + omega - n) / (1 + omega - 0.4) = 0.986 (N 1000; 1 at N 600), Kphi = 1 + 2.5 (0.35 +
//   0.175 - lambda / 150) = 1.4877, 1/r = Kr Kphi 0.0021739 / (0.45 x 0.300), e2 = 0.1 x 25 / r =
//   0.059059 m (N 1000) and 0.059892 m (N 600): dM2 = 59.1 and 35.9 kNm, dM1 = N ea = 12.5 and
//   7.5 kNm; set 3 is not slender and its ea about Y is raised to the minimum 0.02 m: 3.0 kNm.
TEST_F(VexaBatchTest, DesignRcColumnTorsionExampleListsShearTorsionAndSlenderness) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/design-rc-column-torsion.inp";
    const RunResult r = RunBatch({"--codes", "105,202", "--doc", (dir / "column.vmd").string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(WithoutSummary(r.err), "");
    const struct {
        const char* file;
        std::vector<std::string> rows;
    } listings[] = {
        {"design-vt.lst",
         {"     0         5     1     Value       -      91       -     952     145    0.52      37\r\n",
          "     0         5     1        UR       -     219       -      20      30      52     122\r\n",
          "     0         5     2        UR       -     131       -      12      13      26      54\r\n",
          "     0         5     3     Value       -       -       -       -       -       -       -\r\n",
          "     0         5     3        UR       -       -       -       -       -       -       -\r\n"}},
        {"design-torsion.lst",
         {"     0         5     1     1     Value      37     343     752       -     145    0.52     250\r\n",
          "     0         5     1     2     Value      37       -       -       -     145    0.26       -\r\n",
          "Extreme values                              37     343     752       -     145    0.52     250\r\n",
          "     0         5     1     1        UR     122      87       -       -      30      52\r\n"}},
        {"design-addmom.lst",
         {"     0       6     1     Value      50.0     0.0    12.5    12.5    59.1    59.1   121.6    71.6\r\n",
          "     0       6     2     Value     -20.0    15.0    -7.5     7.5   -35.9    35.9   -63.4    58.4\r\n",
          "     0       6     3     Value      30.0     0.0     1.9     3.0     0.0     0.0    31.9     3.0\r\n",
          "Extreme values                      50.0    15.0    12.5    12.5    59.1    59.1   121.6    71.6\r\n"}},
        {"design-slender.lst",
         {"     0         6     1     Value   5.000   5.000    24.2    24.2    10.8    10.8    59.1    59.1\r\n",
          "     0         6     2     Value   5.000   5.000    18.8    18.8    10.8    10.8   -35.9    35.9\r\n",
          "     0         6     3     Value   5.000   5.000     9.4     9.4    10.8    10.8     0.0     0.0\r\n"}},
    };
    for (const auto& l : listings) {
        SCOPED_TRACE(l.file);
        const std::string listing = ReadAll(dir / l.file);
        EXPECT_EQ(listing, ReadAll(VEXA_TEST_DATA + "/golden/" + std::string(l.file)));
        for (const std::string& row : l.rows) EXPECT_TRUE(Has(listing, row)) << row;
    }
}

// The box girder's shear and torsion design runs without a message (its stored records are checked
// in the design tests), and the model it writes, designed again, stores the same results; after
// it, a shear area in direction 3 and a torsion area of type 2 are refused with their messages
// (3334 and 3335), and a torsion area of type 0 keeps its first sub-area alone.
TEST_F(VexaBatchTest, BoxShearTorsionExampleRunsAndRefusesBadAreas) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/box-shear-torsion.inp";
    const std::string time = "2026-12-14T09:05:03";
    RunResult r = RunBatch({"--time", time, "--codes", "105,202", "--save", (dir / "box.vmd").string(), "--write",
                            (dir / "box-model.inp").string(), example},
                           dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(WithoutSummary(r.err), "");
    const fs::path solve = Write("solve.inp", "DCSOLVE, 1\r\n");
    r = RunBatch({"--time", time, "--codes", "105,202", "--save", (dir / "again.vmd").string(),
                  (dir / "box-model.inp").string(), solve.string()},
                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
    const std::string results = ReadAll(dir / "box.vrd");
    // The shear-area and torsion-area records of the force set (result code 16) are in the file.
    for (const char* records : {"#8015\r\n16 ", "#8016\r\n16 "})
        EXPECT_TRUE(Has(results, records)) << records << results;
    EXPECT_EQ(ReadAll(dir / "again.vrd"), results);
    const fs::path bad = Write("bad.inp", "SHEAR, 0, 20, 5, 3, 1\r\nTORAR, 0, 20, 2, 2, 1\r\n"
                                          "TORAR, 0, 20, 3, 0, 2, 3, 4, 1\r\n");
    r = RunBatch({"--codes", "105,202", "--doc", (dir / "bad.vmd").string(), "--write",
                  (dir / "bad-model.inp").string(), example, bad.string()},
                 dir);
    EXPECT_EQ(r.exitCode, 2) << r.out;
    for (const std::string& part : {
             std::string("bad.inp:1: *** Error ***\nDirection =  3 is not a valid direction for shear areas!\n"),
             std::string("bad.inp:2: *** Error ***\nType =  2 is not a valid type for torsion areas!\n"),
         })
        EXPECT_TRUE(Has(r.out, part)) << r.out;
    // The torsion area the third line adds to the designed section is one its design results did not have.
    EXPECT_TRUE(Has(r.out, "bad.inp:3: *** Warning ***\nThis line changes what the section design results were computed from")) << r.out;
    const std::string written = ReadAll(dir / "bad-model.inp");
    EXPECT_FALSE(Has(written, "SHEAR, 0, 20.000, 5,")) << written;
    EXPECT_FALSE(Has(written, "TORAR, 0, 20.000, 2,")) << written;
    EXPECT_TRUE(Has(written, "TORAR, 0, 20.000, 1, 1, 1, 2, 4, 3\r\nTORAR, 0, 20.000, 3, 0, 2, 0, 0, 0\r\n"))
        << written;
}

// The parameter and model listings of a project of NS-EN 1992-1-1, under a fixed clock equal the
// golden file. The rows worked by hand: C45/55 has fcube 55, fcm 45 + 8 = 53, fctm 0.3 x 45^(2/3)
// = 3.80, Ecm 22 x 5.3^0.3 = 36283 MPa; model 1's mass (1.2 + 0.5) t/m x 20 m = 34 t in each
// direction; the rectangle's A 0.5 m2, I-L 1/24 = 0.04167 m4, I-N 0.125/12 = 0.01042 m4.
TEST_F(VexaBatchTest, ParameterAndModelListingsExample) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/parameter-and-model-listings.inp";
    const RunResult r = RunBatch({"--time", "2026-12-14T09:05:03", "--codes", "105,202", "--doc",
                                  (dir / "pm.vmd").string(), example},
                                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(WithoutSummary(r.err), "");
    const std::string listing = ReadAll(dir / "parameter-and-model.lst");
    EXPECT_EQ(listing, ReadAll(VEXA_TEST_DATA + "/golden/parameter-and-model.lst"));
    for (const char* row : {
             "  ID:    2    Name:   B45 (C45/55)\r\n",
             "               fck,cube   =   55.00  MPa           Epsc2   =    2.00  o/oo          \r\n",
             "               fcm        =   53.00  MPa           Epscu2  =    3.50  o/oo          \r\n",
             "               fctm       =    3.80  MPa           n       =     2.0                \r\n",
             "               fck        =   45.00  MPa           Ecm     =   36283  MPa         \r\n",
             "               k1      =    0.80      (7.3.4(3))     kc      =    1.00     (NA.7.3.1)  \r\n",
             "MODEL NO.       :  1\r\n",
             "    34.000    34.000    34.000     0.000     0.000     0.000\r\n",
             "   0.50000   0.04167   0.01042",
             "  20 Add mass                 1     4     1     3     0    0.500    0.000\r\n",
         })
        EXPECT_TRUE(Has(listing, row)) << row;
}

// The reference-line and section listings of the sections example, and listing 410 of the profile
// file that answers its file dialog, under a fixed clock equal the golden file. The rows worked by
// hand: the 0.4 x 1.0 m rectangle has A = 0.4, IL = 0.4 / 12 = 0.0333, IN = 0.064 / 12 = 0.00533;
// element 5 runs from station 100 to 120, so its design section at x/L 0.5 lies at 110; the crest
// of R = 500 m between grades of +/-0.1 starts 500 tan(atan 0.1) = 50 m before its vertex along
// the grade, at 100 - 50 cos(atan 0.1) = 50.248.
TEST_F(VexaBatchTest, SectionsExampleListsLinesSectionsAndProfile) {
    const fs::path examples = VEXA_TEST_DATA + "/../../examples";
    fs::copy_file(examples / "grade-profile.vyl", dir / "grade-profile.vyl");
    const RunResult r = RunBatch({"--time", "2026-12-14T09:05:03", "--codes", "105,201", "--dialog-file",
                                  "grade-profile.vyl", "--doc", (dir / "sections.vmd").string(),
                                  (examples / "sections-and-profile.inp").string()},
                                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(WithoutSummary(r.err), "");
    const std::string listing = ReadAll(dir / "sections.lst");
    EXPECT_EQ(listing, ReadAll(VEXA_TEST_DATA + "/golden/sections-and-profile.lst"));
    for (const char* row : {
             "       1  Rectangular               Rect                    \r\n",
             "     1      30000      0.20    4.000e-01    3.333e-02    5.333e-03    1.626e-02\r\n",
             "     1   0.000     1     1     1     0.000   0.000       0.400    0.033333    0.005333    0.016256\r\n",
             "  Attached to     :         2 \r\n",
             "         2     125.000    Pier 2\r\n",
             "     2 100.000    Rect To pt 5   0.500  -0.250                    Pier head\r\n",
             "     5 0.500     1      110.000 CONCR   34077 0.200      0.400     0.033     0.016     0.005   0.000  "
             "0.000   1.000  0.400  0.500 -0.500 -0.200  0.200\r\n",
             "    2:   100.000   110.000  -500.000     0.100    -0.100     0.199    50.000    50.248   105.025   "
             "149.752   105.025\r\n",
             "  100.000   110.000   107.506    -2.494\r\n",
         })
        EXPECT_TRUE(Has(listing, row)) << row;
    // Without an answer the dialog is cancelled and listing 410 is empty; an answer that cannot be
    // read runs nothing.
    const fs::path only410 = Write("only410.inp", "OUTPUT, MODEL, 410, -1, 0, , , , , , , 0, \"p.lst\"\n");
    EXPECT_EQ(RunBatch({only410.string()}, dir).exitCode, 0);
    EXPECT_EQ(ReadAll(dir / "p.lst"), "\r\n\r\n");
    const RunResult missing = RunBatch({"--dialog-file", "missing.vyl", only410.string()}, dir);
    EXPECT_EQ(missing.exitCode, 4);
    EXPECT_TRUE(Has(missing.err, "missing.vyl")) << missing.err;
}

// The wind example: the mast's two modes under buffeting along X, listed with its spectra, its
// load case and its peak responses; the error file holds the run's texts.
TEST_F(VexaBatchTest, WindExampleListsItsResponse) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/wind.inp";
    const RunResult r =
        RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "wind.vmd").string(), example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(WithoutSummary(r.err), "");
    EXPECT_EQ(ReadAll(dir / "wind.lst"), ReadAll(VEXA_TEST_DATA + "/golden/wind.lst"));
    EXPECT_EQ(ReadAll(dir / "wind.err"), ReadAll(VEXA_TEST_DATA + "/golden/wind.err"));
}

// The steel beam example: a simple beam of 6 m on a welded I section (IDS 300 x 150, tf 10, tw 6;
// I = 7.4051E-5 m4, E 210000 MPa) under 10 kN/m sags 5 q L^4 / (384 E I) = 10.852 mm at mid-span;
// its steel sections, catalogue profile and library profile are written as the golden file and
// read back into the same file.
TEST_F(VexaBatchTest, SteelBeamExampleSagsAsTheClosedFormAndReadsBack) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/steel-beam-ids.inp";
    RunResult r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "steel.vmd").string(), "--write",
                            (dir / "steel-model.inp").string(), example},
                           dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const double q = 10, L = 6, E = 210000e3, I = 2 * 0.15 * 0.01 * 0.29 * 0.29 / 4 + 0.006 * std::pow(0.28, 3) / 12;
    EXPECT_NEAR(5 * q * std::pow(L, 4) / (384 * E * I) * 1000, 10.852, 5e-4);
    EXPECT_TRUE(Has(ReadAll(dir / "steel-beam.lst"), "    6    1    -0.000    -0.000   -10.852")) << ReadAll(dir / "steel-beam.lst");
    const std::string written = ReadAll(dir / "steel-model.inp");
    EXPECT_EQ(written, ReadAll(VEXA_TEST_DATA + "/golden/steel-beam-ids-written.inp"));
    r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "back.vmd").string(), "--write",
                  (dir / "back.inp").string(), (dir / "steel-model.inp").string()},
                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(ReadAll(dir / "back.inp"), written);
}

// The profile library travels with the document: the example saved, its two document files alone
// opened in another folder, writes the tube's LIBPROF line and names the tube's section by its
// profile; the written file reads into a new project. A library LIBFILE loaded, used by two
// sections, is written whole and reads back, also after its file is gone; SECTINS refuses the types
// without a cross-section for good.
TEST_F(VexaBatchTest, ProfileLibraryTravelsWithTheDocument) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/steel-beam-ids.inp";
    const std::string time = "2026-12-14T09:05:03";
    RunResult r = RunBatch({"--time", time, "--save", (dir / "sb.vmd").string(), example}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(Has(r.err, "do not hold")) << r.err;
    const fs::path other = dir / "other";
    fs::create_directories(other);
    for (const char* ext : {".vmd", ".vrd"})
        fs::copy_file(dir / (std::string("sb") + ext), other / (std::string("sb") + ext));
    r = RunBatch({"--time", time, "--open", "sb.vmd", "--write", "sb.inp"}, other);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string written = ReadAll(other / "sb.inp");
    EXPECT_TRUE(
        Has(written, "LIBPROF, 140, 150, 10, 4398, 10830.7, 49.62, 144.4, 196.3, 21661.4, 288.8, \"TUBE150x10\"\r\n"))
        << written;
    EXPECT_TRUE(Has(written, "XSECT, 0, 50.000, TUBE150x10, STEEL, 1, 1, 2, \"Tube 150\"\r\n")) << written;
    r = RunBatch({"--time", time, "--doc", (other / "back.vmd").string(), "--write", "back.inp", "sb.inp"}, other);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(ReadAll(other / "back.inp"), written);

    // A library file of two profiles, used by two sections.
    Write("two.lib", "LIBPROF, TUBE, 150, 10, 4398, 10830.7, 49.62, 144.4, 196.3, 21661.4, 288.8, \"T150\"\r\n"
                     "LIBPROF, TUBE, 200, 12, 7087, 32090.5, 67.29, 320.9, 427.9, 64181.0, 641.8, \"T200\"\r\n");
    const fs::path input = Write("lib.inp", "LIBFILE, \"" + (dir / "two.lib").string() +
                                                "\"\r\nREFLINE, 0, 1, \"S\"\r\n"
                                                "XSECT, 0, 10, T150, STEEL, 1, 1, 2, \"Small\"\r\n"
                                                "XSECT, 0, 20, T200, STEEL, 1, 1, 2, \"Large\"\r\n");
    r = RunBatch({"--time", time, "--write", (dir / "lib-model.inp").string(), "--save", (dir / "lib.vmd").string(),
                  input.string()},
                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string libModel = ReadAll(dir / "lib-model.inp");
    EXPECT_TRUE(Has(libModel, "LIBPROF, 140, 150, 10, 4398, 10830.7, 49.62, 144.4, 196.3, 21661.4, 288.8, \"T150\"\r\n"
                              "LIBPROF, 140, 200, 12, 7087, 32090.5, 67.29, 320.9, 427.9, 64181, 641.8, \"T200\"\r\n"))
        << libModel;
    EXPECT_TRUE(Has(libModel, "XSECT, 0, 20.000, T200, STEEL")) << libModel;
    fs::remove(dir / "two.lib");
    r = RunBatch({"--time", time, "--open", (dir / "lib.vmd").string(), "--write", (dir / "lib-opened.inp").string()},
                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(ReadAll(dir / "lib-opened.inp"), libModel);
    r = RunBatch({"--time", time, "--doc", (dir / "lib-back.vmd").string(), "--write", (dir / "lib-back.inp").string(),
                  (dir / "lib-model.inp").string()},
                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;

    for (const char* type : {"1500", "2600"}) {
        SCOPED_TRACE(type);
        const fs::path sectins = Write("sectins.inp", std::string("REFLINE, 0, 1\r\nSECTINS, 5, ") + type +
                                                          ", 210000, 0.3, 300, 200, 10\r\n");
        r = RunBatch({sectins.string()}, dir);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_TRUE(Has(r.out, std::string("SECTINS: section type ") + type + " is a type without a cross-section."))
            << r.out;
        EXPECT_FALSE(Has(r.out, "yet")) << r.out;
    }
}

// The standard output of a shell command.
std::string Capture(const std::string& command) {
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        pclose(p);
    }
    return out;
}

bool PopplerInstalled() { return std::system("pdftotext -v > /dev/null 2>&1") == 0; }

// --print: the listings OUTPUT wrote in the run, printed as one report on A4 sheets. The 732 lines
// of viaduct.lst break at 59, 120, ..., 669, its two closing blank lines making no sheet: 12 sheets, a PDF of all of them or a PNG each, every
// sheet under the title block of the project (page, project 0, the date and time of --time); a run
// that wrote no listing writes nothing and says so; a file that cannot be written exits 5.
TEST_F(VexaBatchTest, PrintWritesTheListingsAsPagedSheets) {
    const std::string example = VEXA_TEST_DATA + "/../../examples/viaduct-static.inp";
    const std::string time = "2026-12-14T09:05:03";
    RunResult r = RunBatch({"--time", time, "--print", "viaduct.pdf", example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string pdf = ReadAll(dir / "viaduct.pdf");
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    size_t pages = 0;
    for (size_t at = 0; (at = pdf.find("/Type /Page\n", at)) != std::string::npos; ++at) ++pages;
    size_t pagesAlt = 0;
    for (size_t at = 0; (at = pdf.find("/Type /Page ", at)) != std::string::npos; ++at) ++pagesAlt;
    EXPECT_EQ(std::max(pages, pagesAlt), 13u) << "page objects";
    if (PopplerInstalled()) {
        const std::string file = (dir / "viaduct.pdf").string();
        for (int sheet : {1, 2, 13}) {
            SCOPED_TRACE(sheet);
            const std::string text = Capture("pdftotext -layout -f " + std::to_string(sheet) + " -l " +
                                             std::to_string(sheet) + " '" + file + "' -");
            for (const char* item : {"Page:", "Project:", "Date:", "Time:", "Resp.:", "14/12-2026", "9:05"})
                EXPECT_TRUE(Has(text, item)) << item << "\n" << text;
            // The page number stands right of its label, the project number below it.
            EXPECT_TRUE(Has(text, "\n" + std::to_string(sheet) + "\n") || Has(text, " " + std::to_string(sheet) + "\n"))
                << text;
            EXPECT_EQ(Has(text, "viaduct.lst"), sheet == 1) << text;
        }
        EXPECT_TRUE(Has(Capture("pdftotext -layout -f 12 -l 12 '" + file + "' -"), "(X/L)"));
        EXPECT_EQ(std::system(("pdftoppm -r 10 -png '" + file + "' '" + (dir / "sheet").string() + "'").c_str()), 0);
        int rendered = 0;
        for (const auto& e : fs::directory_iterator(dir))
            rendered += e.path().filename().string().rfind("sheet-", 0) == 0;
        EXPECT_EQ(rendered, 13);
    }
    r = RunBatch({"--time", time, "--print", "viaduct.png", example}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (int sheet = 1; sheet <= 13; ++sheet)
        EXPECT_TRUE(fs::exists(dir / ("viaduct-" + std::to_string(sheet) + ".png"))) << sheet;
    EXPECT_FALSE(fs::exists(dir / "viaduct-14.png"));

    const fs::path quiet = Write("quiet.inp", "NODE, 1, 2, 1, 0, 0, 0, 5\n");
    r = RunBatch({"--print", "none.pdf", quiet.string()}, dir);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(Has(r.err, "the run wrote no listing")) << r.err;
    EXPECT_FALSE(fs::exists(dir / "none.pdf"));
    r = RunBatch({"--print", (dir / "no" / "such" / "x.pdf").string(), example}, dir);
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_TRUE(Has(r.err, "x.pdf\": the PDF document cannot be made: No such file or directory")) << r.err;
}

// --print takes each listing file once, in the order the files were first written, with the text
// they hold at the end of the run; two FILEs of one run make one report.
TEST_F(VexaBatchTest, PrintTakesEachListingOnceInFirstWrittenOrder) {
    if (!PopplerInstalled()) GTEST_SKIP() << "pdftotext is not installed";
    const fs::path first = Write("first.inp", "NODE, 1, 2, 1, 0, 0, 0, 5\n"
                                              "OUTPUT, MODEL, 201, -1, 0, \"b.lst\"\n"
                                              "OUTPUT, MODEL, 201, -1, 0, \"a.lst\"\n");
    const fs::path second = Write("second.inp", "OUTPUT, MODEL, 201, -1, 0, 0, 0, 0, 0, 0, 0, APPEND, \"b.lst\"\n");
    const RunResult r =
        RunBatch({"--time", "2026-12-14T09:05:03", "--print", "two.pdf", first.string(), second.string()}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string text = Capture("pdftotext -layout '" + (dir / "two.pdf").string() + "' -");
    const size_t b = text.find("b.lst"), a = text.find("a.lst");
    ASSERT_NE(b, std::string::npos) << text;
    ASSERT_NE(a, std::string::npos) << text;
    EXPECT_LT(b, a);
    EXPECT_EQ(text.find("b.lst", b + 1), std::string::npos) << "one block per file";
    size_t listings = 0;
    for (size_t at = 0; (at = text.find("Listing based on:", at)) != std::string::npos; ++at) ++listings;
    EXPECT_EQ(listings, 3u) << text;  // b.lst twice, a.lst once
    // No change was logged on this project: the title block shows the report's date and time.
    EXPECT_TRUE(Has(text, "14/12-2026")) << text;
    EXPECT_TRUE(Has(text, "9:05")) << text;
}

// Listing 805 through OUTPUT lists the report's blocks and asks nothing: the project is neither
// rebuilt nor saved behind the command line, though a box without a user would answer Yes.
TEST_F(VexaBatchTest, DocumentStatusThroughOutputSavesNothing) {
    const fs::path file = Write("status.inp", "NODE, 1, 2, 1, 0, 0, 0, 5\nOUTPUT, MODEL, 805, -1, 0, \"s.lst\"\n");
    const RunResult r = RunBatch({"--doc", (dir / "p.vmd").string(), file.string()}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(dir / "p.vmd"));
    EXPECT_FALSE(Has(r.err, "ebuild")) << r.err;
}

// A general steel section (type 14) of points and walls: its thin-walled analysis runs as the file
// is read and says nothing; --write writes it with its XSECT line, its points and its walls, and
// what it writes reads back to the same file.
TEST_F(VexaBatchTest, GeneralSteelSectionRunsItsAnalysisAndReadsBack) {
    const fs::path input = Write("channel.inp", "REFLINE, 0, 1, \"Sections\"\n"
                                                "XSECT, 0, 10, 14, STEEL, 1, 1, 2, \"Channel\"\n"
                                                "PT, 0, 10, 1, 0, 200, 300\nPT, 0, 10, 2, 0, 0, 300\n"
                                                "PT, 0, 10, 3, 0, 0, -300\nPT, 0, 10, 4, 0, 200, -300\n"
                                                "LELEM, 0, 10, 1, 0, 1, 0, 2, 1, 1, 1, 1, 2, 0.01\n"
                                                "LELEM, 0, 10, 2, 0, 1, 0, 2, 1, 1, 2, 1, 3, 0.01\n"
                                                "LELEM, 0, 10, 3, 0, 1, 0, 2, 1, 1, 3, 1, 4, 0.01\n");
    RunResult r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "channel.vmd").string(), input.string()},
                           dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(Has(r.out, "not available")) << r.out;
    r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "channel.vmd").string(), "--write",
                  (dir / "channel-model.inp").string(), input.string()},
                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(Has(r.err, "not available")) << r.err;
    const std::string written = ReadAll(dir / "channel-model.inp");
    EXPECT_TRUE(Has(written, "XSECT, 0, 10.000, 14, STEEL, 1, 1, 2, \"Channel\"\r\n")) << written;
    EXPECT_TRUE(Has(written, "LELEM, 0, 10.000, 3, 0, 1, 0, 2, 1, 1, 3, 1, 4, 0.010, 0.010\r\n")) << written;
    r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "back.vmd").string(), "--write",
                  (dir / "back.inp").string(), (dir / "channel-model.inp").string()},
                 dir);
    EXPECT_EQ(ReadAll(dir / "back.inp"), written);
}

// The README's examples table: every file of examples/ runs on a new project with the exit code the
// README gives it, and the table misses no file.
// --write: the README's example written under a fixed clock equals the golden file; the file of
// every kind of object reads back into a new project that writes the same file again.
TEST_F(VexaBatchTest, WriteGivesTheGoldenCommandFileAndReadsBack) {
    const std::string examples = VEXA_TEST_DATA + "/../../examples/";
    RunResult r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "beam.vmd").string(), "--write",
                            (dir / "beam-model.inp").string(), examples + "simple-beam-listings.inp"},
                           dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(ReadAll(dir / "beam-model.inp"), ReadAll(VEXA_TEST_DATA + "/golden/simple-beam-listings-written.inp"));

    // Two tendons: their lines are a golden file too.
    r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "girder.vmd").string(), "--write",
                  (dir / "girder-model.inp").string(), examples + "prestressed-girder.inp"},
                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(ReadAll(dir / "girder-model.inp"), ReadAll(VEXA_TEST_DATA + "/golden/prestressed-girder-written.inp"));

    r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "a.vmd").string(), "--write", (dir / "first.inp").string(),
                  examples + "command-text-round-trip.inp"},
                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    r = RunBatch({"--time", "2026-12-14T09:05:03", "--doc", (dir / "b.vmd").string(), "--write", (dir / "second.inp").string(),
                  (dir / "first.inp").string()},
                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    const std::string first = ReadAll(dir / "first.inp");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, ReadAll(dir / "second.inp"));
}

// The model check of a static analysis builds the geometry of every tendon: an element against
// the reference line inside a tendon's range stops the run with the five-line message in the error
// file; tendons whose geometry can be built let the beam be solved.
TEST_F(VexaBatchTest, StaticModelCheckBuildsTheTendonGeometry) {
    const std::string examples = VEXA_TEST_DATA + "/../../examples/";
    const fs::path reversed = Write("reversed.inp", "ELEM, 9, 9, 1, 6, 5, 1\r\nBOUNDINS, 1, 1, 1, 0, 1, 1, 1, 0, 0\r\n"
                                                    "BOUNDINS, 9, 9, 1, 0, 0, 1, 1, 1, 0, 0\r\n"
                                                    "LOAD, 1, 1, 8, 1, 3, 3, -10, 0, 0, 0, \"Dead\"\r\nSOLVE, STATIC\r\n");
    RunResult r = RunBatch({"--doc", (dir / "girder.vmd").string(), examples + "prestressed-girder.inp", reversed.string()}, dir);
    EXPECT_EQ(r.exitCode, 2) << r.out;
    const std::string err = ReadAll(dir / "girder.err");
    EXPECT_TRUE(Has(err, "*** Error ***\r\nERROR: \r\nTendon no.:  2\r\nElement no.: 9\r\n"
                         "RefLine no.: 1  From station:    25.000  To station:    20.000\r\n"
                         "Element is defined in opposite direction of reference line!\r\n\r\n\r\n'SOLVE, STATIC'"))
        << err;

    const fs::path tendon = Write("tendon.inp", "TENDON, 1, POST, 1, 1, 1000\r\nTENGEON, 1, 2, 1, 5, 1, 0, -0.3\r\n"
                                                "TENGEON, 1, 2, 6, 10, 1, -0.3, 0\r\nTENSTRESS, 1, 75, 75\r\n");
    r = RunBatch({"--doc", (dir / "beam.vmd").string(), tendon.string(), examples + "simple-beam-solve.inp"}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(Has(ReadAll(dir / "beam.err"), "Status: Completed")) << ReadAll(dir / "beam.err");
    EXPECT_FALSE(Has(ReadAll(dir / "beam.err"), "not available yet"));
}

// --write that cannot write exits 5 with the reason; a model with objects the writer cannot write
// yet is written without them, named, and exits 5 too.
TEST_F(VexaBatchTest, WriteThatFailsSaysWhy) {
    const fs::path input = Write("a.inp", "NODE, 1, 1, 0, 0, 0, 0\r\n");
    RunResult r = RunBatch({"--write", (dir / "no" / "such" / "x.inp").string(), input.string()}, dir);
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_TRUE(Has(r.err, "vexa-batch: Unable to write the command file")) << r.err;
    // Model 1 depends on model 2, which the file order writes after it: no line gives it back.
    const fs::path twisted = Write("twisted.inp", "NODE, 1, 3, 1, 0, 0, 0, 5, 0, 0\r\nELEM, 1, 2, 1, 1, 2, 1\r\n"
                                                  "MODEL, 2, -1, 3, 1, 1, 1, \"Second\"\r\n"
                                                  "MODEL, 1, -1, 1, 2, 2, 1, \"On second\"\r\n");
    r = RunBatch({"--write", (dir / "twisted-model.inp").string(), twisted.string()}, dir);
    EXPECT_EQ(r.exitCode, 5) << r.out;
    EXPECT_TRUE(Has(r.err, "lacks the objects of MODEL: no line of the language gives them back.")) << r.err;
    EXPECT_TRUE(fs::exists(dir / "twisted-model.inp"));
    r = RunBatch({"--write"}, dir);
    EXPECT_EQ(r.exitCode, 4);
}

// A project saved by --save and opened by --open in a new process writes the same command text as
// the project it was saved from; saved again, it gives the same three files, results included.
TEST_F(VexaBatchTest, SavedDocumentOpensAsTheSameProject) {
    const std::string examples = VEXA_TEST_DATA + "/../../examples/";
    const std::string time = "2026-12-14T09:05:03";
    auto in = [this](const char* name) { return (dir / name).string(); };
    RunResult r = RunBatch({"--time", time, "--codes", "105,202", "--write", in("original.inp"), "--save", in("a.vmd"),
                            examples + "materials-and-design-parameters.inp"},
                           dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(Has(r.err, "The document files do not hold yet")) << r.err;
    r = RunBatch({"--time", time, "--open", in("a.vmd"), "--write", in("opened.inp")}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(ReadAll(dir / "original.inp"), ReadAll(dir / "opened.inp"));
    r = RunBatch({"--time", time, "--open", in("a.vmd"), "--save", in("b.vmd")}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    // Each save stamps its files with its own counter: the files are the same but for the stamp.
    auto unstamped = [](std::string text) {
        const size_t stamp = text.find(" 2026-12-14T09:05:03\r\n");
        if (stamp != std::string::npos) text.erase(text.rfind('\n', stamp) + 1, stamp - text.rfind('\n', stamp) - 1);
        return text;
    };
    for (const char* ext : {"vmd", "vrd", "bak"})
        EXPECT_EQ(unstamped(ReadAll(dir / (std::string("a.") + ext))), unstamped(ReadAll(dir / (std::string("b.") + ext))))
            << ext;
    EXPECT_EQ(ReadAll(dir / "b.adm"), "0\n");

    r = RunBatch({"--time", time, "--save", in("beam.vmd"), examples + "simple-beam-solve.inp"}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    r = RunBatch({"--time", time, "--open", in("beam.vmd"), "--save", in("beam2.vmd")}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(unstamped(ReadAll(dir / "beam.vrd")), unstamped(ReadAll(dir / "beam2.vrd")));
    EXPECT_GT(ReadAll(dir / "beam.vrd").size(), 1000u);

    // A damaged document: nothing runs, and stderr names the file and the line.
    std::string model = ReadAll(dir / "a.vmd");
    const size_t tag = model.find("\r\n#2011\r\n");
    model.replace(tag, 9, "\r\n#20x1\r\n");
    const std::string tagLine = std::to_string(std::count(model.begin(), model.begin() + static_cast<long>(tag), '\n') + 2);
    Write("c.vmd", model);
    fs::copy_file(dir / "a.vrd", dir / "c.vrd");
    r = RunBatch({"--open", in("c.vmd"), "--write", in("never.inp")}, dir);
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_TRUE(Has(r.err, in("c.vmd") + ": line " + tagLine + ": \"#20x1\" is no tag line")) << r.err;
    EXPECT_FALSE(fs::exists(dir / "never.inp"));
}

// Every example runs as docs/examples.md says (the exit codes of its table).
TEST_F(VexaBatchTest, EveryExampleRunsAsTheReadmeSays) {
    const fs::path examples = VEXA_TEST_DATA + "/../../examples";
    struct Row {
        const char* file;
        int exitCode;
        std::vector<std::string> options = {};
        // The written model reads back with only notes, or (1) repeats the warning of a load whose
        // element was refused: the written LOAD keeps its load case.
        int readBackExit = 0;
        // Examples that build on another one's model: the files that run before it, in the same
        // project. The read-back needs none of them, as the written model holds theirs too.
        std::vector<std::string> before = {};
        // Objects the command-text writer names as not written yet ("lacks the objects of ..."):
        // the written model lacks them, so it is not read back.
        const char* notWritten = nullptr;
    };
    const Row rows[] = {
        {"bridge.inp", 1},
        {"refline.inp", 0},
        {"two-span-frame.inp", 0},
        {"two-span-frame-mistakes.inp", 2, {}, 1},
        {"frame-analysis-input.inp", 0},
        // Solves a simple beam with SOLVE and combines it with CALCCOMB.
        {"simple-beam-solve.inp", 0},
        // The same beam, with its listings written to "simple-beam.lst" in the working folder.
        {"simple-beam-listings.inp", 0},
        // A simple beam on a welded steel I section, its displacements in "steel-beam.lst"; then
        // steel sections by XSECT and DIM, a catalogue profile and a profile added by LIBPROF.
        {"steel-beam-ids.inp", 0},
        // A traffic analysis of a simple beam and a sorted combination over its traffic loads.
        {"traffic-beam.inp", 0},
        // Lies on reference line 0 and names the sets of a new project's default contents.
        {"box-girder-sections.inp", 0},
        {"materials-and-design-parameters.inp", 0, {"--codes", "105,202"}},
        // Its sets and a model of a beam, their listings in "parameter-and-model.lst".
        {"parameter-and-model-listings.inp", 0, {"--codes", "105,202"}},
        // A closed stirrup round a rectangle: its types, steel and path points.
        {"stirrups.inp", 0, {"--codes", "105,202"}},
        // The static job: listings and result tables in "viaduct.lst" in the working folder.
        {"viaduct-static.inp", 0},
        // Every kind of object the command-text writer writes and the commands read back, with a
        // DELETE, a DO loop and an alias redefined.
        {"command-text-round-trip.inp", 0},
        // Prestress groups by every placement, written by --write and read back.
        {"prestress-groups.inp", 0},
        // Two tendons of a girder, by elements and by stations of its reference line.
        {"prestressed-girder.inp", 0},
        // A tendon's prestress solved as a load case, its listings in "post-tensioned-beam.lst".
        {"post-tensioned-beam.inp", 0},
        // The frequencies of a simple beam in "eigenvalues.lst", the buckling lengths of a strut in
        // "buckling.lst" (checked against closed forms below).
        {"eigenvalues.inp", 0},
        {"buckling.inp", 0},
        // The steel utilisation and panel stresses of a plate, listed to "steel-checks.lst".
        {"steel-checks.inp", 0},
        // Two eigenmodes of a column and its earthquake response, listed to "earthquake.lst".
        {"earthquake.inp", 0},
        // Two eigenmodes of a mast and its wind buffeting response, listed to "wind.lst".
        {"wind.inp", 0},
        // The input listings of a girder with every kind of load, mass and member input.
        {"input-listings.inp", 0},
        // Reference lines, key sections and a longitudinal profile listed to "sections.lst".
        {"sections-and-profile.inp", 0,
         {"--codes", "105,201", "--dialog-file", VEXA_TEST_DATA + "/../../examples/grade-profile.vyl"}},
        // The frames of the design result listings, in "design-listing-frames.lst".
        {"design-listing-frames.inp", 0},
        // The section forces and N-M summary of a concrete beam and a free section, in
        // "design-forces.lst" and "design-nm.lst".
        {"design-rc-beam.inp", 0, {"--codes", "105,202"}},
        // Run after the beam: a pretensioned free section and the concrete, reinforcement and
        // tendon results in "design-concrete.lst", "design-reinforcement.lst", "design-tendons.lst".
        {"design-rc-results.inp", 0, {"--codes", "105,202"}, 0, {"design-rc-beam.inp"}},
        // The stirrups, sub-areas and shear areas of a designed rectangle, in "design-shear.lst".
        {"design-rc-shear.inp", 0, {"--codes", "105,202"}},
        // Shear, torsion and slenderness of two free sections, in four design listings.
        {"design-rc-column-torsion.inp", 0, {"--codes", "105,202"}},
        // The N-M capacity chart of a reinforced rectangle, computed after the file.
        {"capacity-chart.inp", 0, {"--codes", "105,202"}},
        // The shear and torsion areas of a box girder designed for one force by DCSOLVE.
        {"box-shear-torsion.inp", 0, {"--codes", "105,202"}},
        // The reference's worked design path, the README's first design.
        {"beam-design.inp", 0, {"--codes", "105,202"}},
        // The reference's worked post-tensioned girder: a parabolic tendon's force in the design.
        {"post-tensioned-design.inp", 0, {"--codes", "105,202"}},
    };
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(examples)) files += entry.path().extension() == ".inp";
    EXPECT_EQ(files, std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const fs::path doc = dir / (fs::path(row.file).stem().string() + ".vmd");
        std::vector<std::string> args = row.options;
        for (const std::string& file : row.before) args.push_back((examples / file).string());
        for (const std::string& a : {std::string("--doc"), doc.string(), (examples / row.file).string()})
            args.push_back(a);
        // The model each example leaves behind, written as command text, reads back into a new
        // project without a message and writes the same text again.
        const fs::path first = dir / (fs::path(row.file).stem().string() + "-written.inp"),
                       second = dir / (fs::path(row.file).stem().string() + "-rewritten.inp");
        args.insert(args.end() - 1, {"--time", "2026-12-14T09:05:03", "--write", first.string()});
        const RunResult r = RunBatch(args, dir);
        if (row.notWritten) {
            // The run ends with the exit code of an incomplete file and one line that names what
            // the written file lacks.
            EXPECT_EQ(r.exitCode, 5) << r.out;
            EXPECT_EQ(r.out, "");
            EXPECT_TRUE(Has(WithoutSummary(r.err), std::string("-written.inp\" lacks the objects of ") +
                                                       row.notWritten + ": no line of the language gives them back.\n"))
                << r.err;
            const std::string said = WithoutSummary(r.err);
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            continue;
        }
        EXPECT_EQ(r.exitCode, row.exitCode) << r.out;
        EXPECT_EQ(WithoutSummary(r.err), "");
        if (row.exitCode == 0) {
            EXPECT_EQ(r.out, "");
        }
        std::vector<std::string> again = row.options;
        for (const std::string& a : {std::string("--time"), std::string("2026-12-14T09:05:03"), std::string("--doc"),
                                     (dir / "again.vmd").string(), std::string("--write"), second.string(), first.string()})
            again.push_back(a);
        const RunResult back = RunBatch(again, dir);
        EXPECT_EQ(back.exitCode, row.readBackExit) << back.out << back.err;
        if (row.readBackExit == 0) {
            EXPECT_EQ(back.out, "");
        } else {
            EXPECT_TRUE(Has(back.out, "No element in 20 exists; check the range or define the elements before this line!")) << back.out;
            EXPECT_TRUE(vx::test::OnlyRangeWarnings(back.out)) << back.out;
        }
        EXPECT_EQ(WithoutSummary(back.err), "");
        EXPECT_EQ(ReadAll(first), ReadAll(second));
    }
    // The eigenvalue example against f_k = k^2 pi / (2 L^2) sqrt(E I / m): sideways (I = 2/12 m4)
    // for modes 1 and 3, vertically (I = 8/12 m4) for mode 2; E = 3e7 kN/m2, m = 5 t/m, L = 20 m.
    const std::string modes = ReadAll(dir / "eigenvalues.lst");
    const double kPi = 3.14159265358979;
    const double fSide = kPi / (2 * 400.0) * std::sqrt(3e7 * (2.0 / 12) / 5.0);
    const double fUp = kPi / (2 * 400.0) * std::sqrt(3e7 * (8.0 / 12) / 5.0);
    for (const auto& [mode, f] : {std::pair{1, fSide}, std::pair{2, fUp}, std::pair{3, 4 * fSide}}) {
        char line[64];
        // The printed frequency, to its three decimals (the omega of mode 3 already shows the
        // discretisation of 20 elements in its last digit).
        std::snprintf(line, sizeof line, "     %d %8.3f ", mode, f);
        EXPECT_TRUE(Has(modes, line)) << line << "\n" << modes;
    }
    // The participating masses: 5 t lumped at each of the 19 inner nodes, which move with the
    // discrete sine shapes; sideways mode 1 and vertical mode 2 move cot(pi/40)^2 / 190 = 0.8497 of
    // the mass, mode 3 (antisymmetric) none of it.
    EXPECT_TRUE(Has(modes, "Model no.:    0, Default All\r\n"
                           " Mode:      Freq       RMX       RMY       RMZ\r\n\r\n\r\n"
                           "            [Hz]                              \r\n\r\n\r\n"
                           "     1     3.927     0.000     0.850     0.000\r\n"
                           "     2     7.854     0.000     0.000     0.850\r\n"
                           "     3    15.708     0.000     0.000     0.000\r\n"
                           " SUM:                0.000     0.850     0.850\r\n"))
        << modes;
    // The buckling example: a pinned strut of 10 m, bending about N first (I = 1e-4 m4): its
    // length along L is the span, along N 10 sqrt(2e-4 / 1e-4).
    const std::string lengths = ReadAll(dir / "buckling.lst");
    EXPECT_TRUE(Has(lengths, "     5     1.000     10.000    14.142")) << lengths;
    // The listings of the solved beam: every node, and applied loads balanced by the reactions.
    const std::string listing = ReadAll(dir / "simple-beam.lst");
    EXPECT_TRUE(Has(listing, "     11    10.000     0.000     0.000      N/A\r\n")) << listing;
    EXPECT_TRUE(Has(listing, "    1   Dead load                        Sum applied loads           0.00        0.00     -100.00\r\n"
                             "                                         Sum reaction forces         0.00        0.00      100.00\r\n"))
        << listing;
}

TEST_F(VexaBatchTest, CodesOptionIsChecked) {
    const fs::path file = Write("empty.inp", "");
    for (const char* bad : {"105", "105,", "a,201", "105;202", "1051234567,1"}) {
        SCOPED_TRACE(bad);
        const RunResult r = RunBatch({"--codes", bad, file.string()}, dir);
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_NE(r.err.find("--codes"), std::string::npos) << r.err;
    }
    EXPECT_EQ(RunBatch({"--codes", "105,202", file.string()}, dir).exitCode, 0);
}

// The README's exit-code table, one row per case: the exit code is the worst outcome of every line
// read, lines of INPUT files included.
TEST_F(VexaBatchTest, ExitCodeTable) {
    const fs::path missing = dir / "missing.inp";
    const fs::path warn = Write("warn.inp", "NOSUCH 1\n");
    const fs::path refuse = Write("refuse.inp", "A = 1/0\n");
    struct Row {
        const char* what;
        std::vector<std::string> args;  // "@" stands for the row's main file
        std::string text;               // the main file ("" for none)
        const char* adm;                // owner-flag file content, or null
        int exitCode;
    };
    const std::vector<Row> rows = {
        {"0: only notes", {"@"}, "A = 1\nCREEPCMB, 1, 5, 1.0\n", nullptr, 0},
        {"1: a warning", {"@"}, "A = 1\nNOSUCH 1\nB = 2\n", nullptr, 1},
        {"1: a warning in an INPUT file", {"@"}, "INPUT, 0, 0, \"" + warn.string() + "\"\n", nullptr, 1},
        {"2: a refused line", {"@"}, "A B = 1\nA = 1/0\nB = 2\n", nullptr, 2},
        {"2: a refused line in an INPUT file", {"@"}, "NOSUCH\nINPUT, 0, 0, \"" + refuse.string() + "\"\n", nullptr, 2},
        {"2: a refused line in a later FILE", {"@", refuse.string()}, "A = 1\n", nullptr, 2},
        {"3: STOP", {"@", refuse.string()}, "A = 1\nSTOP\nB = 1/0\n", nullptr, 3},
        {"3: an INPUT file that cannot be read", {"@"}, "INPUT, 0, 0, \"" + missing.string() + "\"\n", nullptr, 3},
        {"3: the owner flag held by the design program", {"@"}, "A = 1\n", "1\n", 3},
        {"4: a FILE that cannot be read", {"@", missing.string()}, "A = 1\n", nullptr, 4},
        {"4: a folder as FILE", {dir.string()}, "", nullptr, 4},
        {"4: an unknown option", {"--frobnicate", "@"}, "A = 1\n", nullptr, 4},
        {"4: a wrong language", {"--lang", "3", "@"}, "A = 1\n", nullptr, 4},
        {"4: no FILE", {}, "", nullptr, 4},
        {"4: a document --open cannot open", {"--open", (dir / "missing.vmd").string(), "@"}, "A = 1\n", nullptr, 4},
        {"5: --save into a folder that is not there", {"@", "--save", (dir / "no" / "x.vmd").string()}, "A = 1\n", nullptr, 5},
        {"4: an error file that cannot be written",
         {"--doc", (dir / "no" / "x.vmd").string(), "@"},
         "A = 1\n",
         nullptr,
         4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove(dir / "run.adm");
        const fs::path main = Write("run.inp", row.text);
        if (row.adm) Write("run.adm", row.adm);
        std::vector<std::string> args;
        for (const std::string& a : row.args) args.push_back(a == "@" ? main.string() : a);
        const RunResult r = RunBatch(args, dir);
        EXPECT_EQ(r.exitCode, row.exitCode) << r.out << r.err;
        if (row.exitCode == 4) {
            EXPECT_EQ(r.out, "");
        }
    }
}

TEST_F(VexaBatchTest, InputFilesSpeakOnStdoutWithUnixLineEnds) {
    const fs::path second = Write("second.inp", "B = 2\r\nBAD = 1/0\r\n");
    const fs::path out = dir / "out.txt";
    const fs::path main = Write("main.inp", "A = 1\n"
                                            "INPUT, 0, 0, \"" + second.string() + "\"\n"
                                            "C = A + B\n"
                                            "CLEAR, RES\n"
                                            "DELETE, NODE, 3, 1, 1\n"
                                            "OUTPUT, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, \"" + out.string() + "\"\n"
                                            "OUTPUT, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, APPEND, \"" + out.string() + "\"\n");
    const RunResult r = RunBatch({main.string()}, dir);
    EXPECT_EQ(r.exitCode, 2);
    // In the order the lines ran: the INPUT file's refusal, then the main file's.
    EXPECT_EQ(r.out, "\n" + second.string() + ":2: *** Error ***\n'1/0' is not a valid value, alias or expression!\nBAD = 1/0\n"
                     "\n" + main.string() + ":5: *** Error ***\nWrong sign for step value!\nDELETE, NODE, 3, 1, 1\n");
    // The error file keeps its own text, "\r\n" and the quoted line.
    EXPECT_EQ(ReadAll(dir / "main.err"),
              "\r\n*** Error ***\r\n'1/0' is not a valid value, alias or expression!\r\n'BAD = 1/0'\r\n\r\n"
              "\r\n*** Error ***\r\nWrong sign for step value!\r\n'DELETE, NODE, 3, 1, 1'\r\n\r\n");
    EXPECT_EQ(ReadAll(out), "\r\n\r\n\r\n\r\n");

    // A file that inputs itself is refused, and the run ends early.
    const fs::path self = dir / "self.inp";
    Write("self.inp", "INPUT, 0, 0, \"" + self.string() + "\"\n");
    const RunResult loop = RunBatch({self.string()}, dir);
    EXPECT_EQ(loop.exitCode, 3);
    EXPECT_TRUE(Has(loop.out, "Input file is already being read: \"" + self.string() + "\"!\n")) << loop.out;
    EXPECT_FALSE(Has(loop.out, "\r"));
}

TEST_F(VexaBatchTest, SeveralFilesGoIntoOneProject) {
    // The second file reads the alias the first one defined: both went into one project.
    const fs::path one = Write("one.inp", "SPAN = 12\n");
    const fs::path two = Write("two.inp", "IF SPAN, EQ, 12\nOK = 1\nELSE\nNOSUCH\nENDIF\nB = SPAN * 2\n");
    const RunResult r = RunBatch({one.string(), two.string()}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
}

TEST_F(VexaBatchTest, StopEndsTheWholeRun) {
    const fs::path one = Write("one.inp", "A = 1\nSTOP\n");
    const fs::path two = Write("two.inp", "NOSUCH\n");
    const RunResult r = RunBatch({one.string(), two.string()}, dir);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "");
}

TEST_F(VexaBatchTest, NorwegianMessages) {
    const fs::path file = Write("no.inp", "NOSUCH 1\n");
    const RunResult r = RunBatch({"--lang", "1", file.string()}, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "\n" + file.string() + ":1: *** Warning ***\n'NOSUCH' er ikke en gyldig kommando!\nNOSUCH 1\n");
}

TEST_F(VexaBatchTest, DocumentNameWithoutADotGetsItsErrorFile) {
    const fs::path file = Write("run.inp", "NOSUCH 1\n");
    const RunResult r = RunBatch({"--doc", (dir / "bridge").string(), file.string()}, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Has(ReadAll(dir / "bridge.err"), "'NOSUCH 1'\r\n")) << "no error file beside \"bridge\"";
}

TEST_F(VexaBatchTest, FilesBesideTheDocumentThatCannotBeWritten) {
    const fs::path file = Write("run.inp", "A = 1\n");
    struct Row {
        const char* what;
        fs::path doc;
        const char* folder;  // made a folder, so the file of that name cannot be written
        std::string lang;
        std::string says;
    } rows[] = {
        {"no folder", dir / "no" / "x.vmd", nullptr, "2",
         "vexa-batch: cannot write the error file \"" + (dir / "no" / "x.err").string() + "\": no such file\n"},
        {"error file is a folder", dir / "e.vmd", "e.err", "2",
         "vexa-batch: cannot write the error file \"" + (dir / "e.err").string() + "\": it is a folder\n"},
        {"owner flag is a folder", dir / "a.vmd", "a.adm", "2",
         "vexa-batch: cannot write the owner-flag file \"" + (dir / "a.adm").string() + "\": it is a folder\n"},
        {"in Norwegian", dir / "n.vmd", "n.adm", "1",
         "vexa-batch: kan ikke skrive eierflaggfilen \"" + (dir / "n.adm").string() + "\": det er en mappe\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.folder) fs::create_directories(dir / row.folder);
        const RunResult r = RunBatch({"--lang", row.lang, "--doc", row.doc.string(), file.string()}, dir);
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_EQ(r.err, row.says);
        EXPECT_EQ(r.out, "");
    }
    // Nothing ran, and the check left no file behind.
    EXPECT_FALSE(fs::exists(dir / "a.err"));
    EXPECT_FALSE(fs::exists(dir / "n.err"));
}

TEST_F(VexaBatchTest, CommandFileThatCannotBeReadSaysWhy) {
    const fs::path good = Write("good.inp", "NOSUCH 1\n");
    const fs::path locked = Write("locked.inp", "A = 1\n");
    fs::permissions(locked, fs::perms::none);
    struct Row {
        const char* what;
        fs::path file;
        std::string reason;
    } rows[] = {
        {"missing", dir / "missing.inp", "no such file"},
        {"a folder", dir, "it is a folder"},
        {"no permission", locked, "no permission"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.reason == "no permission" && geteuid() == 0) continue;  // root reads every file
        const RunResult r = RunBatch({good.string(), row.file.string()}, dir);
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_EQ(r.out, "");  // nothing ran, not even the good file
        EXPECT_EQ(r.err, "vexa-batch: cannot read command file \"" + row.file.string() + "\": " + row.reason + "\n");
    }
}

TEST_F(VexaBatchTest, HelpVersionAndUnknownOptions) {
    const RunResult help = RunBatch({"--help"}, dir);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* part :
         {"--doc PATH", "--lang 1|2", "--help", "--version", "FILE...", "  0  nothing but notes\n", "  1  warnings\n",
          "  2  at least one line refused\n", "  3  the run ended early", "  4  nothing ran"})
        EXPECT_TRUE(Has(help.out, part)) << part;
    EXPECT_EQ(RunBatch({"-h"}, dir).out, help.out);

    const RunResult version = RunBatch({"--version"}, dir);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("vexa-batch ", 0), 0u) << version.out;

    const fs::path file = Write("run.inp", "A = 1\n");
    const RunResult unknown = RunBatch({"--frobnicate", file.string()}, dir);
    EXPECT_EQ(unknown.exitCode, 4);
    EXPECT_TRUE(Has(unknown.err, "vexa-batch: unknown option --frobnicate\n")) << unknown.err;
    EXPECT_FALSE(Has(unknown.err, "cannot read command file"));
    const RunResult noValue = RunBatch({file.string(), "--doc"}, dir);
    EXPECT_EQ(noValue.exitCode, 4);
    EXPECT_TRUE(Has(noValue.err, "--doc needs PATH")) << noValue.err;
}

}  // namespace

// Mistakes of the command line and of the files beside the document: each says what is wrong and
// what to do, with the README's exit code.
TEST_F(VexaBatchTest, MistakesSayWhatToDo) {
    const fs::path file = Write("m.inp", "NODE, 1, 2, 1, 0, 0, 0, 5\n");
    fs::create_directories(dir / "folder.txt");
    struct Row {
        const char* what;
        std::vector<std::string> args;
        const char* adm;  // owner-flag file content beside m.vmd, or null
        int exitCode;
        std::vector<std::string> says;  // parts of stderr
    };
    const std::string adm = (dir / "m.adm").string();
    const std::vector<Row> rows = {
        {"codes the system does not have", {"--codes", "5,5", file.string()}, nullptr, 4,
         {"101, 102, 103, 104, 105 or 106", "201 or 202"}},
        {"a steel code the system does not have", {"--codes", "105,203", file.string()}, nullptr, 4, {"201 or 202"}},
        {"a concrete code the system does not have", {"--codes", "107,201", file.string()}, nullptr, 4, {"106"}},
        {"--write to a folder", {"--write", (dir / "folder.txt").string(), file.string()}, nullptr, 5,
         {"folder.txt\": it is a folder"}},
        {"--write into a folder that does not exist", {"--write", (dir / "no" / "w.inp").string(), file.string()},
         nullptr, 5, {"w.inp\": No such file or directory"}},
        {"the owner flag held by the design program", {file.string()}, "1\n", 3,
         {"owner-flag file \"" + adm + "\"", "VexaDesign", "write 0 into the file or delete it"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove(dir / "m.adm");
        if (row.adm) Write("m.adm", row.adm);
        const RunResult r = RunBatch(row.args, dir);
        EXPECT_EQ(r.exitCode, row.exitCode) << r.err;
        for (const std::string& part : row.says) EXPECT_TRUE(Has(r.err, part)) << r.err;
        EXPECT_FALSE(Has(r.err, "Success")) << r.err;
    }
    // The codes the system has run.
    fs::remove(dir / "m.adm");
    for (const char* codes : {"101,201", "106,202"}) {
        SCOPED_TRACE(codes);
        EXPECT_EQ(RunBatch({"--codes", codes, file.string()}, dir).exitCode, 0);
    }
}

// A run that is over holds no unsaved changes: it leaves the owner flag beside the document as it
// found it, whether it saved elsewhere or not at all, and a flag the frame program wrote stays.
TEST_F(VexaBatchTest, ARunLeavesTheOwnerFlagAsItFoundIt) {
    const std::string file = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
    const std::string doc = (dir / "f.vmd").string();
    const struct {
        const char* what;
        const char* before;  // the flag file's content, or null for none
        std::vector<std::string> args;
        const char* after;
    } rows[] = {
        {"no flag, no save", nullptr, {"--doc", doc, file}, "0\n"},
        {"free, saved elsewhere", "0\n", {"--doc", doc, "--save", (dir / "other.vmd").string(), file}, "0\n"},
        {"held by the frame program", "2\n", {"--doc", doc, file}, "2\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove(dir / "f.adm");
        if (row.before) Write("f.adm", row.before);
        const RunResult r = RunBatch(row.args, dir);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(ReadAll(dir / "f.adm"), row.after);
    }
}

TEST_F(VexaBatchTest, HelpNamesTheCommandReferenceAndTheCodes) {
    const RunResult r = RunBatch({"--help"}, dir);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(Has(r.out, "docs/commands.md")) << r.out;
    EXPECT_TRUE(Has(r.out, "concrete 101 to 106, steel 201 or 202")) << r.out;
}

// OUTPUT of a number with no listing behind it is refused with a message and writes no file.
TEST_F(VexaBatchTest, OutputOfAListingTheSystemLacksIsRefused) {
    const struct {
        const char* number;
        const char* says;
    } rows[] = {
        {"999", "'OUTPUT, MODEL, 999' is not a listing number of the system!\n"},
        {"424", "'OUTPUT, MODEL, 424' is not a listing number of the system!\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        fs::remove(dir / "x.lst");
        const fs::path file = Write("o.inp", std::string("OUTPUT, MODEL, ") + row.number + ", 1, 1, \"x.lst\"\n");
        const RunResult r = RunBatch({file.string()}, dir);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_TRUE(Has(r.out, row.says)) << r.out;
        EXPECT_FALSE(fs::exists(dir / "x.lst"));
    }
    // A listing the system has is written.
    const fs::path file = Write("o.inp", "NODE, 1, 2, 1, 0, 0, 0, 5\nOUTPUT, MODEL, 201, 1, 2, \"x.lst\"\n");
    EXPECT_EQ(RunBatch({file.string()}, dir).exitCode, 0);
    EXPECT_TRUE(fs::exists(dir / "x.lst"));
}

// The mistakes a new user makes in a command file: each message's header line names the file and
// the line that caused it (an INPUT file its own), the text says what is wrong, and the run ends
// with the README's exit code and a summary on stderr.
TEST_F(VexaBatchTest, MistakesInAFileSayWhereAndWhat) {
    // A beam of two elements on node 1 to 3, supported at both ends unless a row leaves that out.
    const std::string beam = "REFLINE, 0, 1, \"Sections\"\n"
                             "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\n"
                             "NODE, 1, 3, 1, 0, 0, 0, 5\n"
                             "ELEM, 1, 2, 1, 1, 2, 1\n";  // lines 1 to 4
    const std::string supports = "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\nBOUNDINS, 3, 0, 0, 0, 1, 1, 1, 0, 0\n";
    Write("inner.inp", "A = 1\nNODDE, 4, 4, 1, 0, 0, 0\n");
    const std::string inner = (dir / "inner.inp").string();
    struct Row {
        const char* what;
        std::string text;               // the lines after the beam
        std::vector<std::string> says;  // parts of stdout, "@" standing for "t.inp"
        int exitCode;
        std::string unknown = "";  // where the summary places the first unknown keyword
    };
    const std::vector<Row> rows = {
        {"a LOAD on elements that do not exist",
         supports + "LOAD, 1, 101, 110, 1, 3, 3, -10\n",
         {"@:7: *** Warning ***\nNo element in 101..110 exists; check the range or define the elements before this "
          "line!\nLOAD, 1, 101, 110"},
         1},
        {"a misspelled keyword",
         "NODDE, 4, 4, 1, 0, 0, 0\n",
         {"@:5: *** Warning ***\n'NODDE' is not a valid command!\n"},
         1,
         "@:5"},
        {"a misspelled keyword in an INPUT file",
         "INPUT, 0, 0, \"" + inner + "\"\n",
         {"\n" + inner + ":2: *** Warning ***\n'NODDE' is not a valid command!\n"},
         1,
         inner + ":2"},
        {"a frame section that is not defined",
         "ELSPINS, 1, 2, 1, 7, 0, 4\n",
         {"@:5: *** Error ***\nSection number 7.000 on reference line 0 is not defined!\n"},
         2},
        {"a mechanism: a beam without supports",
         "ELSPINS, 1, 2, 1, 1, 0, 4\nLOAD, 1, 1, 2, 1, 3, 3, -10\nSOLVE, STATIC\n",
         {"@:7: *** Error ***\nThe structure is a mechanism: the static solution has no results (load cases 1).\n"
          "Node no. 3, Ux (translation X) has no stiffness (a zero pivot). Likely cause: a missing support "
          "(BOUNDINS).\n"},
         2},
        {"a listing number the system does not have",
         "OUTPUT, MODEL, 999, 1, 1, \"x.lst\"\n",
         {"@:5: *** Error ***\n'OUTPUT, MODEL, 999' is not a listing number of the system!\n"},
         2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path file = Write("t.inp", beam + row.text);
        const RunResult r = RunBatch({file.string()}, dir);
        EXPECT_EQ(r.exitCode, row.exitCode) << r.out;
        for (std::string part : row.says) {
            for (size_t at = part.find('@'); at != std::string::npos; at = part.find('@'))
                part.replace(at, 1, file.string());
            EXPECT_TRUE(Has(r.out, part)) << part << "\n---\n" << r.out;
        }
        // stdout is the messages alone; the summary of the run goes to stderr.
        EXPECT_FALSE(Has(r.out, "vexa-batch:")) << r.out;
        // A mistyped keyword is counted and named in the summary, not only warned about.
        std::string counts =
            row.exitCode == 1 ? "vexa-batch: 0 errors, 1 warning; the error file \"" : "vexa-batch: 1 error, ";
        if (!row.unknown.empty())
            counts = std::string("vexa-batch: 0 errors, 1 warning (1 unknown keyword, the first 'NODDE' at ") +
                     row.unknown + "); the error file \"";
        for (size_t at = counts.find('@'); at != std::string::npos; at = counts.find('@'))
            counts.replace(at, 1, file.string());
        EXPECT_TRUE(Has(r.err, counts + (row.exitCode == 1 ? (dir / "t.err").string() : ""))) << r.err;
        EXPECT_EQ(WithoutSummary(r.err), "");
    }
}

// Keywords the interpreter does not know (a typo, an obsolete word) are counted apart in the
// summary, the first named with its place, in the language of the run; other warnings are not.
TEST_F(VexaBatchTest, SummaryCountsUnknownKeywordsAndNamesTheFirst) {
    const fs::path file = Write("typo.inp", "NODE, 1, 2, 1, 0, 0, 0, 1\nNODX, 3\nELEMM, 1\n"
                                            "LOAD, 1, 101, 110, 1, 3, 3, -10\n");
    const struct {
        const char* lang;
        std::string says;
    } rows[] = {
        {"2", "vexa-batch: 0 errors, 3 warnings (2 unknown keywords, the first 'NODX' at " + file.string() + ":2); "},
        {"1", "vexa-batch: 0 feil, 3 advarsler (2 ukjente n\xC3\xB8kkelord, det f\xC3\xB8rste 'NODX' i " +
                  file.string() + ":2); "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lang);
        const RunResult r = RunBatch({"--lang", row.lang, file.string()}, dir);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_TRUE(Has(r.err, row.says)) << r.err;
        EXPECT_EQ(WithoutSummary(r.err), "");
    }
    // Without a mistyped keyword the summary keeps its plain form.
    const fs::path clean = Write("clean.inp", "NODE, 1, 2, 1, 0, 0, 0, 1\n");
    const RunResult r = RunBatch({clean.string()}, dir);
    EXPECT_TRUE(Has(r.err, "vexa-batch: 0 errors, 0 warnings; the error file")) << r.err;
}

// A range of a data command that meets no existing object changes nothing: it warns, naming the
// range, instead of passing in silence. A range that meets one object does not warn.
TEST_F(VexaBatchTest, RangeThatMeetsNoObjectWarns) {
    const std::string beam = "REFLINE, 0, 1, \"Sections\"\n"
                             "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\n"
                             "NODE, 1, 3, 1, 0, 0, 0, 5\n"
                             "ELEM, 1, 2, 1, 1, 2, 1\n";
    const struct {
        const char* line;
        const char* warning;  // "" when the line meets an object
    } rows[] = {
        {"LOAD, 1, 101, 110, 1, 3, 3, -10", "No element in 101..110 exists"},
        {"LOAD, 1, 2, 110, 1, 3, 3, -10", ""},
        {"MASS, 5, 9, 2, 3, 0, 1.0", "No element in 5..9 step 2 exists"},
        {"ELSPINS, 7, 0, 0, 1, 0, 4", "No element in 7 exists"},
        {"DESGINS, 3, 4, 1, 0, 1, 0.5", "No element in 3..4 exists"},
        {"JOINT, 3, 0, 0, 0, 100", "No element in 3 exists"},
        {"MEMBER, 1, 1, 5, 6, 1", "No element in 5..6 exists"},
        {"MEMBER, 1, 1", ""},  // a member without elements names no range
        {"TORSIONAD, 4, 0, 0, 1.0", "No element in 4 exists"},
        {"BOUNDINS, 4, 9, 1, 1, 1, 1, 1, 1, 1", "No node in 4..9 exists"},
        {"BOUNDINS, 2, 3, 1, 1, 1, 1, 1, 1, 1", ""},  // (a range past the last node: SteelChecksBatchTest)
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const fs::path file = Write("r.inp", beam + row.line + "\n");
        const RunResult r = RunBatch({file.string()}, dir);
        if (*row.warning) {
            EXPECT_EQ(r.exitCode, 1) << r.out;
            const std::string things = std::string(row.warning).rfind("No node", 0) == 0 ? "nodes" : "elements";
            EXPECT_EQ(r.out, "\n" + file.string() + ":5: *** Warning ***\n" + row.warning +
                                 "; check the range or define the " + things + " before this line!\n" + row.line + "\n");
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.out;
            EXPECT_EQ(r.out, "");
        }
    }
}

// The document and the files beside it land in the working folder unless --doc says otherwise, so
// running a file of another folder writes nothing there.
TEST_F(VexaBatchTest, DocumentDefaultsToTheWorkingFolder) {
    fs::create_directories(dir / "examples");
    const fs::path file = dir / "examples" / "beam.inp";
    std::ofstream(file) << "NOSUCH\n";
    const RunResult r = RunBatch({file.string()}, dir);
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_TRUE(fs::exists(dir / "beam.err"));
    EXPECT_TRUE(Has(r.err, "the error file \"" + (dir / "beam.err").string() + "\"")) << r.err;
    size_t beside = 0;
    for (const auto& entry : fs::directory_iterator(dir / "examples")) beside += entry.path() != file;
    EXPECT_EQ(beside, 0u);
    // --doc still chooses.
    const RunResult chosen = RunBatch({"--doc", (dir / "examples" / "job.vmd").string(), file.string()}, dir);
    EXPECT_EQ(chosen.exitCode, 1);
    EXPECT_TRUE(fs::exists(dir / "examples" / "job.err"));
}

// The worked example of docs/commands.md, taken from the file as a user copies it: a beam over two
// spans of L = 10 m under q = 10 kN/m hogs over the middle support by q L^2 / 8 = 125 kNm and
// rests on 3 q L / 8 at the ends and 10 q L / 8 in the middle.
TEST_F(VexaBatchTest, WorkedExampleOfTheReferenceGivesTheClosedForm) {
    const std::string reference = ReadAll(VEXA_TEST_DATA + "/../../docs/commands.md");
    const size_t section = reference.find("## Worked example: a beam over two spans");
    ASSERT_NE(section, std::string::npos);
    const size_t from = reference.find("```\n", section) + 4;
    const size_t to = reference.find("```\n", from);
    ASSERT_LT(from, to);
    const fs::path file = Write("two-span.inp", reference.substr(from, to - from));
    const RunResult r = RunBatch({file.string()}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string listing = ReadAll(dir / "two-span.lst");
    const double q = 10.0, L = 10.0;
    char line[128];
    // Bending L on both sides of the support, the shear N beside it (q L / 2 + M / L).
    std::snprintf(line, sizeof line, "   10   1.00    1 %11.2f %11.2f %11.2f %11.2f", 0.0, 0.0, 5 * q * L / 8, -q * L * L / 8);
    EXPECT_TRUE(Has(listing, line)) << line << "\n" << listing;
    std::snprintf(line, sizeof line, "   11   0.00    1 %11.2f %11.2f %11.2f %11.2f", 0.0, 0.0, -5 * q * L / 8, -q * L * L / 8);
    EXPECT_TRUE(Has(listing, line)) << line << "\n" << listing;
    for (const auto& [node, reaction] : {std::pair{1, 3 * q * L / 8}, std::pair{11, 10 * q * L / 8}, std::pair{21, 3 * q * L / 8}}) {
        std::snprintf(line, sizeof line, " %4d    1 %11.2f %11.2f %11.2f", node, 0.0, 0.0, reaction);
        const std::string minus = std::string(line).replace(std::string(line).find("       0.00"), 11, "      -0.00");
        EXPECT_TRUE(Has(listing, line) || Has(listing, minus)) << line << "\n" << listing;
    }
}

namespace {

// The fenced blocks of the reference's section under `heading`, in order; none when the section
// is missing or a block is not closed.
std::vector<std::string> ReferenceBlocks(const std::string& heading) {
    const std::string reference = ReadAll(VEXA_TEST_DATA + "/../../docs/commands.md");
    const size_t section = reference.find(heading);
    if (section == std::string::npos) return {};
    const std::string text = reference.substr(section, reference.find("\n## ", section + 1) - section);
    std::vector<std::string> blocks;
    for (size_t at = text.find("```\n"); at != std::string::npos;) {
        const size_t close = text.find("```\n", at + 4);
        if (close == std::string::npos) return {};
        blocks.push_back(text.substr(at + 4, close - at - 4));
        at = text.find("```\n", close + 4);
    }
    return blocks;
}

}  // namespace

// The reference's worked design path as a user copies it: its command file, run with the options
// the text gives, writes the stress rows and the capacity point the text shows, and the drawings it
// names. The numbers are also held against the hand calculations the text gives, within the
// differences it states.
TEST_F(VexaBatchTest, DesignPathOfTheReference) {
    // The blocks of the section, in order: the command file, the stress rows, the chart's point.
    const std::vector<std::string> blocks = ReferenceBlocks("## Worked example: designing a section");
    ASSERT_EQ(blocks.size(), 3u);
    const fs::path file = Write("beam-design.inp", blocks[0]);
    auto r = RunBatch({"--codes", "105,202", "--draw-section", "0,1", "section.png", "--draw-chart", "1", "chart.png",
                       "--list-chart", "1", "chart.lst", file.string()},
                      dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    r = RunBatch({"--codes", "105,202", "--work", "--draw-section", "0,1", "work.png", file.string()}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    for (const char* png : {"section.png", "chart.png", "work.png"}) EXPECT_TRUE(fs::exists(dir / png)) << png;
    const std::string stresses = ReadAll(dir / "beam-design.lst");
    const std::string chart = ReadAll(dir / "chart.lst");
    size_t from = 0;
    for (size_t nl; (nl = blocks[1].find('\n', from)) != std::string::npos; from = nl + 1)
        EXPECT_TRUE(Has(stresses, blocks[1].substr(from, nl - from) + "\r\n")) << blocks[1] << stresses;
    EXPECT_TRUE(Has(chart, blocks[2].substr(0, blocks[2].size() - 1) + "\r\n")) << chart;

    // The README's first design runs the same file, kept as examples/beam-design.inp, and shows
    // the same output.
    const std::string readme = ReadAll(VEXA_TEST_DATA + "/../../README.md");
    EXPECT_EQ(ReadAll(VEXA_TEST_DATA + "/../../examples/beam-design.inp"), blocks[0]);
    EXPECT_NE(readme.find("## A first design"), std::string::npos);
    EXPECT_TRUE(Has(readme, blocks[1] + blocks[2]));

    // The hand figures the text gives: the moments, the cracked-section steel stress and the
    // rectangular stress block.
    const double g = 0.4 * 0.8 * 25, q = 12, L = 12;
    EXPECT_NEAR((g + q) * L * L / 8, 360.0, 1e-9);
    EXPECT_NEAR((1.35 * g + 1.5 * q) * L * L / 8, 518.4, 1e-9);
    const double pi = 3.14159265359, b = 400, d = 737.5, as = pi * 25 * 25, fcd = 0.85 * 35 / 1.5, fyd = 500 / 1.15;
    const double n = 200000.0 / 34000.0, asTop = 2 * pi * 36, dTop = 56;
    const double qa = 0.5 * b, qb = (n - 1) * asTop + n * as, qc = -(n - 1) * asTop * dTop - n * as * d;
    const double x = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
    const double inertia = b * x * x * x / 3 + (n - 1) * asTop * (x - dTop) * (x - dTop) + n * as * (d - x) * (d - x);
    const double fs = n * 360e6 * (d - x) / inertia;
    EXPECT_NEAR(fs, 270.3, 0.1);
    EXPECT_NEAR(273.0 / fs, 1.0, 0.015);  // the listing's fs in the SLS
    const double xBlock = as * fyd / (0.8 * b * fcd);
    EXPECT_NEAR(as * fyd * (d - 0.4 * xBlock) / 1e6, 583.7, 0.05);
    // With the top bars: the depth of the block where the forces balance, the bottom bars at fyd.
    auto topStress = [&](double depth) { return std::min(fyd, 200000 * 0.0035 * (depth - dTop) / depth); };
    double lo = 60, hi = 400;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (0.8 * mid * b * fcd + asTop * topStress(mid) > as * fyd ? hi : lo) = mid;
    }
    const double block = 0.8 * lo * b * fcd;
    const double mx = (block * (400 - 0.4 * lo) + asTop * topStress(lo) * (400 - dTop) + as * fyd * (d - 400)) / 1e6;
    EXPECT_NEAR(mx, 587.6, 0.05);
    EXPECT_NEAR(586.5 / mx, 1.0, 0.003);  // the chart's point
}

// The reference's worked post-tensioned girder as a user copies it: its command file, run with the
// options the text gives, writes every listing line the text quotes, and the figures it checks by
// hand hold against formulas written out here within the differences it states. The file is also
// examples/post-tensioned-design.inp, and the report it prints lists the prestressing steel.
TEST_F(VexaBatchTest, PostTensionedGirderOfTheReference) {
    // The command file, the listing lines, the chart's lines.
    const std::vector<std::string> blocks = ReferenceBlocks("## Worked example: a post-tensioned girder");
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(ReadAll(VEXA_TEST_DATA + "/../../examples/post-tensioned-design.inp"), blocks[0]);
    const fs::path file = Write("post-tensioned-design.inp", blocks[0]);
    const RunResult r = RunBatch({"--codes", "105,202", "--list-chart", "1", "chart.lst", "--draw-chart", "1",
                                  "chart.png", "--rebuild-report", "--design-report", "design.pdf", file.string()},
                                 dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    const std::string listing = ReadAll(dir / "post-tensioned-design.lst");
    const std::string chart = ReadAll(dir / "chart.lst");
    for (const auto& [block, into] : {std::pair{&blocks[1], &listing}, std::pair{&blocks[2], &chart}}) {
        size_t from = 0;
        for (size_t nl; (nl = block->find('\n', from)) != std::string::npos; from = nl + 1)
            EXPECT_TRUE(Has(*into, block->substr(from, nl - from) + "\r\n")) << block->substr(from, nl - from);
    }
    EXPECT_TRUE(fs::exists(dir / "chart.png"));
    // The printed report lists the prestressing steel's sets beside the others (read back with
    // pdftotext where poppler is installed).
    EXPECT_TRUE(fs::exists(dir / "design.pdf"));
    const std::string txt = (dir / "design.txt").string();
    if (std::system(("pdftotext -layout '" + (dir / "design.pdf").string() + "' '" + txt + "' 2> /dev/null").c_str()) ==
        0) {
        const std::string report = ReadAll(txt);
        for (const char* title : {"2.3   Tendon Steel", "3.4    Tendon Design Parameters", "Fig.5.1"})
            EXPECT_TRUE(Has(report, title)) << title << "\n" << report;
    }

    // The hand figures of the text.
    const double pi = 3.14159265359, area = 3000, fsk = 1860, esk = 195000, f = 0.6, half = 15;
    const double p0 = area * fsk * 0.75 / 1000;
    EXPECT_DOUBLE_EQ(p0, 4185.0);
    // Friction: the turn of the parabola and its length from the anchor to mid-span.
    const double slope = 2 * f / half, theta = std::atan(slope);
    double length = 0;
    for (int i = 0; i < 1000; ++i) {
        const double t = (i + 0.5) / 1000;
        length += half / 1000 * std::sqrt(1 + slope * slope * t * t);
    }
    const double mid = p0 * std::exp(-(0.19 * theta + 0.002 * length));
    EXPECT_NEAR(mid, 4000.0, 0.5);
    EXPECT_NEAR(4001.3 / mid, 1.0, 0.0005);
    // Draw-in over l, the anchor's force after it.
    const double fall = (p0 - mid) / half, l = std::sqrt(0.002 * esk * area / 1000 / fall);
    EXPECT_NEAR(l, 9.74, 0.005);
    EXPECT_LT(l, half);
    EXPECT_NEAR(p0 - 2 * fall * l, 3945.0, 0.5);
    EXPECT_NEAR(3948.2 / (p0 - 2 * fall * l), 1.0, 0.001);
    EXPECT_NEAR(4001.3 * f, 2400.8, 0.05);
    // The moments, the stresses of the gross section and the SLS law at the listed strain.
    const double g = 0.5 * 1.5 * 25, q = 10, L = 30;
    EXPECT_NEAR((1.35 * g + 1.5 * q) * L * L / 8, 4535.14, 0.1);
    EXPECT_NEAR((g + q) * L * L / 8, 3234.37, 0.01);
    const double A = 0.75, W = 0.5 * 1.5 * 1.5 / 6, M = 3234.37, P = 4001.3;
    EXPECT_NEAR((-P / A + P * f / W - M / W) / 1000, -9.78, 0.005);
    EXPECT_NEAR((-P / A - P * f / W + M / W) / 1000, -0.89, 0.005);
    EXPECT_NEAR(0.85 * 45 * (1 - std::pow(1 - 0.25 / 2, 2)), 9.0, 0.05);
    // The ULS capacity by the rectangular block against the chart at N = 0.
    const double fcd = 0.85 * 45 / 1.5, fyd = 500 / 1.15, fpd = fsk / 1.15, as = 4 * pi * 64;
    const double x = area * fpd / (0.8 * 500 * fcd);
    EXPECT_NEAR(x, 476, 0.5);
    EXPECT_GT(0.0035 * (x - 58) / x, fyd / 200000);  // the top bars yield too
    const double mu = (area * fpd * (1350 - 0.4 * x) + as * fyd * (1442 - 0.4 * x) + as * fyd * (0.4 * x - 58)) / 1e6;
    EXPECT_NEAR(mu, 6111, 0.5);
    const double atZero = 6211.8 - 367.0 / (367.0 + 339.6) * (6211.8 - 5959.0);
    EXPECT_NEAR(atZero, 6080, 0.5);
    EXPECT_NEAR(atZero / mu, 0.995, 0.001);
    EXPECT_NEAR(4535.14 / atZero, 0.75, 0.005);
}

// The columns of a capacity table are what the reference says they hold: on the Mx-My chart of the
// worked design path, whose points step the section's angle a evenly from 0 to 360 degrees, Phi is
// the direction atan2(My, Mx) of the moment and Mphi its component about the turned axis,
// Mx cos a + My sin a, within the listing's rounding (0.15 kNm, 0.1 degree).
TEST_F(VexaBatchTest, ChartColumnsHoldWhatTheReferenceSays) {
    const std::string reference = ReadAll(VEXA_TEST_DATA + "/../../docs/commands.md");
    for (const char* words : {"Mphi = Mx cos a + My sin a", "atan2(My, Mx) in degrees from the x axis"})
        EXPECT_TRUE(Has(reference, words)) << words;
    const fs::path file = Write("beam-design.inp", ReadAll(VEXA_TEST_DATA + "/../../examples/beam-design.inp"));
    const RunResult r = RunBatch({"--codes", "105,202", "--list-chart", "1", "chart.lst", file.string()}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string chart = ReadAll(dir / "chart.lst");
    struct Row {
        double n, mx, my, mphi, phi;
    };
    std::vector<Row> rows;
    std::istringstream lines(chart.substr(chart.find("-----")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        int pt = 0;
        Row row{};
        if (std::sscanf(line.c_str(), "%d %lf %lf %lf %lf %lf", &pt, &row.n, &row.mx, &row.my, &row.mphi, &row.phi) !=
            6)
            break;
        rows.push_back(row);
    }
    ASSERT_GE(rows.size(), 8u) << chart;
    const double pi = 3.14159265359;
    int apart = 0;  // points where Mphi is not Mx
    for (size_t j = 0; j < rows.size(); ++j) {
        SCOPED_TRACE("point " + std::to_string(j + 1));
        const Row& p = rows[j];
        const double a = 2 * pi * static_cast<double>(j) / static_cast<double>(rows.size() - 1);
        EXPECT_NEAR(p.mphi, p.mx * std::cos(a) + p.my * std::sin(a), 0.15);
        double phi = std::atan2(p.my, p.mx) * 180 / pi;
        if (phi < -0.05) phi += 360;
        if (std::hypot(p.mx, p.my) > 1) {
            EXPECT_NEAR(p.phi, phi, 0.1);
        }
        apart += std::fabs(p.mphi - p.mx) > 10;
    }
    EXPECT_GT(apart, 0);
}

namespace {

// From sections, reinforcement and forces to designed reinforcement, as a user runs it: a frame
// section whose bottom group may step through 12, 16 and 20 mm bars, two SECTFORCE forces and a
// setup by station. The design steps the group to 20 mm (16 mm carry the first force, not the
// second), and the written model holds the new type.
TEST_F(VexaBatchTest, DesignCalculationWritesTheChosenTypes) {
    const fs::path file = Write("design.inp",
                                "XSECT, 0, 5, 11, CONCR, 1, 1, 1, \"S2\"\r\nDIM, 0, 5, 300, 500\r\n"
                                "REINFTYP, 12, 1, 3, 1, 12\r\nREINFTYP, 16, 1, 3, 1, 16\r\nREINFTYP, 20, 1, 3, 1, 20\r\n"
                                "REINFTYP, 112, 1, 2, 1, 12\r\n"
                                "RE, 0, 5, 1, 2, 2, 42, 42, 42, 42, 250\r\nREAS, 0, 5, 1, 1, 1, , 12, 0, 12, 16, 20\r\n"
                                "RE, 0, 5, 2, 1, 2, 42, 42, 42, 42, 250\r\nREAS, 0, 5, 2, 1, 1, , 112, 1\r\n"
                                "NODE, 1, 2, 1, 0, 0, 0, 5\r\nELEM, 1, 1, 1, 1, 2, 1\r\nELSPINS, 1, 1, 1, 5\r\n"
                                "SECTFORCE, 1, ULS, 5, , 0, 70, 0, 0, 0, 0\r\n"
                                "SECTFORCE, 2, ULS, 5, , -50, 130, 0, 0, 0, 0\r\n"
                                "DCSETUP, 3, BYRFL, 1, , , \"Beam sections of line 0\"\r\nDCSECT, 3, 0, , 5, 5\r\n"
                                "DCCOMB, 3, ULS, 1, 2\r\n"
                                "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1\r\n"
                                "DCSOLVE, 3\r\n");
    const RunResult r =
        RunBatch({"--codes", "105,202", "--doc", (dir / "design.vmd").string(), "--write",
                  (dir / "written.inp").string(), file.string()},
                 dir);
    // The types of default numbers stand ahead of the defaults of their numbers: written whole.
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(Has(r.err, "lacks the objects")) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string written = ReadAll(dir / "written.inp");
    for (const char* line : {"RETYP, 12, 1, 3.0, 1.0, 12.0, 0.0\r\n", "RETYP, 16, 1, 3.0, 1.0, 16.0, 0.0\r\n",
                             "RETYP, 20, 1, 3.0, 1.0, 20.0, 0.0\r\n", "RETYP, 112, 1, 2.0, 1.0, 12.0, 0.0\r\n"})
        EXPECT_TRUE(Has(written, line)) << line << written;
    EXPECT_TRUE(Has(written, "REAS, 0, 5.000, 1, 1, 1,, 20, 0, 12, 16, 20\r\n")) << written;
    EXPECT_TRUE(Has(written, "REAS, 0, 5.000, 2, 1, 1,, 112, 1")) << written;
}

// The same section under one SLS force (N -50, Mx 75) with the crack check on and an allowed width
// of 0.2 mm (the default set otherwise): 3 bars of 12 mm crack 0.547 mm wide, 16 mm 0.268 mm, so the
// design steps on to 20 mm, 0.1555 mm (Srk 275.25 mm at rho 0.025670; the hand calculation is
// beside StepsTheReinforcementUntilTheCrackWidthHolds of the model's tests). The listing of the
// ordinary reinforcement holds, at the plane (0.31699, 2.70592) of the cracked section: bottom
// bars 0.31699 + 0.198 * 2.70592 = 0.8528 per mille, 170.55 MPa (the iteration stops within its
// tolerance at 170.5x), width 0.16; top bars 0.31699 - 0.202 * 2.70592 = -0.2296 per mille,
// -45.9 MPa, width 0.
TEST_F(VexaBatchTest, DesignCalculationStepsForTheCrackWidth) {
    const fs::path file =
        Write("crack.inp", "XSECT, 0, 5, 11, CONCR, 1, 1, 1, \"S2\"\r\nDIM, 0, 5, 300, 500\r\n"
                           "REINFTYP, 12, 1, 3, 1, 12\r\nREINFTYP, 16, 1, 3, 1, 16\r\nREINFTYP, 20, 1, 3, 1, 20\r\n"
                           "REINFTYP, 112, 1, 2, 1, 12\r\n"
                           "RE, 0, 5, 1, 2, 2, 42, 42, 42, 42, 250\r\nREAS, 0, 5, 1, 1, 1, , 12, 0, 12, 16, 20\r\n"
                           "RE, 0, 5, 2, 1, 2, 42, 42, 42, 42, 250\r\nREAS, 0, 5, 2, 1, 1, , 112, 1\r\n"
                           "NODE, 1, 2, 1, 0, 0, 0, 5\r\nELEM, 1, 1, 1, 1, 2, 1\r\nELSPINS, 1, 1, 1, 5\r\n"
                           "DPREINF, 1, 0.8, 1.0, 0.2, 40, 0, 1.15, 1.0, 1.0, 5, 5, 5\r\n"
                           "SECTFORCE, 1, SLS, 5, , -50, 75, 0, 0, 0, 0\r\n"
                           "DCSETUP, 3, BYRFL, 1, , , \"Beam sections of line 0\"\r\nDCSECT, 3, 0, , 5, 5\r\n"
                           "DCCOMB, 3, SLS, 1, 1\r\n"
                           "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1\r\n"
                           "DCSOLVE, 3\r\n"
                           "OUTPUT, CONRES, 4, 2, 1, 0, 0, 5, 5, 1, 1, 0, \"crack.lst\"\r\n");
    const RunResult r = RunBatch({"--codes", "105,202", "--doc", (dir / "crack.vmd").string(), "--write",
                                  (dir / "written.inp").string(), file.string()},
                                 dir);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_FALSE(Has(r.err, "lacks the objects")) << r.err;
    const std::string written = ReadAll(dir / "written.inp");
    EXPECT_TRUE(Has(written, "REAS, 0, 5.000, 1, 1, 1,, 20, 0, 12, 16, 20\r\n")) << written;
    EXPECT_TRUE(Has(written, "REAS, 0, 5.000, 2, 1, 1,, 112, 1")) << written;
    const std::string listing = ReadAll(dir / "crack.lst");
    EXPECT_TRUE(
        Has(listing, "     0         5     1     1     Value      20   170.5    0.85    0.16   170.5    0.85\r\n"))
        << listing;
    EXPECT_TRUE(
        Has(listing, "     0         5     2     1     Value     112   -45.9   -0.23    0.00   -45.9   -0.23\r\n"))
        << listing;
}

}  // namespace
