// Sub-areas entered by SUBAR lines: their corners, faces and properties on the box girder's webs and
// flanges (checked against the rectangles' closed forms), given corners and the failures of Update,
// the smallest width of a web whose faces lean outwards, the stirrups and groups each face finds,
// and what the shear and torsion design reads (tension steel and lever arm, compression zone,
// covers, provided areas, utilisation) and hands back (torsion steel to the groups and stirrups).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "design/GroupRes.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kSkip = std::numeric_limits<double>::quiet_NaN();

// The box girder 2400 x 1300 (webs 400 and 350, flanges 250 and 200) at station 20 with its four
// default sub-areas, under a code other than 105 (corners from position 5, points from 9).
const char* const kBox =
        "XSECT, 0, 20, 11, CONCR, 1, 1, 1, \"Box\"\r\n"
        "DIM, 0, 20, 2400, 1300, 400, 350, 250, 200\r\n"
        "SUBAR, 0, 20, 1, 3,,,,, 1, 2, 14, 15, 9, 10, 11, 12, 13\r\n"
        "SUBAR, 0, 20, 2, 3,,,,, 3, 4, 5, 6, 7, 8, 16, 17, 3\r\n"
        "SUBAR, 0, 20, 3, 2,,,,, 6, 7, 8, 9, 10, 11, 15, 16, 6\r\n"
        "SUBAR, 0, 20, 4, 2,,,,, 1, 2, 3, 4, 5, 17, 18, 12, 13\r\n";

class SubAreaTest : public CommandFixture {
protected:
    void NewProject(int code)
    {
        m_model = std::make_unique<CStructure>(2);
        m_model->SetConcrCode(code);
        m_model->SetSteelCode(code == 105 ? 202 : 201);
        m_model->CreateDefaultContents(2, 0);
    }
    CKeySection* Ks(double station)
    {
        CKeySection* ks = m_model->GetKeySectionPtr(0, station);
        EXPECT_NE(ks, nullptr);
        return ks;
    }
    // The point numbers of the list that stand on face 1 to 4.
    static std::set<double> OnFace(const CSubArea& a, int face)
    {
        std::set<double> on;
        for (const auto& e : a.GetSectPointArray())
            if (a.IsOnFace(face, static_cast<int>(e[2]), e[0]))
                on.insert(e[0]);
        return on;
    }
    static std::set<double> Flagged(const CSubArea& a, int corner)
    {
        std::set<double> on;
        for (const auto& e : a.GetSectPointArray())
            if (e[1] == corner)
                on.insert(e[0]);
        return on;
    }
    static std::vector<int> Numbers(const CSubArea::NumberList* list)
    {
        std::vector<int> n;
        for (const auto& e : *list)
            n.push_back(e[0]);
        return n;
    }
};

// The key section's update of its attached objects, which its own update runs without telling
// the result: reached through a pointer to the member.
struct ElemUpdate : CKeySection {
    static int Run(CKeySection& ks, int mode) { return (ks.*&ElemUpdate::UpdateSectionElem)(mode); }
};

// Checks `actual` against a value of a table row that gives it (NaN: not checked).
void ExpectIfGiven(double expected, double actual, const char* what)
{
    if (!std::isnan(expected)) {
        EXPECT_NEAR(actual, expected, 1e-7) << what;
    }
}

// The four sub-areas of the box: corners, faces and properties against the rectangles' closed
// forms (A = b h, Ic = b h³/12 and h b³/12, Sc = A/2 · B/4 and A/2 · H/4), on the key section and
// on the work section made from it. Tolerance 1e-7 (Simpson is exact on straight edges).
TEST_F(SubAreaTest, BoxSubAreasFindTheirCornersFacesAndProperties)
{
    NewProject(101);
    ASSERT_EQ(Run(kBox), 0) << m_messages;
    EXPECT_EQ(m_messages, "");
    struct Row {
        int no;
        std::set<double> a, b, c, d;
        std::vector<std::set<double>> faces;  // empty: not checked
        double ac, cgx, cgy, ic0, ic1, bw, h, sc0, sc1, bmin, hmin, thetaH, thetaB;
    };
    const Row rows[] = {
        {1, {10}, {1, 13}, {2}, {9}, {{10, 11, 12, 13}, {2, 14, 15, 9}, {1, 2}, {9, 10}},
         0.52, -1.0, 0.0, 0.4 * std::pow(1.3, 3) / 12, 1.3 * std::pow(0.4, 3) / 12, 0.4, 1.3, 0.026, 0.0845, 0.4, 1.3,
         kPi / 2, 0.0},
        {2, {8}, {3}, {4}, {7}, {}, 0.455, 1.025, 0.0, kSkip, kSkip, 0.35, kSkip, kSkip, kSkip, 0.35, kSkip, kSkip,
         kSkip},
        {3, {10}, {11}, {6}, {7}, {{}, {}, {11, 15, 16, 6}, {7, 8, 9, 10}}, 0.6, 0.0, 0.525, 2.4 * std::pow(0.25, 3) / 12,
         0.25 * std::pow(2.4, 3) / 12, 2.4, 0.25, kSkip, kSkip, kSkip, 0.25, kSkip, 0.0},
        {4, {12}, {1, 13}, {4}, {5}, {}, 0.48, 0.0, -0.55, kSkip, kSkip, kSkip, 0.2, kSkip, kSkip, kSkip, 0.2, kSkip, kSkip},
    };
    CWorkSection work(m_model.get(), *Ks(20), nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE("sub-area " + std::to_string(row.no));
        CSubArea* onKey = Ks(20)->GetSubAreaPtr(row.no);
        ASSERT_NE(onKey, nullptr);
        EXPECT_EQ(onKey->Update(), CSubArea::kDone);
        for (CSubArea* a : {onKey, work.GetSubAreaPtr(row.no)}) {
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(Flagged(*a, 1), row.a);
            EXPECT_EQ(Flagged(*a, 2), row.b);
            EXPECT_EQ(Flagged(*a, 3), row.c);
            EXPECT_EQ(Flagged(*a, 4), row.d);
            // A flange's faces 1 and 2 are not listed: only its faces 3 and 4 carry anything.
            const int firstFace = a->GetType() == CSubArea::kFlange ? 3 : 1;
            for (int f = firstFace; f <= 4 && !row.faces.empty(); ++f) {
                EXPECT_EQ(OnFace(*a, f), row.faces[f - 1]) << "face " << f;
            }
            EXPECT_NEAR(a->GetAc(), row.ac, 1e-7);
            EXPECT_NEAR(a->GetCoG(1), row.cgx, 1e-7);
            EXPECT_NEAR(a->GetCoG(2), row.cgy, 1e-7);
            double ic[2];
            a->GetIc(ic);
            ExpectIfGiven(row.ic0, ic[0], "ic[0]");
            ExpectIfGiven(row.ic1, ic[1], "ic[1]");
            ExpectIfGiven(row.bw, a->GetB(), "a->GetB()");
            ExpectIfGiven(row.h, a->GetH(), "a->GetH()");
            double sc[2];
            a->GetSc(sc);
            ExpectIfGiven(row.sc0, sc[0], "sc[0]");
            ExpectIfGiven(row.sc1, sc[1], "sc[1]");
            ExpectIfGiven(row.bmin, a->GetBmin(), "a->GetBmin()");
            ExpectIfGiven(row.hmin, a->GetHmin(), "a->GetHmin()");
            ExpectIfGiven(row.thetaH, a->GetThetaH(), "a->GetThetaH()");
            ExpectIfGiven(row.thetaB, a->GetThetaB(), "a->GetThetaB()");
        }
    }
    // The web's own direction is y, the flange's x; D is 0.8 H when not given.
    const CSubArea* web = work.GetSubAreaPtr(1);
    EXPECT_NEAR(web->GetD(), 0.8 * 1.3, 1e-9);
    EXPECT_NEAR(web->GetBw(0), 0.52 / 1.3, 1e-9);
    EXPECT_EQ(web->GetIc(0), web->GetIc(2));
    const CSubArea* flange = work.GetSubAreaPtr(3);
    EXPECT_EQ(flange->GetTheta(0), flange->GetThetaB());
    EXPECT_TRUE(m_boxes.empty());
}

// Given corners find the same faces as the automatic ones; a clockwise list and a list of three
// points fail, each with its one box, and Update answers 6.
TEST_F(SubAreaTest, GivenCornersAndFailingOutlines)
{
    struct Row {
        const char* line;
        int update, cornerFlag;
        const char* box;  // "" for none
    };
    const Row rows[] = {
        {"SUBAR, 0, 20, 1, 3, 10, 1, 2, 9, 1, 2, 14, 15, 9, 10, 11, 12, 13", 3, 1, ""},
        {"SUBAR, 0, 20, 1, 3,,,,, 13, 12, 11, 10, 9, 15, 14, 2, 1", 6, 0, "Unable to calculate area section properties!"},
        {"SUBAR, 0, 20, 1, 3,,,,, 1, 2, 9", 6, 0, "Unable to find corner points of area!"},
        // A corner off the outline: the value check refuses the line, so it is read unchecked.
        {"SUBAR, 0, 20, 1, 3, 1, 2, 9, 99, 1, 2, 14, 15, 9, 10", 6, 1, "Unable to find corner points of area!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        NewProject(101);
        const bool offOutline = std::string(row.line).find(", 99,") != std::string::npos;
        if (offOutline) {
            EXPECT_EQ(Run(std::string(kBox) + row.line), -2);
            EXPECT_TRUE(Says("Corner D of the sub-area, point 99, is not a point of its outline!")) << m_messages;
            NewProject(101);
            ASSERT_EQ(Run(kBox), 0) << m_messages;
            Cmd()->SetWarningLevel(0);
            ASSERT_EQ(Run(row.line), 0) << m_messages;
        } else {
            ASSERT_EQ(Run(std::string(kBox) + row.line), 0) << m_messages;
        }
        m_boxes.clear();
        CSubArea* a = Ks(20)->GetSubAreaPtr(1);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetCornerFlag(), row.cornerFlag);
        EXPECT_EQ(a->Update(), row.update);
        if (*row.box) {
            ASSERT_EQ(m_boxes.size(), 1u);
            EXPECT_EQ(m_boxes[0], row.box);
        } else {
            EXPECT_TRUE(m_boxes.empty());
            EXPECT_EQ(OnFace(*a, 1), (std::set<double>{10, 11, 12, 13}));
            EXPECT_EQ(OnFace(*a, 2), (std::set<double>{2, 14, 15, 9}));
            EXPECT_EQ(OnFace(*a, 3), (std::set<double>{1, 2}));
            EXPECT_EQ(OnFace(*a, 4), (std::set<double>{9, 10}));
        }
    }
}

// A web whose faces lean outwards (a parallelogram 0.3 wide and 1.0 high) and its mirror image:
// the smallest width is measured from each face segment's own line, 0.3, not 0; the key section
// counts its sub-areas updated only when they answer 3.
TEST_F(SubAreaTest, LeaningWebKeepsItsSmallestWidth)
{
    NewProject(101);
    ASSERT_EQ(Run("XSECT, 0, 10, 13, CONCR, 1, 1, 1, \"Webs\"\r\n"
                  "PT, 0, 10, 1, 0, -700, 0\r\nPT, 0, 10, 2, 0, -400, 0\r\n"
                  "PT, 0, 10, 3, 0, -700, 1000\r\nPT, 0, 10, 4, 0, -1000, 1000\r\n"
                  "PT, 0, 10, 5, 0, 400, 0\r\nPT, 0, 10, 6, 0, 700, 0\r\n"
                  "PT, 0, 10, 7, 0, 1000, 1000\r\nPT, 0, 10, 8, 0, 700, 1000\r\n"
                  "SUBAR, 0, 10, 1, 3,,,,, 1, 2, 3, 4\r\nSUBAR, 0, 10, 2, 3,,,,, 5, 6, 7, 8\r\n"),
              0)
            << m_messages;
    struct Row {
        int no;
        double a, b, c, d, cgx, thetaH;
    };
    // Parallelogram of base 0.3 and height 1: Ic about x = 0.3/12; about y, with the top edge
    // shifted by s = ∓0.3: b h (b² + s²)/12 = 0.3 (0.09 + 0.09)/12 = 0.0045.
    const Row rows[] = {
        {1, 4, 1, 2, 3, -0.7, std::atan2(1.0, -0.3)},
        {2, 8, 5, 6, 7, 0.7, std::atan2(1.0, 0.3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("sub-area " + std::to_string(row.no));
        CSubArea* a = Ks(10)->GetSubAreaPtr(row.no);
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->Update(), CSubArea::kDone);
        EXPECT_EQ(a->GetPointA(), row.a);
        EXPECT_EQ(a->GetPointB(), row.b);
        EXPECT_EQ(a->GetPointC(), row.c);
        EXPECT_EQ(a->GetPointD(), row.d);
        EXPECT_NEAR(a->GetAc(), 0.3, 1e-9);
        EXPECT_NEAR(a->GetCoG(1), row.cgx, 1e-9);
        EXPECT_NEAR(a->GetCoG(2), 0.5, 1e-9);
        double ic[2];
        a->GetIc(ic);
        EXPECT_NEAR(ic[0], 0.025, 1e-9);
        EXPECT_NEAR(ic[1], 0.0045, 1e-9);
        EXPECT_NEAR(a->GetB(), 0.3, 1e-9);
        EXPECT_NEAR(a->GetH(), 1.0, 1e-9);
        EXPECT_NEAR(a->GetThetaH(), row.thetaH, 1e-6);
        EXPECT_NEAR(a->GetBmin(), 0.3, 1e-9);
        EXPECT_NEAR(a->GetHmin(), 1.0, 1e-9);
    }
    EXPECT_NEAR(Ks(10)->GetSubAreaPtr(1)->GetThetaH(), 1.862253, 1e-6);
    EXPECT_EQ(ElemUpdate::Run(*Ks(10), 1), 1);
    EXPECT_TRUE(m_boxes.empty());
    // A sub-area whose Update fails makes the key section's update fail.
    ASSERT_EQ(Run("SUBAR, 0, 10, 3, 3,,,,, 1, 2, 3"), 0) << m_messages;
    EXPECT_EQ(ElemUpdate::Run(*Ks(10), 1), 0);
}

// The rectangle of the stirrups example (400 x 1000, points 1 to 4 and 1 again as 5) under
// NS-EN 1992-1-1, with one sub-area over its whole outline and the closed stirrup round it.
class SubAreaRectTest : public SubAreaTest {
protected:
    void SetUp() override
    {
        SubAreaTest::SetUp();
        NewProject(105);
        m_messages.clear();
        ASSERT_EQ(Cmd()->ReadCommandFile(std::string(VEXA_TEST_DATA) + "/../../examples/stirrups.inp", &m_messages, 0),
                  0)
                << m_messages;
    }
    // A sub-area of type `type` over the whole outline (the layout of code 105: the strut angle at
    // position 5, points from 10).
    void Sub(int type)
    {
        ASSERT_EQ(Run("SUBAR, 0, 10, 1, " + std::to_string(type) + ",,,,,, 1, 2, 3, 4, 5"), 0) << m_messages;
    }
};

// A stirrup stands on a face when its path runs from one of the face's corners straight to the
// other: the closed stirrup on all four faces of a BEAM, on faces 1 and 2 of a WEB and 3 and 4 of a
// FLANGE; a path A, B, A counts once, A, C, B not at all. A type-1 group between points 3 and 4
// lands on face 4; a face whose lists are kept as entered keeps them. (A, C, B runs straight from
// C to B: face 3 takes that stirrup.)
TEST_F(SubAreaRectTest, FacesFindTheirStirrupsAndGroups)
{
    ASSERT_EQ(Run("SHRE, 0, 10, 2\r\nSHREPT, 0, 10, 2, 0, 4, 44, 44, 0, 1, 44, 44, 0, 4, 44, 44\r\n"
                  "SHRE, 0, 10, 3\r\nSHREPT, 0, 10, 3, 0, 4, 44, 44, 0, 2, 44, 44, 0, 1, 44, 44\r\n"
                  "RE, 0, 10, 5, 1, 2\r\n"),
              0)
            << m_messages;
    struct Row {
        int type;
        std::vector<int> stirrups[4];
        std::vector<int> groups[4];
    };
    const Row rows[] = {
        {CSubArea::kBeam, {{1, 2}, {1}, {1, 3}, {1}}, {{}, {}, {}, {5}}},
        {CSubArea::kWeb, {{1, 2}, {1}, {}, {}}, {{}, {}, {}, {}}},
        {CSubArea::kFlange, {{}, {}, {1, 3}, {1}}, {{}, {}, {}, {5}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("type " + std::to_string(row.type));
        Sub(row.type);
        CSubArea* a = Ks(10)->GetSubAreaPtr(1);
        ASSERT_EQ(a->Update(), CSubArea::kDone);
        EXPECT_EQ(a->GetPointA(), 4);
        EXPECT_EQ(Flagged(*a, 2), (std::set<double>{1, 5}));
        EXPECT_EQ(a->GetPointC(), 2);
        EXPECT_EQ(a->GetPointD(), 3);
        EXPECT_DOUBLE_EQ(a->GetStrutAngle(), 40.0);
        for (int f = 1; f <= 4; ++f) {
            EXPECT_EQ(Numbers(a->GetShearReinfFace(f)), row.stirrups[f - 1]) << "face " << f;
            EXPECT_EQ(Numbers(a->GetReinfGroupFace(f)), row.groups[f - 1]) << "face " << f;
        }
    }
    // Kept as entered: the face's flag 0 leaves its list alone.
    CSubArea* a = Ks(10)->GetSubAreaPtr(1);
    a->SetDefShearReinfFace1(0);
    a->SetShearReinfFace(1, {{7, 0}});
    ASSERT_EQ(a->Update(), CSubArea::kDone);
    EXPECT_EQ(Numbers(a->GetShearReinfFace(1)), std::vector<int>{7});
    EXPECT_TRUE(m_boxes.empty());
}

// Covers: the mean offset of the stirrup along each face between its corners; the default cover of
// the reinforcement design set (40 mm) on a face without stirrups. Provided areas: Ø12 c150 is
// 113.1/0.15 = 753.98 mm²/m per leg, two legs per direction. Utilisation: the required area over
// the provided one in whole per cent; without stirrups 9999 for a demand and -1 for none.
TEST_F(SubAreaRectTest, CoversProvidedAreasAndUtilisation)
{
    Sub(CSubArea::kBeam);
    CForce force(1, 1, 1, 0.5);
    {
        CWorkSection w(m_model.get(), *Ks(10), nullptr);
        w.SetForce(&force, nullptr);
        CSubArea* a = w.GetSubAreaPtr(1);
        EXPECT_NEAR(a->GetCoverAtFace(1, 2), 0.04, 1e-12);
        for (int f = 1; f <= 4; ++f)
            EXPECT_NEAR(a->GetCoverAtFace(f, 1), 0.044, 1e-12) << "face " << f;
        const double leg = kPi * 36.0 / 0.15;
        EXPECT_NEAR(a->GetAsvxd(), 2 * leg, 0.01);
        EXPECT_NEAR(a->GetAsvyd(), 1507.96, 0.01);
        EXPECT_NEAR(a->GetAsvd(0), a->GetAsvyd(), 1e-9);
        ASSERT_NE(a->GetSubAreaRes(), nullptr);
        a->SetAsvy(900);
        a->SetAsty(150);
        a->SetAsvx(0);
        EXPECT_EQ(w.CalcSubAreaUR(), CSubArea::kDone);
        EXPECT_EQ(a->GetURasvy(), 59);
        EXPECT_EQ(a->GetURasty(), 9);
        EXPECT_EQ(a->GetURasvx(), 0);
        EXPECT_EQ(a->GetURastx(), -1);  // never computed: stays unmarked
        w.SetResObjectsToNull();
    }
    // The same stirrup with DeltaY 50 mm at its corner 4 and DeltaX 40 mm at its last corner: face 1
    // runs from 4 down to 1 with the mean of the two.
    ASSERT_EQ(Run("SHRE, 0, 10, 1\r\nSHREAS, 0, 10, 1, 1, 1,, 91, 0\r\n"
                  "SHREPT, 0, 10, 1, 0, 1, 44, 44, 0, 2, 44, 44, 0, 3, 44, 44, 0, 4, 44, 50, 0, 1, 40, 44"),
              0)
            << m_messages;
    {
        CWorkSection w(m_model.get(), *Ks(10), nullptr);
        w.SetForce(&force, nullptr);
        const double expected[4] = {0.045, 0.044, 0.044, 0.044};
        for (int f = 1; f <= 4; ++f)
            EXPECT_NEAR(w.GetSubAreaPtr(1)->GetCoverAtFace(f, 1), expected[f - 1], 1e-12) << "face " << f;
        w.SetResObjectsToNull();
    }
    ASSERT_EQ(Run("SHRE, 0, 10, 1"), 0) << m_messages;  // the same number: a stirrup without a path
    {
        CWorkSection w(m_model.get(), *Ks(10), nullptr);
        w.SetForce(&force, nullptr);
        CSubArea* a = w.GetSubAreaPtr(1);
        EXPECT_NEAR(a->GetCoverAtFace(1, 1), 0.04, 1e-12);
        EXPECT_EQ(a->GetAsvyd(), 0.0);
        struct Row {
            double required;
            int ur;
        };
        for (const Row& row : {Row{0.0, -1}, Row{10.0, 9999}}) {
            a->SetAsvy(row.required);
            a->CalcUR();
            EXPECT_EQ(a->GetURasvy(), row.ur) << row.required;
        }
        w.SetResObjectsToNull();
    }
}

// The box girder under NS-EN 1992-1-1, designed for a force with Mx = My = 0 (tension at the
// bottom face of a web, at face 2 in x).
class SubAreaDesignTest : public SubAreaTest {
protected:
    void SetUp() override
    {
        SubAreaTest::SetUp();
        NewProject(105);
        m_messages.clear();
        ASSERT_EQ(Cmd()->ReadCommandFile(std::string(VEXA_TEST_DATA) + "/subareas/box-subareas-105.inp", &m_messages,
                                         0),
                  0)
                << m_messages;
    }
    // A group of bars placed directly, each {x, y, diameter} in m and mm.
    static void AddBars(CWorkSection& w, int no, const std::vector<std::array<double, 3>>& bars)
    {
        auto g = std::make_unique<CReinfGroup>(no, &w);
        g->SetReinfMatParNo(1);
        g->SetReinfDesParNo(1);
        for (const auto& b : bars)
            g->GetReinfList()->push_back(std::make_unique<CReinf>(b[0], b[1], b[2], 1.0));
        w.GetReinfGroupList()->push_back(std::move(g));
    }
};

// The tension steel of the left web in y: 5 Ø25 at y -0.59 and 2 Ø20 at y -0.25. The rectangle of
// fraction 1 reaches from the bottom face (-0.65) to the middle (0), that of 0.5 to -0.325; d runs
// from the steel's centroid to the top face (0.65). Fs = As · Ft / γs with the default steel of
// the code (curve 1: Ft 520 MPa, γs 1.15). A bar on the rectangle's larger x bound lies outside.
TEST_F(SubAreaDesignTest, TensionSteelAndLeverArm)
{
    CForce force(1, 1, 1, 0.5);
    CWorkSection w(m_model.get(), *Ks(20), nullptr);
    w.SetForce(&force, nullptr);
    const double a25 = kPi * 25 * 25 / 4, a20 = kPi * 20 * 20 / 4;
    AddBars(w, 1, {{-1.14, -0.59, 25}, {-1.07, -0.59, 25}, {-1.0, -0.59, 25}, {-0.93, -0.59, 25}, {-0.86, -0.59, 25},
                   {-0.8, -0.59, 25}});
    AddBars(w, 2, {{-1.1, -0.25, 20}, {-0.9, -0.25, 20}});
    const CSubArea* web = w.GetSubAreaPtr(1);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(web->GetTensileAreaCoord(2, 1.0, x1, y1, x2, y2), 1);
    EXPECT_EQ((std::array<int, 4>{x1, y1, x2, y2}), (std::array<int, 4>{-1200, 0, -800, -650}));
    const double fsd = 520000.0 / 1.15;
    struct Row {
        double fraction, as, d;
    };
    const Row rows[] = {
        {1.0, 5 * a25 + 2 * a20, 0.65 - (5 * a25 * -0.59 + 2 * a20 * -0.25) / (5 * a25 + 2 * a20)},
        {0.5, 5 * a25, 0.65 + 0.59},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fraction);
        double fs = -1, as = -1, d = -1;
        ASSERT_EQ(web->CalcAs(2, row.fraction, fs, as, d), 1);
        EXPECT_NEAR(as, row.as, 1e-9);
        EXPECT_NEAR(d, row.d, 1e-9);
        EXPECT_NEAR(fs, row.as * fsd / 1e6, 1e-6);
    }
    double fs = -1, as = -1, d = -1;
    ASSERT_EQ(web->CalcAs(2, 1.0, fs, as, d), 1);
    EXPECT_NEAR(as, 3082.69, 0.005);
    EXPECT_NEAR(d, 1.17070, 5e-6);
    EXPECT_NEAR(fs, 1393.91, 0.005);
    // The right web holds none of these bars.
    fs = as = d = -1;
    EXPECT_EQ(w.GetSubAreaPtr(2)->CalcAs(2, 1.0, fs, as, d), 0);
    EXPECT_EQ(as, 0.0);
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(fs, 0.0);
    w.SetResObjectsToNull();
}

// A corner of the compression face (top face in y, face 1 in x) under a uniform strain: in y a
// strain up to 1e-5 counts, in x only a compressive one.
TEST_F(SubAreaDesignTest, CompressionZoneByCornerStrain)
{
    CForce force(1, 1, 1, 0.5);
    CWorkSection w(m_model.get(), *Ks(20), nullptr);
    w.SetForce(&force, nullptr);
    const CSubArea* web = w.GetSubAreaPtr(1);
    struct Row {
        double eps;
        int y, x;
    };
    for (const Row& row : {Row{0.5, 0, 0}, Row{1e-5, 1, 0}, Row{0.0, 1, 0}, Row{-0.1, 1, 1}}) {
        SCOPED_TRACE(row.eps);
        w.GetSectionRes()->SetEps(row.eps);
        w.GetSectionRes()->SetKappa(0.0);
        EXPECT_EQ(web->HasCompZone(2), row.y);
        EXPECT_EQ(web->HasCompZone(1), row.x);
    }
    w.SetResObjectsToNull();
}

// Asl goes to the faces by length (1.3, 1.3, 0.4, 0.4 of 3.4), at least Astmin per metre, split
// equally among a face's groups; a face without stirrups leaves its share to its partner. Astx and
// Asty go to the stirrups of the x and y faces.
TEST_F(SubAreaDesignTest, TorsionSteelGoesToTheFaces)
{
    ASSERT_EQ(Run("SHRE, 0, 20, 1\r\nSHREAS, 0, 20, 1, 1, 1,, 0, 0\r\n"
                  "RE, 0, 20, 1, 3, 2\r\nRE, 0, 20, 2, 3, 2\r\nRE, 0, 20, 3, 3, 2\r\nRE, 0, 20, 4, 3, 2\r\n"
                  "RE, 0, 20, 5, 3, 2"),
              0)
            << m_messages;
    struct Row {
        bool face4Stirrup;
        double asl[5];  // what groups 1 to 5 receive
    };
    const double s = 3.4;
    const Row rows[] = {
        {true, {2000 * 1.3 / s / 2, 2000 * 1.3 / s, 2000 * 0.4 / s, 2000 * 0.4 / s, 2000 * 1.3 / s / 2}},
        {false, {2000 * 1.3 / s / 2, 2000 * 1.3 / s, 2000 * 0.8 / s, -1.0, 2000 * 1.3 / s / 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.face4Stirrup);
        CForce force(1, 1, 1, 0.5);
        CWorkSection w(m_model.get(), *Ks(20), nullptr);
        w.SetForce(&force, nullptr);
        CSubArea* web = w.GetSubAreaPtr(1);
        const CSubArea::NumberList groups[4] = {{{1, 0}, {5, 0}}, {{2, 0}}, {{3, 0}}, {{4, 0}}};
        for (int f = 1; f <= 4; ++f) {
            web->SetReinfGroupFace(f, groups[f - 1]);
            web->SetShearReinfFace(f, (f < 4 || row.face4Stirrup) ? CSubArea::NumberList{{1, 0}} : CSubArea::NumberList{});
        }
        web->SetAsl(2000);
        web->SetAstmin(300);
        web->SetAstx(100);
        web->SetAsty(200);
        web->PassAslToReinfGroup();
        for (int g = 1; g <= 5; ++g)
            EXPECT_NEAR(w.GetReinfGroupPtr(g)->GetAsl(), row.asl[g - 1], 1e-9) << "group " << g;
        EXPECT_NEAR(w.GetReinfGroupPtr(2)->GetAsl(), 764.71, 0.005);
        w.SetResObjectsToNull();
    }
    // Stirrups on face 1 only: Asty goes there, Astx nowhere.
    CForce force(1, 1, 1, 0.5);
    CWorkSection w(m_model.get(), *Ks(20), nullptr);
    w.SetForce(&force, nullptr);
    CSubArea* web = w.GetSubAreaPtr(1);
    for (int f = 1; f <= 4; ++f)
        web->SetShearReinfFace(f, f == 1 ? CSubArea::NumberList{{1, 0}} : CSubArea::NumberList{});
    web->SetAstx(100);
    web->SetAsty(200);
    web->PassAstToShearReinf();
    EXPECT_EQ(w.GetShearReinfPtr(1)->GetAst(), 200.0);
    w.SetResObjectsToNull();
}

}  // namespace
