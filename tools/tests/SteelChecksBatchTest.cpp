// Steel members, composite and concrete sections through vexa-batch, as a user runs them: inputs
// that cannot mean what they say are refused at their line, inputs taken otherwise than typed are
// warned at their line (a table of both, with the message at FILE:LINE and the exit code); the
// lateral-torsional buckling of a rolled I beam and a welded I girder against the elastic moment
// and the reduction curves of both steel codes, written here; a two-girder grillage of steel key
// sections, which twist with the steel set's Poisson ratio, against a hand solution; and a
// composite girder whose --write text, rerun, lists every steel utilisation as the first run did.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;

// The hand values of a section: its lines, fy (kN/m2) of its thickest plate, the elastic modulus
// and the second moments the elastic lateral moment takes (m), and its lateral curve (n of code
// 201, alpha LT of code 202).
struct LateralSection {
    std::string lines;
    double fy, W, Iz, It, Iw;
    double n201, alpha202;
};
struct LateralRow {
    int code;
    double lv, c, M;
};

class SteelChecksBatchTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("vexa-steel-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // Runs `text` as job.inp of a new project of the given codes.
    vx::test::BatchResult Job(const std::string& text, const std::string& codes = "101,201") {
        Write("job.inp", text);
        return vx::test::RunBatch({"--codes", codes, "--doc", (dir / "job.vmd").string(), "job.inp"}, dir);
    }
    std::string Read(const std::string& name) { return vx::test::ReadWholeFile(dir / name); }
    // Runs each row of a lateral-buckling table on the section and compares its Mx/Mvd with the hand
    // value (below).
    void CheckLateral(const LateralSection& s, const std::vector<LateralRow>& rows);
};

// The lines of a listing (CR LF or LF ends).
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// Column `col` (0-based, blank separated) of the item-7 row of element `el` at x/L `x`.
double Column(const std::string& listing, int el, double x, int col) {
    for (const std::string& line : Lines(listing)) {
        std::istringstream in(line);
        int e = 0;
        double xl = 0.0;
        if (!(in >> e >> xl) || e != el || std::fabs(xl - x) > 1e-9) continue;
        std::vector<double> values = {double(e), xl};
        for (double v; in >> v;) values.push_back(v);
        if (col < static_cast<int>(values.size())) return values[static_cast<size_t>(col)];
    }
    ADD_FAILURE() << "no row of element " << el << " at " << x << " in\n" << listing;
    return NAN;
}
constexpr int kMxMvd = 8;  // Elem, X/L, Lc, URmax, URstress, URbuckling, N/Nkxd, N/Nkyd, Mx/Mvd

// ---- the slips, each at its line ----------------------------------------------------------

// A simple beam of 8 m on the IPE 500 of reference line 0, station 1, and a design section at
// mid-span; `section` gives the section lines, `after` what follows the frame.
std::string Beam(const std::string& section, const std::string& after) {
    return "REFLINE, 0, 1, \"Sections\"\n" + section +
           "NODE, 1, 3, 1, 0, 0, 0, 4\n"
           "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\n"
           "BOUNDINS, 3, 0, 0, 0, 1, 1, 1, 0, 0\n"
           "ELEM, 1, 2, 1, 1, 2, 1\n"
           "ELSPINS, 1, 2, 1, 1, 0, 4\n"
           "DESGINS, 1, 2, 1, 0, 1, 0.5\n" +
           after;
}

// A concrete pier 400 x 600 mm (type 11) on section design set 3 of `set`, with a bottom group of
// reinforcement type 901 (`bars`: bundles, bars per bundle, diameter) and, with `groups` 2, a second
// group of it on the same face; designed with slenderness on under 500 kN of compression.
std::string Pier(const std::string& set, const std::string& bars, int groups) {
    std::string text = set + "XSECT, 0, 1, 11, CONCR, 1, 1, 3, \"Pier\"\nDIM, 0, 1, 400, 600\nRETYP, 901, 1, " + bars +
                       "\nRE, 0, 1, 1, 2, 2, 50, 50, 50, 50, 500, 1, 0, 1\nREAS, 0, 1, 1, 1, 1, -1, 901, 1\n";
    text += groups == 2 ? "RE, 0, 1, 2, 2, 2, 50, 50, 50, 50, 500, 1, 0, 1\nREAS, 0, 1, 2, 1, 1, -1, 901, 1\n"
                        : "RE, 0, 1, 2, 1, 2, 50, 50, 50, 50, 500, 1, 0, 1\nREAS, 0, 1, 2, 1, 1, -1, 901, 1\n";
    return text + "SECTFORCE, 1, ULS, 1, , -500, 50, 0, 0, 0, 0\n"
                  "DCSETUP, 1, BYRFL, 1, , , \"P\"\nDCSECT, 1, 0, , 1, 1\nDCCOMB, 1, ALL\n"
                  "DCOPT, 1, CONCR, 0, 0, 0, 1, 1, 0, 0, 0, 1\nDCSOLVE, 1\n";
}

TEST_F(SteelChecksBatchTest, SlipsAreRefusedOrWarnedAtTheirLine) {
    const std::string ipe = "XSECT, 0, 1, IPE500, STEEL, 1, 1, 2, \"IPE 500\"\n";
    const std::string load = "LOAD, 1, 1, 2, 1, 3, 3, -20, 0, 0, 0, \"q\"\n";
    struct Row {
        const char* name;
        std::string text;
        const char* at;       // FILE:LINE and the header of the message
        const char* message;  // the start of its text
        int exit;
    };
    const Row rows[] = {
        {"a steel section on the concrete default set", "REFLINE, 0, 1, \"S\"\nXSECT, 0, 1, IPE500, STEEL, 1, 1, 1\n",
         "job.inp:2: *** Warning ***",
         "XSECT: a steel section on section design set 1 ('Concrete default values'), a concrete set: the steel check "
         "takes no buckling lengths",
         1},
        {"a concrete section on the steel default set",
         "REFLINE, 0, 1, \"S\"\nXSECT, 0, 1, 11, CONCR, 1, 1, 2\nDIM, 0, 1, 400, 800\n", "job.inp:2: *** Warning ***",
         "XSECT: a concrete section on section design set 2 ('NS 3472 default values'), a steel set: the design takes "
         "no buckling lengths, slenderness limits or creep factor from it, so it computes no second-order moment.",
         1},
        {"a buckling curve 4 for curve d", "DPSECT, 3, STEEL, 1, ROLLED, 6, 6, 4, 2\n", "job.inp:1: *** Error ***",
         "DPSECT value 7: 4 is no code; a steel set takes the buckling curve about x: 0 (CALC, the profile's curve, d "
         "where its rows give d), 1 (CURVEA), 2 (CURVEB) or 3 (CURVEC)!",
         2},
        {"a lateral-buckling curve 3", "DPSECT, 3, STEEL, 1, ROLLED, 6, 6, 1, 2, 0, 0, 0, 0, 3\n",
         "job.inp:1: *** Error ***", "DPSECT value 13: 3 is no code; a steel set takes the lateral-buckling curve", 2},
        {"a product type 3", "DPSECT, 3, STEEL, 1, 3\n", "job.inp:1: *** Error ***",
         "DPSECT value 4: 3 is no code; a steel set takes the product type: 0 (the profile's own), 1 (ROLLED) or 2 "
         "(WELDED)!",
         2},
        {"curves typed as letters", "DPSECT, 3, STEEL, 1, ROLLED, 6, 6, b, c\n", "job.inp:1: *** Error ***",
         "'b' is not a number; a steel set's buckling curve is CALC (0), CURVEA (1), CURVEB (2) or CURVEC (3)!", 2},
        {"a profile the library does not hold", "REFLINE, 0, 1, \"S\"\nXSECT, 0, 1, HEB310, STEEL, 1, 1, 2\n",
         "job.inp:2: *** Error ***", "'HEB310' is no profile of the profile library and no section type", 2},
        {"a negative creep factor", "DPSECT, 3, CONCR, 0, 0, 10, 45, 0.66, -1.75\n", "job.inp:1: *** Error ***",
         "DPSECT value 8: the creep factor -1.75 is below 0 and would shrink the second-order moment; give 0 or more "
         "(0: no creep)!",
         2},
        // The refused line leaves set 2 the steel default, which the concrete section then names.
        {"a refused set replaced by the steel default",
         "DPSECT, 2, CONCR, 0, 0, 10, 45, 0.66, -1.75\nREFLINE, 0, 1, \"S\"\nXSECT, 0, 1, 11, CONCR, 1, 1, 2\n",
         "job.inp:3: *** Warning ***", "XSECT: a concrete section on section design set 2 ('NS 3472 default values')",
         2},
        {"a lateral buckling analysis without end moments",
         Beam(ipe, "LOAD, 1, 1, 2, 1, 3, 1, -20, 0, 0, 0, \"Axial\"\nSOLVE, LATBUCKL\n"), "job.inp:10: *** Warning ***",
         "Buckling analysis abortet. No elements with end moments!\nLateral buckling takes its load from the "
         "elements' end moments",
         1},
        {"a steel listing of a project never solved",
         Beam(ipe, load + "OUTPUT, ANRES, 7, 1, 1, 2, 1, 1, 0, 0, 0, \"s.lst\"\n"), "job.inp:10: *** Warning ***",
         "No section forces are stored for the loads of the listing: nothing was solved. Run SOLVE (or ANSOLVE) "
         "before the listing!",
         1},
        {"steel checks without lateral buckling data",
         Beam(ipe, load + "SOLVE, STATIC\nOUTPUT, ANRES, 7, 1, 1, 2, 1, 1, 0, 0, 0, \"s.lst\"\n"),
         "job.inp:11: *** Warning ***",
         "Steel checks of section design set 2 ('NS 3472 default values'): bending about x without a lateral "
         "buckling length LvY, so no lateral-torsional buckling is checked",
         1},
        {"a lateral length without a moment factor",
         Beam(ipe + "DPSECT, 2, STEEL, , , , , , , , 8\n",
              load + "SOLVE, STATIC\nOUTPUT, ANRES, 7, 1, 1, 2, 1, 1, 0, 0, 0, \"s.lst\"\n"),
         "job.inp:12: *** Warning ***",
         "Steel checks of section design set 2 (''): a lateral buckling length without a lateral moment factor from "
         "any source; the factor 1.0 of a uniform moment was taken.",
         1},
        {"plate girder dimensions in m",
         "REFLINE, 0, 1, \"S\"\nXSECT, 0, 1, ISS, STEEL, 1, 1, 2\nDIM, 0, 1, 1.6, 0.4, 0.03, 0.5, 0.04, 0.016\n",
         "job.inp:3: *** Warning ***",
         "DIM: section type 1001: the height h 1.6 mm is smaller than the standard tables hold (profiles of 20 mm and "
         "more); it is taken as given, and steel dimensions are in mm: type 1600 for 1.6 m.",
         1},
        {"a steel grade 3550", "MSTEEL, 2, 3550\n", "job.inp:1: *** Warning ***",
         "MSTEEL 2: the yield strength 3550 MPa lies off the steel grade tables (175 to 460 MPa, S235 to S460) and is "
         "taken as given",
         1},
        {"a buckling length of 6000 for 6 m", "DPSECT, 3, STEEL, 1, ROLLED, 6000, 6\n", "job.inp:1: *** Warning ***",
         "DPSECT value 5: the buckling length 6000 m is above 1000 m and is taken as given; lengths are in m", 1},
        {"a wall thickness in mm",
         "REFLINE, 0, 1, \"S\"\nXSECT, 0, 1, 14, STEEL, 1, 1, 2\nPT, 0, 1, 1, 0, -100, 0\nPT, 0, 1, 2, 0, 100, 0\n"
         "LELEM, 0, 1, 1, 0, 1, 0, 2, 1, 1, 1, 1, 2, 35.7\n",
         "job.inp:5: *** Warning ***",
         "LELEM 1: the thickness 35.7 m is above 0.25 m (the thickest plate of the steel grade tables); thicknesses "
         "are in m",
         1},
        {"a concrete wall in a steel section",
         "REFLINE, 0, 1, \"S\"\nXSECT, 0, 1, 14, STEEL, 1, 1, 2\nPT, 0, 1, 1, 0, -100, 0\nPT, 0, 1, 2, 0, 100, 0\n"
         "LELEM, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 2, 0.25\n",
         "job.inp:5: *** Warning ***",
         "LELEM 1: an element of concrete (set 1) in a section of steel (reference line 0, station 1.000): its area "
         "and second moments are summed gross at the section's one modulus, with no modular ratio.",
         1},
        {"an expansion coefficient typed as 1.2e-5", Beam(ipe, "LOAD, 3, 1, 0, 0, 2, 4, 10, 0, 0, 1.2e-5, \"T\"\n"),
         "job.inp:9: *** Warning ***",
         "LOAD type 2: the expansion coefficient 1.2e-05 is in 1e-5 per degree and is taken as 1.2e-10 per degree", 1},
        {"a point load past its element", Beam(ipe, "LOAD, 2, 1, 0, 0, 4, 3, -10, 5, 0, 0, \"P\"\n"),
         "job.inp:9: *** Warning ***",
         "LOAD type 4, element 1: the position 5 m (value 8) lies beyond the element, which is 4.000 m long: the load "
         "is taken at the element's end.",
         1},
        {"a support range past the last node", "NODE, 1, 3, 1, 0, 0, 0, 1\nBOUNDINS, 1, 20, 1, 1, 1, 1, 1, 1, 1\n",
         "job.inp:2: *** Warning ***",
         "Nodes 4 to 20 of 1..20 do not exist (the last node is 3): they get no support; check the range!", 1},
        {"a cover past the centre line",
         "REFLINE, 0, 1, \"S\"\nXSECT, 0, 1, 11, CONCR, 1, 1, 1\nDIM, 0, 1, 400, 800\n"
         "RE, 0, 1, 1, 1, 2, 450, 450, 50, 50\n",
         "job.inp:4: *** Warning ***",
         "RE group 1: the cover 450 mm is more than half the section height, 400 mm: its bars lie on the other side "
         "of the middle.",
         1},
        {"slenderness without buckling lengths", Pier("DPSECT, 3, CONCR, 0, 0\n", "8, 1, 25", 1),
         "job.inp:14: *** Warning ***",
         "Section at reference line 0, station 1.000: slenderness is on, but no source gives a buckling length "
         "(section design set 3 '', the element's BUCKLING data, buckling analyses): LeX and LeY are 0, so no "
         "second-order moment is computed.",
         1},
        {"two groups on one face", Pier("DPSECT, 3, CONCR, 12, 12\n", "8, 1, 25", 2), "job.inp:14: *** Warning ***",
         "The design of the cross section of reference line 0 at station 1.000: bar 1 of reinforcement group 1 and "
         "bar 1 of group 2 overlap (centres 0 mm apart, bundles of 25 and 25 mm)",
         1},
        {"bars of 250 mm on a face of 300", Pier("DPSECT, 3, CONCR, 12, 12\n", "2, 1, 250", 1),
         "job.inp:14: *** Warning ***",
         "The design of the cross section of reference line 0 at station 1.000: bar 1 of reinforcement group 1 and "
         "bar 2 of group 1 overlap (centres 50 mm apart, bundles of 250 and 250 mm)",
         1},
        {"a wall section in pieces",
         "REFLINE, 0, 1, \"S\"\nXSECT, 0, 1, 14, STEEL, 1, 1, 2\nPT, 0, 1, 1, 0, -150, 300\nPT, 0, 1, 2, 0, 150, 300\n"
         "PT, 0, 1, 3, 0, 0, 300\nPT, 0, 1, 4, 0, 0, -300\nLELEM, 0, 1, 1, 0, 1, 0, 2, 1, 1, 1, 1, 2, 0.02\n"
         "LELEM, 0, 1, 2, 0, 1, 0, 2, 1, 1, 3, 1, 4, 0.012\nNODE, 1, 2, 1, 0, 0, 0, 2\nELEM, 1, 0, 0, 1, 2\n"
         "ELSPINS, 1, 0, 0, 1, 0, 4\nBOUNDINS, 1, 0, 0, 1, 1, 1, 1, 1, 1\nLOAD, 1, 1, 0, 0, 4, 3, -10, 2, 0, 0\n"
         "SOLVE, STATIC\n",
         "job.inp:14: *** Warning ***",
         "The section at reference line 0, station 1.000 (type 14): its walls form 2 pieces that do not meet (walls "
         "1; 2); each piece is analysed apart",
         1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const vx::test::BatchResult run = Job(r.text);
        EXPECT_EQ(run.exitCode, r.exit) << run.out;
        const std::string expected = r.at[0] ? std::string(r.at) + "\n" + r.message : std::string(r.message);
        EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
    }
}

// An element whose section line was refused (or never given) has no steel section to check: its
// rows list the no-value mark, not a row of 0.00 that reads as a pass, and the listing says so.
TEST_F(SteelChecksBatchTest, AnElementWithoutASectionListsNoValues) {
    const vx::test::BatchResult run =
        Job(Beam("XSECT, 0, 1, HEB310, STEEL, 1, 1, 2\n", "FORCINS, 1, 1, 1, 1, 0, -300, 0, 100, 0, 0, \"F\"\n"
                                                          "OUTPUT, ANRES, 7, 1, 1, 1, 1, 1, 0, 0, 0, \"s.lst\"\n"));
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_NE(run.out.find("job.inp:10: *** Warning ***\nElement 1: no steel section that can be checked at its "
                           "design sections (its section line refused, or none given); its rows list '-'."),
              std::string::npos)
        << run.out;
    const std::vector<std::string> rows = Lines(Read("s.lst"));
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[2], "    1   0.00    1           -           -           -           -           -           -");
}

// ---- lateral-torsional buckling by hand ----------------------------------------------------

// The elastic lateral-torsional moment of the checks (kNm): with G = E/2.6 the classical
// π/L·√(E Iz G It)·√(1 + π² E Iw/(L² G It)) is (E/L)·1.95·√(Iz It)·√(25.662 Iw/(L² It) + 1)
// (π/√2.6 = 1.9483, 2.6 π² = 25.662), times the lateral moment factor c.
double Mcr(double E, double Lv, double c, double Iz, double It, double Iw) {
    return c * (E / Lv) * 1.95 * std::sqrt(Iz * It) * std::sqrt(25.662 * Iw / (Lv * Lv * It) + 1.0);
}

// Mx/Mvd of bending about x: code 201 χLT = (1 + λ^2n)^(-1/n); code 202 the curve of αLT from
// λ0 = 0.4, χLT = 1/(φ + √(φ² − λ²)) with φ = ½(1 + αLT(λ − 0.4) + λ²).
double MxOverMvd(int code, double M, double fy, double gamma, double W, double mcr, double nOrAlpha) {
    const double lambda = std::sqrt(fy * W / mcr);
    double chi = 1.0;
    if (code == 201) {
        chi = std::pow(1.0 + std::pow(lambda, 2.0 * nOrAlpha), -1.0 / nOrAlpha);
    } else if (lambda >= 0.4) {
        const double phi = 0.5 * (1.0 + nOrAlpha * (lambda - 0.4) + lambda * lambda);
        chi = 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda));
    }
    return M / (fy / gamma * chi * W);
}

// A beam element of 8 m with given section forces (no analysis): ML = M at mid-span, 0 at the
// support, the lateral length and moment factor from the steel set 3 of the section.
std::string LateralJob(const std::string& section, double lv, double c, double M) {
    char set[160];
    std::snprintf(set, sizeof set, "DPSECT, 3, STEEL, 1, %s, 0, 0, 0, 0, 0, %g, 0, %g\n",
                  section.find("ISS") != std::string::npos ? "WELDED" : "ROLLED", lv, c);
    char forces[200];
    std::snprintf(forces, sizeof forces,
                  "FORCINS, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, \"M\"\nFORCINS, 1, 1, 1, 2, 0, 0, 0, %g, 0, 0\n", M);
    return std::string("REFLINE, 0, 1, \"Sections\"\n") + set + section +
           "NODE, 1, 2, 1, 0, 0, 0, 8\n"
           "ELEM, 1, 1, 1, 1, 2, 1\n"
           "ELSPINS, 1, 1, 1, 1, 0, 4\n"
           "DESGINS, 1, 1, 1, 0, 1, 0.5\n" +
           forces + "OUTPUT, ANRES, 7, 1, 1, 1, 1, 1, 0, 0, 0, \"lt.lst\"\n";
}

void SteelChecksBatchTest::CheckLateral(const LateralSection& s, const std::vector<LateralRow>& rows) {
    const double E = 2.1e8;
    for (const LateralRow& r : rows) {
        SCOPED_TRACE(std::to_string(r.code) + " Lv " + std::to_string(r.lv) + " c " + std::to_string(r.c));
        const vx::test::BatchResult run =
            Job(LateralJob(s.lines, r.lv, r.c, r.M), r.code == 201 ? "101,201" : "101,202");
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const double gamma = r.code == 201 ? 1.15 : 1.10;
        const double hand = MxOverMvd(r.code, r.M, s.fy, gamma, s.W, Mcr(E, r.lv, r.c, s.Iz, s.It, s.Iw),
                                      r.code == 201 ? s.n201 : s.alpha202);
        const std::string listing = Read("lt.lst");
        // Printed with two decimals.
        EXPECT_NEAR(Column(listing, 1, 0.5, kMxMvd), hand, 0.006) << listing;
        // At the support, where nothing bends, nothing buckles.
        EXPECT_EQ(Column(listing, 1, 0.0, kMxMvd), 0.0) << listing;
    }
}

TEST_F(SteelChecksBatchTest, RolledIBeamBucklesLaterallyAsTheHandFormulaSays) {
    // IPE 500 by its catalogue values (m): Wel 1928 cm3, Iz 2142 cm4, It 89.29 cm4, Iw 1249 dm6;
    // the default steel of both codes (235 MPa: the flanges are 16 mm); rolled: n 2.0, alpha LT 0.21.
    const LateralSection ipe{"XSECT, 0, 1, IPE500, STEEL, 1, 1, 3, \"IPE 500\"\n",
                             235000.0,
                             1928e-6,
                             2142e-8,
                             89.29e-8,
                             1249.4e-9,
                             2.0,
                             0.21};
    CheckLateral(ipe, {{201, 8, 1.0, 160},
                       {201, 4, 1.0, 300},
                       {201, 8, 1.35, 160},
                       {202, 8, 1.0, 160},
                       {202, 4, 1.0, 300},
                       {202, 12, 1.13, 100}});
}

TEST_F(SteelChecksBatchTest, WeldedGirderBucklesLaterallyAsTheHandFormulaSays) {
    // A singly symmetric plate girder (mm): h 1600, top flange 400 x 30, bottom 500 x 40, web 16.
    const double h = 1.6, bt = 0.4, tt = 0.03, bb = 0.5, tb = 0.04, tw = 0.016;
    const double hw = h - tt - tb, A = bt * tt + hw * tw + bb * tb;
    const double yc = (bt * tt * (h - tt / 2) + hw * tw * (tb + hw / 2) + bb * tb * tb / 2) / A;
    const double Ix = bt * tt * tt * tt / 12 + bt * tt * std::pow(h - tt / 2 - yc, 2) + tw * hw * hw * hw / 12 +
                      tw * hw * std::pow(tb + hw / 2 - yc, 2) + bb * tb * tb * tb / 12 +
                      bb * tb * std::pow(yc - tb / 2, 2);
    const double Itop = tt * bt * bt * bt / 12, Ibot = tb * bb * bb * bb / 12;
    const double hs = h - tt / 2 - tb / 2;
    // S355 of plates up to 40 mm (the thickest of flange and web, 30 mm): 345 MPa; welded: n 1.5,
    // alpha LT 0.49. Iw of the flanges about the shear centre, It of the three plates.
    const LateralSection girder{"MSTEEL, 2, 355, 210000, 7850, 510, 12, 1.2e-5, 0.3, 210000, 0, \"S355\"\n"
                                "XSECT, 0, 1, ISS, STEEL, 2, 1, 3, \"Girder\"\n"
                                "DIM, 0, 1, 1600, 400, 30, 500, 40, 16\n",
                                345000.0,
                                Ix / std::max(yc, h - yc),
                                Itop + hw * tw * tw * tw / 12 + Ibot,
                                (bt * tt * tt * tt + hw * tw * tw * tw + bb * tb * tb * tb) / 3,
                                Itop * Ibot * hs * hs / (Itop + Ibot),
                                1.5,
                                0.49};
    CheckLateral(girder, {{201, 10, 1.0, 3000},
                          {201, 20, 1.0, 1500},
                          {201, 10, 1.3, 3000},
                          {202, 10, 1.0, 3000},
                          {202, 20, 1.13, 1500}});
}

// ---- a grillage of steel key sections ------------------------------------------------------

// Two IPE 500 girders of 20 m, 3 m apart, simply supported and held against twist at their
// ends, joined at mid-span by an IPE 300 cross beam; 100 kN down on girder 1 at mid-span. The
// girders twist as the cross beam bends, with the steel's G = E / (2 (1 + 0.3)); a G of E/2 (a
// Poisson ratio of 0) would make them 30 % stiffer in torsion. Split the load into a symmetric
// half (no cross-beam force) and an antisymmetric half: the joint of girder 1 deflects w and
// turns θ (θ about X, the cross beam's slope), girder 2's joint -w and θ; the cross beam's end
// force and moment at girder 1 are F = EIc/b³ (24 w + 12 b θ) and M = EIc/b³ (12 b w + 6 b² θ);
// girder 1 carries P/2 = kb w + F with kb = 48 EIg/L³, and M + kt θ = 0 with kt = 4 G It/L.
TEST_F(SteelChecksBatchTest, GrillageOfSteelKeySectionsTwistsWithTheSteelsPoissonRatio) {
    const std::string text = "REFLINE, 0, 1, \"Sections\"\n"
                             "XSECT, 0, 1, IPE500, STEEL, 1, 1, 2, \"Girder\"\n"
                             "XSECT, 0, 2, IPE300, STEEL, 1, 1, 2, \"Cross beam\"\n"
                             "NODE, 1, 3, 1, 0, 0, 0, 10\n"
                             "NODE, 4, 6, 1, 0, 3, 0, 10\n"
                             "BOUNDINS, 1, 4, 3, 1, 1, 1, 1, 0, 0\n"
                             "BOUNDINS, 3, 6, 3, 0, 1, 1, 1, 0, 0\n"
                             "ELEM, 1, 2, 1, 1, 2, 1\n"
                             "ELEM, 3, 4, 1, 4, 5, 1\n"
                             "ELEM, 5, 0, 0, 2, 5\n"
                             "ELSPINS, 1, 4, 1, 1, 0, 4\n"
                             "ELSPINS, 5, 0, 0, 2, 0, 4\n"
                             "DESGINS, 1, 5, 1, 0, 1, 0.5\n"
                             "LOAD, 1, 1, 0, 0, 4, 3, -100, 10, 0, 0, \"P\"\n"
                             "SOLVE, STATIC\n"
                             "OUTPUT, ANRES, 1, 1, 1, 5, 1, 1, 0, 0, 0, \"forces.lst\"\n"
                             "OUTPUT, MODEL, 403, 1, 2, , , , , , , \"sections.lst\"\n";
    const vx::test::BatchResult run = Job(text);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The sections twist with the steel set's ratio, and listing 403 says so.
    const std::string sections = Read("sections.lst");
    for (const std::string& line : Lines(sections)) {
        std::istringstream in(line);
        int no = 0;
        double e = 0.0, nu = -1.0;
        if (in >> no >> e >> nu) {
            EXPECT_EQ(nu, 0.3) << line;
        }
    }
    // Catalogue values (m4): IPE 500 Iy 48200 cm4, It 89.29 cm4; IPE 300 Iy 8356 cm4.
    const double E = 2.1e8, G = E / (2 * 1.3), Ig = 48200e-8, It = 89.29e-8, Ic = 8356e-8;
    const double L = 20, b = 3, P = 100;
    const double kb = 48 * E * Ig / (L * L * L), kt = 4 * G * It / L;
    const double thetaPerW = -(12 * E * Ic / (b * b)) / (kt + 6 * E * Ic / b);
    const double w = (P / 2) / (kb + E * Ic / (b * b * b) * (24 + 12 * b * thetaPerW));
    const double F = E * Ic / (b * b * b) * (24 * w + 12 * b * thetaPerW * w);
    const double M1 = (P - F) * L / 4;  // girder 1 at mid-span, sagging
    const std::string forces = Read("forces.lst");
    constexpr int kBendingL = 6;
    // Within 0.5 %: the catalogue's rounded second moments and the torsion constant.
    EXPECT_NEAR(Column(forces, 1, 1.0, kBendingL), M1, 0.005 * M1) << forces;
    EXPECT_NEAR(Column(forces, 3, 1.0, kBendingL), F * L / 4, 0.005 * F * L / 4) << forces;
}

// ---- a composite girder rerun from its written text ---------------------------------------

// A 35 m girder of code 202: a welded I with its 250 mm slab as a wall of steel of the
// transformed thickness (3000 x 40 mm), joined to the web by a stud wall; the default steel set
// given again by a DPSTEEL line, a lateral length of 8 m on set 3; self weight and a live load,
// a ULS and an SLS combination, the steel utilisation of both.
TEST_F(SteelChecksBatchTest, CompositeGirderRerunFromItsWrittenTextListsTheSame) {
    Write("girder.inp", "REFLINE, 0, 1, \"Sections\"\n"
                        "MSTEEL, 2, 355, 210000, 7850, 510, 12, 1.2e-5, 0.3, 210000, 0, \"S355\"\n"
                        "DPSTEEL, 1, 1.10, 1.0, 12, 12\n"
                        "DPSECT, 3, STEEL, 1, WELDED, 0, 0, 0, 0, 0, 8, 0, 1.0\n"
                        "XSECT, 0, 1, 14, STEEL, 2, 1, 3, \"Composite\"\n"
                        "PT, 0, 1, 1, 0, -250, 0\nPT, 0, 1, 2, 0, 0, 0\nPT, 0, 1, 3, 0, 250, 0\n"
                        "PT, 0, 1, 4, 0, 0, 1600\nPT, 0, 1, 5, 0, -200, 1600\nPT, 0, 1, 6, 0, 200, 1600\n"
                        "PT, 0, 1, 7, 0, 0, 1740\nPT, 0, 1, 8, 0, -1500, 1740\nPT, 0, 1, 9, 0, 1500, 1740\n"
                        "LELEM, 0, 1, 1, 0, 1, 0, 2, 2, 1, 1, 1, 2, 0.04\n"
                        "LELEM, 0, 1, 2, 0, 1, 0, 2, 2, 1, 2, 1, 3, 0.04\n"
                        "LELEM, 0, 1, 3, 0, 1, 0, 2, 2, 1, 2, 1, 4, 0.016\n"
                        "LELEM, 0, 1, 4, 0, 1, 0, 2, 2, 1, 5, 1, 4, 0.03\n"
                        "LELEM, 0, 1, 5, 0, 1, 0, 2, 2, 1, 4, 1, 6, 0.03\n"
                        "LELEM, 0, 1, 6, 0, 1, 0, 2, 2, 1, 4, 1, 7, 0.016\n"
                        "LELEM, 0, 1, 7, 0, 1, 0, 2, 2, 1, 8, 1, 7, 0.04\n"
                        "LELEM, 0, 1, 8, 0, 1, 0, 2, 2, 1, 7, 1, 9, 0.04\n"
                        "NODE, 1, 8, 1, 0, 0, 0, 5\n"
                        "BOUNDINS, 1, 0, 0, 1, 1, 1, 1, 0, 0\n"
                        "BOUNDINS, 8, 0, 0, 0, 1, 1, 1, 0, 0\n"
                        "ELEM, 1, 7, 1, 1, 2, 1\n"
                        "ELSPINS, 1, 7, 1, 1, 0, 4\n"
                        "DESGINS, 1, 7, 1, 0, 1, 0.5\n"
                        "LOAD, 1, 1, 7, 1, 1, 3, -78.5, 0, 0, 0, \"Self weight\"\n"
                        "LOAD, 2, 1, 7, 1, 3, 3, -30, 0, 0, 0, \"Live\"\n"
                        "ORDCOMB, 10, ULS, LC, 1, 1.35, 2, 1.5, \"ULS\"\n"
                        "ORDCOMB, 11, SLS, LC, 1, 1.0, 2, 1.0, \"SLS\"\n");
    Write("solve.inp", "SOLVE, STATIC\n"
                       "CALCCOMB, 1\n"
                       "OUTPUT, ANRES, 7, 2, 1, 7, 10, 11, 0, 0, 0, \"steel.lst\"\n");
    const vx::test::BatchResult first = vx::test::RunBatch({"--codes", "101,202", "--doc", (dir / "one.vmd").string(),
                                                            "--write", "written.inp", "girder.inp", "solve.inp"},
                                                           dir);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const std::string written = Read("written.inp");
    EXPECT_NE(written.find("DPSTEEL, 1, 1.100, 1.000, 12.000, 12.000"), std::string::npos) << written;
    fs::rename(dir / "steel.lst", dir / "first.lst");
    const vx::test::BatchResult again = vx::test::RunBatch(
        {"--codes", "101,202", "--doc", (dir / "two.vmd").string(), "written.inp", "solve.inp"}, dir);
    ASSERT_EQ(again.exitCode, 0) << again.out;
    const std::string listing = Read("first.lst");
    EXPECT_EQ(Read("steel.lst"), listing);
    // The SLS combination is checked: its mid-span utilisation is no pass of 0.00.
    bool sls = false;
    for (const std::string& line : Lines(listing)) {
        std::istringstream in(line);
        int el = 0, comb = 0;
        double x = 0.0, urMax = 0.0;
        if (in >> el >> x >> comb >> urMax && comb == 11 && el == 4 && x == 1.0) {
            sls = true;
            EXPECT_GT(urMax, 0.2) << line;
        }
    }
    EXPECT_TRUE(sls) << listing;
}

}  // namespace
