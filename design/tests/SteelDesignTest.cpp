// The steel member checks on general sections made from command text, against hand calculations
// written here: von Mises with fd = fy/γ, the buckling curves' closed forms, λE = π √(E/fy) and
// Npl = fy A/γ.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/SteelDesign.h"
#include "geometry/KeySection.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "tests/support/CommandFixture.h"

namespace {

class SteelDesignTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(Run("REFLINE, 0, 1, \"Sections\"\r\n"
                      "MSTEEL, 1, 355, 210000, 7850, 510, 12, 1.2e-5, 0.3, 210000, 0, \"S355\"\r\n"
                      "MSTEEL, 2, 460, 210000, 7850, 540, 12, 1.2e-5, 0.3, 210000, 0, \"S460M\"\r\n"
                      "DPSTEEL, 1, 1.1, 1.0, 12, 12\r\n"
                      "DPSECT, 1, 2, 1, 0, 6, 6, 1, 2, 0, 0, 0, 0, 0\r\n"),
                  0)
            << m_messages;
    }
    CKeySection* Make(double station, const std::string& points, const std::string& walls) {
        const std::string s = std::to_string(station);
        std::string text = "XSECT, 0, " + s + ", 14, STEEL, 1, 1, 1\r\n" + points + walls;
        EXPECT_EQ(Run(text), 0) << m_messages;
        m_model->ReCalcAllKeySections(0);
        return m_model->GetKeySectionPtr(0, station);
    }
    // Centre-line I: h 600, b 300, flanges 20 split at the web, web 12.
    CKeySection* MakeI(double station) {
        const std::string s = std::to_string(station);
        return Make(station,
                    "PT, 0, " + s + ", 1, 0, -150, 300\r\nPT, 0, " + s + ", 2, 0, 0, 300\r\nPT, 0, " + s +
                        ", 3, 0, 150, 300\r\nPT, 0, " + s + ", 4, 0, -150, -300\r\nPT, 0, " + s +
                        ", 5, 0, 0, -300\r\nPT, 0, " + s + ", 6, 0, 150, -300\r\n",
                    "LELEM, 0, " + s + ", 1, 0, 1, 0, 2, 1, 1, 1, 1, 2, 0.02\r\nLELEM, 0, " + s +
                        ", 2, 0, 1, 0, 2, 1, 1, 2, 1, 3, 0.02\r\nLELEM, 0, " + s +
                        ", 3, 0, 1, 0, 2, 1, 1, 2, 1, 5, 0.012\r\nLELEM, 0, " + s +
                        ", 4, 0, 1, 0, 2, 1, 1, 4, 1, 5, 0.02\r\nLELEM, 0, " + s +
                        ", 5, 0, 1, 0, 2, 1, 1, 5, 1, 6, 0.02\r\n");
    }
    // Box 600 wide, 300 high: flanges 16, webs 12, each wall on its own pair of points.
    CKeySection* MakeBox(double station) {
        const std::string s = std::to_string(station);
        const double xy[8][2] = {{-300, 150}, {300, 150},   {300, 150},   {300, -150},
                                 {300, -150}, {-300, -150}, {-300, -150}, {-300, 150}};
        std::string pts, walls;
        for (int i = 0; i < 8; ++i)
            pts += "PT, 0, " + s + ", " + std::to_string(i + 1) + ", 0, " + std::to_string(xy[i][0]) + ", " +
                   std::to_string(xy[i][1]) + "\r\n";
        const char* t[4] = {"0.016", "0.012", "0.016", "0.012"};
        for (int k = 0; k < 4; ++k)
            walls += "LELEM, 0, " + s + ", " + std::to_string(k + 1) + ", 0, 1, 0, 2, 1, 1, " +
                     std::to_string(2 * k + 1) + ", 1, " + std::to_string(2 * k + 2) + ", " + t[k] + "\r\n";
        return Make(station, pts, walls);
    }
};

}  // namespace

TEST(SteelCurves, ReductionFactorsOfBothCodes) {
    const struct {
        double lambda, alpha, chi;
    } rows[] = {
        {1.2, 0.49, 0.433769}, {0.6, 0.21, 0.889995}, {1.5, 0.76, 0.276570}, {0.2, 0.34, 1.0}, {0.15, 0.49, 1.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lambda);
        EXPECT_NEAR(CSteelDesign::BucklingCurve84(r.lambda, r.alpha), r.chi, 1e-6);
        EXPECT_NEAR(CSteelDesign::BucklingCurve99(r.lambda, r.alpha, 0.2), r.chi, 1e-6);
        // The closed form χ = 1 / (φ + √(φ² - λ²)).
        if (r.lambda >= 0.2) {
            const double phi = 0.5 * (1 + r.alpha * (r.lambda - 0.2) + r.lambda * r.lambda);
            EXPECT_NEAR(CSteelDesign::BucklingCurve99(r.lambda, r.alpha, 0.2),
                        1 / (phi + std::sqrt(phi * phi - r.lambda * r.lambda)), 1e-12);
        }
    }
}

TEST_F(SteelDesignTest, CurveFactorsFromHandFilledRecords) {
    CKeySection* ks = MakeI(10);
    ASSERT_NE(ks, nullptr);
    ks->SetSectDesParNo(99);  // no override from the section design set
    const struct {
        int code, type, prod, matNo;
        double t2;
        double a0, a1, a2;
        int matched;
    } rows[] = {
        {201, 1000, 0, 1, 0.03, 0.21, 0.34, 2.0, 1},  {202, 1000, 0, 1, 0.03, 0.21, 0.34, 0.21, 1},
        {202, 1000, 0, 2, 0.03, 0.13, 0.13, 0.21, 1}, {202, 1000, 1, 1, 0.05, 0.49, 0.76, 0.49, 1},
        {201, 1003, 1, 1, 0.03, 0.21, 0.21, 1.5, 1},  {202, 10130, 0, 1, 0.03, 0.34, 0.34, 0.21, 1},
        {201, 10150, 0, 1, 0.03, 0.49, 0.49, 1.5, 0}, {202, 10150, 0, 1, 0.03, 0.49, 0.49, 0.49, 0},
        {202, 1000, 3, 1, 0.03, 0.49, 0.49, 0.49, 1}, {201, 14, 1, 1, 0.02, 0.34, 0.34, 1.5, 1},
        {202, 14, 1, 1, 0.021, 0.49, 0.49, 0.49, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.code) + " type " + std::to_string(r.type) + " prod " + std::to_string(r.prod));
        m_model->SetSteelCode(r.code);
        ks->SetMatParNo(r.matNo);
        auto* rec = new SteelSectionStruct;
        rec->SectionCode = r.type;
        rec->ProdType = r.prod;
        rec->Width = 0.3;
        rec->Height = 0.6;
        rec->MaxThickness = rec->FlangeThickness = r.t2;
        rec->WebThickness = 0.012;
        ks->SetSteelSectionStruct(rec);
        CSteelDesign check(m_model.get(), nullptr, ks);
        double f[3];
        EXPECT_EQ(check.SteelBucklingCurveFactor(f), r.matched);
        EXPECT_DOUBLE_EQ(f[0], r.a0);
        EXPECT_DOUBLE_EQ(f[1], r.a1);
        EXPECT_DOUBLE_EQ(f[2], r.a2);
    }
}

TEST_F(SteelDesignTest, LateralCurveSettingSelectsTheImperfectionFactorUnder202) {
    CKeySection* ks = MakeI(12);
    ASSERT_NE(ks, nullptr);
    const struct {
        int code, setting;
        double lateral;
    } rows[] = {{201, 1, 1.5}, {201, 2, 2.0}, {202, 1, 0.49}, {202, 2, 0.21}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.code) + " setting " + std::to_string(r.setting));
        m_model->SetSteelCode(r.code);
        ASSERT_EQ(Run("DPSECT, 1, 2, 1, 0, 6, 6, 1, 2, 0, 0, 0, 0, " + std::to_string(r.setting) + "\r\n"), 0)
            << m_messages;
        CSteelDesign check(m_model.get(), nullptr, ks);
        double f[3];
        check.SteelBucklingCurveFactor(f);
        EXPECT_DOUBLE_EQ(f[0], 0.21);  // curve a by the set
        EXPECT_DOUBLE_EQ(f[1], 0.34);  // curve b
        EXPECT_DOUBLE_EQ(f[2], r.lateral);
    }
}

TEST_F(SteelDesignTest, StressCheckOfTheBox) {
    CKeySection* ks = MakeBox(20);
    ASSERT_NE(ks, nullptr);
    // ML 100, MM 50: σ = 100·0.15/I = 30.864 MPa, τ web = 50/(2·0.18·0.012) = 11.574 MPa;
    // fd = 355/1.1 = 322.727 MPa; the web corners govern the von Mises check.
    const double sigma = 100 * 0.15 / 0.000486 / 1000, tau = 50 / (2 * 0.18 * 0.012) / 1000;
    const double fd = 355 / 1.1, sv = std::sqrt(sigma * sigma + 3 * tau * tau);
    const struct {
        int code;
        double expected;
    } rows[] = {{201, 0.103671}, {202, 0.114038}};
    EXPECT_NEAR(sv / (1.1 * fd), 0.103671, 1e-6);
    const double forces[6] = {0, 0, 0, 100, 50, 0}, none[6] = {};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        m_model->SetSteelCode(r.code);
        CSteelDesign check(m_model.get(), nullptr, ks);
        double res[6] = {9, 9, 9, 9, 9, 9};
        EXPECT_EQ(check.SteelStressCheck(forces, res, 1), 1);
        EXPECT_NEAR(res[0], r.expected, 2e-4);
        for (int i = 1; i < 6; ++i) EXPECT_EQ(res[i], 0.0);
        EXPECT_EQ(check.SteelStressCheck(none, res, 1), 1);
        EXPECT_EQ(res[0], 0.0);
    }
    ks->SetDesParNo(99);
    CSteelDesign without(m_model.get(), nullptr, ks);
    double res[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(without.SteelStressCheck(forces, res, 1), 0);
    for (double v : res) EXPECT_EQ(v, 0.0);
}

TEST_F(SteelDesignTest, FlexuralBucklingOfTheIUnderCompressionAndTension) {
    CKeySection* ks = MakeI(30);
    ASSERT_NE(ks, nullptr);
    // λE = 3.1416 √(210000/345) = 77.5088, Npl = 345000/1.1 · 0.0192 = 6021.82 kN;
    // λ̄ = 6/√(I/A)/λE = 0.297953 (x) and 1.130654 (y); χ = 0.977970 (curve a) and 0.517145 (b).
    const double lambdaE = 3.1416 * std::sqrt(210000.0 / 345.0), Npl = 345000.0 / 1.1 * 0.0192;
    EXPECT_NEAR(lambdaE, 77.5088, 1e-4);
    const double lx = 6 / std::sqrt(0.001296 / 0.0192) / lambdaE, ly = 6 / std::sqrt(0.00009 / 0.0192) / lambdaE;
    EXPECT_NEAR(lx, 0.297953, 1e-6);
    EXPECT_NEAR(ly, 1.130654, 1e-6);
    const double chiX = CSteelDesign::BucklingCurve99(lx, 0.21, 0.2),
                 chiY = CSteelDesign::BucklingCurve99(ly, 0.34, 0.2);
    EXPECT_NEAR(chiX, 0.977970, 1e-6);
    EXPECT_NEAR(chiY, 0.517145, 1e-6);
    const double compression[6] = {0, -1000, 0, 0, 0, 0};
    for (int code : {202, 201}) {
        SCOPED_TRACE(code);
        m_model->SetSteelCode(code);
        CSteelDesign check(m_model.get(), nullptr, ks);
        double res[6];
        EXPECT_EQ(check.SteelBucklingCheck(100, -1, 1, 1, compression, res, 1), 1);
        EXPECT_NEAR(res[1], 1000 / Npl / chiX, 1e-5);
        EXPECT_NEAR(res[1], 0.169804, 1e-5);
        EXPECT_NEAR(res[2], 0.321115, 1e-5);
        EXPECT_NEAR(res[0], 0.321115, 1e-5);
        EXPECT_EQ(res[3], 0.0);
        EXPECT_EQ(res[5], 0.0);
    }
    // Tension: code 201 takes PM/Npl for both axes, code 202 has no axial terms.
    const double tension[6] = {0, 1000, 0, 0, 0, 0};
    m_model->SetSteelCode(201);
    double res[6];
    CSteelDesign c201(m_model.get(), nullptr, ks);
    c201.SteelBucklingCheck(100, -1, 1, 1, tension, res, 1);
    EXPECT_NEAR(res[0], 1000 / Npl, 1e-6);
    EXPECT_EQ(res[1], 0.0);
    m_model->SetSteelCode(202);
    CSteelDesign c202(m_model.get(), nullptr, ks);
    c202.SteelBucklingCheck(100, -1, 1, 1, tension, res, 1);
    EXPECT_EQ(res[0], 0.0);
    // No record: nothing to check.
    ks->SetSteelSectionStruct(nullptr);
    CSteelDesign bare(m_model.get(), nullptr, ks);
    EXPECT_EQ(bare.SteelBucklingCheck(100, -1, 1, 1, compression, res, 1), 0);
    for (double v : res) EXPECT_EQ(v, 0.0);
}

// A flat plate 200 x 10 has no second moment about its own axis and no extent across it. A
// direction that carries nothing still uses nothing: in tension code 201 takes PM/Npl and code
// 202 nothing, and every figure stays finite; a moment about the stiff axis adds its share.
TEST_F(SteelDesignTest, FlatPlateIsCheckedInTheDirectionsItCarries) {
    CKeySection* ks = Make(40, "PT, 0, 40, 1, 0, -100, 0\r\nPT, 0, 40, 2, 0, 100, 0\r\n",
                           "LELEM, 0, 40, 1, 0, 1, 0, 2, 1, 1, 1, 1, 2, 0.01\r\n");
    ASSERT_NE(ks, nullptr);
    const SteelSectionStruct* r = ks->PeekSteelSectionStruct();
    ASSERT_NE(r, nullptr);
    ASSERT_NEAR(r->Area, 0.002, 1e-12);
    ASSERT_EQ(r->InertL, 0.0);
    const double Npl = 355000.0 / 1.1 * 0.002;  // 645.45 kN
    const struct {
        int code;
        double forces[6];
        double governing;  // results[0]; the axial ratios of tension are 0
    } rows[] = {
        {201, {0, 300, 0, 0, 0, 0}, 300 / Npl},
        {202, {0, 300, 0, 0, 0, 0}, 0.0},
        {201, {0, 0.0, 0, 0, 0, 0}, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        m_model->SetSteelCode(row.code);
        CSteelDesign check(m_model.get(), nullptr, ks);
        double res[6];
        EXPECT_EQ(check.SteelBucklingCheck(100, -1, 1, 1, row.forces, res, 1), 1);
        EXPECT_NEAR(res[0], row.governing, 1e-9);
        for (int i = 1; i < 6; ++i) EXPECT_EQ(res[i], 0.0) << i;
    }
    // Bending about the stiff axis (MN) in tension: its share Mz/MRd1' is finite and counts.
    m_model->SetSteelCode(201);
    CSteelDesign check(m_model.get(), nullptr, ks);
    const double bent[6] = {0, 300, 0, 0, 0, 5};
    double res[6];
    check.SteelBucklingCheck(100, -1, 1, 1, bent, res, 1);
    for (double v : res) EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_GT(res[0], 300 / Npl);
    // Pressed, the plate has no resistance about its own axis: the check cannot be made.
    const double pressed[6] = {0, -300, 0, 0, 0, 0};
    for (int code : {201, 202}) {
        m_model->SetSteelCode(code);
        CSteelDesign c(m_model.get(), nullptr, ks);
        EXPECT_EQ(c.SteelBucklingCheck(100, -1, 1, 1, pressed, res, 1), 0) << code;
        for (double v : res) EXPECT_EQ(v, 0.0) << code;
    }
}

// A hollow catalogue profile of family 130 or 131 checks on curve a under code 202, any other
// hollow section on curve b.
TEST_F(SteelDesignTest, HollowCatalogueProfileTakesCurveAUnder202) {
    ASSERT_EQ(Run("XSECT, 0, 50, RHS90x3.6, STEEL, 1, 1, 1\r\n"), 0) << m_messages;
    m_model->ReCalcAllKeySections(0);
    CKeySection* rhs = m_model->GetKeySectionPtr(0, 50);
    ASSERT_NE(rhs, nullptr);
    ASSERT_GT(rhs->GetType(), 10000);
    const double* row = m_model->GetLibProfileData(rhs->GetType() - 10000);
    ASSERT_NE(row, nullptr);
    const int family = static_cast<int>(row[0]);
    ASSERT_TRUE(family == 130 || family == 131) << family;
    rhs->SetSectDesParNo(99);
    m_model->SetSteelCode(202);
    double f[3];
    CSteelDesign check(m_model.get(), nullptr, rhs);
    EXPECT_EQ(check.SteelBucklingCurveFactor(f), 1);
    EXPECT_DOUBLE_EQ(f[0], 0.21);
    EXPECT_DOUBLE_EQ(f[1], 0.21);
    EXPECT_DOUBLE_EQ(f[2], 0.21);  // rolled
}

// The equivalent moments along a member of two elements read the stored section forces of the
// result named: a uniform ML and a linear MN from -20 to 40 kNm.
TEST_F(SteelDesignTest, EquivalentMomentsAlongTheMember) {
    ASSERT_NE(MakeI(1), nullptr);
    ASSERT_EQ(Run("NODE, 1, 3, 1, 0, 0, 0, 3\r\n"
                  "ELEM, 1, 2, 1, 1, 2, 1\r\n"
                  "ELSPINS, 1, 2, 1, 1, 0, 4\r\n"
                  "DESGINS, 1, 2, 1, 0, 1, 0.5\r\n"
                  "MEMBER, 1, 1, 1, 2, 1\r\n"),
              0)
        << m_messages;
    CElement* first = m_model->GetElementPtr(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetMemberPtr(), nullptr);
    CSteelDesign none(m_model.get(), first, nullptr);
    double m[2] = {7, 8}, beta[2];
    EXPECT_EQ(none.EqMoment84(1, 1, m), 1);  // nothing stored: the moments stay
    EXPECT_EQ(m[0], 7);
    EXPECT_EQ(none.EqMoment99(1, 1, beta), 1);
    EXPECT_EQ(beta[0], 1.1);
    double total = 0.0;
    for (int no : {1, 2}) {
        CElement* e = m_model->GetElementPtr(no);
        ASSERT_NE(e, nullptr);
        ASSERT_GT(e->GetLength(), 0.0);
        ASSERT_FALSE(e->GetSectionListPtr()->empty());
        for (const auto& ds : *e->GetSectionListPtr()) {
            const double x = total + e->GetLength() * ds->GetXoverL();
            double f[8] = {0, 0, 0, 50, 0, -20 + 60 * x / 6};
            int limitState = 1, longTerm = 0;
            ASSERT_EQ(m_model->GetMemResBasePtr()->SectionForceInBase(0, 5, m_model->GetNo(), no, ds->GetXoverL(), 1, 1,
                                                                      limitState, longTerm, f),
                      1);
        }
        total += e->GetLength();
    }
    ASSERT_NEAR(total, 6.0, 1e-9);
    CSteelDesign check(m_model.get(), first, nullptr);
    ASSERT_EQ(check.EqMoment84(1, 1, m), 0);
    EXPECT_NEAR(m[0], 50, 1e-9);                    // uniform: Meq = M
    EXPECT_NEAR(m[1], 0.6 * 40 + 0.4 * -20, 1e-9);  // linear: 0.6 M2 + 0.4 M1
    EXPECT_EQ(check.EqMoment84(3, 1, m), 1);        // traffic results: not read
    ASSERT_EQ(check.EqMoment99(1, 1, beta), 0);
    EXPECT_NEAR(beta[0], 1.1, 1e-9);  // 1.8 - 0.7
    EXPECT_NEAR(beta[1], 1.8 - 0.7 * -20 / 40, 1e-9);
}
