// Thin-walled steel sections and catalogue profile sections, built as a user builds them (XSECT
// and DIM, SECTINS, a profile's name as the type) and brought up to date as reading a command file
// does. Numbers against hand formulas in m and MPa per kN or kNm; relative tolerance 1e-4 for the
// figures given to five or six digits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "geometry/StressPoint.h"
#include "model/Structure.h"
#include "tests/support/CommandFixture.h"

namespace {

class SteelSectionTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // The material and design sets of a new project, as vexa-batch starts it.
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(Run("REFLINE, 0, 1, \"Sections\"\r\n"), 0) << m_messages;
    }
    // Runs the lines and updates every key section as the end of a command file does.
    CKeySection* Make(const std::string& lines, double station = 30)
    {
        EXPECT_EQ(Run(lines), 0) << m_messages;
        m_model->ReCalcAllKeySections(0);
        return m_model->GetKeySectionPtr(0, station);
    }
    // The normal (kind 0) or shear (kind 1) vector entry of stress point `sp` (1-based) of element `no`.
    static double Stress(CKeySection* ks, int no, int sp, int kind, int entry, double* x = nullptr, double* y = nullptr)
    {
        CLineElem* e = ks->GetLineElemPtr(no);
        if (!e || sp < 1 || sp > static_cast<int>(e->GetStressPointList()->size()))
            return NAN;
        const CStressPoint& p = *(*e->GetStressPointList())[sp - 1];
        if (x)
            *x = p.GetX();
        if (y)
            *y = p.GetY();
        double s[6], t[6];
        p.GetStressVectors(s, t);
        return kind == 0 ? s[entry] : t[entry];
    }
};

void ExpectRel(double actual, double expected, double rel = 1e-4)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << "expected " << expected;
}

}  // namespace

TEST_F(SteelSectionTest, GeneratorsGiveTheirPropertiesAndRecords)
{
    const struct {
        const char* lines;
        double A, IL, IN, IT;
        int code, prodType, elements;
    } cases[] = {
        // IDS h 300, b 150, tf 10, tw 6: A = 2 b tf + (h - 2 tf) tw; IT = (2 b tf^3 + hw tw^3) / 3.
        {"XSECT, 0, 30, IDS, STEEL, 1, 1, 1\r\nDIM, 0, 30, 300, 150, 10, 6\r\n", 0.00468, 7.4051e-5, 5.63004e-6,
         (2 * 0.15 * 1e-6 + 0.28 * 0.006 * 0.006 * 0.006) / 3, 1000, 0, 5},
        // T h 400, b 300, tf 20, tw 15.
        {"XSECT, 0, 30, T, STEEL, 1, 1, 1\r\nDIM, 0, 30, 400, 300, 20, 15\r\n", 0.3 * 0.02 + 0.38 * 0.015, 1.85713e-4,
         4.51069e-5, (0.38 * 0.015 * 0.015 * 0.015 + 0.3 * 0.02 * 0.02 * 0.02) / 3, 1002, 0, 4},
        // BOX 300 x 200 x 10: IT = 2 (h - t)^2 (b - t)^2 t / ((b - t) + (h - t)).
        {"XSECT, 0, 30, BOX, STEEL, 1, 1, 1\r\nDIM, 0, 30, 300, 200, 10\r\n", 0.0096,
         (0.2 * 0.027 - 0.18 * 0.28 * 0.28 * 0.28) / 12, (0.3 * 0.008 - 0.28 * 0.18 * 0.18 * 0.18) / 12, 1.265e-4, 1003,
         0, 8},
        // PIPE 200 x 10.
        {"XSECT, 0, 30, PIPE, STEEL, 1, 1, 1\r\nDIM, 0, 30, 200, 10\r\n", 0.00596903, 2.70098e-5, 2.70098e-5,
         2 * 2.70098e-5, 1004, 0, 4},
        // ISS with equal flanges: the IDS plus the flanges' own b tf^3 / 12.
        {"XSECT, 0, 30, ISS, STEEL, 1, 1, 1\r\nDIM, 0, 30, 300, 150, 10, 150, 10, 6\r\n", 0.00468, 7.4051e-5 + 2.5e-8, 5.63004e-6,
         (2 * 0.15 * 1e-6 + 0.28 * 0.006 * 0.006 * 0.006) / 3, 1001, 0, 6},
        // WBOX with vertical webs (at = ab): a box of two flanges and two webs.
        {"XSECT, 0, 30, WBOX, STEEL, 1, 1, 1\r\nDIM, 0, 30, 1000, 2000, 20, 1000, 1200, 20, 1000, 12\r\n",
         2 * 0.02 + 1.2 * 0.02 + 2 * 0.96 * 0.012, NAN, NAN, 4 * std::pow(1.0 * 0.98, 2) / (1 / 0.02 * 2 + 0.98 * 2 / 0.012),
         1005, 1, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        CKeySection* ks = Make(c.lines);
        ASSERT_NE(ks, nullptr);
        EXPECT_EQ(ks->GetLastMessage(), "");
        ExpectRel(ks->GetSectionArea(), c.A);
        if (!std::isnan(c.IL))
            ExpectRel(ks->GetMomInertL(), c.IL);
        if (!std::isnan(c.IN))
            ExpectRel(ks->GetMomInertN(), c.IN);
        ExpectRel(ks->GetIc(3), c.IT);
        EXPECT_EQ(static_cast<int>(ks->GetLineElemList()->size()), c.elements);
        const SteelSectionStruct* r = ks->PeekSteelSectionStruct();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->SectionCode, c.code);
        EXPECT_EQ(r->ProdType, c.prodType);
        EXPECT_EQ(r->Area, ks->GetSectionArea());
        EXPECT_EQ(r->Spare1 + r->Spare2 + r->Spare3, 0);
        // A second run gives the same section, not a second set.
        const size_t points = ks->GetSectPointList()->size();
        ks->UpdateKeySection(0);
        EXPECT_EQ(ks->GetSectPointList()->size(), points);
        EXPECT_EQ(static_cast<int>(ks->GetLineElemList()->size()), c.elements);
        ExpectRel(ks->GetSectionArea(), c.A);
    }
}

TEST_F(SteelSectionTest, StressVectorsAtTheirPoints)
{
    CKeySection* ids = Make("XSECT, 0, 30, IDS, STEEL, 1, 1, 1\r\nDIM, 0, 30, 300, 150, 10, 6\r\n");
    ASSERT_NE(ids, nullptr);
    ExpectRel(ids->GetWarpingStiffness(), 1.18266e-7);
    double x = 0, y = 0;
    // Web, stress point 3 at (0, 0): tau2 = (hw^2 tw / 8 + b tf (h - tf) / 2) / (IL tw) / 1000.
    ExpectRel(Stress(ids, 3, 3, 1, 2, &x, &y), 0.62187);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    // Web, stress point 5 at (0, 0.14): sigma3 = -0.001 y / IL.
    ExpectRel(Stress(ids, 3, 5, 0, 3, &x, &y), -1.89059);
    EXPECT_NEAR(y, 0.14, 1e-12);
    // Bottom flange, element 1: at x = -0.075 sigma5 = -0.001 x / IN; at x = 0 tau0 = -0.001 b^2 / 8 / IN.
    ExpectRel(Stress(ids, 1, 1, 0, 5, &x), 13.3214);
    EXPECT_NEAR(x, -0.075, 1e-12);
    ExpectRel(Stress(ids, 1, 5, 1, 0, &x), -0.49955);
    EXPECT_NEAR(x, 0, 1e-12);
    ExpectRel(Stress(ids, 1, 3, 0, 1), 0.001 / 0.00468);

    CKeySection* tee = Make("XSECT, 0, 40, T, STEEL, 1, 1, 1\r\nDIM, 0, 40, 400, 300, 20, 15\r\n", 40);
    ASSERT_NE(tee, nullptr);
    ExpectRel(tee->GetCoGY(), 0.292564);
    ExpectRel(tee->GetCoSY(), 0.39);

    // BOX: tau4 = 0.001 / (2 (b - t)(h - t) t) in every element.
    CKeySection* box = Make("XSECT, 0, 50, BOX, STEEL, 1, 1, 1\r\nDIM, 0, 50, 300, 200, 10\r\n", 50);
    ASSERT_NE(box, nullptr);
    for (int no = 1; no <= 8; ++no)
        ExpectRel(Stress(box, no, 2, 1, 4), 0.907441);

    // PIPE: centre line of radius rm = (D - t) / 2; tau4 = 0.016 D / ((D^4 - Di^4) pi).
    CKeySection* pipe = Make("XSECT, 0, 60, PIPE, STEEL, 1, 1, 1\r\nDIM, 0, 60, 200, 10\r\n", 60);
    ASSERT_NE(pipe, nullptr);
    const CSectPoint* p2 = pipe->GetSectPointPtr(2.0);
    ASSERT_NE(p2, nullptr);
    EXPECT_NEAR(p2->GetY(), -0.095, 1e-12);
    for (int no = 1; no <= 4; ++no)
        ExpectRel(Stress(pipe, no, 3, 1, 4), 1.85118);
    // The middle stress point of a quarter lies on the arc.
    Stress(pipe, 1, 3, 0, 3, &x, &y);
    EXPECT_NEAR(std::hypot(x, y), 0.095, 1e-6);
}

// Dimensions that make no section: the line is refused naming the dimension and changes nothing;
// a section that has them anyway builds nothing and says why.
TEST_F(SteelSectionTest, DimensionsThatMakeNoSectionAreRefused)
{
    ASSERT_EQ(Run("XSECT, 0, 30, IDS, STEEL, 1, 1, 1\r\nDIM, 0, 30, 300, 150, 10, 6\r\n"), 0) << m_messages;
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"DIM, 0, 30, 300, 150, 10, 0\r\n", "DIM: section type 1000: the web thickness tw must be greater than 0."},
        {"DIM, 0, 30, 300, 150, 150, 6\r\n", "the web height h - 2 tf must be greater than 0"},
        {"SECTINS, 5, BOX, 210000, 0.3, 300, 200, 100\r\n", "SECTINS: section type 1003: the wall thickness t must be less than half the width b."},
        {"SECTINS, 5, PIPE, 210000, 0.3, 200, 100\r\n", "the wall thickness t must be less than half the outer diameter D"},
        {"SECTINS, 5, ISS, 210000, 0.3, 300, 150, 10, 150\r\n", "the bottom flange thickness tb must be greater than 0"},
        {"PROFILE, 0, 70, T, 400, 300, 400, 15\r\n", "PROFILE: section type 1002: the web height h - tf must be greater than 0."},
        {"SECTINS, 5, 1006, 210000, 0.3, 300, 200, 10\r\n", "SECTINS: section type 1006 is a type without a cross-section."},
        {"SECTINS, 5, 1500, 210000, 0.3, 300, 200, 10\r\n", "SECTINS: section type 1500 is a type without a cross-section."},
        {"SECTINS, 5, 2600, 210000, 0.3, 300, 200, 10\r\n", "SECTINS: section type 2600 is a type without a cross-section."},
    };
    for (const auto& c : cases)
        ExpectRun(c.line, -2, c.says);
    CKeySection* ks = m_model->GetKeySectionPtr(0, 30);
    EXPECT_EQ(ks->GetSpecParam(3), 6.0);
    EXPECT_EQ(m_model->GetKeySectionPtr(0, 5), nullptr);
    EXPECT_EQ(m_model->GetKeySectionPtr(0, 70), nullptr);

    // A section whose dimensions were never given builds nothing.
    ASSERT_EQ(Run("XSECT, 0, 80, WBOX, STEEL, 1, 1, 1\r\n"), 0) << m_messages;
    CKeySection* empty = m_model->GetKeySectionPtr(0, 80);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->CalcSectionProp(0), 0);
    EXPECT_EQ(empty->GetSectionArea(), 0.0);
    EXPECT_TRUE(empty->GetSectPointList()->empty());
    EXPECT_TRUE(empty->GetLineElemList()->empty());
    EXPECT_EQ(empty->PeekSteelSectionStruct(), nullptr);
    EXPECT_NE(empty->GetLastMessage().find("the height h must be greater than 0"), std::string::npos)
        << empty->GetLastMessage();
}

TEST_F(SteelSectionTest, CatalogueProfilesFromTheLibrary)
{
    CKeySection* ipe = Make("XSECT, 0, 30, IPE600, STEEL, 1, 1, 1\r\n");
    ASSERT_NE(ipe, nullptr);
    EXPECT_EQ(ipe->GetType(), 10065);
    const struct {
        double no, x, y;
    } points[] = {{4, 0.03, -0.281}, {5, 0.006, -0.257}, {22, 0, -0.2905}, {17, -0.11, -0.3}};
    for (const auto& p : points) {
        SCOPED_TRACE(p.no);
        const CSectPoint* sp = ipe->GetSectPointPtr(p.no);
        ASSERT_NE(sp, nullptr);
        EXPECT_NEAR(sp->GetX(), p.x, 1e-12);
        EXPECT_NEAR(sp->GetY(), p.y, 1e-12);
    }
    EXPECT_EQ(ipe->GetLineElemList()->size(), 5u);
    ASSERT_NE(ipe->GetAreaElemPtr(1), nullptr);
    EXPECT_EQ(ipe->GetAreaElemPtr(1)->GetPointCount(), 17);
    EXPECT_EQ(ipe->PeekSteelSectionStruct()->SectionCode, 10101);
    EXPECT_EQ(ipe->GetSpecParam(0), 101.0);
    EXPECT_EQ(ipe->GetSpecParam(30), 0.0);

    // IPE300: A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2 = 5381.2 mm2.
    CKeySection* ipe300 = Make("XSECT, 0, 40, IPE300, STEEL, 1, 1, 1\r\n", 40);
    ASSERT_NE(ipe300, nullptr);
    EXPECT_EQ(ipe300->GetType(), 10058);
    ExpectRel(ipe300->GetSectionArea(), 2 * 150 * 10.7e-6 + 278.6 * 7.1e-6 + (4 - M_PI) * 225e-6, 1e-5);

    // Square hollow section 90 x 3.6 (hot-finished): drawn corner radii 2t and t.
    CKeySection* rhs = Make("XSECT, 0, 50, RHS90x3.6, STEEL, 1, 1, 1\r\n", 50);
    ASSERT_NE(rhs, nullptr);
    const CSectPoint* p2 = rhs->GetSectPointPtr(2.0);
    const CSectPoint* p3 = rhs->GetSectPointPtr(3.0);
    ASSERT_TRUE(p2 && p3);
    EXPECT_NEAR(0.045 - p2->GetY(), 0.0072, 1e-12);
    const CSectPoint* p11 = rhs->GetSectPointPtr(11.0);
    EXPECT_NEAR(p11->GetY() - (-0.045 + 0.0036), 0.0036, 1e-12);
    const SteelSectionStruct* r = rhs->PeekSteelSectionStruct();
    EXPECT_EQ(r->SectionCode, 10131);
    EXPECT_NEAR(r->MaxThickness, 0.0036, 1e-15);
    EXPECT_NEAR(r->FlangeThickness, 0.0036, 1e-15);
    EXPECT_NEAR(r->WebThickness, 0.0036, 1e-15);

    // Tube 1219 x 25: centre line of radius (D/2 + Di/2) / 2 = 0.597.
    CKeySection* tube = Make("XSECT, 0, 60, TUBE1219x25, STEEL, 1, 1, 1\r\n", 60);
    ASSERT_NE(tube, nullptr);
    for (double no : {1.0, 2.0, 3.0, 4.0, 5.0}) {
        const CSectPoint* p = tube->GetSectPointPtr(no);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(std::hypot(p->GetX(), p->GetY()), 0.597, 1e-12);
    }
    EXPECT_EQ(tube->PeekSteelSectionStruct()->SectionCode, 10140);
}

// A family without a generator builds nothing; a type past the library says so.
TEST_F(SteelSectionTest, ProfilesWithoutAGeneratorBuildNothing)
{
    ASSERT_EQ(Run("LIBPROF, UNP, 100, 50, 6, 8.5, \"UNP100\"\r\n"), 0) << m_messages;
    CKeySection* unp = Make("XSECT, 0, 30, UNP100, STEEL, 1, 1, 1\r\n");
    ASSERT_NE(unp, nullptr);
    EXPECT_EQ(unp->GetType(), 10980);
    EXPECT_TRUE(unp->GetSectPointList()->empty());
    EXPECT_TRUE(unp->GetLineElemList()->empty());
    EXPECT_EQ(unp->PeekSteelSectionStruct(), nullptr);

    EXPECT_EQ(Run("XSECT, 0, 40, 10981, STEEL, 1, 1, 1\r\n"), -2);
    EXPECT_EQ(m_model->GetKeySectionPtr(0, 40), nullptr);
    // The first profile is a type too.
    EXPECT_EQ(Run("XSECT, 0, 40, 10000, STEEL, 1, 1, 1\r\n"), 0) << m_messages;
}
