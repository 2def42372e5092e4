// The St. Venant torsion constant of general sections (type 13) given by their points, against
// oracles that share no code with the library: the series of the solid rectangle, the closed forms
// of the circle and the ring, Bredt's formula for a thin-walled box, the sum of b t^3 / 3 with the
// ends and junctions of an open double T (Roark's I-section), and bilinear elements on a square
// grid (geometry/tests/TorsionGridOracle.h) for outlines along a grid.
//
// Tolerances: 1 % against the formulas (the polygon of a circle of 120 points lies 0.1 % inside
// it; Bredt's and Roark's formulas are within 0.5 % for the walls taken here); 0.5 % against the
// grid oracle (its own error is about 0.1 %); outlines of the same material given in another way
// agree within 0.05 % (their meshes differ).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "geometry/tests/TorsionGridOracle.h"

namespace {

constexpr double kPi = 3.14159265359;
using Ring = std::vector<std::array<double, 2>>;

// A general section of rings: the first one, then every other one reached from the first ring's
// start and left back to it (a joint), all in polyline 1; or (ownLines) each ring in a polyline of
// its own. Each ring is closed on its first point.
std::unique_ptr<CKeySection> Section(const std::vector<Ring>& rings, bool ownLines = false) {
    auto ks = std::make_unique<CKeySection>(0.0, 13, "general");
    double no = 1;
    auto add = [&](int line, double x, double y) {
        ks->AddSectPoint(std::make_unique<CSectPoint>(0, line, no++, x, y), 1);
    };
    for (size_t r = 0; r < rings.size(); ++r) {
        const int line = ownLines ? static_cast<int>(r) + 1 : 1;
        for (const auto& p : rings[r]) add(line, p[0], p[1]);
        add(line, rings[r][0][0], rings[r][0][1]);
        if (!ownLines && r > 0) add(line, rings[0][0][0], rings[0][0][1]);
    }
    return ks;
}

Ring Rectangle(double x0, double y0, double w, double h, bool clockwise = false) {
    Ring r{{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
    if (clockwise) std::swap(r[1], r[3]);
    return r;
}

Ring Circle(double radius, int n, bool clockwise = false) {
    Ring r;
    for (int i = 0; i < n; ++i) {
        const double a = (clockwise ? -2 : 2) * kPi * i / n;
        r.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return r;
}

// A double T: flanges bf x tf, total height h, web tw, on the origin's vertical.
Ring DoubleT(double bf, double tf, double h, double tw) {
    const double a = bf / 2, b = tw / 2;
    return {{-a, 0}, {a, 0},  {a, tf},      {b, tf},      {b, h - tf}, {a, h - tf},
            {a, h},  {-a, h}, {-a, h - tf}, {-b, h - tf}, {-b, tf},    {-a, tf}};
}

// The solid rectangle's series (Timoshenko): a the longer side, b the shorter.
double RectangleSeries(double a, double b) {
    if (a < b) std::swap(a, b);
    double sum = 0.0;
    for (int n = 1; n < 400; n += 2) sum += std::tanh(n * kPi * a / (2 * b)) / std::pow(n, 5);
    return a * b * b * b / 3 * (1 - 192 / std::pow(kPi, 5) * b / a * sum);
}

// Roark's I-section: two flanges with their free ends, the web between them, two junctions.
double RoarkDoubleT(double bf, double tf, double h, double tw) {
    const double k1 = bf * std::pow(tf, 3) * (1.0 / 3 - 0.21 * tf / bf * (1 - std::pow(tf / bf, 4) / 12));
    const double k2 = (h - 2 * tf) * std::pow(tw, 3) / 3;
    const double alpha = 0.15 * tw / tf, d = (tf * tf + tw * tw / 4) / tf;
    return 2 * k1 + k2 + 2 * alpha * std::pow(d, 4);
}

double It(const std::unique_ptr<CKeySection>& ks) {
    EXPECT_EQ(ks->UpdateKeySection(0), 1) << ks->GetLastMessage();
    EXPECT_EQ(ks->GetLastMessage().find("torsion"), std::string::npos) << ks->GetLastMessage();
    return ks->GetMomInertM();
}

}  // namespace

TEST(SectTorsion, GeneralOutlinesMatchClosedForms) {
    struct Row {
        const char* name;
        std::function<std::unique_ptr<CKeySection>()> section;
        double oracle;
    };
    // Thin box 2 x 1 m on its walls' centre lines, walls 10 mm: Bredt 4 Am^2 / (sum s / t).
    const double t = 0.01;
    const Row rows[] = {
        {"solid rectangle 1:1", [] { return Section({Rectangle(0, 0, 0.4, 0.4)}); }, RectangleSeries(0.4, 0.4)},
        {"solid rectangle 1:4", [] { return Section({Rectangle(-0.2, -0.8, 0.4, 1.6)}); }, RectangleSeries(1.6, 0.4)},
        {"solid rectangle 1:10", [] { return Section({Rectangle(5, 2, 3.0, 0.3)}); }, RectangleSeries(3.0, 0.3)},
        {"circle of 120 points", [] { return Section({Circle(0.5, 120)}); }, kPi * std::pow(0.5, 4) / 2},
        {"ring of 120 points, the void by a joint",
         [] {
             return Section({Circle(0.5, 120), Circle(0.3, 120, true)});
         },
         kPi * (std::pow(0.5, 4) - std::pow(0.3, 4)) / 2},
        {"thin-walled box 2 x 1 m, walls 10 mm",
         [t] {
             return Section({Rectangle(-t / 2, -t / 2, 2 + t, 1 + t), Rectangle(t / 2, t / 2, 2 - t, 1 - t, true)});
         },
         4 * std::pow(2.0 * 1.0, 2) / (2 * 2.0 / t + 2 * 1.0 / t)},
        {"open double T 1 x 1 m, 20 mm", [] { return Section({DoubleT(1.0, 0.02, 1.0, 0.02)}); },
         RoarkDoubleT(1.0, 0.02, 1.0, 0.02)},
        {"two rectangles apart, as two parts of one section",
         [] {
             return Section({Rectangle(0, 0, 0.4, 1.6), Rectangle(1.0, 0, 0.4, 0.4)});
         },
         RectangleSeries(1.6, 0.4) + RectangleSeries(0.4, 0.4)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const double it = It(r.section());
        EXPECT_NEAR(it / r.oracle, 1.0, 0.01) << "It " << it << " against " << r.oracle;
    }
}

TEST(SectTorsion, CircleOfArcsIsItsPolygon) {
    // Four arcs of radius 0.5 become the inscribed 72-gon: It 0.26 % below the circle's.
    auto ks = std::make_unique<CKeySection>(0.0, 13, "circle");
    const double pts[5][2] = {{-0.5, 0}, {0, -0.5}, {0.5, 0}, {0, 0.5}, {-0.5, 0}};
    for (int i = 0; i < 5; ++i) {
        ks->AddSectPoint(std::make_unique<CSectPoint>(0, 1, i + 1.0, pts[i][0], pts[i][1]), 1);
        if (i < 4) ks->AddSectPoint(std::make_unique<CSectPoint>(-1, 1, 0.0, 0.5, 0.0), 1);
    }
    EXPECT_NEAR(It(ks) / (kPi * std::pow(0.5, 4) / 2), 1.0, 0.005);
}

TEST(SectTorsion, OutlinesAlongAGridMatchAnIndependentSolution) {
    using torsion_oracle::ExtrapolatedTorsion;
    struct Row {
        const char* name;
        std::vector<Ring> rings;
        double width, height, cell;  // the oracle's box from (0, 0) and its coarse cell
        std::function<bool(double, double)> solid;
    };
    auto in = [](double x, double y, double x0, double y0, double w, double h) {
        return x > x0 && x < x0 + w && y > y0 && y < y0 + h;
    };
    const Row rows[] = {
        {"box 1.1 x 1.1, walls 0.1",
         {Rectangle(0, 0, 1.1, 1.1), Rectangle(0.1, 0.1, 0.9, 0.9, true)},
         1.1,
         1.1,
         0.025,
         [&](double x, double y) { return in(x, y, 0, 0, 1.1, 1.1) && !in(x, y, 0.1, 0.1, 0.9, 0.9); }},
        {"box of two cells 2.1 x 1.0, three webs 0.1, slabs 0.15",
         {Rectangle(0, 0, 2.1, 1.0), Rectangle(0.1, 0.15, 0.9, 0.7, true), Rectangle(1.1, 0.15, 0.9, 0.7, true)},
         2.1,
         1.0,
         0.025,
         [&](double x, double y) {
             return in(x, y, 0, 0, 2.1, 1.0) && !in(x, y, 0.1, 0.15, 0.9, 0.7) && !in(x, y, 1.1, 0.15, 0.9, 0.7);
         }},
        {"I 300 high, flanges 300 x 20, web 10",
         {{{0, 0},
           {0.3, 0},
           {0.3, 0.02},
           {0.155, 0.02},
           {0.155, 0.28},
           {0.3, 0.28},
           {0.3, 0.3},
           {0, 0.3},
           {0, 0.28},
           {0.145, 0.28},
           {0.145, 0.02},
           {0, 0.02}}},
         0.3,
         0.3,
         0.0025,
         [&](double x, double y) {
             return in(x, y, 0, 0, 0.3, 0.02) || in(x, y, 0, 0.28, 0.3, 0.02) || in(x, y, 0.145, 0, 0.01, 0.3);
         }},
        {"angle 0.6 x 0.4, legs 0.1",
         {{{0, 0}, {0.6, 0}, {0.6, 0.1}, {0.1, 0.1}, {0.1, 0.4}, {0, 0.4}}},
         0.6,
         0.4,
         0.025,
         [&](double x, double y) { return in(x, y, 0, 0, 0.6, 0.1) || in(x, y, 0, 0, 0.1, 0.4); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const double oracle = ExtrapolatedTorsion(r.width, r.height, r.cell, r.solid);
        EXPECT_NEAR(It(Section(r.rings)) / oracle, 1.0, 0.005);
    }
}

TEST(SectTorsion, OneConstantWhicheverWayTheOutlineIsGiven) {
    // The box girder of examples/box-girder-sections.inp (m): deck 10 m, cell 4.1 x 1.45 m.
    const Ring outer{{-2.5, -2}, {2.5, -2}, {2.5, -0.45}, {5, -0.25}, {5, 0}, {-5, 0}, {-5, -0.25}, {-2.5, -0.45}};
    const Ring cell{{-2.05, -1.75}, {-2.05, -0.3}, {2.05, -0.3}, {2.05, -1.75}};
    Ring outerClockwise(outer.rbegin(), outer.rend()), cellOther(cell.rbegin(), cell.rend()), moved, movedCell;
    for (const auto& p : outer) moved.push_back({p[0] + 120.0, p[1] - 35.0});
    for (const auto& p : cell) movedCell.push_back({p[0] + 120.0, p[1] - 35.0});
    const double first = It(Section({outer, cell}));
    // A single cell: nearly Bredt's 4 Am^2 / (sum s / t) on the walls' centre lines (the
    // cantilevers add their own little).
    const double am = (5.0 - 0.45) * (2.0 - 0.3 / 2 - 0.25 / 2);
    EXPECT_NEAR(first / (4 * am * am / (2 * (2.0 - 0.275) / 0.45 + (5.0 - 0.45) / 0.3 + (5.0 - 0.45) / 0.25)), 1.0,
                0.1);
    struct Row {
        const char* name;
        std::vector<Ring> rings;
        bool ownLines;
    };
    const Row rows[] = {
        {"the cell in a polyline of its own", {outer, cell}, true},
        {"both rings the other way round", {outerClockwise, cellOther}, false},
        {"120 m to the right and 35 m down", {moved, movedCell}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(It(Section(r.rings, r.ownLines)) / first, 1.0, 5e-4);
    }
}

TEST(SectTorsion, AMovedPointGivesANewConstant) {
    auto ks = Section({Rectangle(0, 0, 0.4, 1.6)});
    EXPECT_NEAR(It(ks) / RectangleSeries(1.6, 0.4), 1.0, 0.01);
    // The points 2 and 3 (x = 0.4) move out to x = 1.6: the square's constant, not the kept one.
    for (const auto& p : *ks->GetSectPointList())
        if (p->GetX() > 0.3) {
            p->SetX(1.6);
            p->SetDeltaX(1.6);
        }
    EXPECT_NEAR(It(ks) / RectangleSeries(1.6, 1.6), 1.0, 0.01);
    // A copy keeps the constant with its outline.
    EXPECT_NEAR(It(std::make_unique<CKeySection>(*ks)) / RectangleSeries(1.6, 1.6), 1.0, 0.01);
}

TEST(SectTorsion, AnOutlineCrossingItselfHasNoConstant) {
    // A bow tie: its two triangles meet where the edges cross. A made-up constant would be silently
    // wrong in the frame: 0 and the reason instead.
    auto ks = Section({{{0, 0}, {1, 1}, {1, 0}, {0, 1}}});
    ASSERT_EQ(ks->UpdateKeySection(0), 1);
    EXPECT_EQ(ks->GetMomInertM(), 0.0);
    EXPECT_NE(ks->GetLastMessage().find("The outline crosses or overlaps itself: the section's torsion constant cannot "
                                        "be computed."),
              std::string::npos)
        << ks->GetLastMessage();
}

TEST(SectTorsion, SeveralTorsionAreasAddUp) {
    // Torsion areas without sub-areas keep the constant they are given (their update fails).
    struct Row {
        int type;
        std::vector<double> its;
    };
    for (const Row& r : {Row{13, {0.0123}}, Row{13, {0.01, 0.002, 0.0003}}, Row{11, {0.04, 0.05}}}) {
        SCOPED_TRACE(r.type);
        auto ks = r.type == 13 ? Section({Rectangle(0, 0, 1.0, 0.5)}) : std::make_unique<CKeySection>(0.0, 11, "box");
        if (r.type == 11) {
            ks->SetSpecParam(0, 1000);
            ks->SetSpecParam(1, 500);
        }
        double sum = 0.0;
        for (size_t i = 0; i < r.its.size(); ++i) {
            auto ta = std::make_unique<CTorsionArea>(static_cast<int>(i) + 1, ks.get());
            ta->SetIt(r.its[i]);
            ks->AddTorsionArea(std::move(ta));
            sum += r.its[i];
        }
        ASSERT_EQ(ks->UpdateKeySection(1), 1);
        EXPECT_NEAR(ks->GetMomInertM(), sum, 1e-15);
    }
}
