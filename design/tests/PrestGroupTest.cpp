// Prestressing cables and the layout of their groups: the crack rules of a cable under each code,
// the straight face, line, circle and bow placements, the cover taken over from reinforcement, the
// face codes and the comparison of two placements. Sections and groups are made by command text on
// a new project, as a user makes them; positions and lengths are checked against hand formulas
// written out in each test (tolerances as stated there).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/Tendon.h"
#include "design/TendonElemRes.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "platform/Format.h"
#include "tests/support/CommandFixture.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kDeg = kPi / 180.0;

class PrestGroupTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n")) << m_messages;
    }
    CKeySection* Section(double station) const { return m_model->GetKeySectionPtr(1, station); }
    // The first group of the work section of the key section at `station`, laid out there.
    std::unique_ptr<CWorkSection> Work(double station) {
        auto work = std::make_unique<CWorkSection>(m_model.get(), *Section(station), nullptr);
        work->Update(0);
        return work;
    }
    static CPrestGroup& First(CWorkSection& w) { return *w.GetPrestGroupList()->front(); }
};

// --- cables --------------------------------------------------------------------------------------

// A 12.5 mm cable with cover 60, spacing 250, member 400 mm, k1 0.4, in a section strained
// uniformly 1 per mille beyond the reference strain (so eps1 = eps2 and k2 = 0.25).
TEST_F(PrestGroupTest, CableCrackSpacingAndWidthByCode) {
    struct Row {
        int code;
        double hef, area, srm, wk;
    };
    const double d = 12.5, c = 60, s = 250, t = 400, k1 = 0.4;
    const double as = d * d * kPi / 4;  // 122.718 mm²
    // Code 102: hef = min(c + 8d, t/2), the width cut at 15 d; code 103: min(2c + d, t/2), 16 d.
    const double a102 = as / s * (15 * d / s), a103 = as / s * (16 * d / s);
    const double srm102 = 2 * (c + 0.1 * s) + k1 * 0.25 * d / (a102 / 160.0);
    const double srm103 = k1 * 0.25 * d / (a103 / 132.5) + 50.0;
    const Row rows[] = {
        {102, 160.0, 0.36816, srm102, 1.7 * 0.4 * 1.0 * srm102 / 1000},
        {103, 132.5, 0.39270, srm103, 1.7 * 0.4 * 1.0 * srm103 / 1000},
        {101, 0, 0, 0, 0}, {104, 0, 0, 0, 0}, {105, 0, 0, 0, 0}, {106, 0, 0, 0, 0},
    };
    EXPECT_NEAR(as, 122.718, 5e-4);
    EXPECT_NEAR(a102, 0.36816, 5e-6);
    EXPECT_NEAR(a102 / 160.0, 0.0023010, 5e-8);
    EXPECT_NEAR(a103 / 132.5, 0.0029638, 5e-8);
    EXPECT_NEAR(srm102, 713.25, 0.005);
    EXPECT_NEAR(srm103, 471.76, 0.005);

    CWorkSection work(m_model.get(), nullptr);
    CSectionRes res;
    res.SetEps(1.0);
    work.SetSectionRes(&res);
    const double none[3] = {0, 0, 0}, ref[2] = {0, 0};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        m_model->SetConcrCode(r.code);
        CPrest cable(1, 0.0, 0.0);
        cable.SetDiameter(d), cable.SetCover(c), cable.SetSpacing(s), cable.SetThickness(t);
        EXPECT_EQ(cable.CalcStrain(1.0, none, ref), 1.0);
        EXPECT_NEAR(cable.CalcCrackWidths(&work, 0.0, none, none, ref, 1, k1, 0.4, 0.0, 0.0), r.wk, 1e-9);
        EXPECT_NEAR(cable.GetSrm(), r.srm, 1e-9);
        EXPECT_EQ(cable.GetR(), 0.4);
        EXPECT_NEAR(cable.GetWk(), r.wk, 1e-9);
    }
    EXPECT_NEAR(rows[0].wk, 0.4850, 5e-5);
    EXPECT_NEAR(rows[1].wk, 0.3208, 5e-5);

    // The excess over the reference strain: none gives nothing, exactly 1e-6 counts as tension.
    m_model->SetConcrCode(102);
    CPrest cable(1, 0.0, 0.0);
    cable.SetDiameter(d), cable.SetCover(c), cable.SetSpacing(s), cable.SetThickness(t);
    cable.CalcStrain(0.0, none, ref);
    EXPECT_EQ(cable.CalcCrackWidths(&work, 0.0, none, none, ref, 1, k1, 0.4, 0.0, 0.0), 0.0);
    EXPECT_EQ(cable.GetSrm(), 0.0);
    cable.CalcStrain(1e-6, none, ref);
    EXPECT_EQ(cable.CrackSpacing(&work, 0.0, none, k1, 0.0), srm102);
    // A surface without tension in front of a cable in tension spaces its cracks as uniform
    // tension does (k2 = 0.25), as a bar's.
    res.SetEps(0.0);
    EXPECT_EQ(cable.CrackSpacing(&work, 0.0, none, k1, 0.0), srm102);
    // Without a project behind the section nothing is computed.
    CWorkSection orphan;
    EXPECT_EQ(cable.CalcCrackWidths(&orphan, 0.0, none, none, ref, 1, k1, 0.4, 0.0, 0.0), -1.0);
    work.SetSectionRes(nullptr);
}

// r = 1 - 0.4 (beta/k1)(e2/e1)^2, under 103 r = 1 - beta/(2.5 k1) (e2/e1); never below 0.4.
TEST_F(PrestGroupTest, CableReductionFactor) {
    struct Row {
        int code;
        double e1, e2, beta, r;
    };
    const Row rows[] = {
        {102, 1.0, 0.6, 0.4, 0.856}, {103, 1.0, 0.6, 0.4, 0.76}, {102, 1.0, 1.0, 2.0, 0.4},
        {103, 1.0, 1.0, 2.0, 0.4},   {102, 0.0, 0.6, 0.4, 0.0},
    };
    const double ref[2] = {0, 0};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        const CPrest cable(1, 0.3, -0.2);
        const double s1[3] = {r.e1, 0, 0}, s2[3] = {r.e2, 0, 0};
        EXPECT_NEAR(cable.ReductionFactor(s1, s2, ref, 0.4, r.beta, r.code), r.r, 1e-12);
    }
}

// --- straight face ---------------------------------------------------------------------------------

// Face (0, 0)-(1.2, 0) of a 1200 x 600 general section; covers 80/120 mm, lateral 100/100, duct
// 60, 4 cables: L = sqrt(40² + 1000²) = 1000.80, s = L/3 = 333.60, the row tilting from y 0.08
// to 0.12; clear covers from 80 - 30 to 120 - 30.
TEST_F(PrestGroupTest, StraightFaceLaysTheRowBetweenTheCovers) {
    ASSERT_EQ(0, Run("XSECT, 1, 10, 13, CONCR, 1, 1, 1, \"Slab\"\r\n"
                     "PT, 1, 10, 1, 0, 0, 0\r\nPT, 1, 10, 2, 0, 1200, 0\r\n"
                     "PT, 1, 10, 3, 0, 1200, 600\r\nPT, 1, 10, 4, 0, 0, 600\r\n"
                     "TE, 1, 10, 1, 1, 1, 2, 80, 120, 100, 100, 400, 1, 0, POST, \"Row\"\r\n"
                     "TEAS, 1, 10, 1, 1, 1, 0, 60, 1, 4, 150\r\n"))
        << m_messages;
    const double L = std::sqrt(40.0 * 40.0 + 1000.0 * 1000.0), s = L / 3;
    EXPECT_NEAR(L, 1000.80, 0.005);
    EXPECT_NEAR(s, 333.60, 0.005);
    const double want[4][3] = {{0.1, 0.08, 50}, {0.43333, 0.09333, 63.33}, {0.76667, 0.10667, 76.67}, {1.1, 0.12, 90}};

    // Both variants lay the same row: on the key section and on its work section.
    CPrestGroup* keyGroup = Section(10)->GetPrestGroupPtr(1);
    ASSERT_EQ(keyGroup->Update(), 1);
    auto work = Work(10);
    for (CPrestGroup* g : {keyGroup, &First(*work)}) {
        ASSERT_EQ(g->GetPrestList()->size(), 4u);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const CPrest& p = *(*g->GetPrestList())[i];
            EXPECT_EQ(p.GetNo(), i + 1);
            EXPECT_NEAR(p.GetX(), want[i][0], 5e-6);
            EXPECT_NEAR(p.GetY(), want[i][1], 5e-6);
            EXPECT_NEAR(p.GetCover(), want[i][2], 5e-3);
            EXPECT_NEAR(p.GetSpacing(), s, 1e-9);
            EXPECT_EQ(p.GetThickness(), 400.0);
            EXPECT_NEAR(p.GetDiameter(), 2 * std::sqrt(150 / kPi), 1e-12);
            EXPECT_EQ(p.GetDuctDiameter(), 60.0);
        }
        double cog[2];
        g->GetCoG(cog);
        EXPECT_NEAR(cog[0], 0.6, 1e-9);
        EXPECT_NEAR(cog[1], 0.1, 1e-9);
        EXPECT_NEAR(g->GetAs(), 600.0, 1e-9);
        EXPECT_NEAR(g->GetYmin(), 0.08, 1e-9);
        EXPECT_NEAR(g->GetYmax(), 0.12, 1e-9);
    }

    // A single cable lies by its code: the middle, LatCover1 from P1, LatCover2 from P2.
    struct Single {
        int code;
        double lat1, lat2, x;
    };
    for (const Single& c : {Single{1, 100, 100, 0.6}, Single{2, 100, 100, 0.1}, Single{3, 100, 300, 0.9}}) {
        SCOPED_TRACE(c.code);
        keyGroup->SetNumOfCables(1);
        keyGroup->SetLatLocCode(c.code);
        keyGroup->SetLatCover1(c.lat1), keyGroup->SetLatCover2(c.lat2);
        keyGroup->SetCover2(80);
        ASSERT_EQ(keyGroup->Update(), 1);
        ASSERT_EQ(keyGroup->GetPrestList()->size(), 1u);
        EXPECT_NEAR(keyGroup->GetPrestList()->front()->GetX(), c.x, 1e-9);
        EXPECT_NEAR(keyGroup->GetPrestList()->front()->GetY(), 0.08, 1e-9);
    }
}

// Bars of a reinforcement group on the same two points lying closer than the cables give every
// cable their cover and spacing.
TEST_F(PrestGroupTest, StraightFaceTakesTheCoverOfBarsLyingCloser) {
    ASSERT_EQ(0, Run("XSECT, 1, 10, 13, CONCR, 1, 1, 1, \"Slab\"\r\n"
                     "PT, 1, 10, 1, 0, 0, 0\r\nPT, 1, 10, 2, 0, 1200, 0\r\n"
                     "PT, 1, 10, 3, 0, 1200, 600\r\nPT, 1, 10, 4, 0, 0, 600\r\n"
                     "TE, 1, 10, 1, 1, 1, 2, 80, 120, 100, 100, 400, 1, 0, POST, \"Row\"\r\n"
                     "TEAS, 1, 10, 1, 1, 1, 0, 60, 1, 4, 150\r\n"
                     "RE, 1, 10, 1, 1, 2, 40, 40, 40, 40, 400, 1, 0, 1, \"Bars\"\r\n"))
        << m_messages;
    CKeySection* ks = Section(10);
    CReinfGroup* bars = ks->GetReinfGroupPtr(1);
    ASSERT_NE(bars, nullptr);
    for (double cover : {45.0, 40.0, 40.0}) {  // the smallest cover wins, the first of equal ones
        bars->GetReinfList()->push_back(std::make_unique<CReinf>(0.5, 0.04, 16, 1));
        bars->GetReinfList()->back()->SetCover(cover);
        bars->GetReinfList()->back()->SetSpacing(cover == 40.0 ? 150.0 : 999.0);
    }
    CPrestGroup* g = ks->GetPrestGroupPtr(1);
    ASSERT_EQ(g->Update(), 1);
    for (const auto& p : *g->GetPrestList()) {
        EXPECT_EQ(p->GetCover(), 40.0);
        EXPECT_EQ(p->GetSpacing(), 150.0);
    }
}

// Equal covers and lateral covers that take the whole face leave no length for 3 cables: the
// layout fails, with the message on a work section only.
TEST_F(PrestGroupTest, StraightFaceWithoutLengthFails) {
    ASSERT_EQ(0, Run("XSECT, 1, 10, 13, CONCR, 1, 1, 1, \"Slab\"\r\n"
                     "PT, 1, 10, 1, 0, 0, 0\r\nPT, 1, 10, 2, 0, 1200, 0\r\n"
                     "PT, 1, 10, 3, 0, 1200, 600\r\nPT, 1, 10, 4, 0, 0, 600\r\n"
                     "TE, 1, 10, 1, 1, 1, 2, 80, 80, 500, 700, 400, 1, 0, POST, \"Row\"\r\n"
                     "TEAS, 1, 10, 1, 1, 1, 0, 60, 1, 3, 150\r\n"))
        << m_messages;
    CPrestGroup* g = Section(10)->GetPrestGroupPtr(1);
    EXPECT_EQ(g->Update(), 0);
    EXPECT_EQ(g->IsEmpty(), 1);
    m_boxes.clear();
    m_model->SetMsgOption(3);  // every message shows a box
    CWorkSection work(m_model.get(), *Section(10), nullptr);
    EXPECT_EQ(First(work).Update(), 0);
    EXPECT_EQ(First(work).IsEmpty(), 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("You have given too large cover values for this group."), std::string::npos);
    m_boxes.clear();
    EXPECT_EQ(g->Update(), 0);
    EXPECT_TRUE(m_boxes.empty());
}

// --- line ------------------------------------------------------------------------------------------

// (-0.3, -0.2)-(0.3, -0.2), 2000 mm² at 250 mm: trunc(600/250) + 1 = 3 cables 300 mm apart, each
// of d = 2 sqrt(2000/(3 pi)) = 29.135 mm, the end cables written back; at 700 mm none fits.
TEST_F(PrestGroupTest, LineSpreadsTheAreaOverTheCablesOfItsSpacing) {
    ASSERT_EQ(0, Run("XSECT, 1, 10, 11, CONCR, 1, 1, 1, \"Beam\"\r\nDIM, 1, 10, 1200, 600\r\n"
                     "TE, 1, 10, 2, 2, -0.3, -0.2, 0.3, -0.2, 60,, 400, 1, 1, PRE, \"Line\"\r\n"
                     "TEAS, 1, 10, 2, 1, 1, 5, 50, 2, 2000, 250\r\n"))
        << m_messages;
    CPrestGroup* g = Section(10)->GetPrestGroupPtr(2);
    ASSERT_EQ(g->Update(), 1);
    ASSERT_EQ(g->GetPrestList()->size(), 3u);
    const double d = 2 * std::sqrt(2000 / (3 * kPi));
    EXPECT_NEAR(d, 29.135, 5e-4);
    for (int i = 0; i < 3; ++i) {
        const CPrest& p = *(*g->GetPrestList())[i];
        EXPECT_NEAR(p.GetX(), -0.3 + 0.3 * i, 1e-12);
        EXPECT_NEAR(p.GetY(), -0.2, 1e-12);
        EXPECT_NEAR(p.GetSpacing(), 300.0, 1e-9);
        EXPECT_EQ(p.GetCover(), 60.0);
        EXPECT_NEAR(p.GetDiameter(), d, 1e-12);
    }
    EXPECT_NEAR(g->GetX1(), -0.3, 1e-12);
    EXPECT_NEAR(g->GetX2(), 0.3, 1e-12);
    EXPECT_NEAR(g->GetY1(), -0.2, 1e-12);
    EXPECT_NEAR(g->GetY2(), -0.2, 1e-12);
    EXPECT_NEAR(g->GetAs(), 2000.0, 1e-9);

    // A spacing longer than the line gives no cable: the layout fails instead of losing the area.
    g->SetCrackSpacing(700);
    EXPECT_EQ(g->Update(), 0);
    EXPECT_EQ(g->IsEmpty(), 1);
    double cog[2];
    g->GetCoG(cog);
    EXPECT_EQ(cog[0], 0.0);
    EXPECT_EQ(cog[1], 0.0);
}

// --- circle ----------------------------------------------------------------------------------------

// A ring of outer radius 600 and wall 150 mm, cover 100, sector 30 to 150 degrees, 5 cables.
TEST_F(PrestGroupTest, CircleSpacesItsCablesOverTheSector) {
    ASSERT_EQ(0, Run("XSECT, 1, 10, 12, CONCR, 1, 1, 1, \"Ring\"\r\nDIM, 1, 10, 600, 150\r\n"
                     "TE, 1, 10, 3, 3, 30, 150, 1, 1, 100,, 400, 1, 0, POST, \"Ring\"\r\n"
                     "TEAS, 1, 10, 3, 1, 1, 0, 0, 1, 5, 150\r\n"))
        << m_messages;
    struct Row {
        double start, end;
        int faceConnection, edgeCode, count;
        double radius, first, step;  // mm, degrees
    };
    const Row rows[] = {
        {30, 150, 1, 1, 5, 500, 30, 30},  // both ends: 120/4
        {30, 150, 1, 2, 5, 500, 50, 20},  // inside: 120/6, one step in
        {30, 150, 2, 1, 5, 550, 30, 30},  // from the inner face: 600 - 150 + 100
        {90, 90, 1, 1, 6, 500, 90, 60},   // equal angles: a full circle
    };
    CPrestGroup* g = Section(10)->GetPrestGroupPtr(3);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.edgeCode);
        g->SetStartSect(r.start), g->SetEndSect(r.end);
        g->SetFaceConnection(r.faceConnection), g->SetSectEdgeCode(r.edgeCode), g->SetNumOfCables(r.count);
        ASSERT_EQ(g->Update(), 1);
        ASSERT_EQ(g->GetPrestList()->size(), static_cast<size_t>(r.count));
        for (int i = 0; i < r.count; ++i) {
            const CPrest& p = *(*g->GetPrestList())[i];
            const double a = (r.first + i * r.step) * kDeg;
            EXPECT_NEAR(p.GetX(), r.radius * std::cos(a) / 1000, 1e-9);
            EXPECT_NEAR(p.GetY(), r.radius * std::sin(a) / 1000, 1e-9);
            EXPECT_NEAR(p.GetSpacing(), r.step * kDeg * r.radius, 1e-9);
            EXPECT_EQ(p.GetCover(), 100.0);
        }
    }
    g->SetStartSect(30), g->SetEndSect(150), g->SetSectEdgeCode(1), g->SetNumOfCables(5);
    ASSERT_EQ(g->Update(), 1);
    EXPECT_NEAR(g->GetPrestList()->front()->GetX(), 0.43301, 5e-6);
    EXPECT_NEAR(g->GetPrestList()->front()->GetY(), 0.25, 1e-9);
    EXPECT_NEAR(g->GetPrestList()->front()->GetSpacing(), 261.80, 0.005);
    g->SetSectEdgeCode(2);
    ASSERT_EQ(g->Update(), 1);
    EXPECT_NEAR(g->GetPrestList()->front()->GetSpacing(), 174.53, 0.005);
    g->SetSectEdgeCode(0);
    EXPECT_EQ(g->Update(), 0);

    // By area: the arc R x sweep at the wanted spacing, cables at both ends of the sector
    // (500 x 2.0944 = 1047.2 mm at 250: 4 + 1 cables) and spread evenly round a full circle
    // (3141.6 mm: 12 cables).
    g->SetDescription(2), g->SetPrestArea(2000), g->SetCrackSpacing(250);
    ASSERT_EQ(g->Update(), 1);
    ASSERT_EQ(g->GetPrestList()->size(), 5u);
    EXPECT_NEAR(g->GetPrestList()->back()->GetX(), 0.5 * std::cos(150 * kDeg), 1e-9);
    EXPECT_NEAR(g->GetPrestList()->front()->GetDiameter(), 2 * std::sqrt(2000 / (5 * kPi)), 1e-12);
    g->SetStartSect(0), g->SetEndSect(0);
    ASSERT_EQ(g->Update(), 1);
    EXPECT_EQ(g->GetPrestList()->size(), 12u);
    EXPECT_NEAR(g->GetAs(), 2000.0, 1e-9);
}

// --- bow -------------------------------------------------------------------------------------------

// A quarter disc: (0.8, 0), a radius point of 0.8 m, (0, 0.8), (0, 0). Covers 150, 4 cables:
// R = 650 mm, a quarter circle in steps of 30 degrees, spacing 650 x pi/6 = 340.34 mm.
TEST_F(PrestGroupTest, BowFollowsTheArcOfTheFace) {
    ASSERT_EQ(0, Run("XSECT, 1, 10, 13, CONCR, 1, 1, 1, \"Quarter\"\r\n"
                     "PT, 1, 10, 1, 0, 800, 0\r\nPT, 1, 10, 2, RAD, 800\r\nPT, 1, 10, 3, 0, 0, 800\r\n"
                     "PT, 1, 10, 4, 0, 0, 0\r\n"
                     "TE, 1, 10, 1, 1, 1, 3, 150, 150, 0, 0, 400, 1, 0, POST, \"Bow\"\r\n"
                     "TEAS, 1, 10, 1, 1, 1, 0, 0, 1, 4, 150\r\n"))
        << m_messages;
    auto work = Work(10);
    CPrestGroup& g = First(*work);
    struct Row {
        double cover2;
        double radii[4];
    };
    const Row rows[] = {{150, {650, 650, 650, 650}}, {250, {650, 616.66666666, 583.33333333, 550}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cover2);
        g.SetCover2(r.cover2);
        ASSERT_EQ(g.Update(), 1);
        ASSERT_EQ(g.GetPrestList()->size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const CPrest& p = *(*g.GetPrestList())[i];
            EXPECT_NEAR(p.GetX(), r.radii[i] * std::cos(i * 30 * kDeg) / 1000, 1e-8);
            EXPECT_NEAR(p.GetY(), r.radii[i] * std::sin(i * 30 * kDeg) / 1000, 1e-8);
        }
    }
    g.SetCover2(150);
    ASSERT_EQ(g.Update(), 1);
    EXPECT_NEAR((*g.GetPrestList())[1]->GetX(), 0.56292, 5e-6);
    EXPECT_NEAR((*g.GetPrestList())[1]->GetY(), 0.325, 1e-9);
    EXPECT_NEAR(g.GetPrestList()->front()->GetSpacing(), 340.34, 0.005);

    // The key section lays the same bow from its own polyline.
    CPrestGroup* keyGroup = Section(10)->GetPrestGroupPtr(1);
    ASSERT_EQ(keyGroup->Update(), 1);
    ASSERT_EQ(keyGroup->GetPrestList()->size(), 4u);
    EXPECT_NEAR((*keyGroup->GetPrestList())[3]->GetX(), 0.0, 1e-9);
    EXPECT_NEAR((*keyGroup->GetPrestList())[3]->GetY(), 0.65, 1e-9);

    // By area a bow always takes 5 cables.
    g.SetDescription(2), g.SetPrestArea(1000), g.SetCrackSpacing(200);
    ASSERT_EQ(g.Update(), 1);
    EXPECT_EQ(g.GetPrestList()->size(), 5u);
    EXPECT_EQ(g.GetPrestList()->front()->GetSpacing(), 200.0);
}

// A group along a line keeps the end points it was given, by area too. Taken back from its last
// cable, 150 became 150.00000000000003 and moved again at every update, so the written model never
// read back to the same text.
TEST_F(PrestGroupTest, LineGroupByAreaKeepsTheEndsItWasGiven) {
    ASSERT_EQ(0, Run("XSECT, 1, 10, 11, CONCR, 1, 1, 1, \"Plain\"\r\nDIM, 1, 10, 1200, 600\r\n"
                     "TE, 1, 10, 1, 2, -0.3, 150, 150, 400, 2, 0, POST, \"Line\"\r\n"
                     "TEAS, 1, 10, 1, 1, 1, 0, 0, 2, 2000, 250\r\n"))
        << m_messages;
    CPrestGroup* g = Section(10)->GetPrestGroupPtr(1);
    ASSERT_NE(g, nullptr);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(g->Update(), 1);
        ASSERT_GE(g->GetPrestList()->size(), 2u);
        EXPECT_EQ(g->GetX1(), -0.3);
        EXPECT_EQ(g->GetY1(), 150.0);
        EXPECT_EQ(g->GetX2(), 150.0);
        EXPECT_EQ(g->GetY2(), 400.0);
    }
}

// --- face codes, copies and comparison -----------------------------------------------------------

TEST_F(PrestGroupTest, FaceCodesOfRectanglesAndBoxes) {
    ASSERT_EQ(0, Run("XSECT, 1, 10, 11, CONCR, 1, 1, 1, \"Plain\"\r\nDIM, 1, 10, 1200, 600\r\n"
                     "XSECT, 1, 20, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 1, 20, 5000, 2000, 450, 450, 300, 250\r\n"
                     "XSECT, 1, 30, 12, CONCR, 1, 1, 1, \"Ring\"\r\nDIM, 1, 30, 600, 150\r\n"))
        << m_messages;
    struct Row {
        double station;
        int face, contour;
        double p1, p2;
        int back1, back2;
    };
    const Row rows[] = {
        {10, 2, 2, 1, 2, 2, 2}, {20, 3, 2, 10, 13, 3, 2}, {20, 1, 1, 15, 16, 1, 1},
        {10, 4, 2, 2, 3, 4, 2}, {30, 2, 2, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.station);
        CPrestGroup g;
        g.SetKeySection(Section(r.station));
        g.SetFaceCodes(r.face, r.contour);
        EXPECT_EQ(g.GetPointNo1(), r.p1);
        EXPECT_EQ(g.GetPointNo2(), r.p2);
        EXPECT_EQ(g.GetFaceCode1(), r.back1);
        EXPECT_EQ(g.GetFaceCode2(), r.back2);
    }
}

// A copy of a laid-out group agrees with it; one changed placement value differs; mode 2 always
// agrees. The copy shares the sections, owns its own cables and starts without a result record.
TEST_F(PrestGroupTest, CopyAndComparison) {
    ASSERT_EQ(0, Run("XSECT, 1, 10, 11, CONCR, 1, 1, 1, \"Beam\"\r\nDIM, 1, 10, 1200, 600\r\n"
                     "TE, 1, 10, 2, 2, -0.3, -0.2, 0.3, -0.2, 60,, 400, 1, 1, PRE, \"Line\"\r\n"
                     "TEAS, 1, 10, 2, 1, 1, 5, 50, 1, 3, 150\r\n"))
        << m_messages;
    CPrestGroup* g = Section(10)->GetPrestGroupPtr(2);
    ASSERT_EQ(g->Update(), 1);
    CPrestGroupRes res;
    g->SetPrestGroupRes(&res);
    g->GetPrestList()->front()->SetSelected(1);
    CPrestGroup copy(*g);
    EXPECT_EQ(copy.GetKeySection(), Section(10));
    EXPECT_EQ(copy.GetPrestGroupRes(), nullptr);
    ASSERT_EQ(copy.GetPrestList()->size(), 3u);
    EXPECT_NE(copy.GetPrestList()->front().get(), g->GetPrestList()->front().get());
    EXPECT_EQ(copy.GetPrestList()->front()->GetSelected(), 1);
    double is[2];
    copy.GetIs(is);
    EXPECT_EQ(is[0], 0.0);
    EXPECT_EQ(g->ComparePrestSpec(&copy, 1), 0);
    CPrestGroup fresh(*Section(10)->GetPrestGroupPtr(2));
    EXPECT_EQ(fresh.ComparePrestSpec(g, 1), 0);
    copy.SetLatCover2(copy.GetLatCover2() + 1);
    EXPECT_EQ(g->ComparePrestSpec(&copy, 1), 1);
    EXPECT_EQ(g->ComparePrestSpec(&copy, 2), 0);
    g->SetPrestGroupRes(nullptr);

    // A group made from a tendon keeps its cables; emptying removes them.
    copy.SetTendonNo(7);
    EXPECT_EQ(copy.Update(), 1);
    EXPECT_EQ(copy.GetPrestList()->size(), 3u);
    copy.EmptyPrestList();
    EXPECT_EQ(copy.IsEmpty(), 1);
}

// --- prestress from tendons ------------------------------------------------------------------------

// Tendon 7: two tendons 300 mm apart sideways and 100 mm in height, 1800 mm² each, no duct given,
// its path 0.35 m below the centre of an 800 x 1000 section on elements 1 to 10. With Ep 195000
// MPa, eps = P x 1000 / (1800 x 195000) for the force P of one tendon.
TEST_F(PrestGroupTest, TendonsGiveTheWorkSectionItsGroups) {
    ASSERT_EQ(0, Run("MPREST, 1, 1670, 195000\r\nNODE, 1, 11, 1, 0, 0, 0, 5\r\nELEM, 1, 10, 1, 1, 2, 1\r\n"
                     "XSECT, 0, 5, 11, CONCR, 1, 1, 1, \"Girder\"\r\nDIM, 0, 5, 800, 1000\r\n"
                     "TE, 0, 5, 1, 2, -0.3, 0.3, 0.3, 0.3, 60,, 400, 1, 1, POST, \"Hand\"\r\n"
                     "TEAS, 0, 5, 1, 1, 1, 5, 50, 1, 2, 150\r\n"
                     "TENDON, 7, POST, 1, 1, 1800, 0\r\nTENGROUP, 7, 2, 300, 100\r\n"
                     "TENGEO, 7, BYELEM, 0, RELCOG\r\nTENGEON, 7, 4, 1, 10, 1, -0.35, -0.35\r\n"
                     "TENSTRESS, 7, 75, 0, 1\r\n"
                     "TENDON, 8, POST, 1, 1, 1800, 0\r\nTENGEO, 8, BYELEM, 3, RELCOG\r\n"
                     "TENGEON, 8, 4, 1, 10, 1, 0, 0\r\nTENSTRESS, 8, 75, 0, 1\r\n"))
        << m_messages;
    CWorkSection work(m_model.get(), *m_model->GetKeySectionPtr(0, 5), nullptr);
    work.Update(0);
    work.SetElNo(5);
    work.SetXoverL(0.5);
    std::string text;
    EXPECT_EQ(work.CreatePrestByTendons(111, 0, 1, &text), 1);  // tendon 8 runs on another line
    CTendon* t = m_model->GetTendonPtr(7);
    const double duct = 2 * std::sqrt(1800 / kPi);
    EXPECT_NEAR(duct, 47.873, 5e-4);
    EXPECT_NEAR(t->GetDuctDiameter(), duct, 1e-12);
    ASSERT_NE(t->GetTendonElemResPtr(5), nullptr);
    const double force = t->GetTendonElemResPtr(5)->CalcTendonForce(0.5);
    const double eps = force * 1000 / (1800 * 195000.0);
    EXPECT_GT(force, 1000.0);
    EXPECT_EQ(text, vx::Format("Ten.: 7  %5.3f [o/oo] \r\n", eps * 1000) + vx::Format("Ten.: 7  %5.3f [o/oo] \r\n", eps * 1000));

    auto check = [&](CWorkSection& w) {
        const auto& list = *w.GetPrestGroupList();
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0]->GetName(), "Hand");
        const double xs[2] = {-0.15, 0.15}, ys[2] = {-0.40, -0.30};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const CPrestGroup& g = *list[i + 1];
            EXPECT_EQ(g.GetNo(), 71 + i);
            EXPECT_EQ(g.GetName(), vx::Format("T: 7.%d", i + 1));
            EXPECT_EQ(g.GetTendonNo(), 7);
            EXPECT_EQ(g.GetDescription(), 1);
            EXPECT_EQ(g.GetNumOfCables(), 1);
            EXPECT_EQ(g.GetPrestArea(), 1800.0);
            EXPECT_EQ(g.GetPrestMatParNo(), 1);
            EXPECT_NEAR(g.GetEpssi(), eps, 1e-15);
            EXPECT_EQ(g.GetEffThick(), 250.0);
            EXPECT_EQ(g.GetCrackFlag(), 1);
            EXPECT_EQ(g.GetType(), 1);
            EXPECT_EQ(g.GetPointNo1(), 1.0);  // the bottom face
            EXPECT_EQ(g.GetPointNo2(), 2.0);
            const double cover = (0.5 + ys[i]) * 1000 - duct / 2;
            EXPECT_NEAR(g.GetCover1(), cover, 1e-9);
            EXPECT_NEAR(g.GetLatCover2(), cover, 1e-9);
            ASSERT_EQ(g.GetPrestList()->size(), 1u);
            const CPrest& p = *g.GetPrestList()->front();
            EXPECT_NEAR(p.GetX(), xs[i], 1e-9);
            EXPECT_NEAR(p.GetY(), ys[i], 1e-9);
            EXPECT_NEAR(p.GetDiameter(), duct, 1e-12);
        }
        EXPECT_NEAR(list[1]->GetCover1(), 76.063, 5e-4);
        EXPECT_NEAR(list[2]->GetCover1(), 176.063, 5e-4);
    };
    check(work);
    // A second call replaces the groups instead of doubling them, and the update keeps the cables.
    EXPECT_EQ(work.CreatePrestByTendons(111, 0, 1, nullptr), 1);
    work.Update(0);
    check(work);

    // Under NS-EN 1992-1-1 the groups check no crack width; a group 71 already there moves the
    // first tendon to the first free number.
    m_model->SetConcrCode(105);
    (*work.GetPrestGroupList())[0]->SetNo(71);
    EXPECT_EQ(work.CreatePrestByTendons(111, 0, 1, nullptr), 1);
    ASSERT_EQ(work.GetPrestGroupList()->size(), 3u);
    EXPECT_EQ((*work.GetPrestGroupList())[1]->GetNo(), 1);
    EXPECT_EQ((*work.GetPrestGroupList())[2]->GetNo(), 72);
    EXPECT_EQ((*work.GetPrestGroupList())[1]->GetCrackFlag(), -1);

    // Outside every element of the tendon: no group, still examined.
    work.SetElNo(99);
    EXPECT_EQ(work.CreatePrestByTendons(111, 0, 1, nullptr), 1);
    EXPECT_EQ(work.GetPrestGroupList()->size(), 1u);
    // A key section has no place on an element: a tendon by elements gives it nothing.
    CKeySection* ks = m_model->GetKeySectionPtr(0, 5);
    EXPECT_EQ(t->GenerateSectionPrest(m_model.get(), ks, 0, 0, nullptr), 1);
    EXPECT_EQ(ks->GetPrestGroupList()->size(), 1u);
    // A tendon without geometry answers 0.
    ASSERT_EQ(0, Run("TENDON, 9, POST, 1, 1, 1800, 0\r\n")) << m_messages;
    EXPECT_EQ(m_model->GetTendonPtr(9)->GenerateSectionPrest(m_model.get(), &work, 111, 0, nullptr), 0);
}

}  // namespace
