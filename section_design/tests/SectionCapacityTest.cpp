// Capacities integrated exactly. A moment-curvature chart of one line at N ends at the plane of
// largest curvature, the section's capacity at that N; a user gets it from a command file (CHART,
// CHARTLN) read into a new project of the code. For a rectangle, a T and a circle under NS-EN
// 1992-1-1 (code 105) and NS 3473, 4th edition (code 102), at N = 0, 0.5 and 0.95 of the squash
// load, the chart's N and M are checked against the oracle's integral of the same plane: the
// closed form of the parabola-rectangle block (105) and composite Gauss of the NS 3473 law (102),
// the laws written out below from their definitions. The sums are exact up to rounding, so the
// tolerance is a millionth; the bound asked of them is 0.05 %.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/Chart.h"
#include "design/ReinfGroup.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "platform/Format.h"
#include "section_design/WorkSection.h"
#include "section_design/tests/SectionOracle.h"
#include "tests/support/CommandFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kEs = 2e8, kFsk = 500000.0, kGammaS = 1.15;  // kN/m²
const double kBar20 = 1e-6 * kPi * 20.0 * 20.0 / 4.0;         // m²

// The three sections as the commands make them (key sections 1, 2, 3 of reference line 0) and as
// the oracle sees them: outline and bars.
struct Shape {
    const char* name;
    const char* commands;
    oracle::Section section;
};

std::vector<Shape> Shapes(const std::function<double(double)>& steel) {
    std::vector<Shape> shapes;
    // 400 x 600 mm, 3 bars of 20 mm on each face (covers 50 mm: y = +-0.24 m, x = 0, +-0.14 m).
    oracle::Section r;
    r.polygon = {{-0.2, -0.3}, {0.2, -0.3}, {0.2, 0.3}, {-0.2, 0.3}};
    for (double x : {-0.14, 0.0, 0.14})
        for (double y : {-0.24, 0.24}) r.bars.push_back({x, y, kBar20});
    shapes.push_back({"rectangle",
                      "XSECT, 0, 1, 11, CONCR, 1, 1, 1, \"R\"\r\nDIM, 0, 1, 400, 600\r\n"
                      "RE, 0, 1, 1, 2, 2, 50, 50, 50, 50, 500, 1, 0, 0, \"BOT\"\r\nREAS, 0, 1, 1, 1, 1, , 903, 1\r\n"
                      "RE, 0, 1, 2, 1, 2, 50, 50, 50, 50, 500, 1, 0, 0, \"TOP\"\r\nREAS, 0, 1, 2, 1, 1, , 903, 1\r\n",
                      r});
    // A flange 1200 x 200 mm on a web 300 mm wide, 1000 mm high in all; 3 bars of 20 mm at the
    // foot of the web and 10 in the flange (covers 40 mm: y = -0.45 and +0.45 m).
    oracle::Section t;
    t.polygon = {{-0.15, -0.5}, {0.15, -0.5}, {0.15, 0.3}, {0.6, 0.3},
                 {0.6, 0.5},    {-0.6, 0.5},  {-0.6, 0.3}, {-0.15, 0.3}};
    for (int i = 0; i < 3; ++i) t.bars.push_back({-0.1 + 0.1 * i, -0.45, kBar20});
    for (int i = 0; i < 10; ++i) t.bars.push_back({-0.55 + 1.1 * i / 9.0, 0.45, kBar20});
    shapes.push_back({"T",
                      "XSECT, 0, 2, 13, CONCR, 1, 1, 1, \"T\"\r\n"
                      "PT, 0, 2, 1, 0, -150, -500\r\nPT, 0, 2, 2, 0, 150, -500\r\nPT, 0, 2, 3, 0, 150, 300\r\n"
                      "PT, 0, 2, 4, 0, 600, 300\r\nPT, 0, 2, 5, 0, 600, 500\r\nPT, 0, 2, 6, 0, -600, 500\r\n"
                      "PT, 0, 2, 7, 0, -600, 300\r\nPT, 0, 2, 8, 0, -150, 300\r\n"
                      "RE, 0, 2, 1, 1, 2, 40, 40, 40, 40, 300, 1, 0, 0, \"BOT\"\r\nREAS, 0, 2, 1, 1, 1, , 903, 1\r\n"
                      "RE, 0, 2, 2, 5, 6, 40, 40, 40, 40, 200, 1, 0, 0, \"TOP\"\r\nREAS, 0, 2, 2, 1, 1, , 910, 1\r\n",
                      t});
    // A circle of radius 300 mm, its bows cut into chords of 10 degrees (a 36-gon with a corner at
    // every multiple of 10 degrees); 10 bars of 20 mm on a circle of 240 mm, one every 36 degrees.
    oracle::Section c;
    for (int k = 0; k < 36; ++k) c.polygon.push_back({0.3 * std::cos(k * kPi / 18.0), 0.3 * std::sin(k * kPi / 18.0)});
    for (int k = 0; k < 10; ++k)
        c.bars.push_back({0.24 * std::cos(k * kPi / 5.0), 0.24 * std::sin(k * kPi / 5.0), kBar20});
    shapes.push_back({"circle",
                      "XSECT, 0, 3, 12, CONCR, 1, 1, 1, \"C\"\r\nDIM, 0, 3, 300, 0\r\n"
                      "RE, 0, 3, 1, 0, 360, 1, 2, 50, 0, 500, 1, 0, 0, \"RING\"\r\nREAS, 0, 3, 1, 1, 1, , 910, 1\r\n",
                      c});
    for (Shape& s : shapes) s.section.steel = steel;
    return shapes;
}

class SectionCapacityTest : public CommandFixture {
protected:
    void TearDown() override {
        if (!m_dir.empty()) fs::remove_all(m_dir);
        CommandFixture::TearDown();
    }
    // A new project of `code` with the commands read as a command file (the charts are computed
    // after it).
    void Project(int code, const std::string& text) {
        m_model->SetConcrCode(code);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        m_dir = fs::temp_directory_path() / ("capacity-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        std::ofstream(m_dir / "capacity.inp", std::ios::binary) << text;
        ASSERT_EQ(m_model->ReadCommandFile((m_dir / "capacity.inp").string(), &m_messages, 0), 0) << m_messages;
        ASSERT_TRUE(m_boxes.empty()) << m_boxes.front();
    }
    fs::path m_dir;
};

// NS 3473, 4th edition, for a cube strength of 45 MPa at 2400 kg/m³ (so eta = 1), by the
// derivation of the concrete set: fcn = 0.56 fck + 2.8, Ecn = 10000 fcn^0.3, eps co = (1.9 +
// 0.004 fcn) / 1000, m = eps co Ecn / fcn, eps cu = (2.5 m - 1.5) fcn / Ecn cut to 1e-6; and its
// law with gamma 1.4 in the ultimate limit state.
struct Ns3473 {
    double fcn = 28000.0, ecn = 1e7 * std::pow(28.0, 0.3), eco = (1.9 + 0.004 * 28.0) / 1000.0;
    double m = eco * ecn / fcn, ecu = std::trunc((2.5 * m - 1.5) * fcn / ecn / 1e-6) * 1e-6, gamma = 1.4;
    double e06 = -0.6 * fcn / ecn;
    double operator()(double perMille) const {
        const double eps = perMille / 1000.0;
        if (eps >= 0.0) return 0.0;
        if (eps <= -ecu) return (-eps / ecu) * (-fcn / gamma);
        if (eps <= -eco) return -fcn / gamma;
        if (eps <= e06) {
            const double s = ecn * eps / fcn, x = (0.6 + s) / (0.6 - m), p = (m - 0.6) / (m - 1.0);
            return fcn * ((m - 1.0) * std::pow(x, p) + s) / gamma;
        }
        return ecn * eps / gamma;
    }
};

TEST_F(SectionCapacityTest, CapacitiesAgainstTheClosedForm) {
    const oracle::ParabolaRectangle parabola{0.85 * 30000.0 / 1.5, 2.0, 3.5};
    const Ns3473 ns;
    EXPECT_NEAR(ns.ecu, 0.003484, 1e-12);
    const oracle::PointLaw nsLaw{ns, {-1000.0 * ns.ecu, -1000.0 * ns.eco, 1000.0 * ns.e06}};
    struct Row {
        int code;
        const char* project;
        double fcd;
        std::function<double(double)> steel;
    };
    const Row codes[] = {
        {105,
         "MCONCR, 1, 30, 0, 2400\r\nMREINF, 1, 500, 200000, 25, 2, 2, 500\r\n"
         "DPCONCR, 1, 1.5, 1.2, 1.0, 3.5, 3.5, 3.5\r\nDPREINF, 1, 0.75, 0.4, 0.3, 55, 0, 1.15, 1.0, 1.0, 10, 10, "
         "10\r\n",
         parabola.fcd, [](double e) { return std::clamp(kEs * e / 1000.0, -kFsk / kGammaS, kFsk / kGammaS); }},
        // NS 3473 divides the steel's modulus by its factor as well.
        {102,
         "MCONCR, 1, 45, 0, 2400\r\nMREINF, 1, 500, 200000, 25, 2, 2, 500\r\n"
         "DPCONCR, 1, 1.4, 1.2, 1.0, 3.5, 3.5, 3.5\r\nDPREINF, 1, 0.75, 1.5, 0.3, 55, 0, 1.15, 1.0, 1.0, 10, 10, "
         "10\r\n",
         ns.fcn / ns.gamma,
         [](double e) { return std::clamp(kEs / kGammaS * e / 1000.0, -kFsk / kGammaS, kFsk / kGammaS); }},
    };
    for (const Row& code : codes) {
        SCOPED_TRACE(code.code);
        const std::vector<Shape> shapes = Shapes(code.steel);
        std::string text = std::string(code.project) + "REINFTYP, 903, 1, 3, 1, 20\r\nREINFTYP, 910, 1, 10, 1, 20\r\n";
        const double levels[3] = {0.0, 0.5, 0.95};
        for (size_t s = 0; s < shapes.size(); ++s) {
            text += shapes[s].commands;
            const oracle::Section& sec = shapes[s].section;
            const double squash = sec.Area() * code.fcd + sec.bars.size() * kBar20 * kFsk / kGammaS;
            text += vx::Format("CHART, %d, 2, 0, %d, 1, 0, -3.5, 10, 10, \"MK\"\r\n", int(s + 1), int(s + 1));
            for (double level : levels)
                text += vx::Format("CHARTLN, %d, 0, 360, %.6f, 1\r\n", int(s + 1), -level * squash);
        }
        Project(code.code, text);
        for (size_t s = 0; s < shapes.size(); ++s) {
            SCOPED_TRACE(shapes[s].name);
            const oracle::Section& sec = shapes[s].section;
            const double squash = sec.Area() * code.fcd + sec.bars.size() * kBar20 * kFsk / kGammaS;
            const double depth = sec.Top() - sec.Bottom();
            const CChart& chart = *m_model->GetChartPtr(int(s + 1));
            for (size_t line = 0; line < 3; ++line) {
                SCOPED_TRACE(levels[line]);
                const CChartPoint& p = chart.GetChartLineList()->at(line)->GetChartPointList()->back();
                const double e1 = p.GetValue(6), e2 = p.GetValue(7);
                const oracle::Forces f =
                    code.code == 105
                        ? oracle::At(sec, e1, e2,
                                     [&](double ya, double yb, double w0, double w1, double a, double b, double yg) {
                                         return oracle::StripClosed(parabola, ya, yb, w0, w1, a, b, yg);
                                     })
                        : oracle::At(sec, e1, e2,
                                     [&](double ya, double yb, double w0, double w1, double a, double b, double yg) {
                                         return oracle::StripGauss(nsLaw, ya, yb, w0, w1, a, b, yg);
                                     });
                // The capacity plane carries the line's normal force.
                EXPECT_NEAR(p.GetValue(1), -levels[line] * squash, 1e-4 * squash);
                EXPECT_NEAR(p.GetValue(1), f.n, 1e-6 * squash);
                EXPECT_NEAR(p.GetValue(2), f.mx, 1e-6 * squash * depth);
                EXPECT_NEAR(p.GetValue(2), f.mx, 5e-4 * std::fabs(f.mx));
            }
        }
    }
}

// The oracle's sections are those the commands make: the converted outline and the bars.
TEST_F(SectionCapacityTest, TheOraclesSectionsAreTheProjects) {
    const std::vector<Shape> shapes = Shapes([](double) { return 0.0; });
    std::string text = "MCONCR, 1, 30, 0, 2400\r\nREINFTYP, 903, 1, 3, 1, 20\r\nREINFTYP, 910, 1, 10, 1, 20\r\n";
    for (const Shape& s : shapes) text += s.commands;
    Project(105, text);
    for (size_t s = 0; s < shapes.size(); ++s) {
        SCOPED_TRACE(shapes[s].name);
        CWorkSection w(m_model.get(), *m_model->GetKeySectionPtr(0, double(s + 1)), nullptr);
        ASSERT_TRUE(w.Update(0));
        const oracle::Section& sec = shapes[s].section;
        // The circle's properties are those of the circle, its sums those of its chords.
        if (s < 2) {
            EXPECT_NEAR(w.GetAc(), sec.Area(), 1e-12);
        }
        EXPECT_NEAR(w.GetCoG(2), sec.CentreY(), 1e-12);
        // Every corner of the oracle's polygon is a point of the converted outline, and back.
        const auto& outline = *w.GetConvSectPointList();
        for (const auto& p : outline) {
            double nearest = 1e100;
            for (const auto& q : sec.polygon)
                nearest = std::min(nearest, std::hypot(p->GetX() - q.first, p->GetY() - q.second));
            EXPECT_LT(nearest, 1e-9) << p->GetX() << ", " << p->GetY();
        }
        std::vector<oracle::Bar> bars;
        for (const auto& g : *w.GetReinfGroupList())
            for (const auto& b : *g->GetReinfList()) bars.push_back({b->GetX(), b->GetY(), 1e-6 * b->GetAs()});
        ASSERT_EQ(bars.size(), sec.bars.size());
        for (const oracle::Bar& b : bars) {
            double nearest = 1e100;
            for (const oracle::Bar& o : sec.bars) nearest = std::min(nearest, std::hypot(b.x - o.x, b.y - o.y));
            EXPECT_LT(nearest, 1e-6) << b.x << ", " << b.y;
            EXPECT_NEAR(b.area, kBar20, 1e-12);
        }
    }
}

}  // namespace
