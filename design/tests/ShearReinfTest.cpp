// Stirrups on a key section made by command text: placing path points at an outline point, the
// closed stirrup's bends, ends and length, arcs, the default bend radii, the properties of the
// current type, type stepping and utilisation, the validity check of a path, and the faults that
// fail an update with a message. Numbers are checked against hand formulas to 1e-6.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/DesignSetup.h"
#include "design/GroupRes.h"
#include "design/ReinfPoint.h"
#include "design/ShearReinf.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "platform/MessageRoute.h"
#include "tests/support/CommandFixture.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kTol = 1e-6;

// Kinds of a point definition.
constexpr int kCorner = 0, kAlongNext = 1, kAlongPrev = 2, kRadius = 3;

class ShearReinfTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        UseNsEnProject();
        // The 400 x 1000 rectangle (points 1 to 4 counter-clockwise from (-0.2, -0.5)) at station
        // 10, the 2400 x 1300 box at 20; stirrup types 91 to 93 (12 at 150, 12 at 100, 16 at 100),
        // 94 (two 10 at 150) and single bars of 9.99, 10, 16 and 32 mm.
        ASSERT_EQ(0, Run("XSECT, 0, 10, 11, CONCR, 1, 1, 1, \"Rect\"\r\nDIM, 0, 10, 400, 1000\r\n"
                         "XSECT, 0, 20, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 0, 20, 2400, 1300, 400, 350, 250, 200\r\n"
                         "SHRETYP, 91, 1, 12, 150\r\nSHRETYP, 92, 1, 12, 100\r\nSHRETYP, 93, 1, 16, 100\r\n"
                         "SHRETYP, 94, 2, 10, 150\r\nSHRETYP, 95, 1, 9.99, 150\r\nSHRETYP, 96, 1, 10, 150\r\n"
                         "SHRETYP, 97, 1, 16, 150\r\nSHRETYP, 98, 1, 32, 150\r\n"))
            << m_messages;
        m_route = std::make_unique<vx::CMessageRoute>(m_model.get(), [this](const std::string& text, int kind, int) {
            m_log.push_back({text, kind});
        });
    }
    void TearDown() override {
        m_route.reset();
        CommandFixture::TearDown();
    }
    CKeySection& Ks(double station) { return *m_model->GetKeySectionPtr(0, station); }
    // A stirrup of type `type` on the section at `station`, with definitions (point, kind, dx, dy).
    CShearReinf& Stirrup(double station, int type, const std::vector<std::array<double, 4>>& defs) {
        auto s = std::make_unique<CShearReinf>();
        s->SetNo(static_cast<int>(Ks(station).GetShearReinfList()->size()) + 1);
        s->SetName("S");
        s->SetKeySection(&Ks(station));
        s->SetShearReinfTypeNo(type);
        for (const auto& d : defs) {
            const double v[5] = {d[0], d[1], d[2], d[3], 0.0};
            s->AddReinfPoint(v);
        }
        CShearReinf& ref = *s;
        Ks(station).AddShearReinf(std::move(s));
        return ref;
    }
    // The closed stirrup round the rectangle, 0.044 m from every face to the bar's surface.
    CShearReinf& Closed(int type = 91) {
        return Stirrup(10, type,
                       {{1, kCorner, 0.044, 0.044},
                        {2, kCorner, 0.044, 0.044},
                        {3, kCorner, 0.044, 0.044},
                        {4, kCorner, 0.044, 0.044},
                        {1, kCorner, 0.044, 0.044}});
    }
    struct Logged {
        std::string text;
        int kind;
    };
    std::vector<Logged> m_log;
    std::unique_ptr<vx::CMessageRoute> m_route;
};

// A point relative to outline point P of a section: the corner at the covers from both faces
// (DeltaY from the face toward the next point), or a distance along a face. A 12 mm bar: r 0.006.
TEST_F(ShearReinfTest, PathPointsByKind) {
    struct Row {
        double station, point;
        int kind;
        double dx, dy, x, y;
    };
    const Row rows[] = {
        {10, 1, kCorner, 0.04, 0.05, -0.2 + 0.046, -0.5 + 0.056},
        {10, 2, kCorner, 0.04, 0.05, 0.2 - 0.056, -0.5 + 0.046},
        {10, 1, kAlongNext, 0.1, 0.05, -0.2 + 0.106, -0.5 + 0.056},
        {10, 1, kAlongNext, 0.0, 0.05, -0.2 + 0.006, -0.5 + 0.056},
        {10, 1, kAlongPrev, 0.04, 0.3, -0.2 + 0.046, -0.5 + 0.306},
        // Point 2 of the box lies on its straight bottom face: straight in from it by DeltaX + r.
        {20, 2, kCorner, 0.04, 0.07, -0.8, -0.65 + 0.046},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.station) + " point " + std::to_string(row.point) + " kind " +
                     std::to_string(row.kind));
        CKeySection& ks = Ks(row.station);
        CSectPoint* p = ks.GetSectPointPtr(row.point);
        ASSERT_NE(p, nullptr);
        CReinfPoint rp;
        rp.SetType(row.kind);
        rp.SetDeltaX(row.dx);
        rp.SetDeltaY(row.dy);
        rp.SetRefPoint1Ptr(p);
        rp.SetRefPoint2Ptr(ks.GetNextSurfaceSectPoint(p));
        rp.SetRefPoint3Ptr(p);
        rp.SetRefPoint4Ptr(ks.GetPrevSurfaceSectPoint(p));
        ASSERT_EQ(rp.CalcCoord(&ks, 12.0), CReinfPoint::kPlaced);
        EXPECT_NEAR(rp.GetX(), row.x, kTol);
        EXPECT_NEAR(rp.GetY(), row.y, kTol);
    }
}

// Line b without a direction gives 0; two vertical lines give 1 and write nothing.
TEST_F(ShearReinfTest, IntersectionPointOfDegenerateLines) {
    const CSectPoint a1(0.0, 0.0), a2(0.0, 1.0), b1(1.0, 0.0), b2(1.0, 2.0);
    double x = 7.0, y = 8.0;
    EXPECT_EQ(CReinfPoint::IntersectionPoint(&a1, &a2, &b1, &b1, &x, &y), 0);
    EXPECT_EQ(CReinfPoint::IntersectionPoint(&a1, &a2, &b1, &b2, &x, &y), 1);
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(y, 8.0);
}

// The closed stirrup: its centre line at +-0.15 x +-0.45; bends at 2, 3 and 4 (also at 4, where
// the direction passes from pi to -pi/2), each a quarter turn of r from S to E, r from the corner.
// Length: the four sides less 2r per bend plus r pi/2 per bend; the hooks' tails and arcs add,
// the end moving back by o = 0.022; a marker's stub is not counted.
TEST_F(ShearReinfTest, ClosedStirrupBendsEndsAndLength) {
    const double sides = 2 * (0.3 + 0.9);
    auto bent = [&](double r) { return sides - 3 * 2 * r + 3 * r * kPi / 2; };
    const double hook = 0.074 + (1.001 * 0.016 + 0.006) * kPi - 0.022;
    struct Row {
        const char* what;
        int endType, bendDiam;
        double length;
    };
    const Row rows[] = {
        {"plain ends", 2, 0, bent(0.016)},
        {"plain ends, bend diameter 50", 2, 50, bent(0.025)},
        {"markers", 0, 0, bent(0.016)},
        {"hooks", 1, 0, bent(0.016) + 2 * hook},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CShearReinf& s = Closed();
        s.SetEnd1Type(row.endType);
        s.SetBendDiam(row.bendDiam);
        ASSERT_EQ(s.Update(), 1);
        EXPECT_NEAR(s.GetLength(), row.length, kTol);
        const auto& draw = *s.GetDrawPointList();
        const size_t first = row.endType == 0 ? 1 : (row.endType == 1 ? 3 : 0);
        if (row.endType == 2) {
            const double r = row.bendDiam ? 0.025 : 0.016;
            // P1, then S, bend, E at 2, 3 and 4, then P1 again.
            ASSERT_EQ(draw.size(), 11u);
            const double corners[3][2] = {{0.15, -0.45}, {0.15, 0.45}, {-0.15, 0.45}};
            const double in[3][2] = {{1, 0}, {0, 1}, {-1, 0}}, out[3][2] = {{0, 1}, {-1, 0}, {0, -1}};
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(k);
                const CReinfPoint& sp = *draw[1 + 3 * k];
                const CReinfPoint& bend = *draw[2 + 3 * k];
                const CReinfPoint& ep = *draw[3 + 3 * k];
                EXPECT_NEAR(sp.GetX(), corners[k][0] - r * in[k][0], kTol);
                EXPECT_NEAR(sp.GetY(), corners[k][1] - r * in[k][1], kTol);
                EXPECT_EQ(bend.IsRadius(), 1);
                EXPECT_NEAR(bend.GetR(), r, kTol);
                EXPECT_NEAR(bend.GetTheta(), kPi / 2, kTol);
                EXPECT_NEAR(ep.GetX(), corners[k][0] + r * out[k][0], kTol);
                EXPECT_NEAR(ep.GetY(), corners[k][1] + r * out[k][1], kTol);
            }
        }
        if (row.endType == 0) {
            EXPECT_NEAR(draw[0]->DistanceTo(draw[1].get()), 0.05, kTol);
            EXPECT_NEAR(draw.back()->DistanceTo(draw[draw.size() - 2].get()), 0.05, kTol);
        }
        EXPECT_NEAR(draw[first]->GetY(), -0.45, kTol);
    }
    // The default hook on a 12 mm bar: D 0.032, o 0.022, tail 0.074; end 1 begins T, H, bend, p0.
    CShearReinf& s = Closed();
    ASSERT_EQ(s.Update(), 1);
    const auto& draw = *s.GetDrawPointList();
    EXPECT_NEAR(draw[0]->GetX(), -0.054, kTol);
    EXPECT_NEAR(draw[0]->GetY(), -0.406, kTol);
    EXPECT_NEAR(draw[1]->GetX(), -0.128, kTol);
    EXPECT_NEAR(draw[1]->GetY(), -0.406, kTol);
    EXPECT_NEAR(draw[2]->GetR(), 0.022016, kTol);
    EXPECT_NEAR(draw[2]->GetTheta(), -kPi, kTol);
    EXPECT_NEAR(draw[3]->GetX(), -0.128, kTol);
    EXPECT_NEAR(draw[3]->GetY(), -0.45, kTol);
    EXPECT_NEAR(s.GetWeight(), s.GetLength() * 7850 * kPi * 0.006 * 0.006, 1e-9);
    EXPECT_NEAR(s.GetWeight(), 2.3276, 1e-4);
    // The tail by hook angle: 7.5 d - D/2 from about 89.55 degrees on, 9.5 d - D/2 below.
    for (const auto& [angle, tail] : {std::pair{180, 0.074}, std::pair{90, 0.074}, std::pair{60, 0.098}}) {
        SCOPED_TRACE(angle);
        s.SetEnd1Angle(angle);
        ASSERT_EQ(s.Update(), 1);
        EXPECT_NEAR(draw[0]->DistanceTo(draw[1].get()), tail, kTol);
    }
}

// A radius definition between the corners at 1 and 2 (0.3 m apart): the centre lies at
// acos(c / 2R) from the chord, left of it for R > 0 and right for R < 0; the arc's angle is
// 2 asin(c / 2R). A radius that cannot span the chord fails the update.
TEST_F(ShearReinfTest, RadiusPointsBetweenCorners) {
    struct Row {
        double r;
        int updated;
        double cy, theta;
    };
    const Row rows[] = {
        {0.3, 1, -0.45 + 0.3 * std::sin(kPi / 3), kPi / 3},
        {-0.3, 1, -0.45 - 0.3 * std::sin(kPi / 3), kPi / 3},
        {0.1, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.r);
        CShearReinf& s =
            Stirrup(10, 91, {{1, kCorner, 0.044, 0.044}, {0, kRadius, row.r, 0}, {2, kCorner, 0.044, 0.044}});
        s.SetEnd1Type(2);
        m_log.clear();
        ASSERT_EQ(s.Update(), row.updated);
        if (!row.updated) {
            ASSERT_EQ(m_log.size(), 1u);
            EXPECT_NE(m_log[0].text.find("cannot span"), std::string::npos) << m_log[0].text;
            continue;
        }
        auto& path = *s.GetReinfPointList();
        double r, cx, cy, x1, y1, x2, y2;
        ASSERT_EQ(Ks(10).CalculateBow(path[1].get(), path[0].get(), path[2].get(), r, cx, cy, x1, y1, x2, y2), 3);
        EXPECT_NEAR(cx, 0.0, kTol);
        EXPECT_NEAR(cy, row.cy, kTol);
        EXPECT_NEAR(path[1]->GetTheta(), row.theta, kTol);
        EXPECT_NEAR(s.GetLength(), 0.3 * kPi / 3, kTol);
    }
}

// The default corner bend radius by bar diameter, at the bounds of its table.
TEST_F(ShearReinfTest, DefaultBendRadiusByDiameter) {
    const std::pair<int, double> rows[] = {{95, 0.01}, {96, 0.0125}, {97, 0.025}, {98, 0.08}};
    for (const auto& [type, radius] : rows) {
        SCOPED_TRACE(type);
        CShearReinf& s = Closed(type);
        EXPECT_EQ(s.GetBendRadius(), radius);
        s.SetBendDiam(40);
        EXPECT_EQ(s.GetBendRadius(), 0.02);
    }
}

// Area per metre of bars at a spacing: pi 1000 (d/2)^2 n / s.
TEST_F(ShearReinfTest, AreaPerMetreOfTheCurrentType) {
    const std::pair<int, double> rows[] = {
        {91, kPi * 1000 * 36 / 150}, {92, kPi * 1000 * 36 / 100}, {94, kPi * 1000 * 25 * 2 / 150}, {90, 0.0}};
    CShearReinf& s = Closed();
    for (const auto& [type, as] : rows) {
        SCOPED_TRACE(type);
        s.SetShearReinfTypeNo(type);
        EXPECT_NEAR(s.GetAs(), as, 1e-3);
    }
    s.SetShearReinfTypeNo(91);
    EXPECT_NEAR(s.GetAs(), 753.982, 1e-3);
}

// Stepping through [12c150, 12c100, 16c100] for Asvx 900 and Ast 150 (1050 mm²/m): 12c100 carries
// it; asked for a spacing within CCmax 0.09 m none does, and the last type stays. The utilisation
// of 12c100: 900 / 1131 and 150 / 1131 in whole per cent, spacing 100 / 90.
TEST_F(ShearReinfTest, StepsToTheRequirementAndUtilises) {
    struct Row {
        const char* what;
        int checkSpacing, lock, result, type;
    };
    const Row rows[] = {
        {"area only", 0, 0, 3, 92},
        {"area and spacing", 1, 0, 4, 93},
        {"locked", 1, 1, 3, 91},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CShearReinf& s = Closed();
        for (int t : {91, 92, 93}) s.AddShearReinfType(t);
        s.SetShearReinfTypeLock(row.lock);
        EXPECT_EQ(s.StepToRequirements(row.checkSpacing), 4);  // no record
        CShearReinfRes record(s.GetNo());
        record.SetShearReinfTypeNo(91);
        s.SetShearReinfRes(&record);
        s.SetAsvx(900);
        s.SetAst(150);
        s.SetCCmax(0.09);
        EXPECT_EQ(s.StepToRequirements(row.checkSpacing), row.result);
        EXPECT_EQ(s.GetShearReinfTypeNo(), row.type);
        s.SetShearReinfRes(nullptr);
    }
    CShearReinf& s = Closed(92);
    CShearReinfRes record(s.GetNo());
    record.SetShearReinfTypeNo(92);
    s.SetShearReinfRes(&record);
    s.SetAsvx(900);
    s.SetAst(150);
    s.SetCCmax(0.09);
    EXPECT_EQ(s.CalcUR(), 3);
    EXPECT_EQ(s.GetURasvx(), 79);
    EXPECT_EQ(s.GetURast(), 13);
    EXPECT_EQ(s.GetURccmax(), 111);
    EXPECT_EQ(s.GetURasvy(), -1);
    s.SetShearReinfRes(nullptr);
}

// The work section's step of its stirrups: 4 when one runs off its list; nothing under a setup
// that locks the shear types.
TEST_F(ShearReinfTest, WorkSectionStepsItsStirrups) {
    CShearReinf& key = Closed();
    for (int t : {91, 92}) key.AddShearReinfType(t);
    CWorkSection work(m_model.get(), Ks(10), nullptr);
    ASSERT_EQ(work.GetShearReinfList()->size(), 1u);
    CShearReinf& s = *work.GetShearReinfList()->front();
    EXPECT_NEAR(s.GetLength(), 2.621729, kTol);
    CShearReinfRes record(1);
    record.SetShearReinfTypeNo(91);
    s.SetShearReinfRes(&record);
    s.SetAsvx(2000);
    CDesignSetup setup;
    setup.SetLockShearTypes(1);
    EXPECT_EQ(work.StepShearReinfToRequirements(&setup, nullptr), 3);
    EXPECT_EQ(s.GetShearReinfTypeNo(), 91);
    setup.SetLockShearTypes(0);
    EXPECT_EQ(work.StepShearReinfToRequirements(&setup, nullptr), 4);
    EXPECT_EQ(s.GetShearReinfTypeNo(), 92);
    EXPECT_EQ(work.CalcShearReinfUR(), 3);
    EXPECT_EQ(s.GetURasvx(), static_cast<int>(2000 / (kPi * 1000 * 36 / 100) * 100));
    s.SetShearReinfRes(nullptr);
}

// The first fault of a path, in one box captioned with the program's title.
TEST_F(ShearReinfTest, ValidCheckNamesTheFirstFault) {
    struct Row {
        std::vector<int> kinds;
        const char* text;
    };
    const Row rows[] = {
        {{kCorner, kRadius, kCorner}, nullptr},
        {{kCorner}, "Not enough reinforcement points defined! Geometry not accepted!"},
        {{kCorner, kRadius}, "Not enough reinforcement points defined! Geometry not accepted!"},
        {{kRadius, kCorner, kCorner}, "Shear reinforcement can not start with a radius point! Geometry not accepted!"},
        {{kCorner, kCorner, kRadius}, "Shear reinforcement can not end with a radius point! Geometry not accepted!"},
        {{kCorner, kRadius, kRadius, kCorner}, "Two consecutive radius points is not allowed! Geometry not accepted!"},
    };
    std::vector<std::string> captions;
    vx::SetMessageBoxHandler([&](const std::string& text, const std::string& caption, unsigned) {
        m_boxes.push_back(text);
        captions.push_back(caption);
        return vx::IDOK;
    });
    for (const Row& row : rows) {
        CShearReinf s;
        for (int kind : row.kinds) {
            const double v[5] = {1, static_cast<double>(kind), 0.1, 0, 0};
            s.AddReinfPoint(v);
        }
        m_boxes.clear();
        captions.clear();
        EXPECT_EQ(s.ValidCheck(), row.text ? 0 : 1);
        if (!row.text) {
            EXPECT_TRUE(m_boxes.empty());
            continue;
        }
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0], row.text);
        EXPECT_EQ(captions[0], "VexaDesign");
    }
}

// Faults that would leave a bar through a wrong point fail the update with one message naming
// the stirrup and the outline point; a definition whose outline point is gone is left out with
// one warning and the rest of the path is placed.
TEST_F(ShearReinfTest, FaultsFailTheUpdateWithAMessage) {
    // A general section whose top right corner is rounded by an arc too small for its chord.
    ASSERT_EQ(0, Run("XSECT, 0, 30, 13, CONCR, 1, 1, 1, \"Arc\"\r\nPT, 0, 30, 1, 0, -200, -500\r\n"
                     "PT, 0, 30, 2, 0, 200, -500\r\nPT, 0, 30, 3, 0, 200, 400\r\nPT, 0, 30, 4, -1, 50\r\n"
                     "PT, 0, 30, 5, 0, 100, 500\r\nPT, 0, 30, 6, 0, -200, 500\r\nPT, 0, 30, 7, 0, -200, -500\r\n"))
        << m_messages;
    struct Row {
        const char* what;
        double station;
        std::vector<std::array<double, 4>> defs;
        int bendDiam, updated, kind;
        const char* text;
    };
    const Row rows[] = {
        {"a missing outline point",
         10,
         {{1, kCorner, 0.044, 0.044}, {9, kCorner, 0.044, 0.044}, {2, kCorner, 0.044, 0.044}},
         0,
         1,
         2,
         "section point 9 or a neighbour of it does not exist"},
        {"an arc of the outline that does not exist",
         30,
         {{1, kCorner, 0.044, 0.044}, {2, kCorner, 0.044, 0.044}, {3, kCorner, 0.044, 0.044}},
         0,
         0,
         3,
         "the stirrup point at section point 3 cannot be placed"},
        {"a path that turns back",
         10,
         {{1, kCorner, 0.044, 0.044}, {2, kCorner, 0.044, 0.044}, {1, kCorner, 0.044, 0.044}},
         0,
         0,
         3,
         "the bar turns back on itself at section point 2"},
        {"bends that overlap",
         10,
         {{4, kCorner, 0.044, 0.044},
          {1, kCorner, 0.044, 0.044},
          {2, kCorner, 0.044, 0.044},
          {3, kCorner, 0.044, 0.044}},
         400,
         0,
         3,
         "the bends at section points 1 and 2 do not fit on the 0.300 m between them"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CShearReinf& s = Stirrup(row.station, 91, row.defs);
        s.SetBendDiam(row.bendDiam);
        m_log.clear();
        EXPECT_EQ(s.Update(), row.updated);
        ASSERT_EQ(m_log.size(), 1u);
        EXPECT_EQ(m_log[0].kind, row.kind);
        EXPECT_NE(m_log[0].text.find(row.text), std::string::npos) << m_log[0].text;
        EXPECT_NE(m_log[0].text.find("Shear reinforcement " + std::to_string(s.GetNo())), std::string::npos);
    }
}

}  // namespace
