// The layout of reinforcement groups made as a user makes them (XSECT, DIM, PT, RE, REAS): bundles
// on the straight faces of a 400 x 1000 rectangle, an area type spread over its length, circles
// on a tube, an arc of a quarter disc in the key section and in its design copy, inner and outer
// layers, covers wider than the face, and stepping through the candidate types. Positions are
// checked against hand formulas in mm, within 1e-6 mm unless said.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "geometry/KeySection.h"
#include "platform/ActiveDocument.h"
#include "platform/Format.h"
#include "section_design/WorkSection.h"
#include "tests/support/CommandFixture.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kDeg = kPi / 180.0;

class ReinfGroupLayoutTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        // The rectangle 400 x 1000 (corners 1 (-200, -500), 2 (200, -500), 3 (200, 500), 4 (-200, 500)),
        // a 600 x 1000 one, a tube of radius 500 and wall 100, and a quarter disc of radius 1 m.
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                         "XSECT, 1, 10, 11, CONCR, 1, 1, 1\r\nDIM, 1, 10, 400, 1000\r\n"
                         "XSECT, 1, 14, 11, CONCR, 1, 1, 1\r\nDIM, 1, 14, 600, 1000\r\n"
                         "XSECT, 1, 30, 12, CONCR, 1, 1, 1\r\nDIM, 1, 30, 500, 100\r\n"
                         "XSECT, 1, 20, 13, CONCR, 1, 1, 1\r\nPT, 1, 20, 1, 1, 0, 0\r\nPT, 1, 20, 2, 1, 1000, 0\r\n"
                         "PT, 1, 20, 2.5, RAD, 1000, 0\r\nPT, 1, 20, 3, 1, 0, 1000\r\n"
                         // single bars d 20: at 150; 5, 1 and 3 bundles; 8 bundles; 2 and 1.5 bars at 150
                         "RETYP, 7, 2, 1, 20, 150\r\nRETYP, 21, 1, 5, 1, 20\r\nRETYP, 22, 1, 1, 1, 20\r\n"
                         "RETYP, 25, 1, 3, 1, 20\r\nRETYP, 26, 1, 8, 1, 20\r\nRETYP, 23, 2, 2, 20, 150\r\n"
                         "RETYP, 24, 2, 1.5, 20, 150\r\nRETYP, 27, 2, 1, 20, 100\r\n"
                         // 1005 mm² per metre as an area at 100, and with its spacing derived
                         "RETYP, 17, 3, 1005, 1, 16, 100\r\nREINFTYP, 18, 4, 1005, 1, 16\r\n"))
            << m_messages;
    }
    CKeySection& Ks(double station)
    {
        CKeySection* ks = m_model->GetKeySectionPtr(1, station);
        EXPECT_NE(ks, nullptr) << station;
        return *ks;
    }
    // Runs the group's lines and returns the group of the key section at `station`.
    CReinfGroup* Group(double station, int no, const std::string& lines)
    {
        EXPECT_EQ(Run(lines), 0) << m_messages;
        return Ks(station).GetReinfGroupPtr(no);
    }
    static std::vector<double> Xs(const CReinfGroup& g)
    {
        std::vector<double> v;
        for (const auto& r : *g.GetReinfList())
            v.push_back(r->GetX() * 1000);
        return v;
    }
    static std::vector<double> Ys(const CReinfGroup& g)
    {
        std::vector<double> v;
        for (const auto& r : *g.GetReinfList())
            v.push_back(r->GetY() * 1000);
        return v;
    }
    // Angles (degrees) of the bundles about the origin.
    static std::vector<double> Angles(const CReinfGroup& g)
    {
        std::vector<double> v;
        for (const auto& r : *g.GetReinfList()) {
            double a = std::atan2(r->GetY(), r->GetX()) / kDeg;
            v.push_back(a < -1e-9 ? a + 360 : a);
        }
        return v;
    }
    static void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, double tol = 1e-6)
    {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], tol) << "bundle " << i + 1;
    }
};

// The right face (2 to 3) is 1000 mm long, the concrete to its left (x < 200); covers 50, so the
// effective covers of a bar d 20 are 60 and the distribution line Ld = 880.
TEST_F(ReinfGroupLayoutTest, StraightFaces)
{
    struct Row {
        const char* what;
        int type, latLoc;
        std::vector<double> x, y;
        double spacing;
    };
    auto run = [](double first, int n, double s) {
        std::vector<double> v;
        for (int i = 0; i < n; ++i)
            v.push_back(first + i * s);
        return v;
    };
    const std::vector<double> x6(6, 140.0), x5(5, 140.0);
    const Row rows[] = {
        // kind 2 at 150: 6 bundles, 130 free
        {"at 150, centred", 7, 1, x6, run(-440 + 65, 6, 150), 150},
        {"at 150, code 0 as centred", 7, 0, x6, run(-440 + 65, 6, 150), 150},
        {"at 150, free at the end", 7, 2, x6, run(-440, 6, 150), 150},
        {"at 150, free at the start", 7, 3, x6, run(-440 + 130, 6, 150), 150},
        // kind 1: 5 bundles from cover to cover, 220 apart; one bundle after the lateral cover
        {"5 bundles", 21, 3, x5, run(-440, 5, 220), 220},
        {"1 bundle, centred", 22, 1, {140}, {-440}, 1000},
        {"1 bundle, at the start", 22, 3, {140}, {-440}, 1000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        CReinfGroup* g = Group(10, 1,
                               "RE, 1, 10, 1, 4, 2, 50, 50, 50, 50, 400, " + std::to_string(r.latLoc) +
                                   "\r\nREAS, 1, 10, 1, 1, 1,, " + std::to_string(r.type) + ", 0\r\n");
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->Update(), 1);
        ExpectNear(Xs(*g), r.x);
        ExpectNear(Ys(*g), r.y);
        EXPECT_NEAR(g->GetDistrLength(), 1000, 1e-9);
        for (const auto& b : *g->GetReinfList()) {
            EXPECT_NEAR(b->GetSpacing(), r.spacing, 1e-9);
            EXPECT_NEAR(b->GetRotation(), kPi / 2, 1e-12);  // along the face
            EXPECT_EQ(b->GetCover(), 50);
            EXPECT_EQ(b->GetThickness(), 400);
            EXPECT_EQ(b->GetInOuterLayer(), 1);
            EXPECT_EQ(b->GetParent(), g);
        }
        EXPECT_EQ(g->GetReinfList()->back()->GetNo(), static_cast<int>(r.y.size()));
        EXPECT_NEAR(g->GetAs(), r.y.size() * kPi * 100, 1e-9);
    }
}

// The bottom face runs left to right at y -500, the top face (3 to 4) right to left at y 500.
TEST_F(ReinfGroupLayoutTest, BottomAndTopFacesAndBarPatterns)
{
    CReinfGroup* bottom = Group(10, 1, "RE, 1, 10, 1, 2, 2\r\nREAS, 1, 10, 1, 1, 1,, 27, 0\r\n");
    ASSERT_EQ(bottom->Update(), 1);
    ExpectNear(Xs(*bottom), {-100, 0, 100});
    ExpectNear(Ys(*bottom), {-440, -440, -440});
    CReinfGroup* top = Group(10, 2, "RE, 1, 10, 2, 1, 2\r\nREAS, 1, 10, 2, 1, 1,, 27, 0\r\n");
    ASSERT_EQ(top->Update(), 1);
    ExpectNear(Xs(*top), {100, 0, -100});
    ExpectNear(Ys(*top), {440, 440, 440});
    double cog[2];
    top->GetCoG(cog);
    EXPECT_NEAR(cog[1], 0.44, 1e-12);

    // Two bars side by side along the face (rotation 0): cover d/2 + 50 square to it, d + 50 along
    // it; turned a quarter the other way round. 1.5 bars alternate 2 and 1; 4.5 bars fail.
    struct Row {
        const char* rotation;
        int type;
        double x, y;
        std::vector<double> bars;
    };
    const Row rows[] = {
        {"0", 23, 200 - 60, -500 + 70, {2, 2, 2, 2, 2, 2}},
        {"1.570796326795", 23, 200 - 70, -500 + 60, {2, 2, 2, 2, 2, 2}},
        {"0", 24, 200 - 60, -500 + 70, {2, 1, 2, 1, 2, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " turned " << r.rotation);
        CReinfGroup* g = Group(10, 3,
                               std::string("RE, 1, 10, 3, 4, 2, 50, 50, 50, 50, 400, 2, ") + r.rotation +
                                   "\r\nREAS, 1, 10, 3, 1, 1,, " + std::to_string(r.type) + ", 0\r\n");
        ASSERT_EQ(g->Update(), 1);
        EXPECT_NEAR(Xs(*g).front(), r.x, 1e-6);
        EXPECT_NEAR(Ys(*g).front(), r.y, 1e-6);
        std::vector<double> bars;
        for (const auto& b : *g->GetReinfList())
            bars.push_back(b->GetBarsPrBundle());
        EXPECT_EQ(bars, r.bars);
    }
    // The command refuses more than 4 bars per bundle; a type read from elsewhere still fails.
    m_model->GetReinfTypePtr(24)->SetBarsPrBundle(4.5);
    CReinfGroup* g = Ks(10).GetReinfGroupPtr(3);
    EXPECT_EQ(g->Update(), 0);
    EXPECT_TRUE(g->GetReinfList()->empty());
    EXPECT_EQ(g->IsEmpty(), 1);
}

// 1005 mm² per metre over a distribution line of 500 mm (600 wide, lateral covers 42 + d/2):
// trunc(500 / 100) = 5 raised to 11 bundles, 50 apart, holding 1005 x 0.5 = 502.5 mm², so each bar
// is 2 sqrt(502.5 / (11 pi)) = 7.627 mm. An area with its spacing derived lays out the same.
TEST_F(ReinfGroupLayoutTest, AreaTypesHoldTheirAreaOverTheLength)
{
    for (int type : {17, 18}) {
        SCOPED_TRACE(type);
        CReinfGroup* g = Group(14, 1,
                               "RE, 1, 14, 1, 2, 2, 50, 50, 42, 42\r\nREAS, 1, 14, 1, 1, 1,, " + std::to_string(type) +
                                   ", 0\r\n");
        ASSERT_EQ(g->Update(), 1);
        ASSERT_EQ(g->GetReinfList()->size(), 11u);
        std::vector<double> x;
        for (int i = 0; i < 11; ++i)
            x.push_back(-250 + 50 * i);
        ExpectNear(Xs(*g), x);
        EXPECT_NEAR(g->GetAs(), 502.5, 1e-9);
        const double d = 2 * std::sqrt(502.5 / (11 * kPi));
        EXPECT_NEAR(d, 7.627, 5e-4);
        EXPECT_NEAR(g->GetDiameter(0), d, 1e-12);
        EXPECT_NEAR(g->GetX1(), -0.25, 1e-12);  // the first and last bundle
        EXPECT_NEAR(g->GetX2(), 0.25, 1e-12);
        for (const auto& b : *g->GetReinfList())
            EXPECT_NEAR(b->GetSpacing(), g->GetSpacing(), 1e-12);  // the type's, for the crack rules
    }
    // The key section's steel total is the bars' sum.
    ASSERT_EQ(Ks(14).Update(1, 1, 1, 1), 1);
    EXPECT_NEAR(Ks(14).GetReinfArea(), 502.5, 1e-9);
}

// The tube's outer face, radius 500, cover 45 + d/2: bundles on radius 445.
TEST_F(ReinfGroupLayoutTest, Circles)
{
    struct Row {
        const char* re;  // start, end, face, edge code, cover, -, thickness, LatLocCode
        int type;
        std::vector<double> angles;
    };
    const Row rows[] = {
        {"0, 90, 1, 1, 45, 0, 300, 1", 25, {0, 45, 90}},
        {"0, 90, 1, 2, 45, 0, 300, 1", 25, {22.5, 45, 67.5}},
        {"0, 90, 1, 1, 45, 0, 300, 1", 22, {45}},
        {"0, 90, 1, 1, 45, 0, 300, 2", 22, {0}},
        {"0, 90, 1, 1, 45, 0, 300, 3", 22, {90}},
        {"30, 30, 1, 1, 45, 0, 300, 1", 26, {30, 75, 120, 165, 210, 255, 300, 345}},
        {"30, 30, 1, 2, 45, 0, 300, 1", 26, {75, 120, 165, 210, 255, 300, 345, 30}},
        {"300, 60, 1, 1, 45, 0, 300, 1", 25, {300, 0, 60}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.re << " type " << r.type);
        CReinfGroup* g = Group(30, 1,
                               std::string("RE, 1, 30, 1, ") + r.re + "\r\nREAS, 1, 30, 1, 1, 1,, " +
                                   std::to_string(r.type) + ", 0\r\n");
        ASSERT_EQ(g->Update(), 1);
        std::vector<double> got = Angles(*g);
        for (double& a : got)
            if (std::fabs(a - 360) < 1e-6)
                a = 0;
        ExpectNear(got, r.angles, 1e-6);
        for (const auto& b : *g->GetReinfList())
            EXPECT_NEAR(std::hypot(b->GetX(), b->GetY()), 0.445, 1e-12);
    }
    // The inner face: outside it, at 500 - 100 + 55.
    CReinfGroup* g = Group(30, 1, "RE, 1, 30, 1, 0, 90, 2, 1, 45\r\nREAS, 1, 30, 1, 1, 1,, 25, 0\r\n");
    ASSERT_EQ(g->Update(), 1);
    EXPECT_NEAR(std::hypot(Xs(*g)[1], Ys(*g)[1]), 455, 1e-9);
    EXPECT_NEAR(g->GetDistrLength(), 455 * kPi / 2, 1e-6);
}

// A quarter disc from P2 (1, 0) round to P3 (0, 1), radius 1 m about the origin; covers 100, no
// lateral covers, 3 single bars d 20: radius 1000 - 110 = 890, the first and last 10 / 890 rad in
// from the ends. The key section and its design copy lay it out alike.
TEST_F(ReinfGroupLayoutTest, ArcOfTheOutline)
{
    CReinfGroup* g = Group(20, 1, "RE, 1, 20, 1, 2, 3, 100, 100, 0, 0\r\nREAS, 1, 20, 1, 1, 1,, 25, 0\r\n");
    ASSERT_EQ(g->Update(), 1);
    const double a = 10.0 / 890 / kDeg;
    EXPECT_NEAR(a, 0.644, 5e-4);
    CWorkSection work(m_model.get(), Ks(20), nullptr);
    CReinfGroup* copy = work.GetReinfGroupList()->front().get();
    ASSERT_EQ(copy->Update(), 1);
    for (const CReinfGroup* one : {static_cast<const CReinfGroup*>(g), static_cast<const CReinfGroup*>(copy)}) {
        SCOPED_TRACE(one == g ? "key section" : "work section");
        ExpectNear(Angles(*one), {a, 45, 90 - a}, 1e-9);
        ExpectNear(Xs(*one), {890 * std::cos(a * kDeg), 629.325035, 890 * std::cos((90 - a) * kDeg)}, 1e-6);
        for (const auto& b : *one->GetReinfList()) {
            EXPECT_NEAR(std::hypot(b->GetX(), b->GetY()), 0.890, 1e-12);
            // Tangent to the arc
            EXPECT_NEAR(b->GetRotation(), std::atan2(b->GetY(), b->GetX()) + kPi / 2, 1e-9);
        }
        EXPECT_NEAR(one->GetSpacing(), 890 * (kPi / 2 - 2 * a * kDeg) / 2, 1e-9);
    }
}

// Covers wider than the face: the line would run backwards and put the bars outside. The key
// section and the design copy each say so in their own words, naming the group, its section and
// its covers, and the group is left empty.
TEST_F(ReinfGroupLayoutTest, CoversWiderThanTheFaceFail)
{
    const auto said = [](const char* lead, double station, double c1, double c2, double l1, double l2) {
        return std::string(lead) +
               vx::Format("\r\nGroup 1 of the section at station %.3f of reference line 1: its covers (%.1f and %.1f "
                          "mm from the face, %.1f and %.1f mm from the ends) leave no line to lay its bars on. Give "
                          "covers that fit the section, or the section's dimensions in mm (DIM).",
                          station, c1, c2, l1, l2);
    };
    CReinfGroup* g = Group(10, 1, "RE, 1, 10, 1, 2, 2, 50, 50, 250, 250\r\nREAS, 1, 10, 1, 1, 1,, 7, 0\r\n");
    EXPECT_EQ(g->Update(), 0);
    EXPECT_TRUE(g->GetReinfList()->empty());
    EXPECT_EQ(m_boxes, std::vector<std::string>{
                           said("Distribution line not valid for reinforcement group", 10, 50, 50, 250, 250)});

    CWorkSection work(m_model.get(), Ks(10), nullptr);
    m_boxes.clear();
    EXPECT_EQ(work.GetReinfGroupList()->front()->Update(), 0);
    EXPECT_EQ(m_boxes, std::vector<std::string>{
                           said("You have given too large cover values for this group.", 10, 50, 50, 250, 250)});

    // On a circle and an arc alike.
    struct Row {
        double station;
        const char* lines;
        double c1, c2, l1, l2;  // the covers the message names (mm)
    };
    const Row rows[] = {
        {30, "RE, 1, 30, 1, 0, 90, 1, 1, 600\r\nREAS, 1, 30, 1, 1, 1,, 25, 0\r\n", 600, 600, 8, 8},
        {20, "RE, 1, 20, 1, 2, 3, 100, 100, 900, 900\r\nREAS, 1, 20, 1, 1, 1,, 25, 0\r\n", 100, 100, 900, 900},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lines);
        m_boxes.clear();
        CReinfGroup* bad = Group(r.station, 1, r.lines);
        EXPECT_EQ(bad->Update(), 0);
        EXPECT_EQ(m_boxes, std::vector<std::string>{said("Distribution line not valid for reinforcement group",
                                                         r.station, r.c1, r.c2, r.l1, r.l2)});
    }
}

// Two groups on the right face: the outer one (cover 30) laid out first keeps its own cover and
// spacing, the inner one (cover 70) takes them over.
TEST_F(ReinfGroupLayoutTest, InnerLayersTakeTheOuterCover)
{
    ASSERT_EQ(0, Run("RE, 1, 10, 1, 4, 2, 30, 30, 50, 50\r\nREAS, 1, 10, 1, 1, 1,, 7, 0\r\n"
                     "RE, 1, 10, 2, 4, 2, 70, 70, 50, 50\r\nREAS, 1, 10, 2, 1, 1,, 21, 0\r\n"))
        << m_messages;
    CReinfGroup* outer = Ks(10).GetReinfGroupPtr(1);
    CReinfGroup* inner = Ks(10).GetReinfGroupPtr(2);
    ASSERT_EQ(outer->Update(), 1);
    ASSERT_EQ(inner->Update(), 1);
    ASSERT_EQ(outer->Update(), 1);  // the inner layer's covers are no smaller
    for (const auto& b : *outer->GetReinfList()) {
        EXPECT_EQ(b->GetCover(), 30);
        EXPECT_EQ(b->GetSpacing(), 150);
        EXPECT_EQ(b->GetInOuterLayer(), 1);
    }
    for (const auto& b : *inner->GetReinfList()) {
        EXPECT_EQ(b->GetCover(), 30);
        EXPECT_EQ(b->GetSpacing(), 150);
        EXPECT_EQ(b->GetInOuterLayer(), 0);
    }
    double cover = 0, spacing = 0;
    ASSERT_EQ(outer->GetReinfWithLessCover(&cover, &spacing), 1);
    EXPECT_EQ(cover, 30);
    // Covers that vary along the face are interpolated bundle by bundle.
    ASSERT_EQ(0, Run("RE, 1, 10, 3, 2, 2, 40, 80, 50, 50\r\nREAS, 1, 10, 3, 1, 1,, 21, 0\r\n")) << m_messages;
    CReinfGroup* sloped = Ks(10).GetReinfGroupPtr(3);
    ASSERT_EQ(sloped->Update(), 1);
    std::vector<double> covers;
    for (const auto& b : *sloped->GetReinfList())
        covers.push_back(b->GetCover());
    ExpectNear(covers, {40, 50, 60, 70, 80}, 1e-9);
}

// Stepping through the candidates 7, 99 (no such type), 21, 22: the missing entry is passed
// over; a lock stops CanStepReinfType but not StepReinfType; the last entry cannot step.
TEST_F(ReinfGroupLayoutTest, TypeStepping)
{
    Level(0);
    CReinfGroup* g = Group(10, 1, "RE, 1, 10, 1, 2, 2\r\nREAS, 1, 10, 1, 1, 1,, 7, 0, 7, 21, 22\r\n");
    // The command refuses a candidate the project does not hold; a model read from elsewhere may.
    g->EmptyReinfTypeArray();
    for (int no : {7, 99, 21, 22})
        g->AddReinfTypeNo(no);
    EXPECT_EQ(g->CanStepReinfType(), 1);
    EXPECT_EQ(g->StepReinfType(), 3);
    EXPECT_EQ(g->GetReinfTypeNo(), 21);
    g->SetReinfTypeLock(1);
    EXPECT_EQ(g->CanStepReinfType(), 0);
    EXPECT_EQ(g->StepReinfType(), 3);
    EXPECT_EQ(g->GetReinfTypeNo(), 22);
    g->SetReinfTypeLock(0);
    EXPECT_EQ(g->CanStepReinfType(), 0);
    EXPECT_EQ(g->StepReinfType(), 4);
    EXPECT_EQ(g->GetReinfTypeNo(), 22);
    g->SetReinfTypeNo(12);  // not a candidate
    EXPECT_EQ(g->CanStepReinfType(), 0);
    EXPECT_EQ(g->StepReinfType(), 4);
    CReinfGroup::TypeList types;
    g->GetReinfTypes(types);
    EXPECT_EQ(types.size(), 3u);

    // On a design copy a step reports the change (the document is marked) and sums the steel anew;
    // the bundles follow at the next Update.
    vx::CPlainDocument doc("steps.vmd");
    vx::SetActiveDocument(&doc);
    g->SetReinfTypeNo(7);
    CWorkSection work(m_model.get(), Ks(10), nullptr);
    CReinfGroup* copy = work.GetReinfGroupList()->front().get();
    ASSERT_EQ(copy->Update(), 1);
    EXPECT_EQ(copy->GetReinfList()->size(), 2u);  // 280 mm at 150
    work.SetReinfArea(-5.0);
    EXPECT_EQ(copy->StepReinfType(), 3);
    EXPECT_EQ(copy->GetReinfTypeNo(), 21);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_NEAR(work.GetReinfArea(), 2 * kPi * 100, 1e-9);
    ASSERT_EQ(copy->Update(), 1);
    EXPECT_EQ(copy->GetReinfList()->size(), 5u);

    // SetSelTypeIndex: a design copy only, an entry that names a type other than the current.
    doc.SetModifiedFlag(false);
    copy->SetSelTypeIndex(1);  // 99: no such type
    copy->SetSelTypeIndex(4);  // past the end
    copy->SetSelTypeIndex(2);  // 21, the current one
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(copy->GetReinfTypeNo(), 21);
    copy->SetSelTypeIndex(3);
    EXPECT_EQ(copy->GetReinfTypeNo(), 22);
    EXPECT_TRUE(doc.IsModified());
    g->SetSelTypeIndex(0);  // a key section's group
    EXPECT_EQ(g->GetReinfTypeNo(), 7);
    vx::SetActiveDocument(nullptr);

    // Selection and emptiness.
    EXPECT_EQ(copy->IsAnyBundleSelected(), 0);
    copy->GetReinfList()->back()->SetSelected(1);
    EXPECT_EQ(copy->IsAnyBundleSelected(), 1);
    copy->EmptyReinfList();
    EXPECT_EQ(copy->IsAnyBundleSelected(), 0);
    EXPECT_EQ(copy->IsEmpty(), 1);
}

}  // namespace
