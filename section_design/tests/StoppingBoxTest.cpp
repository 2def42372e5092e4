// The verdict of the strain limits does not depend on where in its stopping box the iteration
// stopped. With no DCCONV line the box is wide (the convergence factors 0.5: 2.5 kN per m² of
// concrete, and the section moduli at 2.5 kN/m²), and near a section's capacity planes of forces
// within one box lie on both sides of a limit. So a force 0.3 % under the capacity (by the oracle:
// the plane at the limits that carries its N, concrete in closed form) is designed as carried and
// one 0.3 % over it never is: first the T girder of a deck under hogging at N = 0 as a user designs
// it (vexa-batch, the types locked), then a table of ten sections and axial forces on the engine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "model/Force.h"
#include "platform/Format.h"
#include "section_design/WorkSection.h"
#include "section_design/tests/SectionOracle.h"
#include "tests/support/BatchRun.h"
#include "tests/support/CommandFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kFcd = 0.85 * 30000.0 / 1.5;  // kN/m²
constexpr double kFyd = 500000.0 / 1.15, kFtd = 540000.0 / 1.15, kEs = 2e8;
constexpr double kEyd = 1000.0 * kFyd / kEs;  // per mille

double BarArea(double d) { return 1e-6 * kPi * d * d / 4.0; }

// B500 on its inclined branch up to ft / gamma at eps su = 30 per mille, held beyond.
double Inclined(double e) {
    const double a = std::fabs(e);
    const double s =
        a <= kEyd ? kEs * a / 1000.0 : (a <= 30.0 ? kFyd + (a - kEyd) * (kFtd - kFyd) / (30.0 - kEyd) : kFtd);
    return e < 0.0 ? -s : s;
}
double Horizontal(double e) { return std::max(-kFyd, std::min(kFyd, kEs * e / 1000.0)); }

const char* const kInclined = "MREINF, 1, 500, 200000, 30, 3, 1, 540\r\n";
const char* const kHorizontal = "MREINF, 1, 500, 200000, 50, 3, 2, 540\r\n";

// The T girder: a web 465 mm wide, a flange 807 mm wide and 337 mm deep, 2358 mm high in all, C30;
// two layers of 8 bars of 32 mm in the flange, 50 and 120 mm below its top (to the bars' edges).
const char* const kGirder =
    "XSECT, 0, 1, 13, CONCR, 1, 1, 1, \"T\"\r\n"
    "PT, 0, 1, 1, 0, -232.5, 0\r\nPT, 0, 1, 2, 0, 232.5, 0\r\nPT, 0, 1, 3, 0, 232.5, 2021\r\n"
    "PT, 0, 1, 4, 0, 403.5, 2021\r\nPT, 0, 1, 5, 0, 403.5, 2358\r\nPT, 0, 1, 6, 0, -403.5, 2358\r\n"
    "PT, 0, 1, 7, 0, -403.5, 2021\r\nPT, 0, 1, 8, 0, -232.5, 2021\r\n"
    "RE, 0, 1, 1, 5, 6, 50, 50, 50, 50, 300, 1, 0, 0, \"TOP1\"\r\nREAS, 0, 1, 1, 1, 1, , 932, 1\r\n"
    "RE, 0, 1, 2, 5, 6, 120, 120, 50, 50, 300, 1, 0, 0, \"TOP2\"\r\nREAS, 0, 1, 2, 1, 1, , 932, 1\r\n";

oracle::Section Girder() {
    oracle::Section s;
    s.polygon = {{-0.2325, 0.0},  {0.2325, 0.0},    {0.2325, 2.021},  {0.4035, 2.021},
                 {0.4035, 2.358}, {-0.4035, 2.358}, {-0.4035, 2.021}, {-0.2325, 2.021}};
    for (double y : {2.358 - 0.050 - 0.016, 2.358 - 0.120 - 0.016})
        for (int i = 0; i < 8; ++i) s.bars.push_back({0.0, y, BarArea(32.0)});
    return s;
}

oracle::Section Rectangle(double b, double h, double cover, int n, double d) {
    oracle::Section s;
    s.polygon = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
    for (double y : {-h / 2 + cover + d / 2000.0, h / 2 - cover - d / 2000.0})
        for (int i = 0; i < n; ++i) s.bars.push_back({0.0, y, BarArea(d)});
    return s;
}

oracle::Section Circle() {
    oracle::Section s;
    for (int k = 0; k < 36; ++k) s.polygon.push_back({0.3 * std::cos(k * kPi / 18.0), 0.3 * std::sin(k * kPi / 18.0)});
    for (int k = 0; k < 10; ++k)
        s.bars.push_back({0.24 * std::cos(k * kPi / 5.0), 0.24 * std::sin(k * kPi / 5.0), BarArea(20.0)});
    return s;
}

const oracle::ParabolaRectangle kLaw{kFcd, 2.0, 3.5};

// The oracle's capacity Mx at n (hogging: the bottom compressed), with the reinforcement limit.
double CapacityOf(oracle::Section s, double (*steel)(double), double limit, double n, bool hogging) {
    s.steel = steel;
    double e1, e2;
    return oracle::Capacity(
               s, n, oracle::Limits{3.5, limit, 2.0}, !hogging,
               [](double ya, double yb, double w0, double w1, double a, double b, double yg) {
                   return oracle::StripClosed(kLaw, ya, yb, w0, w1, a, b, yg);
               },
               &e1, &e2)
        .mx;
}

// The girder at 0.997 and 1.003 of its hogging capacity, designed with the types locked and no
// DCCONV line: the force over the capacity is refused (an error of the run that names it), the
// force under it is carried and nothing is said of it.
TEST(StoppingBox, GirderUnderHoggingAsAUserDesignsIt) {
    const double capacity = CapacityOf(Girder(), Inclined, 5.0, 0.0, true);
    ASSERT_LT(capacity, 0.0);
    const fs::path dir = fs::temp_directory_path() / ("stopping-box-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "girder.inp", std::ios::binary)
        << std::string("PROJECT, 1, 105, 202, \"girder\"\r\nCLEAR, ALL\r\nMCONCR, 1, 30, 0, 2400\r\n") + kInclined +
               "REINFTYP, 932, 1, 8, 1, 32\r\n" + kGirder +
               vx::Format("SECTFORCE, 1, ULS, 1, , 0, %.6f, 0, 0, 0, 0\r\n", 0.997 * capacity) +
               vx::Format("SECTFORCE, 2, ULS, 1, , 0, %.6f, 0, 0, 0, 0\r\n", 1.003 * capacity) +
               "NODE, 1, 2, 1, 0, 0, 0, 1\r\nELEM, 1, 1, 1, 1, 2, 1\r\nELSPINS, 1, 1, 1, 1, 0\r\n"
               "DCSETUP, 3, BYRFL, 1, , , \"girder\"\r\nDCSECT, 3, 0, , 1, 1\r\nDCCOMB, 3, ULS, 1, 2\r\n"
               "DCOPT, 3, CONCR, 0, 0, 0, 0, 1, 0, 0, 0, 1\r\nDCSOLVE, 3\r\n";
    const vx::test::BatchResult r = vx::test::RunBatch(
        {"--time", "2026-12-14T09:05:03", "--codes", "105,202", "--doc", "girder.vmd", "girder.inp"}, dir);
    fs::remove_all(dir);
    EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
    EXPECT_NE(r.out.find("*** Error ***\nRequired forces (N, Mx, My) beyond section capacity for given strain "
                         "limits!\nThe cross-section of reference line 0 at station 1.000 does not carry load "
                         "combination 2: the concrete's compressive strain 3.55 per mille passes its limit 3.50 "
                         "per mille.\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("load combination 1 "), std::string::npos) << r.out;
}

class StoppingBoxTest : public CommandFixture {
protected:
    // A new NS-EN 1992-1-1 project with the default convergence options and key section 1 of
    // reference line 0 made by `commands`.
    void Make(const std::string& commands) {
        UseNsEnProject();
        ASSERT_EQ(Run(std::string("CLEAR, ALL\r\nMCONCR, 1, 30, 0, 2400\r\nREINFTYP, 932, 1, 8, 1, 32\r\n"
                                  "REINFTYP, 903, 1, 3, 1, 20\r\nREINFTYP, 910, 1, 10, 1, 20\r\n"
                                  "REINFTYP, 904, 1, 4, 1, 25\r\n") +
                      commands),
                  0)
            << m_messages;
    }
    // 1 when the design takes the force (N, Mx) as carried: its plane converged within the limits.
    int Carried(double n, double mx) {
        CWorkSection w(m_model.get(), *m_model->GetKeySectionPtr(0, 1.0), nullptr);
        w.Update(0);
        w.ClearTempLists();
        w.MakeTempLists();
        CForce f(1, 4, 17, 0.5);
        f.SetForce(1, n);
        f.SetForce(3, mx);
        w.SetForce(&f, nullptr);
        double q[3];
        if (w.CalcStrainVector(q, 0) != 3) return 0;
        w.CalcStrain(q);
        return w.CheckStrainAndCrackLimits(0) == 3 ? 1 : 0;
    }
};

TEST_F(StoppingBoxTest, AForceOverTheCapacityIsNeverCarried) {
    const std::string rect =
        "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R\"\r\nDIM, 0, 1, 300, 500\r\n"
        "RE, 0, 1, 1, 2, 2, 40, 40, 40, 40, 500, 1, 0, 0, \"BOT\"\r\nREAS, 0, 1, 1, 1, 1, , 903, 1\r\n"
        "RE, 0, 1, 2, 1, 2, 40, 40, 40, 40, 500, 1, 0, 0, \"TOP\"\r\nREAS, 0, 1, 2, 1, 1, , 903, 1\r\n";
    const std::string wide =
        "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"W\"\r\nDIM, 0, 1, 400, 800\r\n"
        "RE, 0, 1, 1, 2, 2, 50, 50, 50, 50, 500, 1, 0, 0, \"BOT\"\r\nREAS, 0, 1, 1, 1, 1, , 904, 1\r\n"
        "RE, 0, 1, 2, 1, 2, 50, 50, 50, 50, 500, 1, 0, 0, \"TOP\"\r\nREAS, 0, 1, 2, 1, 1, , 904, 1\r\n";
    const std::string circle = "XSECT, 0, 1, 12, CONCR, 1, 1, 1, \"C\"\r\nDIM, 0, 1, 300, 0\r\n"
                               "RE, 0, 1, 1, 0, 360, 1, 2, 50, 0, 500, 1, 0, 0, \"RING\"\r\n"
                               "REAS, 0, 1, 1, 1, 1, , 910, 1\r\n";
    struct Row {
        const char* what;
        std::string commands;
        oracle::Section section;
        const char* steel;
        double (*law)(double);
        double n;  // kN, or a share of the squash load (below 0) or of the pure tension (above 0)
        bool share, hogging;
    };
    const Row rows[] = {
        {"girder, hogging, N = 0", kGirder, Girder(), kInclined, Inclined, 0.0, false, true},
        {"girder, hogging, 0.2 of the squash", kGirder, Girder(), kInclined, Inclined, -0.2, true, true},
        {"girder, hogging, 0.3 of the pure tension", kGirder, Girder(), kInclined, Inclined, 0.3, true, true},
        {"rectangle, N = 0", rect, Rectangle(0.3, 0.5, 0.04, 3, 20), kInclined, Inclined, 0.0, false, false},
        {"rectangle, 0.4 of the squash", rect, Rectangle(0.3, 0.5, 0.04, 3, 20), kInclined, Inclined, -0.4, true,
         false},
        {"rectangle, horizontal steel, 0.6 of the pure tension", rect, Rectangle(0.3, 0.5, 0.04, 3, 20), kHorizontal,
         Horizontal, 0.6, true, false},
        {"rectangle, horizontal steel, 0.85 of the pure tension", rect, Rectangle(0.3, 0.5, 0.04, 3, 20), kHorizontal,
         Horizontal, 0.85, true, false},
        {"wide rectangle, 0.7 of the squash", wide, Rectangle(0.4, 0.8, 0.05, 4, 25), kInclined, Inclined, -0.7, true,
         false},
        {"circle, N = 0", circle, Circle(), kInclined, Inclined, 0.0, false, false},
        {"circle, 0.5 of the pure tension", circle, Circle(), kInclined, Inclined, 0.5, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Make(std::string(r.steel) + r.commands);
        // The oracle's section is the project's: its centre and the heights of its bars.
        {
            CWorkSection w(m_model.get(), *m_model->GetKeySectionPtr(0, 1.0), nullptr);
            ASSERT_TRUE(w.Update(0));
            EXPECT_NEAR(w.GetCoG(2), r.section.CentreY(), 1e-9);
            std::vector<double> ys, mine;
            for (const auto& g : *w.GetReinfGroupList())
                for (const auto& b : *g->GetReinfList()) ys.push_back(b->GetY());
            for (const oracle::Bar& b : r.section.bars) mine.push_back(b.y);
            std::sort(ys.begin(), ys.end());
            std::sort(mine.begin(), mine.end());
            ASSERT_EQ(ys.size(), mine.size());
            for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], mine[i], 1e-6);
        }
        double area = 0.0;
        for (const oracle::Bar& b : r.section.bars) area += b.area;
        const double squash = r.section.Area() * kFcd + area * kFyd, pure = area * r.law(5.0);
        const double n = !r.share ? r.n : (r.n < 0.0 ? r.n * squash : r.n * pure);
        const double capacity = CapacityOf(r.section, r.law, 5.0, n, r.hogging);
        EXPECT_EQ(Carried(n, 0.997 * capacity), 1) << "capacity " << capacity;
        EXPECT_EQ(Carried(n, 1.003 * capacity), 0) << "capacity " << capacity;
    }
}

}  // namespace
