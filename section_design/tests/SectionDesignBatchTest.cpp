// Section design as a user runs it: command files through vexa-batch --codes 105,202 (C30, fcd 17
// MPa; B500 on its horizontal branch, fyd 500 / 1.15 MPa, Es 200000 MPa) and the listings OUTPUT
// writes. Each case checks the design against a hand calculation or against its twin:
// - a tie whose Newton steps land where every fibre is on a flat branch still finds its plane,
//   in equilibrium with its force; a force beyond the tie's capacity does not converge;
// - a column under 0.8 of its squash load: the moment it may carry stops where the strain at
//   3/7 of its depth reaches eps_c2 (the rule of sections wholly in compression);
// - an open and a closed general outline, and a clockwise one, are the same section to the
//   section properties (listing 420) and to the design;
// - a force that does not converge leaves the extremes of the concrete results as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Format.h"
#include "section_design/tests/SectionOracle.h"
#include "tests/support/BatchRun.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kFcd = 0.85 * 30000.0 / 1.5;  // kN/m²
constexpr double kFyd = 500000.0 / 1.15;       // kN/m²
constexpr double kEs = 2e8;                    // kN/m²

double BarArea(double diameter) { return kPi * diameter * diameter / 4.0 * 1e-6; }  // m²

// The project, materials and convergence options every case starts from; the tolerances are a
// thousandth of the defaults (N within 0.005 kN per m² of concrete).
const char* const kProject = "PROJECT, 1, 105, 202, \"section design\"\r\n"
                             "CLEAR, ALL\r\n"
                             "DCCONV, 150, 0.001, 0.001, 0.001, 0, 2\r\n"
                             "MCONCR, 1, 30, 0, 2400\r\n"
                             "MREINF, 1, 500, 200000, 50, 3, 2, 540\r\n";

// A frame element whose start carries frame section `section` of reference line 0, a setup 3
// designing it for force sets 1 to `sets` in the ultimate limit state; `options` the DCOPT line.
std::string DesignOf(int section, int sets, const std::string& options) {
    return vx::Format("NODE, 1, 2, 1, 0, 0, 0, 1\r\nELEM, 1, 1, 1, 1, 2, 1\r\nELSPINS, 1, 1, 1, %d, 0\r\n"
                      "DCSETUP, 3, BYRFL, 1, , , \"design\"\r\nDCSECT, 3, 0, , %d, %d\r\nDCCOMB, 3, ULS, 1, %d\r\n",
                      section, section, section, sets) +
           options + "DCSOLVE, 3\r\n";
}

class SectionDesignBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir =
            fs::temp_directory_path() / (std::string("sd-batch-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Runs `text` as the command file `name`.inp; the run must speak no message.
    void Run(const std::string& name, const std::string& text) {
        const vx::test::BatchResult r = RunSpeaking(name, text);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.out, "");
    }
    // The same for a run that may speak: its exit code and messages.
    vx::test::BatchResult RunSpeaking(const std::string& name, const std::string& text) {
        std::ofstream(m_dir / (name + ".inp"), std::ios::binary) << text;
        return vx::test::RunBatch(
            {"--time", "2026-12-14T09:05:03", "--codes", "105,202", "--doc", name + ".vmd", name + ".inp"}, m_dir);
    }
    std::string Read(const std::string& file) const { return vx::test::ReadWholeFile(m_dir / file); }

    fs::path m_dir;
};

// The lines of `text` that start with `head`.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& head) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(head, 0) == 0) out.push_back(line);
    return out;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The root of a monotonic f between lo and hi, by halving.
double Root(const std::function<double(double)>& f, double lo, double hi) {
    const bool rising = f(lo) < f(hi);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        ((f(mid) < 0.0) == rising ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// A 300 x 500 tie (3 bars of 20 mm at y -0.200 m, 2 of 12 mm at y +0.204 m, types locked) under N
// +457 kN and Mx 71.9 kNm: with Newton alone its steps land where all bars have yielded and all
// concrete is cracked, and the force ended "No Convergence!". A plane within every limit carries
// it (top 0.942, bottom 2.305 per mille; the bottom bars 2.168 < eps_yd 2.174): the listed bar
// stresses balance the force within 1e-4 of the squash load Ac fcd + As fyd = 3057.9 kN (the
// concrete is in tension throughout and carries nothing). N 600 kN lies beyond As fyd = 507.9 kN:
// no plane carries it, and the run says so with the normal force's own text (an error of the run)
// while its row carries the mark of no value where a plane would be (Phi, Eps0 and Kappa "-").
TEST_F(SectionDesignBatchTest, TieFindsItsPlaneAndAForceBeyondItDoesNot) {
    const vx::test::BatchResult run = RunSpeaking(
        "tie", std::string(kProject) +
                   "REINFTYP, 903, 1, 3, 1, 20\r\nREINFTYP, 902, 1, 2, 1, 12\r\n"
                   "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R300x500\"\r\nDIM, 0, 1, 300, 500\r\n"
                   "RE, 0, 1, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 0, \"BOT\"\r\nREAS, 0, 1, 1, 1, 1, , 903, 1\r\n"
                   "RE, 0, 1, 2, 1, 2, 40, 40, 40, 40, 500, 1, 0, 0, \"TOP\"\r\nREAS, 0, 1, 2, 1, 1, , 902, 1\r\n"
                   "SECTFORCE, 1, ULS, 1, , 457, 71.9, 0, 0, 0, 0\r\n"
                   "SECTFORCE, 2, ULS, 1, , 457, 60, 0, 0, 0, 0\r\n"
                   "SECTFORCE, 3, ULS, 1, , 600, 0, 0, 0, 0, 0\r\n" +
                   DesignOf(1, 3, "DCOPT, 3, CONCR, 0, 0, 0, 0, 1, 0, 0, 0, 1\r\n") +
                   "OUTPUT, CONRES, 3, 2, 1, 0, 0, 1, 1, 1, 3, 0, \"concrete.lst\"\r\n"
                   "OUTPUT, CONRES, 4, 2, 1, 0, 0, 1, 1, 1, 3, 0, \"reinforcement.lst\"\r\n");
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    EXPECT_NE(run.out.find("*** Error ***\nRequired axial force (N) larger than section capacity for given strain "
                           "limits!\nThe cross-section of reference line 0 at station 1.000 does not carry load "
                           "combination 3.\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("load combination 1 "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("load combination 2 "), std::string::npos) << run.out;
    const double bottom = 3 * BarArea(20.0), top = 2 * BarArea(12.0);
    const double squash = 0.3 * 0.5 * kFcd + (bottom + top) * kFyd;
    const std::string concrete = Read("concrete.lst");
    const std::vector<std::string> planes = LinesStartingWith(concrete, "     0         1     ");
    ASSERT_EQ(planes.size(), 3u) << concrete;
    // Columns: line, section, set, label, fc, E1, E2, Phi (degrees), Eps0, Kappa, hc.
    for (int set : {0, 1}) {
        SCOPED_TRACE(set + 1);
        EXPECT_EQ(Words(planes[set])[7], "0.0") << planes[set];
    }
    EXPECT_NEAR(std::stod(Words(planes[0])[5]), 0.942, 0.006) << planes[0];
    EXPECT_NEAR(std::stod(Words(planes[0])[6]), 2.305, 0.006) << planes[0];
    // The set without a plane prints the mark of no value in Phi, Eps0 and Kappa.
    for (int column : {7, 8, 9}) EXPECT_EQ(Words(planes[2])[column], "-") << planes[2];

    const std::string reinforcement = Read("reinforcement.lst");
    struct Set {
        int no;
        double n, mx;
    };
    for (const Set& s : {Set{1, 457.0, 71.9}, Set{2, 457.0, 60.0}}) {
        SCOPED_TRACE(s.no);
        // Columns: line, section, group, set, label, type, stress (MPa), strain (per mille), ...
        double n = 0.0, mx = 0.0;
        for (const auto& [group, area, y] : {std::tuple{1, bottom, -0.200}, std::tuple{2, top, 0.204}}) {
            const auto rows =
                LinesStartingWith(reinforcement, vx::Format("     0         1     %d    %2d     ", group, s.no));
            ASSERT_EQ(rows.size(), 1u) << reinforcement;
            const double stress = 1000.0 * std::stod(Words(rows[0])[6]);
            n += stress * area;
            mx -= stress * area * y;
            if (group == 1) {
                EXPECT_LT(std::stod(Words(rows[0])[7]), 1000.0 * kFyd / kEs) << rows[0];
            }
        }
        EXPECT_NEAR(n, s.n, 1e-4 * squash);
        EXPECT_NEAR(mx, s.mx, 1e-4 * squash * 0.5);
    }
}

// Ties near their capacity, through the user's path (code 105, C30, the types locked, a steel
// limit of 10 per mille), with the project's default stopping box and with one 500 times smaller.
// Three sections: a 300 x 500 rectangle with 3 bars of 20 mm on each face (y = +-0.2 m) of B500 on
// its inclined branch (ft 540 MPa, eps su 30 per mille); the same of B500 on its horizontal branch
// (where all its bars have yielded and its concrete is cracked the section has no stiffness left:
// Newton's system is singular there, and some of these forces ended "No Convergence!"); and a
// circle of radius 300 mm with 10 bars of 20 mm on a radius of 240 mm, horizontal. Each takes N
// at 0.5, 0.7 and 0.9 of its pure tension (every bar at its limit) with Mx at 0.98, 0.995, 0.999 and
// 1.001 of its capacity MRd at that N: the plane with the lowest bars at their limit that carries
// N, solved by the oracle (concrete in closed form, bars by their laws). Every force below MRd
// converges within the limits and the run says nothing of it; every one above is refused with
// the failure message, an error of the run.
TEST_F(SectionDesignBatchTest, TiesNearTheirCapacity) {
    const double fyd = kFyd, ftd = 540000.0 / 1.15, eyd = 1000.0 * fyd / kEs;
    const auto inclined = [=](double e) {
        const double a = std::fabs(e);
        const double s = a <= eyd ? kEs * a / 1000.0 : (a <= 30.0 ? fyd + (a - eyd) * (ftd - fyd) / (30.0 - eyd) : ftd);
        return e < 0.0 ? -s : s;
    };
    const auto flat = [](double e) { return std::max(-kFyd, std::min(kFyd, kEs * e / 1000.0)); };
    oracle::Section rect;
    rect.polygon = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}};
    for (double x : {-0.1, 0.0, 0.1})
        for (double y : {-0.2, 0.2}) rect.bars.push_back({x, y, BarArea(20.0)});
    oracle::Section circle;
    for (int k = 0; k < 36; ++k)
        circle.polygon.push_back({0.3 * std::cos(k * kPi / 18.0), 0.3 * std::sin(k * kPi / 18.0)});
    for (int k = 0; k < 10; ++k)
        circle.bars.push_back({0.24 * std::cos(k * kPi / 5.0), 0.24 * std::sin(k * kPi / 5.0), BarArea(20.0)});
    const std::string rectangle =
        "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R\"\r\nDIM, 0, 1, 300, 500\r\n"
        "RE, 0, 1, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 0, \"BOT\"\r\nREAS, 0, 1, 1, 1, 1, , 903, 1\r\n"
        "RE, 0, 1, 2, 1, 2, 40, 40, 40, 40, 500, 1, 0, 0, \"TOP\"\r\nREAS, 0, 1, 2, 1, 1, , 903, 1\r\n";
    struct Tie {
        const char* name;
        const char* steel;
        double limit;
        std::function<double(double)> law;
        oracle::Section section;
        std::string commands;
    };
    const Tie ties[] = {
        {"inclined", "MREINF, 1, 500, 200000, 30, 3, 1, 540\r\n", 10.0, inclined, rect, rectangle},
        {"horizontal", "MREINF, 1, 500, 200000, 50, 3, 2, 540\r\n", 10.0, flat, rect, rectangle},
        {"circle", "MREINF, 1, 500, 200000, 50, 3, 2, 540\r\n", 10.0, flat, circle,
         "XSECT, 0, 1, 12, CONCR, 1, 1, 1, \"C\"\r\nDIM, 0, 1, 300, 0\r\n"
         "RE, 0, 1, 1, 0, 360, 1, 2, 50, 0, 500, 1, 0, 0, \"RING\"\r\nREAS, 0, 1, 1, 1, 1, , 910, 1\r\n"},
    };
    const oracle::ParabolaRectangle law{kFcd, 2.0, 3.5};
    const auto strip = [&](double ya, double yb, double w0, double w1, double a, double b, double yg) {
        return oracle::StripClosed(law, ya, yb, w0, w1, a, b, yg);
    };
    const double levels[3] = {0.5, 0.7, 0.9}, shares[4] = {0.98, 0.995, 0.999, 1.001};
    for (const char* box : {"", "DCCONV, 150, 0.001, 0.001, 0.001, 0, 2\r\n"})
        for (const Tie& tie : ties) {
            SCOPED_TRACE(std::string(tie.name) + (*box ? ", the smaller box" : ", the default box"));
            oracle::Section s = tie.section;
            s.steel = tie.law;
            double lowest = 1e100, area = 0.0;
            for (const oracle::Bar& b : s.bars) lowest = std::min(lowest, b.y), area += b.area;
            const double pure = area * tie.law(tie.limit), top = s.Top();
            std::string text = std::string("PROJECT, 1, 105, 202, \"ties\"\r\nCLEAR, ALL\r\n") + box +
                               "MCONCR, 1, 30, 0, 2400\r\n" + tie.steel +
                               vx::Format("DPREINF, 1, 0.75, 0.4, 0.3, 55, 0, 1.15, 1.0, 1.0, %g, %g, %g\r\n",
                                          tie.limit, tie.limit, tie.limit) +
                               "REINFTYP, 903, 1, 3, 1, 20\r\nREINFTYP, 910, 1, 10, 1, 20\r\n" + tie.commands;
            int set = 0;
            for (double level : levels) {
                const double n = level * pure;
                // The top strain of the plane through the lowest bars at their limit that carries N.
                const auto plane = [&](double eTop) {
                    return std::pair{eTop, eTop + (tie.limit - eTop) * (top - s.Bottom()) / (top - lowest)};
                };
                const double eTop = Root(
                    [&](double e) {
                        auto [e1, e2] = plane(e);
                        return oracle::At(s, e1, e2, strip).n - n;
                    },
                    -3.5, tie.limit);
                const auto [e1, e2] = plane(eTop);
                const double capacity = oracle::At(s, e1, e2, strip).mx;
                ASSERT_GT(eTop, -3.5);
                ASSERT_GT(capacity, 0.0);
                for (double share : shares)
                    text +=
                        vx::Format("SECTFORCE, %d, ULS, 1, , %.6f, %.6f, 0, 0, 0, 0\r\n", ++set, n, share * capacity);
            }
            text += DesignOf(1, set, "DCOPT, 3, CONCR, 0, 0, 0, 0, 1, 0, 0, 0, 1\r\n") +
                    "OUTPUT, CONRES, 3, 2, 1, 0, 0, 1, 1, 1, 12, 0, \"concrete.lst\"\r\n"
                    "OUTPUT, CONRES, 4, 2, 1, 0, 0, 1, 1, 1, 12, 0, \"reinforcement.lst\"\r\n";
            const vx::test::BatchResult run = RunSpeaking("ties", text);
            EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
            const std::string concrete = Read("concrete.lst"), reinforcement = Read("reinforcement.lst");
            for (int f = 1; f <= set; ++f) {
                SCOPED_TRACE(f);
                const bool over = f % 4 == 0;
                const std::string refused = vx::Format("*** Error ***\nRequired forces (N, Mx, My) beyond section "
                                                       "capacity for given strain limits!\nThe cross-section of "
                                                       "reference line 0 at station 1.000 does not carry load "
                                                       "combination %d: the strain ",
                                                       f);
                EXPECT_EQ(run.out.find(refused) != std::string::npos, over) << run.out;
                if (over) continue;
                EXPECT_EQ(run.out.find(vx::Format("load combination %d ", f)), std::string::npos) << run.out;
                // Columns: line, section, set, label, fc, E1, E2, Phi, Eps0, Kappa, hc.
                const auto row = LinesStartingWith(concrete, vx::Format("     0         1 %5d     Value", f));
                ASSERT_EQ(row.size(), 1u) << concrete;
                // A plane that did not converge shows the mark of no value in Phi.
                EXPECT_NE(Words(row[0])[7], "-") << row[0];
                EXPECT_GE(std::stod(Words(row[0])[5]), -3.5) << row[0];
                // Columns: line, section, group, set, label, type, stress, strain.
                const auto bars = LinesStartingWith(reinforcement, vx::Format("     0         1     1 %5d     ", f));
                ASSERT_EQ(bars.size(), 1u) << reinforcement;
                EXPECT_LE(std::stod(Words(bars[0])[7]), tie.limit + 0.005) << bars[0];
            }
        }
}

// A plane the iteration did not find within the cycles the user allows (DCCONV with one cycle:
// one Newton step, which carries a small compression to its plane but not the larger forces),
// where nothing showed that no plane exists: each such force is a warning of the run, which
// exits 1, and its rows carry the mark of a plane that did not converge; the force that converged
// says nothing.
TEST_F(SectionDesignBatchTest, RowsThatDoNotConvergeAreWarnings) {
    const vx::test::BatchResult run =
        RunSpeaking("cycles", std::string("PROJECT, 1, 105, 202, \"cycles\"\r\nCLEAR, ALL\r\n"
                                          "DCCONV, 1, 0.5, 0.5, 0.5, 0, 2\r\nMCONCR, 1, 30, 0, 2400\r\n"
                                          "MREINF, 1, 500, 200000, 50, 3, 2, 540\r\nREINFTYP, 903, 1, 3, 1, 20\r\n"
                                          "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R\"\r\nDIM, 0, 1, 300, 500\r\n"
                                          "RE, 0, 1, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 0, \"BOT\"\r\n"
                                          "REAS, 0, 1, 1, 1, 1, , 903, 1\r\n"
                                          "SECTFORCE, 1, ULS, 1, , -100, 0, 0, 0, 0, 0\r\n"
                                          "SECTFORCE, 2, ULS, 1, , -300, 120, 0, 0, 0, 0\r\n"
                                          "SECTFORCE, 3, ULS, 1, , 200, 60, 0, 0, 0, 0\r\n") +
                                  DesignOf(1, 3, "DCOPT, 3, CONCR, 0, 0, 0, 0, 1, 0, 0, 0, 1\r\n") +
                                  "OUTPUT, CONRES, 3, 2, 1, 0, 0, 1, 1, 1, 3, 0, \"concrete.lst\"\r\n");
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    for (int set : {2, 3}) {
        SCOPED_TRACE(set);
        EXPECT_NE(run.out.find(vx::Format("*** Warning ***\nNo convergence!\nNo strain plane was found for load "
                                          "combination %d of the cross-section of reference line 0 at station "
                                          "1.000.\n",
                                          set)),
                  std::string::npos)
            << run.out;
        // The row carries the mark of no value where the plane would be: Phi, Eps0 and Kappa.
        const auto row = LinesStartingWith(Read("concrete.lst"), vx::Format("     0         1     %d     ", set));
        ASSERT_EQ(row.size(), 1u);
        for (int column : {7, 8, 9}) EXPECT_EQ(Words(row[0])[column], "-") << row[0];
    }
    EXPECT_EQ(run.out.find("load combination 1 "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("*** Error ***"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("vexa-batch: 0 errors, 3 warnings;"), std::string::npos) << run.err;
}

// The moment a 400 x 400 column may carry under N = -0.8 (Ac fcd + As fyd), its top group (2 bars
// of 20 mm at y +0.150 m) stepping to 2 of 25 mm when a limit is exceeded, the bottom group 2 of 20
// mm at y -0.150 m. By strain compatibility with the parabola-rectangle (fcd 17 MPa, eps_c2 2,
// eps_cu2 3.5 per mille), integrated over the depth in closed form:
// - the rule of the compressed fibre alone allows the plane with e1 = -3.5 per mille, M_cu;
// - the planes through eps_c2 at 3/7 of the depth from the top allow M_c2 < M_cu.
// A moment just below M_c2 keeps the 20 mm bars; one halfway between M_c2 and M_cu steps them to
// 25 mm, which it would not if the compressed fibre alone counted.
TEST_F(SectionDesignBatchTest, ColumnUnderLargeCompressionTurnsAboutThePivot) {
    const double as20 = 2 * BarArea(20.0), h = 0.4;
    const double squash = h * h * kFcd + 2 * as20 * kFyd;
    const double n = -0.8 * squash;
    oracle::Section column;
    column.polygon = {{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}};
    column.bars = {{0.0, 0.15, as20}, {0.0, -0.15, as20}};
    column.steel = [](double e) { return std::max(-kFyd, std::min(kFyd, kEs * e / 1000.0)); };
    const oracle::ParabolaRectangle law{kFcd, 2.0, 3.5};
    // N and Mx of the plane e1 (top) to e2 (bottom).
    const auto forces = [&](double e1, double e2, double* mx) {
        const oracle::Forces f =
            oracle::At(column, e1, e2, [&](double ya, double yb, double w0, double w1, double a, double b, double yg) {
                return oracle::StripClosed(law, ya, yb, w0, w1, a, b, yg);
            });
        *mx = f.mx;
        return f.n;
    };
    double mCu = 0.0, mC2 = 0.0, m = 0.0;
    const double e2Cu = Root([&](double e2) { return forces(-3.5, e2, &m) - n; }, -3.5, 2.0);
    forces(-3.5, e2Cu, &mCu);
    const auto pivotBottom = [](double e1) { return e1 + (-2.0 - e1) * 7.0 / 3.0; };
    const double e1C2 = Root([&](double e1) { return forces(e1, pivotBottom(e1), &m) - n; }, -3.5, -2.0);
    forces(e1C2, pivotBottom(e1C2), &mC2);
    ASSERT_LT(pivotBottom(e1C2), 0.0) << "the plane compresses the whole section";
    ASSERT_GT(mCu - mC2, 0.002 * mC2) << "the two rules must be told apart";

    struct Row {
        const char* what;
        double mx;
        int topType;
    };
    const Row rows[] = {
        {"just below the pivot's moment", mC2 - 0.1 * (mCu - mC2), 920},
        {"between the pivot's moment and the compressed fibre's", 0.5 * (mC2 + mCu), 925},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Run("column", std::string(kProject) +
                          "REINFTYP, 920, 1, 2, 1, 20\r\nREINFTYP, 925, 1, 2, 1, 25\r\n"
                          "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"C400\"\r\nDIM, 0, 1, 400, 400\r\n"
                          "RE, 0, 1, 1, 1, 2, 40, 40, 40, 40, 400, 1, 0, 0, \"TOP\"\r\n"
                          "REAS, 0, 1, 1, 1, 1, , 920, 0, 920, 925\r\n"
                          "RE, 0, 1, 2, 2, 2, 40, 40, 40, 40, 400, 1, 0, 0, \"BOT\"\r\n"
                          "REAS, 0, 1, 2, 1, 1, , 920, 1\r\n" +
                          vx::Format("SECTFORCE, 1, ULS, 1, , %.4f, %.4f, 0, 0, 0, 0\r\n", n, r.mx) +
                          DesignOf(1, 1, "DCOPT, 3, CONCR, 0, 0, 0, 0, 0, 0, 1, 0, 1\r\n") +
                          "OUTPUT, CONRES, 4, 2, 1, 0, 0, 1, 1, 1, 1, 0, \"column.lst\"\r\n");
        const std::string listing = Read("column.lst");
        const auto rows4 = LinesStartingWith(listing, "     0         1     1     1     ");
        ASSERT_EQ(rows4.size(), 1u) << listing;
        EXPECT_EQ(Words(rows4[0])[5], std::to_string(r.topType)) << rows4[0];
    }
}

// One 300 x 500 mm rectangle with its corner at (100, 100) mm given three ways: by four points
// (open: the last is not the first), by five (closed) and clockwise by four; a group of 3 bars of
// 20 mm along its bottom edge (the concrete on the left of the group's first point to its second)
// and the force N -200 kN, Mx 150 kNm on each. Listing 420 gives the three the same centre, area
// and second moments (0.75 x 0.15 ... ; A = 0.15 m², Ix = 0.3 x 0.5³ / 12, Iy = 0.5 x 0.3³ / 12)
// and says where it closed an outline; the design gives the three the same plane.
TEST_F(SectionDesignBatchTest, OutlinesOpenClosedOrClockwiseAreOneSection) {
    std::string text = std::string(kProject) + "REINFTYP, 903, 1, 3, 1, 20\r\n";
    struct Outline {
        int section;
        std::vector<std::pair<int, int>> points;  // mm
        int first, second;                        // the bottom edge, left to right
    };
    const Outline outlines[] = {
        {1, {{100, 100}, {400, 100}, {400, 600}, {100, 600}}, 1, 2},
        {2, {{100, 100}, {400, 100}, {400, 600}, {100, 600}, {100, 100}}, 1, 2},
        {3, {{100, 100}, {100, 600}, {400, 600}, {400, 100}}, 1, 4},
    };
    for (const Outline& o : outlines) {
        text += vx::Format("XSECT, 0, %d, 13, CONCR, 1, 1, 1, \"G%d\"\r\n", o.section, o.section);
        for (size_t i = 0; i < o.points.size(); ++i)
            text += vx::Format("PT, 0, %d, %d, 0, %d, %d\r\n", o.section, int(i + 1), o.points[i].first,
                               o.points[i].second);
        text += vx::Format("RE, 0, %d, 1, %d, %d, 40, 40, 40, 40, 500, 1, 0, 0, \"BOT\"\r\n"
                           "REAS, 0, %d, 1, 1, 1, , 903, 1\r\n",
                           o.section, o.first, o.second, o.section);
        text += vx::Format("SECTFORCE, 1, ULS, %d, , -200, 150, 0, 0, 0, 0\r\n", o.section);
    }
    text += "NODE, 1, 2, 1, 0, 0, 0, 1\r\nELEM, 1, 1, 1, 1, 2, 1\r\nELSPINS, 1, 1, 1, 1, 0\r\n"
            "DCSETUP, 3, BYRFL, 1, , , \"design\"\r\nDCSECT, 3, 0, , 1, 3\r\nDCCOMB, 3, ULS, 1, 1\r\n"
            "DCOPT, 3, CONCR, 0, 0, 0, 0, 1, 0, 0, 0, 1\r\nDCSOLVE, 3\r\n"
            "OUTPUT, MODEL, 420, , , , , , , , , , \"sections.lst\"\r\n"
            "OUTPUT, CONRES, 3, 2, 1, 0, 0, 1, 3, 1, 1, 0, \"concrete.lst\"\r\n";
    Run("outlines", text);

    const std::string sections = Read("sections.lst");
    const auto rows = LinesStartingWith(sections, "     0");
    ASSERT_EQ(rows.size(), 3u) << sections;
    const auto w = Words(rows[0]);
    // Columns: line, station, sets, CoGx, CoGy, A, Ix, Iy, It.
    ASSERT_EQ(w.size(), 11u) << rows[0];
    EXPECT_EQ(w[5], "0.250") << "CoGx";
    EXPECT_EQ(w[6], "0.350") << "CoGy";
    EXPECT_EQ(w[7], "0.150") << "A";
    EXPECT_NEAR(std::stod(w[8]), 0.3 * 0.125 / 12.0, 1e-6) << "Ix";
    EXPECT_NEAR(std::stod(w[9]), 0.5 * 0.027 / 12.0, 1e-6) << "Iy";
    // The same figures after the station: the section number differs, nothing else.
    for (int i : {1, 2}) {
        const auto v = Words(rows[i]);
        EXPECT_EQ(std::vector<std::string>(v.begin() + 2, v.end()), std::vector<std::string>(w.begin() + 2, w.end()))
            << rows[i];
    }
    const std::string note = "Note: the outline does not end on its first point; it is closed from its last point "
                             "back to its first.";
    const auto notes = LinesStartingWith(sections, std::string(14, ' ') + note);
    EXPECT_EQ(notes.size(), 2u) << sections;
    // Under the rows of the open outlines (1 and 3), not under the closed one.
    EXPECT_NE(sections.find(rows[0] + "\n" + std::string(14, ' ') + note), std::string::npos) << sections;
    EXPECT_NE(sections.find(rows[2] + "\n" + std::string(14, ' ') + note), std::string::npos) << sections;

    const std::string concrete = Read("concrete.lst");
    std::vector<std::string> planes;
    for (int section = 1; section <= 3; ++section) {
        const auto r = LinesStartingWith(concrete, vx::Format("     0         %d     1     ", section));
        ASSERT_EQ(r.size(), 1u) << concrete;
        planes.push_back(r[0].substr(16));
    }
    EXPECT_EQ(Words(planes[0])[5], "0.0") << "converged: " << planes[0];
    EXPECT_EQ(planes[1], planes[0]);
    EXPECT_EQ(planes[2], planes[0]);
}

// The tie of the first case under two forces it carries, alone and with a third beyond its
// capacity: the run with the force that does not converge lists that force in its own row and
// keeps the extremes of the concrete results, in values and in ratios, of the run without it.
TEST_F(SectionDesignBatchTest, ForceThatDoesNotConvergeStaysOutOfTheExtremes) {
    const auto job = [&](const std::string& name, bool beyond) {
        const vx::test::BatchResult r = RunSpeaking(
            name, std::string(kProject) +
                      "REINFTYP, 903, 1, 3, 1, 20\r\nREINFTYP, 902, 1, 2, 1, 12\r\n"
                      "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R300x500\"\r\nDIM, 0, 1, 300, 500\r\n"
                      "RE, 0, 1, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 0, \"BOT\"\r\nREAS, 0, 1, 1, 1, 1, , 903, 1\r\n"
                      "RE, 0, 1, 2, 1, 2, 40, 40, 40, 40, 500, 1, 0, 0, \"TOP\"\r\nREAS, 0, 1, 2, 1, 1, , 902, 1\r\n"
                      "SECTFORCE, 1, ULS, 1, , -300, 120, 0, 0, 0, 0\r\n"
                      "SECTFORCE, 2, ULS, 1, , 200, 40, 0, 0, 0, 0\r\n" +
                      std::string(beyond ? "SECTFORCE, 3, ULS, 1, , 900, 0, 0, 0, 0, 0\r\n" : "") +
                      DesignOf(1, 3, "DCOPT, 3, CONCR, 0, 0, 0, 0, 1, 0, 0, 0, 1\r\n") +
                      "OUTPUT, CONRES, 3, 2, 1, 0, 0, 1, 1, 1, 3, 0, \"values.lst\"\r\n"
                      "OUTPUT, CONRES, 3, 2, 1, 3, 0, 1, 1, 1, 3, 0, \"summary.lst\"\r\n"
                      "OUTPUT, CONRES, 3, 2, 0, 0, 0, 1, 1, 1, 3, 0, \"ratios.lst\"\r\n");
        // The force beyond the bars is an error of the run; the forces carried say nothing.
        EXPECT_EQ(r.exitCode, beyond ? 2 : 0) << r.out << r.err;
        EXPECT_EQ(r.out.find("*** Error ***\nRequired axial force (N) larger") != std::string::npos, beyond) << r.out;
    };
    job("with", true);
    const std::string with[3] = {Read("values.lst"), Read("summary.lst"), Read("ratios.lst")};
    job("without", false);
    const std::string without[3] = {Read("values.lst"), Read("summary.lst"), Read("ratios.lst")};
    const auto beyondRow = LinesStartingWith(with[0], "     0         1     3     Value");
    ASSERT_EQ(beyondRow.size(), 1u) << with[0];
    EXPECT_EQ(Words(beyondRow[0])[7], "-") << beyondRow[0];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (const char* head : {"Extreme values", "Maximum utilization ratios", "   SEL"}) {
            const auto a = LinesStartingWith(with[i], head), b = LinesStartingWith(without[i], head);
            EXPECT_EQ(a, b) << with[i] << without[i];
        }
    }
}

}  // namespace
