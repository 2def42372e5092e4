// One bundle of bars: its area, the centres of its single bars, its strain from a strain plane,
// and its crack spacing and crack width under codes 102, 103 and 104, against hand formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/Structure.h"
#include "tests/support/CommandFixture.h"

namespace {

constexpr double kPi = 3.14159265359;

TEST(ReinfBars, AreaAndBarCentres)
{
    EXPECT_NEAR(CReinf(0, 0, 16, 3).GetAs(), 603.19, 0.005);  // 3 x pi x 16² / 4

    struct Row {
        double bars, rotation;
        std::vector<double> x, y;  // 0.1 mm
    };
    const double h = 0.2887 * 20, v = 0.5774 * 20;
    const Row rows[] = {
        {1, 0, {1000}, {2000}},
        {2, 0, {900, 1100}, {2000, 2000}},
        {2, kPi / 2, {1000, 1000}, {1900, 2100}},
        {3, 0, {900, 1100, 1000}, {2000 - 10 * h, 2000 - 10 * h, 2000 + 10 * v}},
        {4, 0, {900, 1100, 900, 1100}, {1900, 1900, 2100, 2100}},
        {4, kPi, {1100, 900, 1100, 900}, {2100, 2100, 1900, 1900}},
        {5, 0, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.bars << " bars turned " << r.rotation);
        CReinf bundle(0.1, 0.2, 20, r.bars);
        bundle.SetRotation(r.rotation);
        double x[4] = {}, y[4] = {};
        ASSERT_EQ(bundle.CalcCenterOfBars(x, y), static_cast<int>(r.x.size()));
        for (size_t i = 0; i < r.x.size(); ++i) {
            EXPECT_NEAR(x[i], r.x[i], 1e-6) << i;
            EXPECT_NEAR(y[i], r.y[i], 1e-6) << i;
        }
    }
}

// Eps = eps0 + e0 - (Y - yr) kx + (X - xr) ky, per mille, whatever the kind.
TEST(ReinfBars, StrainFromAPlane)
{
    struct Row {
        double eps0, plane[3], ref[2], expected;
    };
    const Row rows[] = {
        {0.0, {1.0, 0.0, 0.0}, {0.0, 0.0}, 1.0},
        {0.0, {0.0, 2.0, 0.0}, {0.0, 0.0}, -0.4},   // 0.2 m above the axis, kx 2
        {0.0, {0.0, 0.0, 3.0}, {0.0, 0.0}, 0.3},    // 0.1 m right, ky 3
        {0.5, {1.0, 2.0, 3.0}, {0.1, -0.3}, 0.5},   // 1 - 0.5 x 2 + 0
        {-2.0, {0.0, 0.0, 0.0}, {5.0, 5.0}, -2.0},  // the initial strain alone
    };
    for (const Row& r : rows) {
        CReinf bundle(0.1, 0.2, 20, 1);
        EXPECT_NEAR(bundle.CalcStrain(2, r.eps0, r.plane, r.ref), r.expected, 1e-12);
        EXPECT_NEAR(bundle.GetEps(), r.expected, 1e-12);
    }
    EXPECT_EQ(CReinf().GetEps(), 1e100);
    EXPECT_EQ(CReinf().GetWk(), -1.0);
}

// A bundle of one bar d 16 with cover 40, spacing 150 in a 400 mm member, under a uniform tension
// of 1 per mille from the section's result record.
class ReinfCrackTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_group.SetNo(1);
        m_bundle = std::make_unique<CReinf>(0.0, 0.0, 16, 1);
        m_bundle->SetCover(40);
        m_bundle->SetSpacing(150);
        m_bundle->SetThickness(400);
        m_bundle->SetParent(&m_group);
        m_work.SetStructure(m_model.get());
        m_res.SetEps(1.0);
        m_res.SetKappa(0.0);
        m_work.SetSectionRes(&m_res);
        const double plane[3] = {1.0, 0.0, 0.0}, ref[2] = {0.0, 0.0};
        m_bundle->CalcStrain(2, 0.0, plane, ref);
    }
    void TearDown() override
    {
        m_work.SetSectionRes(nullptr);
        CommandFixture::TearDown();
    }
    double Width(int loadKind = 1)
    {
        const double s[3] = {1.0, 0.0, 0.0}, ref[2] = {0.0, 0.0};
        return m_bundle->CalcCrackWidths(&m_work, 0.0, s, s, ref, loadKind, 0.4, 0.5, 0.0, 16, 0.0);
    }
    CReinfGroup m_group;
    CWorkSection m_work;
    CSectionRes m_res;
    std::unique_ptr<CReinf> m_bundle;
};

TEST_F(ReinfCrackTest, SpacingAndWidthUnderCodes102And103)
{
    const double as = kPi * 16 * 16 / 4;  // 201.06 mm²
    struct Row {
        int code;
        double spacing, hef, srm;
    };
    const Row rows[] = {
        // hef = min(c + 8 d, t/2) = 168; srm = 2 (c + 0.1 s) + k1 k2 d / rho, k2 0.25
        {102, 150, 168, 2 * (40 + 15) + 0.4 * 0.25 * 16 / (as / 150 / 168)},
        // hef = min(2 c + d, t/2) = 96; srm = k1 k2 d / rho + 50
        {103, 150, 96, 0.4 * 0.25 * 16 / (as / 150 / 96) + 50},
        // wider than 15 d (240) and 16 d (256): the effective area shrinks by 15 d / s, 16 d / s
        {102, 300, 168, 2 * (40 + 30) + 0.4 * 0.25 * 16 / (as / 300 * (240.0 / 300) / 168)},
        {103, 300, 96, 0.4 * 0.25 * 16 / (as / 300 * (256.0 / 300) / 96) + 50},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " s " << r.spacing);
        m_model->SetConcrCode(r.code);
        m_bundle->SetSpacing(r.spacing);
        const double wk = Width();
        EXPECT_NEAR(m_bundle->GetSrm(), r.srm, 1e-9);
        EXPECT_EQ(m_bundle->GetR(), 0.4);
        EXPECT_NEAR(wk, 1.7 * 0.4 * 1.0 * r.srm / 1000, 1e-12);
        EXPECT_EQ(m_bundle->GetWk(), wk);
    }
    m_model->SetConcrCode(102);
    m_bundle->SetSpacing(150);
    EXPECT_NEAR(Width(), 0.2112, 5e-5);
    EXPECT_NEAR(m_bundle->GetSrm(), 310.5, 0.05);
    m_model->SetConcrCode(103);
    Width();
    EXPECT_NEAR(m_bundle->GetSrm(), 164.6, 0.05);
    // A spacing wider than the limit raises srm.
    m_bundle->SetSpacing(257);
    const double wide = (Width(), m_bundle->GetSrm());
    m_bundle->SetSpacing(256);
    EXPECT_GT(wide, (Width(), m_bundle->GetSrm()));
}

TEST_F(ReinfCrackTest, ReductionFactorNeverBelowPointFour)
{
    m_model->SetConcrCode(102);
    const double ref[2] = {0.0, 0.0};
    struct Row {
        int code;
        double e1, e2, expected;
    };
    const Row rows[] = {
        {102, 1.0, 0.5, 1 - 0.4 * (0.5 / 0.4) * 0.25},  // 0.875
        {103, 1.0, 0.5, 1 - (0.5 / (2.5 * 0.4)) * 0.5},  // 0.75
        {102, 1.0, 2.0, 0.4},
        {103, 1.0, 5.0, 0.4},
        {102, 0.0, 1.0, 0.0},  // no tension under the load
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.code << " " << r.e1 << " " << r.e2);
        const double s1[3] = {r.e1, 0, 0}, s2[3] = {r.e2, 0, 0};
        EXPECT_NEAR(m_bundle->ReductionFactor(s1, s2, ref, 0.4, 0.5, r.code), r.expected, 1e-12);
    }
    // Only the long-term load kind asks for the factor; with equal planes it is 1 - 0.4 x 1.25.
    EXPECT_NEAR((Width(2), m_bundle->GetR()), 0.5, 1e-12);
    EXPECT_EQ((Width(3), m_bundle->GetR()), 0.4);
}

TEST_F(ReinfCrackTest, NoTensionNoProjectAndNoSpacing)
{
    m_model->SetConcrCode(102);
    const double ref[2] = {0.0, 0.0};
    // An excess of exactly 1e-6 per mille counts as tension; less does not.
    const double tiny[3] = {1e-6, 0, 0}, less[3] = {0.9e-6, 0, 0};
    m_bundle->CalcStrain(2, 0.0, less, ref);
    EXPECT_EQ(Width(), 0.0);
    EXPECT_EQ(m_bundle->GetSrm(), 0.0);
    m_bundle->CalcStrain(2, 0.0, tiny, ref);
    EXPECT_GT(m_bundle->CrackSpacing(&m_work, 0.0, nullptr, 0.4, 0.0, 16), 0.0);

    // Without a project behind the section, or without a group: -1.
    const double plane[3] = {1.0, 0.0, 0.0};
    m_bundle->CalcStrain(2, 0.0, plane, ref);
    CWorkSection alone;
    EXPECT_EQ(m_bundle->CrackSpacing(&alone, 0.0, nullptr, 0.4, 0.0, 16), -1.0);
    EXPECT_EQ(m_bundle->CalcCrackWidths(&alone, 0.0, plane, plane, ref, 1, 0.4, 0.5, 0, 16, 0), -1.0);
    CReinf orphan(*m_bundle);
    EXPECT_EQ(orphan.CalcCrackWidths(&m_work, 0.0, plane, plane, ref, 1, 0.4, 0.5, 0, 16, 0), -1.0);
    EXPECT_EQ(orphan.GetWk(), 0.0);

    // A spacing of no width: no crack, and the box once per pass of the group.
    CReinf second(*m_bundle);
    second.SetParent(&m_group);
    m_bundle->SetSpacing(0);
    second.SetSpacing(0);
    m_group.StartCrackPass();
    EXPECT_EQ(Width(), 0.0);
    EXPECT_EQ(second.CalcCrackWidths(&m_work, 0.0, plane, plane, ref, 1, 0.4, 0.5, 0, 16, 0), 0.0);
    EXPECT_EQ(m_boxes, std::vector<std::string>{"Not valid bundle spacing"});
    m_group.StartCrackPass();
    Width();
    EXPECT_EQ(m_boxes.size(), 2u);

    // Codes without rules of their own leave the width to the design engine.
    m_bundle->SetSpacing(150);
    m_model->SetConcrCode(101);
    EXPECT_EQ(Width(), 0.0);
}

// BS 5400: no width unless one extreme fibre is in tension; with both in tension the neutral axis
// lies at depth 0 and the width follows the hand formula.
TEST_F(ReinfCrackTest, Code104)
{
    m_model->SetConcrCode(104);
    m_res.SetE1(-1.0);
    m_res.SetE2(0.0);
    EXPECT_EQ(Width(), 0.0);

    // A 400 mm deep outline about the bundle, both fibres in tension.
    CWorkSection::SectPointList pts;
    const double corners[4][2] = {{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}};
    for (int i = 0; i < 4; ++i)
        pts.push_back(std::make_unique<CSectPoint>(i + 1.0, 1, corners[i][0], corners[i][1]));
    m_work.SetSectPointList(pts);
    m_work.MakeConvSectPointList();
    m_res.SetE1(0.5);
    m_res.SetE2(1.0);
    const double as = kPi * 16 * 16 / 4, h = 400, c = 40, s = 150, t = 400, cnom = 0.0;
    const double eps = 1.0 / 1000, em = eps - 3.8 * s * h * (h - c + cnom) / (eps * as * h) * (1 - 0.5) * 1e-9;
    const double acr = std::sqrt(c * c + s * s / 4);
    ASSERT_GT(em, 0.0);
    ASSERT_LE(h / t, 1.5);
    EXPECT_NEAR(Width(), 3 * acr * em / (1 + 2 * (acr - cnom) / h), 1e-12);
}

}  // namespace
