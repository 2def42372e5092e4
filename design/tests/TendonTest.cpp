// Tendons and their geometry: the curve shapes, the lengths of row ranges, the element geometry a
// tendon builds from its rows, the tendon's points (centroid, reference line, chains of connected
// tendons) and its listing. Models are made by command text on a new project, as a user makes them.
//
// Oracles: the cubic of each shape evaluated by hand in the comments (tolerance 1e-7 m, or 1e-6
// relative for curvatures); stations and element lengths of the straight line along X.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/Element.h"
#include "design/TenElemGeom.h"
#include "design/Tendon.h"
#include "design/TendonGeom.h"
#include "platform/Format.h"
#include "tests/support/CommandFixture.h"

namespace {

constexpr double kNoCheck = -1e9;  // a column the row does not check

// Line 1 runs along X from station 0 at the origin, level at z 0, with axes at stations 20 and 65;
// nodes 1 to 5 stand on it at stations 0, 10, 20, 30 and 40, joined by elements 1 to 4. Elements
// 101 to 110 of 10 m run along X at y 50, on no line.
const char* const kModel = "REFLINE, 1, 1, \"Line\"\r\n"
                           "RFLAXIS, 1, 1, 20, \"A\"\r\n"
                           "RFLAXIS, 2, 1, 65, \"B\"\r\n"
                           "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                           "RFLVERT, 1, 1, 5, 0, 0, 100, 0, 0\r\n"
                           "RFLNODE, 1, 5, 1, 1, 0, 40\r\n"
                           "ELEM, 1, 4, 1, 1, 2, 1\r\n"
                           "NODE, 101, 111, 1, 0, 50, 0, 10\r\n"
                           "ELEM, 101, 110, 1, 101, 102, 1\r\n";

class TendonTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(Run(kModel), 0) << m_messages;
    }
    CTendon* T(int no) const { return m_model->GetTendonPtr(no); }
};

TEST(TendonGeomCurve, ShapesGiveValueSlopeAndCurvature) {
    const double cosC = std::cos(0.1);
    struct Row {
        int type;
        double a, b, c, length, x;
        double value, slope, curvature;
    };
    const Row rows[] = {
        // Type 2: y = 0.1 + 1.2 x^2 - 0.8 x^3; y'' = 2.4 - 4.8 x vanishes at mid-range.
        {2, 0.1, 0.5, 0, 10, 0.5, 0.3, 0.06, 0.0},
        {2, 0.1, 0.5, 0, 10, 0.0, 0.1, 0.0, 2.4 / 100},
        {2, 0.1, 0.5, 0, 10, 1.0, 0.5, 0.0, kNoCheck},
        // Type 1: y = 0.2 x^3 - 0.6 x; y' = (0.6 x^2 - 0.6)/20; y'' = 1.2 x / 400.
        {1, 0, -0.4, 0, 20, 0.5, -0.275, -0.0225, 0.0015 / std::pow(1 + 0.0225 * 0.0225, 1.5)},
        {1, 0, -0.4, 0, 20, 1.0, -0.4, 0.0, 0.003},
        // Type 5 turning at x = 0.75: -0.8 x^2 before, 2.4 x^2 - 4.8 x + 1.8 after.
        {5, 0, -0.6, 0.25, 30, 0.75, -0.45, -0.04, kNoCheck},
        {5, 0, -0.6, 0.25, 30, 0.9, -0.576, -0.016, 4.8 / 900 / std::pow(1 + 0.016 * 0.016, 1.5)},
        // Type 6: C Len = 1.25, D = -0.5: y = 2.25 x^3 - 4 x^2 + 1.25 x + 0.2.
        {6, 0.2, -0.3, 0.05, 25, 0.0, 0.2, 0.05, kNoCheck},
        {6, 0.2, -0.3, 0.05, 25, 0.5, 0.10625, -0.0425, kNoCheck},
        // Type 8: the straight piece of 1 m at 0.1 rad ends at x = cos(0.1)/20, risen C cos C.
        {8, 0, 0.6, 0.1, 20, cosC / 20, 0.1 * cosC, 0.1, 0.0},
        // Types 8 and 9 on a range no longer than cos C: the straight line from A to B.
        {8, 0, 0.6, 0.1, 0.9, 0.5, 0.3, 0.6 / 0.9, 0.0},
        {9, 0.2, 0.6, 0.1, 0.5, 0.25, 0.3, 0.8, 0.0},
        // Type 9: the last metre is the straight piece ending at B.
        {9, 0, 0.6, 0.1, 20, 1.0, 0.6 - std::sin(0.1) + 0.1 * cosC, 0.1, 0.0},
        // Types outside 1 to 9 give nothing.
        {0, 0.1, 0.5, 0, 10, 0.5, 0, 0, 0},
        {10, 0.1, 0.5, 0, 10, 0.5, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(vx::Format("type %d at x %g", r.type, r.x));
        CTendonGeom g(r.type, 2);
        g.SetValues(r.a, r.b, r.c);
        g.SetLength(r.length);
        double v = 1, s = 1, k = 1;
        g.CalcTenGeom(r.x, &v, &s, &k);
        EXPECT_NEAR(v, r.value, 1e-7);
        EXPECT_NEAR(s, r.slope, 1e-7);
        if (r.curvature != kNoCheck) {
            EXPECT_NEAR(k, r.curvature, 1e-6 * std::max(1.0, std::fabs(r.curvature)));
        }
    }
    // Type 5 joins its parabolas with equal value and slope.
    CTendonGeom five(5, 2);
    five.SetValues(0, -0.6, 0.25);
    five.SetLength(30);
    double v1, s1, v2, s2;
    five.CalcTenGeom(0.75, &v1, &s1, nullptr);
    five.CalcTenGeom(0.75 + 1e-9, &v2, &s2, nullptr);
    EXPECT_NEAR(v1, v2, 1e-8);
    EXPECT_NEAR(s1, s2, 1e-8);
}

TEST(TendonCurvature, CircleThroughThreePoints) {
    // Points on a circle of radius 5 around (0, -3): (-4, 0), (0, 2), (4, 0).
    EXPECT_NEAR(CTendon::CalcCurvature(-4, 0, 4, 0, 2, 0), 0.2, 1e-12);
    EXPECT_EQ(CTendon::CalcCurvature(0, 1, 2, 0, 1, 2), 0.0);
    EXPECT_EQ(CTendon::CalcCurvature(0, 2, 1, 0, 1, 0), -99.0);
    EXPECT_EQ(CTendon::CalcCurvature(0, 0, 1, 0, 1, 0), -99.0);
}

// The length of a row's range, by the tendon's geometry type.
TEST_F(TendonTest, RangeLengths) {
    ASSERT_EQ(Run("TENDON, 1\r\n"), 0);
    struct Row {
        const char* what;
        int geomType, line;
        int from, to, step;
        double fromSt, toSt;
        double length;
    };
    const Row rows[] = {
        {"elements 103, 105, 107", 0, 0, 103, 107, 2, 0, 0, 30.0},
        {"step 0 walks by 1", 0, 0, 103, 107, 0, 0, 0, 50.0},
        {"elements that do not exist", 0, 0, 111, 120, 1, 0, 0, 0.0},
        {"no first element", 0, 0, 0, 107, 1, 0, 0, 0.0},
        {"stations", 1, 1, -1, -1, -1, 12.5, 17.5, 5.0},
        {"stations backwards", 1, 1, -1, -1, -1, 17.5, 12.5, -99.0},
        {"axes at 20 and 65", 2, 1, -1, -1, -1, 1, 2, 45.0},
        {"an axis that does not exist", 2, 1, -1, -1, -1, 1, 3, -99.0},
        {"a line that does not exist", 2, 9, -1, -1, -1, 1, 2, -99.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        T(1)->SetGeomType(r.geomType);
        T(1)->SetRefLineNo(r.line);
        CTendonGeom g(4, 2);
        g.SetTendonPtr(T(1));
        g.SetElements(r.from, r.to, r.step, r.fromSt, r.toSt);
        g.CalcLength(m_model.get());
        EXPECT_DOUBLE_EQ(g.GetLength(), r.length);
        int step = 0;
        g.GetElements(nullptr, nullptr, &step);
        EXPECT_GE(step, 1);
    }
    CTendonGeom orphan(4, 2);
    orphan.CalcLength(m_model.get());
    EXPECT_EQ(orphan.GetLength(), -99.0);
}

// Which rows cover which part of which element, slot by slot.
TEST_F(TendonTest, ElementGeometrySlots) {
    ASSERT_EQ(Run("TENDON, 1\r\nTENGEO, 1, BYRFL, 1, RELCOG\r\nTENGEON, 1, 4, 5, 35,, 0, 0.3\r\n"
                  "TENDON, 2\r\nTENGEO, 2, BYRFL, 1, RELCOG\r\nTENGEON, 2, 4, 12.5, 17.5\r\n"
                  "TENDON, 3\r\nTENGEON, 3, 4, 103, 107, 2\r\n"),
              0)
        << m_messages;
    struct Row {
        int tendon, element, slot;
        double geomStart, elemStart, geomEnd, elemEnd;
    };
    const double third = 1.0 / 3.0, sixth = 1.0 / 6.0;
    const Row rows[] = {
        // Stations 5 to 35 over elements at 0-10, 10-20, 20-30 and 30-40.
        {1, 1, 2, 0, 0.5, sixth, 1},
        {1, 2, 1, sixth, 0, 0.5, 1},
        {1, 3, 1, 0.5, 0, 5 * sixth, 1},
        {1, 4, 1, 5 * sixth, 0, 1, 0.5},
        // A range inside an element.
        {2, 2, 1, 0, 0.25, 1, 0.75},
        // Elements 103, 105 and 107, each a third of the row.
        {3, 103, 1, 0, 0, third, 1},
        {3, 105, 1, third, 0, 2 * third, 1},
        {3, 107, 1, 2 * third, 0, 1, 1},
    };
    for (int no : {1, 2, 3}) ASSERT_EQ(T(no)->GenerateTendonGeom(m_model.get(), nullptr), 1);
    std::vector<int> order;
    for (const auto& g : *T(1)->GetElemGeomList()) order.push_back(g->GetElementNo());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(T(3)->GetElemGeomList()->size(), 3u);
    for (const Row& r : rows) {
        SCOPED_TRACE(vx::Format("tendon %d element %d", r.tendon, r.element));
        const CTenElemGeom* g = T(r.tendon)->GetTenElemGeomPtr(r.element);
        ASSERT_NE(g, nullptr);
        int present = 0, other = 1;
        double v[4];
        ASSERT_EQ(g->GetElemGeom(2, r.slot, &present, &v[0], &v[1], &v[2], &v[3]), 1);
        EXPECT_EQ(present, 1);
        EXPECT_NEAR(v[0], r.geomStart, 1e-9);
        EXPECT_NEAR(v[1], r.elemStart, 1e-9);
        EXPECT_NEAR(v[2], r.geomEnd, 1e-9);
        EXPECT_NEAR(v[3], r.elemEnd, 1e-9);
        g->GetElemGeom(2, 3 - r.slot, &other, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(other, 0);
    }
    // The straight row 0 -> 0.3 over 30 m: element 1 at x 0.75 is 2.5 m into it; nothing covers x 0.25.
    double L[3], N[3];
    const CTenElemGeom* first = T(1)->GetTenElemGeomPtr(1);
    EXPECT_EQ(first->CalcOffset(0.75, L, N), 1);
    EXPECT_NEAR(N[0], 0.025, 1e-12);
    EXPECT_NEAR(N[1], 0.01, 1e-12);
    EXPECT_EQ(L[0], 0.0);
    EXPECT_EQ(first->CalcOffset(0.25, L, N), 0);
    EXPECT_EQ(N[0], 0.0);
    EXPECT_NEAR(T(1)->CalcTendonLength(), 30.0, 1e-12);
}

// An element that runs against the line inside the tendon's range stops the generation with the
// five-line message; one outside the range is left out.
TEST_F(TendonTest, ElementAgainstTheLine) {
    ASSERT_EQ(Run("ELEM, 5, 5, 1, 5, 4, 1\r\nTENDON, 1\r\nTENGEO, 1, BYRFL, 1, RELCOG\r\n"), 0) << m_messages;
    const struct {
        const char* row;
        int result;
        std::string message;
    } rows[] = {
        {"TENGEON, 1, 4, 5, 35\r\n", 0,
         "ERROR: \r\nTendon no.:  1\r\nElement no.: 5\r\nRefLine no.: 1  From station:    40.000  To station:    "
         "30.000\r\n"
         "Element is defined in opposite direction of reference line!\r\n\r\n"},
        {"TENGEON, 1, 4, 0, 25\r\n", 1, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        T(1)->DeleteAllGeom();
        ASSERT_EQ(Run(r.row), 0) << m_messages;
        std::string text;
        EXPECT_EQ(T(1)->GenerateTendonGeom(m_model.get(), &text), r.result);
        EXPECT_EQ(text, r.message);
        EXPECT_EQ(T(1)->GetTenElemGeomPtr(5), nullptr);
    }
    EXPECT_EQ(T(1)->Update(m_model.get(), 0, 111), 1);
    EXPECT_EQ(T(1)->IsUpdate(0, 111), 1);
    EXPECT_EQ(T(1)->IsUpdate(0, 0), 0);
    ASSERT_EQ(Run("TENGEON, 1, 4, 25, 35\r\n"), 0);
    std::string text;
    EXPECT_EQ(T(1)->Update(m_model.get(), 0, 111, &text), 0);
    EXPECT_EQ(T(1)->IsUpdate(0, 111), 0);
    EXPECT_NE(text.find("Element no.: 5\r\n"), std::string::npos) << text;
}

// Points: from the centroid, from the reference line, and along a chain of connected tendons.
TEST_F(TendonTest, TendonPoints) {
    ASSERT_EQ(Run("TENDON, 5\r\nTENGEO, 5, BYRFL, 1, RELCOG\r\nTENGEON, 5, 4, 5, 35,, 0, 0.3\r\n"
                  "TENGEOL, 5, 4, 5, 35,, 0.2, 0.2\r\n"
                  "TENDON, 3\r\nTENGROUP, 3, 1, 0, 0, 5, 0, 200\r\n"
                  "TENDON, 1\r\nTENGROUP, 1, 1, 0, 0, 3, 100, -50\r\n"),
              0)
        << m_messages;
    ASSERT_EQ(T(5)->GenerateTendonGeom(m_model.get(), nullptr), 1);
    const CTenElemGeom* g = T(5)->GetTenElemGeomPtr(1);
    ASSERT_NE(g, nullptr);
    double t[3][3];
    g->GetElement()->MakeTransMatrix(m_model.get());
    g->GetElement()->GetTransMatrix(t);
    // Element 1 runs along X: its N axis is vertical, its L axis horizontal across it.
    EXPECT_NEAR(t[2][2], 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(t[0][1]), 1.0, 1e-12);
    const double eLy = t[0][1];

    // At x 0.75 (X 7.5) the rows give l 0.2 and n 0.025.
    struct Row {
        int tendon, relType;
        double x, y, z, lo, no;
    };
    const Row rows[] = {
        {5, 1, 7.5, 0.2 * eLy, 0.025, 0.2, 0.025},
        // From the line: across it by l (to the right of the line for l > 0), above it by n.
        {5, 4, 7.5, -0.2, 0.025, 0.2, 0.025},
        // Tendon 1 on 3 (100 mm, -50 mm) on 5 (0, 200 mm): dL 0.1, dN 0.15.
        {1, 1, 7.5, 0.3 * eLy, 0.175, 0.3, 0.175},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(vx::Format("tendon %d relative %d", r.tendon, r.relType));
        double c[9], L[3], N[3];
        ASSERT_EQ(g->CalcTendonCoord(T(r.tendon), m_model.get(), 0.75, c, L, N, r.relType, 0), 1);
        EXPECT_NEAR(c[0], r.x, 1e-9);
        EXPECT_NEAR(c[1], r.y, 1e-9);
        EXPECT_NEAR(c[2], r.z, 1e-9);
        EXPECT_NEAR(L[0], r.lo, 1e-9);
        EXPECT_NEAR(N[0], r.no, 1e-9);
        EXPECT_NEAR(N[1], 0.01, 1e-12);  // the slope stays that of the row
    }
    double dL = 0, dN = 0;
    EXPECT_EQ(T(1)->GetRelInfo(&dL, &dN, m_model.get()), 1);
    EXPECT_NEAR(dL, 0.1, 1e-12);
    EXPECT_NEAR(dN, 0.15, 1e-12);
    EXPECT_EQ(T(1)->GetTendonGeomList(m_model.get()), T(5)->GetElemGeomList());
    EXPECT_EQ(T(5)->GetElemGeomList()->size(), 4u);
    g = T(5)->GetTenElemGeomPtr(1);  // regenerated by the look-up
    ASSERT_NE(g, nullptr);

    // Tendon 5 placed on tendon 1 closes the chain: nothing follows it around.
    ASSERT_EQ(Run("TENGROUP, 5, 1, 0, 0, 1\r\n"), 0);
    dL = dN = 0;
    EXPECT_EQ(T(1)->GetRelInfo(&dL, &dN, m_model.get()), 0);
    EXPECT_EQ(T(1)->GetTendonGeomList(m_model.get()), nullptr);
    std::string text;
    EXPECT_EQ(T(1)->Update(m_model.get(), 0, 111, &text), 0);
    EXPECT_EQ(
        text,
        "ERROR: \r\nTendon no.:  1\r\nConnected tendon no.: 1 is met twice in the chain of connected tendons!\r\n\r\n");
    double c[9], L[3], N[3];
    EXPECT_EQ(g->CalcTendonCoord(T(1), m_model.get(), 0.75, c, L, N, 1, 0), 0);
    // A tendon connected to one that does not exist has no geometry to take.
    ASSERT_EQ(Run("TENGROUP, 5, 1, 0, 0, 9\r\n"), 0);
    EXPECT_EQ(T(1)->GetTendonGeomList(m_model.get()), nullptr);
}

// Elements on no reference line are measured from their centroid whatever the reference.
TEST_F(TendonTest, ElementOnNoLineIsMeasuredFromItsCentroid) {
    ASSERT_EQ(Run("TENDON, 1\r\nTENGEON, 1, 2, 101, 104, 1, 0, -0.4\r\n"), 0) << m_messages;
    ASSERT_EQ(T(1)->GenerateTendonGeom(m_model.get(), nullptr), 1);
    const CTenElemGeom* g = T(1)->GetTenElemGeomPtr(102);
    ASSERT_NE(g, nullptr);
    // Element 102 is the second quarter of the row: x 0.5 is at 3/8, y = -0.4 (3 u^2 - 2 u^3).
    const double u = 0.375, n = -0.4 * (3 * u * u - 2 * u * u * u);
    for (int relType : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(relType);
        double c[9], L[3], N[3];
        ASSERT_EQ(g->CalcTendonCoord(T(1), m_model.get(), 0.5, c, L, N, relType, 1), 1);
        EXPECT_NEAR(c[0], 15.0, 1e-9);
        EXPECT_NEAR(c[1], 50.0, 1e-9);
        EXPECT_NEAR(c[2], n, 1e-9);
        EXPECT_NEAR(N[0], n, 1e-12);
    }
}

TEST_F(TendonTest, ListingOfATendon) {
    // Elements 3, 5 and 7 of 10 m for tendon 2.
    ASSERT_EQ(Run("NODE, 6, 8, 1, 50, 0, 0, 10\r\nELEM, 5, 7, 1, 5, 6, 1\r\n"), 0) << m_messages;
    ASSERT_EQ(Run("MPREST, 2, 1860, 195000\r\n"
                  "TENDON, 1, POST, 2, 1, 150, 80, 45, \"Cable A\"\r\nTENSTRESS, 1, 75, 72.5, 1\r\n"
                  "TENGEO, 1, BYRFL, 1, RELCOG\r\nTENGEON, 1, 4, 5, 35,, 0, 0.3\r\n"
                  "TENDON, 2, PRE, 9, 1, 150, , , \"Cable B\"\r\nTENSTRESS, 2, 75\r\nTENGROUP, 2, 3, 150, 75\r\n"
                  "TENGEON, 2, 2, 3, 7, 2, 0.1, 0.5\r\n"),
              -2)
        << m_messages;  // material set 9 does not exist: the TENDON line is read at level 0 below
    Level(0);
    ASSERT_EQ(Run("TENDON, 2, PRE, 9, 1, 150, , , \"Cable B\"\r\nTENSTRESS, 2, 75\r\nTENGROUP, 2, 3, 150, 75\r\n"
                  "TENGEON, 2, 2, 3, 7, 2, 0.1, 0.5\r\n"),
              0)
        << m_messages;
    // Stressing code 0, which TENSTRESS refuses, as a document of the older program may hold it.
    T(1)->SetStressCode(0);
    std::string one;
    ASSERT_EQ(T(1)->ListTendonData(&one, 1, m_model.get(), 0), 1) << one;
    const std::string rule(68, '-');
    EXPECT_EQ(one.rfind("Tendon no.            :       1         Cable A\r\n" + rule + "\r\n", 0), 0u) << one;
    for (const std::string line : {
             "Tendon type           :       Post-tensioned\r\n",
             "Tendon group info.    :       Single tendon\r\n",
             "Tendon relative info. :       Not relative to any tendon\r\n",
             "Tendon stressing end 1:         75.000 [o/o of So2]=   209.250 [kN]\r\n",
             "Tendon stressing end 2:         72.500 [o/o of So2]=   202.275 [kN]\r\n",
             "Tendon stress order   :       Default: End1 before End2.\r\n\r\n",
             "Tendon geometry type  :       By reference line\r\n",
             "Tendon geom. relative :       Element COG\r\n",
             "\r\nTendon geometry in N-direction:\r\n",
             "     5.000    35.000         4     0.000     0.300     0.000      30.000\r\n",
         }) {
        EXPECT_NE(one.find(line), std::string::npos) << line << "\nin:\n" << one;
    }
    EXPECT_EQ(one.find("Multiply"), std::string::npos);

    std::string two;
    ASSERT_EQ(T(2)->ListTendonData(&two, 1, m_model.get(), 0), 1) << two;
    for (const std::string line : {
             "Tendon type           :       Pre-tensioned\r\n",
             "Tendon stressing end 1:         75.000 [o/o of So2]=   187.875 [kN]\r\n",
             "                               Multiply with number of tendons!:    3\r\n\r\n",
             "         3         7         2         2     0.100     0.500     0.000      30.000\r\n",
             "Tendon stress order   :       End1 before End2.\r\n",
         }) {
        EXPECT_NE(two.find(line), std::string::npos) << line << "\nin:\n" << two;
    }
    EXPECT_NE(two.find("No of tendons in group       :     3\r\n"), std::string::npos) << two;

    // The short head, and the loss table: one row per element start (elements 3, 5 and 7).
    std::string head;
    ASSERT_EQ(T(2)->ListTendonData(&head, 0, nullptr, 0), 1);
    EXPECT_EQ(head,
              "Tendon no.            :       2         Cable B\r\n" + rule + "\r\n" +
                  "\r\nTendon geometry in N-direction:\r\n"
                  "  From El.     To El.  Step El.      Type     A [m]     B [m]     C []   Length [m]\r\n"
                  "         3         7         2         2     0.100     0.500     0.000      30.000\r\n\r\n\r\n");
    std::string losses;
    EXPECT_EQ(T(2)->ListTendonData(&losses, 1, m_model.get(), 1102), 1);
    for (const char* start : {"\r\n    3  0.000 ", "\r\n    5  0.000 ", "\r\n    7  0.000 "})
        EXPECT_NE(losses.find(start), std::string::npos) << start << "\nin:\n" << losses;
}

}  // namespace
