// The steel sums of a work section's bars and cables as they stand: areas in mm² from diameters in
// mm, second moments in m⁴ from positions in m, the groups' centres and extreme rows, and the
// comparison of a group with its fresh copy. Checked against hand sums (tolerance 1e-9 relative).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "tests/support/CommandFixture.h"

namespace {

constexpr double kPi = 3.14159265359;

class SteelSumsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        // A 400 x 1000 rectangle with a group on its top face and one on its bottom face.
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                         "XSECT, 1, 10, 11, CONCR, 1, 1, 1, \"Rect\"\r\nDIM, 1, 10, 400, 1000\r\n"
                         "RETYP, 20, 1, 4, 1, 20\r\n"
                         "RE, 1, 10, 1, 1, 2, 50, 50, 50, 50, 400\r\nREAS, 1, 10, 1, 1, 1,, 20, 0\r\n"
                         "RE, 1, 10, 2, 2, 2, 50, 50, 50, 50, 400\r\nREAS, 1, 10, 2, 1, 1,, 20, 0\r\n"))
            << m_messages;
    }
};

// Four 20 mm bars on each of the faces y = +-0.44 m, at x = +-0.06 and +-0.18 m.
TEST_F(SteelSumsTest, BarsOfTheRectangleSumToAreaAndSecondMoments) {
    CWorkSection work(m_model.get(), *m_model->GetKeySectionPtr(1, 10), nullptr);
    ASSERT_EQ(work.GetReinfGroupList()->size(), 2u);
    const double ys[2] = {0.44, -0.44};
    for (int k = 0; k < 2; ++k) {
        CReinfGroup& g = *(*work.GetReinfGroupList())[k];
        for (double x : {-0.18, -0.06, 0.06, 0.18}) g.GetReinfList()->push_back(std::make_unique<CReinf>(x, ys[k], 20, 1));
    }
    CReinfGroup& top = *work.GetReinfGroupList()->front();
    const CReinfGroup fresh(top);  // copied before any sum was taken

    const double bar = kPi * 20 * 20 / 4;  // 314.159 mm²
    work.CalcReinfAndPrestArea(1);
    EXPECT_NEAR(work.GetReinfArea(), 8 * bar, 1e-9);
    EXPECT_NEAR(work.GetReinfArea(), 2513.274, 1e-3);
    EXPECT_EQ(work.GetPrestArea(), 0.0);
    EXPECT_EQ(top.GetAs(), 4 * bar);

    // The turned copies the design works on give the second moments of the steel.
    for (const auto& g : *work.GetReinfGroupList()) work.GetTempReinfGroupList()->push_back(std::make_unique<CReinfGroup>(*g));
    work.CalculateIs();
    const double isx = 8 * bar * 0.44 * 0.44 / 1e6, isy = 4 * bar * (0.06 * 0.06 + 0.18 * 0.18) / 1e6;
    EXPECT_NEAR(work.GetIs(1), isx, 1e-18);
    EXPECT_NEAR(work.GetIs(2), isy, 1e-18);
    EXPECT_NEAR(work.GetIs(1), 4.865699e-4, 1e-10);
    EXPECT_NEAR(work.GetIs(2), 4.523893e-5, 1e-11);

    double cog[2];
    top.GetCoG(cog);
    EXPECT_NEAR(cog[0], 0.0, 1e-15);
    EXPECT_NEAR(cog[1], 0.44, 1e-15);
    EXPECT_EQ(top.GetYmin(), 0.44);
    EXPECT_EQ(top.GetYmax(), 0.44);

    // A group and its fresh copy have the same steel: their areas are compared once computed on
    // both sides. One bar less is a different specification.
    EXPECT_EQ(top.CompareReinfSpec(&fresh, 1), 0);
    EXPECT_EQ(fresh.CompareReinfSpec(&top, 1), 0);
    top.GetReinfList()->pop_back();
    top.CalculateAs();
    EXPECT_EQ(top.CompareReinfSpec(&fresh, 1), 1);

    // Without bars: no area, no rows, the centre left unknown.
    CReinfGroup empty;
    EXPECT_EQ(empty.GetAs(), 0.0);
    EXPECT_EQ(empty.GetYmin(), 1e100);
    EXPECT_EQ(empty.GetYmax(), -1e100);
    empty.GetCoG(cog);
    EXPECT_EQ(cog[0], -1e100);
}

// Cables: 15.2 mm strands of 181.46 mm² each, summed into the prestress total alone.
TEST_F(SteelSumsTest, CablesSumIntoThePrestressArea) {
    CWorkSection work(m_model.get(), *m_model->GetKeySectionPtr(1, 10), nullptr);
    auto g = std::make_unique<CPrestGroup>();
    g->SetNo(1);
    for (double x : {-0.1, 0.1}) {
        g->GetPrestList()->push_back(std::make_unique<CPrest>(1, x, -0.4));
        g->GetPrestList()->back()->SetDiameter(15.2);
    }
    const CPrestGroup fresh(*g);
    work.GetPrestGroupList()->push_back(std::move(g));
    work.CalcReinfAndPrestArea(2);
    const double strand = 15.2 * 15.2 * kPi / 4;
    EXPECT_NEAR(strand, 181.46, 0.005);
    EXPECT_NEAR(work.GetPrestArea(), 2 * strand, 1e-9);
    EXPECT_EQ(work.GetReinfArea(), 0.0);
    CPrestGroup& cables = *work.GetPrestGroupList()->front();
    EXPECT_EQ(cables.ComparePrestSpec(&fresh, 1), 0);
    ASSERT_EQ(cables.CalculateIs(), 1);
    double is[2];
    cables.GetIs(is);
    EXPECT_NEAR(is[0], 2 * strand * 0.16 / 1e6, 1e-18);
    EXPECT_NEAR(is[1], 2 * strand * 0.01 / 1e6, 1e-18);
    EXPECT_EQ(cables.GetYmin(), -0.4);
}

}  // namespace
