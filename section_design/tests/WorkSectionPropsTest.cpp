// The work section's own section properties from its converted outline, for sections made as a
// user makes them (XSECT, DIM, PT), against hand formulas: rectangles and T-beams by parts
// (bh³/12 + A d²), the box by its outer rectangle less its hole, circles and tubes in closed form;
// the T's torsion constant by an independent grid solution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "geometry/tests/TorsionGridOracle.h"
#include "model/Id.h"
#include "platform/Format.h"
#include "section_design/WorkSection.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/ScratchDocument.h"

namespace {

class WorkSectionPropsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n")) << m_messages;
    }
    // The work section of the key section at `station`, its outline converted.
    std::unique_ptr<CWorkSection> Work(double station) {
        CKeySection* ks = m_model->GetKeySectionPtr(1, station);
        EXPECT_NE(ks, nullptr);
        auto work = std::make_unique<CWorkSection>(m_model.get(), *ks, nullptr);
        work->ConvertBows(0, work->GetConvSectPointList());
        return work;
    }
    // A general section of the given corners (m), counter-clockwise.
    std::string Polygon(double station, const std::vector<std::pair<double, double>>& corners) {
        std::string text = vx::Format("XSECT, 1, %g, 13, CONCR, 1, 1, 1\r\n", station);
        int no = 0;
        for (const auto& [x, y] : corners)
            text += vx::Format("PT, 1, %g, %d, 1, %.17g, %.17g\r\n", station, ++no, x * 1000, y * 1000);
        return text;
    }
};

TEST_F(WorkSectionPropsTest, PropertiesOfEachKindOfSection) {
    const double pi = 3.14159265359;
    ASSERT_EQ(0, Run("XSECT, 1, 10, 11, CONCR, 1, 1, 1\r\nDIM, 1, 10, 400, 1000\r\n"
                     "XSECT, 1, 30, 11, CONCR, 1, 1, 1\r\nDIM, 1, 30, 2000, 1500, 300, 250, 250, 200\r\n"
                     "XSECT, 1, 40, 12, CONCR, 1, 1, 1\r\nDIM, 1, 40, 500, 0\r\n"
                     "XSECT, 1, 50, 12, CONCR, 1, 1, 1\r\nDIM, 1, 50, 500, 100\r\n" +
                     Polygon(20, {{-0.15, 0}, {0.15, 0}, {0.15, 0.8}, {0.6, 0.8}, {0.6, 1.0}, {-0.6, 1.0}, {-0.6, 0.8},
                                  {-0.15, 0.8}})))
        << m_messages;
    // T-beam: web 300 x 800 and flange 1200 x 200, each part's own moment plus A d².
    const double yc = (0.24 * 0.4 + 0.24 * 0.9) / 0.48;
    const double tIx = 0.3 * std::pow(0.8, 3) / 12 + 0.24 * std::pow(0.4 - yc, 2) + 1.2 * std::pow(0.2, 3) / 12 +
                       0.24 * std::pow(0.9 - yc, 2);
    const double tIy = 0.8 * std::pow(0.3, 3) / 12 + 0.2 * std::pow(1.2, 3) / 12;
    // Its St. Venant constant by the independent grid solution (within 0.5 %).
    const double tIt = torsion_oracle::ExtrapolatedTorsion(
        1.2, 1.0, 0.025, [](double x, double y) { return (x > 0.45 && x < 0.75 && y < 0.8) || y > 0.8; });
    struct Row {
        double station;
        double ac, xg, yg, ix, iy, ixy, it, itTolerance;
    } rows[] = {
        {10, 0.4, 0, 0, 0.4 / 12, 0.4 * 0.16 / 12, 0, 0.064 * (0.33 - 0.19 * 0.4), 1e-7},
        {20, 0.48, 0, yc, tIx, tIy, 0, tIt, 0.005 * tIt},
        {30, 1.4775, -0.0257614, 0.0257614, 0.4206882, 0.7313132, 0.0019321, 0.7778493, 1e-7},
        {40, pi * 0.25, 0, 0, pi * 0.0625 / 4, pi * 0.0625 / 4, 0, pi * 0.0625 / 2, 1e-7},
        {50, pi * (0.25 - 0.16), 0, 0, pi * (0.0625 - 0.0256) / 4, pi * (0.0625 - 0.0256) / 4, 0,
         pi * (0.0625 - 0.0256) / 2, 1e-7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.station);
        auto work = Work(r.station);
        ASSERT_EQ(work->CalculateSectionProp(), 1);
        EXPECT_NEAR(work->GetAc(), r.ac, 1e-7);
        EXPECT_NEAR(work->GetCoG(1), r.xg, 1e-7);
        EXPECT_NEAR(work->GetCoG(2), r.yg, 1e-7);
        EXPECT_NEAR(work->GetIc(1), r.ix, 1e-7);
        EXPECT_NEAR(work->GetIc(2), r.iy, 1e-7);
        EXPECT_NEAR(work->GetIc(4), r.ixy, 1e-7);
        EXPECT_NEAR(work->GetIc(3), r.it, r.itTolerance);
    }
    EXPECT_EQ(Work(10)->IsRectSectMassive(), 1);
    EXPECT_EQ(Work(30)->IsRectSectMassive(), 0);

    // An outline that does not come back to its first point is closed: the same values.
    auto open = Work(10);
    open->GetConvSectPointList()->pop_back();
    ASSERT_EQ(open->CalculateSectionProp(), 1);
    EXPECT_NEAR(open->GetAc(), 0.4, 1e-12);
    EXPECT_NEAR(open->GetIc(1), 0.4 / 12, 1e-12);
    // Two points are no outline: nothing changes.
    open->GetConvSectPointList()->resize(2);
    EXPECT_EQ(open->CalculateSectionProp(), 0);
    EXPECT_NEAR(open->GetAc(), 0.4, 1e-12);
}

// The 400 x 1000 rectangle turned 30 degrees about (1, 2): its principal axes turn back by 30
// degrees and its principal moments are those of the rectangle; unturned, the angle is 0.
TEST_F(WorkSectionPropsTest, PrincipalAxesOfATurnedRectangle) {
    const double a = 3.14159265359 / 6;
    std::vector<std::pair<double, double>> corners;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{-0.2, -0.5}, {0.2, -0.5}, {0.2, 0.5}, {-0.2, 0.5}})
        corners.push_back({1 + x * std::cos(a) - y * std::sin(a), 2 + x * std::sin(a) + y * std::cos(a)});
    ASSERT_EQ(0, Run(Polygon(60, corners) + "XSECT, 1, 10, 11, CONCR, 1, 1, 1\r\nDIM, 1, 10, 400, 1000\r\n")) << m_messages;
    auto turned = Work(60);
    ASSERT_EQ(turned->CalculateSectionProp(), 1);
    const double ix = turned->GetIc(1), iy = turned->GetIc(2), ixy = turned->GetIc(4);
    EXPECT_NEAR(ix, 0.0263333, 1e-7);
    EXPECT_NEAR(iy, 0.0123333, 1e-7);
    EXPECT_NEAR(ixy, -0.0121244, 1e-7);
    double ic[3];
    EXPECT_NEAR(turned->CalculateFiPrincipalAxis(ic), 0.5 * std::atan2(-2 * ixy, ix - iy), 1e-12);
    EXPECT_NEAR(turned->CalculateFiPrincipalAxis(ic), 0.523599, 1e-6);
    EXPECT_NEAR(ic[0], 0.4 / 12, 1e-7);
    EXPECT_NEAR(ic[1], 0.4 * 0.16 / 12, 1e-7);
    EXPECT_EQ(ic[2], 0.0);

    auto straight = Work(10);
    ASSERT_EQ(straight->CalculateSectionProp(), 1);
    EXPECT_EQ(straight->CalculateFiPrincipalAxis(ic), 0.0);
}

// Wall thicknesses (mm) by face: a massive rectangle, the box, a massive circle and a tube.
TEST_F(WorkSectionPropsTest, EfficientThicknessByFace) {
    ASSERT_EQ(0, Run("XSECT, 1, 10, 11, CONCR, 1, 1, 1\r\nDIM, 1, 10, 400, 1000\r\n"
                     "XSECT, 1, 30, 11, CONCR, 1, 1, 1\r\nDIM, 1, 30, 2000, 1500, 300, 250, 250, 200\r\n"
                     "XSECT, 1, 40, 12, CONCR, 1, 1, 1\r\nDIM, 1, 40, 500, 0\r\n"
                     "XSECT, 1, 50, 12, CONCR, 1, 1, 1\r\nDIM, 1, 50, 500, 100\r\n"))
        << m_messages;
    struct Row {
        double station;
        double faces[6];  // faces 0 to 5
    } rows[] = {
        {10, {400, 1000, 1000, 400, 400, -1}},
        {30, {200, 250, 200, 300, 250, -1}},
        {40, {1000, 1000, 1000, 1000, 1000, 1000}},
        {50, {100, 100, 100, 100, 100, 100}},
    };
    for (const Row& r : rows)
        for (int face = 0; face < 6; ++face) {
            SCOPED_TRACE(vx::Format("%g face %d", r.station, face));
            EXPECT_EQ(Work(r.station)->GetEfficientThickness(face), r.faces[face]);
        }
}

// The offset from the reference line to the centre by connection type, on the T-beam whose centre
// is (0, 0.65) and whose point 1 is (-0.15, 0); a distance from a line is positive to its right.
TEST_F(WorkSectionPropsTest, OffsetsAndDistances) {
    ASSERT_EQ(0, Run(Polygon(20, {{-0.15, 0}, {0.15, 0}, {0.15, 0.8}, {0.6, 0.8}, {0.6, 1.0}, {-0.6, 1.0}, {-0.6, 0.8},
                                  {-0.15, 0.8}})))
        << m_messages;
    auto work = Work(20);
    ASSERT_EQ(work->CalculateSectionProp(), 1);
    work->SetDeltaX(0.1);
    work->SetDeltaY(-0.2);
    work->SetConnectSectPointNo(1);
    struct Row {
        int type;
        int result;
        double x, y;
    } rows[] = {
        {0, 1, 0.1, 0.45}, {1, 1, 0, 0}, {2, 1, 0.1, -0.2}, {3, 1, 0.15, 0.65}, {4, 1, 0.25, 0.45}, {7, 1, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        work->SetConnectType(r.type);
        double d[2] = {9, 9};
        EXPECT_EQ(work->CalcDistRefLineToCoG(d), r.result);
        EXPECT_NEAR(d[0], r.x, 1e-12);
        EXPECT_NEAR(d[1], r.y, 1e-12);
    }
    work->SetConnectType(3);
    work->SetConnectSectPointNo(99);
    double d[2] = {9, 9};
    EXPECT_EQ(work->CalcDistRefLineToCoG(d), 0);

    EXPECT_NEAR(CWorkSection::DistancePointToLine(0, -1, 0, 0, 0), 1.0, 1e-12);
    EXPECT_NEAR(CWorkSection::DistancePointToLine(0, 1, 0, 0, 0), -1.0, 1e-12);
    EXPECT_NEAR(CWorkSection::DistancePointToLine(2, 0, 0, 0, -3.14159265359 / 2),
                CWorkSection::DistancePointToLine(2, 0, 0, 0, 3 * 3.14159265359 / 2), 1e-12);
    EXPECT_EQ(CWorkSection::DistancePointToLine(1e-6, 0, 0, 0, 1), 0.0);
    EXPECT_EQ(CWorkSection::DistancePointToLine(nullptr, work->GetSectPointPtr(1), 0), 0.0);
}

// An edit of a design copy marks the document and takes the owner flag of the project.
TEST(WorkSectionChanges, AddChangeMarksTheDocumentAndTakesTheFlag) {
    ScratchDocument doc("worksection");
    CStructure design(1);
    CWorkSection work(&design, nullptr);
    EXPECT_EQ(work.AnyChanges(), 0);
    work.AddChange(std::make_unique<CId>(4, 310, 5));
    EXPECT_TRUE(doc.Get()->IsModified());
    EXPECT_EQ(design.GetFileAdminFlag(doc.Get()->GetPathName()), 1);
    EXPECT_EQ(work.AnyChanges(), 0);  // no record kept
}

}  // namespace
