// The temporary turned section of a work section made as a user makes it (XSECT, DIM, PT, RE):
// copies measured from the centre and turned by an angle, checked against the turn written out by
// hand (x' = dx cos a + dy sin a, y' = -dx sin a + dy cos a); extremes, the polygon area, the outer
// area and the nearest face of a point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "platform/DrawTypes.h"
#include "platform/Format.h"
#include "tests/support/CommandFixture.h"

namespace {

constexpr double kPi = 3.14159265359;

class WorkSectionTempTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        // A T-beam (centre (0, 0.65)) with two bar groups, and the 400 x 1000 rectangle.
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                         "XSECT, 1, 20, 13, CONCR, 1, 1, 1\r\n"
                         "PT, 1, 20, 1, 1, -150, 0\r\nPT, 1, 20, 2, 1, 150, 0\r\nPT, 1, 20, 3, 1, 150, 800\r\n"
                         "PT, 1, 20, 4, 1, 600, 800\r\nPT, 1, 20, 5, 1, 600, 1000\r\nPT, 1, 20, 6, 1, -600, 1000\r\n"
                         "PT, 1, 20, 7, 1, -600, 800\r\nPT, 1, 20, 8, 1, -150, 800\r\n"
                         "RE, 1, 20, 1, 1, 2\r\nRE, 1, 20, 2, 2, 3\r\n"
                         "XSECT, 1, 10, 11, CONCR, 1, 1, 1\r\nDIM, 1, 10, 400, 1000\r\n"))
            << m_messages;
    }
    // The work section at `station` with its outline converted and its properties computed.
    std::unique_ptr<CWorkSection> Work(double station) {
        auto work = std::make_unique<CWorkSection>(m_model.get(), *m_model->GetKeySectionPtr(1, station), nullptr);
        work->MakeConvSectPointList();
        EXPECT_EQ(work->CalculateSectionProp(), 1);
        return work;
    }
    // The T-beam with bars: group 1 one bar one unit right of the centre and one below it, group 2
    // two bars; a prestress group of one cable.
    std::unique_ptr<CWorkSection> TBeamWithSteel() {
        auto work = Work(20);
        auto& groups = *work->GetReinfGroupList();
        EXPECT_EQ(groups.size(), 2u);
        groups[0]->GetReinfList()->push_back(std::make_unique<CReinf>(1.0, 0.65, 20, 1));
        groups[0]->GetReinfList()->push_back(std::make_unique<CReinf>(0.0, 0.1, 16, 1));
        groups[1]->GetReinfList()->push_back(std::make_unique<CReinf>(-0.1, 0.05, 25, 1));
        groups[1]->GetReinfList()->push_back(std::make_unique<CReinf>(0.1, 0.05, 25, 1));
        for (const auto& g : groups)  // the sums of the bars as they now stand
            g->CalculateAs();
        auto prest = std::make_unique<CPrestGroup>();
        prest->GetPrestList()->push_back(std::make_unique<CPrest>(1, 0.0, 0.2));
        prest->GetPrestList()->back()->SetDiameter(15.2);
        work->GetPrestGroupList()->push_back(std::move(prest));
        work->MakeTempLists();
        return work;
    }
    // Every copy against its source turned by `a` about the centre.
    static void ExpectTurned(CWorkSection& w, double a) {
        const double xg = w.GetCoG(1), yg = w.GetCoG(2), c = std::cos(a), s = std::sin(a);
        auto check = [&](double x, double y, double tx, double ty) {
            EXPECT_NEAR(tx, (x - xg) * c + (y - yg) * s, 1e-12);
            EXPECT_NEAR(ty, -(x - xg) * s + (y - yg) * c, 1e-12);
        };
        ASSERT_EQ(w.GetTempSectPointList()->size(), w.GetConvSectPointList()->size());
        for (size_t i = 0; i < w.GetConvSectPointList()->size(); ++i) {
            const CSectPoint& p = *(*w.GetConvSectPointList())[i];
            const CSectPoint& t = *(*w.GetTempSectPointList())[i];
            check(p.GetX(), p.GetY(), t.GetX(), t.GetY());
        }
        for (size_t g = 0; g < w.GetReinfGroupList()->size(); ++g) {
            const auto& bars = *(*w.GetReinfGroupList())[g]->GetReinfList();
            const auto& copies = *(*w.GetTempReinfGroupList())[g]->GetReinfList();
            ASSERT_EQ(bars.size(), copies.size());
            for (size_t i = 0; i < bars.size(); ++i) {
                check(bars[i]->GetX(), bars[i]->GetY(), copies[i]->GetX(), copies[i]->GetY());
                EXPECT_EQ(copies[i]->GetDiameter(), bars[i]->GetDiameter());
            }
        }
        const auto& cables = *w.GetPrestGroupList()->front()->GetPrestList();
        const auto& cableCopies = *w.GetTempPrestGroupList()->front()->GetPrestList();
        check(cables[0]->GetX(), cables[0]->GetY(), cableCopies[0]->GetX(), cableCopies[0]->GetY());
    }
};

TEST_F(WorkSectionTempTest, SettingAForceLeavesTheCopiesMadeForIt) {
    auto work = Work(10);
    double r[4] = {7.0, 7.0, 7.0, 7.0};
    work->MaxMinCoord(r);
    EXPECT_EQ(r[0], 7.0) << "no copies before a force is set";
    CForce force(1, 1, 0.0);
    work->SetForce(&force, nullptr);
    // The 400 x 1000 rectangle about its centre, at angle 0.
    work->MaxMinCoord(r);
    EXPECT_NEAR(r[0], -0.2, 1e-12);
    EXPECT_NEAR(r[1], 0.2, 1e-12);
    EXPECT_NEAR(r[2], -0.5, 1e-12);
    EXPECT_NEAR(r[3], 0.5, 1e-12);
    // A turned section is brought back to angle 0 for the next force.
    work->RotateTempSection(kPi / 2);
    CForce next(2, 1, 0.0);
    work->SetForce(&next, nullptr);
    work->MaxMinCoord(r);
    EXPECT_NEAR(r[0], -0.2, 1e-12);
    EXPECT_NEAR(r[3], 0.5, 1e-12);
    work->SetResObjectsToNull();  // the records die with their forces before the section
}

TEST_F(WorkSectionTempTest, TurnsAreAbsoluteAndAboutTheCentre) {
    auto work = TBeamWithSteel();
    ASSERT_NEAR(work->GetCoG(2), 0.65, 1e-12);
    SCOPED_TRACE("angle 0 after MakeTempLists");
    ExpectTurned(*work, 0.0);
    // The steel is summed when the copies are made: 2 x 20, 16, 2 x 25 mm bars and the cable.
    EXPECT_NEAR(work->GetReinfArea(), kPi / 4 * (400 + 256 + 2 * 625), 1e-9);
    EXPECT_NEAR(work->GetPrestArea(), kPi / 4 * 15.2 * 15.2, 1e-9);

    // The bar one unit right of the centre, turned by 90 degrees, lands at (0, -1).
    work->RotateTempSection(kPi / 2);
    const CReinf& bar = *(*work->GetTempReinfGroupList())[0]->GetReinfList()->front();
    EXPECT_NEAR(bar.GetX(), 0.0, 1e-12);
    EXPECT_NEAR(bar.GetY(), -1.0, 1e-12);
    // Extremes of the turned outline: x' = y - yg, y' = -(x - xg).
    double r[4] = {};
    work->MaxMinCoord(r);
    EXPECT_NEAR(r[0], -0.65, 1e-12);
    EXPECT_NEAR(r[1], 0.35, 1e-12);
    EXPECT_NEAR(r[2], -0.6, 1e-12);
    EXPECT_NEAR(r[3], 0.6, 1e-12);
    double ymin, ymax;
    work->MaxMinYCoord(ymin, ymax);
    EXPECT_NEAR(ymin, -0.6, 1e-12);
    EXPECT_NEAR(ymax, 0.6, 1e-12);

    // Turning by a and then by b is turning by b.
    for (double b : {1.1, -0.4, 3.0}) {
        SCOPED_TRACE(b);
        work->RotateTempSection(0.3);
        work->RotateTempSection(b);
        ExpectTurned(*work, b);
    }
    double m1, m2;
    CWorkSection::TransformMoments(1.0, 0.0, kPi / 2, &m1, &m2);
    EXPECT_NEAR(m1, 0.0, 1e-12);
    EXPECT_NEAR(m2, -1.0, 1e-12);

    // Cleared copies: the extremes say so and the turn reads nothing.
    work->ClearTempLists();
    EXPECT_TRUE(work->GetTempSectPointList()->empty());
    EXPECT_TRUE(work->GetTempReinfGroupList()->empty());
    EXPECT_TRUE(work->GetTempPrestGroupList()->empty());
    double kept[4] = {7, 7, 7, 7};
    work->MaxMinCoord(kept);
    EXPECT_EQ(kept[0], 7);
    work->MaxMinYCoord(ymin, ymax);
    EXPECT_EQ(ymin, 1e100);
    EXPECT_EQ(ymax, -1e100);
    work->RotateTempSection(1.0);
    EXPECT_FALSE(work->GetConvSectPointList()->empty());
}

// A group whose bars changed gets a fresh copy; the others keep theirs and every copy ends at
// angle 0. A copy that no longer matches its source is reported and turned only as far as both go.
TEST_F(WorkSectionTempTest, RefreshingOneGroupAndAMismatchedCopy) {
    auto work = TBeamWithSteel();
    work->RotateTempSection(1.0);
    const CReinfGroup* other = (*work->GetTempReinfGroupList())[1].get();
    auto& bars = *(*work->GetReinfGroupList())[0]->GetReinfList();
    bars.push_back(std::make_unique<CReinf>(0.2, 0.1, 12, 1));

    const int before = m_model->GetMsgCount();
    work->RotateTempSection(0.5);
    EXPECT_EQ(m_model->GetMsgCount(), before + 1);
    // Its first two bars turned, the third has no copy yet.
    const auto& copy = *(*work->GetTempReinfGroupList())[0]->GetReinfList();
    ASSERT_EQ(copy.size(), 2u);

    work->UpdateTempLists(1);
    EXPECT_EQ((*work->GetTempReinfGroupList())[0]->GetReinfList()->size(), 3u);
    EXPECT_EQ((*work->GetTempReinfGroupList())[1].get(), other);
    ExpectTurned(*work, 0.0);
    // A number no group carries changes no copy but still turns every copy back to 0.
    work->RotateTempSection(0.7);
    work->UpdateTempLists(9);
    ExpectTurned(*work, 0.0);

    // One bar less in the source: reported again, no read past its end (the sanitizer watches).
    bars.clear();
    work->RotateTempSection(0.2);
    EXPECT_EQ(m_model->GetMsgCount(), before + 2);
}

// Distances from the strain-plane axis (the x axis through the centre until a result record says
// otherwise) and extremes in the section's own axes.
TEST_F(WorkSectionTempTest, ExtremeFibres) {
    auto rect = Work(10);
    double lo = 9, hi = 9;
    rect->MaxMinYphi(&lo, &hi);
    EXPECT_NEAR(lo, -0.5, 1e-12);
    EXPECT_NEAR(hi, 0.5, 1e-12);
    // With a result record the axis turns with its strain plane: at 90 degrees the distances
    // are x - xg, so the 400 mm width.
    CForce force(1, 1, 0.0);
    rect->SetForce(&force, nullptr);
    force.GetSectionResPtr()->SetPhi(kPi / 2);
    rect->MaxMinYphi(&lo, &hi);
    EXPECT_NEAR(lo, -0.2, 1e-9);
    EXPECT_NEAR(hi, 0.2, 1e-9);
    rect->SetResObjectsToNull();
    auto t = Work(20);
    t->MaxMinYphi(&lo, &hi);
    EXPECT_NEAR(lo, -(1.0 - 0.65), 1e-12);
    EXPECT_NEAR(hi, 0.65, 1e-12);
    double xmin, xmax, ymin, ymax;
    t->MaxMinXY(&xmin, &xmax, &ymin, &ymax);
    EXPECT_EQ(xmin, -0.6);
    EXPECT_EQ(xmax, 0.6);
    EXPECT_EQ(ymin, 0.0);
    EXPECT_EQ(ymax, 1.0);

    CWorkSection empty;
    empty.MaxMinYphi(&lo, &hi);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 0.0);
    xmin = 5;
    empty.MaxMinXY(&xmin, &xmax, &ymin, &ymax);
    EXPECT_EQ(xmin, 5);
}

TEST(WorkSectionArea, SignedPolygonArea) {
    using vx::CPoint;
    const CPoint square[] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    const CPoint reversed[] = {{0, 1000}, {1000, 1000}, {1000, 0}, {0, 0}};
    const CPoint closed[] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
    const CPoint triangle[] = {{0, 0}, {30, 0}, {0, 40}};
    struct Row {
        const char* name;
        const CPoint* p;
        int n;
        double area;
    } rows[] = {
        {"square", square, 4, 1e6}, {"reversed", reversed, 4, -1e6}, {"closed", closed, 5, 1e6},
        {"two points", square, 2, 0}, {"triangle", triangle, 3, 600},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(CWorkSection::CalcArea(r.p, r.n), r.area, 1e-9);
    }
}

// The outer area by type: the parametric types from their parameters in mm (a circle's first is
// its radius: the tube of radius 500 mm encloses pi 0.25 m²), the general section its concrete area.
TEST_F(WorkSectionTempTest, OuterSectionArea) {
    ASSERT_EQ(0, Run("XSECT, 1, 40, 12, CONCR, 1, 1, 1\r\nDIM, 1, 40, 500, 100\r\n")) << m_messages;
    struct Row {
        double station, area;
    } rows[] = {{10, 0.4}, {20, 0.48}, {40, kPi * 0.25}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.station);
        EXPECT_NEAR(Work(r.station)->GetOuterSectionArea(), r.area, 1e-12);
    }
}

// The face of the rectangle (points 1 (-0.2, -0.5), 2, 3, 4 counter-clockwise) nearest to a point
// whose perpendicular foot lies on it.
TEST_F(WorkSectionTempTest, NearestFaceOfAPoint) {
    auto rect = Work(10);
    struct Row {
        double x, y;
        int result;
        double no1, no2, dist;
    } rows[] = {
        {0, -0.44, 1, 1, 2, 0.06},
        {0.15, 0.3, 1, 2, 3, 0.05},
        {-0.1, 0.45, 1, 3, 4, 0.05},
        {0, 0, 1, 2, 3, 0.2},       // as near the webs as each other: the earlier face stays
        {1, 1, 0, 0, 0, 1e20},      // beyond every face's ends
        {0.2, -0.2, 1, 2, 3, 0.0},  // on a face
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(vx::Format("(%g, %g)", r.x, r.y));
        double no1 = -1, no2 = -1, dist = -1;
        EXPECT_EQ(rect->CalcFaceConnection(r.x, r.y, &no1, &no2, &dist), r.result);
        EXPECT_EQ(no1, r.no1);
        EXPECT_EQ(no2, r.no2);
        EXPECT_NEAR(dist, r.dist, 1e-12);
    }
    double no1, no2, dist;
    EXPECT_EQ(CWorkSection().CalcFaceConnection(0, 0, &no1, &no2, &dist), 0);
}

}  // namespace
